/*
 * Shows the popups, ranks and rules of the endless, double elite, versus and world boss modes, and
 * the match battle. onMap opens the map and marks the castle of a mode, and each mode helper then
 * brings up its popup. Knobs for the clock, the attempts or saved progress are set before that, so
 * that the popup is created from them. Rank widgets instead need a request first and some frames
 * for the reply.
 */
#include "client/modes/modes.h"
#include "client/mvc/config/events.h"
#include "client/mvc/modules/chat/chat.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// The castle is marked after the page has opened, and popups are created after that. The guide is
// turned off first so that it does not cover the map.
void onMap(Driver& game, CastleUid castle) {
    game.set("guide off");
    game.page(raw(PageId::Map));
    globals.DefaultCastleId = castle;
}

// Creates nothing itself: the request for the rank list is what brings up MapEndless, and until
// waits for that layout. A caller can tap its controls as soon as this returns.
void endless(Driver& game) {
    onMap(game, castle::endless);
    kivSocket->SendGetRankList(RankListType::EndlessTop);
    game.until("MapEndless");
}

// The clock is set before the map and the popup exist, so both see the same time. The scene is
// fetched after onMap, so the popup receives the map's scene and not the one before it.
void doubleElite(Driver& game, const char* clock) {
    game.set(format("clock %s", clock));
    onMap(game, castle::doubleElite);
    showDialog(CreateMapDoubeElitePOPUPLayer(director().currentScene()));
}

// Keeps the same order as doubleElite: clock, map, then popup. The table uses it at 10:30 and at
// 03:00, the second for the closed state.
void versus(Driver& game, const char* clock) {
    game.set(format("clock %s", clock));
    onMap(game, castle::versus);
    showDialog(CreateMapVSPOPUPLayer(director().currentScene()));
}

/// Answers the first stage call of the match chat, whose fight a friend then assists.
void answerStageCall(Driver& game) {
    // The chat is opened by event on the match channel. The wait after it lets the list fill
    // before its rows are read.
    brik::send(g_Event.chat.open, ChatOpenBody{}, ChatChannel::Match);
    game.wait(0.3);
    // Walks the rows in list order and the runs of text within each row, and answers the first
    // call it finds. If no run matches, nothing is tapped and the chat stays open.
    for (const Node* node : game.layout("MainHomeChatMain").list("listChat").items()) {
        // The cast is unchecked and relies on every row of listChat being a RichText.
        const auto& row = static_cast<const RichText&>(*node);
        for (int run = 0; run < row.runCount(); ++run) {
            // The prefix ends in a space, so a run such as "Stage 12" counts while "Stages" does
            // not.
            if (!row.runText(run).starts_with("Stage ")) continue;
            // The box of the run is given in the row's own coordinates, so its centre is converted
            // to the scene before the tap.
            game.tap(row.toScene(row.runBox(run).center()));
            game.wait(1);
            // The wait before this lets the answer to the first tap show its button; until then
            // holds the sample back until the battle is there.
            game.tap("Fight");
            game.until("MapBattleMatch");
            // Leaving here keeps the loops from going on over a chat list that the battle may have
            // replaced, and from answering a second call.
            return;
        }
    }
}

const ScreenSamples samples("modes", {
                                         {"MapBattleMatch",
                                          [](Driver&) {
                                              // The role is read when the sample runs, so the
                                              // battle starts with the player's current one.
                                              director().replaceScene(
                                                  CreateMapBattleMatchScene(kivPlayerInfo->getCurrentPlayerRole()));
                                          },
                                          Profile::Veteran, 3},
                                         {"MapBattleMatchFriend", answerStageCall, Profile::Veteran, 5.5},
                                         {"MapEndless", endless},
                                         {"MapEndlessSaved",
                                          [](Driver& game) {
                                              // The saved run must be set before endless opens the
                                              // layout. The tap afterwards needs no extra wait, as
                                              // endless returns only once MapEndless is there.
                                              game.set("endless 7 12345");
                                              endless(game);
                                              game.tap("pressedFighting");
                                          }},
                                         {"MapEndlessRank", [](Driver&) { showWidget(CreateMapEndlessRank()); }},
                                         {"MapDoubeElitePOPUP", [](Driver& game) { doubleElite(game, "13:00"); }},
                                         {"MapDoubeElitePOPUPNight",
                                          [](Driver& game) {
                                              // doubleElite sets its own clock, so only the
                                              // attempts are left to set here, and they come
                                              // before the popup.
                                              game.set("attempts 32001 2");
                                              doubleElite(game, "21:30");
                                          }},
                                         {"MapVSPOPUP",
                                          [](Driver& game) {
                                              // The ladder values have to be in place before
                                              // versus creates the popup.
                                              game.set("ladder 2480 3 40");
                                              versus(game, "10:30");
                                          }},
                                         {"MapVSPOPUPClosed",
                                          [](Driver& game) {
                                              game.set("attempts 40000 5");
                                              versus(game, "03:00");
                                          }},
                                         {"MapVSPOPUPInfo", [](Driver&) { showWidget(CreateMapVSPOPUPInfo()); }},
                                         {"MapVSRank",
                                          [](Driver& game) {
                                              // The widget is created without arguments, so it has
                                              // to find the list the reply brought. Creating it
                                              // before the two frames have passed could leave it
                                              // without entries.
                                              kivSocket->SendGetRankList(RankListType::VersusTop);
                                              game.frames(2);
                                              showWidget(CreateMapVSRank());
                                          }},
                                         {"MapVSQuestionTips", [](Driver&) { showDialog(CreateMapVSQuestionTips()); }},
                                         {"MapWorldBossPOPUP",
                                          [](Driver& game) {
                                              // The clock comes before the map and the popup, as
                                              // in the helpers for the other modes.
                                              game.set("clock 18:30");
                                              onMap(game, castle::worldBoss);
                                              showDialog(CreateMapWorldBossPOPUPLayer());
                                          },
                                          Profile::Veteran, 1.5},
                                         {"MapWorldBossPOPUPSpent",
                                          [](Driver& game) {
                                              game.set("clock 18:30");
                                              // Builds one knob for each boss, from "attempts
                                              // 30000 2" to "attempts 30002 2", so that no boss of
                                              // the three is left out.
                                              for (const CastleUid boss : {30000, 30001, 30002})
                                                  game.set(format("attempts %d 2", boss));
                                              onMap(game, castle::worldBoss);
                                              showDialog(CreateMapWorldBossPOPUPLayer());
                                              // The popup needs a moment before its fight button
                                              // can be tapped. The tap is made with the attempts
                                              // already set, which shows how the mode answers
                                              // then.
                                              game.wait(0.3);
                                              game.tap("pressedWorldBossFighting");
                                          }},
                                         {"MapWorldBossRank",
                                          [](Driver& game) {
                                              // Follows the order of the versus rank, request,
                                              // frames, widget, with the list type of the world
                                              // boss.
                                              kivSocket->SendGetRankList(RankListType::WorldBoss);
                                              game.frames(2);
                                              showWidget(CreateMapWorldBossRank());
                                          }},
                                         {"MapWorldBossRule", [](Driver&) { showDialog(CreateMapWorldBossRule()); }},
                                         {"MapDoubeEliteReward",
                                          [](Driver& game) {
                                              game.set("attempts 32000 3");
                                              // Marks the castle directly instead of through
                                              // onMap, so the reward widget appears without the
                                              // map being opened. It must be set before the widget
                                              // is created.
                                              globals.DefaultCastleId = castle::doubleElite;
                                              showWidget(CreateMapDoubeEliteReward());
                                          }},
                                     });

}  // namespace
}  // namespace kiv
