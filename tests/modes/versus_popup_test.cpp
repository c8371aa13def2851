/*
 * Checks the arena popup: its opening windows, attempts and resets, the player's place on the
 * ladder, and the way through the match dialog into a battle and back. Two windows, 40000 and
 * 40010, have attempts and resets of their own, and the popup shows those of the window that is
 * open or opens next. The fixture opens a new popup at a given time of day, so windows, attempts
 * and standings are set before that call. A separate lesson test at the end runs the tutorial step
 * that leads here.
 */
#include "modes/mode_game.h"

namespace kiv {
namespace {

class Versus : public testing::Test {
protected:
    // May be called several times in one test: going to the map page first starts from a clean
    // map, and the journal is emptied last, so later counts leave out the opening itself.
    void openAt(std::string_view time) {
        game.set(format("clock %s", time));
        game.page(raw(PageId::Map));
        game.press("pressedVsMode");
        game.until("MapVSPOPUP");
        game.wait(0.3);
        game.clearJournal();
    }

    /// What the arrow beside the place says; empty when it is hidden.
    std::string arrow() const {
        // The arrow is a layout of its own inside the holder, and its direction is known only by
        // the timeline it played last. A hidden holder is tested first, so that an old direction
        // is not reported.
        Node& holder = game.layout("MapVSPOPUP").node("nodeArrow");
        return holder.visible() ? dynamic_cast<Layout&>(*holder.children().at(0)).lastTimeline() : "";
    }

