#pragma once

#include <string>

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

/// Shown by a button whose feature has no screen of its own.
NodePtr CreateDlgGeneralLayer();
/// Not enough diamonds; Yes leads to the recharge page. Only kind 1 opens with an animation.
NodePtr CreateGeneralTips2(int kind = 1);
/// Shows the error dialog in place of any earlier one. The message "1" keeps the dialog's own text.
void CreateGeneralErrorTips(const std::string& message);
/// The login part of the stored notice.
NodePtr CreateGeneralNoticeTips();

/// Offers to buy back today's attempts at a stage.
NodePtr CreateGeneralTips3(CastleUid castle);

enum class VipTipsKind {
    StaminaPurchases = 1,
    GoldPurchases = 2,
    NoEliteResets = 3,
    EliteResets = 4,
    NoWorldBossResets = 5,
    WorldBossResets = 6,
    MarketRefreshes = 7,
    Sweep = 8,
    MultiSweep = 9,
    BuyPolishMaterials = 10,
    Crush = 11,
    VipShop = 12,
    DoubleChallengeResets = 13,
    VipShopRefreshes = 20,
    VersusResets = 21,
};
/// A refusal that a higher VIP level would lift.
NodePtr CreateGeneralVipTips(VipTipsKind kind);

/// Offers to resume an endless run from its checkpoint.
NodePtr CreateGeneralRecoPoTips();

/// Shown before a fight below the recommended power. The flag only tags its Yes button.
NodePtr CreateGeneralTipNoAtk(int flag = 0);

enum class SweepMode { NormalOnce = 1, NormalMany = 2, EliteOnce = 3, EliteMany = 4 };
/// Warns that a sweep at the level cap earns no experience.
NodePtr CreateGeneralTipNoExp(SweepMode mode, int times);

enum class StarUpTipKind { Stars = 1, Strengthen = 2, Sweep = 3 };
NodePtr createGeneralTipStarUp(StarUpTipKind kind);

/// The attribute help and one of its three sections.
NodePtr createIconDetails();
NodePtr CreateIconDetailsAttribute(int section);

}  // namespace kiv
