/*
 * Opens the partner details popup in a simulated game and checks what it draws, what it refuses
 * and what it leaves as it was. A test first shapes the player's data with text commands, then
 * opens the popup and taps nodes by name. Results are read from the node tree, the camera over the
 * dialogs, the journal of requests and the shared game data. That data is reached through globals,
 * so a Game has to exist before a helper is called. The closing test needs no game, as it checks a
 * plain text rule.
 */
#include "client/partners/partner_rules.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/widgets/item_dialogs.h"
#include "support/game.h"
#include "support/text_boxes.h"

namespace kiv {
namespace {

constexpr const char* popup = "TeamPartnerDetailsNew";
constexpr int fox = 1;
constexpr int cat = 15;

// The kind leads to its piece item and that to the owned partner. A kind that is not owned gives
// an empty id, so such popups are built from initialCard instead.
void openDetails(Game& game, int kind) {
    showPartnerDetails(kivDocInfo->GetPartnerDbidByItemId(kivDocInfo->GetPartnerPieceId(PartnerId(kind))));
    game.wait(0.3);
}

// The search stops at a model, so models nested in another are not counted. Hidden ones are
// included; modelsShown leaves those out.
std::vector<const Node*> modelsIn(const Node& node) {
    if (dynamic_cast<const Model*>(&node)) return {&node};
    std::vector<const Node*> models;
    for (const Node* child : node.children()) std::ranges::copy(modelsIn(*child), std::back_inserter(models));
    return models;
}

int modelsShown(const Node& node) { return static_cast<int>(std::ranges::count_if(modelsIn(node), &Node::shown)); }

/// Above 0, the model is drawn over the popup.
int modelCameraDepth() {
    return dynamic_cast<Camera&>(*director().currentScene().childByTag(cameraTag(camera::overDialog))).depth();
}

std::vector<PartnerDbid> slots() {
    std::vector<PartnerDbid> partners;
    for (PartnerType type : allPartnerTypes) partners.push_back(lineup().partner(type));
    return partners;
}

TEST(PartnerDetails, TheSkillDemonstrationLeavesEverySlotAsItWas) {
    Game game;
    // The comparison then also covers a slot without a partner, which the demonstration could
    // otherwise leave filled.
    game.set("undeploy 2");
    const auto before = slots();
    game.page(raw(PageId::PartnerTeam));
    game.wait(1);
    game.tap("Sage Owl");
    game.wait(0.4);
    game.tap("btnSmall");
    game.wait(0.3);
    game.tap("pressedPartnerSkill");
    game.until("TalDemoScene");
    EXPECT_TRUE(game.shows("Night Wisdom"));

    // Nothing is tapped after the demonstration starts: it has to end by itself and bring back the
    // same popup over the team page.
    game.until(popup);
    EXPECT_EQ(game.text("labelPartnerName"), "Sage Owl");
    EXPECT_EQ(modelsShown(game.node(popup)), 1);
    EXPECT_GT(modelCameraDepth(), 0);
    EXPECT_TRUE(game.shows("TeamPartnerGoOutNew"));
    EXPECT_EQ(slots(), before);
    // The text is the common start of SendChangeCardInfo and SendChangePVPCardInfo, so neither
    // request may have gone out.
    EXPECT_EQ(game.logged("request SendChange"), 0);
}

TEST(PartnerDetails, ShowsTheFiguresAndDeploys) {
    Game game;
    game.set("partner 1 5");
    // Taken before the popup opens, so the last check shows that closing restores the earlier
    // depth.
    const int depth = modelCameraDepth();
    openDetails(game, fox);
    EXPECT_EQ(game.text("labelPartnerAbility"), "128");
    EXPECT_NE(game.text("nodelabelSkillDes").find("deal 100 damage"), std::string::npos);
    EXPECT_EQ(game.text("nodelabelUpDesName"), "[Foxfire] grows by 8 with each level.");

    game.tap("btnCanBattle");
    game.until("GeneralAtkUp");
    EXPECT_TRUE(game.shows("btnBattling"));
    game.wait(3);
    game.tap("pressedDetailsNewBack");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Home);
    EXPECT_EQ(globals.CardDetailsTime, 0);
    EXPECT_EQ(modelCameraDepth(), depth);
}

TEST(PartnerDetails, RefusesWhatCannotBeDone) {
    Game game;
    // The message is read right after the tap. The wait gives it time to go; otherwise the next
    // button with the same reason could pass on the old message.
    const auto refuses = [&](std::string_view button, LanguageId reason) {
        game.tap(button);
        const bool refused = game.shows("GeneralNoCompleted/" + language(reason));
        game.wait(2.5);
        return refused;
    };

    // The empty id stands for a partner that is not owned, which leaves the initial card as the
    // source of what is shown.
    showDialog(CreateTeamPartnerDetailsNew(director().currentScene(), {}, initialCard(PartnerId(16)), SceneType::None));
    game.wait(0.3);
    EXPECT_FALSE(game.shows("pressedPartnerSkill"));
    for (const char* button : {"bthIntensify", "btnLevel", "btnNoBattle"}) EXPECT_TRUE(refuses(button, 5686)) << button;
    game.tap("pressedDetailsNewBack");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Login);

    game.set("item 34 0");
    openDetails(game, cat);
    EXPECT_TRUE(refuses("bthIntensify", 5096));
    EXPECT_TRUE(refuses("btnBattling", 5492));
    // The reason changes with the state: without item 34 the button answers 5096, and at the last
    // advance it answers 5097.
    game.set("partner 15 40 4");
    EXPECT_TRUE(refuses("bthIntensify", 5097));
}

