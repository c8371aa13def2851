// Advancing a partner and raising its star grade.

#include "core/events.h"
#include "standin/items.h"
#include "standin/partners.h"

namespace kiv::standin {

// A missing partner, one already at topPartnerAdvance, a material with zero cost or a failed
// payment returns false and leaves the partner's advance as it was.
bool Partners::advance(PartnerDbid dbid) {
    OwnedPartner* partner = find(dbid);
    if (!partner || partner->advance >= topPartnerAdvance) return false;
    std::vector<Pair> costs;
    for (int i = 0; i < partnerAdvanceMaterials; ++i) {
        const Pair cost = GetPartnerIntensifyCost(partner->kind, partner->advance, i);
        // One material without a cost stops the whole advance, and because costs are only gathered
        // in this loop, nothing has been paid yet.
        if (cost.x == 0) return false;
        costs.push_back(cost);
    }
    if (!items().pay(costs)) return false;
    ++partner->advance;
    return true;
}

bool Partners::starUp(PartnerDbid dbid) {
    OwnedPartner* partner = find(dbid);
    if (!partner || partner->star >= topPartnerStar) return false;
    // The price is looked up by the grade aimed at, so a partner at star 2 is charged the pieces
    // listed for 3.
    const int pieces = GetCardNextStarPiece(partner->kind, partner->star + 1);
    if (pieces <= 0 || !items().pay({{pieceItem(partner->kind), pieces}})) return false;
    // The card, and with it the key, changes with the grade.
    ++partner->star;
    return true;
}

void Partners::SendPartnerIntensifyStarUp(PartnerDbid partner, PartnerUpgrade upgrade) {
    const bool advancing = upgrade == PartnerUpgrade::Advance;
    const std::string_view granted = advancing ? event::partnerIntensifySuccess : event::partnerStarupSuccess;
    const std::string_view refused = advancing ? event::partnerIntensifyFailure : event::partnerStarupFailure;
    world.request(
        "SendPartnerIntensifyStarUp", {partner, static_cast<int>(upgrade)},
        [=, this] {
            // Both paths look the partner up again by its id, so no pointer is held across the
            // request.
            if (!(advancing ? advance(partner) : starUp(partner))) return false;
            world.emit(granted);
            return true;
        },
        [=, this] { world.emit(refused); });
}

}  // namespace kiv::standin
