/*
 * Follows the hero's power from the numbers to the screen: the difference between two attribute
 * snapshots, the panel that words it, the card that shows it, the list of possible gains, and the
 * tip that offers those gains before a fight. Game state is changed through script lines, after
 * which the functions under test are called again and must see the new state. Many cases sit on
 * either side of a threshold, such as a frontier stage or a minimum power. Expected amounts mostly
 * come from the catalogue.
 */
#include "client/screen.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/power_change.h"
#include "client/widgets/power_gains.h"
#include "client/widgets/toasts.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(PowerChange, CountsWholePointsAndAlwaysEndsWithThePower) {
    PlayerAttributeSnapshot before{};
    PlayerAttributeSnapshot now{};
    // Attributes are numbered from 1, while the snapshot is indexed from 0.
    const auto change = [&](int position, double from, double to) {
        before[position - 1] = from;
        now[position - 1] = to;
    };
    // Attributes are cut to whole points before they are compared: 12.2 and 12.9 are both 12, so
    // attribute 2 is left out, while 10.9 to 11.1 goes from 10 to 11 and counts as 1. Entry 27,
    // the power, keeps its fraction: 100.25 - 100.5 = -0.25.
    change(1, 20, 13);
    change(2, 12.2, 12.9);
    change(12, 10.9, 11.1);
    change(27, 100.5, 100.25);
    EXPECT_EQ(abilityChanges(before, now), (std::vector<AbilityChangeEntry>{{1, -7}, {12, 1}, {27, -0.25}}));
}

TEST(PowerChange, WordsEachLineAndColoursThePower) {
    Game game;
    Node& fall = showCentred(CreateGeneralAtkUp({{1, -7}, {13, 2}, {27, -120.6}}), DlgLayerZ);
    game.wait(0.3);
    EXPECT_EQ(game.text("labelAtt1"), language(5231) + " -7");
    EXPECT_EQ(game.node("labelAtt1").color(), rgb(0xff0000));
    EXPECT_EQ(game.text("labelAtt2"), language(5244) + " +2%");
    // The power's loss is shown without its sign and cut to whole points, so -120.6 reads 120; the
    // red colour tells the direction.
    EXPECT_EQ(game.text("labelAbilityRed"), "120");
    EXPECT_EQ(game.logged("UI_zhanlitisheng"), 0);
    // The 2 counts the attribute lines only; the power entry itself is not one of them.
    EXPECT_EQ(game.layout("GeneralAtkUp").lastTimeline(), "red2") << "the colour, then the count of lines";
    // Takes the first panel away so that the lookups by name below find the second one.
    fall.remove();

    game.set("power 950");
    // A power change of 0 takes the blue side and plays the sound, just as a rise would. With no
    // attribute lines the count in the timeline is 0.
    showCentred(CreateGeneralAtkUp({{27, 0}}), DlgLayerZ);
    game.wait(0.3);
    EXPECT_EQ(game.layout("GeneralAtkUp").lastTimeline(), "blue0");
    EXPECT_EQ(game.text("labelNowAbilityBlue1"), "950");
    EXPECT_TRUE(game.shows("nodeBlue3") && !game.shows("nodeBlue4"));
    // Three digits are three short of the six laid out. At 9.5 points for each missing digit the
    // row moves 28.5 to the left.
    EXPECT_EQ(game.node("nodeBLUE").position().x, -28.5f);
    EXPECT_EQ(game.logged("UI_zhanlitisheng"), 1);
}

TEST(PowerChange, ShowsAChangeOnceAndLeavesNothingOnTheScene) {
    Game game;
    const int children = director().runningScene()->childCount();
    // Brings the stored attributes up to date, so there is no difference left to show.
    kivPlayerInfo->setPlayerAttribute();
    EXPECT_FALSE(showPowerChange());

    game.set("level 46");
    EXPECT_TRUE(showPowerChange());
    // The first call also uses the change up; a second call finds nothing new and adds no second
    // panel.
    EXPECT_FALSE(showPowerChange());
    EXPECT_EQ(director().runningScene()->childCount(), children + 1);
    // The panel has to remove itself within this time, together with anything it put on the scene.
    game.wait(20.1);
    EXPECT_EQ(director().runningScene()->childCount(), children);
}

