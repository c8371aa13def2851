/*
 * Estimates how much battle power the character could still gain from strengthening, polishing,
 * skills and partners, and how much a recommended equipment set has. Each estimate measures the
 * distance from the present state to a cap or target and is 0 when nothing is left to gain.
 * powerGains collects the positive ones from the current line-up and worn pieces.
 */
#include "client/widgets/power_gains.h"

#include "client/frame/commons.h"
#include "client/frame/globals.h"

namespace kiv {
namespace {

/// Ten hit points are worth one point of any other attribute.
double powerOf(AttrValue attribute) { return attribute.kind == AttrKind::Hp ? attribute.value / 10 : attribute.value; }

// A kind without a base value here gives 0, and so a strengthening gain of 0 too.
double baseValue(EquipId id, AttrKind kind) {
    switch (kind) {
        case AttrKind::PhysicalAttack: return kivDocInfo->GetEquipPDamage(id);
        case AttrKind::MagicAttack: return kivDocInfo->GetEquipMDamage(id);
        case AttrKind::PhysicalDefence: return kivDocInfo->GetEquipDespDamage(id);
        case AttrKind::MagicDefence: return kivDocInfo->GetEquipDesmDamage(id);
        case AttrKind::Tenacity: return kivDocInfo->GetEquipTenacityDamage(id);
        case AttrKind::Hp: return kivDocInfo->GetEquipHp(id);
        case AttrKind::Fatal: return kivDocInfo->GetEquipFatalDamage(id);
        default: return 0;
    }
}

double strengthenGain(EquipDbid piece) {
    const EquipId id = kivDocInfo->GetEquipIdByDbid(piece);
    const int star = kivDocInfo->GetLocalEquipStar(id);
    const int level = kivDocInfo->GetEquipIntensify(piece);
    const int cap = kivDocInfo->GetEquipSumIntensify(piece);
    // A piece at its cap has nothing to gain, and a star below 2 or a negative level is not looked
    // up.
    if (star < 2 || level < 0 || level >= cap) return 0;

    const auto percentAt = [&](int step) {
        return kivDocInfo->GetEquipIntensifyAddValue(kivPlayerInfo->getCurrentPlayerRole(),
                                                     kivDocInfo->GetEquipSuitId(id) > 0, kivDocInfo->GetEquipPart(id),
                                                     star, step);
    };
    const AttrKind kind = kivDocInfo->GetEquipMainAttribute(piece).kind;
    // The percentages apply to the main attribute's base. A base attack of 500 going from 20 to 60
    // per cent gains 200, and so does a base of 5000 hit points, which counts as 500.
    return powerOf({kind, baseValue(id, kind)}) * 0.01 * (percentAt(cap) - percentAt(level));
}

/// The power that the random attributes of a well-polished piece have.
int polishTarget(int star) {
    switch (star) {
        case 2: return 16;
        case 3: return 128;
        case 4: return 576;
        // Stars 0 and 1 have no target; from 5 upwards each star adds 512, so 5 gives 2048.
        default: return star < 2 ? 0 : 512 * (star - 1);
    }
}

double polishGain(EquipDbid piece) {
    const int target = polishTarget(kivDocInfo->GetLocalEquipStar(kivDocInfo->GetEquipIdByDbid(piece)));
    // A piece already above its target gains 0 and does not cancel out the gain of another piece.
    return std::max(0.0, target - kivDocInfo->GetEquipAttributeAbility(piece));
}

double overWornPieces(double (*gain)(EquipDbid)) {
    double sum = 0;
    for (const EquipPart part : allEquipParts) {
        if (const EquipDbid piece = wornPiece(part)) sum += gain(piece);
    }
    return sum;
}

double skillGain() {
    double sum = 0;
    for (const SkillSlot slot : allSkillSlots) {
        const SkillDbid skill = lineup().GetBattleSkillDbid(slot);
        if (!skill) continue;
        // A skill is measured against the player's level: at level 30 a skill of level 26 is 4
        // behind, which counts four times its ability. The lower bound of 0 keeps a skill above
        // the player's level from lowering the sum.
        const int levelsBehind = std::max(0, kivPlayerInfo->getLevel() - kivDocInfo->GetSkillLevel(skill));
        sum += levelsBehind * kivDocInfo->GetSkillAbility(kivDocInfo->GetSkillUid(skill));
    }
    return sum;
}

double partnerGain(PartnerDbid partner) {
    if (!partner) return 0;
    const PartnerType type = kivDocInfo->GetCardType(kivDocInfo->GetCardKeyUid(partner));
    const int level = kivDocInfo->GetCardLevel(partner);
    const int cap = GlobalPartnerMaxLevel(partner);
    if (level >= cap) return 0;
    // Compares the table values of the two levels for this partner type, leaving equipment and
    // other bonuses out.
    return kivDocInfo->GetPartnerLevelAbility(type, cap) - kivDocInfo->GetPartnerLevelAbility(type, level);
}

}  // namespace

std::vector<PowerGainEntry> powerGains() {
    std::vector<PowerGainEntry> gains;
    // Drops empty gains, so the list may be empty. It keeps the order of the calls below and is
    // not sorted by size.
    const auto offer = [&](PowerGainKind kind, double gain) {
        if (gain > 0) gains.push_back({kind, gain});
    };
    if (isStrengthenOpen()) offer(PowerGainKind::Strengthen, overWornPieces(strengthenGain));
    if (isPolishOpen()) offer(PowerGainKind::Polish, overWornPieces(polishGain));
    offer(PowerGainKind::Skills, skillGain());
    for (const PartnerType type : allPartnerTypes) {
        // The partner kinds are found by adding the type's value to that of Skills, so both enums
        // have to keep matching values.
        offer(PowerGainKind{raw(PowerGainKind::Skills) + raw(type)}, partnerGain(lineup().partner(type)));
    }
    return gains;
}

int RecommendedSetIndex() {
    constexpr int idsPerMap = 28;
    // Map 3 gives 28 * 3 + 1 = 85. A player whose last map is 0 is treated as on map 1 and gets
    // 29.
    return idsPerMap * std::max(1, kivDocInfo->GetCastleLastMapUid(CastleCatalog::Normal)) + 1;
}

double recommendedSetPower(int set, RoleId role) {
    double sum = 0;
    // Pieces are numbered from 1 in the recommendation table; one without a recommended id adds
    // nothing.
    for (int piece = 1; piece <= std::ssize(allEquipParts); ++piece) {
        if (const EquipId id = kivDocInfo->GetEquipRecommendUid(set, role, piece)) {
            sum += powerOf(kivDocInfo->GetEquipMainAttributeByUid(id));
        }
    }
    return sum;
}

}  // namespace kiv