    ModeGame game;
};

TEST_F(Versus, AWonMatchRaisesTheScoreAndTheStreakAndTakesAnAttempt) {
    game.set("battle win");
    openAt("10:30");
    EXPECT_EQ(game.text("leftTimes"), "5/5");
    EXPECT_EQ(game.text("labelMyScore"), "0");
    EXPECT_TRUE(game.shows("labelOpening"));

    game.press("pressedVSFighting");
    EXPECT_TRUE(game.shows("MapBattleMatchNet"));
    // Long enough for the match request to go out before the cancel, which the count of one below
    // confirms.
    game.wait(1.2);
    game.tap("btnCancel");
    game.until("MapVSPOPUP");
    EXPECT_EQ(game.logged("SendVSBattleBegin(40000, 3)"), 1);
    // A match cancelled before a battle costs no attempt, so the win that follows is the first one
    // counted and leaves 4/5.
    EXPECT_EQ(kivDocInfo->GetCastleBattledNumber(castle::versus), 0);

    game.wait(0.3);
    game.press("pressedVSFighting");
    game.until("StandInArena");
    game.until("leaveMap");
    game.wait(0.5);
    game.tap("leaveMap");
    game.until("MapVSPOPUP");
    game.wait(0.3);
    // Only the sign is checked, since the points for a win are up to the core.
    EXPECT_GT(std::stoi(game.text("labelMyScore")), 0);
    EXPECT_EQ(game.text("labelTipFresh"), "1" + language(5674));
    EXPECT_EQ(game.text("leftTimes"), "4/5");
    EXPECT_EQ(arrow(), "up");  // Onto the ladder from outside it.
    EXPECT_EQ(game.text("LabelWeekNum"), format("1/%d", kivDocInfo->GetArenaWeekMax()));

    // The popup's own clock follows the core's reading.
    game.set("clock 03:00");
    // Moving the clock does not reach the open popup by itself; it learns the new time from this
    // reply. Without it the press would still go by 10:30.
    kivSocket->SendInfoGetServerLocalTime();
    game.wait(0.2);
    game.press("pressedVSFighting");
    EXPECT_TRUE(game.refused(NoCompletedCode::VersusClosed));
    // A closed arena is refused by message alone, where other refusals add the error sound.
    EXPECT_EQ(game.logged("sound UI_error"), 0);
    EXPECT_FALSE(game.shows("MapBattleMatchNet"));
}

TEST_F(Versus, TheWindowsShowWhatIsOpenOrWhatOpensNext) {
    game.set("window 40000 1200 1400");
    game.set("window 40010 2000 2200");
    // Attempts are those already used, so window 40010 has 5 - 2 = 3 left while 40000 still has
    // all 5.
    game.set("attempts 40010 2");
    struct Case {
        const char* time;
        bool open;
        const char* window;
        const char* attempts;
    };
    // Between the windows the popup looks ahead: at 15:00 it shows the evening hours with their
    // 3/5. At 23:00 no window is left today, so it wraps round to noon and its 5/5.
    for (const Case& at : {Case{"13:10", true, "", "5/5"},
                           {"15:00", false, "20:00--22:00", "3/5"},
                           {"21:00", true, "", "3/5"},
                           {"23:00", false, "12:00--14:00", "5/5"}}) {
        openAt(at.time);
        Layout& popup = game.layout("MapVSPOPUP");
        EXPECT_EQ(popup.node("labelOpening").visible(), at.open) << at.time;
        EXPECT_EQ(popup.node("labelOpenTime").visible(), !at.open) << at.time;
        // The space at the end belongs to the node's name, and the lookup fails without it.
        if (!at.open) EXPECT_EQ(popup.label("labelTimeDuration ").text(), at.window) << at.time;
        EXPECT_EQ(game.text("leftTimes"), at.attempts) << at.time;
    }
}

TEST_F(Versus, FightGoesByTheMinuteOfTheClock) {
    game.set("window 40000 1200 1400");
    game.set("window 40010 2000 2200");
    // The closing minute still counts as open: 14:00:30 is read as 14:00, which is not past 1400.
    // The next minute, 14:01, is refused.
    openAt("14:00:30");
    game.press("pressedVSFighting");
    EXPECT_TRUE(game.shows("MapBattleMatchNet"));
    EXPECT_EQ(globals.DefaultCastleId, castle::versus);

    openAt("14:01:00");
    game.press("pressedVSFighting");
    EXPECT_TRUE(game.refused(NoCompletedCode::VersusClosed));
}

TEST_F(Versus, UsedUpAttemptsOfferAResetUntilTheVipLimitOfBothWindows) {
    game.set("window 40000 1200 1400");
    game.set("vip 8");
    const int limit = kivDocInfo->GetVipBuySumTimes(8, VipRightKind::VersusResets);
    game.set("attempts 40000 5");
    // The limit covers the resets of both windows together. With a limit of 4, 3 and 1 reach it
    // and only the VIP hint is offered; once the 1 is taken back, a reset is left to confirm.
    game.set(format("resets 40000 %d", limit - 1));
    game.set("resets 40010 1");
    openAt("13:00");
    EXPECT_TRUE(game.layout("MapVSPOPUP").node("btnReset").visible());
    game.press("pressedVSFighting");
    EXPECT_TRUE(game.shows("GeneralVipTips"));
    EXPECT_FALSE(game.shows("GeneralTips3"));
    // The boss model is put away while a dialog stands over the popup, or it would show through.
    EXPECT_FALSE(game.bossShown("MapVSPOPUP"));
    EXPECT_EQ(game.logged("sound UI_error"), 1);

    game.set("resets 40010 0");
    openAt("13:00");
    game.press("pressedVsReset");
    EXPECT_TRUE(game.shows("GeneralTips3"));
    game.press("pressedYes");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("MapBattleMatchNet"));
}

TEST_F(Versus, AConfirmedResetGoesToTheMatchAtOnceOutsideTheWindowsToo) {
    game.set("window 40000 1200 1400");
    game.set("window 40010 2000 2200");
    game.set("attempts 40000 5");
    // Both windows are closed, and the next to open is the one whose attempts are used up, so the
    // reset button shows.
    openAt("23:00");
    EXPECT_TRUE(game.layout("MapVSPOPUP").node("btnReset").visible());
    game.press("pressedVsReset");
    game.press("pressedYes");
    game.wait(0.5);
    // The confirmed reset skips the check of the hours, which would have refused an ordinary press
    // of Fight at this time.
    EXPECT_TRUE(game.shows("MapBattleMatchNet"));
    EXPECT_EQ(globals.DefaultCastleId, castle::versus);
}

TEST_F(Versus, TheTitleAndTheDescriptionAreTheArenasAndItsBossGoesUnnamed) {
    openAt("10:30");
    const Layout& popup = game.layout("MapVSPOPUP");
    EXPECT_EQ(popup.label("LabelCastleName").text(), kivDocInfo->GetCastleName(castle::versus));
    EXPECT_EQ(popup.label("description").text(), kivDocInfo->GetCastleDescription(castle::versus));
    // There is no such node at all, rather than a hidden or empty one, so code shared with other
    // popups must allow for null.
    EXPECT_EQ(popup.find("bossName"), nullptr);
    EXPECT_FALSE(game.shows(kivDocInfo->GetCastleBossName(castle::versus)));
}

TEST_F(Versus, TheArrowCountsAnUnrankedPlaceAsTheWorst) {
    struct Case {
        const char* ladder;
        const char* arrow;
    };
    // The numbers are the score, the streak and the earlier place, where 0 means unranked. A score
    // of 5000 gives place 1: from unranked or from 9 that is up, and from 1 no change. A score of
    // 0 from place 7 falls off the ladder, hence down.
    for (const Case& standing : {Case{"ladder 5000 0 0", "up"},
                                 {"ladder 0 0 7", "down"},
                                 {"ladder 0 0 0", ""},
                                 {"ladder 5000 0 1", ""},
                                 {"ladder 5000 0 9", "up"}}) {
        game.set(standing.ladder);
        openAt("10:30");
        EXPECT_EQ(arrow(), standing.arrow) << standing.ladder;
    }
}

TEST_F(Versus, ThePlaceStopsAtFiveHundredAndTheStreakMayBeBlank) {
    game.set("ladder 0 0 0");
    openAt("10:30");
    // An unranked player reads as 500 rather than 0, and txtOut tells this apart from a real place
    // 500.
    EXPECT_EQ(game.text("labelMyVsRank"), "500");
    EXPECT_TRUE(game.layout("MapVSPOPUP").node("txtOut").visible());
    // With no streak the label holds a single space, not an empty string.
    EXPECT_EQ(game.layout("MapVSPOPUP").label("labelTipFresh").text(), " ");

    game.set("ladder 5000 2 0");
    openAt("10:30");
    EXPECT_EQ(game.text("labelMyVsRank"), "1");
    EXPECT_FALSE(game.layout("MapVSPOPUP").node("txtOut").visible());
    EXPECT_EQ(game.text("labelTipFresh"), "2" + language(5674));
}

TEST_F(Versus, TheTopThreeShowTheirCrystalsByPlace) {
    openAt("10:30");
    const int top = kivDocInfo->GetPlayerRankValue(RankListType::VersusTop, 0);
    EXPECT_EQ(game.text("labelScore1"), format("%d", top));
    EXPECT_EQ(game.text("labelGet1"), "500");
    EXPECT_EQ(game.text("labelGet2"), "300");
    EXPECT_EQ(game.text("labelGet3"), "300");
    // The popup changes the camera depth for as long as it is open, and closing has to put it back
    // to -101.
    EXPECT_EQ(ModeGame::cameraDepth(), 10);
    game.press("pressedVSClosed");
    EXPECT_EQ(ModeGame::cameraDepth(), -101);
}

TEST_F(Versus, TheRulesListThreePagesAndBringTheBossBack) {
    openAt("10:30");
    game.press("pressedVsQuestion");
    // The rules open with the error sound although nothing is refused.
    EXPECT_EQ(game.logged("sound UI_error"), 1);
    EXPECT_FALSE(game.bossShown("MapVSPOPUP"));
    EXPECT_EQ(game.count("VSQuestionTips"), 3);
    EXPECT_TRUE(game.shows(language(5638)));
    game.press("pressedMapVSQuestionTipsClose");
    EXPECT_FALSE(game.shows("MapVSQuestionTips"));
    EXPECT_TRUE(game.bossShown("MapVSPOPUP"));
}

TEST_F(Versus, TheShopButtonOpensTheArenaShop) {
    openAt("10:30");
    game.press("pressedVSStore");
    game.wait(0.5);
    EXPECT_FALSE(game.shows("MapVSPOPUP"));
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

TEST(VersusLesson, TheGuidePointsAtTheArenaAndTheOpenedPopupEndsTheStep) {
    Game game;
    // The step and the guide are set before the map opens, so that the map comes up with the mask
    // already on it.
    game.set("step 162");
    game.set("guide on");
    game.set("clock 10:30");
    game.page(raw(PageId::Map));
    game.wait(1);
    EXPECT_EQ(game.count("GuideMask"), 1);
    EXPECT_FALSE(game.tap("pressedEndlessMode"));  // Only the arena shows through the mask.
    EXPECT_TRUE(game.tap("pressedVsMode"));
    game.until("MapVSPOPUP");
    // Opening the popup is enough to complete the step; no match has to be started.
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(162));
}

}  // namespace
}  // namespace kiv
