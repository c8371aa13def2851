/*
 * Compares the placement of figures, cameras and lights in the mode screens with fixed numbers:
 * depths, z orders, scales, turns and camera masks. Most tests open a screen over the map, let it
 * settle for two frames and hand a list of expected figures to the shared checker, while others
 * read the nodes directly. The list for the player's own card is used for both match scenes, so a
 * change to one of them that moves that card shows up here.
 */
#include <numbers>

#include "client/UI/layouts/general_share.h"
#include "client/modes/match_cards.h"
#include "client/modes/result_panels.h"
#include "modes/mode_game.h"
#include "modes/seven_stage_game.h"
#include "support/figures.h"

namespace kiv {
namespace {

void check(ModeGame& game, std::string_view layout, std::initializer_list<Figure> figures) {
    checkFigures(game.layout(layout), layout, figures);
}

// Figures hold their expected value as a float, whatever they measure, so a camera mask has to be
// converted to go into the same list as scales and turns.
const auto popupCamera = static_cast<float>(userCameraMask(camera::popupModel));

float degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

// The current scene must have a camera under this tag. A node of another kind makes the reference
// cast throw, which fails the test.
float depthOf(int cameraTag) {
    return static_cast<float>(dynamic_cast<Camera&>(*director().currentScene().childByTag(cameraTag)).depth());
}

// Looks through the direct children and returns the first spot light. It throws if there is none,
// since a reference has to refer to something.
const Light& spotOf(const Layout& page) {
    for (const Node* child : page.children()) {
        if (const auto* light = dynamic_cast<const Light*>(child); light && light->kind == Light::Kind::Spot) {
            return *light;
        }
    }
    throw std::runtime_error("no spot light");
}

/// What either match scene shows of the player's own side.
const std::initializer_list<Figure> ownCard{
    {"spriteBlack", "globalZ", -1},       {"spriteTai", "globalZ", -1},         {"spriteShape", "globalZ", -1},
    {"spriteRed", "globalZ", 100},        {"spriteBlue", "globalZ", 100},       {"spriteYellow", "globalZ", 100},
    {"labelWarrior1", "globalZ", 100},    {"labelMaster1", "globalZ", 100},     {"labelArcher1", "globalZ", 100},
    {"playerName", "globalZ", 100},       {"playLevel", "globalZ", 100},        {"labelPlayAbility", "globalZ", 100},
    {"labelLevelTip", "globalZ", 100},    {"node3DModel", "model.globalZ", 10}, {"node3DModel", "turnY", -11},
    {"node3DModel", "model.scale", 7},    {"nodePvpLevel", "turnX", 90},        {"nodePvpLevel", "model.scale", 4},
    {"nodePvpLevel", "model.globalZ", 10}};

TEST(ModeFigures, TheBossesAndBordersStandAsStated) {
    ModeGame game({"clock 2026-12-30 13:00"});
    // The endless, double elite and versus popups share these numbers: borders in front at 10000,
    // the boss behind at -300 and seen by the popup camera.
    const std::initializer_list<Figure> camerawise{{"borderLeft", "globalZ", 10000},
                                                   {"borderRight", "globalZ", 10000},
                                                   {"bossModel", "model.globalZ", -300},
                                                   {"bossModel", "model.cameraMask", popupCamera},
                                                   {"bossModel", "model.turnX", 0}};

    globals.DefaultCastleId = castle::endless;
    showDialog(CreateMapEndlessLayer(director().currentScene()));
    game.frames(2);
    check(game, "MapEndless", camerawise);
    game.page(raw(PageId::Map));

    showDialog(CreateMapDoubeElitePOPUPLayer(director().currentScene()));
    game.frames(2);
    check(game, "MapDoubeElitePOPUP", camerawise);
    game.page(raw(PageId::Map));

    showDialog(CreateMapVSPOPUPLayer(director().currentScene()));
    game.frames(2);
    check(game, "MapVSPOPUP", camerawise);
    game.page(raw(PageId::Map));

    // The world boss differs from the other three popups: its figure is turned by 180, lies at
    // depth 0 and keeps the default camera mask.
    showDialog(CreateMapWorldBossPOPUPLayer());
    game.frames(2);
    check(game, "MapWorldBossPOPUP",
          {{"borderLeft", "globalZ", 10000},
           {"bossModel1", "turnX", 180},
           {"bossModel1", "model.globalZ", 0},
           {"bossModel1", "model.cameraMask", static_cast<float>(defaultCameraMask)}});
}

TEST(ModeFigures, TheMatchScenesStandAsStated) {
    ModeGame game({"match 0"});
    globals.DefaultCastleId = castle::versus;
    director().replaceScene(CreateMapBattleMatchNetScene());
    game.frames(2);
    // In both match scenes 9001 lies deeper than 9002, but the numbers differ: -100 and -10 here,
    // 10 and 50 in the other scene below.
    EXPECT_EQ(depthOf(9001), -100);
    EXPECT_EQ(depthOf(9002), -10);
    const Light& spot = spotOf(game.layout("MapBattleMatchNet"));
    // The light keeps its angles in degrees while the expected ones are given in radians: 0.45
    // becomes about 25.78 and 0.26 about 14.90.
    EXPECT_NEAR(spot.cone, degrees(0.45f), 0.01);
    EXPECT_NEAR(spot.innerCone, degrees(0.26f), 0.01);
    EXPECT_EQ(spot.range, 10000);
    check(game, "MapBattleMatchNet",
          {{"nodeBgLeft", "globalZ", -100},
           {"nodeBgRight", "globalZ", -100},
           {"nodeMarquee1", "globalZ", -100},
           {"nodeMarquee2", "globalZ", -100},
           {"nodeZBg", "globalZ", -1000},
           {"nodePlay", "camera", matchForegroundCamera},
           {"nodeSearch", "camera", matchForegroundCamera},
           {"nodeBgLeft", "camera", matchBackgroundCamera}});
    check(game, "MapBattleMatchOwn", ownCard);

    // The partner's card is compared after a player has been found, because its name, level and
    // figure belong to that state.
    game.until("playerOtherName");
    check(game, "MapBattleMatchRein",
          {{"spriteTai", "globalZ", 0},
           {"spriteShape", "globalZ", 0},
           {"spriteBlack", "globalZ", 0},
           {"spriteRedBar", "globalZ", 100},
           {"spriteBlueBar", "globalZ", 100},
           {"spriteYellowBar", "globalZ", 100},
           {"labelWarrior1", "globalZ", 100},
           // The layout's own, so that the other two titles stand over the bars as well.
           {"labelMaster1", "globalZ", 100},
           {"labelArcher1", "globalZ", 100},
           {"playerOtherName", "globalZ", 100},
           {"OtherLevel", "globalZ", 100},
           {"OtherValue", "globalZ", 100},
           {"labelLevelTip", "globalZ", 100},
           {"node3DOtherModel", "model.globalZ", 10},
           {"node3DOtherModel", "turnY", -11},
           {"nodePvpLevel", "turnX", 90},
           {"nodePvpLevel", "model.scale", 4},
           {"nodePvpLevel", "model.globalZ", 10}});

    game.pin<&BattleData::GetMapFriend>(1);
    director().replaceScene(CreateMapBattleMatchScene(RoleId::Warrior));
    game.frames(2);
    EXPECT_EQ(depthOf(9001), 10);
    EXPECT_EQ(depthOf(9002), 50);
    check(game, "MapBattleMatchOwn", ownCard);
    // The own card is complete after two frames, but the other player's figure is checked after a
    // further 4.1 seconds. Here it lies at -300 and has a camera of its own, unlike the 10 it has
    // on the network scene's card.
    game.wait(4.1);
    check(game, "MapBattleMatch",
          {{"node3DOtherModel", "model.globalZ", -300},
           {"node3DOtherModel", "model.scale", 7},
           {"node3DOtherModel", "turnY", -11},
           {"node3DOtherModel", "camera", matchForegroundCamera},
           {"nodePvpLevel", "turnX", 90},
           {"nodePvpLevel", "model.scale", 4},
           {"nodePvpLevel", "camera", matchForegroundCamera}});
}

TEST(ModeFigures, TheSevenGatesBringTheirCamerasAndChestAsStated) {
    SevenGame game;
    game.passGatesBefore(2);
    {
        // A scene without the screen's cameras gets them at their own places among its children.
        auto bare = makeNode<Scene>();
        NodePtr screen = CreateMapStageChoiceLayer(*bare);
        // Depth and z order are separate numbers and both are checked: 9006 has depth 0 and order
        // 1, 9005 has 2 for both. Both must be children of the scene handed in, not of the screen
        // that adds them.
        for (const auto& [tag, depth, zOrder] : {std::tuple{9006, 0, 1}, std::tuple{9005, 2, 2}}) {
            const auto& eye = dynamic_cast<const Camera&>(*bare->childByTag(tag));
            EXPECT_EQ(eye.depth(), depth) << tag;
            EXPECT_EQ(eye.zOrder(), zOrder) << tag;
        }
    }
    // The same two depths are checked again at the end, this time in the scene the game itself
    // opens.
    game.openScreen();
    const Node& chest = game.chest();
    EXPECT_EQ(chest.position(), Vec2(55, 459));
    const Node& model = *chest.childByTag(100);
    EXPECT_EQ(model.scale(), 4);
    EXPECT_EQ(model.position().y, -10);
    EXPECT_EQ(model.cameraMask(), userCameraMask(camera::rewardBox));
    EXPECT_EQ(depthOf(9006), 0);
    EXPECT_EQ(depthOf(9005), 2);
}

TEST(ModeFigures, PowersAreWrittenAsTheyComeAndTheShareMascotStandsAsStated) {
    ModeGame game;
    // The half shows whether the value is written unchanged. Rounding or cutting it to a whole
    // number would fail on both panels.
    game.pin<&PlayerInfo::getBattleAbility>(23581.5);
    const auto own = CreateMapBattleMatchOwn();
    EXPECT_EQ(dynamic_cast<Layout&>(*own).label("labelPlayAbility").text(), "23581.5");
    const auto levelUp = CreateSettlementLevelUpUI(40, RoleId::Warrior);
    EXPECT_EQ(dynamic_cast<Layout&>(*levelUp).label("labelBattleValue").text(), "23581.5");

    const auto share = makeNode<GeneralShare>();
    const auto& mascot = dynamic_cast<const Model&>(*share->node("petYY3D").childByTag(100));
    EXPECT_EQ(mascot.figureName(), "mc100y24.model");
    EXPECT_EQ(mascot.scale(), 3);
    // A zero rotation means that the mascot keeps the figure's own facing, unlike the turned
    // figures on the match cards.
    EXPECT_EQ(mascot.rotation3D(), Vec3{});
}

TEST(ModeFigures, TheArenaRulesListStartsAtItsFirstPage) {
    ModeGame game;
    showDialog(CreateMapVSQuestionTips());
    game.frames(2);
    auto& list = dynamic_cast<ScrollView&>(*game.layout("MapVSQuestionTips").node("nodelist").children().at(0));
    EXPECT_EQ(list.contentSize().height, 500);
    // The offset moves the content down by 140, so that its upper end is in view. The first page
    // lies there, at 475 of the 500, and the later pages follow at lower heights.
    EXPECT_EQ(list.offset().y, -140);
    const std::vector<Node*> pages = list.container().children();
    // The loop below indexes three pages, so a wrong count has to stop the test before it.
    ASSERT_EQ(pages.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(pages[page]->position(), (Vec2{110, std::array{475.f, 365.f, 245.f}[page]})) << page;
    }
}

}  // namespace
}  // namespace kiv
