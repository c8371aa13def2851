/*
 * Works out what the player can do with partners: advance, level, deploy a stronger one or call a
 * new one. Levels, costs and counts come from `kivDocInfo`, but the deployed partners come from
 * `lineup()`, so a substitute lineup changes the answers. The checks on one partner are the base,
 * and the wider ones run them over the owned partners or the slots until one succeeds. They only
 * read, and change neither bag nor slots.
 */
#include "client/frame/partner_checks.h"

#include <algorithm>

#include "client/frame/globals.h"
#include "client/frame/item_checks.h"
#include "client/frame/lineup.h"

namespace kiv {
namespace {

// The type is passed in so that two partners can be weighed by the same type's tables.
int abilityAs(PartnerDbid partner, PartnerType type) {
    return cardAbility(kivDocInfo->GetCardKeyUid(partner), type, kivDocInfo->GetCardLevel(partner),
                       kivDocInfo->GetCardIntensify(partner));
}

bool atCap(PartnerDbid partner) { return kivDocInfo->GetCardLevel(partner) >= GlobalPartnerMaxLevel(partner); }

bool holdsKind(const std::vector<PartnerDbid>& partners, PartnerId kind) {
    return std::ranges::count(partners, kind, partnerKind) > 0;
}

}  // namespace

PartnerType partnerType(PartnerDbid partner) { return kivDocInfo->GetCardType(kivDocInfo->GetCardKeyUid(partner)); }

PartnerId partnerKind(PartnerDbid partner) { return kivDocInfo->GetPartnerId(kivDocInfo->GetCardKeyUid(partner)); }

std::vector<PartnerDbid> ownedPartners(PartnerType filter) {
    std::vector<PartnerDbid> partners(kivDocInfo->GetCardAmount(filter));
    // `GetCardDbid` takes no filter: the index counts within the list that `GetCardAmount` has
    // just selected, so the two calls must stay together.
    for (int i = 0; i < std::ssize(partners); ++i) partners[i] = kivDocInfo->GetCardDbid(i);
    return partners;
}

// A plain sum of three parts: 100 for the card, 40 for the level and 15 for the advance make 155.
int cardAbility(CardKeyUid card, PartnerType type, int level, int advance) {
    return kivDocInfo->GetPartnerStatsAbility(card) + kivDocInfo->GetPartnerLevelAbility(type, level) +
           kivDocInfo->GetPartnerIntensifyAbility(type, advance);
}

int partnerAbility(PartnerDbid partner) { return abilityAs(partner, partnerType(partner)); }

int GlobalPartnerMaxLevel(PartnerDbid partner) {
    // The lower cap wins: a limit of 40 from the advance and a highest player level of 35 give 35.
    return std::min(kivDocInfo->GetPartnerIntensifyLvLimit(partnerKind(partner), kivDocInfo->GetCardIntensify(partner)),
                    kivPlayerInfo->getHighestLevel());
}

PartnerType CheckPartnerIsBattle(PartnerDbid partner) {
    for (PartnerType type : allPartnerTypes) {
        // Without the test for an empty id, such an id would match the first empty slot and count
        // as deployed.
        if (partner && lineup().partner(type) == partner) return type;
    }
    return PartnerType::None;
}

bool CheckPartnerIntensify(PartnerDbid partner) {
    const int advance = kivDocInfo->GetCardIntensify(partner);
    if (advance < 0 || advance >= topPartnerAdvance) return false;
    for (int i = 0; i < partnerAdvanceMaterials; ++i) {
        const Pair cost = kivDocInfo->GetPartnerIntensifyCost(partnerKind(partner), advance, i);
        // Every material is required. An id of 0 means that no cost is listed, which rules the
        // advance out instead of making it free.
        if (cost.x == 0 || !holdsCost(cost)) return false;
    }
    return true;
}

bool CheckPartnerStar(PartnerDbid) { return false; }

bool CheckPartnerAbilityInfo(PartnerDbid partner) {
    if (raw(partner) <= 0) return false;
    const PartnerType type = partnerType(partner);
    const PartnerDbid deployed = lineup().partner(type);
    // An empty slot makes any partner an improvement. Equal ability does not count, so a partner
    // already in the slot never beats itself.
    return !deployed || abilityAs(deployed, type) < abilityAs(partner, type);
}

bool CheckPartnerLevelUp(PartnerDbid partner) {
    const std::int64_t pool = heldCandyExp();
    if (pool <= 0 || atCap(partner)) return false;
    // Asks whether all the candies together reach the next level: a need of 100 is met by 30
    // already earned and a pool of 70.
    return kivDocInfo->GetPartnerLevelExp(partnerType(partner), kivDocInfo->GetCardLevel(partner)) <=
           kivDocInfo->GetCardExp(partner) + pool;
}

bool CheckAllPartnerAbilityStats() {
    return std::ranges::any_of(ownedPartners(), [](PartnerDbid partner) {
        // Partners already in a slot are passed over, so a hit means a stronger one is waiting
        // outside the lineup.
        return CheckPartnerIsBattle(partner) == PartnerType::None && CheckPartnerAbilityInfo(partner);
    });
}

bool CheckAllPartnerStats() {
    const auto owned = ownedPartners();
    if (std::ranges::any_of(owned, CheckPartnerIntensify)) return true;
    // Kinds are numbered from 1, so the amount itself is the last valid number.
    for (int number = 1; number <= kivDocInfo->GetAllPartnerAmount(); ++number) {
        const PartnerId kind(number);
        const Pair pieces{kivDocInfo->GetPartnerPieceId(kind), kivDocInfo->GetPartnerCallPieceNum(kind)};
        // Enough pieces count only for a kind not yet owned. The search through the owned partners
        // comes last, so it runs just for kinds whose pieces are held.
        if (pieces.x > 0 && holdsCost(pieces) && !holdsKind(owned, kind)) return true;
    }
    return false;
}

// True if the partner that the piece belongs to is already owned, not merely if the item is a
// piece.
bool CheckItemIsPartner(ItemId piece) { return holdsKind(ownedPartners(), kivDocInfo->GetPartnerIdByPieceId(piece)); }

bool CheckPartnerItemInfo() {
    for (ItemId candy = item::candies.first; candy <= item::candies.last; ++candy) {
        if (kivDocInfo->GetItemAmountByType(candy) > 0) return true;
    }
    return false;
}

DeployedLevels CheckEquipingPartnerInfo() {
    bool allEmpty = true;
    bool allCapped = true;
    for (PartnerType type : allPartnerTypes) {
        const PartnerDbid partner = lineup().partner(type);
        // One partner that can level settles the answer, whatever the remaining slots hold.
        if (partner && CheckPartnerLevelUp(partner)) return DeployedLevels::CanLevel;
        allEmpty = allEmpty && !partner;
        // An empty versus slot counts as capped, but any other empty slot does not. Three capped
        // partners without a versus partner give `NothingToLevel`; a capped attack partner beside
        // an empty enhance slot gives `Mixed`.
        allCapped = allCapped && (partner ? atCap(partner) : type == PartnerType::Versus);
    }
    return allEmpty || allCapped ? DeployedLevels::NothingToLevel : DeployedLevels::Mixed;
}

}  // namespace kiv
