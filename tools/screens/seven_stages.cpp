/*
 * Registers sample screens for the seven gates: the choice of gates, a gate's popup and the chest
 * after a win. The functions build on one another, the popup on the open gates and the chest on a
 * gate that has been won, so a change to a base step reaches the samples above it.
 */
#include "client/modes/seven_stages.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

void openGates(Driver& game) {
    game.set("guide off");
    game.page(raw(PageId::Map));
    // The layer is created on the current scene, so the map page has to be open by now.
    showDialog(CreateMapStageChoiceLayer(director().currentScene()));
}

/// Wins the next gate and comes back to the gates, where its chest waits.
void winGate(Driver& game) {
    game.set("guide off");
    // The outcome is fixed before the fight starts, so that skipping it ends in a win.
    game.set("battle win");
    game.set("fight 31003");
    game.until("Skip");
    game.tap("Skip");
    game.until("Map");
    // The map button is awaited and then given a second more, so that the tap comes once the
    // result has settled.
    game.wait(1);
    game.tap("Map");
    game.until("MapBattleSeven");
}

void openChest(Driver& game) {
    winGate(game);
    // winGate returns as soon as the gates are up, so this pause gives the chest time to become
    // ready for the tap.
    game.wait(1.1);
    game.tap("pressedBoxButton");
}

void gateOnNewProfile(Driver& game) {
    // Set before the gates open, because they are drawn from the progress known at that time.
    // openGates turns off the guide itself.
    game.set("frontier 10");
    openGates(game);
}

void gatePopup(Driver& game) {
    openGates(game);
    game.wait(0.3);
    game.tap("pressedStage3");
}

const ScreenSamples sevenStageSamples("seven", {
                                                   {"MapBattleSeven", openGates},
                                                   {"MapBattleSevenFirst", gateOnNewProfile, Profile::New},
                                                   {"MapBattleSevenChest", winGate, Profile::Veteran, 1.2},
                                                   {"MapBattleSevenPOPUP", gatePopup},
                                                   {"ShowStageBoxInfo",
                                                    [](Driver&) { showDialog(CreateBoxInfoLayer(31007, false)); }},
                                                   {"MapBattleSevenBox", openChest, Profile::Veteran, 3.5},
                                               });

}  // namespace
}  // namespace kiv
