/*
 * Holds rules for partners: which ones and which kinds to list, when to hint or refuse, how
 * figures are written, and how a partner takes its slot. The last part plans the one-key level-up
 * by simulation: planPartnerLevelUp picks a slot, feeds its partner until it gains a level, and
 * picks again. Levels, experience and candy counts change in kivDocInfo as it goes, and the next
 * step reads them back, while the candies used are recorded through plan.
 */
#include "client/partners/partner_rules.h"

#include "client/frame/partner_checks.h"
#include "client/screen.h"
#include "client/widgets/one_key_planner.h"
#include "core/levels.h"

namespace kiv {
namespace {

/// 12 and 12.5, with no trailing zeros.
std::string shortest(double figure) {
    std::string text = format("%.6f", figure);
    // The six decimals guarantee a point, which stops the trimming: 100.000000 becomes 100 with a
    // bare point and then 100, not 1.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

Color partnerNameColour(int star) {
    static constexpr std::array<Color, 4> byStar{{{55, 255, 64}, {17, 224, 255}, {236, 79, 255}, {252, 255, 10}}};
    // Stars 2 to 5 map to entries 0 to 3; other stars are white, and the test also keeps the index
    // within the array.
    return star >= 2 && star <= 5 ? byStar[star - 2] : Color{255, 255, 255};
}

bool isPartnerType(PartnerType type) { return type >= PartnerType::Attack && type <= PartnerType::Versus; }

PartnerType orAttack(PartnerType type) { return isPartnerType(type) ? type : PartnerType::Attack; }

PartnerType partnerFilter() {
    const PartnerType chosen{globals.PartnerIndex};
    return isPartnerType(chosen) ? chosen : PartnerType::None;
}

std::vector<PartnerDbid> idlePartners(PartnerType filter) {
    std::vector<PartnerDbid> partners = ownedPartners(filter);
    std::erase_if(partners, [](PartnerDbid partner) { return CheckPartnerIsBattle(partner) != PartnerType::None; });
    std::ranges::sort(partners, {}, [](PartnerDbid partner) {
        return std::pair(partnerType(partner), kivDocInfo->GetCardKeyUid(partner));
    });
    return partners;
}

std::vector<PartnerId> missingKinds(PartnerType filter, int lastKind) {
    const std::vector<PartnerDbid> owned = ownedPartners(filter);
    std::vector<PartnerId> kinds;
    for (int number = 1; number <= lastKind; ++number) {
        const PartnerId kind(number);
        const bool passes = filter == PartnerType::None || kivDocInfo->GetPartnerType(kind) == filter;
        // One owned partner of a kind is enough to leave it out; the result keeps the order of the
        // kind numbers.
        if (passes && std::ranges::find(owned, kind, partnerKind) == owned.end()) kinds.push_back(kind);
    }
    return kinds;
}

bool isVersusSlotOpen() { return hasPassedStage(CastleCatalog::Elite, 2, 1); }

// At level 40 with advance 1, 40 is a multiple of 20 and 1 is below 2, so the hint shows; with
// advance 2, or at level 41, it does not. Level 0 compares 0 with 0, hence no hint.
bool awaitsAdvance(int level, int advance) {
    constexpr int levelsPerAdvance = 20;
    // Not at the last advance: at level 100 with advance 4 the hint would offer an advance that does not exist.
    return level % levelsPerAdvance == 0 && advance < std::min(level / levelsPerAdvance, topPartnerAdvance);
}

bool hasPiecesToSummon(PartnerId kind) {
    return kivDocInfo->GetItemAmountByType(kivDocInfo->GetPartnerPieceId(kind)) >=
           kivDocInfo->GetPartnerCallPieceNum(kind);
}

std::optional<NoCompletedCode> oneKeyLevelUpRefusal() {
    if (!CheckPartnerItemInfo()) return NoCompletedCode::OneKeyPartnerNoCandy;
    if (CheckEquipingPartnerInfo() == DeployedLevels::NothingToLevel) return NoCompletedCode::OneKeyPartnerAtCap;
    return std::nullopt;
}

void deployPartner(PartnerDbid partner) {
    const PartnerType type = partnerType(partner);
    if (!isPartnerType(type)) return;
    Lineup& slots = lineup();
    // The slot is set before the request is built, because the request for the types other than
    // Versus reads all three slots back from the lineup.
    slots.setPartner(type, partner);
    if (type == PartnerType::Versus) return slots.SendChangePVPCardInfo(partner);
    slots.SendChangeCardInfo(slots.partner(PartnerType::Attack), slots.partner(PartnerType::Enhance),
                             slots.partner(PartnerType::Disturb));
}

std::string percentOfTenths(int tenths) { return shortest(tenths / 10.0) + "%"; }

std::string withFigure(std::string_view markup, double figure) {
    std::string text(markup);
    // Only the last percent sign is replaced; markup without one comes back unchanged.
    if (const auto place = text.rfind('%'); place != std::string::npos) {
        text.replace(place, 1, format("<cl=2 fs=1 fn=1 con=%s>", shortest(figure)));
    }
    return text;
}

}  // namespace kiv

namespace kiv {
namespace {

bool belowCap(PartnerDbid partner) {
    return partner && kivDocInfo->GetCardLevel(partner) < GlobalPartnerMaxLevel(partner);
}

/// The fielded partner of the lowest level below its cap. Of those tied, the last slot wins if it is among them,
/// else the first of them.
PartnerType slotToLevel() {
    PartnerType candidate = PartnerType::None;
    for (const PartnerType type : allPartnerTypes) {
        if (belowCap(lineup().partner(type))) candidate = type;
    }
    if (candidate == PartnerType::None) return candidate;
    for (const PartnerType type : allPartnerTypes) {
        const PartnerDbid partner = lineup().partner(type);
        // With levels 10, 8, 8 and 12, all below their caps, the search starts from the fourth
        // slot, moves to the first and then the second; the third ties and, as the test is strict,
        // does not replace it.
        if (belowCap(partner) &&
            kivDocInfo->GetCardLevel(partner) < kivDocInfo->GetCardLevel(lineup().partner(candidate))) {
            candidate = type;
        }
    }
    return candidate;
}

// Walks the ids downwards and returns 0 when none is in stock, which ends the feeding.
ItemId largestCandy() {
    for (ItemId candy = item::candies.last; candy >= item::candies.first; --candy) {
        if (kivDocInfo->GetItemAmountByType(candy) > 0) return candy;
    }
    return 0;
}

/// Feeds one partner until it has gained a level, reached its cap or no candy is left.
void feedUntilLevel(PartnerDbid partner) {
    const PartnerType type = partnerType(partner);
    const int cap = GlobalPartnerMaxLevel(partner);
    const int start = kivDocInfo->GetCardLevel(partner);
    LevelProgress progress{start, kivDocInfo->GetCardExp(partner)};
    while (progress.level <= start) {
        const ItemId candy = largestCandy();
        if (candy == 0) return;
        plan::line(candy, 1);
        // One candy can carry several levels, from 10 to 12 for instance, and then the loop ends;
        // short of a level, the experience is kept for the next candy.
        progress = carryLevels({progress.level, progress.exp + kivDocInfo->GetItemRoleExp(candy)}, cap,
                               [type](int level) { return kivDocInfo->GetPartnerLevelExp(type, level); });
        kivDocInfo->SetCardLevel(partner, progress.level);
        kivDocInfo->SetCardExp(partner, progress.exp);
        // The stock must fall here, or largestCandy would go on offering a candy that is used up.
        kivDocInfo->setLocalItemAmount(candy, kivDocInfo->GetItemAmountByType(candy) - 1);
        if (progress.level >= cap) return;
    }
}

}  // namespace

void planPartnerLevelUp() {
    plan::clear();
    // The slot is picked anew after every feeding, so the lowest partners catch up first, and one
    // partner can have several entries in the plan.
    for (PartnerType type = slotToLevel(); CheckPartnerItemInfo() && type != PartnerType::None; type = slotToLevel()) {
        const PartnerDbid partner = lineup().partner(type);
        plan::openEntry();
        plan::target(raw(partner), raw(partnerType(partner)));
        feedUntilLevel(partner);
        plan::closeEntry();
    }
}

}  // namespace kiv
