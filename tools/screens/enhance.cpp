/*
 * Registers the pages, dialogs and result popups for enhancing equipment as samples. Most entries
 * follow one order: knobs put the account into the wanted state, then the page is opened, and last
 * come a tap, a hold or a dialog on top. The order matters because a page opened before its knobs
 * would be built from the old state. Popups that get all their data as arguments are shown without
 * opening a page.
 */
#include "client/enhance/enhance.h"
#include "client/enhance/page_widgets.h"
#include "client/enhance/polish_widgets.h"
#include "client/enhance/result_popups.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

void strengthenPage(Driver& game) { game.page(raw(PageId::Strengthen)); }
void levelUpPage(Driver& game) { game.page(raw(PageId::EquipLevelUp)); }
void polishPage(Driver& game) { game.page(raw(PageId::Polish)); }
// Has to run before the page or dialog that is to show the pending polish. The knob names the
// weapon worn at the moment of the call.
void pendingWeapon(Driver& game) { game.set(format("polish-pending %d", wornPiece(EquipPart::Weapon))); }

// Makes up one row for each of the first worn pieces, with levels that differ by row: 6 to 10, 7
// to 12, 8 to 14. With six pieces the last row is 11 to 20, which equals the fixed last value. The
// count must not exceed the size of allEquipParts.
void showOneKeyResult(OneKeyResultKind kind, int pieces) {
    std::vector<OneKeyLevelChange> rows;
    for (int i = 0; i < pieces; ++i) rows.push_back({raw(wornPiece(allEquipParts[i])), 6 + i, 10 + 2 * i, 20});
    showDialog(CreateEquipStrAkeyUpSucce(kind, rows));
}

