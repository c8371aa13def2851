#include "client/partners/partner_rules.h"

#include "client/screen.h"

namespace kiv {
namespace {

/// 12 and 12.5, with no trailing zeros.
std::string shortest(double figure) {
    std::string text = format("%.6f", figure);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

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
        if (passes && std::ranges::find(owned, kind, partnerKind) == owned.end()) kinds.push_back(kind);
    }
    return kinds;
}

bool isVersusSlotOpen() { return hasPassedStage(CastleCatalog::Elite, 2, 1); }

bool awaitsAdvance(int level, int advance) {
    constexpr int levelsPerAdvance = 20;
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
    slots.setPartner(type, partner);
    if (type == PartnerType::Versus) return slots.SendChangePVPCardInfo(partner);
    slots.SendChangeCardInfo(slots.partner(PartnerType::Attack), slots.partner(PartnerType::Enhance),
                             slots.partner(PartnerType::Disturb));
}

std::string withFigure(std::string_view markup, double figure) {
    std::string text(markup);
    if (const auto place = text.rfind('%'); place != std::string::npos) {
        text.replace(place, 1, format("<cl=2 fs=1 fn=1 con=%s>", shortest(figure)));
    }
    return text;
}

}  // namespace kiv
