/*
 * Tests what the tutorial lays over the game: the mask with its hole, ring, hand and speech
 * bubble, the unforced hint, the skip buttons and the opening story. A mask is made for a step
 * number and a target point; the step decides where the pieces go, whether the guide speaks and
 * how large the hole is. The newest mask replaces the one before, so a test can run through many
 * steps in a single scene. Mask and game share state through `globals`, above all GuideIsValid and
 * GlobalGuideLayer. The story tests tap through its pages and count the requests for the first
 * battle in the log.
 */
#include "client/screen.h"
#include "core/client_entries.h"
#include "support/figures.h"

namespace kiv {
namespace {

/// Masks the home page around a point, as the game core would.
Handle<Node> mask(GuideStep step, Vec2 target) {
    // The layer is created with the scene and then added to it above the dialogs. The returned
    // handle turns false once a later mask, a guided press or a skip removes the layer.
    Scene& scene = *globals.GameScene;
    return scene.add(createGuideLayer(scene, step, target.x, target.y), DlgLayerZ + 9, 1);
}

// The scene must already hold a camera under the guide's tag, as the reference cast and the lookup
// allow for no other case.
Camera& guideCamera() { return dynamic_cast<Camera&>(*globals.GameScene->childByTag(cameraTag(camera::guide))); }

TEST(GuideMask, OnlyATouchThatBeginsInTheHoleGetsThrough) {
    Game game;
    int touches = 0;
    // Lies under the mask and counts what comes through. It also sets GuideIsValid when a touch
    // begins, so the test can see whether the mask clears it when the touch ends.
    globals.GameScene->add(makeNode<Node>(), DlgLayerZ).onTouch({.began = [&](const Touch&) {
        ++touches;
        globals.GuideIsValid = true;
        return Claim::Swallow;
    }});
    mask(21, {160, 400});  // This step's hole lies 120 below its target.
    const Vec2 hole{160, 280};

    // Neither touch may pass: the tap hits the target itself, which is outside this step's hole,
    // and the drag merely ends in the hole.
    game.tap(Vec2{160, 400});
    game.drag({20, 280}, hole);
    EXPECT_EQ(touches, 0);

    // Where the touch begins decides. This one passes although it leaves the hole, and the report
    // it made stands because it did not end there.
    game.drag(hole, {20, 280});
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(globals.GuideIsValid);
    game.tap(hole);
    EXPECT_EQ(touches, 2);
    EXPECT_FALSE(globals.GuideIsValid) << "a touch that also ends in the hole takes the report back";
}

TEST(GuideMask, ANewMaskReplacesTheOldOneAndTheCameraGoesBack) {
    Game game;
    // -7 is an unusual depth, easy to recognise when the camera gets it back.
    addCamera(*globals.GameScene, camera::guide, -7);
    Handle<Node> invitation = globals.GameScene->emplace<Node>();
    invitation->setName("InvitedPopUp");

    const Handle<Node> first = mask(2, {160, 30});
    // The mask removes an open invitation, which it finds by the name given above.
    EXPECT_FALSE(invitation);
    const Handle<Node> second = mask(3, {160, 400});
    EXPECT_FALSE(first);
    EXPECT_EQ(globals.GlobalGuideLayer.get(), second.get());
    EXPECT_EQ(guideCamera().depth(), 100);

    // The depth must return to -7 and not to 100: the second mask found the camera already raised
    // by the first and may not take that for its resting depth.
    guidedPress(1);
    EXPECT_FALSE(globals.GlobalGuideLayer);
    EXPECT_FALSE(globals.GuideIsValid);
    EXPECT_EQ(guideCamera().depth(), -7);
}

TEST(GuideMask, TheGuideSpeaksOnlyOnHerStepsAndEveryLineFits) {
    // Spot checks of four texts. For the other speaking steps it is enough that a line is shown
    // and fits.
    const std::map<GuideStep, LanguageId> lines{{9, 600041}, {57, 21101}, {79, 5746}, {90, 600024}};
    const std::set<GuideStep> silent{1,  6,  7,  13, 14, 15, 27, 31, 34, 35, 36, 37, 38, 39, 40, 41,
                                     42, 44, 47, 49, 61, 62, 63, 64, 65, 66, 67, 84, 85, 86, 91, 92};
    Game game;
    for (GuideStep step = 1; step <= 92; ++step) {
        mask(step, canvasCenter);
        // If the left label is not shown, the right one is taken. On a silent step neither is, so
        // the comparison below covers both sides with one lookup.
        const char* side = game.shows("labelContentLeft") ? "labelContentLeft" : "labelContentRight";
        ASSERT_EQ(game.shows(side), !silent.contains(step)) << step;
        if (silent.contains(step)) continue;

        game.wait(0.3);
        const auto& label = dynamic_cast<Label&>(game.node(side));
        EXPECT_FALSE(label.overflows()) << step;
        // Cutting the label's box with the canvas must leave its height unchanged, so no line is
        // lost at the top or bottom. The width is not compared.
        EXPECT_EQ(label.sceneBox().intersection(Rect::of(canvasSize)).size().height, label.sceneBox().height) << step;
        if (lines.contains(step)) EXPECT_EQ(label.text(), language(lines.at(step)));
    }
}

TEST(GuideMask, TheUnforcedHintHoldsOneRingThatShowsWhateverElseIsGuidedAndBlocksNothing) {
    Game game;
    Node& hint = globals.GameScene->add(CreateUnForcedGuideLayer(), DlgLayerZ);
    hint.setPosition(game.node("btnCoinAdd").sceneBox().center());
    // A mask and a running guide together are the state in which the hint's ring could be hidden
    // by mistake.
    mask(3, {160, 400});
    globals.IsInGuide = true;
    game.wait(0.3);
    ASSERT_EQ(hint.childCount(), 1);
    EXPECT_EQ(dynamic_cast<const Layout&>(*hint.children().front()).layoutName(), "GuideCycleLight");
    EXPECT_TRUE(hint.children().front()->visible()) << "a running guide leaves the hint's ring as it is";

    // The mask would catch the tap, so it is cleared first; what remains over the button is the
    // hint alone.
    guidedPress(1);
    globals.IsInGuide = false;
    EXPECT_TRUE(game.tap("btnCoinAdd")) << "the ring lies over the button and lets the tap through";
}

/// Hand, ring, hole and bubble stand where the step puts them from the target; near the canvas's edges the hand and
/// the bubble move inward only as far as the canvas needs.
TEST(GuideMask, EachStepPlacesItsPiecesFromTheTarget) {
    // A step, a target, and just those figures that are worth checking for it; pieces that are not
    // listed are not compared.
    struct Case {
        GuideStep step;
        Vec2 target;
        std::vector<Figure> figures;
    };
    const float width = canvasSize.width;
    const float height = canvasSize.height;
    // The figures follow from target and step. Step 2 turns the hand by 180 and puts it 60 above
    // the target: 30 + 60 = 90. Step 5 sets ring and hand 10 to the right, 40 + 10 = 50, and the
    // hand 80 below: 500 - 80 = 420. Step 53 moves hand, ring and hole 16 to the left, 200 - 16 =
    // 184. Step 92 leaves the hand at the origin.
    const Case cases[] = {
        {2,
         {160, 30},
         {{"GuideHand", "x", 160},
          {"GuideHand", "y", 90},
          {"GuideHand", "rotation", 180},
          {"GuideCycleLight", "x", 160},
          {"GuideCycleLight", "y", 30},
          {"GuideCycleLight", "scale", 1},
          {"hole", "scale", 0.8},
          {"GuideDialogNPC", "x", width / 2},
          {"GuideDialogNPC", "y", 280},
          {"nodeNPCleft", "turnX", 90},
          {"nodeNPCleft", "turnY", 0},
          {"nodeNPCleft", "model.scale", 5},
          {"nodeNPCleft", "model.camera", 8}}},
        {5,
         {40, 500},
         {{"GuideHand", "x", 50},
          {"GuideHand", "y", 420},
          {"GuideHand", "rotation", 0},
          {"GuideCycleLight", "x", 50},
          {"GuideCycleLight", "scale", 1.2},
          {"hole", "scale", 0.72}}},
        {6,
         {100, 100},
         {{"GuideHand", "x", 100},
          {"GuideHand", "y", 180},
          {"GuideCycleLight", "x", 115},
          {"GuideDialogNPC", "x", 0.4 * width},
          {"GuideDialogNPC", "y", 450}}},
        {7, {100, 100}, {{"GuideDialogNPC", "x", 0.4 * width}, {"GuideDialogNPC", "y", height / 3}}},
        {21,
         {160, 400},
         {{"GuideHand", "y", 200},
          {"GuideHand", "rotation", 0},
          {"GuideCycleLight", "y", 280},
          {"hole", "y", 280},
          {"hole", "scale", 1.2},
          {"GuideDialogNPC", "y", 150}}},
        {27, {300, 20}, {{"GuideCycleLight", "y", 90}, {"GuideCycleLight", "scale", 2}, {"hole", "scale", 1.6}}},
        {45, {24, 542}, {{"GuideHand", "rotation", 180}}},
        {53,
         {200, 200},
         {{"GuideHand", "x", 184},
          {"GuideHand", "y", 260},
          {"GuideCycleLight", "x", 184},
          {"hole", "x", 184},
          {"hole", "scale", 0.5}}},
        {92,
         {200, 200},
         {{"GuideHand", "x", 0},
          {"GuideHand", "y", 0},
          {"GuideHand", "rotation", 0},
          {"GuideCycleLight", "scale", 1},
          {"hole", "scale", 1}}},
    };
    Game game;
    for (const Case& expected : cases) {
        const Handle<Node> shown = mask(expected.step, expected.target);
        const auto& clip = dynamic_cast<const StencilClip&>(*shown);
        for (const Figure& figure : expected.figures) {
            // "hole" is no node that can be found by name but the stencil of the clip, so it is
            // read from there.
            const Node& node = figure.node == std::string_view("hole") ? clip.stencil() : game.node(figure.node);
            EXPECT_NEAR(readFigure(node, figure.property), figure.value, 0.01)
                << "step " << expected.step << ": " << figure.node << " " << figure.property;
        }
        // The stencil gives the hole its shape and must not be seen itself.
        EXPECT_EQ(clip.stencil().opacity(), 0);
        EXPECT_FALSE(clip.stencil().visible());
    }
}

TEST(GuideMask, RingAndHandStayOnTheCanvasWhereverTheTargetLies) {
    Game game;
    const Rect canvas = Rect::of(canvasSize);
    // Half a unit of tolerance on each side absorbs rounding in the transformed boxes.
    const auto inside = [&](const Rect& box) {
        return box.x >= -0.5f && box.y >= -0.5f && box.right() <= canvas.right() + 0.5f &&
               box.y + box.height <= canvas.height + 0.5f;
    };
    // Steps with the ring's place beside the target, among them the largest rings and hands on either side.
    const std::pair<GuideStep, Vec2> steps[] = {{2, {0, 0}},   {12, {0, 0}},  {16, {0, 0}}, {21, {0, -120}},
                                                {27, {0, 70}}, {28, {0, 50}}, {47, {0, 0}}, {91, {0, 0}}};
    for (const Vec2 target : {Vec2{96, 30}, Vec2{24, 542}, Vec2{300, 20}, Vec2{300, 550}}) {
        for (const auto& [step, ringOffset] : steps) {
            // For example step 21 with the target (300, 20) gives y = 20 - 120 = -100.
            if (!canvas.contains(target + ringOffset)) continue;  // There the step itself puts the ring off the canvas.
            SCOPED_TRACE(format("step %d, target (%.0f, %.0f)", step, target.x, target.y));
            mask(step, target);
            // Ring and hand are animated, so their boxes are sampled twelve times over 1.2 seconds
            // and not once at rest.
            for (int frame = 0; frame < 12; ++frame) {
                game.wait(0.1);
                for (const char* art : {"GuideCycleLight/ring", "GuideCycleLight/wave", "GuideHand/hand"})
                    EXPECT_TRUE(inside(game.node(art).sceneBox())) << art;
            }
            // Pieces may be fitted to the canvas, but not by moving the ring, whose origin must
            // match exactly.
            EXPECT_EQ(game.node("GuideMask/GuideCycleLight").toScene({}), target + ringOffset)
                << "the ring keeps the place that the step gives it";
        }
    }
}

TEST(GuideMask, TheBubbleStandsOffTheTargetWhereverItLies) {
    Game game;
    const Rect canvas = Rect::of(canvasSize);
    // Steps whose guide speaks from above the target and from below it, near and far.
    for (const GuideStep step : {2, 10, 17, 45, 3, 11, 21, 43, 70}) {
        // The heights run from near the bottom edge to near the top, so that a bubble with no room
        // on its usual side is covered too.
        for (const float y : {30.0f, 90.0f, 284.0f, 480.0f, 540.0f}) {
            SCOPED_TRACE(format("step %d, target at %.0f", step, y));
            const Vec2 target{160, y};
            mask(step, target);
            game.wait(0.5);  // The bubble pops in.
            const char* side =
                game.count("GuideMask/leftBubble") > 0 ? "GuideMask/leftBubble" : "GuideMask/rightBubble";
            const Rect bubble = game.node(side).sceneBox();
            // A box around the target is kept free, not just the point, since the player needs to
            // see and press what lies there.
            EXPECT_FALSE(bubble.overlaps(Rect::around(target, {40, 40})));
            // A box that equals its own intersection with the canvas lies on it completely.
            EXPECT_EQ(bubble.intersection(canvas), bubble) << "the bubble lies on the canvas";
        }
    }
}

TEST(SkipButtons, BothLeaveTheTutorialButOnlyOneIsRemembered) {
    // Both factories go through the same steps. Which of them made the button matters only for
    // SkipGuide, which the loop decides by comparing the function pointers.
    for (const auto create : {CreatSkipGuide, CreatSkipGuideInfo}) {
        Game game;
        globals.IsInGuide = globals.GuideSkillCard = true;
        int announced = 0;
        globals.GameScene->listen(event::skipGuideInfo, [&] { ++announced; });
        const Handle<Node> shown = mask(13, {40, 40});
        // The button is a child of the mask, so the press removes the mask that holds it.
        shown->add(create()).setPosition(canvasCenter);
        game.tap("pressedSkipGuide");

        EXPECT_FALSE(guideHooksOn());
        EXPECT_FALSE(globals.IsInGuide || globals.GuideSkillCard);
        EXPECT_EQ(globals.SkipGuide, create == CreatSkipGuideInfo);
        EXPECT_EQ(announced, 1);
        EXPECT_FALSE(shown);
    }
}

// The request as the log writes it, arguments included, so a request for another stage is not
// counted.
constexpr std::string_view openingBattle = "SendGameFightStageInfo(10001, 0)";

// Also used to enter a second time in the same game, where the story goes on from the page and
// texts it had.
void openStory(Game& game) {
    game.client().ToChooseStoryScene();
    game.wait(1);
}

TEST(Story, EightTapsReadEightPagesAndThenTheFirstBattleLoads) {
    Game game;
    openStory(game);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Story);
    game.until("lblStrGoOn", 3);
    // The eight pages have consecutive text ids. The request is checked before each tap and must
    // still be missing on the last page, so it is the eighth tap that sends it.
    for (LanguageId page = 5543; page <= 5550; ++page) {
        EXPECT_EQ(game.text("label1"), language(page));
        EXPECT_EQ(game.logged(openingBattle), 0);
        game.tap(canvasCenter);
        EXPECT_FALSE(game.shows("lblStrGoOn"));
    }
    game.untilGone("StoryOutline");
    EXPECT_EQ(game.logged(openingBattle), 1);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Battle);
}

