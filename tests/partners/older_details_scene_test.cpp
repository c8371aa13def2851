/*
 * Checks the older partner details, which fill a scene of their own with separate cameras for
 * background and model. openScene replaces the running scene and hands back its layout, on which
 * the tests read nodes and tap buttons. Refusals are compared with the message built for the same
 * code, so no wording is repeated here. The partner, its items and the lighting setting are set
 * before the scene opens. Several tests open it twice to compare two states.
 */
#include <numbers>

#include "client/frame/cameras.h"
#include "client/partners/older_partners.h"
#include "client/widgets/toasts.h"
#include "support/game.h"

namespace kiv {
namespace {

constexpr int owl = 2;

PartnerDbid owned(int kind) {
    return kivDocInfo->GetPartnerDbidByItemId(kivDocInfo->GetPartnerPieceId(PartnerId(kind)));
}

// The layout belongs to the scene just opened. A later call replaces that scene, so the reference
// must be taken anew each time.
Layout& openScene(Game& game, PartnerDbid partner) {
    director().replaceScene(CreateTeamPartnerDetailsScene(partner));
    game.until("TeamPartnerDetails");
    game.wait(0.3);
    return game.layout("TeamPartnerDetails");
}

// Builds the message for the code just to read its text, then looks for that text in the message
// on screen. A different refusal therefore does not pass.
bool refused(const Game& game, NoCompletedCode code) {
    const std::string reason = static_cast<Layout&>(*createGeneralNoCompleted(code)).label("labelText3").text();
    return game.shows("GeneralNoCompleted") && game.text("GeneralNoCompleted").find(reason) != std::string::npos;
}

// Gives null when the scene has no such camera, so a test that cannot rely on it asserts first.
Camera* camera(int group) { return dynamic_cast<Camera*>(director().currentScene().childByTag(cameraTag(group))); }

// Looks at direct children of the scene and keeps their order, which the checks by index depend
// on.
std::vector<const Light*> lights() {
    std::vector<const Light*> found;
    for (const Node* child : director().currentScene().children()) {
        if (const auto* light = dynamic_cast<const Light*>(child)) found.push_back(light);
    }
    return found;
}

TEST(OlderPartnerDetails, StandsOnItsOwnCamerasAndLights) {
    Game game;
    Layout& details = openScene(game, lineup().partner(PartnerType::Attack));
    ASSERT_TRUE(camera(4) && camera(3));
    // The lower depth draws first, so the background of camera 4 lies behind the model of camera
    // 3. The camera masks below tie each node to its camera.
    EXPECT_EQ(camera(4)->depth(), -100);
    EXPECT_EQ(camera(3)->depth(), -90);
    EXPECT_EQ(details.node("nodeSceneBg").cameraMask(), userCameraMask(4));
    EXPECT_EQ(details.node("nodeSceneBg").globalZ(), -2000);
    const Node& model = details.node("nodeModel");
    EXPECT_EQ(model.cameraMask(), userCameraMask(3));
    EXPECT_EQ(model.globalZ(), -50);
    // The holder carries the quarter turn here and the stand takes it back, 90 and -90. In the
    // popup it is the model itself that has the 90.
    EXPECT_EQ(model.rotation3D(), (Vec3{90, 0, 0}));
    ASSERT_EQ(model.children().size(), 1U);
    const Node& stand = *model.children().front();
    EXPECT_EQ(stand.rotation3D(), (Vec3{-90, 0, 0})) << "the stand sets the figure upright again";
    ASSERT_EQ(stand.children().size(), 1U);
    EXPECT_NE(dynamic_cast<const Model*>(stand.children().front()), nullptr);
    EXPECT_EQ(stand.children().front()->rotation3D(), (Vec3{0, 0, 0})) << "no turn of its own: it faces ahead";
    EXPECT_TRUE(details.node("nodeSceneBg").children().empty()) << "no background of the partner's type";
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::PartnerDetails);
    EXPECT_EQ(globals.DefaultMainSceneId, MainTab::Team);
    EXPECT_EQ(globals.ActiveMainUIBtn, MainTab::Team);
    EXPECT_TRUE(game.shows("TopAttribute"));