// Entries without further fields use the veteran profile and settle for 0.6 seconds. Fields are
// filled in order, so EquipStrUpSucceLevel has to spell out the profile just to reach its longer
// settle time of 1.6.
const ScreenSamples samples(
    "enhance",
    {
        {"TeamEquipStr", strengthenPage},
        {"TeamEquipStrPreview",
         [](Driver& game) {
             strengthenPage(game);
             // The button belongs to the page, so the tap comes after the page is open.
             game.tap("btnShow");
         }},
        {"TeamEquipStrDear",
         [](Driver& game) {
             game.set("wear 1 7");
             game.set("worn 1 70 27");
             strengthenPage(game);
         }},
        {"TeamEquipStrAtCap",
         [](Driver& game) {
             game.set("wear 1 2");
             game.set("worn 1 1 5");
             strengthenPage(game);
         }},
        {"TeamEquipStrOneStar",
         [](Driver& game) {
             game.set("wear 1 1");
             game.set("unwear 5");
             strengthenPage(game);
         }},
        {"TeamEquipStrEmpty",
         [](Driver& game) {
             for (const char* knob : {"unwear 1", "unwear 2", "unwear 4", "unwear 5"}) game.set(knob);
             strengthenPage(game);
         }},
        {"TeamEquipUp", levelUpPage},
        {"TeamEquipUpQueued",
         [](Driver& game) {
             game.set("item 61 40");
             game.set("item 63 0");
             levelUpPage(game);
             // Holds for a full second where a tap would touch only once. The settle time starts
             // after the hold has ended.
             game.hold("nodeCostRange3", 1);
         }},
        {"TeamEquipUpAtCap",
         [](Driver& game) {
             game.set("wear 1 2");
             game.set("worn 1 20 0");
             levelUpPage(game);
         }},
        {"EquipStrUpSucce",
         [](Driver&) { showDialog(CreateEquipStrUpSucce(EnhanceKind::Strengthen, wornPiece(EquipPart::Weapon), 3)); }},
        {"EquipStrUpSucceLevel",
         [](Driver&) { showDialog(CreateEquipStrUpSucce(EnhanceKind::LevelUp, wornPiece(EquipPart::Body), 9)); },
         Profile::Veteran, 1.6},
        {"EquipStrAkeyUpSucce", [](Driver&) { showOneKeyResult(OneKeyResultKind::Strengthen, 6); }},
        {"EquipStrAkeyUpSucceLevels", [](Driver&) { showOneKeyResult(OneKeyResultKind::EquipLevel, 3); }},
        {"TeamEquipAkeyStrTip",
         [](Driver& game) {
             // The dialog's creator takes no arguments, so the gold and items set here are the
             // only way for this sample to shape what it offers.
             for (const char* knob : {"gold 200000", "item 30 40", "item 31 40"}) game.set(knob);
             strengthenPage(game);
             showDialog(CreateTeamEquipAkeyStrTip());
         }},
        {"TeamEquipAkeyStrTipOne",
         [](Driver& game) {
             // The same steps with 900 gold instead of 200000, and with item 31 left as the
             // profile has it.
             for (const char* knob : {"gold 900", "item 30 40"}) game.set(knob);
             strengthenPage(game);
             showDialog(CreateTeamEquipAkeyStrTip());
         }},
        {"TeamEquipAkeyStrTipNothing",
         [](Driver& game) {
             // Only the gold is changed; the items stay as the profile has them.
             game.set("gold 0");
             strengthenPage(game);
             showDialog(CreateTeamEquipAkeyStrTip());
         }},
        {"TeamEquipAkeyUpTip",
         [](Driver& game) {
             // Plenty of gold but few or none of two items, so here the items and not the gold are
             // the scarce part.
             for (const char* knob : {"gold 900000", "item 63 3", "item 59 0"}) game.set(knob);
             levelUpPage(game);
             showDialog(CreateTeamEquipAkeyUpTip());
         }},
        {"TeamEquipAkeyUpTipNothing",
         [](Driver& game) {
             game.set("gold 0");
             levelUpPage(game);
             showDialog(CreateTeamEquipAkeyUpTip());
         }},
        {"TeamEquipAkeyUpTipFew",
         [](Driver& game) {
             // Between the other two samples of this dialog in gold: 30000, against 900000 and 0.
             for (const char* knob : {"gold 30000", "item 61 3"}) game.set(knob);
             levelUpPage(game);
             showDialog(CreateTeamEquipAkeyUpTip());
         }},
        {"TeamEquipPolish", polishPage},
        {"TeamEquipPolishSealed",
         [](Driver& game) {
             game.set("wear 5 4");
             game.set("gold 100");
             polishPage(game);
             // The page is opened first and the ring chosen on it afterwards, as the page itself
             // is opened without naming a part.
             game.tap("btnRing");
         }},
        {"TeamEquipPolishPending",
         [](Driver& game) {
             pendingWeapon(game);
             polishPage(game);
         }},
        {"TeamEquipPolishOneStar",
         [](Driver& game) {
             game.set("wear 1 1");
             polishPage(game);
         }},
        {"TeamEquipPolishEmpty",
         [](Driver& game) {
             game.set("unwear 1");
             polishPage(game);
         }},
        {"TeamEquipPolishSucce", [](Driver&) { showDialog(CreateTeamEquipPolishSucce(wornPiece(EquipPart::Weapon))); }},
        {"TeamPolishExchange",
         [](Driver& game) {
             // The pending polish and the dialog refer to the same worn weapon. No page is opened,
             // so the dialog lies over the home page.
             pendingWeapon(game);
             showDialog(CreateTeamPolishExchangeLayer(wornPiece(EquipPart::Weapon)));
         }},
        {"PolishDetailsTips", [](Driver&) { showDialog(createPolishDetailsTips()); }},
        {"TeamEquipStrTips", [](Driver&) { showDialog(CreateTeamEquipStrTips()); }},
        {"TeamEquipUpTips", [](Driver&) { showDialog(CreateTeamEquipUpTips()); }},
        {"TeamEquipStrAdd",
         [](Driver&) {
             // Shows two variants together for comparison. They are placed on the shelf in the
             // order written, although C++ does not fix which of the two arguments is created
             // first.
             showWidgets(CreateTeamEquipStrAdd(CostRowLook::Normal, EquipPart::Weapon, 4, 3, false),
                         CreateTeamEquipStrAdd(CostRowLook::Light, EquipPart::Body, 4, 10, false));
         }},
    });

}  // namespace
}  // namespace kiv
