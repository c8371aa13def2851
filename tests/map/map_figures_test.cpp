/*
 * Holds the map page, its stage popups and its sweep icons to exact numbers: positions, layers,
 * opacities, scales, scroll offsets and button tags. A test builds a MapGame, sets the account
 * through knobs, then drives the page by taps or calls a creator directly, and reads the finished
 * nodes back. The page tests go through openMap or openStage, because the page must stand before
 * its layouts can be looked up. The two icon tests open no page and need the game only for the
 * equipment data behind kivDocInfo.
 */
#include "client/map/dialogs.h"
#include "map/map_game.h"

#include "support/figures.h"
#include "support/gear.h"

namespace kiv {
namespace {

void check(const Layout& layout, std::initializer_list<Figure> figures, std::string_view where = "") {
    checkFigures(layout, where, figures);
}

TEST(MapFigures, ThePageStandsAsStatedOnEveryMap) {
    MapGame game;
    game.openMap();
    const Layout& page = game.layout("MapOutMainUI");
    check(page, {{"nodeCloud", "child.z", DlgLayerZ + 2}, {"nodeChat", "child.z", DlgLayerZ + 1}});

    struct Case {
        int asked;
        int shown;
        float up;
        float down;
    };
    // The asked ids 0 and 7 lie just outside the maps 1 to 6 and must end on map 1, with the arrow
    // opacities of map 1 as well. Only the two ends dim an arrow: down on map 1, up on map 6.
    for (const Case& map :
         {Case{1, 1, 255, 125}, {3, 3, 255, 255}, {6, 6, 125, 255}, {0, 1, 255, 125}, {7, 1, 255, 125}}) {
        SwitchMap(map.asked);
        EXPECT_EQ(globals.mapIdCurrent, map.shown) << map.asked;
        check(page, {{"btnMapUp", "opacity", map.up}, {"btnMapDown", "opacity", map.down}},
              format("map %d", map.asked));
    }
}

TEST(MapFigures, TheMapScrollsNoFurtherThanItsBounds) {
    MapGame game;
    game.openMap();
    auto& scroll = dynamic_cast<ScrollView&>(*game.node("nodeMap").children().at(0));
    const float y = scroll.offset().y;
    // The sheet moves sideways between -500 and 0 and not at all vertically. Asking for -700 is
    // held at -500 and 40 at 0, while -120 passes unchanged; y + 30 and y - 30 both come back to
    // y.
    for (const auto& [asked, held] : {std::pair{Vec2{-700, y + 30}, Vec2{-500, y}},
                                      {Vec2{40, y - 30}, Vec2{0, y}},
                                      {Vec2{-120, y}, Vec2{-120, y}}}) {
        scroll.setOffset(asked);
        EXPECT_EQ(scroll.offset(), held) << asked.x << " " << asked.y;
    }
}

TEST(MapFigures, TheHeroAndLightSitByTheKindOfStage) {
    struct Case {
        const char* frontier;
        float heroY;
        float lightScale;
        float lightY;
        float badgeScale;
    };
    // The badge hangs in a place inside the light, so its larger scale makes up for the smaller
    // light: 0.45 * 2.2 = 0.99, close to the 1 of the first case.
    for (const Case& stage : {Case{"frontier 50", 10, 1, 0, 1}, {"frontier 2", -10, 0.45f, -5, 2.2f}}) {
        MapGame game({stage.frontier});
        game.openMap();
        EXPECT_EQ(game.layout("MapOutAreaOne").position().y, stage.heroY) << stage.frontier;
        EXPECT_EQ(game.layout("MapOutAreaOne").zOrder(), 1) << stage.frontier;
        EXPECT_FLOAT_EQ(game.layout("MapOutAreaOne2").scale(), stage.lightScale) << stage.frontier;
        EXPECT_EQ(game.layout("MapOutAreaOne2").position().y, stage.lightY) << stage.frontier;
        EXPECT_FLOAT_EQ(game.layout("MapOutNew").scale(), stage.badgeScale) << stage.frontier;
    }
}

TEST(MapFigures, TheCrushPromptCarriesItsStageInItsButtons) {
    MapGame game({"power 99000"});
    game.openStage(135);
    game.press("pressedFighting");
    for (const char* outlet : {"btnOver", "btnBattle"})
        EXPECT_EQ(game.layout("MapNianyaTip").button(outlet).tag(), 135);
    game.press("pressedMapNianyaTipClose");

    // A prompt for stage 0 has no stage to send, so its buttons can be pressed but must log no
    // request and must leave the stage popup beneath standing.
    showDialog(CreateMapNianyaTip(0));
    game.press("pressedMapNianyaTipWellOver");
    game.press("pressedMapNianyaTipBattle");
    EXPECT_EQ(game.logged("SendGameNianYaInfo"), 0);
    EXPECT_TRUE(game.shows("MapPOPUP")) << "no stage, no battle";
}

TEST(MapFigures, SweepResultsStandInRowsAndGlideUpToTheLast) {
    // Ten tickets are more than needed: the five daily attempts of stage 7 bound the sweep, hence
    // five rows.
    MapGame game({"item 29 10"});
    game.openStage(7);
    game.press("pressedSweepTen");
    auto& list = dynamic_cast<ScrollView&>(*game.node("nodeSweepList").children().at(0));
    const std::vector<Node*> rows = list.container().children();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(list.contentSize().height, 600);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Rows are 120 high and placed by their middle, from the top down: 540, 420, 300, 180 and
        // 60 fill the 600 exactly.
        EXPECT_EQ(rows[i]->position(), Vec2(125, 540 - 120 * static_cast<float>(i))) << i;
    }
    const float start = list.offset().y;
    // The 0.4 seconds spent inside press count too, so about 0.9 seconds have passed here, still
    // short of the full second.
    game.wait(0.5);
    EXPECT_EQ(list.offset().y, start) << "it waits a second";
    game.wait(4);
    // The glide covers 3.3 rows, 120 * 3.3 = 396, after which the last row is in place.
    EXPECT_NEAR(list.offset().y, start + 120 * (5 - 1.7f), 0.5);
}

TEST(MapFigures, ASweepIconCarriesItsPieceInItsButton) {
    MapGame game;
    const EquipDbid piece = wornPiece(EquipPart::Weapon);
    for (const bool tappable : {true, false}) {
        const NodePtr icon = CreateSweepIcon(kivDocInfo->GetEquipIdByDbid(piece), piece, tappable, true);
        const Button& button = dynamic_cast<Layout&>(*icon).button("btnEquipIconClicked");
        // The tag is checked only on the tappable icon; for the other one the disabled button is
        // what matters.
        if (tappable) EXPECT_EQ(button.tag(), raw(piece));
        EXPECT_EQ(button.enabled(), tappable);
    }
}

TEST(MapFigures, ASweepIconComparesOnlyWithAPieceOfItsClassInASlot) {
    MapGame game;
    // Gives the timeline the comparison arrow played, or an empty text when its holder is hidden.
    // Visibility is tested first, so the child is read only where an arrow is expected to be.
    const auto arrowOf = [](EquipDbid piece) -> std::string {
        const NodePtr icon = CreateSweepIcon(kivDocInfo->GetEquipIdByDbid(piece), piece, true, true);
        const Node& holder = dynamic_cast<Layout&>(*icon).node("nodeArrow");
        return holder.visible() ? dynamic_cast<Layout&>(*holder.children().at(0)).lastTimeline() : "";
    };
    // A piece compared with itself and a piece for another class both get no arrow, rather than
    // one that means equal.
    for (const auto& [piece, arrow] : {std::pair{gear::betterWeapon, "up"},
                                       {gear::weakerWeapon, "down"},
                                       {gear::wornWeapon, ""},
                                       {gear::mageWeapon, ""}}) {
        EXPECT_EQ(arrowOf(piece), arrow) << raw(piece);
    }
    // The pin answers 7 for whichever piece is asked about, so it has to come after the loop,
    // which needs the real slots. The same betterWeapon that gave "up" above must now give
    // nothing.
    game.pin<&EquipmentData::GetEquipPart>(EquipPart(7));
    EXPECT_EQ(arrowOf(gear::betterWeapon), "") << "a slot that is none of the six";
}

}  // namespace
}  // namespace kiv
