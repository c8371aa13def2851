/*
 * Checks the endless mode's popup and a whole run through it. The fixture opens it from the map's
 * mode panel and clears the journal, after which the tests press fight under different bags,
 * stamina, attempts and checkpoints. A start is not sent at once: the button is disabled, a short
 * delay runs, and only then does the request leave, which is why tests wait before they count
 * requests. The visibility of the boss model and the camera depth show whether the popup is in
 * front.
 */
#include "modes/mode_game.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

/// The endless popup, opened from the map's mode panel as a player does.
class Endless : public testing::Test {
protected:
    // The map page must be showing, since the popup is reached through its mode panel. A test that
    // has started a battle therefore goes back to the map before it calls this again.
    void open() {
        game.press("pressedEndlessMode");
        game.until("MapEndless");
        game.wait(0.3);
        game.clearJournal();
    }

    ModeGame game;
};

TEST_F(Endless, OpensFromTheModePanelOnItsRankingAndLendsTheCameraBack) {
    EXPECT_EQ(ModeGame::cameraDepth(), -101);
    open();
    EXPECT_EQ(game.logged("SendGetRankList(32)"), 0);  // Asked for before the popup was built.
    EXPECT_EQ(ModeGame::cameraDepth(), 10);
    EXPECT_EQ(game.text("LabelCastleName"), kivDocInfo->GetCastleName(castle::endless));
    EXPECT_EQ(game.text("labelName1"), kivDocInfo->GetPlayerRankName(RankListType::EndlessTop, 0));
    EXPECT_EQ(game.text("labelScore1"), format("%d", kivDocInfo->GetPlayerRankValue(RankListType::EndlessTop, 0)));
    EXPECT_EQ(game.text("labelGet3"), language(5217));
    EXPECT_EQ(game.text("txtRank"), format("%d", kivDocInfo->GetMyRank(RankListType::EndlessTop)));
    EXPECT_FALSE(game.layout("MapEndless").node("txtOut").visible());
    EXPECT_EQ(game.text("maxScore"), format("%d", kivDocInfo->GetCastleScore(castle::endless)));
    EXPECT_TRUE(game.bossShown("MapEndless"));

    game.press("pressedMapPoPClosed");
    EXPECT_FALSE(game.shows("MapEndless"));
    // The depth of 10 is only lent to the popup; closing has to restore the value read at the
    // start.
    EXPECT_EQ(ModeGame::cameraDepth(), -101);
    EXPECT_EQ(game.logged("sound UI_close"), 1);
}

TEST_F(Endless, APopupWithoutAPlaceForTheTopThreeShowsTheRest) {
    ProvidedLayouts provided;
    // Must come before open, so that the popup is built from the changed layout and finds no place
    // for the top three.
    provided.change("layouts/modes/MapEndless.xml", R"(outlet="nodeOtherPlay")", R"(name="elsewhere")");
    open();
    EXPECT_EQ(game.text("txtRank"), format("%d", kivDocInfo->GetMyRank(RankListType::EndlessTop)));
    EXPECT_FALSE(game.shows("MapEndlessRank"));
}

TEST_F(Endless, AttemptsCountTheVipExtraAndAnAllowanceOfNoneNeverRefuses) {
    struct Case {
        int allowance;
        int fought;
        const char* shown;
        bool refused;
    };
    game.set("vip 8");  // Two extra battles a day.
    // With the two extra battles an allowance of 5 becomes 7, so 3 fought leave 4/7, and 9 fought
    // show 0/7 and not a negative number. An allowance of 0 means no limit: it shows a text of its
    // own, does not become 2, and lets even the 41st battle start.
    for (const Case& day : {Case{5, 3, "4/7", false}, {5, 7, "0/7", true}, {5, 9, "0/7", true}, {0, 40, "", false}}) {
        game.set(format("allowance 20000 %d", day.allowance));
        game.set(format("attempts 20000 %d", day.fought));
        game.set("endless 0 0");  // A battle left for the map is a run broken off.
        open();
        EXPECT_EQ(game.text("leftTimes"), day.allowance == 0 ? language(5443) : day.shown) << day.fought;
        game.press("pressedFighting");
        game.wait(1);
        EXPECT_EQ(game.refused(NoCompletedCode::NoAttemptsToday), day.refused) << day.fought;
        EXPECT_EQ(game.logged("SendGameFightStageInfo(20000, 0)"), day.refused ? 0 : 1) << day.fought;
        game.page(raw(PageId::Map));
    }
}

