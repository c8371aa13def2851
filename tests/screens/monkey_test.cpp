/*
 * Expects a monkey run on each of the two profiles to end without a failure, and checks that
 * script lines drive a game one after another and that a failing line names the layout on the
 * screen.
 */
#include "driver/monkey.h"

#include "driver/script.h"
#include "support/game.h"

namespace kiv {
namespace {

class Monkey : public testing::TestWithParam<Profile> {};

TEST_P(Monkey, BreaksNothing) {
    const TemporaryFolder folder;
    const auto failure = runMonkey({.profile = GetParam()}, 1000, folder.path() + "/script.txt");
    // An empty optional stands for a run without failure; comparing text prints the failure itself
    // when there is one.
    EXPECT_EQ(failure.value_or(""), "") << "./dev monkey --seed 1 repeats the run";
}

INSTANTIATE_TEST_SUITE_P(On, Monkey, testing::Values(Profile::New, Profile::Veteran),
                         [](const auto& profile) { return profile.param == Profile::New ? "New" : "Veteran"; });

TEST(Script, PlaysByLinesAndSaysWhatWasOnTheScreenWhenOneFails) {
    Game game;
    for (const char* line : {"set gold 4321", "tap Bag", "until 4321", "open GeneralTipsYesNo"})
        runScriptLine(game, line);
    // The line itself must not throw here; the press just never reaches the covered tab bar.
    runScriptLine(game, "tap Home");
    EXPECT_FALSE(game.shows("MainHome")) << "the tab bar is covered";
    EXPECT_THAT([&] { runScriptLine(game, "tap nothing of the kind"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("<GeneralTipsYesNo>")));
}

}  // namespace
}  // namespace kiv
