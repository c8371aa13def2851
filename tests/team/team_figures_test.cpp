/*
 * Pins the positions, draw orders, camera masks, tags and colours of the team pages to stated
 * values. Most expectations are tables of node, figure and value that go to `checkFigures`; where
 * just the relation between two nodes counts, `drawOrder` compares them instead. Some cases tap
 * their way to a page and measure the running game, others build one widget with its factory and
 * measure that. Waits stand before the measurements so that a page or slide has reached the state
 * being described.
 */
#include <numbers>

#include "client/screen.h"
#include "client/team/older_widgets.h"
#include "client/team/rules.h"
#include "client/team/team.h"
#include "support/figures.h"
#include "support/gear.h"

namespace kiv {
namespace {

// Looks the nodes up in the whole game. Cases that hold a single widget call `checkFigures` with
// that widget instead, so that equal names elsewhere cannot be meant.
void check(Game& game, std::string_view where, std::initializer_list<Figure> figures) {
    checkFigures(game, where, figures);
}

/// The draw order that a node is drawn at: its own, or the nearest one set above it.
float drawOrder(const Node& node) {
    // The walk begins at the node itself and takes 0 as not set. A picture at 0 under a node at
    // -99 is thus drawn at -99, and a chain with no value at all gives 0.
    for (const Node* at = &node; at; at = at->parent()) {
        if (at->globalZ() != 0) return at->globalZ();
    }
    return 0;
}

// The wait is part of the helper because callers read or tap the page's nodes straight after it.
void openRolePage(Game& game) {
    game.tap("MainUIBtnTeam");
    game.wait(0.5);
}

TEST(TeamFigures, TheRolePageStandsItsModelAndLayersAsStated) {
    Game game;
    openRolePage(game);
    // The order among the values matters as much as the values. The backdrops stand at -120, the
    // model's node at -100 and the lists and buttons at -99, so shifting one of them alone can
    // change what covers what.
    check(game, "role page",
          {{"nodeModel", "x", -40},
           {"nodeModel", "y", 201},
           {"nodeModel", "depth", -300},
           {"nodeModel", "globalZ", -100},
           {"nodeModel", "cameraMask", 2},
           {"nodeModel", "part.scale", 5},
           {"nodeModel", "part.globalZ", -300},
           {"nodemafazhen", "x", -38},
           {"nodemafazhen", "y", 280},
           {"nodemafazhen", "depth", -300},
           {"nodemafazhen", "cameraMask", 2},
           {"nodemafazhen", "part.scale", 0.4},
           {"nodemafazhen", "part.globalZ", -100},
           {"nodeTMbg", "cameraMask", 4},
           {"spriteEquipBg", "globalZ", -120},
           {"spriteTeamMain", "globalZ", -120},
           {"spriteTop", "globalZ", -120},
           {"nodeProjection", "globalZ", -120},
           {"nodeEquipList", "globalZ", -99},
           {"nodeMainTop", "globalZ", -99},
           {"nodeSwitchButtons", "globalZ", -99},
           {"spriteMoFaZhen1", "globalZ", -99},
           {"nodeHide", "globalZ", -99},
           {"nodeInfoTeamMain", "part.z", 100},
           {"nodeChoseRole", "part.z", DlgLayerZ},
           {"nodeTopChat", "part.z", DlgLayerZ},
           {"btnRole", "tag", raw(RoleId::Warrior)}});

    const Light* spot = nullptr;
    // The light is searched for by type and kind among the page's direct children. If there is
    // none, `spot` stays null and the assertion below ends the case before it is read.
    for (const Node* child : game.layout("TeamMain").children()) {
        if (const auto* light = dynamic_cast<const Light*>(child); light && light->kind == Light::Kind::Spot)
            spot = light;
    }
    ASSERT_NE(spot, nullptr);
    // The cones are stated in radians but held in degrees: 0.45 becomes about 25.78 and 0.26 about
    // 14.90. The tolerance takes up the rounding.
    EXPECT_NEAR(spot->cone, 0.45 * 180 / std::numbers::pi, 0.01);
    EXPECT_NEAR(spot->innerCone, 0.26 * 180 / std::numbers::pi, 0.01);
    EXPECT_EQ(spot->range, 10000);
    EXPECT_EQ(spot->position3D(), (Vec3{-432, 271, 185}));
    EXPECT_EQ(spot->color(), (Color{5, 3, 15}));
    EXPECT_EQ(spot->direction, (Vec3{642, -66, -230}));
}

TEST(TeamFigures, TheSlotIconsDrawOverTheirSocketsAndGlows) {
    Game game;
    openRolePage(game);
    game.tap("btnWeapon");
    game.wait(0.3);
    Layout& page = game.layout("TeamMain");
    const std::array<std::pair<const char*, const char*>, 6> slots{{{"nodeEquipWeapon", "btnWeapon"},
                                                                    {"nodeEquipHead", "btnHead"},
                                                                    {"nodeEquipBody", "btnBody"},
                                                                    {"nodeEquipOffHand", "btnOffHand"},
                                                                    {"nodeEquipRing", "btnRing"},
                                                                    {"nodeEquipNeck", "btnNeck"}}};
    // `slot` runs along with the array and picks the glow by number, so the weapon pairs with
    // nodeEquipLight1 and the neck with nodeEquipLight6. Reordering the array would compare icons
    // with the wrong glows.
    for (int slot = 1; const auto& [icon, socket] : slots) {
        // Asserted first because the next line takes the front child, which an empty list does not
        // have.
        ASSERT_FALSE(page.node(icon).children().empty()) << icon;
        // The icon's first child is compared, not the slot node, since the child may carry a draw
        // order of its own.
        EXPECT_GT(drawOrder(*page.node(icon).children().front()), drawOrder(page.node(socket))) << icon;
        const Node& glow = page.node(format("nodeEquipLight%d", slot++));
        EXPECT_GT(drawOrder(page.node(icon)), drawOrder(glow)) << icon;
    }
    EXPECT_LT(drawOrder(page.node("btnStrengthen")), drawOrder(page.node("nodeInfoTeamMain")))
        << "the panel, expanded, covers the enhancement entries";
}

TEST(TeamFigures, TheAttributePanelDrawsAroundTheModelAsStated) {
    Game game;
    openRolePage(game);
    check(game, "collapsed",
          {{"nodePvpLevel", "turnX", 90},
           {"nodePvpLevel", "model.scale", 4},
           {"nodePvpLevel", "model.globalZ", -95},
           {"TeamAttribute/spriteAttBg", "globalZ", -96},
           {"TeamAttribute/spriteChangeTip", "globalZ", -96}});
    game.tap("btnUp");
    game.wait(0.5);
    check(game, "expanded",
          {{"nodeWarroirMarquee", "globalZ", -97}, {"nodeWarrior", "globalZ", -97}, {"spriteAttBg", "globalZ", -96}});
    Layout& panel = game.layout("TeamAttribute");
    EXPECT_GT(drawOrder(*panel.node("nodePicture1").children().at(0)), drawOrder(*panel.node("more").children().at(0)))
        << "the class picture stands on the panel's body";
    const Color tint = panel.node("nodeAttBg").children().at(0)->color();
    // Both colours are built from red, green and blue alone, which leaves the tint's opacity out
    // of the comparison.
    EXPECT_EQ((Color{tint.r, tint.g, tint.b}), (Color{255, 38, 0})) << "the warrior's tint";
    game.tap("btnDown");
    game.wait(0.5);
    // The same three values as in the expanded state: folding the panel up again must leave the
    // class nodes at -97, one step below the background at -96.
    check(game, "collapsed again",
          {{"TeamAttribute/nodeWarroirMarquee", "globalZ", -97},
           {"TeamAttribute/nodeWarrior", "globalZ", -97},
           {"TeamAttribute/spriteAttBg", "globalZ", -96}});
}

TEST(TeamFigures, TheTabButtonsShowTheirPlainLookBesideTheMarks) {
    Game game;
    auto current = CreateTeamReturnButton(TeamTabKind::Role, false, true);
    auto& role = static_cast<Layout&>(*current);
    for (const char* mark : {"BlueBg", "BlueEn", "BlueCn"})
        EXPECT_EQ(role.node(mark).parent()->childCount(), 2) << mark << " has its picture beside it";
    // With the first flag off and the second on, the blue light takes the place of the plain
    // picture.
    EXPECT_TRUE(role.node("RoleLightBlue").visible());
    EXPECT_FALSE(role.node("spriteRole").visible());

    auto notice = CreateTeamReturnButton(TeamTabKind::Skill, true, true);
    auto& skill = static_cast<Layout&>(*notice);
    for (const char* mark : {"BlueBg", "BlueEn", "BlueCn"})
        EXPECT_EQ(skill.node(mark).parent()->childCount(), 1) << mark << ": a notice has no plain look";
    // With both flags on, the orange light wins over the blue one and the plain picture stays
    // visible, unlike in the case above.
    EXPECT_TRUE(skill.node("SkillLightOrange").visible());
    EXPECT_FALSE(skill.node("SkillLightBlue").visible());
    EXPECT_TRUE(skill.node("spriteSkill").visible());
}

TEST(TeamFigures, TheSkillPanelCarriesItsSkillAndMaterialInTags) {
    Game game;
    openPage(game, PageId::Skills);
    const SkillDbid skill = kivDocInfo->GetBattleSkillDbid(2);
    const int level = kivDocInfo->GetSkillLevel(skill);
    // The material is looked up by slot and by the level to be reached, hence `level + 1`.
    const Pair material = kivDocInfo->GetSkillLevelupItem(2, level + 1);
    // An item id of 0 would mean a step without material, and the check of btnCost's tag below
    // would then prove nothing.
    ASSERT_NE(material.x, 0);
    check(game, "skill page",
          {{"nodeEquipTop", "part.z", 5},
           {"btnUp", "tag", static_cast<double>(raw(skill))},
           {"btnCost", "tag", static_cast<double>(material.x)},
           {"TeamSkillInfo/nodeArrow1", "visible", 0},
           {"TeamSkillInfo/nodeArrow2", "visible", 0},
           {"TeamSkillInfo/btnArrow1", "visible", 0},
           {"TeamSkillInfo/btnArrow2", "visible", 0},
           {"TeamSkillInfo/nodeRedDot1", "visible", 0},
           {"TeamSkillInfo/nodeRedDot2", "visible", 0},
           {"TeamSkillInfo/nodeRedDot3", "visible", 0}});
    EXPECT_EQ(game.node("labelSkillGold").color(), (Color{255, 255, 255}));

    check(game, "picker",
          {{"btnEquiped", "tag", static_cast<double>(raw(skill))},
           {"TeamSkillMiddleSkill/nodeMiddleRed1", "visible", 0},
           {"TeamSkillMiddleSkill/nodeMiddleRed2", "visible", 0}});
    game.tap("nodeMiddleSkill2");
    EXPECT_NE(game.node("btnUp").tag(), raw(skill)) << "the level-up follows the details";
    EXPECT_EQ(game.node("btnEquip").tag(), game.node("btnUp").tag()) << "the equip button carries the picked skill";

    game.tap("pressedSkillTwoButton");
    // Slot 3 belongs to the second tab. The tag must follow the tab even though another skill was
    // picked on the first one.
    EXPECT_EQ(game.node("btnUp").tag(), raw(kivDocInfo->GetBattleSkillDbid(3)));
    game.set("gold 0");
    dispatch(event::money);
    EXPECT_EQ(game.node("labelSkillGold").color(), (Color{255, 255, 255}))
        << "a gold change redraws only a skill refused for gold";
}

TEST(TeamFigures, TheBagsThumbRunsItsStatedCourse) {
    Game game;
    // The bag is filled before the page opens, so that the equipment list is long enough to scroll
    // and the thumb has a way to go.
    game.set("full-bag");
    openPage(game, PageId::BagEquipment);
    game.wait(0.3);
    check(game, "equipment",
          {{"scrollThumb", "y", 100}, {"nodeEquipTop", "part.z", 500}, {"nodeButtonChange", "part.z", 500}});
    TableView& pieces = game.layout("TeamItem").table("nodeEquipList");
    pieces.scrollTo(Edge::Bottom);
    // Gives the thumb time to follow the list. From top to end it travels from 100 to -190, which
    // is 290 units.
    game.wait(0.1);
    check(game, "equipment at its end", {{"scrollThumb", "y", -190}});

    game.tap("btnGoods");
    game.wait(0.3);
    // The goods list starts its thumb at 130, not 100, and must do so even though the equipment
    // list was left at its end.
    check(game, "goods", {{"scrollThumb", "y", 130}, {"nodeButtonChange", "part.z", 500}});
    for (const char* shown : {"GoodLightOrange", "GoodLightOrange1", "nodeequip"})
        EXPECT_TRUE(game.shows(shown)) << shown;
    for (const char* hidden : {"EquipLightOrange", "nodeequip1"}) EXPECT_FALSE(game.shows(hidden)) << hidden;
}

TEST(TeamFigures, TheJobChangeSuccessStandsAsStated) {
    Game game;
    openRolePage(game);
    // Called first, since the career passed to the new scene is read from the same object.
    kivPlayerInfo->setPlayerAttribute();
    director().replaceScene(CreateTeamTransferSucceScene(kivPlayerInfo->getCurrentCareer()));
    // Long enough for the scene to stand, yet before the model slides: x is still 0 here and 38
    // after the further 1.5 seconds.
    game.wait(0.5);
    check(game, "before the slide",
          {{"nodeModel", "x", 0},
           {"nodeModel", "y", 170},
           {"nodeModel", "depth", -300},
           {"nodeModel", "turnY", -11},
           {"nodeModel", "globalZ", -300},
           {"nodeModel", "cameraMask", 2},
           {"nodePic", "model.cameraMask", 8},
           {"borderLeft", "globalZ", 10000},
           {"borderRight", "globalZ", 10000}});
    const Scene& scene = director().currentScene();
    // The flags are single bits that match the masks checked above: nodeModel's mask 2 is the flag
    // of camera 9001 and nodePic's 8 that of camera 9003. A flag and the masks that use it have to
    // change together.
    for (const auto& [tag, flag, depth] : {std::tuple{9001, 2u, -110}, {9002, 4u, -120}, {9003, 8u, -95}}) {
        // The cast yields null for a child that is not a camera, so the assertion also catches a
        // tag given to some other node.
        const auto* camera = dynamic_cast<const Camera*>(scene.childByTag(tag));
        ASSERT_NE(camera, nullptr) << tag;
        EXPECT_EQ(camera->flag(), flag) << tag;
        EXPECT_EQ(camera->depth(), depth) << tag;
    }
    game.wait(1.5);
    check(game, "after the slide", {{"nodeModel", "x", 38}});
}

TEST(TeamFigures, TheClassWheelScalesAndLayersItsEmblemsAsStated) {
    Game game;
    // Each call adds a new wheel and leaves the earlier ones in the scene. The wheel is therefore
    // returned and measured by itself, as a search by name could find an emblem of an older one.
    const auto drag = [&game](int played, float offset) -> Layout& {
        game.set(format("character %d", played));
        auto& wheel =
            static_cast<Layout&>(director().currentScene().add(CreateTeamOccSwitch(RoleId(played)), DlgLayerZ));
        game.wait(0.5);
        MoveOccSwitch(wheel, offset);
        return wheel;
    };
    // A drag of 5 is a whole step: the front emblem shrinks from 1 to 0.7 while the next grows
    // from 0.7 to 1. The incoming emblem gets z 1, the outgoing one 0, and the uninvolved one
    // stays behind at -100.
    checkFigures(drag(1, 5), "warrior dragged down",
                 {{"Warrior", "scale", 0.7},
                  {"Warrior", "z", 0},
                  {"Master", "scale", 1},
                  {"Master", "z", 1},
                  {"Archer", "scale", 0.7},
                  {"Archer", "z", -100}});
    // The opposite sign goes the other way round the wheel, from career 2 back to 1.
    checkFigures(drag(2, -5), "mage dragged up",
                 {{"Master", "scale", 0.7},
                  {"Master", "z", 0},
                  {"Warrior", "scale", 1},
                  {"Warrior", "z", 1},
                  {"Archer", "scale", 0.7},
                  {"Archer", "z", -100}});
    // Half a step puts both moving emblems at the middle of the range, 0.7 + 0.3 * 2.5 / 5 = 0.85,
    // so z alone tells which is coming in. Going on from career 3 wraps round to 1.
    checkFigures(drag(3, 2.5f), "archer half way down",
                 {{"Archer", "scale", 0.85},
                  {"Archer", "z", 0},
                  {"Warrior", "scale", 0.85},
                  {"Warrior", "z", 1},
                  {"Master", "scale", 0.7},
                  {"Master", "z", -100}});
}

TEST(TeamFigures, TheOlderSkillRowCarriesItsSkillInTagsAndTakesTapsOverItsBody) {
    Game game;
    const SkillDbid skill = kivDocInfo->GetBattleSkillDbid(2);
    const SkillStep step = nextSkillStep(skill, 2);
    ASSERT_NE(step.material.x, 0);
    // Exactly the needed amount is given, and before the row is built. For a step that takes 2 the
    // label then reads "2/2", and the white colour is checked at the very limit of having enough.
    game.set(format("item %d %d", step.material.x, step.material.y));
    NodePtr made = CreateTeamSkill(2, skill, kivDocInfo->GetSkillUid(skill));
    auto& row = static_cast<Layout&>(director().currentScene().add(std::move(made), DlgLayerZ));
    checkFigures(row, "skill row",
                 {{"btnUnder", "tag", static_cast<double>(raw(skill))},
                  {"btnAdd", "tag", static_cast<double>(raw(skill))},
                  {"btnItem", "tag", static_cast<double>(step.material.x)},
                  {"nodeItem", "visible", 1},
                  {"labelItemNum", "visible", 1},
                  {"labelCostNum", "visible", 1},
                  {"spriteCoin", "visible", 1},
                  {"labelLevelTip", "visible", 0}});
    EXPECT_EQ(row.label("labelItemNum").text(), format("%d/%d", step.material.y, step.material.y));
    EXPECT_EQ(row.label("labelItemNum").color(), (Color{255, 255, 255}));
    const Node& body = row.node("btnUnder");
    const TapArea* area = nullptr;
    // The tap area lies beside btnUnder under the same parent, not inside it, and is recognised by
    // its type because no name is used for it here.
    for (const Node* child : body.parent()->children()) {
        if (const auto* found = dynamic_cast<const TapArea*>(child)) area = found;
    }
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->size(), (Size{225, 80}));
    // The area carries the same skill as the two buttons, so a tap on the row's body can be traced
    // to its skill in the same way.
    EXPECT_EQ(area->tag(), raw(skill));
    EXPECT_FALSE(area->swallows) << "touches go on to the add button";
}

}  // namespace
}  // namespace kiv
