/*
 * Supplies what full-screen pages and scenes have in common: per-frame duties, invitations, the
 * tap flash, overlays and stage lights. A `Page` registers its duties on construction, and from
 * then on each frame updates the sound and answers a memory warning. `sceneAround` builds on
 * `addSceneOverlays`, which other scenes can call for the same overlays.
 */
#include "client/frame/page.h"

#include "client/frame/loaders.h"
#include "core/events.h"
#include "engine/scene/camera.h"

namespace kiv {
namespace {

constexpr int lastFlashFrame = 11;
constexpr double firstInvitationDelay = 0.5;

void flashAt(Node& layer, Vec2 point) {
    // Without its sheet there is no flash, and the touch goes on as usual.
    if (!kivDocInfo->LoadSpritePlist("dianpingguangxiao_0.png")) return;
    const FrameAnimationPtr animation = GetCacheAnimation("Point_Screen.plist", "dianpingguangxiao_", lastFlashFrame);
    // Twelve frames of 1/11 each make the flash last 12/11, about 1.09, in all.
    animation->delay = 1.0 / lastFlashFrame;

    Sprite& flash = layer.emplace<Sprite>("dianpingguangxiao_0.png");
    flash.setAdditive(true);
    flash.setPosition(layer.fromScene(point));
    // Each tap adds a new sprite, so it must remove itself or they would pile up on the layer.
    flash.run(act::sequence({act::animate(*animation), act::removeSelf()}));
}

}  // namespace

void answerMemoryWarning() {
    if (!kivDocInfo->IsReceiveMemoryWarning()) return;
    animationCache().clear();
    // Cleared after the cache is emptied, so one warning empties it once and not on every frame.
    kivDocInfo->ClearReceiveMemoryWarning();
}

void runPageDuties(Node& page) {
    page.everyFrame([] {
        kivDocInfo->SoundEngineUpdate();
        answerMemoryWarning();
    });
}

void FirstPageCleanUp::operator()(Node& page) {
    // `exchange` sets the flag while reading it, so it is the scheduling, not the clearing, that
    // shuts out later pages.
    if (!std::exchange(done_, true)) page.after(0, [] { animationCache().clear(); });
}

void Page::announce(MainTab tab, SceneType type) {
    globals.DefaultMainSceneId = tab;
    globals.ActiveMainUIBtn = tab;
    kivDocInfo->SetSceneType(type);
}

void Page::presentInvitations(SceneType own) {
    // The call itself presents the invitation; its result is not used. Unlike the listener below,
    // this first look doesn't check the scene type.
    after(firstInvitationDelay, [] { kivDocInfo->getInfoBySelector(InfoSelector::PresentInvitation); });
    listen(event::addInvited, [own] {
        if (kivDocInfo->GetSceneType() == own) kivDocInfo->getInfoBySelector(InfoSelector::PresentInvitation);
    });
}

NodePtr CreateTouchScreenLayer() {
    auto layer = makeNode<Layout>("TouchScreen");
    layer->onTouch({.began = [&self = *layer](const Touch& touch) {
        flashAt(self, touch.position);
        return Claim::Pass;
    }});
    return layer;
}

void addSceneOverlays(Node& scene) {
    scene.add(CreateTouchScreenLayer(), TouchScreenLayerZ);
    scene.add(gameCore->createActivityIndicatorLayer(), IndicatorLayerZ, IndicatorTag);
}

ScenePtr sceneAround(NodePtr screen) {
    auto scene = makeNode<Scene>();
    scene->add(std::move(screen));
    addSceneOverlays(*scene);
    return scene;
}

void addStageLights(Node& parent, unsigned cameraMask, StageLights colors) {
    if (!kivDocInfo->IsRenderUsingLight()) return;
    parent.emplace<Light>(Light::Kind::Ambient, colors.ambient).setCameraMask(cameraMask);
    parent.emplace<Light>(Light::Kind::Directional, colors.directional, Vec3{1007, 64, 1007}).setCameraMask(cameraMask);

    // For the spot, the vector passed here is where it points; its place is set separately below.
    Light& spot = parent.emplace<Light>(Light::Kind::Spot, colors.spot, Vec3{642, -66, -230});
    spot.setPosition3D({-432, 271, 185});
    spot.cone = colors.spotCone;
    spot.innerCone = colors.spotInnerCone;
    spot.range = 10000;
    spot.setCameraMask(cameraMask);
}

}  // namespace kiv
