/*
 * Answers what the player can improve, swap or unlock in the outfit by querying kivDocInfo on each
 * call. The outfit checks mostly hand a test for one piece to firstWorn, which walks the slots in
 * a given order and yields a slot, or through anyWorn a yes or no. Replacement checks compare the
 * worn piece with the list from rivalsOf. One pair keeps state: SaveAllEquipInfo stores bonus
 * counts in the globals, and CheckIsAttAddInfo later compares fresh counts with them, so the save
 * must come before the change.
 */
#include "client/frame/equip_checks.h"

#include <algorithm>

#include "client/frame/globals.h"
#include "client/frame/item_checks.h"
#include "client/frame/lineup.h"

namespace kiv {
namespace {

using TemplateGetter = double (EquipmentData::*)(EquipId);

// Pairs of member pointers let one table lookup serve both the base value and the growth of a
// kind.
struct MainAttributeGetters {
    TemplateGetter base;
    TemplateGetter growth;
};

/// In the order of `AttrKind`.
constexpr MainAttributeGetters mainAttributes[] = {
    {&EquipmentData::GetEquipPDamage, &EquipmentData::GetEquipPDamageAdd},
    {&EquipmentData::GetEquipMDamage, &EquipmentData::GetEquipMDamageAdd},
    {&EquipmentData::GetEquipDespDamage, &EquipmentData::GetEquipDespDamageAdd},
    {&EquipmentData::GetEquipDesmDamage, &EquipmentData::GetEquipDesmDamageAdd},
    {&EquipmentData::GetEquipTenacityDamage, &EquipmentData::GetEquipTenacityDamageAdd},
    {&EquipmentData::GetEquipHp, &EquipmentData::GetEquipHpAdd},
    {&EquipmentData::GetEquipFatalDamage, &EquipmentData::GetEquipFatalDamageAdd},
};

}  // namespace

double mainAttributeBase(EquipId id, AttrKind kind) {
    // The row is the kind's raw number less one, so the table must keep the enum's order. The
    // range test comes first and keeps other kinds from indexing outside the table.
    return isMainAttribute(kind) ? (kivDocInfo->*mainAttributes[raw(kind) - 1].base)(id) : 0;
}

double mainAttributeGrowth(EquipId id, AttrKind kind) {
    return isMainAttribute(kind) ? (kivDocInfo->*mainAttributes[raw(kind) - 1].growth)(id) : 0;
}

namespace {

// Order is priority: if both the ring and the body piece could be improved, the ring is named.
constexpr std::array recommendOrder{EquipPart::Weapon, EquipPart::Ring, EquipPart::OffHand,
                                    EquipPart::Head,   EquipPart::Body, EquipPart::Necklace};
constexpr int wholeOutfit = allEquipParts.size();

/// The first slot of `order` whose worn piece passes the test.
template <class Test>
EquipPart firstWorn(const std::array<EquipPart, 6>& order, Test test) {
    for (EquipPart part : order) {
        // Empty slots are skipped before the test runs, so a test can count on a real piece.
        if (const EquipDbid piece = wornPiece(part); piece && test(piece)) return part;
    }
    return EquipPart::None;
}

template <class Test>
bool anyWorn(Test test) {
    return firstWorn(allEquipParts, test) != EquipPart::None;
}

bool canStrengthen(EquipDbid piece) { return CheckEquipStrengthen(piece) == StrengthenCheck::Ready; }

int starOf(EquipDbid piece) { return kivDocInfo->GetLocalEquipStar(kivDocInfo->GetEquipIdByDbid(piece)); }

// The level cap is looked up by template, the strengthening cap by the piece itself. A kind that
// the switch does not list counts as below its cap.
bool belowCap(EquipDbid piece, EnhanceKind kind) {
    switch (kind) {
        case EnhanceKind::LevelUp:
            return kivDocInfo->GetEquipLevel(piece) < kivDocInfo->GetEquipSumLevel(kivDocInfo->GetEquipIdByDbid(piece));
        case EnhanceKind::Strengthen:
            return kivDocInfo->GetEquipIntensify(piece) < kivDocInfo->GetEquipSumIntensify(piece);
    }
    return true;
}

/// The owned pieces of the class that could replace the one worn in a slot.
std::vector<EquipDbid> rivalsOf(EquipPart part) {
    const RoleId role = lineup().getCurrentPlayerRole();
    const EquipDbid worn = wornPiece(part);
    std::vector<EquipDbid> rivals;
    const int count = kivDocInfo->GetEquipAmount(role, part, 0);
    for (int i = 0; i < count; ++i) {
        // This takes only an index, with no class or slot, so keep it paired with the filtered
        // count taken just above.
        const EquipDbid piece = kivDocInfo->GetEquipDbid(i);
        if (piece != worn && kivDocInfo->GetEquipRole(piece) == role) rivals.push_back(piece);
    }
    return rivals;
}

/// Where each owned copy of a template is, in the core's order.
std::vector<Whereabouts> copiesOf(EquipId id) {
    std::vector<Whereabouts> copies;
    const int count = kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0);
    for (int i = 0; i < count; ++i) {
        if (kivDocInfo->GetEquipId(i) != id) continue;
        const bool worn = kivDocInfo->CheckEquipState(kivDocInfo->GetEquipDbid(i)) == 1;
        copies.push_back(worn ? Whereabouts::Worn : Whereabouts::InBag);
    }
    return copies;
}

}  // namespace

