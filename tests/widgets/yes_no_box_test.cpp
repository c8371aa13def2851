/*
 * Plays two scenarios against the yes/no box through taps and looks: the first stacks two boxes
 * and answers them front to back, the second records whether the box is still on screen when its
 * action runs.
 */
#include "client/widgets/yes_no_box.h"

#include "support/game.h"

namespace kiv {
namespace {

TEST(YesNoBox, StackedBoxesKeepTheirOwnActions) {
    Game game;
    std::vector<std::string> done;
    createGeneralTipsYesNo("First?", [&] { done.push_back("first"); });
    createGeneralTipsYesNo("Second?", [&] { done.push_back("second"); });
    game.wait(0.3);

    EXPECT_FALSE(game.tap("btnCoinAdd")) << "the page is covered";
    // The second box lies in front, so No dismisses that one and leaves done empty.
    game.tap("onClickNo");
    EXPECT_EQ(game.text("lblDes"), "First?");
    game.tap("Yes");

    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_FALSE(game.shows("GeneralTipsYesNo"));
}

TEST(YesNoBox, TheTwoFormsDifferInWhenTheActionRuns) {
    Game game;
    std::vector<bool> stillOpen;
    const auto look = [&] { stillOpen.push_back(game.shows("GeneralTipsYesNo")); };

    createGeneralTipsYesNo("Leave?", look);
    game.tap("btnYes");
    GeneralTipsYesNo::open("Retry?", look, true);
    EXPECT_FALSE(game.shows("btnNo"));
    game.tap("btnYes");

    EXPECT_EQ(stillOpen, (std::vector{false, true}));
    EXPECT_FALSE(game.shows("GeneralTipsYesNo"));
}

}  // namespace
}  // namespace kiv
