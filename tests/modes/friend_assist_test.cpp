/*
 * Checks the match scene that comes before a co-op battle, once with a friend and once alone. With
 * a friend the scene is reached as a player would, by way of a stage call in the chat, and the
 * friend's card fills in after some seconds; alone, the scene is put up directly and its wait is
 * shorter. Both tests look at the journal just before the expected moment and again once loading
 * has begun.
 */
#include "client/modes/modes.h"
#include "client/mvc/config/events.h"
#include "client/mvc/modules/chat/chat.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

/// Follows the first stage call in the match chat, and fights it from its popup.
void answerStageCall(Game& game) {
    brik::send(g_Event.chat.open, ChatOpenBody{}, ChatChannel::Match);
    game.wait(0.3);
    for (const Node* node : game.layout("MainHomeChatMain").list("listChat").items()) {
        // The cast is unchecked, so it relies on the match channel's list holding nothing but
        // RichText rows.
        const auto& row = static_cast<const RichText&>(*node);
        for (int run = 0; run < row.runCount(); ++run) {
            if (row.runText(run).starts_with("Stage ")) {
                // The run's box is in the row's own coordinates, so its centre is converted to the
                // scene before the tap.
                game.tap(row.toScene(row.runBox(run).center()));
                game.wait(1);
                game.tap("Fight");
                return;
            }
        }
    }
    FAIL() << "no stage call in the match chat";
}

TEST(FriendAssist, AFriendJoinsAtFourSecondsAndTheBattleLoadsAtNine) {
    Game game;
    answerStageCall(game);
    game.until("MapBattleMatch");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::CoopMatch);
    EXPECT_EQ(kivDocInfo->GetMapFriend(), 1);
    Layout& scene = game.layout("MapBattleMatch");
    const auto role = RoleId(kivDocInfo->GetFriendRole());
    // Any role that is neither mage nor archer falls to red, as the warrior does.
    const char* colour = role == RoleId::Mage ? "Blue" : role == RoleId::Archer ? "Yellow" : "Red";
    EXPECT_TRUE(scene.node(format("sprite%s1", colour)).visible());
    EXPECT_TRUE(scene.node(format("sprite%sBar", colour)).visible());
    EXPECT_TRUE(scene.node("spriteRed").visible());  // The veteran's own warrior.
    // The friend has not joined yet, so the name is still empty.
    EXPECT_EQ(scene.label("playerOtherName").text(), "");

    game.wait(4);
    // Points the player getters at the friend. Name and level have to be read before setPlayerRole
    // turns them back to the player, or the card would be compared with the wrong person.
    kivPlayerInfo->setOtherCharacter(0);
    const std::string friendName = kivPlayerInfo->getCharName();
    const int friendLevel = kivPlayerInfo->getLevel();
    kivPlayerInfo->setPlayerRole(RoleId::Warrior);
    EXPECT_EQ(scene.label("playerOtherName").text(), friendName);
    EXPECT_EQ(scene.label("OtherLevel").text(), std::to_string(friendLevel));
    // Name, level and power: the friend's card has no level caption, which only the own card carries.
    EXPECT_EQ(game.count(language(5499)), 1);
    EXPECT_FALSE(scene.node("node3DOtherModel").children().empty());
    EXPECT_FALSE(scene.node("nodePvpLevel").children().empty());
    EXPECT_EQ(scene.node("nodePvpLevel").rotation3D().x, 90);
    EXPECT_EQ(kivPlayerInfo->getCharName(), "Aldric");  // The getters answer for the player again.

    game.clearJournal();
    // Together with the 4 seconds above this makes 8.5, just short of the nine at which loading
    // begins.
    game.wait(4.5);
    EXPECT_EQ(game.logged("IntoBattleLoadingScene"), 0);
    game.until("StandInLoading");
    EXPECT_EQ(game.logged("IntoBattleLoadingScene"), 1);
}

TEST(FriendAssist, AloneTheBattleLoadsAfterFiveAndAHalfSeconds) {
    Game game;
    kivDocInfo->SetCastleLastSelect(7);
    director().replaceScene(CreateMapBattleMatchScene(kivPlayerInfo->getCurrentPlayerRole()));
    game.frames(2);
    EXPECT_EQ(kivDocInfo->GetMapFriend(), 0);
    EXPECT_EQ(game.layout("MapBattleMatch").lastTimeline(), "no");
    // Stops 0.2 seconds before the expected start, so loading too early would show up in the
    // journal.
    game.wait(5.3);
    EXPECT_EQ(game.logged("IntoBattleLoadingScene"), 0);
    game.until("StandInLoading");
    EXPECT_EQ(game.logged("IntoBattleLoadingScene"), 1);
    // The stage selected before the scene was made has become the last one played.
    EXPECT_EQ(kivDocInfo->GetCastleLastUid(), 7);
}

}  // namespace
}  // namespace kiv
