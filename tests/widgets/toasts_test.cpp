/*
 * Checks the short messages that come and go by themselves, and the notice that stays. Toasts are
 * tested for their texts, their time on screen and their survival of a scene change, floating
 * lines for their order and spacing. The waits add up within a test, so changing one shifts the
 * checks after it.
 */
#include "client/widgets/toasts.h"

#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(Toasts, EveryCodeHasTextsThatFit) {
    Game game;
    // Looks at the toast without showing it, so that going through well over a hundred codes takes
    // no game time.
    const auto check = [](NodePtr toast, int code) {
        for (const char* line : {"labelText1", "labelText2", "labelText3"}) {
            const Label& label = dynamic_cast<Layout&>(*toast).label(line);
            EXPECT_FALSE(label.text().empty() || label.overflows()) << code << ": " << label.text();
        }
    };
    for (int code = -1; code <= 108; ++code) check(createGeneralNoCompleted(NoCompletedCode{code}), code);
    for (int code = 0; code <= 21; ++code) check(createGeneralNoCompletedForStage(StageNoCompletedCode{code}), code);
}

TEST(Toasts, StayTwoSecondsEachWhileANoticeStays) {
    Game game;
    showCentred(createGeneralCompleted(FixedNoticeKind::StrengthenAtCap), DlgLayerZ);
    showCentred(createGeneralNoCompletedForStage(StageNoCompletedCode::SevenStagePreviousFirst), DlgLayerZ);
    EXPECT_EQ(game.text("GeneralNoCompleted"),
              caption("widgets.toastTitle") + " " + language(5228) + " " + language(5200));
    game.wait(1);
    showCentred(createGeneralNoCompleted(NoCompletedCode::BelowMinimumPower, 12345), DlgLayerZ);
    EXPECT_EQ(game.text("labelText3"), language(5862) + "12345");

    // The clock is now at 2.1 seconds. The stage toast from the start has passed its two seconds,
    // while the one shown at 1 second lasts until 3.
    game.wait(1.1);
    EXPECT_EQ(game.count("GeneralNoCompleted"), 1);
    game.wait(1);
    EXPECT_EQ(game.count("GeneralNoCompleted"), 0);
    EXPECT_TRUE(game.shows("GeneralCompleted"));
}

TEST(Toasts, OneShownAsTheSceneChangesAppearsOnTheNewScene) {
    Game game;
    goToPage(PageId::Map);
    // Called straight after the page change is requested, so the toast must wait for the new scene
    // instead of vanishing with the old one.
    createGeneralNoCompleted2(NoCompletedCode::BagFull);
    game.frames(3);
    EXPECT_TRUE(game.shows("MapOutMainUI") && game.shows(language(5113)));
}

TEST(FloatingTexts, RiseInTurnAndOutliveASceneChange) {
    Game game;
    // The last line has a percent sign and something like markup, and both must appear literally.
    // The lines start one after another, so after 0.7 seconds only two are up.
    for (const char* text : {"line 1", "line 2", "line 3", "line 4", "100% <con=5>"}) createGeneralTextTips(text);
    goToPage(PageId::Home);
    game.wait(0.7);
    EXPECT_EQ(game.count("GeneralTextTips"), 2);
    EXPECT_GE(game.node("line 1").sceneBox().y - game.node("line 2").sceneBox().y, 14);

    game.until("100% <con=5>");
    EXPECT_FALSE(game.shows("line 1"));
    game.untilGone("GeneralTextTips", 1.1);
}

}  // namespace
}  // namespace kiv
