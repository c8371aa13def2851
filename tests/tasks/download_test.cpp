/*
 * Checks the arithmetic behind the download bar and then the dialog that shows it. The dialog is
 * first opened on pinned sizes and fed progress events by hand, which isolates how it reads them.
 * Two further tests run a complete download from the confirming tap until the dialog closes
 * itself, once outside the tutorial and once within it. The bar is found by position, as the last
 * child of the parent of spProgress, so a sibling added after it would make the cast to
 * ProgressBar throw.
 */
#include "client/mvc/modules/task/task.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(DownloadRules, TheBarStaysWithinItsEnds) {
    EXPECT_EQ(downloadShare(50, 200, false), 25);
    // 80.04 of 200 is 40.02 percent, so the last argument alone decides between 41 and 40.
    EXPECT_EQ(downloadShare(80.04, 200, true), 41) << "progress rounds up";
    EXPECT_EQ(downloadShare(80.04, 200, false), 40) << "the opening rounds down";
    EXPECT_EQ(downloadShare(50, 0, true), 0) << "a total of nothing";
    EXPECT_EQ(downloadShare(50, -3, true), 0);
    EXPECT_EQ(downloadShare(300, 200, true), 100);
    EXPECT_EQ(downloadShare(-5, 200, true), 0);
}

Layout& tips(Game& game) { return game.layout("MissionDownloadTips"); }

TEST(Download, OpensWithWhatIsThereAndReadsOnlyNumbers) {
    Game game;
    // The downloaded size is pinned in bytes and the total in megabytes; 50 MB of 200 MB gives the
    // 25 percent expected below.
    game.pin<&TaskData::getAlreadyDownloadSize>(std::int64_t{50} * 1024 * 1024);
    game.pin<&TaskData::getTotalDownloadSize>(200.0);
    showDialog(createDownloadTips());
    game.wait(0.3);
    EXPECT_EQ(game.text("lblCur"), "50.0 MB");
    EXPECT_EQ(game.text("lblTotal"), "200.0 MB");
    ProgressBar& bar = dynamic_cast<ProgressBar&>(*tips(game).node("spProgress").parent()->children().back());
    EXPECT_EQ(bar.percent(), 25);
    EXPECT_EQ(bar.position(), tips(game).node("spProgress").position() + Vec2(3, 0.3f));
    EXPECT_FALSE(game.shows("lblStatus"));

    dispatch(event::taskDownload, "80.04");
    EXPECT_EQ(game.text("lblCur"), "80.0 MB");
    EXPECT_EQ(bar.percent(), 41);
    // Text that is not a number must leave both the label and the bar at their last good values.
    dispatch(event::taskDownload, "soon");
    EXPECT_EQ(game.text("lblCur"), "80.0 MB");
    EXPECT_EQ(bar.percent(), 41);
    EXPECT_FALSE(game.tap("pressedVIP")) << "nothing below the dialog takes a touch";
}

TEST(Download, ConfirmedItRisesUnpacksAndClosesItselfOnce) {
    Game game;
    game.set("task 1000 open");
    brik::send(g_Event.task.go, task::download);
    game.wait(0.3);
    ASSERT_TRUE(game.shows("MissionDownloadTips"));
    game.tap("onClickUpdateOK");
    EXPECT_FALSE(game.shows("btnUpdateYes")) << "the download is asked for once";
    EXPECT_EQ(game.logged("beginDownloadTask(0, 1)"), 1);

    game.until("Unpacking:");
    EXPECT_EQ(game.text("lblCur"), format("%.1f MB", kivDocInfo->getTotalDownloadSize()));
    EXPECT_EQ(dynamic_cast<ProgressBar&>(*tips(game).node("spProgress").parent()->children().back()).percent(), 100);
    game.untilGone("MissionDownloadTips");
    EXPECT_TRUE(isTaskFinish(task::download));
    EXPECT_EQ(game.logged("event GetQuickTaskReward"), 0) << "outside the tutorial it only closes";
}

TEST(Download, InTheTutorialItsFinishMovesTheGuideOnAndTheCameraGoesBack) {
    Game game;
    game.set("flag 8 1");
    game.set("flag 9 0");
    // The unusual depth of -7 tells a restored depth from a plain reset to zero. While the dialog
    // is open the same camera stands at 100.
    addCamera(*globals.GameScene, 8, -7);
    showDialog(createDownloadTips());
    game.wait(0.3);
    Camera& camera = dynamic_cast<Camera&>(*globals.GameScene->childByTag(cameraTag(8)));
    EXPECT_EQ(camera.depth(), 100);
    game.tap("onClickUpdateOK");
    game.untilGone("MissionDownloadTips");
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(9));
    EXPECT_EQ(game.logged("event GetQuickTaskReward"), 1);
    game.wait(0.1);
    EXPECT_EQ(camera.depth(), -7);
}

}  // namespace
}  // namespace kiv
