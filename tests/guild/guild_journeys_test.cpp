/*
 * Plays whole paths through the guild scene: founding, applying, appointing, claiming the rank
 * chest, leaving for another scene and reading the boss pages. Commands given before the scene
 * opens fix the account's state, then taps drive the pages. Results are read from the screen, from
 * the journal of requests and from the game's data in kivDocInfo and kivPlayerInfo, so a page that
 * looks right but sends the wrong request still fails. While the guild page is open kivPlayerInfo
 * describes the battle god, so the tests that compare characters save the player's own name first.
 */
#include "client/guild/guild_views.h"
#include "client/screen.h"
#include "support/game.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

// Waits a fixed time and not for a named panel, because the tests here open the scene both with a
// guild and without one, and different pages appear.
void openGuild(Game& game) {
    game.tap("pressedSociaty");
    game.wait(0.5);
}

TEST(GuildJourneys, FoundAGuildAndReadItsPage) {
    Game game;
    game.set("guild 0");
    game.set("frontier 18");
    openGuild(game);
    EXPECT_TRUE(game.shows("GuildList"));
    EXPECT_FALSE(game.shows("btnInfo"));
    EXPECT_EQ(game.text("GuildMarquee"), language(5362));

    game.tap("nodeInputNewGuild");
    game.type("Oaks");
    game.tap("onClickCreateGuild");
    game.wait(0.5);
    // The journal entry is matched with its argument, so this proves that the typed name was sent,
    // and sent once.
    EXPECT_EQ(game.logged("sendCreateGuild(Oaks)"), 1);
    EXPECT_EQ(game.text("GuildInfo/lblName"), "Oaks");
    EXPECT_EQ(game.text("lblCount"), "1/20");
    EXPECT_TRUE(game.shows("noticeEditor")) << "the founder is the master, who writes the notice";
    EXPECT_TRUE(game.shows("btnMember"));
}

TEST(GuildJourneys, TheGuildButtonWaitsForTheCampaign) {
    Game game;
    game.set("guild 0");
    // At 15 the button opens nothing and at 18 it opens the guild scene, which brackets the limit
    // without fixing where between them it lies.
    game.set("frontier 15");
    game.tap("pressedSociaty");
    EXPECT_FALSE(game.shows("GuildMain"));
    game.wait(2.5);
    game.set("frontier 18");
    openGuild(game);
    EXPECT_TRUE(game.shows("GuildMain"));
}

TEST(GuildJourneys, ApplyWithdrawThenJoinQuickly) {
    Game game;
    game.set("guild 0");
    openGuild(game);
    // The list is ordered by rank; find the first guild that waits for approval.
    const GuildModel model;
    // Holds a row number counted from 1, so 0 can stand for none found: a match at index 4 gives 5
    // and the row GuildMainList1#5.
    int asks = 0;
    for (int i = 0; i < kivDocInfo->GetGuildNum() && asks == 0; ++i) {
        // Full guilds are passed over because an application to one is refused before it becomes
        // pending.
        if (kivDocInfo->GetGuildJoin(i) == GuildJoinMode::OnApproval &&
            kivDocInfo->GetGuildMemCount(i) < kivDocInfo->GetGuildMemMaxCount(i)) {
            asks = i + 1;
        }
    }
    ASSERT_GT(asks, 0);
    const std::string row = format("GuildMainList1#%d", asks);
    game.tap(row + "/btnAdd");
    game.wait(0.3);
    EXPECT_TRUE(game.shows(row + "/btnCancel"));
    EXPECT_FALSE(game.shows(row + "/btnAdd"));
    EXPECT_EQ(kivDocInfo->GetApplyListNum(), 1);
    game.tap(row + "/btnCancel");
    game.wait(0.3);
    EXPECT_TRUE(game.shows(row + "/btnAdd"));
    EXPECT_EQ(kivDocInfo->GetApplyListNum(), 0);

    // Here the index itself is kept, counted from 0, so none found has to be -1.
    int open = -1;
    for (int i = 0; i < kivDocInfo->GetGuildNum() && open < 0; ++i) {
        if (kivDocInfo->GetGuildJoin(i) == GuildJoinMode::AtOnce &&
            kivDocInfo->GetGuildMemCount(i) < kivDocInfo->GetGuildMemMaxCount(i)) {
            open = i;
        }
    }
    ASSERT_GE(open, 0);
    // Read before the tap, while the index still refers to the list that was searched. The quick
    // join must pick the first guild in this order that takes members at once and has room.
    const std::string name = kivDocInfo->GetGuildName(open);
    game.tap("onClickAddEasy");
    game.wait(0.8);
    EXPECT_EQ(game.text("GuildInfo/lblName"), name);
    EXPECT_EQ(kivDocInfo->GetGuildInfoStringValue("my_guild_name"), name);
}

