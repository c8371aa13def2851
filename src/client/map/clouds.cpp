/*
 * Hides a change of view behind clouds. behindClouds puts a covering cloud into the scene's cloud
 * node, waits until the shade has darkened, then lifts the cloud and runs the act.
 * CreateMapOutCloud makes that cloud, the parting one, and a plain one without shade.
 */
#include "client/map/map.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr double coverSeconds = 0.25;
constexpr double lifeSeconds = 10;
constexpr int shadeOpacity = 120;
constexpr int lastFrame = 7;

/// Both directions share one name in the cache, so each cloud empties it first.
FrameAnimationPtr cloudFrames(bool covering) {
    animationCache().clear();
    FrameAnimationPtr animation = GetCacheAnimation("", "duang_ui_cloud_jm_", lastFrame);
    animation->delay = 1.0 / 26;
    if (covering) std::ranges::reverse(animation->frames);
    return animation;
}

}  // namespace

NodePtr CreateMapOutCloud(CloudKind kind) {
    auto cloud = makeNode<Layout>("MapOutCloud");
    Node& shade = cloud->node("colorLayer");
    if (kind == CloudKind::ShadeOff) {
        shade.hide();
    } else {
        const bool covering = kind == CloudKind::Cover;
        cloud->play(covering ? "back" : "normal");
        cloud->sprite("spriteCloud1").run(act::animate(*cloudFrames(covering)));
        shade.setOpacity(covering ? 0 : shadeOpacity);
        shade.run(act::fadeTo(coverSeconds, covering ? shadeOpacity : 0));
    }
    // A cloud that nobody lifts still goes after ten seconds.
    cloud->run(act::sequence({act::delay(lifeSeconds), act::removeSelf()}));
    return cloud;
}

void behindClouds(Node& owner, std::function<void()> act) {
    const Handle<Node> holder = globals.GameRootScene.nodeCloud;
    Handle<Node> cloud;
    if (holder) {
        holder->show();
        cloud = holder->setChild(CreateMapOutCloud(CloudKind::Cover), DlgLayerZ + 2);
    }
    // A later transition replaces this one's cloud, and then lifts its own.
    const auto lift = [holder, cloud] {
        // With no cloud of its own left, this transition must not hide the holder: a later one may
        // be using it.
        if (!cloud) return;
        cloud.remove();
        holder->hide();
    };
    // Without a holder the act still runs, after the same quarter second. The lift goes first,
    // since the act may take the owner off the scene.
    const Ticket step = owner.after(coverSeconds, [lift, act = std::move(act)] {
        lift();
        act();
    });
    // An owner that leaves before the quarter second is up never gets its act, and its cloud goes
    // with it.
    owner.onExit([lift, step] {
        step.cancel();
        lift();
    });
}

}  // namespace kiv
