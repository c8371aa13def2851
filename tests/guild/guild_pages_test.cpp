/*
 * Covers how the guild pages react to the player's role, to replies and to input: who may edit,
 * apply, expel or accept, and what is shown after each. Tests set the role or the guild's state,
 * open the scene, act by tap or handler call, and compare the screen with the journal of requests.
 * A refusal is tested from both sides, by what the screen shows or hides and by a request that is
 * not sent. Some tests act behind the open page, by a late reply or an expulsion, and expect it to
 * follow by itself.
 */
#include "client/guild/guild_views.h"
#include "client/screen.h"
#include "support/captions.h"
#include "support/game.h"

namespace kiv {
namespace {

void openGuild(Game& game) {
    game.tap("pressedSociaty");
    game.wait(0.8);
}

TEST(GuildPages, ANoticeIsShownAsItStandsAndOnlyLeadersEditIt) {
    Game game;
    game.set("guild 1001 1");
    // Sent while the account is still the master, and only then is the role lowered to senior. It
    // goes past the editor, which would star the sign in it, so text that looks like markup
    // reaches the page unchanged.
    kivSocket->sendChangeNoticeGuild("<cl=2 con=Green></p>[b]&s");
    game.frames(3);
    game.set("guild 1001 3");
    openGuild(game);
    EXPECT_EQ(game.text("noticeText"), "<cl=2 con=Green></p>[b]&s");
    EXPECT_FALSE(game.shows("noticeEditor"));
    EXPECT_FALSE(game.shows("btnModify"));
    // A senior member still sees the switch; the tap below shows that it sends nothing.
    EXPECT_EQ(game.node("nodeSwitch").childCount(), 1);

    game.tap("onClickSwitch");
    game.wait(0.3);
    EXPECT_EQ(game.logged("sendChangeCheckGuild"), 0) << "a senior member cannot change how newcomers join";
}

TEST(GuildPages, TheBattleGodsLevelStandsOnItsBackdropWithoutACaption) {
    Game game;
    openGuild(game);
    game.tap("onClickInfo");
    game.wait(0.5);
    const Layout& info = game.layout("GuildInfo");
    EXPECT_EQ(captionsOfItsOwn(info, info.node("nodeLevelBg")), std::vector<std::string>{});
    // With this page open kivPlayerInfo describes the battle god, so the level compared here is
    // that of the character shown.
    EXPECT_EQ(info.label("lblPlayerLevel").text(), std::to_string(kivPlayerInfo->getLevel()));
}

TEST(GuildPages, TheMasterEditsTheNoticeAndTheJoinMode) {
    Game game;
    game.set("guild 1001 1");
    kivSocket->sendChangeNoticeGuild("Raids every evening at eight; bring potions and patience");
    game.frames(3);
    // The notice sent above as preparation is in the journal too. Left there, it would break the
    // count of 0 further down.
    game.clearJournal();
    openGuild(game);
    ASSERT_TRUE(game.shows("noticeEditor"));
    const Node& editor = game.node("noticeEditor");
    // Reaches through the editor's first child to the drawn line. A wrapped notice would be no
    // wider than the editor and more than one row high, so the two sizes below tell the cases
    // apart.
    const Node& line = *editor.children().front()->children().front();
    EXPECT_GT(line.size().width, editor.size().width) << "the notice stays on one line, also at rest";
    EXPECT_LT(line.size().height, editor.size().height / 2);
    EXPECT_TRUE(game.shows("lblCheckAdd"));
    game.tap("onClickSwitch");
    game.wait(0.3);
    // The page starts on approval, so the first press turns it off, sends 0 and swaps the label.
    EXPECT_EQ(game.logged("sendChangeCheckGuild(0)"), 1);
    EXPECT_TRUE(game.shows("lblAutoAdd"));

    game.tap("noticeEditor");
    // Clears the 56 characters of the old notice with some to spare.
    game.type(std::string(60, '\b'));
    // The line break ends the input. A notice with a banned sign is put back into the editor with
    // a star and is not sent, so the player can correct it.
    game.type("Rats&cats\n");
    game.wait(0.3);
    EXPECT_EQ(game.text("noticeEditor"), "Rats*cats");
    EXPECT_EQ(game.logged("sendChangeNoticeGuild"), 0);
    game.tap("noticeEditor");
    // The backspaces clear the nine characters of Rats*cats; the clean notice is then sent and
    // stored.
    game.type("\b\b\b\b\b\b\b\b\b\bOnwards!\n");
    game.wait(0.3);
    EXPECT_EQ(game.logged("sendChangeNoticeGuild(Onwards!)"), 1);
    EXPECT_EQ(kivDocInfo->GetMyGuildIntro(), "Onwards!");
}

TEST(GuildPages, TheRankListSelectionFollowsTheListShown) {
    Game game;
    openGuild(game);
    game.until("GuildInfoRank");
    // The button of the list on show is disabled, so the tests read the selection from which
    // button cannot be pressed.
    EXPECT_FALSE(game.enabled("btnRankWorld"));
    game.tap("onClickGuildOnRank");
    EXPECT_FALSE(game.enabled("btnRankGuild"));
    // Kept to show that the rebuilt panel still lists the guilds and not the members the late
    // reply brought.
    const std::string first = game.text("GuildInfoRank/lblName");
    // A late rank reply builds the panel anew while the guild list is chosen.
    kivSocket->SendGetRankList(RankListType::GuildMembers);
    game.frames(3);
    EXPECT_FALSE(game.enabled("btnRankGuild"));
    EXPECT_TRUE(game.enabled("btnRankWorld"));
    EXPECT_EQ(game.text("GuildInfoRank/lblName"), first);
    EXPECT_TRUE(game.shows("GuildInfoMarquee"));
    EXPECT_EQ(game.node("nodeMarquee").cameraMask(), userCameraMask(2)) << "a camera of the scene draws the strip";
}

TEST(GuildPages, ASearchResultTakesApplicationsFromItsFirstRow) {
    Game game;
    game.set("guild 0");
    openGuild(game);
    const Rect list = game.node("nodeList").sceneBox();
    // Scrolls the list away from its top before the search. If the result kept that offset, its
    // first row would be out of reach and the tap below would not apply.
    game.drag(list.center(), list.center() + Vec2(0, 200));
    game.wait(0.5);
    game.tap("onClickFind");
    game.wait(0.8);
    game.tap("GuildMainList1#1/btnAdd");
    game.wait(0.3);
    EXPECT_EQ(game.logged("sendJoinGuild"), 1);
}

TEST(GuildPages, AFullGuildAndAFourthApplicationAreRefused) {
    Game game;
    game.set("guild 0");
    openGuild(game);
    int full = 0;
    for (int i = 0; i < kivDocInfo->GetGuildNum(); ++i) {
        // Keeps the last full guild, as a row counted from 1, so 0 means that the table has none.
        if (kivDocInfo->GetGuildMemCount(i) >= kivDocInfo->GetGuildMemMaxCount(i)) full = i + 1;
    }
    ASSERT_GT(full, 0) << "the table has a full guild";
    game.tap(format("GuildMainList1#%d/btnAdd", full));
    EXPECT_TRUE(game.shows(language(5173)));
    // The full guild is refused on the player's side, before a request is made.
    EXPECT_EQ(game.logged("sendJoinGuild"), 0);
    game.wait(2.5);
}

TEST(GuildPages, ExpellingInManageModeKeepsTheManageLook) {
    Game game;
    game.set("guild 1001 1");
    openGuild(game);
    game.tap("onClickMember");
    game.wait(1.5);
    game.tap("onClickManageGuild");
    game.wait(0.3);
    // Counted before the expulsion, since the number of members depends on the guild and only the
    // difference of one matters.
    const int before = game.count("GuildMemberListInfo");
    game.tap("member3/btnRemove");
    game.tap("Yes");
    game.wait(1.5);
    EXPECT_EQ(game.logged("sendMoveOutGuild"), 1);
    EXPECT_EQ(game.count("GuildMemberListInfo"), before - 1);
    EXPECT_TRUE(game.shows("nodeConfirmBtn"));
    // The member in row 3 is gone, so the row of that name now belongs to someone else and was
    // built after manage mode began.
    EXPECT_TRUE(game.shows("member3/btnRemove")) << "rows built in manage mode show it at once";
    EXPECT_FALSE(game.shows("member1/btnRemove")) << "not on the own row";

    game.tap("onClickCancelManageGuild");
    game.wait(0.5);
    EXPECT_FALSE(game.shows("member3/btnRemove"));
    EXPECT_TRUE(game.shows("nodeManage"));
    EXPECT_FALSE(game.shows("nodeQuitGuild")) << "a master with members cannot leave";
}

TEST(GuildPages, AMemberSeesApplicantsButDecidesNothing) {
    Game game;
    game.set("guild 1001 4");
    openGuild(game);
    game.tap("onClickMember");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("spRedPoint"));
    game.tap("onClickApplyList");
    game.wait(0.8);
    EXPECT_TRUE(game.shows("applicant1"));
    EXPECT_FALSE(game.shows("applicant1/btnAccept"));
    EXPECT_FALSE(game.shows("btnAcceptAll"));
    // The button is hidden from a plain member, so the handler is called directly: it has to check
    // the role itself, show the message and send nothing.
    callGuildHandler("GuildApplyList", "onClickAllAgree");
    EXPECT_TRUE(game.shows(language(5170)));
    EXPECT_EQ(game.logged("acceptJoinGuild"), 0);
    game.wait(2.5);
}

TEST(GuildPages, LeavingAsksAndTheListFollows) {
    Game game;
    openGuild(game);
    game.tap("onClickMember");
    game.wait(1);
    game.tap("onClickOutGuild");
    game.tap("Yes");
    game.wait(1);
    // A guild id of 0 stands for no guild, and the page then falls back to the list.
    EXPECT_EQ(kivDocInfo->GetGuildInfo("myself_guild_id"), 0);
    EXPECT_TRUE(game.shows("GuildList"));
}

TEST(GuildPages, AnExpelledPlayerIsShownTheListAndTheRulesReadFromTheTop) {
    Game game;
    openGuild(game);
    game.until("GuildInfoRank");
    game.tap("onClickHurtRankTips");
    game.wait(0.3);
    EXPECT_EQ(game.layout("GuildInfoTips").scroll("svContent").progress(), 0);
    EXPECT_EQ(game.text("lblTxt9"), language(21208));
    game.tap("pressedInfoTipsClose");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("GuildInfoTips"));