TEST(GuildJourneys, AMasterAcceptsAnApplicantAndAppointsThem) {
    Game game;
    game.set("guild 1001 1");
    game.set("guild-applicants 2");
    openGuild(game);
    game.tap("onClickMember");
    game.wait(0.3);
    game.tap("onClickApplyList");
    game.wait(0.5);
    const std::string newcomer = game.text("applicant1/lblApplyId");
    ASSERT_FALSE(newcomer.empty());
    game.tap("applicant1/btnAccept");
    game.wait(0.5);
    // Two applicants were set and one was accepted, so one row is left.
    EXPECT_EQ(game.count("GuildApplyListInfo"), 1);
    EXPECT_EQ(game.logged("acceptJoinGuild"), 1);

    game.tap("onClickMenberList");
    game.wait(1.5);
    game.tap("onClickManageGuild");
    game.wait(0.3);
    // Finds the newcomer by name among rows 1 to 40, since a row number says nothing lasting about
    // who stands there. Yields an empty string when no row matches, which the assertions after
    // each call catch.
    const auto rowOf = [&game, &newcomer]() -> std::string {
        for (int n = 1; n <= 40; ++n) {
            const std::string row = format("member%d", n);
            if (game.shows(row) && game.text(row + "/lblName") == newcomer) return row;
        }
        return {};
    };
    const std::string row = rowOf();
    ASSERT_FALSE(row.empty());
    game.tap(row + "/btnOper2");
    game.tap("onClickConfirmManageGuild");
    game.wait(1.5);
    // Looked up anew, because the list is drawn again after the appointment and the member may
    // stand in another row.
    const std::string after = rowOf();
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(game.shows(after + "/spViceMasterBg"));
    EXPECT_EQ(game.text(after + "/lblPos"), language(5346));
    EXPECT_FALSE(game.shows(after + "/btnRemove")) << "the page is back in its normal look";
}

TEST(GuildJourneys, TheRankChestPaysOnceAndBackShowsTheOwnCharacter) {
    Game game;
    // Saved before the scene opens; from then on kivPlayerInfo answers with the battle god's name.
    const std::string own = kivPlayerInfo->getCharName();
    openGuild(game);
    game.until("lblPlayerPower");
    game.wait(0.5);
    EXPECT_NE(game.text("lblPlayerName"), "");
    EXPECT_NE(kivPlayerInfo->getCharName(), own) << "the battle god is another player";
    // Taken before the claim, so that the gain can be shown afterwards by comparison.
    const int diamonds = kivDocInfo->GetAccountDiamond();
    // Both taps fall between hold and release, so the second comes while the first claim is still
    // open. One request must come of the two.
    game.set("hold");
    game.tap("onClickGetBattleAward");
    game.tap("onClickGetBattleAward");
    game.set("release");
    game.wait(2.5);
    EXPECT_EQ(game.logged("sendGetGiftAward"), 1);
    EXPECT_TRUE(game.shows("rewardIcon"));
    EXPECT_GT(kivDocInfo->GetAccountDiamond(), diamonds);
    // The reward icon is out by now, so this tap closes the chest. Earlier it would leave the
    // chest standing.
    game.tap(Vec2{160, 120});
    game.wait(0.3);
    EXPECT_FALSE(game.shows("GuildBox"));
    EXPECT_TRUE(game.shows("spAward"));
    EXPECT_FALSE(game.shows("btnGetBattleAward"));

    game.tap("onClickBack");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("MainHome"));
    EXPECT_TRUE(game.shows(own)) << "the home page shows the player's own character";
    EXPECT_EQ(kivPlayerInfo->getCharName(), own);
}

