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

const ScreenSamples samples("modes", {
                                         {"MapEndless", endless},
                                         {"MapEndlessSaved",
                                          [](Driver& game) {
                                              game.set("endless 7 12345");
                                              endless(game);
                                              game.tap("pressedFighting");
                                          }},
                                         {"MapEndlessRank", [](Driver&) { showWidget(CreateMapEndlessRank()); }},
                                     });

}  // namespace
}  // namespace kiv
