/*
 * Registers the coop screens as samples: pages added to the map's main layer, and dialogs.
 */
#include "client/modes/modes.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

template <DoubleChallengePage page>
void onMap(Driver& game) {
    game.set("guide off");
    game.page(raw(PageId::Map));
    globals.layerMapMain->add(createMapDoubleChallenge(page), UnderControlLayerZ);
}

// Shows the dialog over the coop page, which gets 0.3 seconds to appear first. The castle is a
// template argument, so that each instance fits a sample's open without a lambda.
template <CastleUid castle>
void popup(Driver& game) {
    onMap<DoubleChallengePage::Coop>(game);
    game.wait(0.3);
    showDialog(createMapDoublePOPUP(castle));
}

const ScreenSamples coopSamples("coop",
                                {
                                    {"MapDoubleChallenge", onMap<DoubleChallengePage::Coop>},
                                    {"MapDoubleChallengeRandom", onMap<DoubleChallengePage::RandomBoss>},
                                    {"MapDoublePOPUP", popup<32012>},
                                    {"MapDoublePOPUPTwo", popup<32021>},
                                    {"MapDoubleClHeart",
                                     [](Driver&) { showDialog(createMapDoubleClHeart()).setPosition(canvasCenter); }},
                                });

}  // namespace
}  // namespace kiv
