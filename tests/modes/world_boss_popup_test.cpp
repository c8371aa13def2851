/*
 * Checks the world boss popup: which boss is up today, the countdown of its window, the refusals,
 * the resets, and a fight from the press to the damage it leaves. The popup asks for a ranking
 * when it opens and allows no fight until the reply is in, so the fixture's way in waits for the
 * popup to come up. The day decides the boss and the hour decides whether it can be fought. A last
 * test asks the core for both without any popup.
 */
#include "modes/mode_game.h"

namespace kiv {
namespace {

class WorldBoss : public testing::Test {
protected:
    /// From the mode panel, and through the ranking's reply.
    void open() {
        game.page(raw(PageId::Map));
        game.press("pressedWorldMode");
        game.until("MapWorldBossPOPUP");
        game.wait(0.3);
        game.clearJournal();
    }

    // The day is fixed because the boss depends on it: this one gives 30000, the number used by
    // the window, attempt and cost knobs below.
    ModeGame game{{"clock 2026-12-30 18:30"}};
};

TEST_F(WorldBoss, TodaysBossIsTheFirstThatCanBeEntered) {
    // Three days in a row give three different bosses. Only the first entry names its type; the
    // bare braces after it take the same pair of text and number.
    for (const auto& [day, boss] : {std::pair{"2026-12-30", 30000}, {"2026-12-31", 30001}, {"2026-12-29", 30002}}) {
        game.set(format("clock %s 18:30", day));
        open();
        EXPECT_EQ(globals.DefaultCastleId, boss) << day;
        EXPECT_EQ(game.text("LabelCastleName"), kivDocInfo->GetCastleName(boss));
        EXPECT_EQ(game.text("bossName"), kivDocInfo->GetCastleBossName(boss));
    }
}

TEST_F(WorldBoss, CountsTheWindowDownAndThenShowsItsHours) {
    game.set("window 30000 0 2359");
    game.set("clock 22:56:55");  // An hour, two minutes and five seconds before 23:59.
    open();
    EXPECT_EQ(game.text("labelTimeActivity"), language(5442));
    // Together with the 0.3 seconds spent in opening this makes 1.1, so one tick has passed and
    // 01:02:05 has become 01:02:04.
    game.wait(0.8);
    EXPECT_EQ(game.text("labelTimeCount"), "01:02:04");

    game.set("window 30000 2030 2100");
    game.set("clock 20:59:58");
    open();
    // Runs past the end of the window, which is two seconds away. The label must change on the
    // open popup, from the time left to the hours.
    game.wait(2.5);
    EXPECT_EQ(game.text("labelTimeActivity"), language(5441));
    EXPECT_EQ(game.text("labelTimeCount"), "20:30-21:00");
}

TEST_F(WorldBoss, NoFightBeforeTheRankingAndNoneOutsideTheWindow) {
    game.page(raw(PageId::Map));
    // The popup is created directly here, without the mode panel, so the boss has to be selected
    // by hand.
    globals.DefaultCastleId = castle::worldBoss;
    // The ranking is asked for within the first frames, and its reply is held back here.
    game.set("hold SendGetRankList");
    showDialog(CreateMapWorldBossPOPUPLayer());
    game.frames(2);
    game.clearJournal();
    game.tap("pressedWorldBossFighting");
    // The hour is within the window; the ranking has not come yet, and the popup gives the same
    // refusal for both.
    EXPECT_TRUE(game.refused(NoCompletedCode::OutsideOpeningTime));
    EXPECT_EQ(game.logged("sound UI_error"), 1);
    game.wait(0.3);
    EXPECT_GE(game.logged("SendGetRankList(61)"), 1);
    EXPECT_EQ(game.logged("SendGameFightStageInfo"), 0);
    // Lets replies through again, without which the popup opened next would never get its ranking.
    game.set("release");

    game.set("window 30000 1200 1300");
    open();
    game.press("pressedWorldBossFighting");
    EXPECT_TRUE(game.refused(NoCompletedCode::OutsideOpeningTime));
    EXPECT_EQ(game.text("labelTimeCount"), "12:00-13:00");
}

TEST_F(WorldBoss, ADefeatedBossIsRefused) {
    game.set("boss-hp 0");
    open();
    game.press("pressedWorldBossFighting");
    EXPECT_TRUE(game.refused(NoCompletedCode::WorldBossDefeated));
    EXPECT_EQ(game.logged("SendGameFightStageInfo"), 0);
}

TEST_F(WorldBoss, UsedUpAttemptsOfferAResetByTheVipLevel) {
    game.set("attempts 30000 2");
    struct Case {
        int vip;
        int bought;
        const char* dialog;
    };
    // Level 0 may buy no reset and gets the VIP hint. Level 8 is asked to confirm its first one,
    // but after three has reached its limit and gets the hint too.
    for (const Case& offer : {Case{0, 0, "GeneralVipTips"}, {8, 0, "GeneralTips3"}, {8, 3, "GeneralVipTips"}}) {
        game.set(format("vip %d", offer.vip));
        game.set(format("resets 30000 %d", offer.bought));
        open();
        EXPECT_TRUE(game.layout("MapWorldBossPOPUP").node("btnReset").visible());
        game.press("pressedWorldBossFighting");
        EXPECT_TRUE(game.shows(offer.dialog)) << offer.vip << " " << offer.bought;
        EXPECT_FALSE(game.bossShown("MapWorldBossPOPUP", "bossModel1"));
    }
}

TEST_F(WorldBoss, AFightStartsAtOnceAndComesBackWithOneAttemptFewer) {
    // The boss's health before the fight, which the damage dealt must lower.
    const int damageBefore = kivDocInfo->GetWorldBossHp();
    open();
    EXPECT_EQ(game.text("leftTimes"), "2/2");
    game.tap("pressedWorldBossFighting");
    // Sent at the press itself, with no delay, so the button has to be disabled in the same step
    // to keep a second tap from sending another.
    EXPECT_EQ(game.logged("SendGameFightStageInfo(30000, 0)"), 1);
    EXPECT_FALSE(game.enabled("btnFighting"));
    EXPECT_EQ(game.logged("sound UI_zhandoukaishi"), 1);

    game.until("StandInArena");
    game.until("leaveMap");
    game.wait(0.5);
    game.tap("leaveMap");
    game.until("MapWorldBossPOPUP");
    game.wait(0.3);
    EXPECT_EQ(game.text("leftTimes"), "1/2");
    EXPECT_LT(kivDocInfo->GetWorldBossHp(), damageBefore);
    EXPECT_NE(game.text("txtRank"), "100");  // The damage dealt ranks the player.
}

TEST_F(WorldBoss, AStartShowsNoCostEvenForABossThatHasOne) {
    game.set("stage-cost 30000 5");
    open();
    game.tap("pressedWorldBossFighting");
    EXPECT_EQ(game.logged("SendGameFightStageInfo(30000, 0)"), 1);
    EXPECT_EQ(game.layout("MapWorldBossPOPUP").label("labelCostEnergy").text(), "");
    // The popup does not play its closing timeline at the start either, even with a cost set.
    EXPECT_NE(game.layout("MapWorldBossPOPUP").lastTimeline(), "out");
}

TEST_F(WorldBoss, TheRedDotsFollowALoadoutDialogThatCloses) {
    open();
    // Kept from before the gold is taken away, to show that the dot was lit and that the closing
    // dialog put it out.
    const bool before = game.layout("MapWorldBossPOPUP").node("nodeSkillRed").visible();
    game.set("gold 0");
    dispatch(event::show3D);
    EXPECT_TRUE(before);
    EXPECT_FALSE(game.layout("MapWorldBossPOPUP").node("nodeSkillRed").visible());
}

TEST_F(WorldBoss, TheRulesBringTheBossBack) {
    open();
    game.press("pressedMapWordBossRule");
    EXPECT_FALSE(game.bossShown("MapWorldBossPOPUP", "bossModel1"));
    EXPECT_EQ(game.text("labelTip4"), language(5315));
    game.press("pressedRuleClose");
    EXPECT_TRUE(game.bossShown("MapWorldBossPOPUP", "bossModel1"));
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

TEST(WorldBossCore, TheRemainingTimeFollowsTheClockWithinTheWindow) {
    Game game;
    game.set("clock 2026-12-30 10:00");
    game.set("window 30000 1200 1300");
    // Entry goes by the day alone: the boss can be entered at 10:00 although its window opens at
    // noon, and the next boss cannot.
    EXPECT_TRUE(kivDocInfo->GetChallengeCastleCanGetIn(castle::worldBoss));
    EXPECT_FALSE(kivDocInfo->GetChallengeCastleCanGetIn(castle::worldBoss + 1));
    EXPECT_EQ(kivDocInfo->GetWorldBossRemainTime(), 0);
    game.set("clock 12:30");
    // From 12:30 to 13:00 is 30 minutes, or 1800 seconds. Before the window and after it the
    // answer is 0, never a negative number.
    EXPECT_EQ(kivDocInfo->GetWorldBossRemainTime(), 1800);
    game.set("clock 13:01");
    EXPECT_EQ(kivDocInfo->GetWorldBossRemainTime(), 0);
}

}  // namespace
}  // namespace kiv
