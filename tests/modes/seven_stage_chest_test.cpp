/*
 * Checks the reward strips of the seven-stage mode, on its battle screen and in the chest lists,
 * and the dialog in which a chest opens. The strip tests run a table of castles through one shared
 * check of positions, sizes and scrolling. The chest tests follow the opening over time: taps that
 * come too early are ignored, the light and sound come once, and closing sends a single event. One
 * of them removes a chest's figure from the resources to show that the dialog still runs to its
 * end without it.
 */
#include <filesystem>

#include "engine/platform/resource.h"
#include "engine/render/figure.h"
#include "engine/runtime.h"
#include "engine/ui/model.h"
#include "engine/ui/scroll_view.h"
#include "modes/seven_stage_game.h"

namespace kiv {
namespace {

ScrollView& stripIn(Node& holder) { return dynamic_cast<ScrollView&>(*holder.children().at(0)); }

// The step is the whole distance the strip can scroll, which is its content less the visible
// width: content of 240 with a step of 40 leaves 200 in view.
struct StripCase {
    CastleUid castle;
    float viewX;
    float contentWidth;
    Vec2 firstIcon;
    Vec2 secondIcon;
    float step;  ///< 0 for a strip that does not scroll.
    float iconScale;
};

// A failed assertion here leaves this function but not the test that called it, so the remaining
// cases still run.
void checkStrip(Driver& game, Layout& screen, Node& holder, const StripCase& c) {
    ScrollView& view = stripIn(holder);
    const std::vector<Node*> icons = view.container().children();
    // A castle that is no gate is counted with the drops of the first gate. The exact count has to
    // hold before the icons are indexed, and each case needs at least two of them.
    ASSERT_EQ(std::ssize(icons), kivDocInfo->GetCastleDropAmount(seven::gateOrFirst(c.castle))) << c.castle;
    EXPECT_FLOAT_EQ(view.position().x, c.viewX) << c.castle;
    EXPECT_FLOAT_EQ(view.contentSize().width, c.contentWidth) << c.castle;
    EXPECT_EQ(icons[0]->position(), c.firstIcon) << c.castle;
    EXPECT_EQ(icons[1]->position(), c.secondIcon) << c.castle;
    EXPECT_FLOAT_EQ(icons[0]->scale(), c.iconScale) << c.castle;
    EXPECT_EQ(view.scrollEnabled(), c.step != 0) << c.castle;
    EXPECT_EQ(screen.node("nodeRightArrow").childCount(), c.step != 0 ? 1 : 0) << c.castle;
    if (c.step == 0) return;

    // Two steps right reach the end and stop there; one step left comes back.
    const std::string right = screen.find("nodeHomeTop") ? "pressedRightBtn" : "pressedRightShowBtn";
    // The two screens name their arrow buttons differently. The presence of nodeHomeTop tells the
    // battle screen from the chest list.
    const std::string left = screen.find("nodeHomeTop") ? "pressedLeftBtn" : "pressedLeftShowBtn";
    game.frames(1);
    EXPECT_FALSE(screen.node("nodeLeftArrow").visible()) << c.castle;
    game.tap(right);
    game.frames(1);
    EXPECT_FLOAT_EQ(view.offset().x, -c.step) << c.castle;
    EXPECT_TRUE(screen.node("nodeLeftArrow").visible()) << c.castle;
    EXPECT_FALSE(screen.node("nodeRightArrow").visible()) << c.castle;
    game.tap(right);
    game.frames(1);
    EXPECT_FLOAT_EQ(view.offset().x, -c.step) << c.castle;
    game.tap(left);
    game.frames(1);
    EXPECT_FLOAT_EQ(view.offset().x, 0) << c.castle;
    EXPECT_TRUE(screen.node("nodeRightArrow").visible()) << c.castle;
}

TEST(SevenStageStrip, TheBattleScreenUsesItsOwnFigures) {
    for (const auto& [gate, c] : {std::pair{1, StripCase{31001, 0, 120, {70, 16}, {103, 16}, 0, 0.55f}},
                                  {6, StripCase{31006, 0, 210, {20, 16}, {53, 16}, 0, 0.55f}},
                                  {7, StripCase{31007, 0, 240, {20, 16}, {53, 16}, 35, 0.55f}}}) {
        // A new game for each case keeps the gates passed in one from counting in the next.
        // Passing those before the wanted gate makes the screen open on it.
        SevenGame game({"frontier 168", "checkpoint 58"});
        game.passGatesBefore(gate);
        game.openScreen();
        checkStrip(game, game.screen(), game.screen().node("dropNodeList"), c);
    }
}

TEST(SevenStageStrip, TheChestListsUseTheirOwnFigures) {
    // Shorter lists are centred by moving the view: 120 of content puts it at 40, while 240 starts
    // at 0 and is the one that scrolls. The last castle is no gate and gets the figures of the
    // first.
    for (const StripCase& c : {StripCase{31001, 40, 120, {20, 20}, {60, 20}, 0, 0.75f},
                               {31004, 3, 200, {20, 20}, {60, 20}, 0, 0.75f},
                               {31006, 0, 240, {20, 20}, {60, 20}, 40, 0.75f},
                               {40000, 40, 120, {20, 20}, {60, 20}, 0, 0.75f}}) {
        SevenGame game;
        Node& dialog = showDialog(CreateBoxInfoLayer(c.castle, c.castle == 31004));
        game.frames(1);
        auto& info = dynamic_cast<Layout&>(dialog);
        checkStrip(game, info, info.node("nodeList"), c);
        const int gate = seven::gateOf(seven::gateOrFirst(c.castle));
        EXPECT_EQ(info.sprite("BattleBox").pictureName(), format("ic_map_bt_box_%d.png", gate));
        EXPECT_EQ(info.sprite("BattleBoxName").pictureName(), format("ic_map_bt_txt_name%d.png", gate));
    }
}

TEST(SevenStageChest, TheOpeningListsAtMostSixRewardsAndClosesOnceItHasOpened) {
    struct Case {
        const char* mail;
        int rows;
        CastleUid castle;
        float scale;
        std::string_view light;
    };
    // The cases cover a list cut to six rows, a single reward and no mail at all. The last castle
    // is no gate and still gets a chest and a light.
    for (const Case& c :
         {Case{"mail-gift 3 5 1 9 2 10 3 11 4 12 5 13 6 14 7 15 8", 6, 31005, 5, "MapBattleSevenBoxLight"},
          {"mail-gift 3 5 10", 1, 31004, 6, "MapBattleSevenBoxLight2"},
          {"", 0, 40000, 6, "MapBattleSevenBoxLight"}}) {
        SevenGame game;
        if (*c.mail) game.set(c.mail);
        game.frames(2);
        game.clearJournal();
        showDialog(CreateBoxBonusLayer(director().currentScene(), c.castle));
        game.frames(1);
        Layout& box = game.layout("MapBattleSevenBox");
        int shown = 0;
        for (int row = 1; row <= 6; ++row) shown += box.node(format("node%d", row)).visible() ? 1 : 0;
        EXPECT_EQ(shown, c.rows) << c.castle;
        auto& chest = dynamic_cast<Model&>(*box.node("boxLightNode").children().at(0));
        EXPECT_FLOAT_EQ(chest.scale(), c.scale) << c.castle;

        // After 3 seconds the chest has burst, as the sound and the light show, but the dialog
        // does not accept a tap yet.
        game.wait(3);
        game.tap(canvasCenter);
        game.frames(2);
        EXPECT_TRUE(game.shows("MapBattleSevenBox")) << c.castle;
        EXPECT_EQ(game.logged("sound UI_viplevelup"), 1) << c.castle;
        EXPECT_EQ(dynamic_cast<Layout&>(*box.node("ShowBoxFrame").children().at(0)).layoutName(), c.light) << c.castle;
        game.wait(2);
        // Two taps are sent once closing is possible. The event count of 1 shows that the second
        // does not close the dialog again.
        game.tap(canvasCenter);
        game.tap(canvasCenter);
        game.frames(2);
        EXPECT_FALSE(game.shows("MapBattleSevenBox")) << c.castle;
        EXPECT_EQ(game.logged("event CloseSevenBoxes"), 1) << c.castle;
    }
}

/// Takes a chest's figure out of the resources, as a damaged download would, while it lives.
class ChestFigureMissing {
public:
    // Writes a copy of the figure list without this entry and adds its folder to the search path,
    // so that the copy is found instead of the full list. The purge comes last, because figures
    // already loaded would otherwise still be handed out.
    explicit ChestFigureMissing(std::string_view figure) {
        const std::string models = "models/seven_stages.json";
        Json entries = readJsonObject(models);
        entries.erase(figure);
        std::filesystem::create_directories(folder_ / "models");
        writeFileAtomically((folder_ / models).string(), entries.dump());
        files().addSearchPath(folder_.string(), true);
        runtime().figures().purge();
    }
    // The folder leaves the search path before it is deleted, so no lookup can land in it. The
    // purge makes the next load read the full list again.
    ~ChestFigureMissing() {
        files().removeSearchPath(folder_.string());
        runtime().figures().purge();
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_ = std::filesystem::path(files().writablePath()) / "without-a-chest";
};

TEST(SevenStageChest, WithoutItsFigureTheChestStillBurstsAndCanBeClosed) {
    SevenGame game;
    game.set("mail-gift 3 5 10");
    game.frames(2);
    // Declared after the game, so it is destroyed first and puts the resources back while the game
    // still exists. The assertion below makes sure that the figure really is gone.
    const ChestFigureMissing missing("zybx04");
    ASSERT_FALSE(Model::create("zybx04"));
    game.clearJournal();
    showDialog(CreateBoxBonusLayer(director().currentScene(), 31004));
    game.frames(1);
    Layout& box = game.layout("MapBattleSevenBox");
    EXPECT_EQ(box.node("boxLightNode").childCount(), 0);

    // With no figure there is no opening movement to wait for, so the sound comes within half a
    // second.
    game.wait(0.5);
    EXPECT_EQ(game.logged("sound UI_viplevelup"), 1) << "the burst comes at once";
    game.wait(1);
    EXPECT_EQ(dynamic_cast<Layout&>(*box.node("ShowBoxFrame").children().at(0)).layoutName(),
              "MapBattleSevenBoxLight2");
    // This tap comes about 1.5 seconds after opening and must be ignored. The burst comes sooner
    // without a figure, but the wait before closing does not disappear with it.
    game.tap(canvasCenter);
    game.frames(2);
    EXPECT_TRUE(game.shows("MapBattleSevenBox")) << "the gate is not open yet";
    game.wait(2);
    game.tap(canvasCenter);
    game.tap(canvasCenter);
    game.frames(2);
    EXPECT_FALSE(game.shows("MapBattleSevenBox"));
    EXPECT_EQ(game.logged("event CloseSevenBoxes"), 1);
}

TEST(SevenStageChest, TheLightFollowsTheGate) {
    SevenGame game;
    // The values 0 and 31008 lie just outside the seven gates and get the first light, as do all
    // gates but the third, fourth and seventh.
    for (const CastleUid castle : {0, 31001, 31002, 31003, 31004, 31005, 31006, 31007, 31008}) {
        const bool second = castle == 31003 || castle == 31004 || castle == 31007;
        EXPECT_EQ(dynamic_cast<Layout&>(*CreateShowBoxLightNode(castle)).layoutName(),
                  second ? "MapBattleSevenBoxLight2" : "MapBattleSevenBoxLight")
            << castle;
    }
}

}  // namespace
}  // namespace kiv
