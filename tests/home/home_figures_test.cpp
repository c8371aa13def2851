/*
 * Holds the home page and the dialogs around it to exact numbers for place, size, scale, outline
 * and tag. Where a plain table of node, property and value will do, it goes through check to
 * checkFigures; lights, the moving shadow and the chat line are read from the nodes themselves.
 * Timing is part of the figures, since several values differ during an animation, so the waits
 * before a reading must stay long enough for the stage it describes.
 */
#include <numbers>

#include "client/home/home.h"
#include "client/home/older_controls.h"
#include "client/mvc/modules/chat/chat.h"
#include "client/screen.h"
#include "support/figures.h"

namespace kiv {
namespace {

// Puts the place name last, so that tests of the page itself can leave it out.
void check(Game& game, std::initializer_list<Figure> figures, std::string_view where = {}) {
    checkFigures(game, where, figures);
}

float degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

TEST(HomeFigures, ThePageAndItsHeroStandAsStated) {
    Game game;
    game.page(raw(PageId::Home));
    // Outlasts the hero's entrance; the facing checked below holds only after it.
    game.wait(5);
    check(game, {{"nodeMyModelBase", "x", 35},
                 {"nodeMyModelBase", "y", 60},
                 {"nodeMyModelBase", "depth", -450},
                 {"nodeMyModelBase", "scale", 1},
                 {"nodeMyModelBase", "turnY", 0},
                 {"nodeOtherModelBase", "x", 80},
                 {"nodeOtherModelBase", "y", 125},
                 {"nodeOtherModelBase", "depth", -450},
                 {"nodeMyModel", "part.scale", 9.5},
                 {"nodeMyModel", "part.globalZ", -300},
                 {"playerName", "outline", 2}});
    // The figure stands on its base itself, facing straight ahead once the entrance is over.
    EXPECT_EQ(game.node("nodeMyModel").parent(), &game.node("nodeMyModelBase"));
    EXPECT_EQ(game.node("nodeMyModel").rotation3D(), Vec3{});

    const Light* spot = nullptr;
    // The spotlight is a sibling of the model's base, not its child, so the search goes through
    // the parent. The pointer stays null if no spot is there, which the assertion catches before
    // it is used.
    for (const Node* child : game.node("nodeMyModelBase").parent()->children()) {
        if (const auto* light = dynamic_cast<const Light*>(child); light && light->kind == Light::Kind::Spot)
            spot = light;
    }
    ASSERT_NE(spot, nullptr);
    // The light keeps its angles in degrees while they are stated in radians: 0.45 comes to about
    // 25.78 degrees and 0.26 to about 14.90.
    EXPECT_NEAR(spot->cone, degrees(0.45f), 0.01);
    EXPECT_NEAR(spot->innerCone, degrees(0.26f), 0.01);
    EXPECT_EQ(spot->range, 10000);
    EXPECT_EQ(spot->position3D().x, -432);
    EXPECT_EQ(spot->direction.x, 642);
}

TEST(HomeFigures, TheShadowRunsTheClasssPathFromTheRight) {
    struct Path {
        RoleId role;
        Vec2 stop;
    };
    for (const Path path :
         {Path{RoleId::Warrior, {126, 82}}, Path{RoleId::Mage, {167, 130}}, Path{RoleId::Archer, {113, 145}}}) {
        Game game;
        // Taken from a separate copy of the layout, because the shadow on the page has already
        // been moved to its starting point when it can first be read.
        const Vec2 rest = Layout("MainHome").node("spritePlayerShade").position();
        // The role has to be pinned before the scene is created, as the shadow sets out on its
        // class's path at once.
        game.pin<&PlayerInfo::getCurrentPlayerRole>(path.role);
        mountPage(CreateMainHomeScene());
        const Node& shadow = game.node("spritePlayerShade");
        EXPECT_EQ(shadow.position().x, 380);
        EXPECT_EQ(shadow.position().y, 150);
        // The path has two legs: by 1.1 seconds the shadow has reached the stop of its class, for
        // a mage (167, 130), and after four more it stands where the layout puts it.
        game.wait(1.1);
        EXPECT_NEAR(shadow.position().x, path.stop.x, 0.01) << raw(path.role);
        EXPECT_NEAR(shadow.position().y, path.stop.y, 0.01) << raw(path.role);
        game.wait(4);
        EXPECT_NEAR(shadow.position().x, rest.x, 0.01) << raw(path.role);
        EXPECT_NEAR(shadow.position().y, rest.y, 0.01) << raw(path.role);
    }
}

TEST(HomeFigures, EachChatStripHasItsStatedWindowAndLine) {
    struct Style {
        int style;
        const char* layout;
        float width;
    };
    for (const Style style :
         {Style{1, "MainHomeChat", 216}, Style{2, "MainHomeChat2", 216}, Style{3, "MainHomeChat3", 190}}) {
        Game game;
        game.node("nodeTopChat").setChild(CreateMainHomeChat(style.style));
        game.until("Boss run");
        // A fresh copy gives the height before the strip changes it; the strip itself sets
        // nodeNotice 3 higher.
        const float laidOut = Layout(style.layout).node("nodeNotice").position().y;
        Node& notice = game.node("nodeNotice");
        EXPECT_NEAR(notice.position().y, laidOut + 3, 0.01) << style.layout;

        Node& window = *notice.children().at(0);
        const auto& line = dynamic_cast<const RichText&>(*window.children().at(0));
        // Measured with the strip's own white style, since the line's expected width is that of
        // its text plus 50.
        const float measured = measureText(line.text(), chatStyle(chatColor::white)).width;
        for (const auto& [what, value, stated] : {
                 // The line starts 10 beyond the width of its window, at 226 for the first two
                 // styles and 200 for the third, so it comes in from outside. This is read as soon
                 // as the text appears, before it has moved on.
                 std::tuple{"window width", window.size().width, style.width},
                 std::tuple{"window height", window.size().height, 20.0f},
                 std::tuple{"window anchor", window.anchor().y, 0.0f},
                 std::tuple{"line anchor", line.anchor().x + line.anchor().y, 0.0f},
                 std::tuple{"line start", line.position().x, style.width + 10},
                 std::tuple{"line drop", line.position().y, -2.0f},
                 std::tuple{"line width", line.size().width, measured + 50},
             }) {
            EXPECT_NEAR(value, stated, 0.01) << style.layout << " " << what;
        }
    }
}

TEST(HomeFigures, SettingsWordsAreOutlinedAndTheStaminaItemIsTheUseButtonsTag) {
    Game game;
    game.tap("pressedGameSet");
    game.wait(0.5);
    check(game,
          {{"txtMusic", "outline", 1},
           {"txtSound", "outline", 1},
           {"txtFatigue", "outline", 1},
           {"txtMail", "outline", 1},
           {"txtActive", "outline", 1},
           {"txtUsr", "outline", 1},
           {"txtUsrId", "outline", 1},
           {"txtCopy", "outline", 1},
           {"txtSwitchOn", "outline", 1}},
          "settings");
    // Asks the layout for the label directly, because this word is not on show while the other one
    // is.
    EXPECT_EQ(game.layout("TalSetSwitch").label("txtSwitchOff").style().outline, 1) << "the hidden word as well";
    game.tap("pressedClose");
    game.wait(0.5);

    game.set("item 19 3");
    showDialog(CreateUseVitalityTips(19));
    game.wait(0.3);
    // The button's tag is the item id given to the dialog, and the request sent by the tap must
    // name the same 19.
    check(game, {{"btnUse", "tag", 19}}, "stamina");
    game.tap("btnUse");
    EXPECT_EQ(game.logged("sendUseItemMessage(19, 1, 1)"), 1);
}

TEST(HomeFigures, VipItemRowsStandThirtyApartFromTheLowestId) {
    Game game;
    // The amounts 3, 1 and 2 do not follow the ids, so rows sorted by amount would fail the checks
    // below.
    for (const char* knob : {"item 90 3", "item 91 1", "item 92 2"}) game.set(knob);
    showDialog(CreateItemVipUse());
    game.wait(0.3);
    const float ribbon = game.node("Patron's Ribbon").sceneBox().y;
    const float key = game.node("Patron's Key").sceneBox().y;
    const float middle = game.node(kivDocInfo->GetItemName(91)).sceneBox().y;
    // Signed gaps between neighbours fix the order as well as the spacing: with the first two rows
    // swapped they would be -30 and 60.
    EXPECT_NEAR(ribbon - middle, 30, 0.01);
    EXPECT_NEAR(middle - key, 30, 0.01);
}

TEST(HomeFigures, TheConsolesBoxHoldsFiftyCharactersInThreeHundredByThirtyOne) {
    Game game;
    showDialog(CreateGMCommond());
    game.wait(0.3);
    check(game, {{"nodeInputName", "width", 300}, {"nodeInputName", "height", 31}}, "console");
    // The tap gives the box the input before anything is typed; of the sixty letters ten must then
    // be dropped.
    game.tap("nodeInputName");
    game.type(std::string(60, 'g'));
    EXPECT_EQ(game.text("nodeInputName"), std::string(50, 'g'));
}

}  // namespace
}  // namespace kiv