TEST(GuildJourneys, AGuildSceneLaidOutWithoutItsHoldersIsBuiltWithoutWhatTheyHold) {
    Game game;
    // Has to be set up before the scene opens, since the layouts are read when the pages are
    // built.
    ProvidedLayouts provided;
    provided.without("layouts/guild/GuildMain.xml", {"nodeTopChat", "nodeTop", "touchLayer"});
    provided.without("layouts/guild/GuildInfo.xml", {"nodeSwitch", "nodeModel", "nodeBadge"});
    openGuild(game);
    game.until("lblPlayerPower");
    game.wait(0.5);
    // The switch and its two labels live in nodeSwitch, so they vanish with it. The battle god's
    // name and power lie elsewhere and must still be filled in.
    EXPECT_FALSE(game.shows("GuildInfoSwitch"));
    EXPECT_FALSE(game.shows("lblAutoAdd"));
    EXPECT_FALSE(game.shows("lblCheckAdd"));
    EXPECT_NE(game.text("lblPlayerName"), "") << "the battle god's name is drawn all the same";
    EXPECT_NE(game.text("lblPlayerPower"), "");
    game.tap("onClickMember");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("GuildMemberList"));
}

TEST(GuildJourneys, AnyNextSceneShowsTheOwnCharacterAndTheInfoTabRedrawsAtOnce) {
    Game game;
    const std::string own = kivPlayerInfo->getCharName();
    openGuild(game);
    game.until("GuildInfoRank");
    game.wait(0.3);
    const std::string god = game.text("lblPlayerName");
    game.tap("onClickMember");
    game.wait(0.5);
    // No wait follows, so the rank panel and the name have to be there as soon as the tap returns.
    game.tap("onClickInfo");
    EXPECT_TRUE(game.shows("GuildInfoRank")) << "the info tab shows its rank panel at once";
    EXPECT_EQ(game.text("lblPlayerName"), god);
    // As a stage link of the chat strip does.
    goToPage(PageId::Map);
    // No wait stands between the page change and this check, so the player's own name has to be
    // back when goToPage returns.
    EXPECT_EQ(kivPlayerInfo->getCharName(), own) << "before the next scene is built";
    game.wait(0.5);
}

TEST(GuildJourneys, BossRankingShowsMedalsAndTheHelpScrollsFromItsTop) {
    Game game;
    openGuild(game);
    callGuildHandler("GuildMain", "onClickBoss");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("GuildBoss"));
    EXPECT_FALSE(game.shows("btnBoss")) << "the boss tab stays hidden";
    game.tap("boss2/btnRank");
    game.wait(0.5);
    ASSERT_TRUE(game.shows("GuildHurtRank"));
    EXPECT_TRUE(game.shows("GuildHurtRank/spRank1"));
    EXPECT_TRUE(game.shows("GuildHurtRank/spRank3"));
    // The ranking is closed before the help is opened by a tap, as an open popup would lie over
    // the page's buttons.
    game.tap("onClickHurtRankClose");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("GuildHurtRank"));
    game.tap("onClicktips");
    game.wait(0.3);
    ScrollView& help = game.layout("GuildBossQuestionTips").scroll("svContent");
    // Progress 0 is the top of the text.
    EXPECT_EQ(help.progress(), 0);
    game.tap("pressedHintTipsClose");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("GuildBossQuestionTips"));
}

}  // namespace
}  // namespace kiv
