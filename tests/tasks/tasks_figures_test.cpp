/*
 * Pins down the numbers that place the parts of the sign-in calendar and the download dialog. Each
 * test opens the dialog, waits briefly and compares positions, scales, colours and draw order,
 * partly through checkFigures with rows of outlet, property and value. Positions that depend on
 * the layout are compared relative to it, while the grid's own spacing is stated outright.
 */
#include "client/mvc/modules/task/task.h"
#include "client/screen.h"
#include "client/tasks/tasks.h"
#include "engine/scene/camera.h"
#include "support/figures.h"

// The figures that the sign-in calendar and the download dialog are built with.
namespace kiv {
namespace {

TEST(TasksFigures, TheCalendarGridAndItsRunningLine) {
    Game game;
    game.set("sign-in 30 due");
    // The place is read from a fresh copy of the layout, so the check below measures the shift and
    // not the layout's own coordinates.
    const Vec2 layoutPlace = makeNode<Layout>("WeeklyLogin")->node("nodeItems").position();
    showDialog(createWeeklyLoginLayer());
    game.wait(0.2);
    Layout& calendar = game.layout("WeeklyLogin");
    Node& grid = calendar.node("nodeItems");
    EXPECT_EQ(grid.position(), layoutPlace + Vec2(-1, -5)) << "the grid is moved by (-1, -5)";

    // Days 31 to 60: five to a row, 51 apart, and rows 58 apart downward; each cell is tagged with its day.
    const struct {
        int day;
        float x, y;
    } cells[]{{31, 0, 0}, {32, 51, 0}, {35, 204, 0}, {36, 0, -58}, {47, 51, -174}, {60, 204, -290}};
    // Day 47 is 16 cells after day 31, and 16 = 3 * 5 + 1: column 1 gives x 51, row 3 gives y
    // -174.
    for (const auto& [day, x, y] : cells) {
        const Node* cell = grid.childByTag(day);
        ASSERT_TRUE(cell) << day;
        EXPECT_EQ(cell->position(), (Vec2{x, y})) << "day " << day;
        EXPECT_FLOAT_EQ(static_cast<const Layout*>(cell)->node("itemIcon").scale(), 0.6f) << "day " << day;
    }
    EXPECT_FALSE(grid.childByTag(30)) << "the page of today's day";
    const auto nameColour = [&grid](int day) {
        return static_cast<const Layout*>(grid.childByTag(day))->node("itemName").color();
    };
    // The yellow names checked here stand at the ends of their rows; day 34, one cell before an
    // end, must differ.
    for (const int day : {35, 40, 60}) EXPECT_EQ(nameColour(day), (Color{255, 255, 0})) << "day " << day;
    EXPECT_NE(nameColour(34), (Color{255, 255, 0}));

    checkFigures(game, "calendar",
                 {
                     {"btnReceive", "tag", 31},
                     {"WeeklyLogin/spNoticeBg1", "z", 2},
                     {"WeeklyLogin/spNoticeBg2", "z", 2},
                     {"nodeTips", "child.z", 1},
                     {"nodeTips", "child.y", 1.5},
                     {"nodeTips", "child.anchorX", 0},
                     {"nodeTips", "child.anchorY", 0.5},
                 });
    const Node& line = *calendar.node("nodeTips").children().at(0);
    EXPECT_LE(line.position().x, 160) << "it runs left from 160";
    // At 50 units a second the line may cover at most 15 in 0.3 seconds, so it must still be right
    // of 145. The 0.3 leaves a margin over the 0.2 seconds waited above.
    EXPECT_GT(line.position().x, 160 - 50 * 0.3);
}

TEST(TasksFigures, TheDownloadDialog) {
    Game game;
    showDialog(createDownloadTips());
    game.wait(0.3);
    Layout& tips = game.layout("MissionDownloadTips");
    checkFigures(game, "download",
                 {
                     {"nodeModel", "turnX", 90},
                     {"nodeModel", "model.scale", 3},
                     {"nodeModel", "model.camera", 8},
                 });
    const Node& bar = *tips.node("spProgress").parent()->children().back();
    EXPECT_EQ(bar.zOrder(), 99);
    auto* camera = dynamic_cast<Camera*>(director().currentScene().childByTag(9008));
    // The lookup or the cast may give null, so the test stops here before the depth is read.
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->depth(), 100);
}

}  // namespace
}  // namespace kiv
