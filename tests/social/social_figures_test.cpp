/*
 * Holds the guild invitation panel, the friend manager, the stage invitation and the referral
 * entry to stated positions, layers, colours and texts. Each test opens its view through the game
 * or as a dialog, waits for it to settle, and hands a table of node, property and expected value
 * to checkFigures. Colours and label texts are compared separately. Where a figure depends on the
 * account or the layout, the expected value is worked out from the live data.
 */
#include "client/screen.h"
#include "client/social/social.h"
#include "client/widgets/dialog.h"
#include "support/figures.h"

namespace kiv {
namespace {

constexpr CastleUid eliteStage = 601;

Color colourOf(Game& game, std::string_view label) { return game.node(label).color(); }

TEST(SocialFigures, TheInvitationPanelItsRowsAndTheManagerStandAsStated) {
    Game game;
    // Set before the panel is created, so that it opens for this stage.
    globals.DefaultCastleId = eliteStage;
    showDialog(createGuildInviteList());
    game.wait(0.4);
    const int shown = game.count("GuildInviteListInfo");
    // Two rows are needed to measure the spacing, and more than seven would no longer suit the
    // hidden scroll indicator expected below.
    ASSERT_GE(shown, 2);
    ASSERT_LE(shown, 7);
    const float view = game.node("nodeList").size().height;
    // The tab in front has layer 999 and the other 998. Rows start 25 below the top of the view
    // and follow every 45, so with a view 300 high they would stand at 275 and 230.
    checkFigures(game, "friends",
                 {{"btnMemberList", "z", 998},
                  {"ClickFriendList", "z", 999},
                  {"GuildInviteListInfo#1", "x", 150},
                  {"GuildInviteListInfo#1", "y", view - 25},
                  {"GuildInviteListInfo#2", "x", 150},
                  {"GuildInviteListInfo#2", "y", view - 25 - 45},
                  {"GuildInviteList/spPoint", "visible", 0},
                  {"GuildInviteList/sprScroll", "visible", 0}});
    EXPECT_EQ(colourOf(game, "LabelState"), (Color{186, 255, 158}));
    EXPECT_EQ(game.text("LabelInviteNumber"), "0/5");
    EXPECT_EQ(game.text("lblMemberNum"), format("%d/100", kivDocInfo->getFriendListSize(FriendListKind::Friends)));

    game.tap("onClickMenberList");
    // Choosing the guild swaps the two layers, and the member count now has the guild's own
    // maximum instead of 100.
    checkFigures(game, "guild", {{"btnMemberList", "z", 999}, {"ClickFriendList", "z", 998}});
    EXPECT_EQ(game.text("lblMemberNum"), format("%d/%d", kivDocInfo->getFriendListSize(FriendListKind::GuildMembers),
                                                kivDocInfo->GetMyGuildMemMaxCount()));

    game.tap("onClickManager");
    checkFigures(game, "manage", {{"btnMemberList", "z", 998}, {"ClickFriendList", "z", 999}});
    EXPECT_EQ(colourOf(game, "LabelChoose"), (Color{255, 210, 0}));
    game.tap("chooseButton#1");
    EXPECT_EQ(colourOf(game, "LabelChoose"), (Color{204, 0, 115}));
    for (int row = 1; row <= game.count("GuildInviteListInfo"); ++row) {
        const auto& shownRow = static_cast<const Layout&>(game.node(format("GuildInviteListInfo#%d", row)));
        // The visibility of the second background tells whether a row is offline; its state label
        // must then be grey, and green otherwise.
        const bool offline = shownRow.node("spNormalBg2").visible();
        EXPECT_EQ(shownRow.node("LabelState").color(), offline ? (Color{211, 211, 211}) : (Color{186, 255, 158}))
            << row;
    }
}

TEST(SocialFigures, TheFriendOfferAndTheManagerLieOneLayerAboveTheDialogs) {
    Game game;
    // A full list is what turns accepting the offer into a visit to the manager, where room can be
    // made.
    game.set("friends 100");
    game.client().AddMatchFriendTipsForChatUI(7001, "Seraphine");
    game.frames(2);
    game.tap("onClickRefreshYes");
    // The two waits enclose the delay of about one second: nothing yet at 0.9, open by 1.2.
    game.wait(0.9);
    EXPECT_FALSE(game.shows("GuildInviteManager")) << "the manager follows the toast a second later";
    game.wait(0.3);
    checkFigures(game, "full list",
                 {{"BattleAddFriendTips", "z", DlgLayerZ + 1},
                  {"GuildInviteManager", "z", DlgLayerZ + 1},
                  {"btnMemberList", "z", 998},
                  {"ClickFriendList", "z", 999}});
    EXPECT_EQ(game.text("lblMemberNum"), "100/100");
    EXPECT_EQ(game.text("LabelMember"), language(21046));
    game.tap("chooseButton#1");
    game.tap("onClickMove");
    checkFigures(game, "confirmation", {{"GuildInviteTips", "z", DlgLayerZ + 1}});
}

TEST(SocialFigures, TheInvitationsSkullsStandAtTheEndOfItsStageLine) {
    Game game;
    game.set(format("invitation %d 2 Lyra", eliteStage));
    game.until("InvitedPopUp", 3);
    const Layout& popup = game.layout("InvitedPopUp");
    const Node& line = popup.node("LabelStageInfo");
    EXPECT_TRUE(popup.sprite("SpriteLevel").pictureName().starts_with("ic_invite_ask_skull_2"));
    checkFigures(popup, "elite",
                 {{"SpriteLevel", "x", line.position().x + line.size().width * (1 - line.anchor().x)},
                  {"SpriteGou", "visible", 0}});
}

TEST(SocialFigures, TheReferralEntryStandsAsStated) {
    Game game;
    showDialog(createInviteCodeTip());
    game.wait(0.3);
    checkFigures(game, "entry",
                 {{"NodeEditeCode", "child.width", 180},
                  {"NodeEditeCode", "child.height", 25},
                  {"NodeEditeCode", "child.x", 90},
                  {"NodeEditeCode", "child.y", 15}});
    const auto& entry = static_cast<const EditBox&>(*game.node("NodeEditeCode").children().at(0));
    EXPECT_EQ(entry.placeholder(), "点击输入(限4-10个字符)");
    EXPECT_TRUE(entry.pictureName().starts_with("icon_transparent")) << entry.pictureName();
    game.tap("NodeEditeCode");
    // Ten characters more than the box accepts. The 4 to 10 named in the placeholder are not what
    // limits typing; the box itself stops at 50.
    game.type(std::string(60, 'A'));
    EXPECT_EQ(entry.text().size(), 50u) << "at most 50 characters";
}

}  // namespace
}  // namespace kiv