TEST(PowerCard, FillsTheSideAndClassAskedFor) {
    Game game;
    const NodePtr node = CreateGeneralAtk(CardSide::Right, RoleId::Mage);
    const auto& card = dynamic_cast<Layout&>(*node);
    EXPECT_EQ(card.lastTimeline(), "RightMaster");
    EXPECT_EQ(card.label("labelMaster1").text(), kivDocInfo->getCurrentTitle(kivPlayerInfo->getCurrentCareer()));
    EXPECT_EQ(card.label("playerName1").text() + card.label("mineLevel1").text(), "Aldric45");
    // The right side uses the nodes whose names end in 1. The emblem must go there, and the left
    // holder must stay empty.
    EXPECT_EQ(card.node("nodePvPLevel1").childCount(), 1);
    EXPECT_EQ(card.node("nodePvPLevel").childCount(), 0);
}

// Builds the list anew at each call, so it sees the state set just before. A kind without an entry
// counts as 0.
double gainOf(PowerGainKind kind) {
    for (const PowerGainEntry& entry : powerGains()) {
        if (entry.Type == kind) return entry.Value;
    }
    return 0;
}

TEST(PowerGains, FollowTheGatesAndTheCaps) {
    Game game;
    // Leaves only the weapon in slot 1, so the gains for equipment come from that one piece and
    // can be compared with its figures.
    for (int slot = 2; slot <= 6; ++slot) game.set(format("unwear %d", slot));
    game.set("wear 1 3");
    const EquipDbid weapon = wornPiece(EquipPart::Weapon);

    // The gates open one stage apart: at 601 neither gain is offered, at 602 strengthening is, and
    // at 603 polishing as well.
    game.set("frontier 601");
    EXPECT_EQ(gainOf(PowerGainKind::Strengthen) + gainOf(PowerGainKind::Polish), 0);
    game.set("frontier 602");
    EXPECT_EQ(gainOf(PowerGainKind::Polish), 0);
    // Both values must be read before the weapon is strengthened, since the next step changes
    // them.
    const double promised = gainOf(PowerGainKind::Strengthen);
    const double before = kivDocInfo->GetEquipMainAttributeAdd(weapon, AttrKind::PhysicalAttack);
    game.set(format("worn 1 1 %d", kivDocInfo->GetEquipSumIntensify(weapon)));
    EXPECT_GT(promised, 0);
    // The promised gain must match what strengthening to the cap really adds, give or take one
    // point. The check above it keeps a promise of 0 from passing.
    EXPECT_NEAR(kivDocInfo->GetEquipMainAttributeAdd(weapon, AttrKind::PhysicalAttack) - before, promised, 1);
    EXPECT_EQ(gainOf(PowerGainKind::Strengthen), 0);

    game.set("frontier 603");
    // The gain is what the piece lacks to 128, and never below 0 for a piece that already has
    // more.
    EXPECT_EQ(gainOf(PowerGainKind::Polish), std::max(0.0, 128 - kivDocInfo->GetEquipAttributeAbility(weapon)));

    // Skills 2 and 3 stand at 45 and add nothing. Skill 4 is at 42, so the gain is 45 - 42 = 3
    // times the ability of that skill.
    for (const char* line : {"skill 2 45", "skill 3 45", "skill 4 42"}) game.set(line);
    EXPECT_EQ(gainOf(PowerGainKind::Skills),
              3 * kivDocInfo->GetSkillAbility(kivDocInfo->GetSkillUid(kivDocInfo->GetBattleSkillDbid(4))));

    for (const char* line : {"partner 1 19 0", "deploy 1", "undeploy 2"}) game.set(line);
    EXPECT_GT(gainOf(PowerGainKind::AttackPartner), 0);
    game.set("partner 1 20 0");
    EXPECT_EQ(gainOf(PowerGainKind::AttackPartner) + gainOf(PowerGainKind::EnhancePartner), 0);
    EXPECT_EQ(gainOf(PowerGainKind::EquipLevel), 0);
}

