#pragma once

#include <vector>

#include "core/ids.h"

/// What can be done with the partners right now. Every check reads the game core afresh and changes nothing.
namespace kiv {

PartnerType partnerType(PartnerDbid partner);
PartnerId partnerKind(PartnerDbid partner);
/// The owned partners of a type, or with `None` all of them, in the game core's order.
std::vector<PartnerDbid> ownedPartners(PartnerType filter = PartnerType::None);

/// The power of a card at a level and an advance level, and that of an owned partner as it stands.
int cardAbility(CardKeyUid card, PartnerType type, int level, int advance);
int partnerAbility(PartnerDbid partner);
/// The smaller of the player's highest level and the cap of the partner's advance level.
int GlobalPartnerMaxLevel(PartnerDbid partner);

/// The slot that the partner is deployed in, or `None`.
PartnerType CheckPartnerIsBattle(PartnerDbid partner);
/// The partner can advance.
bool CheckPartnerIntensify(PartnerDbid partner);
/// Always false: stars light no red dot and open no dialog.
bool CheckPartnerStar(PartnerDbid partner);
/// The slot of its type is empty or holds a weaker partner.
bool CheckPartnerAbilityInfo(PartnerDbid partner);
/// The candies held would bring it a level.
bool CheckPartnerLevelUp(PartnerDbid partner);

/// Some idle partner would improve the lineup.
bool CheckAllPartnerAbilityStats();
/// Some partner can advance, or a new one can be summoned from pieces.
bool CheckAllPartnerStats();
/// The partner of these pieces is owned.
bool CheckItemIsPartner(ItemId piece);
/// Some candy is held.
bool CheckPartnerItemInfo();

enum class DeployedLevels {
    Mixed = 0,
    CanLevel = 1,
    /// No slot is filled, or the three campaign slots are all at their cap and the versus slot is too or is empty.
    NothingToLevel = 2,
};

DeployedLevels CheckEquipingPartnerInfo();

}  // namespace kiv