TEST(Story, ThreePagesPlayTheirOwnEffects) {
    struct Effect {
        // Counts from 1, so the page's text has the id 5543 + page - 1; page 3 is 5545.
        int page;
        const char* outlet;
        const char* animation;
        std::size_t frames;
        double delay;
    };
    Game game;
    openStory(game);
    // The pages stand in ascending order because the taps only lead forward; the loop taps until
    // the wanted text is shown.
    for (const Effect effect :
         {Effect{3, "thunderAnimation", "lightning_", 25, 1.0 / 30}, Effect{6, "fireAnimation", "fire_", 20, 1.0 / 30},
          Effect{7, "lightAnimation", "light_", 30, 1.0 / 15}}) {
        while (game.text("label1") != language(5543 + effect.page - 1)) game.tap(canvasCenter);
        const FrameAnimationPtr played = animationCache().find(effect.animation);
        ASSERT_NE(played, nullptr) << effect.page;
        EXPECT_EQ(played->frames.size(), effect.frames) << effect.page;
        // Frames are numbered from 0, so the 25 of "lightning_" end with lightning_24.png.
        EXPECT_EQ(played->frames.back(), format("%s%d.png", effect.animation, effect.frames - 1));
        EXPECT_NEAR(played->delay, effect.delay, 1e-9) << effect.page;
        EXPECT_TRUE(played->restoresPicture);
        EXPECT_TRUE(game.node(effect.outlet).hasActions()) << effect.page;
        for (const char* line : {"label2", "label3", "label4"}) EXPECT_EQ(game.text(line), "") << effect.page;
    }
    EXPECT_EQ(game.layout("StoryOutline").lastTimeline(), "story7");
}

