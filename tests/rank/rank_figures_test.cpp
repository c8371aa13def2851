/*
 * Checks positions, sizes, tags and layers of the ranking scene, its tab pages and its popups
 * against fixed numbers. The tests walk the tabs through RankGame and read the page on show afresh
 * after a press, since a tab puts its own page and table in place. Two rules recur: a row is 305
 * by 38 with its cell centred in it, and the scroll thumb moves between a top that depends on the
 * page and a common end at -230.
 */
#include "rank/rank_game.h"
#include "support/captions.h"
#include "support/figures.h"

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
    // These rows must be in view without scrolling, as the cell is dereferenced straight away.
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
    // Heights grow upward, so the first row's upper edge coincides with the full height of the
    // content.
    EXPECT_EQ(table.cellBox(0).top(), table.contentSize().height) << "filled from the top";

    Node& thumb = game.tabPage().node("scrollThumb");
    const float x = thumb.position().x;
    table.scrollTo(Edge::Bottom);
    // The thumb takes its place from the table as frames run, so one has to pass before it is
    // read.
    game.frames(1);
    EXPECT_EQ(thumb.position().x, x) << "the thumb moves only up and down";

    game.press("pressedEquip");
    Node& icon = *game.cell(0).node("nodeEquip").children().at(0);
    // 0.7 has no exact binary form; the comparison allows for the last few bits.
    EXPECT_FLOAT_EQ(icon.scale(), 0.7f);
}

TEST(RankFigures, NoListPageHeadsItsColumnsOrFiguresWithWordsOfItsOwn) {
    RankGame game;
    game.openRankings();
    // The order matters: the endless, battle and double buttons belong to the stage page and can
    // be pressed only after pressedStage has opened it.
    for (const char* tab : {"pressedAtk", "pressedLevel", "pressedEquip", "pressedVS", "pressedStage",
                            "pressedEndlessRank", "pressedBattleRank", "pressedDoubleRank"}) {
        game.press(tab);
        EXPECT_EQ(captionsOfItsOwn(game.tabPage()), std::vector<std::string>{}) << tab;
    }
}

TEST(RankFigures, EveryTabPageHasItsTableRowsThumbAndCellKind) {
    struct PageFigures {
        const char* press;
        const char* layout;
        double thumbTop;
        const char* field;  ///< A figure that only the page's cell kind fills.
    };
    RankGame game;
    game.openRankings();
    // The rankings open on the power page, so it comes last here and is reached by a real change
    // of tab. The thumb's top is 85 on the level and versus pages and 55 on the other three.
    for (const PageFigures& page : {PageFigures{"pressedLevel", "PlayerRankLV", 85, "LVAbility"},
                                    PageFigures{"pressedEquip", "PlayerRankEquip", 55, "txtEquipAbility"},
                                    PageFigures{"pressedStage", "PlayerRankStage", 55, "labelNowElite"},
                                    PageFigures{"pressedVS", "PlayerRankVs", 85, "labelVsScore"},
                                    PageFigures{"pressedAtk", "PlayerRankAtk", 55, "txtBattleAbility"}}) {
        game.press(page.press);
        Layout& shown = game.tabPage();
        // Stops at a wrong page, since the figures that follow are looked up by names belonging to
        // this one.
        ASSERT_EQ(shown.layoutName(), page.layout);
        checkFigures(shown, page.layout,
                     {{"scrollThumb", "y", page.thumbTop}, {"scrollThumb", "x", 157}, {"nodeList", "child.tag", 11}});
        TableView& table = game.table();
        EXPECT_EQ(table.size(), shown.node("nodeList").size()) << page.layout;
        // Row 3 is read below, so at least four rows are needed.
        ASSERT_GT(table.count(), 3) << page.layout;
        for (const int row : {0, 3}) {
            EXPECT_EQ(table.cellBox(row).size(), (Size{305, 38})) << page.layout << " row " << row;
            Layout& cell = game.cell(row);
            EXPECT_EQ(cell.tag(), row) << page.layout;
            EXPECT_EQ(cell.position() - Vec2(table.cellBox(row).x, table.cellBox(row).y), (Vec2{152.5f, 19}))
                << page.layout << " row " << row;
            // The label is looked up inside the row's cell, not the page, because a footer may use
            // the same name, as labelNowElite does on the stage page.
            EXPECT_FALSE(cell.label(page.field).text().empty()) << page.layout << " " << page.field;
        }
        // The place is written only from the fourth row on, as 4.
        EXPECT_EQ(game.cell(3).label("txtRank").text(), "4") << page.layout;
        table.scrollTo(Edge::Bottom);
        game.frames(1);
        // A list that fits its view has no way to travel, so the thumb is expected at -230 only
        // when the two offsets differ.
        if (table.maxOffset().y > table.minOffset().y) {
            checkFigures(shown, page.layout, {{"scrollThumb", "y", -230}, {"scrollThumb", "x", 157}});
        }
    }
}

TEST(RankFigures, ThePopupsStandOnTheRunningSceneAtTheDialogLayer) {
    RankGame game;
    game.openRankings();
    const auto standsOnTheScene = [&](const char* popup) {
        // A failed ASSERT leaves only this lambda; the test itself goes on to the next popup.
        ASSERT_TRUE(game.shows(popup)) << popup;
        Layout& shown = game.layout(popup);
        // Compared by address: the popup must hang directly on the running scene, not on the
        // PlayerRank layout inside it.
        EXPECT_EQ(shown.parent(), &director().currentScene()) << popup;
        EXPECT_EQ(shown.zOrder(), DlgLayerZ) << popup;
    };
    game.press("clickShowRule");
    standsOnTheScene("PlayerRankRRule");
    game.press("pressedRuleClose");

    game.press("pressedLevel");
    game.tapRow(game.otherRow(RankListType::Level));
    standsOnTheScene("PlayerRankPlayerDetail");
    // This popup closes on a touch of itself. It must be out of the way before the gear tab can be
    // pressed.
    EXPECT_TRUE(game.tap(game.layout("PlayerRankPlayerDetail")));
    game.wait(0.3);

    game.press("pressedEquip");
    game.tapRow(game.ownRow(RankListType::Weapon));
    standsOnTheScene("PlayerRankEquipLayer");
}

TEST(RankFigures, TheGearFooterWritesTheSlotsBestPowerAsTheCoreGivesIt) {
    // A whole power is written without a decimal point and a fraction is kept. Cutting to an
    // integer would show 2290 for both values. The pin has to come before the page is opened, so
    // each value gets a new game.
    for (const auto& [power, shown] : {std::pair{2290.0, "2290"}, {2290.5, "2290.5"}}) {
        RankGame game;
        game.pin<&PlayerInfo::getHighestEquipAbility>(power);
        game.openRankings();
        game.press("pressedEquip");
        EXPECT_EQ(game.tabPage().label("txtMyBattleAbility21").text(), shown);
        game.press("pressedRing");
        EXPECT_EQ(game.tabPage().label("txtMyBattleAbility25").text(), shown);
    }
}

}  // namespace
}  // namespace kiv
