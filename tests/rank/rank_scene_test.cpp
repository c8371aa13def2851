/*
 * Walks the ranking scene as a player would: in from home, through the tabs and stage lists, into
 * the rules popup and back out. Pages are compared with the data behind them in kivDocInfo and
 * kivPlayerInfo, and the journal shows which requests, sounds and events a step caused. Its counts
 * run on until clearJournal, so a second press without clearing is expected to bring the count to
 * two. The last two tests deal with timing, where a delayed close of the rules popup can overlap
 * with other touches.
 */
#include "rank/rank_game.h"

namespace kiv {
namespace {

TEST(RankScene, FromHomeThePowerListShowsTheOwnRowAndPlaceThenBackLeadsHome) {
    RankGame game;
    game.openRankings();
    EXPECT_FALSE(game.shows("MainUIControls")) << "the tab bar is hidden";
    EXPECT_EQ(globals.PlayerRankType, RankListType::Power);
    // A precondition for the footer: only a list longer than 100 can hold places it does not show.
    EXPECT_GT(kivDocInfo->GetPlayerRankSize(RankListType::Power), 100) << "the list runs beyond the footer's limit";
    EXPECT_EQ(game.text("txtAd"), language(5262));

    const int own = game.ownRow(RankListType::Power);
    ASSERT_GE(own, 0);
    // Rows count from 0 and places from 1.
    EXPECT_EQ(kivDocInfo->GetMyRank(RankListType::Power), own + 1) << "the place is worked out from the real figures";
    // The own row may lie below the view, where it has no cell. It is revealed, and two frames
    // pass for the table to make one.
    game.table().revealCell(own);
    game.frames(2);
    Layout& cell = game.cell(own);
    EXPECT_EQ(cell.label("txtName").color(), ownRowColor);
    EXPECT_TRUE(cell.node("nodeLight").visible());
    EXPECT_EQ(cell.label("txtRank").text(), format("%d", own + 1));
    EXPECT_EQ(game.text("txtRank1"), format("%d", own + 1));
    EXPECT_FALSE(game.shows("txtOut1"));
    // Worked out from the row, not from the footer's own text, so a footer showing the wrong place
    // cannot agree with itself.
    EXPECT_EQ(game.text("diamond"), powerReward(own + 1));
    EXPECT_EQ(game.text("txtMyBattleAbility1"),
              format("%d", static_cast<int>(kivPlayerInfo->getBattleAbilityByRoleId(RoleId::None))));
    EXPECT_EQ(cell.label("txtBattleAbility").text(), game.text("txtMyBattleAbility1"))
        << "the row and the footer agree";

    game.clearJournal();
    game.press("clickMagic");
    // The mage list has the number 3, which also ends the name of the footer label expected below.
    EXPECT_EQ(game.logged("SendGetRankList(3)"), 1);
    EXPECT_EQ(game.logged("sound UI_zhucaidanqiehuan"), 1);
    EXPECT_EQ(game.layout("PlayerRankAtk").lastTimeline(), "Master");
    EXPECT_EQ(game.table().count(), kivDocInfo->GetPlayerRankSize(RankListType::MagePower));
    EXPECT_TRUE(game.shows("txtMyBattleAbility3"));
    EXPECT_EQ(game.cell(0).label("txtBattleAbility").text(),
              format("%d", kivDocInfo->GetPlayerRankValue(RankListType::MagePower, 0)));

    game.press("clickReturn");
    EXPECT_TRUE(game.shows("MainHome"));
    EXPECT_TRUE(game.shows("MainUIControls"));
    EXPECT_FALSE(game.shows("PlayerRank"));
}

TEST(RankScene, TabsRebuildTheirPagesAndOnlyTheStageTabAsksForTheDate) {
    RankGame game;
    game.openRankings();
    // Leaves the power page on the archers' list, so that coming back later proves the tab returns
    // to the general list and not to the last one chosen.
    game.press("clickArcher");
    game.clearJournal();

    game.press("pressedStage");
    EXPECT_TRUE(game.shows("PlayerRankStage"));
    EXPECT_EQ(game.layout("PlayerRank").lastTimeline(), "Stage");
    EXPECT_EQ(game.logged("SendInfoGetGMTTime"), 1);
    EXPECT_EQ(game.logged("SendGetRankList(91)"), 1) << "the stage tab opens on the elite list";
    EXPECT_EQ(globals.PlayerRankType, RankListType::EliteProgress);
    // Pressing the open tab again builds it anew and repeats both requests; the journal still
    // holds the first pair.
    game.press("pressedStage");
    EXPECT_EQ(game.logged("SendInfoGetGMTTime"), 2);
    EXPECT_EQ(game.logged("SendGetRankList(91)"), 2);

    game.clearJournal();
    game.press("pressedAtk");
    // The power tab differs from the others in that a press sends nothing and the table is filled
    // from rows already there.
    EXPECT_EQ(game.logged("SendGetRankList"), 0) << "the power page shows the rows held";
    EXPECT_EQ(globals.PlayerRankType, RankListType::Power);
    EXPECT_EQ(game.table().count(), kivDocInfo->GetPlayerRankSize(RankListType::Power));

    for (const auto& [tab, page, list] :
         std::vector<std::tuple<std::string, std::string, int>>{{"pressedLevel", "PlayerRankLV", 11},
                                                                {"pressedEquip", "PlayerRankEquip", 21},
                                                                {"pressedVS", "PlayerRankVs", 81}}) {
        game.clearJournal();
        // Pressed twice on purpose: two requests go out, yet only one page may remain, so the old
        // one has to be removed.
        game.press(tab);
        game.press(tab);
        EXPECT_EQ(game.count(page), 1) << tab;
        EXPECT_EQ(game.logged(format("SendGetRankList(%d)", list)), 2) << tab;
    }
}

/// Steps through the stage lists and the versus ladder; each has its own columns and footer.
TEST(RankScene, EachStageListAndTheLadderHaveTheirOwnColumnsAndFooters) {
    RankGame game;
    game.openRankings();
    game.press("pressedStage");

    // Elite: stages from the first elite id, and how long ago each record was set.
    ASSERT_GT(game.table().count(), 3);
    // The row's value is a stage id, and the cell shows it less eliteIdBase.
    const int elite = kivDocInfo->GetPlayerRankValue(RankListType::EliteProgress, 0);
    EXPECT_GE(elite, castle::firstElite);
    EXPECT_EQ(game.cell(0).label("labelNowElite").text(), format("%d", elite - eliteIdBase));
    EXPECT_EQ(game.cell(0).label("labelEliteDay").text(),
              recordAge(kivDocInfo->GetPlayerRankValueIndex(RankListType::EliteProgress, 0, 0)));
    // The footer counts from 601 and stops at zero: a last stage of 605 gives 4, while a player
    // who has none yet gets 0 and not a negative number.
    EXPECT_EQ(game.tabPage().label("labelNowElite").text(),
              format("%d", std::max(kivDocInfo->GetCastleLastUid(CastleCatalog::Elite) - 601, 0)) + language(5618));

    game.press("pressedEndlessRank");
    EXPECT_EQ(game.layout("PlayerRankStage").lastTimeline(), "Endless");
    // Row 1 is used here; the trailing 0 is the index of the extra value, not a row.
    EXPECT_EQ(game.cell(1).label("labelEndlessBoss").text(),
              format("%d", kivDocInfo->GetPlayerRankValueIndex(RankListType::Endless, 1, 0)));
    EXPECT_EQ(game.text("labelEndlessSorce"), format("%d", kivDocInfo->GetCastleScore(castle::endless)));
    EXPECT_EQ(game.text("diamond"), endlessReward(kivDocInfo->GetMyRank(RankListType::Endless)));
    // The lists share the page, so the elite footer has to be hidden when the endless one is
    // shown.
    EXPECT_FALSE(game.shows("labelRankElite"));

    game.press("pressedBattleRank");
    EXPECT_EQ(game.cell(0).label("labelBattleNow").text(),
              format("%d", kivDocInfo->GetPlayerRankValue(RankListType::SevenStageProgress, 0)));
    EXPECT_EQ(game.text("labelNowBattle"), format("%d", sevenStageReached()) + language(5618));

    game.press("pressedDoubleRank");
    // A pair's cell has two name labels of its own, and the single name must give way to them.
    EXPECT_FALSE(game.cell(0).node("txtName").visible());
    EXPECT_EQ(game.cell(0).label("firstName").text(), kivDocInfo->GetPlayerRankName(RankListType::DoubleChallenge, 0));
    EXPECT_EQ(game.text("labelFirstName"), kivPlayerInfo->getPlayerName());
    game.clearJournal();
    game.tapRow(0);
    EXPECT_EQ(game.logged("sound UI_click_pop"), 1);
    EXPECT_EQ(game.logged("SendGetRankPlayerInfo"), 0) << "a pair opens nothing";

    game.press("pressedVS");
    const int robot = 0;
    // The taps below prove something only if the first row really is a robot, so the test stops
    // here if it is not.
    ASSERT_TRUE(isRobot(kivDocInfo->GetPlayerRankCharId(RankListType::Versus, robot)));
    EXPECT_EQ(game.cell(robot).label("txtName").text(), language(700001));
    EXPECT_EQ(game.text("labelGetTip"), language(5644));
    game.clearJournal();
    game.tapRow(robot);
    EXPECT_EQ(game.logged("sound UI_click_pop"), 1);
    EXPECT_EQ(game.logged("SendGetRankPlayerInfo"), 0) << "a robot opens nothing";
    EXPECT_FALSE(game.shows("PlayerRankPlayerDetail"));
}

TEST(RankScene, TheRulesStayForATouchInsideAndGoAFifthOfASecondAfterOneOutside) {
    RankGame game;
    game.openRankings();
    game.press("clickShowRule");
    ASSERT_TRUE(game.shows("PlayerRankRRule"));
    EXPECT_EQ(game.text("labelTip1"), language(5314));
    EXPECT_EQ(game.text("labelTip3"), language(5314));
    EXPECT_EQ(game.text("labelTip6"), language(5619));
    EXPECT_EQ(game.text("labelTip7"), language(5317));

    game.clearJournal();
    // Tapped as a point in the scene, not as a node, so whatever lies on top there takes the
    // touch.
    game.tap(game.node("nodeValid").sceneBox().center());
    game.wait(0.5);
    EXPECT_TRUE(game.shows("PlayerRankRRule"));
    EXPECT_EQ(game.logged("SendGetRankList"), 0) << "the touch reached nothing underneath";

    // Several touches outside close it once.
    game.tap(Vec2{160, 30});
    // The second touch falls while the first is already closing the popup. It must not start
    // another close, which would show as a second show3D event.
    game.tap(Vec2{160, 30});
    game.wait(0.3);
    EXPECT_FALSE(game.shows("PlayerRankRRule"));
    EXPECT_EQ(game.logged("event show3D"), 1);
    EXPECT_TRUE(game.shows("PlayerRank"));

    // Opened again to try the other way out. The button plays a sound, and the event must again
    // come once.
    game.press("clickShowRule");
    game.clearJournal();
    game.press("pressedRuleClose");
    EXPECT_FALSE(game.shows("PlayerRankRRule"));
    EXPECT_EQ(game.logged("event show3D"), 1);
    EXPECT_EQ(game.logged("sound UI_close"), 1);
}

TEST(RankScene, CloseStillClosesTheRulesAtOnceWhileATouchOutsideIsClosingThem) {
    const struct {
        const char* name;
        // The gap decides the outcome: nine frames are long enough for a new touch to count and
        // short enough for the delayed close to be still pending; after two, the touch is taken
        // for a bounce.
        int framesAfterTheTouchOutside;
        bool closesAtOnce;
    } cases[] = {
        {"a Close well inside the fifth of a second closes at once", 9, true},
        {"a Close that begins as the same finger's bounce reaches nothing", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game per case, so no pending close or journal entry is carried over.
        RankGame game;
        game.openRankings();
        game.press("clickShowRule");
        game.clearJournal();
        const Vec2 outside{160, 30};
        // Both points are fixed while the popup is certain to be there, before the first touch
        // starts to close it.
        const Vec2 close = game.node("pressedRuleClose").sceneBox().center();
        director().touchDown(outside);
        director().touchUp(outside);
        // The touches go straight to the director, which leaves the number of frames between them
        // to the case.
        game.frames(c.framesAfterTheTouchOutside);
        director().touchDown(close);
        director().touchUp(close);
        // A single frame shows what the button did by itself; a longer wait would let the delayed
        // close run out and hide the difference.
        game.frames(1);
        EXPECT_EQ(game.shows("PlayerRankRRule"), !c.closesAtOnce);
        EXPECT_EQ(game.logged("sound UI_close"), c.closesAtOnce ? 1 : 0);
        EXPECT_EQ(game.logged("event show3D"), c.closesAtOnce ? 1 : 0);

        // Now the delay has passed in both cases. Where the button was ignored, the outside touch
        // closes the popup and sends the event; where it worked, no second event may follow.
        game.wait(0.5);
        EXPECT_FALSE(game.shows("PlayerRankRRule"));
        EXPECT_EQ(game.logged("event show3D"), 1) << "the close still pending died with the popup";
        EXPECT_TRUE(game.shows("PlayerRank"));
    }
}

}  // namespace
}  // namespace kiv
