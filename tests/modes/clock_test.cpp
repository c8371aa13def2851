/*
 * Checks time-of-day arithmetic, the daily opening windows and the ticking server clock. Times are
 * plain decimal integers, HHMMSS for the current time and HHMM for window bounds, so 123458 is
 * 12:34:58 and 930 is 9:30. The window tests pass the current time as an argument and need no
 * waiting; the last test runs real frames against a clock tied to a scene node.
 */
#include "client/screen.h"
#include "client/widgets/server_clock.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(ServerClock, TicksOverTheMinuteTheHourAndMidnight) {
    // Each field carries at 60 and the hour wraps at 24. Plain addition would turn 125959 into
    // 125960 instead of 130000.
    for (const auto& [before, after] : {std::pair{235959, 0}, {125959, 130000}, {123459, 123500}, {0, 1}}) {
        EXPECT_EQ(tickedTime(before), after) << before;
    }
}

// Gives each test a new Game with the same four windows, so a test may replace one without
// affecting the others.
class Windows : public testing::Test {
protected:
    void SetUp() override {
        game.set("window 40000 1200 1400");
        game.set("window 40010 2000 2200");
        game.set("window 32000 500 1459");
        game.set("window 32001 1700 2359");
    }

    Game game;
};

TEST_F(Windows, OpenToTheSecondOrToTheMinute) {
    struct Case {
        TimeHHMMSS now;
        bool bySecond;
        bool byMinute;
    };
    // The end bound is inclusive in both checks, but the minute check drops the seconds: 140059
    // becomes 1400 and still counts as open, while 140100 becomes 1401 and does not.
    for (const Case& at : {Case{120000, true, true},
                           {140000, true, true},
                           {115959, false, false},
                           {140001, false, true},
                           {140059, false, true},
                           {140100, false, false}}) {
        EXPECT_EQ(isOpenToTheSecond(castle::versus, at.now), at.bySecond) << at.now;
        EXPECT_EQ(isOpenToTheMinute(castle::versus, at.now), at.byMinute) << at.now;
    }
    game.set("window 40000 1230 1400");
    EXPECT_FALSE(isOpenToTheMinute(castle::versus, 122959));
    EXPECT_TRUE(isOpenToTheMinute(castle::versus, 123000));
}

TEST_F(Windows, TheDoubleEliteTakesTurnsByTheirBeginTimes) {
    constexpr CastleUid early = castle::doubleElite, late = castle::doubleElite + 1;
    // Only begin times decide, 5:00 for early and 17:00 for late. At 16:59:59 early is still
    // current although its window ended at 14:59, and after midnight late carries over until 5:00.
    for (const auto& [now, current] :
         {std::pair{45959, late}, {50000, early}, {165959, early}, {170000, late}, {0, late}}) {
        EXPECT_EQ(currentOfPair(early, late, now), current) << now;
    }
}

TEST_F(Windows, ADayWithTwoWindows) {
    using enum WindowState;
    constexpr CastleUid first = castle::versus, second = castle::versusSecond;
    struct Case {
        TimeHHMMSS now;
        WindowState state;
        CastleUid current;
        CastleUid shown;
    };
    // While a window is open, shown is 0; otherwise it equals current. Between the windows the day
    // moves from the first, closed, to the second, not yet open; after the second ends it falls
    // back to the first, also past midnight.
    for (const Case& at : {Case{131000, Open, first, 0},
                           {143000, Closed, first, first},
                           {150000, NotYetOpen, second, second},
                           {195900, NotYetOpen, second, second},
                           {200000, Open, second, 0},
                           {220059, Open, second, 0},
                           {220100, Closed, first, first},
                           {30000, Closed, first, first}}) {
        const DayWindows day = twoWindowDay(first, second, at.now);
        EXPECT_EQ(day.state, at.state) << at.now;
        EXPECT_EQ(day.current, at.current) << at.now;
        EXPECT_EQ(day.shown, at.shown) << at.now;
    }
}

TEST_F(Windows, TimesOfDayHaveNoLeadingZero) {
    // The hour is left unpadded but the minutes keep two digits, so 5 reads "0:05".
    for (const auto& [time, text] : {std::pair{930, "9:30"}, {1205, "12:05"}, {2000, "20:00"}, {5, "0:05"}}) {
        EXPECT_EQ(timeOfDayText(time), text);
    }
    EXPECT_EQ(windowText(castle::versusSecond, "--"), "20:00--22:00");
    game.set("window 30000 2030 2100");
    EXPECT_EQ(windowText(castle::worldBoss, "-"), "20:30-21:00");
}

TEST_F(Windows, AClockTicksOnceASecondAndIsSetByTheCore) {
    game.set("clock 12:34:58");
    auto owner = makeNode<Node>();
    Node& node = director().currentScene().add(std::move(owner));
    ServerClock clock(node);
    EXPECT_EQ(clock.now(), 123458);
    game.frames(1);
    EXPECT_EQ(game.logged("SendInfoGetServerLocalTime"), 1);
    int ticks = 0;
    clock.startTicking([&ticks] { ++ticks; });
    // A second start while ticking has no effect: had this callback run as well or instead, the
    // count would be in the hundreds.
    clock.startTicking([&ticks] { ticks += 100; });
    // Slightly over two seconds, so that the second tick is surely in and the third is not.
    game.wait(2.05);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(clock.now(), 123500);

    game.set("clock 08:00");
    clock.set();
    // Dividing by 100 drops the seconds, leaving 800 for any moment within 08:00.
    EXPECT_EQ(clock.now() / 100, 800);
    // Removing the node ends the ticking; the wait that follows is long enough for another tick to
    // have shown.
    node.remove();
    game.wait(1.5);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace kiv
