/*
 * Shows the guild pages, the boss pages, the reward boxes and the battle lineup. Most samples
 * enter through guildAfter, which sets knobs, opens the guild from the home page and then taps its
 * way further. guildThen uses the same entry but ends in a free step, for pages that need a direct
 * handler call or a layer added by hand. Knobs come before the entry, because the scene is filled
 * from replies that arrive once it opens.
 */
#include "client/guild/guild.h"
#include "client/guild/guild_views.h"
#include "client/login/login.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

/// Opens the guild scene from the home page, after the knobs, and waits for its replies.
std::function<void(Driver&)> guildAfter(std::vector<std::string> knobs, std::vector<std::string> taps = {}) {
    // Both lists are copied into the closure, as the table outlives the arguments.
    return [knobs, taps](Driver& game) {
        for (const std::string& knob : knobs) game.set(knob);
        game.tap("pressedSociaty");
        game.wait(0.2);
        // The pause after each tap lets its reply come in and the next control appear; without it
        // the following name might not be found yet.
        for (const std::string& name : taps) {
            game.tap(name);
            game.wait(0.2);
        }
    };
}

// Lets a sample go on after the guild scene is open. The closing wait gives whatever the step
// opened time to settle.
std::function<void(Driver&)> guildThen(std::vector<std::string> knobs, std::function<void(Driver&)> then) {
    return [knobs, then](Driver& game) {
        // guildAfter only returns a closure, so it is called with game at once to do the work
        // here.
        guildAfter(knobs)(game);
        then(game);
        game.wait(0.2);
    };
}

const ScreenSamples samples(
    "guild",
    {
        {"GuildList", guildAfter({"guild 0"})},
        {"GuildListSearched",
         [](Driver& game) {
             guildAfter({"guild 0"})(game);
             // The input field is tapped before typing so that the text goes there. The search
             // starts with onClickFind, and the longer wait leaves room for its result.
             game.tap("nodeInputGuild");
             game.type("er");
             game.tap("onClickFind");
             game.wait(0.5);
         }},
        {"GuildInfo", guildAfter({})},
        {"GuildInfoMaster", guildAfter({"guild 1002 1", "guild-award"})},
        {"GuildInfoGuildList", guildAfter({}, {"onClickGuildOnRank"})},
        {"GuildInfoTips", guildAfter({}, {"onClickHurtRankTips"})},
        {"GuildMemberList", guildAfter({}, {"onClickMember"})},
        {"GuildMemberListManage", guildAfter({"guild 1002 1"}, {"onClickMember", "onClickManageGuild"})},
        {"GuildApplyList", guildAfter({"guild 1001 1"}, {"onClickMember", "onClickApplyList"})},
        {"GuildApplyListMember", guildAfter({"guild 1001 4"}, {"onClickMember", "onClickApplyList"})},
        // No control of the scene opens the bosses.
        {"GuildBoss", guildThen({}, [](Driver&) { callGuildHandler("GuildMain", "onClickBoss"); })},
        {"GuildHurtRank", guildThen({},
                                    [](Driver& game) {
                                        // The handler is called by layout and handler name, since
                                        // no tap leads here. The wait must stay before
                                        // onClickRank, which is pressed on the boss page this call
                                        // opens.
                                        callGuildHandler("GuildMain", "onClickBoss");
                                        game.wait(0.5);
                                        game.tap("onClickRank");
                                    })},
        {"GuildBossQuestionTips", guildThen({},
                                            [](Driver& game) {
                                                // Enters the boss page in the same way as the rank
                                                // sample, then opens its tips instead.
                                                callGuildHandler("GuildMain", "onClickBoss");
                                                game.wait(0.3);
                                                game.tap("onClicktips");
                                            })},
        {"GuildBox",
         guildThen({},
                   [](Driver& game) {
                       // This tap asks for the award through the game, so the box shows what the
                       // reply holds; the pair below passes its rewards by hand.
                       game.tap("onClickGetBattleAward");
                       game.wait(2);
                   }),
         Profile::Veteran, 1.5},
        {"GuildBoxPair",
         guildThen({},
                   [](Driver&) {
                       // The box is added to the current scene, which is the guild scene by now,
                       // because guildThen runs this step after opening it. The two rewards do not
                       // depend on any reply.
                       director().currentScene().add(
                           createGuildBox(std::vector<GuildRewardItem>{{5, 100, ""}, {1, 50000, ""}}, 1), DlgLayerZ);
                   }),
         Profile::Veteran, 2.5},
        // No control of the scene opens the lineup either.
        {"GuildBattleATK",
         guildThen({}, [](Driver&) { director().currentScene().add(createGuildBattleATK(), DlgLayerZ); })},
        {"GuildChoiceRoleLayer", guildThen({},
                                           [](Driver& game) {
                                               // The lineup has to be in the scene for a moment
                                               // before onClickChangeRole can be tapped on it.
                                               director().currentScene().add(createGuildBattleATK(), DlgLayerZ);
                                               game.wait(0.3);
                                               game.tap("onClickChangeRole");
                                           })},
        {"GuildInfoLightTips", [](Driver&) { showWidget(createGuildInfoLightTips(language(5362))); }},
    });

}  // namespace
}  // namespace kiv