void openTip(Game& game, CastleUid castle) {
    // The tip takes no stage as an argument. It learns it from this global, which is therefore set
    // before the tip is created.
    globals.DefaultCastleId = castle;
    showDialog(CreateGeneralTipNoAtk());
    game.wait(0.3);
}

TEST(TooWeakTip, FightsFromTheMinimumPowerByCatalogue) {
    Game game;
    game.set("hold");
    const int minimum = kivDocInfo->GetIntoBattleMinAbility(castle::firstTrial);
    // One point below the minimum must be refused, and the minimum itself, set further down, must
    // be enough.
    game.set(format("power %d", minimum - 1));
    openTip(game, castle::firstTrial);
    game.tap("btnYes");
    EXPECT_EQ(game.text("labelText3"), language(5862) + std::to_string(minimum));

    // The refusal left the tip open, so the same tip is pressed again with the higher power.
    game.set(format("power %d", minimum));
    game.clearJournal();
    game.tap("btnYes");
    EXPECT_EQ(game.logged("SendGameFightStageInfo(20001, 0)"), 1);
    EXPECT_EQ(game.logged("event show3D"), 0);
    EXPECT_FALSE(game.shows("GeneralTipNoAtk"));

    game.set("power 20000");
    openTip(game, castle::firstElite);
    // Counted before the press, so that the one panel added afterwards can be told from those
    // already there.
    const int above = game.layout("GeneralTipNoAtk").siblingsAbove();
    game.tap("btnYes");
    EXPECT_EQ(game.layout("GeneralTipNoAtk").siblingsAbove(), above + 1) << "the invitation panel lies over the tip";
    // The stage number is given without a closing bracket, so the check covers a request with any
    // second argument.
    EXPECT_EQ(game.logged("SendGameFightStageInfo(601"), 0);
}

TEST(TooWeakTip, WithNothingToGainTheListIsEmptyAndEveryButtonStays) {
    Game game(Profile::New);
    // Without this the empty list below could come from rows that were not drawn rather than from
    // gains that do not exist.
    ASSERT_TRUE(powerGains().empty()) << "a new hero has nothing to improve";
    openTip(game, 10001);
    const auto& list = dynamic_cast<const ScrollView&>(*game.node("nodeList").children().front());
    EXPECT_EQ(list.container().childCount(), 0);
    EXPECT_EQ(game.node("nodeList").size().height, 0) << "the panel closes over the empty list";
    game.tap("pressedEquipGet");
    EXPECT_TRUE(game.shows("MapAtkGetwayTips"));
    for (const char* button : {"btnYes", "pressedNo", "pressedClose"}) EXPECT_TRUE(game.shows(button)) << button;
}

TEST(TooWeakTip, RowsRefuseALockedPageAndOnlyTheSkillsCloseTheTip) {
    Game game;
    openTip(game, 135);
    // Set after the tip is open: the row was built while strengthening was allowed, so the press
    // itself has to check the gate again.
    game.set("frontier 601");
    game.tap("pressedEquipStr");
    EXPECT_EQ(game.text("labelText3"), language(5078));
    // A refused press must not leave a way back recorded.
    EXPECT_EQ(globals.ReturnBackIndex, 0);

    game.set("undeploy 1");
    game.tap("pressedCardGet1");
    // This tap can only work if the card row before it left the tip open. The skills row is the
    // one that closes it.
    game.tap("pressedSkillGet");
    EXPECT_FALSE(game.shows("GeneralTipNoAtk"));
    EXPECT_TRUE(game.shows("TeamSkillGoOut"));
}

}  // namespace
}  // namespace kiv
