/*
 * Follows the sign-in calendar through its two forms: the claiming one, which offers today's
 * reward, and the viewing one, which has no receive button. A day's cell is reached by its tag,
 * the day number, and its state is read from the name of the timeline it last played. The tests
 * set how many days are already received, open a form and compare cells, reward amounts and the
 * diamond balance. The last test goes the player's way, from login through a refused and an
 * accepted claim to a later look from the settings.
 */
#include "client/screen.h"
#include "client/tasks/tasks.h"
#include "support/captions.h"
#include "support/game.h"

namespace kiv {
namespace {

constexpr Vec2 anywhere{160, 300};

/// The timeline of a day's cell; empty when the day is not on the page.
std::string stateOf(Game& game, int day) {
    // The cast keeps a null pointer null, so a day from another page falls through to the empty
    // string below.
    const auto* cell = static_cast<Layout*>(game.node("nodeItems").childByTag(day));
    return cell ? cell->lastTimeline() : "";
}

TEST(SignIn, EachFormShowsItsOwnPage) {
    struct Case {
        int received;
        bool claiming;
        int day;
        std::string state;
    };
    Game game;
    // With a claim due, today is the day after those received: 0 received lights day 1. The page
    // boundary differs between the forms. With 30 received, claiming turns to the page of day 31,
    // where day 30 has no cell, while viewing stays on the page that ends with day 30.
    for (const Case& c : std::vector<Case>{{0, true, 1, "light"},
                                           {0, false, 1, "normal"},
                                           {29, true, 30, "light"},
                                           {30, true, 31, "light"},
                                           {30, true, 30, ""},
                                           {30, false, 30, "received"},
                                           {31, false, 31, "received"},
                                           {31, false, 32, "normal"}}) {
        game.set(format("sign-in %d due", c.received));
        if (c.claiming) {
            showDialog(createWeeklyLoginLayer());
        } else {
            ShowWeeklyLoginLayer();
        }
        EXPECT_EQ(stateOf(game, c.day), c.state) << c.received << " days, day " << c.day;
        EXPECT_EQ(game.shows("sp_title"), c.claiming) << "the claim form's title alone names the calendar";
        if (c.claiming) EXPECT_EQ(game.text("sp_title"), caption("tasks.signIn"));
        // Both forms use the layout name WeeklyLogin, so it is removed before the next case looks
        // it up.
        game.layout("WeeklyLogin").remove();
    }
}

TEST(SignIn, EachDayShowsItsRewardWithItsAmountInItsIcon) {
    constexpr float smallestType = 9;
    Game game;
    game.set("sign-in 30 due");
    showDialog(createWeeklyLoginLayer());
    for (int day = 31; day <= 60; ++day) {
        auto& cell = *static_cast<Layout*>(game.node("nodeItems").childByTag(day));
        Node& holder = cell.node("itemIcon");
        ASSERT_EQ(holder.childCount(), 1) << "day " << day;
        const auto& icon = *static_cast<Layout*>(holder.children().front());
        const Label& count = icon.label("labelNum");
        EXPECT_EQ(count.text(), std::to_string(kivDocInfo->GetWeeklyLoginItemInfo(day).y)) << "day " << day;
        EXPECT_EQ(holder.scale(), 0.6f);
        // The size on screen is the type size times the scales of holder, icon and label. A size
        // of 20 under 0.6, 1 and 0.8 would come to 9.6 and pass.
        EXPECT_GE(count.style().size * holder.scale() * icon.scale() * count.scaleY(), smallestType)
            << "the count reads at the icon's small scale, day " << day;
    }
}

TEST(SignIn, IsReceivedAfterLoginAndThenOnlyLookedAt) {
    Game game(Profile::Veteran, Driver::Start::Login);
    game.set("sign-in 7 due");
    const int diamonds = kivDocInfo->GetAccountDiamond();
    game.until("Start");
    game.tap("Start");
    game.until("MainHome");
    game.wait(0.5);
    game.tap("Back");
    game.until("WeeklyLogin");
    game.wait(0.3);

    // A tap outside the button must not close the calendar while the reward is unclaimed; the taps
    // on btnReceive below need it open.
    game.tap(anywhere);
    game.set("refuse");
    game.tap("btnReceive");
    // The refused request leaves the day lit, so the same button can be tapped again.
    EXPECT_EQ(stateOf(game, 8), "light");
    game.tap("btnReceive");
    EXPECT_EQ(stateOf(game, 8), "receive");
    EXPECT_TRUE(game.enabled("btnReceive")) << "the core refuses a second receive of the day";
    game.until("Diamonds x 50", 1.2);
    game.tap(anywhere);
    EXPECT_FALSE(game.shows("WeeklyLogin"));

    // The request is sent past the dialog, so the balance below shows that the once-a-day rule
    // does not rest on the button.
    kivSocket->SendWeeklyLoginReward();
    game.frames(3);
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), diamonds + 50) << "once a day";

    game.tap("Settings");
    game.wait(0.3);
    game.tap("Sign-in");
    EXPECT_EQ(stateOf(game, 8), "received");
    EXPECT_FALSE(game.shows("btnReceive"));
    game.tap(anywhere);
    EXPECT_FALSE(game.shows("WeeklyLogin"));
}

}  // namespace
}  // namespace kiv
