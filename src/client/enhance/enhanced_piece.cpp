/*
 * Takes a snapshot of a worn piece from the game core and works out its values, costs and level
 * forecasts from it. The forecasts change nothing in the core, so one snapshot can be asked for
 * several levels; after a real change a new one has to be built.
 */
#include "client/enhance/enhanced_piece.h"

#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

/// A sum of fractions that is meant to be whole may fall just short of it.
int wholePart(double value) { return static_cast<int>(std::floor(value + 1e-9)); }

}  // namespace

// Members are initialised in the order of their declaration in the struct, not of this list. `id`
// needs `dbid`, the part, star, suit and level cap need `id`, and `exactValue` needs `attribute`,
// so those fields must keep their order there.
EnhancedPiece::EnhancedPiece(EquipDbid piece)
    : dbid(piece),
      id(kivDocInfo->GetEquipIdByDbid(dbid)),
      part(kivDocInfo->GetEquipPart(id)),
      star(kivDocInfo->GetLocalEquipStar(id)),
      suit(kivDocInfo->GetEquipSuitId(id) > 0),
      progress{kivDocInfo->GetEquipLevel(dbid), kivDocInfo->GetTheEquipExp(dbid)},
      levelCap(kivDocInfo->GetEquipSumLevel(id)),
      strengthen(kivDocInfo->GetEquipIntensify(dbid)),
      strengthenCap(kivDocInfo->GetEquipSumIntensify(dbid)),
      attribute(kivDocInfo->GetEquipMainAttribute(dbid).kind),
      exactValue(kivDocInfo->GetEquipMainAttribute(dbid).value +
                 kivDocInfo->GetEquipMainAttributeAdd(dbid, attribute)) {}

// Moves from the present value by the difference in levels, and cuts the fraction once, at the
// end. With 120.6 at level 10 and a growth of 2.7, level 12 gives 126; cutting 120.6 first would
// give 125.
int EnhancedPiece::valueAtLevel(int level) const {
    return wholePart(exactValue + (level - progress.level) * mainAttributeGrowth(id, attribute));
}

// Swaps the present strengthening bonus for that of the other level. The percentages apply to the
// base, not to `exactValue`: with a base of 200 and a rise from 5 to 8 percent, the value grows by
// 6.
int EnhancedPiece::valueAtStrengthen(int level) const {
    const auto percentAt = [this](int at) {
        return kivDocInfo->GetEquipIntensifyAddValue(kivPlayerInfo->getCurrentPlayerRole(), suit, part, star, at);
    };
    const double base = mainAttributeBase(id, attribute);
    return wholePart(exactValue + base * 0.01 * (percentAt(level) - percentAt(strengthen)));
}

// Costs are looked up by the level that the step reaches. The cap is not tested here, so
// `atStrengthenCap` has to be asked first.
int EnhancedPiece::stepGold() const {
    return kivDocInfo->getEquipIntensifyGold(kivPlayerInfo->getCurrentPlayerRole(), suit, part, star, strengthen + 1);
}

std::array<Pair, strengthenMaterialsPerStep> EnhancedPiece::stepMaterials() const {
    const RoleId role = kivPlayerInfo->getCurrentPlayerRole();
    std::array<Pair, strengthenMaterialsPerStep> materials;
    for (int i = 0; i < strengthenMaterialsPerStep; ++i) {
        materials[i] = kivDocInfo->getEquipIntensifyMaterial(role, suit, part, star, strengthen + 1, i);
    }
    return materials;
}

// The table is keyed by the level reached: the way from 10 to 11 is entry 11.
int EnhancedPiece::needAfter(int level) const { return kivDocInfo->GetEquipLevelUpNeedExp(level + 1, star); }

// Experience already held counts too: a piece at level 10 with 30 that gains 100 starts the carry
// from 130.
LevelProgress EnhancedPiece::PredictEquipLevel(int addedExp) const {
    return carryLevels({progress.level, progress.exp + addedExp}, levelCap,
                       [this](int level) { return needAfter(level); });
}

EquipPart selectedSlot() {
    return std::ranges::count(allEquipParts, globals.IndexTeamWeanpon) ? globals.IndexTeamWeanpon : EquipPart::Weapon;
}

std::optional<EnhancedPiece> selectedPiece() {
    const EquipDbid worn = wornPiece(selectedSlot());
    return worn ? std::optional(EnhancedPiece(worn)) : std::nullopt;
}

void showAttributeName(Node& holder, AttrKind attribute) {
    if (isMainAttribute(attribute)) setPicture(holder, format("ic_strengthen_attrib_text%d.png", attribute));
}

}  // namespace kiv
