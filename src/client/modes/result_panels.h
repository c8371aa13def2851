#pragma once

#include "core/campaign.h"
#include "engine/scene/node.h"

/// The panels of the campaign result. Each reads the battle just finished once, as it is built.
namespace kiv {

/// The character's experience and the gold.
NodePtr CreateSettlementCoin();
/// The three partners' heads and experience bars.
NodePtr CreateSettlementCard();
NodePtr CreateSettlementGood();

/// Without a picture the head shows a locked hole.
NodePtr CreateCardWarriorHead(PartnerDbid partner, bool button, bool picture);
NodePtr CreateCardMageHead(PartnerDbid partner, bool button, bool picture);
NodePtr CreateCardArcherHead(PartnerDbid partner, bool button, bool picture);

enum class PropSource { Bag = 0, Battle = 1 };
/// An item with the count of `record`: a stack of the bag, or a drop of the battle.
NodePtr CreatePropIcon(int record, ItemId item, PropSource source);

enum class StarMode { Still = 0, Awarded = 1 };
NodePtr CreateBattleSetStar(int stars, StarMode mode);
NodePtr CreateBattleSetStarMap(CastleStarMask mask);

/// Shown when the selected character has reached `level`.
NodePtr CreateSettlementLevelUpUI(int level, RoleId role);

}  // namespace kiv
