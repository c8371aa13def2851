/*
 * Builds the "social" table, in which a name is paired with a callable that brings up one invite
 * or friend dialog. A callable first puts client state in place through text lines or a global,
 * then creates the dialog, then taps nodes by name.
 */
#include "client/social/social.h"

#include "client/screen.h"
#include "client/widgets/dialog.h"
#include "driver/registry.h"

namespace kiv {
namespace {

constexpr CastleUid eliteStage = 601;
constexpr CastleUid normalStage = 13;

// The popup factory takes no arguments, so the invitation has to be set before it runs. With
// eliteStage the line reads "invitation 601 2 Lyra".
void invitation(Driver& game, std::string_view line) {
    game.set(line);
    showDialog(createInvitedPopUp());
}

void invitePanel(Driver& game) {
    // Set before the list is created, because createGuildInviteList takes no stage argument. The
    // value is global and stays at 601 after this returns.
    globals.DefaultCastleId = eliteStage;
    showDialog(createGuildInviteList());
    // Callers tap straight after this returns, so the pause for the dialog belongs here.
    game.wait(0.3);
}

const ScreenSamples samples(
    "social",
    {
        {"InviteCodeTip", [](Driver&) { showDialog(createInviteCodeTip()); }},
        {"InvitedPopUp", [](Driver& game) { invitation(game, format("invitation %d 2 Lyra", eliteStage)); }},
        {"InvitedPopUpNormal", [](Driver& game) { invitation(game, format("invitation %d 0 Thorne", normalStage)); }},
        {"GuildInviteList",
         [](Driver& game) {
             invitePanel(game);
             game.tap("chooseButton");
         }},
        {"GuildInviteListGuild",
         [](Driver& game) {
             invitePanel(game);
             game.tap("onClickMenberList");
         }},
        {"GuildInviteListEmpty", [](Driver& game) { invitePanel(game); }, Profile::New},
        {"GuildInviteListManage",
         [](Driver& game) {
             invitePanel(game);
             game.tap("onClickManager");
             game.tap("chooseButton");
         }},
        {"GuildInviteManager",
         [](Driver& game) {
             game.set("friends 40");
             showDialog(createGuildInviteManager(), DlgLayerZ + 1);
         }},
        {"GuildInviteTips",
         [](Driver& game) {
             showDialog(createGuildInviteManager(), DlgLayerZ + 1);
             game.wait(0.3);
             // These two taps run in sequence on the same dialog, so they must keep their order.
             game.tap("chooseButton");
             game.tap("onClickMove");
         }},
        {"GuildInviteMaxTips", [](Driver&) { showDialog(createGuildInviteMaxTips()); }},
        {"BattleAddFriendTips",
         [](Driver&) { showDialog(createBattleAddFriendTips(7030, "Seraphine"), DlgLayerZ + 1); }},
        {"BattleAddFriendTipsTeammate", [](Driver& game) { game.set("friend-offer Oswin"); }},
    });

}  // namespace
}  // namespace kiv
