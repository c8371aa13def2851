/*
 * Opens pages in a simulated game and compares the live node tree with fixed figures: tags,
 * drawing orders, camera settings and the tap animation. Scene nodes are reached from globals,
 * which hold the current scene and its containers, so the page has to be opened before they are
 * looked up. checkTagged covers children that carry a tag; others are found by their position,
 * type or order.
 */
#include "client/frame/cameras.h"
#include "client/frame/loaders.h"
#include "client/frame/root_scene.h"
#include "client/screen.h"
#include "support/figures.h"

namespace kiv {
namespace {

/// A figure of the child that carries a tag.
struct TaggedFigure {
    int tag;
    const char* property;
    double value;
};

void checkTagged(const Node& parent, std::string_view where, std::initializer_list<TaggedFigure> figures) {
    for (const TaggedFigure& figure : figures) {
        const Node* child = parent.childByTag(figure.tag);
        // A failed assertion leaves this helper only, not the test that called it; it keeps a
        // missing child from being read.
        ASSERT_NE(child, nullptr) << where << ": tag " << figure.tag;
        EXPECT_NEAR(readFigure(*child, figure.property), figure.value, 0.01)
            << where << ": tag " << figure.tag << " " << figure.property;
    }
}

TEST(FrameFigures, TheRootSceneHoldsItsSevenCamerasAndItsLayers) {
    Game game;
    game.page(raw(PageId::Home));
    Scene& scene = *globals.GameScene;
    checkTagged(scene, "root scene", {{9002, "z", 0}, {9001, "z", 0}, {9007, "z", 0}, {888, "z", 200}});

    struct Depth {
        int flag;
        int depth;
    };
    for (const Depth expected :
         {Depth{2, -120}, Depth{1, -100}, Depth{5, -99}, Depth{3, -95}, Depth{4, -97}, Depth{6, -96}, Depth{7, -101}}) {
        const auto& lens = dynamic_cast<const Camera&>(*scene.childByTag(cameraTag(expected.flag)));
        EXPECT_EQ(lens.flag(), userCameraMask(expected.flag));
        EXPECT_EQ(lens.depth(), expected.depth) << expected.flag;
        // Flag 1 is the one camera with a perspective; the rest must have none.
        EXPECT_EQ(lens.perspective().has_value(), expected.flag == 1) << expected.flag;
    }
    // They are added in the table's order, so that equal depths would draw in it too.
    std::vector<int> added;
    // Adding order and depth differ: flag 7 is added last, but its depth of -101 is the second
    // lowest.
    for (const Node* child : scene.children()) {
        if (dynamic_cast<const Camera*>(child)) added.push_back(child->tag());
    }
    EXPECT_EQ(added, (std::vector{9002, 9001, 9005, 9003, 9004, 9006, 9007}));

    const auto& eye = dynamic_cast<const Camera&>(*scene.childByTag(9001));
    const Camera::Perspective& lens = *eye.perspective();
    EXPECT_NEAR(lens.aspect, 0.5633802816901409, 1e-6);
    EXPECT_EQ(lens.nearest, 1);
    EXPECT_EQ(lens.farthest, 2000);
    EXPECT_EQ(lens.degrees, kivDocInfo->GetCameraPerspectiveDeg(500));
    EXPECT_EQ(eye.position3D(), (Vec3{0, 260, 0}));
    // From a height of 260 the camera looks at 230, 400 units away along negative z, so slightly
    // downwards.
    EXPECT_EQ(lens.target, (Vec3{0, 230, -400}));

    EXPECT_EQ(game.node("TouchScreen").zOrder(), TouchScreenLayerZ);
    EXPECT_EQ(TouchScreenLayerZ, 100);
    EXPECT_EQ(DlgLayerZ, 90);
    EXPECT_EQ(ShadeLayerZ, 90);
    EXPECT_EQ(UnderControlLayerZ, 70);
}

TEST(FrameFigures, AnOwnTabBarIsUntaggedAndAShownOneCarriesNinetyNine) {
    Game game;
    game.page(raw(PageId::Home));
    const Node& area = *globals.GameRootScene.nodeControl;
    ASSERT_EQ(area.childCount(), 1);
    EXPECT_EQ(area.children().front()->zOrder(), 80);
    EXPECT_EQ(area.children().front()->tag(), noTag);

    game.page(raw(PageId::HomeAgain));
    checkTagged(*globals.GameRootScene.nodeControl, "page 7", {{99, "z", 80}, {99, "visible", 1}});
}

TEST(FrameFigures, OverlaysStandOnTheMapPageOrOverTheScene) {
    Game game;
    game.page(raw(PageId::Trial4));
    const Node& map = *globals.GameRootScene.nodeScene->children().front();
    std::vector<int> orders;
    for (const Node* child : map.children()) orders.push_back(child->zOrder());
    EXPECT_NE(std::ranges::find(orders, 70), orders.end());

    game.page(raw(PageId::VersusPopup));
    int popups = 0;
    // Dialog and shade layers share the order 90, so this count proves one such child, not which
    // kind it is.
    for (const Node* child : globals.GameScene->children()) popups += child->zOrder() == 90 ? 1 : 0;
    EXPECT_EQ(popups, 1);
}

TEST(FrameFigures, ATapFlashesElevenFramesAnEleventhApartAdditively) {
    Game game;
    game.tap(canvasCenter);
    const auto flashes = game.node("TouchScreen").children();
    ASSERT_FALSE(flashes.empty());
    EXPECT_TRUE(dynamic_cast<const Sprite&>(*flashes.back()).additive());
    const FrameAnimationPtr flash = animationCache().find("dianpingguangxiao_");
    ASSERT_NE(flash, nullptr);
    EXPECT_NEAR(flash->delay, 1.0 / 11, 1e-9);
    // Twelve entries at an eleventh of a second each come to about 1.09 seconds.
    EXPECT_EQ(flash->frames.size(), 12u);
    EXPECT_EQ(flash->frames.back(), "dianpingguangxiao_11.png");
    EXPECT_TRUE(flash->restoresPicture);
}

TEST(FrameFigures, ACachedAnimationStartsAtAThirtiethOfASecond) {
    Game game;
    // The tap test finds the same name cached at an eleventh of a second, so the cache is emptied
    // to make this call build the animation anew.
    animationCache().clear();
    EXPECT_NEAR(GetCacheAnimation("Point_Screen.plist", "dianpingguangxiao_", 3)->delay, 1.0 / 30, 1e-9);
}

}  // namespace
}  // namespace kiv