TEST(PartnerDetails, NoTwoTextsAreDrawnOneOverTheOtherForAnyPartner) {
    Game game;
    for (int kind = 1; kind <= kivDocInfo->GetAllPartnerAmount(); ++kind) {
        const PartnerDbid owned = kivDocInfo->GetPartnerDbidByItemId(kivDocInfo->GetPartnerPieceId(PartnerId(kind)));
        showDialog(CreateTeamPartnerDetailsNew(director().currentScene(), owned,
                                               owned ? kivDocInfo->GetCardKeyUid(owned) : initialCard(PartnerId(kind)),
                                               kivDocInfo->GetSceneType()));
        game.wait(0.3);
        EXPECT_THAT(overlappingTexts(game.node(popup)), ::testing::IsEmpty()) << kind;
        // Closing before the next round leaves a single popup for the lookup by name to find.
        game.tap("pressedDetailsNewBack");
        game.wait(0.1);
    }
}

TEST(PartnerDetails, TheModelIsTurnedAQuarterAboutXAndNoFurther) {
    Game game;
    openDetails(game, fox);
    const std::vector<const Node*> models = modelsIn(game.node(popup));
    ASSERT_EQ(models.size(), 1u);
    // Its holders only stand the figure up as the turn expects it.
    Vec3 turn{};
    // The sum starts with the model itself. Its own 90 about x and a total of 0 mean that the
    // holders add up to -90. Adding angles like this works because the turns share one axis.
    for (const Node* node = models[0]; node; node = node->parent()) turn = turn + node->rotation3D();
    EXPECT_EQ(std::tuple(turn.x, turn.y, turn.z), std::tuple(0.0f, 0.0f, 0.0f));
    const Vec3 own = models[0]->rotation3D();
    EXPECT_EQ(std::tuple(own.x, own.y, own.z), std::tuple(90.0f, 0.0f, 0.0f));
}

TEST(PartnerDetails, AtTheLastAdvanceTheCostCaptionStaysAndTheAdvanceArtIsNotGreyed) {
    Game game;
    game.set("partner 15 40 4");
    openDetails(game, cat);
    EXPECT_TRUE(game.shows("labelIntMax"));
    EXPECT_TRUE(game.shows("labelCostDes"));
    EXPECT_FALSE(game.node("spriteIntensify").grey());
}

TEST(PartnerDetails, TheExperienceComesBackWhenAnAdvanceLiftsTheCap) {
    Game game;
    openDetails(game, cat);
    EXPECT_FALSE(game.shows("txtExp"));
    EXPECT_TRUE(game.shows("SpriteBarLevel"));

    game.set("partner 15 40 2");
    // The popup stays open while the partner's data changes, so the new figures have to come from
    // a redraw on this event.
    dispatch(event::closePartnerIntensifyStar);
    EXPECT_TRUE(game.shows("txtExp"));
    EXPECT_EQ(game.text("txtSumLevel"), "45");
}

TEST(PartnerDetails, TheModelNeverShowsThroughAScreenOverIt) {
    Game game;
    openDetails(game, fox);
    // The same node is examined throughout, so the popup has to stay alive beneath the screens
    // that cover it.
    const Node& details = game.node(popup);
    game.tap("btncost1");
    EXPECT_EQ(modelsShown(details), 0);
    game.wait(0.4);
    game.tap("pressedTeamPartnerGetWayClose");
    game.wait(0.4);
    EXPECT_EQ(modelsShown(details), 1);
    // Bringing the model back must reuse the one that was hidden, not add a second.
    EXPECT_EQ(modelsIn(details).size(), 1u);

    game.tap("btnLevel");
    // This event belongs to the piece sources, which are already closed. It must not bring the
    // model back while the level screen covers the popup.
    dispatch(event::closeResourseGetWay);
    EXPECT_EQ(modelsShown(details), 0);
    game.wait(0.4);
    game.tap("TeamPartnerLevelUp/btnClose");
    game.wait(0.4);
    EXPECT_EQ(modelsShown(details), 1);
}

TEST(PartnerDetails, ADeployFromAStageOpenedOverThemLeavesTheModelHidden) {
    Game game;
    openDetails(game, fox);
    const Node& details = game.node(popup);
    // The steps go from a piece source to a stage and deploy there, with the details still open
    // underneath.
    for (const char* step : {"btncost1", "btnGo", "pressedPartnerChangeSet", "Elder Bear", "btnEquip"}) {
        game.tap(step);
        game.wait(0.5);
    }
    EXPECT_TRUE(game.shows("nodeAttack/Elder Bear"));
    EXPECT_EQ(modelsShown(details), 0);
}

TEST(PartnerDetails, ReadTheCharacterThatAnotherLineupStandsFor) {
    struct WarLineup : Lineup {
        RoleId getCurrentPlayerRole() override { return RoleId::Mage; }
    };
    Game game;
    WarLineup war;
    // Declared after the lineup it refers to, so the substitution ends before that lineup is
    // destroyed.
    const LineupOverride substitute(war);
    openDetails(game, fox);
    EXPECT_EQ(kivPlayerInfo->getCurrentPlayerRole(), RoleId::Mage);
}

TEST(PartnerRules, TheFigureTakesTheLastPercentSignOnly) {
    EXPECT_EQ(withFigure("<con=plain>", 20), "<con=plain>");
    // Of two signs the first stays and the last becomes the figure's tag. The figure 120 is
    // written without decimals, 2.5 with its fraction.
    EXPECT_EQ(withFigure("%<con=a>%", 120), "%<con=a><cl=2 fs=1 fn=1 con=120>");
    EXPECT_EQ(withFigure("%<con=b>", 2.5), "<cl=2 fs=1 fn=1 con=2.5><con=b>");
}

}  // namespace
}  // namespace kiv