bool hasPassedStage(CastleCatalog catalog, int map, int position) {
    // The comparison is strict: a frontier standing on the stage itself does not count as past it.
    return kivDocInfo->GetCastleLastUid(catalog) > kivDocInfo->GetCastleUid(catalog, map, position);
}

bool isStrengthenOpen() { return hasPassedStage(CastleCatalog::Elite, 1, 1); }
bool isPolishOpen() { return hasPassedStage(CastleCatalog::Elite, 1, 2); }

bool CheckEquipLevelUp(EquipDbid piece) {
    if (!belowCap(piece, EnhanceKind::LevelUp)) return false;
    // The need is that of the next level: a piece at level 7 asks for level 8. A need of 0 is
    // treated as no level to gain.
    const int need = kivDocInfo->GetEquipLevelUpNeedExp(kivDocInfo->GetEquipLevel(piece) + 1, starOf(piece));
    if (need == 0) return false;
    // Only the missing experience is paid for, in stones and in gold. With 500 needed and 120
    // gained, 380 is missing, so stones worth 380 and 380 times goldPerEquipExp in gold must be
    // held.
    const std::int64_t missing = need - kivDocInfo->GetTheEquipExp(piece);
    return kivDocInfo->GetAccountGold() >= missing * goldPerEquipExp && heldStoneExp() >= missing;
}

// The first obstacle wins: cap, then gold, then materials. A piece short of both gold and
// materials therefore reports GoldShort.
StrengthenCheck CheckEquipStrengthen(EquipDbid piece) {
    if (!belowCap(piece, EnhanceKind::Strengthen)) return StrengthenCheck::AtCap;
    const RoleId role = lineup().getCurrentPlayerRole();
    const EquipId id = kivDocInfo->GetEquipIdByDbid(piece);
    const bool suit = kivDocInfo->GetEquipSuitId(id) > 0;
    const EquipPart part = kivDocInfo->GetEquipPart(id);
    const int star = kivDocInfo->GetLocalEquipStar(id);
    const int target = kivDocInfo->GetEquipIntensify(piece) + 1;

    if (kivDocInfo->getEquipIntensifyGold(role, suit, part, star, target) > kivDocInfo->GetAccountGold()) {
        return StrengthenCheck::GoldShort;
    }
    for (int i = 0; i < strengthenMaterialsPerStep; ++i) {
        const Pair material = kivDocInfo->getEquipIntensifyMaterial(role, suit, part, star, target, i);
        // A material id of 0 marks an unused entry and is skipped; one real material that is short
        // is enough to stop.
        if (material.x != 0 && !holdsCost(material)) return StrengthenCheck::MaterialShort;
    }
    return StrengthenCheck::Ready;
}