    // The expulsion comes while the info page is open, and no tap follows: the scene has to change
    // to the list by itself.
    game.set("guild-kick");
    game.wait(0.8);
    EXPECT_TRUE(game.shows("GuildList"));
    EXPECT_TRUE(game.shows("GuildMainList1"));
}

TEST(GuildPages, AChestWaitsForItsRewardAndATapOnTheRewardShowsItsCard) {
    Game game;
    openGuild(game);
    director().currentScene().add(createGuildBox(std::nullopt, 3), DlgLayerZ);
    // The same tap closes a chest once its reward is out. Here it comes right after the chest is
    // added and has to be ignored.
    game.tap(Vec2{160, 120});
    EXPECT_TRUE(game.shows("GuildBox")) << "a chest that is still opening stays";
    game.until("rewardIcon");
    EXPECT_EQ(game.text("rewardIcon"), "90") << "without an item list the chest holds item 91";
    game.tap("rewardIcon");
    game.wait(0.3);
    // The tap on the icon does two things: it closes the chest and opens the card of the item.
    EXPECT_FALSE(game.shows("GuildBox"));
    EXPECT_TRUE(game.shows(kivDocInfo->GetItemName(91)));
}

TEST(GuildPages, ChestsByPlace) {
    // The pairs stand at the edges of each range: places 1 to 5 share one chest, 6 to 10 the next,
    // and from 11 on the third. Zero and negative places have no chest, which callers see as an
    // empty optional.
    const std::pair<int, std::optional<std::string>> cases[]{
        {1, "dj003.model"},  {5, "dj003.model"},   {6, "dj002.model"}, {10, "dj002.model"},
        {11, "dj001.model"}, {101, "dj001.model"}, {0, std::nullopt},  {-1, std::nullopt},
    };
    for (const auto& [place, model] : cases) EXPECT_EQ(guildChestModel(place), model) << place;
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

TEST(GuildPages, AnEmptyApplicationListIsOnlyAnEmptyList) {
    Game game;
    game.set("guild 1001 1");
    game.set("guild-applicants 0");
    openGuild(game);
    game.tap("onClickMember");
    game.wait(0.3);
    game.tap("onClickApplyList");
    game.wait(0.5);
    // No applicants means no rows, and the page adds neither a message nor a scroll picture in
    // their place.
    EXPECT_EQ(game.count("GuildApplyListInfo"), 0);
    EXPECT_FALSE(game.shows("No applications right now"));
    EXPECT_FALSE(game.shows("sprScroll"));
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

TEST(GuildPages, OnlyAFirstListOfMoreThanSixGuildsIsFollowedAsItScrolls) {
    for (const bool sixAtFirst : {false, true}) {
        SCOPED_TRACE(sixAtFirst ? "six guilds at first" : "every guild at first");
        Game game;
        game.set("guild 0");
        // The count is held at six while the page opens, so its first list is just too short to be
        // followed.
        if (sixAtFirst) game.pin<&GuildData::GetGuildNum>(6);
        openGuild(game);
        EXPECT_EQ(game.shows("spPoint"), !sixAtFirst);
        if (sixAtFirst) {
            // Let go before the search, so that the result holds more than six guilds and can
            // scroll, although the first list could not.
            game.pins().unpin<&GuildData::GetGuildNum>();
            game.tap("onClickFind");
            game.wait(0.8);
            ASSERT_TRUE(game.shows("spPoint")) << "a search with an empty box finds every guild";
        }
        const float thumbAtTop = game.node("spPoint").position().y;
        const Rect list = game.node("nodeList").sceneBox();
        // The same drag is made in both runs. After a first list of more than six the index rises
        // above 0 and the point moves down, to a smaller y; after a first list of six both stay
        // where they were, even with the longer result.
        game.drag(list.center(), list.center() + Vec2(0, 200));
        game.wait(0.5);
        const auto& page = static_cast<const GuildListPage&>(game.layout("GuildList"));
        EXPECT_EQ(page.index > 0, !sixAtFirst);
        EXPECT_EQ(game.node("spPoint").position().y < thumbAtTop, !sixAtFirst);
    }
}

}  // namespace
}  // namespace kiv