    const std::vector<const Light*> lit = lights();
    ASSERT_EQ(lit.size(), 3U);
    EXPECT_EQ(lit[0]->color(), (Color{235, 235, 235}));
    EXPECT_EQ(lit[1]->direction, (Vec3{1007, 64, 1007}));
    const Light& spot = *lit[2];
    EXPECT_EQ(spot.direction, (Vec3{642, -66, -230}));
    EXPECT_EQ(spot.position3D(), (Vec3{-432, 271, 185}));
    EXPECT_EQ(spot.color(), (Color{5, 3, 15}));
    // The light keeps its cones in degrees while the expected values are radians: 0.26 is about
    // 14.9 degrees and 0.45 about 25.8.
    EXPECT_NEAR(spot.innerCone * std::numbers::pi / 180, 0.26, 1e-5);
    EXPECT_NEAR(spot.cone * std::numbers::pi / 180, 0.45, 1e-5);
    EXPECT_EQ(spot.range, 10000);
    // The lights share the model's mask, not that of the background.
    for (const Light* light : lit) EXPECT_EQ(light->cameraMask(), userCameraMask(3));

    game.set("lighting 0");
    // The setting is tried on a newly opened scene, which must then have no light at all.
    openScene(game, lineup().partner(PartnerType::Attack));
    EXPECT_TRUE(lights().empty());
}

TEST(OlderPartnerDetails, ADragTurnsTheModelADegreeAPoint) {
    Game game;
    Layout& details = openScene(game, lineup().partner(PartnerType::Attack));
    game.drag({100, 420}, {130, 420});
    // 30 points to the right give 30 degrees about y, and the quarter turn about x must survive
    // the drag.
    EXPECT_NEAR(details.node("nodeModel").rotation3D().y, 30, 0.01);
    EXPECT_EQ(details.node("nodeModel").rotation3D().x, 90);
}

TEST(OlderPartnerDetails, TheStarSectionCountsPiecesTowardTheNextGrade) {
    Game game;
    // The last number is the star grade. At 3 the section counts toward grade 4, the one asked for
    // below.
    game.set("partner 2 30 1 3");
    game.set(format("item %d 9", kivDocInfo->GetPartnerPieceId(PartnerId(owl))));
    const int needed = kivDocInfo->GetCardNextStarPiece(PartnerId(owl), 4);
    Layout& details = openScene(game, owned(owl));
    EXPECT_EQ(details.label("lableStarNum").text(), format("9/%d", needed));
    EXPECT_FALSE(details.node("SpriteBar").visible());
    ASSERT_EQ(details.node("nodeBar").childCount(), 1);
    // Nine pieces fill 9 / needed of the bar, which is 900 / needed percent, with 100 as the
    // limit. If 30 were needed, the bar would stand at 30.
    EXPECT_FLOAT_EQ(dynamic_cast<ProgressBar&>(*details.node("nodeBar").children().front()).percent(),
                    std::min(100.0f, 900.0f / needed));
    EXPECT_NE(game.text("nodelabelStarDes"), "");
    game.tap("btnStar");
    EXPECT_TRUE(refused(game, NoCompletedCode::PartnerStarNoPieces));

    game.set("partner 2 30 1 5");
    Layout& top = openScene(game, owned(owl));
    // At the top grade the label holds a single space, not an empty text, and SpriteBar takes the
    // place of the progress bar.
    EXPECT_EQ(top.label("lableStarNum").text(), " ");
    EXPECT_TRUE(top.node("SpriteBar").visible());
    EXPECT_FALSE(top.node("nodeBar").visible());
    game.tap("btnStar");
    EXPECT_TRUE(refused(game, NoCompletedCode::StarUpAtCap));
    // Covers both taps on btnStar: a refusal is decided before anything is sent.
    EXPECT_EQ(game.logged("request "), 0);
}

TEST(OlderPartnerDetails, DeployingGivesWayToTheRefusingButton) {
    Game game;
    // Frees the owl's slot, so the scene offers to deploy it.
    game.set("undeploy 2");
    const PartnerDbid partner = owned(owl);
    Layout& details = openScene(game, partner);
    EXPECT_TRUE(details.node("btnInBattle").visible());
    EXPECT_FALSE(details.node("btnNoBattle").visible());
    EXPECT_FALSE(details.node("spriteEquiping").visible());

    game.tap("btnInBattle");
    game.wait(0.3);
    // The owl goes second, between the attack and disturb partners, which are sent again
    // unchanged.
    EXPECT_EQ(game.logged(format("SendChangeCardInfo(%d, %d, %d)", raw(lineup().partner(PartnerType::Attack)),
                                 raw(partner), raw(lineup().partner(PartnerType::Disturb)))),
              1);
    EXPECT_FALSE(details.node("btnInBattle").visible());
    EXPECT_TRUE(details.node("btnNoBattle").visible());
    EXPECT_TRUE(details.node("spriteEquiping").visible());
    game.wait(3);
    game.tap("btnNoBattle");
    EXPECT_TRUE(refused(game, NoCompletedCode::PartnerAlreadyFielded));
}

TEST(OlderPartnerDetails, RefusesAnAdvanceThatCannotBePaidOrIsTheLast) {
    Game game;
    game.set("partner 2 20 0");
    // Empties the whole range of materials, so the advance cannot be paid whichever of them it
    // asks for.
    for (ItemId material = 30; material <= 63; ++material) game.set(format("item %d 0", material));
    openScene(game, owned(owl));
    game.tap("bthIntensify");
    EXPECT_TRUE(refused(game, NoCompletedCode::AdvanceNoMaterial));

    game.set("partner 2 100 4");
    Layout& top = openScene(game, owned(owl));
    EXPECT_TRUE(top.node("labelIntMax").visible());
    game.tap("bthIntensify");
    // The materials are still at 0, yet the reason given has to be the cap.
    EXPECT_TRUE(refused(game, NoCompletedCode::AdvanceAtCap));
}

TEST(OlderPartnerDetails, ThePieceSourcesSetTheStageAsideUntilTheyClose) {
    Game game;
    openScene(game, owned(owl));
    game.tap("btnPieceAdd");
    EXPECT_TRUE(game.shows("TeamPartnerGetWay"));
    // Both cameras are switched off, not removed, so neither background nor model is drawn behind
    // the sources.
    EXPECT_FALSE(camera(4)->visible());
    EXPECT_FALSE(camera(3)->visible());
    game.tap("pressedTeamPartnerGetWayClose");
    game.wait(0.5);
    EXPECT_TRUE(camera(4)->visible());
    EXPECT_TRUE(camera(3)->visible());
}

TEST(OlderPartnerDetails, TheLevelButtonOpensTheFeedingAndRedrawsKeepTheSkillTextInPlace) {
    Game game;
    Layout& details = openScene(game, owned(owl));
    // Read after the first drawing. Two redraws follow because a shift added to the current
    // position would grow with each of them.
    const float shifted = details.node("nodelabelSkillDes").position().x;
    for (int redraw = 0; redraw < 2; ++redraw) dispatch(event::closePartnerIntensifyStar);
    EXPECT_EQ(details.node("nodelabelSkillDes").position().x, shifted);
    EXPECT_EQ(game.text("nodelabelUpDesName"), format("[Night Wisdom]%s", language(5484)));

    // The listener is left with the scene, which can outlive this test's locals. Sharing the
    // counter keeps it alive for as long as the listener is.
    const auto guideChanges = std::make_shared<int>(0);
    director().currentScene().listen(event::guideChanged, [guideChanges] { ++*guideChanges; });
    game.tap("btnLevel");
    EXPECT_EQ(*guideChanges, 1);
    EXPECT_TRUE(game.shows("TeamPartnerLevelUp"));
}

TEST(OlderPartnerDetails, BackLeadsToTheCollectionOrToTheStageItCameFrom) {
    Game game;
    openScene(game, owned(owl));
    game.tap("pressedTeamPartnerDetailsBack");
    game.until("TeamPartner");
    EXPECT_FALSE(game.shows("TeamPartnerDetails"));

    openScene(game, owned(owl));
    // Set after the scene has opened, so it has to be read when Back is tapped. The value 2 leads
    // to that stage and is then cleared, or a later Back would go there too.
    globals.ReturnBackIndex = 2;
    game.tap("pressedTeamPartnerDetailsBack");
    game.until("MapPOPUPsmall");
    EXPECT_EQ(globals.ReturnBackIndex, 0);
    EXPECT_EQ(globals.DefaultCastleId, 2);
}

}  // namespace
}  // namespace kiv