bool CheckEquipIdentify(EquipDbid piece) {
    if (kivDocInfo->GetEquipIdentify(piece) != 1) return false;
    const EquipPart part = kivDocInfo->GetEquipPart(kivDocInfo->GetEquipIdByDbid(piece));
    const Pair material = kivDocInfo->GetEquipIdentifyCost(starOf(piece), part, PolishCost::IdentifyMaterial);
    const Pair gold = kivDocInfo->GetEquipIdentifyCost(starOf(piece), part, PolishCost::IdentifyGold);
    // Here an id of 0 in either cost blocks identifying, whereas strengthening skips such an
    // entry.
    return material.x != 0 && gold.x != 0 && holdsCost(material) && kivDocInfo->GetAccountGold() >= gold.y;
}

bool CheckEquipingLevelUp() { return false; }
bool CheckEquipingStrengthen() { return isStrengthenOpen() && anyWorn(canStrengthen); }
bool CheckEquipingIdentify() { return isPolishOpen() && anyWorn(CheckEquipIdentify); }

EquipPart CheckEquipingOtherAttribute() {
    if (!isPolishOpen()) return EquipPart::None;
    return firstWorn(allEquipParts,
                     [](EquipDbid piece) { return kivDocInfo->GetOtherRandomAttributeAmount(piece) >= 1; });
}

EquipPart CheckEquipingLevelRecommend() { return firstWorn(recommendOrder, CheckEquipLevelUp); }
// Unlike CheckEquipingStrengthen, this does not ask whether strengthening is open yet.
EquipPart CheckEquipingStrRecommend() { return firstWorn(recommendOrder, canStrengthen); }

// Meaningful once no worn piece is Ready. One piece short of gold decides for GoldShort;
// everything else, an outfit wholly at its cap included, ends as MaterialShort.
StrengthenCheck CheckEquipingStrengthenDetailInfo() {
    const bool gold =
        anyWorn([](EquipDbid piece) { return CheckEquipStrengthen(piece) == StrengthenCheck::GoldShort; });
    return gold ? StrengthenCheck::GoldShort : StrengthenCheck::MaterialShort;
}

OutfitRoom CheckAllEquipUpStrInfo(EnhanceKind kind) {
    // One-star pieces are left out of both questions. An outfit of them alone gives NothingCounts,
    // while one three-star piece at its cap beside them gives AllAtCap.
    const auto counts = [](EquipDbid piece) { return starOf(piece) != 1; };
    if (anyWorn([&](EquipDbid piece) { return counts(piece) && belowCap(piece, kind); })) return OutfitRoom::BelowCap;
    return anyWorn(counts) ? OutfitRoom::AllAtCap : OutfitRoom::NothingCounts;
}

std::vector<KeyChangeProposal> CheckKeyChangeEquip() {
    std::vector<KeyChangeProposal> proposals;
    for (EquipPart part : allEquipParts) {
        std::optional<std::pair<double, EquipDbid>> best;
        for (EquipDbid piece : rivalsOf(part)) {
            if (!kivDocInfo->GetEquipNew(piece)) continue;
            const std::pair candidate{kivDocInfo->GetEquipAbility(piece), piece};
            // Pairs compare by ability first and by piece id on a tie. Against a worn 300, new
            // pieces of 320 and 350 lead to a proposal of the 350; a new piece of 300 leads to
            // none.
            if (!best || *best < candidate) best = candidate;
        }
        const EquipDbid worn = wornPiece(part);
        const double wornAbility = kivDocInfo->GetEquipAbility(worn);
        if (best && wornAbility < best->first)
            proposals.push_back({best->second, best->first, worn, wornAbility, part});
    }
    return proposals;
}