TEST_F(Endless, AFullBagIsRefusedBeforeTheAttempts) {
    game.set("full-bag");
    // This uses up both of the day's attempts, so two reasons to refuse hold at once and the test
    // can tell which is reported.
    game.set("attempts 20000 2");
    open();
    game.press("pressedFighting");
    EXPECT_TRUE(game.refused(NoCompletedCode::BagFull));
    EXPECT_FALSE(game.refused(NoCompletedCode::NoAttemptsToday));
}

TEST_F(Endless, TooLittleStaminaIsOfferedBeforeTheSavedRun) {
    // The saved run would be offered if stamina were not looked at first. The missing
    // GeneralRecoPoTips proves the order.
    game.set("endless 3 500");
    game.set("stamina 0");
    open();
    game.press("pressedFighting");
    EXPECT_FALSE(game.shows("GeneralRecoPoTips"));
    EXPECT_FALSE(game.bossShown("MapEndless"));
    EXPECT_EQ(game.logged("sound UI_error"), 1);
    EXPECT_EQ(game.logged("SendGameFightStageInfo"), 0);
}

TEST_F(Endless, OnlyARunWithBothAWaveAndAScoreIsOfferedToResume) {
    // Each checkpoint lacks one half, the score or the wave, and so counts as no saved run: the
    // fight starts straight away.
    for (const char* checkpoint : {"endless 3 0", "endless 0 500"}) {
        game.set(checkpoint);
        open();
        game.press("pressedFighting");
        EXPECT_FALSE(game.shows("GeneralRecoPoTips")) << checkpoint;
        game.wait(0.8);
        EXPECT_EQ(game.logged("SendGameFightStageInfo(20000, 0)"), 1) << checkpoint;
        game.page(raw(PageId::Map));
    }

    game.set("endless 3 500");
    // A battle takes one of the day's two attempts, so after the two starts above the count goes
    // back to 0 before the offer is tested.
    game.set("attempts 20000 0");
    open();
    game.press("pressedFighting");
    EXPECT_TRUE(game.shows("GeneralRecoPoTips"));
    EXPECT_FALSE(game.bossShown("MapEndless"));
    EXPECT_EQ(game.logged("sound UI_error"), 1);
    // Declining the offer must undo everything that pressing fight did: the model returns, the
    // button works again and nothing is sent.
    game.press("pressedRecoPoTipsClose");
    EXPECT_TRUE(game.bossShown("MapEndless"));
    EXPECT_TRUE(game.enabled("btnFighting"));
    EXPECT_EQ(game.logged("SendGameFightStageInfo"), 0);
}

TEST_F(Endless, ClosingWithinTheSecondCancelsAndAStartKeepsFightDisabled) {
    open();
    game.press("pressedFighting");
    EXPECT_FALSE(game.enabled("btnFighting"));
    EXPECT_EQ(game.text("labelCostEnergy"), format("-%d", kivDocInfo->GetCastleCostStamina(castle::endless)));
    game.press("pressedMapPoPClosed");
    // Waits for the full second, so that a start left pending by the closed popup would have gone
    // out and been counted.
    game.wait(1);
    EXPECT_EQ(game.logged("SendGameFightStageInfo"), 0);

    // With the request held, the popup stays up after the delay, and the second tap can show that
    // its button is still disabled.
    game.set("hold SendGameFightStageInfo");
    open();
    game.press("pressedFighting");
    game.wait(1);
    EXPECT_FALSE(game.tap("pressedFighting"));
    EXPECT_EQ(game.logged("SendGameFightStageInfo(20000, 0)"), 1);
}

