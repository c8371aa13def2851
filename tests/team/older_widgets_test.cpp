/*
 * Checks the class wheel and the skill row as single widgets, each added to the current scene by
 * the test instead of being reached through a page. The scene owns the widget from then on, and
 * the test keeps a bare pointer or reference to it, so the Game has to be built first. Input comes
 * from direct calls such as EndOccSwitch or from taps, and the outcome is read from timelines,
 * labels, nodes and the player's data. Event counters listen on the scene that is current when
 * they are made, so they must exist before the action they count.
 */
#include "client/team/older_widgets.h"
#include "client/team/rules.h"
#include "client/widgets/toasts.h"
#include "support/game.h"

namespace kiv {
namespace {

/// The front-most toast gives that reason.
bool refused(const Game& game, NoCompletedCode code) {
    // The wording comes from a second dialog built for the same code, so the check follows the
    // game's texts and holds no copy of them. It is searched for within the shown text, which may
    // hold more than the reason.
    const std::string reason = static_cast<Layout&>(*createGeneralNoCompleted(code)).label("labelText3").text();
    return game.shows("GeneralNoCompleted") && game.text("GeneralNoCompleted").find(reason) != std::string::npos;
}

/// Counts an event from now on.
std::shared_ptr<int> counter(std::string_view name) {
    // The listener holds its own share of the count, so an event that fires after the caller has
    // dropped its handle still writes to live memory.
    auto count = std::make_shared<int>(0);
    director().currentScene().listen(name, [count] { ++*count; });
    return count;
}

// Puts a wheel into the current scene and keeps a bare pointer for reading it. The pointer is good
// only while the scene holds the wheel.
struct WheelHost {
    explicit WheelHost(RoleId role) {
        NodePtr made = CreateTeamOccSwitch(role);
        // The pointer must be taken before the move, because the scene owns the node afterwards
        // and `made` can no longer be used to reach it.
        wheel = static_cast<Layout*>(made.get());
        director().currentScene().add(std::move(made), DlgLayerZ);
    }
    float scale(const char* emblem) const { return wheel->node(emblem).scale(); }
    int order(const char* emblem) const { return wheel->node(emblem).zOrder(); }
    Layout* wheel;
};

// Title and label have different sources, so the test plays the Warrior but opens the wheel on the
// Mage. The second character's title is read first, while that character is current, to prove at
// the end that it is not the one shown.
TEST(ClassWheel, OpensOnTheClassGivenWithThePlayedCharactersTitle) {
    Game game;
    game.set("character 2");
    const std::string title = kivDocInfo->getCurrentTitle(kivPlayerInfo->getCurrentCareer());
    game.set("character 1");
    WheelHost host(RoleId::Mage);
    // The label follows the argument, the title the class played.
    EXPECT_EQ(host.wheel->lastTimeline(), "Master");
    EXPECT_EQ(host.wheel->label("labelMaster").text(), kivDocInfo->getCurrentTitle(kivPlayerInfo->getCurrentCareer()));
    EXPECT_NE(host.wheel->label("labelMaster").text(), title);
    EXPECT_EQ(host.wheel->label("labelWarroir").text(), "");
}

// An offset of exactly 5 already turns, while 4.9 springs back. Positive offsets go Warrior,
// Master, Archer and round to Warrior, raising changeRoleDown; negative ones go the other way and
// raise changeRoleUp. The size beyond the limit does not matter: -12 from the Archer is still a
// single step, to the Master.
TEST(ClassWheel, TurnsPastFivePointsAndSpringsBackBelow) {
    Game game;
    const struct {
        int played;
        float offset;
        const char* rest;
        int downs;
        int ups;
    } cases[]{
        {2, 4.9f, "MasterMain", 0, 0},   {2, 5, "ArcherMain", 1, 0},   {2, -5, "WarriorMain", 0, 1},
        {1, -4.9f, "WarriorMain", 0, 0}, {1, 7, "MasterMain", 1, 0},   {1, -5, "ArcherMain", 0, 1},
        {3, 5, "WarriorMain", 1, 0},     {3, -12, "MasterMain", 0, 1},
    };
    for (const auto& turn : cases) {
        game.set(format("character %d", turn.played));
        WheelHost host(RoleId(turn.played));
        // New counters for each case start at zero, so turns made by earlier cases do not enter
        // the tally.
        const auto downs = counter(event::changeRoleDown);
        const auto ups = counter(event::changeRoleUp);
        EndOccSwitch(*host.wheel, turn.offset);
        EXPECT_EQ(host.wheel->lastTimeline(), turn.rest) << turn.played << " " << turn.offset;
        EXPECT_EQ(*downs, turn.downs) << turn.played << " " << turn.offset;
        EXPECT_EQ(*ups, turn.ups) << turn.played << " " << turn.offset;
        // Turning the wheel announces a change but does not make it: the played role stays as it
        // was.
        EXPECT_EQ(kivPlayerInfo->getCurrentPlayerRole(), RoleId(turn.played));
    }
}

// A flick has no lower limit as a released drag has: 0.1 is enough to go from Archer to Warrior.
// Zero has no direction, so it turns nothing and raises no event.
TEST(ClassWheel, AFlickTurnsWhateverItsSizeAndAnUnknownClassIsTheWarrior) {
    Game game;
    game.set("character 3");
    WheelHost archer(RoleId::Archer);
    const auto downs = counter(event::changeRoleDown);
    FastMoveOccSwitch(*archer.wheel, 0.1f);
    EXPECT_EQ(archer.wheel->lastTimeline(), "WarriorMain");
    EXPECT_EQ(*downs, 1);
    FastMoveOccSwitch(*archer.wheel, 0);
    EXPECT_EQ(*downs, 1);

    // The played role is pinned along with the argument, so neither source names a class. The
    // wheel then behaves as if on the Warrior, and a backward flick of -3 lands on the Archer,
    // just as from class 1.
    game.pin<&PlayerInfo::getCurrentPlayerRole>(RoleId::None);
    WheelHost none(RoleId::None);
    EXPECT_EQ(none.wheel->lastTimeline(), "Warrior");
    setOccSwitchState(*none.wheel);
    EXPECT_EQ(none.wheel->lastTimeline(), "WarriorMain");
    const auto ups = counter(event::changeRoleUp);
    FastMoveOccSwitch(*none.wheel, -3);
    EXPECT_EQ(none.wheel->lastTimeline(), "ArcherMain");
    EXPECT_EQ(*ups, 1);
}

TEST(ClassWheel, ADragBringsTheNextEmblemForward) {
    Game game;
    game.set("character 1");
    WheelHost host(RoleId::Warrior);
    // The resting positions are read after a pause, so that motion from the opening is not
    // mistaken for the drag's.
    game.wait(0.5);
    const float warriorY = host.wheel->node("Warrior").position().y;
    const float archerY = host.wheel->node("Archer").position().y;
    MoveOccSwitch(*host.wheel, 0);
    EXPECT_EQ(host.wheel->node("Warrior").position().y, warriorY);

    // A full drag of 5 swaps the sizes: the Warrior shrinks to 0.7 and the Master grows to 1.0.
    // The Master is drawn in front with order 1, and the Archer, which is not coming forward, goes
    // behind at -100.
    MoveOccSwitch(*host.wheel, 5);
    EXPECT_FLOAT_EQ(host.scale("Warrior"), 0.7f);
    EXPECT_FLOAT_EQ(host.scale("Master"), 1.0f);
    EXPECT_FLOAT_EQ(host.scale("Archer"), 0.7f);
    EXPECT_EQ(host.order("Master"), 1);
    EXPECT_EQ(host.order("Warrior"), 0);
    EXPECT_EQ(host.order("Archer"), -100);
    // Moves add up, and the outgoing emblem goes the other way.
    MoveOccSwitch(*host.wheel, 2.5f);
    EXPECT_FLOAT_EQ(host.wheel->node("Warrior").position().y, warriorY - 7.5f);
    EXPECT_FLOAT_EQ(host.wheel->node("Archer").position().y, archerY + 7.5f);
    // Position adds up over the moves, 5 + 2.5 = 7.5, but size follows the latest offset: half of
    // 5 takes away half of 0.3, which leaves 0.85.
    EXPECT_FLOAT_EQ(host.scale("Warrior"), 0.85f);

    // Dragging the other way exchanges the two neighbours: the Archer comes forward and the Master
    // is sent to the back.
    MoveOccSwitch(*host.wheel, -5);
    EXPECT_FLOAT_EQ(host.scale("Archer"), 1.0f);
    EXPECT_EQ(host.order("Master"), -100);
}

// The skill row.

SkillDbid slotted(SkillSlot slot) { return lineup().GetBattleSkillDbid(slot); }

// Returns a reference into the scene, which owns the row. A second call adds another row and
// leaves the first in place, so each must be read through its own reference.
Layout& showRow(SkillSlot kind, SkillDbid skill) {
    NodePtr made = CreateTeamSkill(kind, skill, kivDocInfo->GetSkillUid(skill));
    Layout& row = static_cast<Layout&>(*made);
    director().currentScene().add(std::move(made), DlgLayerZ).setPosition({160, 284});
    return row;
}

// The add button is a layout of its own inside the row, and its last timeline tells its state:
// "add" when the raise is on offer, "normal" when not. The holder must have a child.
std::string addLook(const Layout& row) {
    return static_cast<Layout&>(*row.node("nodeTeamSkillAdd").children().front()).lastTimeline();
}

TEST(SkillRow, ShowsTheNextLevelsCostAndMaterial) {
    Game game;
    const SkillDbid skill = slotted(2);
    const SkillStep step = nextSkillStep(skill, 2);
    // Without a material kind, the item knob and the expected button tag below would mean nothing,
    // so the test stops here.
    ASSERT_NE(step.material.x, 0);
    // Holding four more than needed keeps the two numbers of the label apart: a need of 3 would
    // read "7/3".
    game.set(format("item %d %d", step.material.x, step.material.y + 4));
    Layout& row = showRow(2, skill);
    EXPECT_EQ(row.lastTimeline(), "Skill1Light");
    EXPECT_EQ(row.label("TeamSkillName").text(), kivDocInfo->GetSkillName(kivDocInfo->GetSkillUid(skill)));
    EXPECT_EQ(row.label("labelCostNum").text(), std::to_string(step.gold));
    EXPECT_EQ(row.label("labelCostNum").color(), (Color{255, 255, 255}));
    EXPECT_EQ(row.label("labelItemNum").text(), format("%d/%d", step.material.y + 4, step.material.y));
    EXPECT_EQ(row.sprite("spriteItem").pictureName(), "ic_skill_stuff_a.png");
    EXPECT_EQ(row.button("btnItem").tag(), step.material.x);
    EXPECT_EQ(addLook(row), "add");
    EXPECT_FALSE(row.node("labelLevelTip").visible());

    game.set("gold 0");
    Layout& poor = showRow(2, skill);
    EXPECT_EQ(poor.label("labelCostNum").color(), (Color{230, 0, 0}));
    EXPECT_EQ(addLook(poor), "normal");
}

TEST(SkillRow, ALevelTooLowHidesTheCostForTheLevelTip) {
    Game game;
    const SkillDbid skill = slotted(3);
    // With the material pinned away and the required level at 99, the character's level is what
    // stands in the way, and the tip can be checked with a known number.
    game.pin<&SkillData::GetSkillLevelupItem>(Pair{});
    game.pin<&SkillData::GetSkillLevelupCharLevel>(99);
    Layout& row = showRow(3, skill);
    EXPECT_EQ(addLook(row), "normal");
    EXPECT_TRUE(row.node("labelLevelTip").visible());
    EXPECT_EQ(row.label("labelLevelTip").text(), language(5551) + "99" + language(5552));
    EXPECT_FALSE(row.node("labelCostNum").visible());
    EXPECT_FALSE(row.node("spriteCoin").visible());
    EXPECT_FALSE(row.node("nodeItem").visible());
    EXPECT_FALSE(row.button("btnItem").enabled());

    // The button still takes the tap in its "normal" look, and the press answers with the reason.
    game.tap(row.button("btnAdd"));
    EXPECT_TRUE(refused(game, NoCompletedCode::SkillLevelTooLow));
}

TEST(SkillRow, ARedrawLooksAtGoldAndLevelAloneWhileBuildingAsksForTheMaterial) {
    Game game;
    const SkillDbid skill = slotted(2);
    const SkillStep step = nextSkillStep(skill, 2);
    // None of the material is held, so the two ways of drawing the button disagree: building the
    // row gives "normal", a redraw gives "add".
    game.set(format("item %d 0", step.material.x));
    Layout& row = showRow(2, skill);
    EXPECT_EQ(addLook(row), "normal");
    SetTeamSkillLevel(row, skill, 1, 2);
    EXPECT_EQ(addLook(row), "add");
    EXPECT_EQ(row.label("labelItemNum").color(), (Color{230, 0, 0}));
    EXPECT_EQ(row.node("nodeLevelUp").childCount(), 0);
    SetTeamSkillLevel(row, skill, 2, 2);
    EXPECT_EQ(row.node("nodeLevelUp").childCount(), 1);

    SetTeamSkillStage(row, 1);
    EXPECT_EQ(row.lastTimeline(), "Skill1");
    SetTeamSkillStage(row, 2);
    EXPECT_EQ(row.lastTimeline(), "Skill1Light");

    // The press checks the material for itself.
    game.tap(row.button("btnAdd"));
    EXPECT_TRUE(refused(game, NoCompletedCode::SkillNoMaterial));
    // The step names the level to be reached, so one less is the level held before: the refused
    // press raised nothing.
    EXPECT_EQ(kivDocInfo->GetSkillLevel(skill), step.level - 1);
}

TEST(SkillRow, RaisesTheSkillLocallyAndAnnouncesItOnce) {
    Game game;
    const SkillDbid skill = slotted(4);
    const SkillStep step = nextSkillStep(skill);
    // One more than the cost is held, so a single piece must remain after the raise.
    game.set(format("item %d %d", step.material.x, step.material.y + 1));
    const int gold = kivDocInfo->GetAccountGold();
    Layout& row = showRow(4, skill);
    const auto raised = counter(event::skillLevelUp);
    game.tap(row.button("btnAdd"));

    EXPECT_EQ(*raised, 1);
    EXPECT_TRUE(globals.GuideIsValid);
    EXPECT_EQ(kivDocInfo->GetSkillLevel(skill), step.level);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold - step.gold);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(step.material.x), 1);
    EXPECT_EQ(kivDocInfo->GetSkillLevelUpDbid(), skill);
    EXPECT_EQ(game.logged("sound UI_shengjijineng"), 1);
    // The raise changes the local data without sending a request. It reaches the other side with
    // SendCharSkillUpInfo below, and the restart proves that it was kept.
    EXPECT_EQ(game.logged("request "), 0);

