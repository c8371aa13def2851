/*
 * Compares the numbers that place and draw the guild screens with literals, on nodes of a running
 * game. Each test makes its own Game, reaches a page by taps, by direct handler calls or by adding
 * a popup to the scene, waits, and then reads nodes by outlet name, child order or tag. The waits
 * belong to the checks, because nodes are looked up as they stand at that moment. Where a lookup
 * can yield null, an assertion stops the test before the pointer is used.
 */
#include "client/guild/guild.h"
#include "client/guild/guild_views.h"
#include "client/screen.h"
#include "engine/scene/camera.h"
#include "support/figures.h"
#include "support/game.h"

// The figures that the guild's screens are built with: cameras, masks, sizes, places and scales.
namespace kiv {
namespace {

// Waits for the rank panel, then for the power label, then half a second more, so a test can read
// the info page straight away. It suits only a player who has a guild; without one the guild list
// opens instead.
void openGuild(Game& game) {
    game.tap("pressedSociaty");
    game.until("GuildInfoRank");
    game.until("lblPlayerPower");
    game.wait(0.5);
}

TEST(GuildFigures, TheSceneCamerasAndWhatEachDraws) {
    Game game;
    openGuild(game);
    const struct {
        int tag;
        int depth;
    } cameras[]{{9002, -30}, {9005, -15}, {9003, -11}, {9008, 1}, {9006, 2}, {9007, 3}};
    for (const auto& [tag, depth] : cameras) {
        // The cast yields null both for a missing tag and for a node that is no camera, so the
        // assertion below covers both cases before the depth is read.
        auto* camera = dynamic_cast<Camera*>(director().currentScene().childByTag(tag));
        ASSERT_TRUE(camera) << tag;
        EXPECT_EQ(camera->depth(), depth) << tag;
    }
    // The numbers are flags handed to userCameraMask, not finished masks. Outlets with the same
    // flag are drawn by the same camera.
    const std::pair<const char*, int> masks[]{
        {"nodeTop", 2},   {"nodeTopChat", 2}, {"nodeMarquee", 2},    {"spInfoBg", 2},
        {"spSeat", 5},    {"nodeLevelBg", 5}, {"lblPlayerLevel", 5}, {"lblJob", 5},
        {"nodeModel", 3}, {"nodeBadge", 3},   {"spMask1", 7},        {"spMask2", 7},
    };
    for (const auto& [outlet, flag] : masks) EXPECT_EQ(game.node(outlet).cameraMask(), userCameraMask(flag)) << outlet;

    Node& badge = game.node("nodeBadge");
    EXPECT_FLOAT_EQ(badge.scale(), 3);
    EXPECT_FLOAT_EQ(badge.globalZ(), -120);
    EXPECT_EQ(badge.rotation3D(), (Vec3{90, 0, 0}));

    // Leaving gives the borrowed cameras their depths back.
    game.tap("onClickBack");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("MainHome"));
}

TEST(GuildFigures, NoticeEditorAndText) {
    Game game;
    // With 2 as the last number the page offers the notice editor; with 4, set further down, it
    // shows the notice as plain text.
    game.set("guild 1001 2");
    openGuild(game);
    auto& editor = static_cast<EditBox&>(game.node("noticeEditor"));
    EXPECT_EQ(editor.size(), (Size{130, 60}));
    EXPECT_EQ(editor.position(), (Vec2{-7.5f, 22}));
    EXPECT_EQ(editor.anchor(), (Vec2{0, 0}));
    game.tap("noticeEditor");
    // Sixty backspaces are more than the 55 characters the editor takes, so the count below is of
    // the typed text alone: 70 typed, 55 kept.
    game.type(std::string(60, '\b'));
    game.type(std::string(70, 'x'));
    EXPECT_EQ(g_getStringTable(editor.text()).size(), 55u) << "the editor takes 55 characters";

    game.set("guild 1001 4");
    // The role changed while the page was open, so going to the member tab and back has the info
    // page drawn for the new role.
    game.tap("onClickMember");
    game.wait(0.5);
    game.tap("onClickInfo");
    Node& text = game.node("noticeText");
    EXPECT_LE(text.size().width, 130);
    EXPECT_FLOAT_EQ(text.position().x, -3);
    // The top edge is the fixed one, so a longer notice grows downwards: a text 30 high lies at y
    // 50, one 40 high at y 40.
    EXPECT_FLOAT_EQ(text.position().y + text.size().height, 80) << "its top edge lies at 80";
}

TEST(GuildFigures, ListCellsAndRows) {
    Game game;
    openGuild(game);
    // The outlet names the cell's content, and its parent is the row that carries the size. The
    // content's place, 65 by 8, is the middle of the 130 by 16 row.
    Node& rankRow = *game.node("GuildInfoList1").parent();
    EXPECT_EQ(rankRow.size(), (Size{130, 16}));
    EXPECT_EQ(game.node("GuildInfoList1").position(), (Vec2{65, 8}));
    checkFigures(game, "info page",
                 {
                     {"GuildInfoList1", "anchorX", 0.5},
                     {"GuildInfoList1", "anchorY", 0},
                     {"nodeModel", "part.scale", 5},
                     {"nodeModel", "part.globalZ", -300},
                 });
    game.tap("onClickMember");
    game.wait(1);
    EXPECT_EQ(game.node("member1").parent()->size(), (Size{295, 50}));
    EXPECT_EQ(game.node("member1").tag(), 9999999);
    // The handler is called directly because the boss tab's button stays hidden and cannot be
    // tapped.
    callGuildHandler("GuildMain", "onClickBoss");
    game.wait(0.5);
    EXPECT_EQ(game.node("boss1").parent()->size(), (Size{295, 135}));
    EXPECT_FLOAT_EQ(game.node("boss1/nodeAward1").scale(), 0.5f);
    EXPECT_FALSE(game.shows("boss2/nodeAward4")) << "no more than three drops";
    game.tap("boss1/btnRank");
    game.wait(0.5);
    // The ranking popup hangs on the GuildMain layout, not on the boss page whose button opened
    // it.
    EXPECT_TRUE(game.layout("GuildMain").childByTag(1234567));
}

TEST(GuildFigures, GuildListCells) {
    Game game;
    game.set("guild 0");
    // The helper would wait for the rank panel, which a player without a guild does not get, so
    // this test opens the page by itself.
    game.tap("pressedSociaty");
    game.wait(0.8);
    EXPECT_EQ(game.node("GuildMainList1").parent()->size(), (Size{295, 48}));
}

TEST(GuildFigures, TheChestAndTheLineup) {
    Game game;
    openGuild(game);
    // The chest is put on the scene without claiming an award first. The wait that follows is long
    // enough for the burst, tag 101, to be there.
    director().currentScene().add(createGuildBox(std::nullopt, 20), DlgLayerZ, 112233);
    game.wait(1.2);
    Node& chest = *game.node("nodeCenter").children().at(0);
    EXPECT_FLOAT_EQ(chest.scale(), 4.5f);
    EXPECT_FLOAT_EQ(chest.position().y, -40);
    EXPECT_EQ(chest.cameraMask(), userCameraMask(6));
    EXPECT_EQ(game.node("layerBg").cameraMask(), userCameraMask(8));
    Node* burst = game.node("nodeCenter").childByTag(101);
    ASSERT_TRUE(burst);
    EXPECT_FLOAT_EQ(burst->scale(), 2);
    EXPECT_EQ(burst->cameraMask(), userCameraMask(7));
    game.until("rewardIcon");
    EXPECT_EQ(game.node("rewardIcon").cameraMask(), userCameraMask(7));
    EXPECT_EQ(game.node("rewardIcon").zOrder(), 99);
    // Once the reward is out, a tap closes the chest, which leaves the screen free for the lineup.
    game.tap(Vec2{160, 100});
    game.wait(0.3);

    director().currentScene().add(createGuildBattleATK(), DlgLayerZ);
    game.wait(0.3);
    EXPECT_FLOAT_EQ(game.node("nodeSkill1").children().at(0)->scale(), 0.8f);
    Node& line = game.node("runningLine");
    EXPECT_EQ(line.anchor(), (Vec2{0, 0})) << "it runs by its lower left corner";
    EXPECT_LE(line.position().x, 290);
    // After 0.3 seconds the line may have run less than 25 to the left, so x must lie above 265
    // and at most at 290.
    EXPECT_GT(line.position().x, 290 - 50 * 0.5);
}

TEST(GuildFigures, TheThreeLightsOfTheModels) {
    Game game;
    openGuild(game);
    // Lights are kept in child order, and the checks below rely on it: the spot light is the
    // third, and the second has its direction compared. The count is asserted first so that the
    // indexes are valid.
    std::vector<const Light*> lights;
    for (const Node* child : game.layout("GuildMain").children()) {
        if (const auto* light = dynamic_cast<const Light*>(child)) lights.push_back(light);
    }
    ASSERT_EQ(lights.size(), 3u);
    // The cones are held in degrees while the figures are in radians: 0.26 is about 14.9 degrees
    // and 0.45 about 25.8.
    constexpr float degreesPerRadian = 180 / 3.14159265f;
    const Light& spot = *lights[2];
    EXPECT_EQ(spot.kind, Light::Kind::Spot);
    EXPECT_EQ(spot.direction, (Vec3{642, -66, -230}));
    EXPECT_EQ(spot.position3D(), (Vec3{-432, 271, 185}));
    EXPECT_NEAR(spot.innerCone, 0.26f * degreesPerRadian, 0.01);
    EXPECT_NEAR(spot.cone, 0.45f * degreesPerRadian, 0.01);
    EXPECT_FLOAT_EQ(spot.range, 10000);
    EXPECT_EQ(lights[1]->direction, (Vec3{1007, 64, 1007}));

    // Set before leaving, so that the page opened next is built with the lighting off.
    game.set("lighting 0");
    game.tap("onClickBack");
    game.wait(0.5);
    game.tap("pressedSociaty");
    game.until("GuildInfoRank");
    // The wait for the rank panel comes first; on a page not yet built this loop would pass
    // without proving anything.
    for (const Node* child : game.layout("GuildMain").children()) EXPECT_FALSE(dynamic_cast<const Light*>(child));
}

TEST(GuildFigures, MemberAndApplicantPages) {
    Game game;
    game.set("guild 1001 1");
    openGuild(game);
    game.tap("onClickMember");
    game.until("member1");
    checkFigures(game, "members",
                 {
                     {"GuildMemberList/nodeList", "z", 2},
                     {"member1", "tag", 9999999},
                     {"member1", "row.width", 295},
                     {"member1", "row.height", 50},
                     {"btnMemberList", "z", 2},
                     {"btnApplyMemList", "z", 1},
                 });
    // The chosen tab lies in front: its button goes from z 1 to 2 and the other one from 2 to 1.
    game.tap("btnApplyMemList");
    game.until("GuildApplyList");
    game.wait(0.5);
    checkFigures(game, "applicants",
                 {
                     {"GuildApplyList/nodeList", "z", 2},
                     {"btnMemberList", "z", 1},
                     {"btnApplyMemList", "z", 2},
                 });
}

TEST(GuildFigures, PopupsLieOnTheRootViewByTag) {
    Game game;
    openGuild(game);
    Layout& root = game.layout("GuildMain");
    // Handlers are called instead of tapping buttons, so a popup already open cannot keep the next
    // one from being reached. The three are then open together on the same root.
    callGuildHandler("GuildInfoRank", "onClickHurtRankTips");
    callGuildHandler("GuildMain", "onClickBoss");
    game.wait(0.5);
    callGuildHandler("GuildBoss", "onClicktips");
    callGuildHandler("GuildBossChallenge", "onClickRank", {.index = 1});
    game.wait(0.5);
    for (const int tag : {1234568, 123456, 1234567}) {
        const Node* popup = root.childByTag(tag);
        ASSERT_TRUE(popup) << tag;
        EXPECT_EQ(popup->zOrder(), 9999) << tag;
    }
    const std::vector<Node*> rows = game.layout("GuildHurtRank").list("nodeList").items();
    // An empty list has no front row to measure, so the test stops here in that case.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front()->size(), (Size{130, 16})) << "a ranking row's cell";
}

}  // namespace
}  // namespace kiv