TEST(Story, ThePagesKeepTheTextsOfTheFirstTelling) {
    Game game;
    openStory(game);
    // Fetched before the getter is pinned, since from then on it returns "changed" for all ids.
    const std::string second = language(5544);
    game.pin<&SystemData::GetGeneralLanguage>(std::string("changed"));
    game.tap(canvasCenter);
    EXPECT_EQ(game.text("label1"), second);
    // A second telling must not read the texts again either, and it opens on the page that was
    // reached.
    openStory(game);
    EXPECT_EQ(game.text("label1"), second) << "a story told again";
}

TEST(Story, ABounceOfTheLastTouchAsksForTheBattleOnce) {
    Game game;
    openStory(game);
    while (game.text("label1") != language(5550)) game.tap(canvasCenter);
    // Holds the battle back, so the story stays on screen and can receive the further touches.
    game.set("hold");
    director().touchDown(canvasCenter);
    director().touchUp(canvasCenter);
    game.frames(2);
    // The second touch follows two frames after the first, as when a finger bounces, and must not
    // send another request.
    director().touchDown(canvasCenter);
    director().touchUp(canvasCenter);
    game.frames(5);
    EXPECT_EQ(game.logged(openingBattle), 1);
    // The block on repeats wears off. A player whose request has had no answer can ask again,
    // which brings the count to 2.
    game.tap(canvasCenter);
    EXPECT_EQ(game.logged(openingBattle), 2) << "a later touch still asks again, while the battle has not come";
}

TEST(Story, SkipAsksForTheBattleAtOnceAndKeepsThePage) {
    Game game;
    openStory(game);
    // One tap leads from the first page, 5543, to the second, 5544, which is the page expected
    // after the story is opened again.
    game.tap(canvasCenter);
    game.set("hold");
    game.tap("pressedSkip");
    EXPECT_EQ(game.logged(openingBattle), 1);
    openStory(game);
    EXPECT_EQ(game.text("label1"), language(5544));
}

}  // namespace
}  // namespace kiv
