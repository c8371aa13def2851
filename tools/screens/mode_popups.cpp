#include "client/modes/modes.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

void onMap(Driver& game, CastleUid castle) {
    game.set("guide off");
    game.page(raw(PageId::Map));
    globals.DefaultCastleId = castle;
}

void endless(Driver& game) {
    onMap(game, castle::endless);
    kivSocket->SendGetRankList(RankListType::EndlessTop);
    game.until("MapEndless");
}

void doubleElite(Driver& game, const char* clock) {
    game.set(format("clock %s", clock));
    onMap(game, castle::doubleElite);
    showDialog(CreateMapDoubeElitePOPUPLayer(director().currentScene()));
}

const ScreenSamples samples("modes", {
                                         {"MapEndless", endless},
                                         {"MapEndlessSaved",
                                          [](Driver& game) {
                                              game.set("endless 7 12345");
                                              endless(game);
                                              game.tap("pressedFighting");
                                          }},
                                         {"MapEndlessRank", [](Driver&) { showWidget(CreateMapEndlessRank()); }},
                                         {"MapDoubeElitePOPUP", [](Driver& game) { doubleElite(game, "13:00"); }},
                                         {"MapDoubeElitePOPUPNight",
                                          [](Driver& game) {
                                              game.set("attempts 32001 2");
                                              doubleElite(game, "21:30");
                                          }},
                                         {"MapDoubeEliteReward",
                                          [](Driver& game) {
                                              game.set("attempts 32000 3");
                                              globals.DefaultCastleId = castle::doubleElite;
                                              showWidget(CreateMapDoubeEliteReward());
                                          }},
                                     });

}  // namespace
}  // namespace kiv