TEST_F(Endless, TheModelComesBackOnlyWhenAtMostThreeLieAbove) {
    open();
    game.press("pressedSkillChangeSet");
    EXPECT_FALSE(game.bossShown("MapEndless"));
    // One more dialog on top takes the number of layers over the limit, so the event is ignored
    // while it is there.
    const Handle<Node> extra = showDialog(makeNode<Node>());
    dispatch(event::show3D);
    EXPECT_FALSE(game.bossShown("MapEndless"));
    extra.remove();
    // Lets a frame pass after the removal before the event asks again what lies above.
    game.frames(1);
    dispatch(event::show3D);
    // The skill dialog was not closed, so the model returns although something still lies above
    // the popup.
    EXPECT_TRUE(game.bossShown("MapEndless"));
}

TEST_F(Endless, AResetRewritesTheAttempts) {
    game.set("attempts 20000 2");
    open();
    EXPECT_EQ(game.text("leftTimes"), "0/2");
    // Changes the stored count only; the event after it is what makes the open popup write its
    // text anew.
    game.set("attempts 20000 0");
    dispatch(event::resetMapSuccess);
    EXPECT_EQ(game.text("leftTimes"), "2/2");
}

TEST(OwnPlace, ShowsTheLimitAndTheMarkBeyondIt) {
    ModeGame game;
    globals.DefaultCastleId = castle::endless;
    auto popup = CreateMapEndlessLayer(director().currentScene());
    auto& layout = dynamic_cast<Layout&>(*popup);
    // Ranks 1 to 100 are shown as they are, both ends included. Beyond the limit, and for 0 or -1,
    // the text is the limit itself and the mark appears.
    for (const auto& [rank, shown, out] :
         {std::tuple{100, "100", false}, {1, "1", false}, {101, "100", true}, {0, "100", true}, {-1, "100", true}}) {
        showOwnPlace(layout.label("txtRank"), layout.node("txtOut"), rank, 100);
        EXPECT_EQ(layout.label("txtRank").text(), shown) << rank;
        EXPECT_EQ(layout.node("txtOut").visible(), out) << rank;
    }
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

TEST(EndlessRun, ABrokenOffRunIsOfferedAgainAndResumedFromItsWave) {
    ModeGame game;
    game.press("pressedEndlessMode");
    game.until("MapEndless");
    game.press("pressedFighting");
    game.until("btnBreakOff");
    game.wait(0.3);
    game.tap("btnBreakOff");
    game.until("MapOutMainUI");
    // Kept as the yardstick for the rest of the test: the offer must name this wave and the
    // resumed run must begin at it.
    const int wave = kivDocInfo->GetEndlessCheckWave();
    EXPECT_GT(wave, 0);
    EXPECT_GT(kivDocInfo->GetEndlessCheckScore(), 0);
    EXPECT_FALSE(game.shows("MapEndless"));

    game.wait(0.5);
    game.press("pressedEndlessMode");
    game.until("MapEndless");
    // The run that was broken off has cost an attempt, one of two.
    EXPECT_EQ(game.text("leftTimes"), "1/2");
    game.press("pressedFighting");
    EXPECT_EQ(game.text("labelCastle"), format("%d", wave));
    // The first start is in the journal too, so it is cleared for the count to cover only the
    // resumed run.
    game.clearJournal();
    game.press("pressedRecoPoTipsGoFight");
    EXPECT_EQ(game.logged("SendGameFightStageInfo(20000, 0)"), 1);
    game.until("btnBreakOff");
    EXPECT_EQ(kivDocInfo->GetEndlessCheckWave(), wave);  // Resumed, not begun afresh.
    game.until("leaveMap");
    EXPECT_EQ(kivDocInfo->GetEndlessCheckWave(), 0);  // A run that ends clears its checkpoint.
}

}  // namespace
}  // namespace kiv
