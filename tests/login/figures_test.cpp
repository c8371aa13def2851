/*
 * Pins the numbers with which the login, camp and role screens are built. Most tests hand a table
 * of outlet, property and expected text to expectFigures, which looks each node up through a
 * callback and compares the text that figure writes. Values that need arithmetic, such as thumb
 * travel, badge places and light cones, are checked directly on the nodes. A screen has to be
 * opened and given time to settle before its nodes are read.
 */
#include <sstream>

#include "client/UI/layouts/game_login_update.h"
#include "client/login/login.h"
#include "client/login/login_scenes.h"
#include "client/screen.h"
#include "client/widgets/request_guard.h"
#include "support/game.h"

// The figures that the login's screens are built with: places, sizes, anchors, depths and colours.
namespace kiv {
namespace {

/// One figure of a node, written the way the table writes it.
std::string figure(const Node& node, std::string_view property) {
    // Numbers take the stream's default form, so 160 is written without decimals and 10.5 as it
    // stands; table values must follow that. A property that no branch knows gives an empty text,
    // so a misspelt one fails instead of passing unseen.
    std::ostringstream out;
    if (property == "position") out << node.position().x << " " << node.position().y;
    if (property == "position3D")
        out << node.position3D().x << " " << node.position3D().y << " " << node.position3D().z;
    if (property == "size") out << node.size().width << " " << node.size().height;
    if (property == "anchor") out << node.anchor().x << " " << node.anchor().y;
    if (property == "z") out << node.zOrder();
    if (property == "globalZ") out << node.globalZ();
    if (property == "rotation3D")
        out << node.rotation3D().x << " " << node.rotation3D().y << " " << node.rotation3D().z;
    // The casts make the stream write each channel as a number, where a byte would come out as a
    // character.
    if (property == "color") out << int(node.color().r) << " " << int(node.color().g) << " " << int(node.color().b);
    if (property == "parent") out << node.parent()->name();
    if (property == "outline") {
        // Outline applies to labels; the cast to a reference throws for any other node. The text
        // is the width followed by red, green and blue.
        const TextStyle& style = dynamic_cast<const Label&>(node).style();
        out << style.outline << " " << int(style.outlineColor.r) << " " << int(style.outlineColor.g) << " "
            << int(style.outlineColor.b);
    }
    return out.str();
}

// A row of an expected table. The views point into string literals, so the row owns nothing.
struct Figure {
    std::string_view outlet;
    std::string_view property;
    std::string_view value;
};

// The callback decides where an outlet is looked up: in one layout, in the whole game or, for a
// panel checked on itself, nowhere at all.
void expectFigures(const std::function<Node&(std::string_view)>& find, std::initializer_list<Figure> figures) {
    for (const auto& [outlet, property, value] : figures) {
        EXPECT_EQ(figure(find(outlet), property), value) << outlet << " " << property;
    }
}

TEST(LoginFigures, TheLoginScreenItsPanelAndSideBars) {
    Game game{Profile::Veteran, Driver::Start::Login};
    game.until("btnStart");
    GameLoginUpdate* found = nullptr;
    // The panel is recognised by its type among the direct children, which works although it is
    // hidden.
    for (Node* child : game.layout("GameLogin").children()) {
        if (auto* panel = dynamic_cast<GameLoginUpdate*>(child)) found = panel;
    }
    ASSERT_TRUE(found) << "the panel waits, hidden, for a download";
    GameLoginUpdate& panel = *found;
    // The lookup ignores the name and returns the panel itself, so the outlet's name serves just
    // to label a failure.
    expectFigures([&](std::string_view) -> Node& { return panel; },
                  {{"GameLoginUpdate", "position", "160 60"}, {"GameLoginUpdate", "z", "10"}});
    expectFigures([&](std::string_view name) -> Node& { return panel.node(name); },
                  {{"barDownload", "parent", "nodeProgress"},
                   {"barDownload", "position", "10.5 0"},
                   {"barDownload", "z", "99"},
                   {"barUnpack", "parent", "nodeProgress2"},
                   {"barUnpack", "position", "10.5 0"},
                   {"barUnpack", "z", "99"}});
    // An outline of "1 0 0 0" reads as width 1 in black.
    expectFigures([&](std::string_view name) -> Node& { return game.node(name); },
                  {{"sideBarLeft", "position", "-80 0"},
                   {"sideBarLeft", "size", "80 568"},
                   {"sideBarLeft", "z", "9999999"},
                   {"sideBarLeft", "color", "0 0 0"},
                   {"sideBarRight", "position", "320 0"},
                   {"sideBarRight", "size", "80 568"},
                   {"sideBarRight", "z", "9999999"},
                   {"sideBarRight", "color", "0 0 0"},
                   {"lblStrMain", "outline", "1 0 0 0"},
                   {"lblStrRes", "outline", "1 0 0 0"},
                   {"lblResversion", "outline", "1 0 0 0"},
                   {"lblMainVersion", "outline", "1 0 0 0"}});
}

TEST(LoginFigures, ThePickersRowsTabsAndThumb) {
    Game game{Profile::Veteran, Driver::Start::Login};
    // The servers are set first and the opening event is sent after them, so that the login takes
    // up the new list before the picker opens.
    game.set("servers 120");
    for (const char* server : {"server 7 1 1", "server 9 2 1"}) game.set(server);
    brik::send(g_Event.login.open);
    game.frames(2);
    game.until("btnChangeServer");
    game.tap("btnChangeServer");
    const Layout& picker = game.layout("GameLogChange");

    Node& recommended = picker.node("nodeRecomend");
    // Stops here on a wrong count, since the next lines index the children.
    ASSERT_EQ(recommended.childCount(), 3);
    EXPECT_EQ(recommended.children()[0]->position(), (Vec2{0, 0}));
    EXPECT_EQ(recommended.children()[1]->position(), (Vec2{-116, -50}));
    EXPECT_EQ(recommended.children()[2]->position(), (Vec2{0, -50}));

    // The picker has two lists and shows one of them. The visible one is taken here, and the
    // checks further down settle that it is nodeListView2.
    ListView& list = picker.list(picker.node("nodeListView").visible() ? "nodeListView" : "nodeListView2");
    Node& row = *list.items().front();
    Layout& entry = dynamic_cast<Layout&>(*row.children().front());
    EXPECT_EQ(row.size(), (Size{250, 40}));
    ASSERT_EQ(row.childCount(), 2);
    // Two entries share a row 250 wide and 40 high. Each stands in the middle of its half, at 250
    // / 4 = 62.5 and at three times that, 187.5, and halfway up at 20.
    EXPECT_EQ(row.children()[0]->position(), (Vec2{62.5, 20}));
    EXPECT_EQ(row.children()[1]->position(), (Vec2{187.5, 20}));
    EXPECT_EQ(entry.node("btnClick").zOrder(), 999);

    // Two rows of recommended servers push the tabs, the bar and the thumb 35 down from where the layout has them.
    expectFigures([&](std::string_view name) -> Node& { return picker.node(name); },
                  {{"nodeTab", "position", "160 367"},
                   {"spBar", "size", "3 297"},
                   {"spPoint", "position", "289 333.5"},
                   {"nodeListView2", "size", "250 305"}});
    EXPECT_TRUE(picker.node("nodeListView2").visible());
    EXPECT_TRUE(picker.node("spBg2").visible());
    EXPECT_FALSE(picker.node("nodeListView").visible());

    const Layout& tab = game.layout("GameTabButton");
    EXPECT_EQ(tab.size(), (Size{53, 25}));
    expectFigures([&](std::string_view name) -> Node& { return tab.node(name); },
                  {{"btnTab2", "size", "51 24"}, {"btnTab2", "anchor", "0.5 1"}, {"btnTab2", "position", "26.5 24.5"}});

    // Held down, a tab shows the current tab's frame; once chosen it keeps that frame and the old one loses it.
    auto& second = dynamic_cast<Sprite&>(*game.node("51-100").parent());
    const Vec2 point = second.sceneBox().center();
    // A touch in the picker's first moment would be taken for a bounce of the tap that opened it.
    game.wait(doubleTapSeconds);
    director().touchDown(point);
    // The touch is still down here, so this reads the pressed look; the same frame after the
    // release is the chosen look.
    game.frames(1);
    EXPECT_EQ(second.pictureName(), "ic_post_svr_button_ylw1");
    director().touchUp(point);
    game.frames(1);
    EXPECT_EQ(second.pictureName(), "ic_post_svr_button_ylw1");
    EXPECT_EQ(dynamic_cast<Sprite&>(*game.node("1-50").parent()).pictureName(), "ic_post_svr_button_ylw2");
    // Goes back to the first tab, so that the travel below is measured there.
    game.tap("1-50");

    // The thumb travels the bar's height less 15, whatever the thumb's own height.
    const float start = picker.node("spPoint").position().y;
    list.scrollTo(Edge::Bottom);
    game.frames(1);
    // For a bar of 297 the whole way is 297 - 15 = 282.
    EXPECT_FLOAT_EQ(picker.node("spPoint").position().y, start - (picker.node("spBar").size().height - 15));
}

TEST(LoginFigures, TheNoticeThumbWaitsForTheFirstStretch) {
    Game game;
    std::string text = "notice Long";
    for (int line = 0; line < 30; ++line) text += "<fs=4 con=A line></p>";
    game.set(text);
    showDialog(createGameNotice(false));
    game.wait(0.3);
    const Layout& notice = game.layout("GameNotice");
    ScrollView& view = notice.scroll("nodeList");
    const Node& thumb = notice.node("spPoint");
    const float start = thumb.position().y;
    const float bar = notice.node("sprScroll").size().height;
    // The part of the text that does not fit. It must be above zero, or there would be nothing to
    // scroll and the stops below would mean nothing.
    const float hidden = view.contentSize().height - view.size().height;
    ASSERT_GT(hidden, 0);

    // The thumb moves by the bar's height times the share, less 15, and stays put while that is
    // below zero. Were the bar 200 high, a share of 0.05 would give 10 and no movement, 0.5 would
    // give 100 - 15 = 85, and the end 185.
    const struct {
        float shown;  // the share of the hidden height scrolled past
        float place;
    } stops[]{{0, start}, {0.05f, start}, {0.5f, start - bar * 0.5f + 15}, {1, start - (bar - 15)}};
    for (const auto& [shown, place] : stops) {
        // The offset runs from minus the hidden height at the top of the text to 0 at its end,
        // which is why the share is turned round.
        view.setOffset({0, -hidden * (1 - shown)});
        game.frames(1);
        EXPECT_NEAR(thumb.position().y, place, 0.01) << shown;
    }
}

TEST(LoginFigures, TheNamingBoxAndTheCamp) {
    Game game;
    showDialog(CreateChoiceRoleNameFrame());
    game.wait(0.5);
    expectFigures(
        [&](std::string_view name) -> Node& { return game.node(name); },
        {{"EditName", "parent", "nodeInputName"}, {"EditName", "position", "-6 0"}, {"EditName", "size", "160 31"}});

    game.open("CampMainUI");
    // The two models mirror each other: the same height and depth, opposite x and opposite turns
    // of 45 degrees. Their global depth repeats their z of -530, well apart from the backgrounds
    // at -2000.
    expectFigures([&](std::string_view name) -> Node& { return game.node(name); },
                  {{"spriteBg1", "globalZ", "-2000"},
                   {"spriteBg2", "globalZ", "-2000"},
                   {"nodeModelRight", "position3D", "100 24 -530"},
                   {"nodeModelRight", "globalZ", "-530"},
                   {"nodeModelRight", "rotation3D", "0 -45 0"},
                   {"nodeModelLeft", "position3D", "-100 24 -530"},
                   {"nodeModelLeft", "globalZ", "-530"},
                   {"nodeModelLeft", "rotation3D", "0 45 0"}});

    // Lights: ambient, directional and a spot whose angles are given in radians.
    std::vector<const Light*> lights;
    // Lights are gathered in the order of the children, and the checks below rely on it: ambient
    // first, then directional, then the spot.
    for (const Node* child : game.layout("CampMainUI").children()) {
        if (const auto* light = dynamic_cast<const Light*>(child)) lights.push_back(light);
    }
    ASSERT_EQ(lights.size(), 3u);
    EXPECT_EQ(lights[0]->color(), (Color{200, 200, 200}));
    EXPECT_EQ(lights[1]->direction, (Vec3{1007, 64, 1007}));
    EXPECT_EQ(lights[1]->color(), (Color{255, 255, 255}));
    const Light& spot = *lights[2];
    EXPECT_EQ(spot.color(), (Color{7, 5, 30}));
    EXPECT_EQ(spot.direction, (Vec3{642, -66, -230}));
    EXPECT_EQ(spot.position3D(), (Vec3{-432, 271, 185}));
    // The light holds its cones in degrees, so 0.26 radians is expected as about 14.9 and 0.45 as
    // about 25.8.
    EXPECT_NEAR(spot.innerCone, 0.26 * 180 / 3.14159265, 1e-3);
    EXPECT_NEAR(spot.cone, 0.45 * 180 / 3.14159265, 1e-3);
    EXPECT_FLOAT_EQ(spot.range, 10000);

    // The camera hangs on the scene and not on the camp's layout, so it is found there by its tag.
    auto* eye = dynamic_cast<Camera*>(director().currentScene().childByTag(9001));
    ASSERT_TRUE(eye);
    EXPECT_EQ(eye->position3D(), (Vec3{0, 230, 0}));
    ASSERT_TRUE(eye->perspective());
    // 640 by 1136 has the same proportions as a canvas of 320 by 568.
    EXPECT_FLOAT_EQ(eye->perspective()->aspect, 640.0f / 1136);
    EXPECT_FLOAT_EQ(eye->perspective()->nearest, 1);
    EXPECT_FLOAT_EQ(eye->perspective()->farthest, 2000);
    // Eye and target share x 0 and height 230, so the camera looks level along negative z.
    EXPECT_EQ(eye->perspective()->target, (Vec3{0, 230, -400}));
    EXPECT_TRUE(director().currentScene().childByTag(9002));
}

TEST(LoginFigures, TheRoleWheelAndItsPages) {
    Game game;
    // The three pages differ in the scale of their demo sprite; all the other figures in the loop
    // hold for each of them.
    const struct {
        const char* screen;
        float demoScale;
    } pages[]{{"ChoiceRoleWarrior", 2}, {"ChoiceRoleMaster", 1.05f}, {"ChoiceRoleArcher", 1.2f}};
    for (const auto& [screen, demoScale] : pages) {
        game.open(screen);
        const Layout& wheel = game.layout("ChoiceRolePointer");
        expectFigures(
            [&](std::string_view name) -> Node& { return wheel.node(name); },
            {{"bgLayer", "z", "-99"}, {"borderLeft", "globalZ", "10000"}, {"borderRight", "globalZ", "10000"}});
        // The page is a child of the wheel with tag 1101. Its z of -1 lies between the background
        // at -99 and children at the default 0.
        Node* page = wheel.childByTag(1101);
        ASSERT_TRUE(page) << screen;
        EXPECT_EQ(page->zOrder(), -1) << screen;
        EXPECT_FLOAT_EQ(dynamic_cast<Layout&>(*page).node("sprDemo").scale(), demoScale) << screen;

        Node& roles = wheel.node("nodeRoles");
        // The wheel is turned by -45 and each badge by 45, so the two cancel out and the badges
        // stand upright.
        EXPECT_FLOAT_EQ(roles.rotation(), -45) << screen;
        const auto badges = roles.children();
        ASSERT_EQ(badges.size(), 9u) << screen;
        for (int i = 0; i < 9; ++i) {
            // Nine badges, 40 degrees apart, fill the circle of 360 at a radius of 150. Badge 0
            // sits at (150, 0) and badge 1 at about (114.9, 96.4), measured before the wheel's own
            // turn.
            const float angle = static_cast<float>(i) * 40 * 3.14159265f / 180;
            EXPECT_NEAR(badges[i]->position().x, 150 * std::cos(angle), 1e-3) << screen << " " << i;
            EXPECT_NEAR(badges[i]->position().y, 150 * std::sin(angle), 1e-3) << screen << " " << i;
            EXPECT_FLOAT_EQ(badges[i]->rotation(), 45) << screen << " " << i;
            // Badge 0 has full size on all three pages, and the other eight are drawn at 0.7.
            EXPECT_FLOAT_EQ(badges[i]->scale(), i == 0 ? 1 : 0.7f) << screen << " " << i;
        }
    }
}

TEST(LoginFigures, TheOlderServerListStandsOnItsRows) {
    Game game;
    showDialog(CreateGameLogChange());
    game.wait(0.5);
    Node& list = game.node("lvServer");
    EXPECT_EQ(list.size(), (Size{300, 200}));
    // The row is reached from an entry inside it, as the parent of the GameLogServer layout.
    const Node& row = *game.layout("GameLogServer").parent();
    EXPECT_EQ(row.size(), (Size{300, 25}));
    // A row holds two servers; the count is asserted because both are indexed next.
    ASSERT_EQ(row.childCount(), 2);
    EXPECT_EQ(row.children()[0]->position(), (Vec2{70, 0}));
    EXPECT_EQ(row.children()[1]->position(), (Vec2{235, 0}));
}

}  // namespace
}  // namespace kiv
