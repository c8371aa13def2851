/*
 * Registers the challenge screens of the map as samples. Layers that belong on the map are added
 * to the map page once it is open, while the dialogs other than the race one are shown straight
 * over the profile's first screen.
 */
#include "client/modes/modes.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// The creator and the tab are template arguments, so each combination is a plain function that can
// be stored as a sample's open.
template <NodePtr (*create)(int), int tab>
void onMap(Driver& game) {
    game.set("guide off");
    game.page(raw(PageId::Map));
    // The page has to be opened first, because the layer is added to the map's own main layer.
    globals.layerMapMain->add(create(tab), UnderControlLayerZ);
}

void raceOnTrial(Driver& game) {
    game.page(raw(PageId::Map));
    // The creator takes no arguments, so the castle is chosen through the globals, before the
    // call.
    globals.DefaultCastleId = castle::firstTrial;
    globals.DefaultCastleCatelog = CastleCatalog::Trial1;
    showDialog(CreateMapRacePopUpLayer());
}

const ScreenSamples challengeSamples(
    "challenge", {
                     {"MapWorldChallenge", onMap<CreateMapWorldChallengeLayer, 1>},
                     {"MapWorldChallengeVault", onMap<CreateMapWorldChallengeLayer, 2>},
                     {"MapWorldChallengeGrove", onMap<CreateMapWorldChallengeLayer, 3>},
                     {"MapWorldChallengeNew", onMap<CreateMapWorldChallengeLayer, 1>, Profile::New},
                     {"MapWorldDevilTest", onMap<CreateMapWorldDevilTestLayer, 1>},
                     {"MapWorldDevilTestStars", onMap<CreateMapWorldDevilTestLayer, 4>},
                     {"MapWorldChallengeTips", [](Driver&) { showDialog(CreateMapWorldChallengeTips()); }},
                     {"MapChallengeRule", [](Driver&) { showDialog(CreateMapChallengeRuleLayer()); }},
                     {"MapBossChallenge", [](Driver&) { showDialog(CreateMapBossChallengeLayer()); }},
                     {"MapRacePopUp", raceOnTrial},
                     {"CompeteLayer", [](Driver&) { showDialog(CreateCompeteLayer()); }},
                 });

}  // namespace
}  // namespace kiv
