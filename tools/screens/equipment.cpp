/*
 * Registers the equipment screens: icons, comparison cards, set bonus banners, decomposing and
 * selling. Small factories return closures over a piece or a bonus, and two sample tables hold
 * these closures next to inline lambdas. A sample first changes the game through knobs where it
 * needs to, then creates its widget or dialog and passes it to a show function. That order has to
 * stay, since what is created can only reflect knobs that were set before it.
 */
#include "client/equipment/equipment.h"

#include "client/screen.h"
#include "client/widgets/toasts.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// Some of the veteran's pieces.
constexpr EquipDbid wornWeapon{100001};
constexpr EquipDbid wornSuitHelm{100002};
constexpr EquipDbid betterWeapon{100012};
constexpr EquipDbid unidentifiedRing{100021};
constexpr EquipDbid suitBody{100017};
constexpr EquipDbid mageSuitAmulet{100026};

// The closure captures by value, so dbid, mode and knob outlive the call to card. The knob is set
// when the sample runs, before the dialog is created; the default empty knob skips that step.
std::function<void(Driver&)> card(EquipDbid dbid, EquipCompareMode mode, std::string knob = {}) {
    return [=](Driver& game) {
        if (!knob.empty()) game.set(knob);
        showDialog(CreateUpTeamEquipChange(dbid, mode));
    };
}

// The outer braces make a list with one change in it, so the banner announces a single bonus
// opened or lost.
std::function<void(Driver&)> banner(SetBonusChange::Kind kind, OutfitBonusId bonus) {
    return [=](Driver&) { showCentred(CreateAttAddOpenTips({{kind, bonus}}), DlgLayerZ); };
}

// Callers name a piece by its dbid alone; the matching equipment id is looked up here, when the
// sample runs.
NodePtr icon(EquipDbid dbid, const EquipIconOptions& options) {
    return CreateMainEquipment(kivDocInfo->GetEquipIdByDbid(dbid), dbid, options);
}

// The table is built during static initialisation, where the constexpr piece ids above are already
// usable. The game itself is touched later, when a closure is called with a Driver.
const ScreenSamples samples(
    "equipment", {
                     {"Icons",
                      [](Driver&) {
                          showWidgets(icon(wornWeapon, {.worn = true}), icon(betterWeapon, {.arrow = true}),
                                      icon(suitBody, {.arrow = true, .locked = true}), icon(mageSuitAmulet, {}));
                      }},
                     {"Compare", card(betterWeapon, EquipCompareMode::Candidate)},
                     {"CompareSuits", card(suitBody, EquipCompareMode::Candidate)},
                     {"CompareLongest",
                      [](Driver& game) {
                          // The knobs run in the listed order. The last one names 100032, the same
                          // piece the dialog is then opened for, so the two numbers must change
                          // together.
                          for (const char* knob : {"wear 3 7 1", "worn 3 70 30", "piece 3 7 2", "polish-pending 100031",
                                                   "polish-pending 100032"})
                              game.set(knob);
                          showDialog(CreateUpTeamEquipChange(EquipDbid(100032), EquipCompareMode::Candidate));
                      }},
                     {"CompareEmptySlot", card(unidentifiedRing, EquipCompareMode::Candidate, "unwear 5")},
                     {"CardWorn", card(wornSuitHelm, EquipCompareMode::Worn)},
                     {"CardOtherClass", card(mageSuitAmulet, EquipCompareMode::OtherClass)},
                     {"CardChatLink", card(wornWeapon, EquipCompareMode::ChatLink)},
                     {"OneKeyChange",
                      [](Driver& game) {
                          // CheckKeyChangeEquip is called as an argument below, after all three
                          // knobs, so its result comes from the state they leave.
                          for (const char* knob : {"unwear 4", "piece 4 3", "piece 6 7 1"}) game.set(knob);
                          showDialog(CreateAKeyChangeLayer(CheckKeyChangeEquip()));
                      }},
                     {"BonusOpened", banner(SetBonusChange::Kind::Opened, 2), Profile::Veteran, 0.9},
                     {"BonusLost", banner(SetBonusChange::Kind::Lost, 6), Profile::Veteran, 0.9},
                 });

// Uses the same group name as the table above, and none of its sample names repeats one from
// there.
const ScreenSamples decomposeSamples(
    "equipment", {
                     {"Decompose", [](Driver&) { showDialog(createEquipDecompose(betterWeapon)); }},
                     {"DecomposeSuit", [](Driver&) { showDialog(createEquipDecompose(mageSuitAmulet)); }},
                     {"DecomposeBulk", [](Driver&) { showDialog(CreateAKeyDecomposeLayer()); }},
                     {"SellBadges",
                      [](Driver& game) {
                          for (const char* knob : {"item 25 12", "item 26 3", "item 27 1", "item 28 2"}) game.set(knob);
                          showDialog(CreateEquipSellTips());
                      }},
                 });

}  // namespace
}  // namespace kiv
