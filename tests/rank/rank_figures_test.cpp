#include "rank/rank_game.h"

namespace kiv {
namespace {

TEST(RankFigures, TheSceneAndItsListsHaveTheirStatedFigures) {
    RankGame game;
    game.openRankings();
    Layout& scene = game.layout("PlayerRank");
    Node& clip = *scene.node("nodeClip").children().at(0);
    EXPECT_EQ(clip.size(), scene.node("nodeClip").size()) << "the notice's clip covers its strip";
    EXPECT_EQ(clip.children().at(0)->position(), (Vec2{0, 6}));
    EXPECT_EQ(scene.node("nodeTopChat").children().at(0)->zOrder(), DlgLayerZ);
    EXPECT_EQ(scene.node("nodeList").childCount(), 1) << "one list page at a time";

    TableView& table = game.table();
    Node& holder = game.tabPage().node("nodeList");
    EXPECT_EQ(holder.childByTag(11), &table);
    EXPECT_EQ(table.size(), holder.size());
    for (const int row : {0, 1, 3}) {
        const Rect box = table.cellBox(row);
        EXPECT_EQ(box.size(), (Size{305, 38})) << row;
        Node& cell = *table.cellAt(row);
        EXPECT_EQ(cell.size(), (Size{305, 38})) << row;
        EXPECT_EQ(cell.tag(), row);
        // Its middle lies at the middle of its row, (152.5, 19) from the row's corner.
        EXPECT_EQ(cell.position(), box.center()) << row;
        EXPECT_EQ(box.center() - Vec2(box.x, box.y), (Vec2{152.5f, 19}));
    }
    EXPECT_EQ(table.cellBox(0).top(), table.contentSize().height) << "filled from the top";

    Node& thumb = game.tabPage().node("scrollThumb");
    const float x = thumb.position().x;
    table.scrollTo(Edge::Bottom);
    game.frames(1);
    EXPECT_EQ(thumb.position().x, x) << "the thumb moves only up and down";

    game.press("pressedEquip");
    Node& icon = *game.cell(0).node("nodeEquip").children().at(0);
    EXPECT_FLOAT_EQ(icon.scale(), 0.7f);
}

}  // namespace
}  // namespace kiv
