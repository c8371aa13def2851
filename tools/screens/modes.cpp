/*
 * Registers named sample screens for the arena search, the battle outcomes and the settlement that
 * follows a battle, in two tables that pair a name with the function that brings the game there.
 * The outcome samples and both kinds of settlement run through one helper, which turns the battle
 * knobs, skips the fight and waits for its result. The other entries build a scene, dialog or
 * widget straight from its creator with sample arguments. State passes between steps through the
 * driver's knobs and the game's global objects, so a knob has to be turned before the scene that
 * reads it is made.
 */
#include "client/modes/modes.h"

#include "client/UI/layouts/general_share.h"
#include "client/modes/match_cards.h"
#include "client/modes/result_panels.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// Leaves both the match knob and the default castle set before the scene is created, since the new
// scene starts from them. The callers pass "never" or "0", which gives the knobs "match never" and
// "match 0".
void searchArena(Driver& game, const char* match) {
    game.set(format("match %s", match));
    globals.DefaultCastleId = castle::versus;
    director().replaceScene(CreateMapBattleMatchNetScene());
}

// Plays a battle through to its result. With "win" and stage 140 the knobs are "battle win",
// "frontier 140" and "fight 140": the outcome comes first, because the last knob starts the fight.
// Callers may count on the result being up when this returns.
void fight(Driver& game, const char* outcome, CastleUid stage = 135) {
    game.set(format("battle %s", outcome));
    game.set(format("frontier %d", stage));
    game.set(format("fight %d", stage));
    // The skip button belongs to the running fight, so it is awaited before it is tapped.
    game.until("pressedSkip");
    game.tap("pressedSkip");
    game.until("StandInResult");
}

// Wins the stage first, then puts a settlement scene made here in place of the result, without
// tapping through. showFirstSummary leaves the result by its own button instead.
void showSummary(Driver& game, CastleUid stage) {
    fight(game, "win 3", stage);
    director().replaceScene(CreateBattleSettlementScene());
    game.wait(0.3);
    // A level-up layer may or may not cover the settlement, depending on the stage won. The short
    // wait above gives it time to appear, and the tap closes it only when it is there.
    if (game.shows("SettlementLevelUpUI")) game.tap("noderect");
}

/// A new hero's first summary: no partner fought.
void showFirstSummary(Driver& game) {
    // The profile is set up completely, login included, before the fight begins, so that the
    // battle is played by the new character.
    game.set("guide off");
    game.set("character 2 Wilhelmmmina");
    game.set("login");
    fight(game, "win", 1);
    game.tap("leaveSummary");
    game.wait(0.3);
    if (game.shows("SettlementLevelUpUI")) game.tap("noderect");
}

// Only the warrior head gets a real partner, the deployed attacker. The mage and archer heads take
// an empty id and so show how a head looks without one.
void showWidgetsOfResult(Driver&) {
    const PartnerDbid partner = kivPlayerInfo->getAttackPartnerDbId();
    showWidgets(
        CreateBattleSetStar(2, StarMode::Still), CreateBattleSetStarMap(5), CreateSettlementGood(),
        CreateCardWarriorHead(partner, true, true), CreateCardMageHead({}, false, true),
        CreateCardArcherHead({}, false, false), CreateSettlementLevelUp(0),
        CreatePropIcon(raw(kivDocInfo->GetItemDbidById(item::sweepTicket)), item::sweepTicket, PropSource::Bag));
}

void showWordBanners(Driver&) {
    for (const int kind : {1, 2}) {
        NodePtr banner = createMapBattleMatchWord(kind);
        // The mask has to be set before the move, as banner no longer holds the node once
        // showWidget has taken it.
        banner->setCameraMask(defaultCameraMask);
        showWidget(std::move(banner));
    }
}

void share(Driver& game) {
    showDialog(makeNode<GeneralShare>());
    // The share button is tapped only after the dialog has had time to finish opening; a shorter
    // wait could tap too early.
    game.wait(2.1);
    game.tap("pressedShare");
}

const ScreenSamples modeSamples(
    "modes", {
                 {"MapBattleMatchNet", [](Driver& game) { searchArena(game, "never"); }, Profile::Veteran, 2.2},
                 {"MapBattleMatchNetFound", [](Driver& game) { searchArena(game, "0"); }, Profile::Veteran, 2.6},
                 {"MapBattleMatchWord", showWordBanners},
                 {"BattleSettlement", [](Driver& game) { showSummary(game, 135); }, Profile::Veteran, 4},
                 {"BattleSettlementManyDrops", [](Driver& game) { showSummary(game, 140); }},
                 {"BattleSettlementAlone", showFirstSummary, Profile::New, 1},
                 {"ResultWidgets", showWidgetsOfResult},
                 {"SettlementLevelUpUI", [](Driver&) { showDialog(CreateSettlementLevelUpUI(40, RoleId::Warrior)); }},
                 {"SettlementWholeCard", [](Driver&) { showWidget(createSettlementWholeCard(401)); }},
                 {"GeneralShare", [](Driver&) { showWidget(makeNode<GeneralShare>()); }},
                 {"GeneralSharePhoto", share, Profile::Veteran, 1.2},
                 {"CaptureSharePhoto", [](Driver&) { showWidget(makeNode<CaptureSharePhoto>()); }},
             });

// "Loading" and "Arena" turn the same knob and differ only in their last number, 0.6 against 2.75,
// which alone decides which moment of the fight is shown.
const ScreenSamples battleSamples("standin",
                                  {
                                      {"Loading", [](Driver& game) { game.set("fight 135"); }, Profile::Veteran, 0.6},
                                      {"Arena", [](Driver& game) { game.set("fight 135"); }, Profile::Veteran, 2.75},
                                      {"PartnerShow", [](Driver&) { kivDocInfo->IntoPartnerShowScene(2); }},
                                      {"Victory", [](Driver& game) { fight(game, "win"); }},
                                      {"PartnerWon", [](Driver& game) { fight(game, "win", 140); }},
                                      {"Defeat", [](Driver& game) { fight(game, "lose"); }},
                                  });

}  // namespace
}  // namespace kiv
