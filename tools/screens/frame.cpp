/*
 * Covers touch feedback, the busy indicator and a demo scene. Each sample acts on the running game
 * through a tap, a knob or a scene change, and none builds a widget of its own.
 */
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

const ScreenSamples samples("frame", {
                                         {"TouchScreen",
                                          [](Driver& game) {
                                              game.tap(Vec2{60, 300});
                                          },
                                          Profile::Veteran, 0.1},
                                         {"ActivityIndicatorLayer", [](Driver& game) { game.set("busy 1"); }},
                                         {"TalDemoScene",
                                          [](Driver&) {
                                              // The assignment runs from right to left and gives
                                              // both globals the same partner. It comes before the
                                              // scene is created, so the scene can already find
                                              // them set.
                                              globals.PartnerSkillDbid = globals.NowPartnerDbid =
                                                  kivPlayerInfo->getAttackPartnerDbId();
                                              director().replaceScene(gameCore->createTalDemoScene(5, RoleId::Warrior));
                                          },
                                          Profile::Veteran, 2.4},
                                     });

}  // namespace
}  // namespace kiv