bool CheckIsReplaceEquip() {
    const RoleId role = lineup().getCurrentPlayerRole();
    for (EquipPart part : allEquipParts) {
        const EquipDbid worn = wornPiece(part);
        // Empty slots are passed over, so a piece that could merely fill one does not count. Fewer
        // than two owned pieces leave no rival to compare.
        if (!worn || kivDocInfo->GetEquipAmount(role, part, 0) < 2) continue;
        for (EquipDbid piece : rivalsOf(part)) {
            if (kivDocInfo->GetEquipAbility(piece) > kivDocInfo->GetEquipAbility(worn)) return true;
        }
    }
    return false;
}

Whereabouts CheckThePolishEquip(RoleId role) {
    const auto copies = copiesOf(EquipId(role == RoleId::Warrior ? 9988 : role == RoleId::Mage ? 9989 : 9990));
    // The last copy in the core's order decides: a worn copy followed by one in the bag gives
    // InBag.
    return copies.empty() ? Whereabouts::NotOwned : copies.back();
}

bool CheckTheDecomposeEquip(RoleId) { return false; }

// The list holds only Worn and InBag, so asking for NotOwned gives false.
bool CheckIsHaveThisEquip(EquipId id, Whereabouts where) { return std::ranges::count(copiesOf(id), where) > 0; }

int CountEquipingSuitAmount(SuitId suit) {
    return static_cast<int>(std::ranges::count_if(allEquipParts, [suit](EquipPart part) {
        const EquipDbid piece = wornPiece(part);
        const EquipId id = kivDocInfo->GetEquipIdByDbid(piece);
        return piece && id && kivDocInfo->GetEquipSuitId(id) == suit;
    }));
}

std::array<int, outfitBonusCount> countOutfitBonuses() {
    std::array<int, outfitBonusCount> counts{};
    for (OutfitBonusId bonus = 1; bonus <= outfitBonusCount; ++bonus) {
        const int threshold = kivDocInfo->GetStarStrAddValue(bonus);
        for (EquipPart part : allEquipParts) {
            const EquipDbid piece = wornPiece(part);
            if (!piece) continue;
            // The first starBonusCount bonuses compare stars, the rest the strengthening level.
            // With a star threshold of 3, worn stars of 3, 4, 2, 5 and 3 and one empty slot count
            // 4.
            const int value = bonus <= starBonusCount ? starOf(piece) : kivDocInfo->GetEquipIntensify(piece);
            if (value >= threshold) ++counts[bonus - 1];
        }
    }
    return counts;
}

void SaveAllEquipInfo() { globals.AllEquipInfo = countOutfitBonuses(); }

std::vector<SetBonusChange> CheckIsAttAddInfo() {
    // Without an earlier save there is nothing to compare, so no change is reported. The saved
    // counts stay, and a second call compares with the same ones.
    if (!globals.AllEquipInfo) return {};
    const auto now = countOutfitBonuses();
    std::vector<SetBonusChange> changes;
    for (OutfitBonusId bonus = 1; bonus <= outfitBonusCount; ++bonus) {
        // Only crossing the whole outfit matters: a count going from 5 to 6 opens the bonus, from
        // 4 to 5 changes nothing.
        const bool was = (*globals.AllEquipInfo)[bonus - 1] >= wholeOutfit;
        const bool is = now[bonus - 1] >= wholeOutfit;
        if (was != is) changes.push_back({is ? SetBonusChange::Kind::Opened : SetBonusChange::Kind::Lost, bonus});
    }
    // Stability keeps the ids rising within each kind: lost 1, opened 2, lost 4 becomes opened 2,
    // lost 1, lost 4.
    std::ranges::stable_sort(changes, {}, &SetBonusChange::Type);
    return changes;
}

}  // namespace kiv