    // A later request carries the level.
    kivSocket->SendCharSkillUpInfo();
    game.wait(0.2);
    game.restart(Driver::Start::Home);
    EXPECT_EQ(kivDocInfo->GetSkillLevel(skill), step.level);

    // Without a material, only gold is spent.
    game.pin<&SkillData::GetSkillLevelupItem>(Pair{});
    const int held = kivDocInfo->GetItemAmountByType(step.material.x);
    // The first counter listened before the restart, so the second raise gets one of its own.
    const auto again = counter(event::skillLevelUp);
    game.tap(showRow(4, skill).button("btnAdd"));
    EXPECT_EQ(*again, 1);
    EXPECT_EQ(kivDocInfo->GetSkillLevel(skill), step.level + 1);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(step.material.x), held);
    EXPECT_EQ(game.logged("sound UI_lvup_sup"), 1);
}

TEST(SkillRow, ShortOfGoldOffersToBuySomeAndTheBodyAndMaterialOpenTheirScreens) {
    Game game;
    const SkillDbid skill = slotted(2);
    game.set("gold 0");
    Layout& row = showRow(2, skill);
    const auto illustrations = counter(event::showSkillIllustrate);
    game.tap(row.button("btnAdd"));
    EXPECT_TRUE(game.shows("ShopBuyGold"));
    // The skill is noted even though the raise did not happen and the shop opened instead.
    EXPECT_EQ(kivDocInfo->GetSkillLevelUpDbid(), skill);
    EXPECT_EQ(game.logged("request "), 0);
    game.tap("pressedShopBuyGoldNo");
    game.wait(0.5);

    // The body's touch area lies over the whole row and lets touches through, so the add button's tap counts too.
    EXPECT_EQ(*illustrations, 1);
    game.tap(Vec2{100, 284});
    EXPECT_EQ(*illustrations, 2);
    game.tap(row.button("btnItem"));
    EXPECT_TRUE(game.shows("TeamPartnerGetWay"));
}

}  // namespace
}  // namespace kiv
