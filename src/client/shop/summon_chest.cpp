/*
 * Plays the opening of a summon chest and then adds the results of the draw. The listed offer of
 * the summon kind selects the model, its frame ranges and the sound. One action on the model runs
 * the ranges in turn, with a flash before the lid opens, while a second one times the sound. The
 * end of the ranges, a tap that comes late enough, or a model that could not be created each lead
 * to finish().
 */
#include <numbers>

#include "client/screen.h"
#include "client/shop/summon_rules.h"

namespace kiv {
namespace {

// Counted in frames, not in time: at 60 frames a second it is about 1.7 seconds.
constexpr int framesBeforeSkip = 100;
constexpr double chestSoundDelay = 3;
constexpr int lastEffectFrame = 29;
constexpr float chestScale = 4.5;
constexpr float chestDepth = -300;
constexpr float chestGlobalZ = -10;
constexpr float flashScale = 3;
constexpr float glowScale = 2.1f;
constexpr double flashFrameSeconds = 0.1;
constexpr double glowFrameSeconds = 0.05;
/// Half angles of the spot's cone, in degrees: full light within the inner one.
constexpr float radiansToDegrees = 180 / std::numbers::pi_v<float>;
// In degrees the cone is about 25.8 and the inner one about 14.9.
constexpr StageLights chestLights{.spotCone = 0.45f * radiansToDegrees, .spotInnerCone = 0.26f * radiansToDegrees};

/// How a chest opens: three ranges of its frames in turn, and then a loop.
struct ChestShow {
    std::string_view model;
    Pair arrive;
    Pair shake;
    Pair open;
    Pair idle;
    const char* sound;
};

// Single draws share their ranges and sound and differ only in the model. Each draw of ten has
// ranges of its own, which must fit the frames of the model named beside them.
ChestShow chestShowOf(const SummonOffer& offer) {
    const bool gold = offer.chest == SummonTimer::Gold;
    if (offer.count == 1) return {gold ? "cj01" : "cj02", {35, 100}, {100, 150}, {151, 185}, {186, 216}, "UI_xunbao1"};
    if (gold) return {"cj01", {35, 100}, {219, 351}, {352, 386}, {387, 417}, "UI_xunbao10"};
    return {"cj02", {219, 284}, {285, 467}, {468, 502}, {503, 533}, "UI_xunbao10"};
}

/// Opens the chest, which a tap cuts short, and then makes room for the results.
class ChestOpening final : public Layout {
public:
    explicit ChestOpening(SummonKind kind) : Layout("SummonChest"), kind_(kind), show_(chestShowOf(listedOffer(kind))) {
        std::unique_ptr<KivSprite3D> model = KivSprite3D::create(show_.model);
        if (model) {
            model->setDefaultScale(chestScale);
            model->setGlobalZ(chestGlobalZ);
            chest_ = node("nodeChest").add(std::move(model));
            const Vec2 place = node("nodeChest").position();
            node("nodeChest").setPosition3D({place.x, place.y, chestDepth});
            chest_->run(act::sequence({Load3DAction(show_.arrive, false), Load3DAction(show_.shake, false),
                                       act::call([this] { flash(); }), Load3DAction(show_.open, false),
                                       act::call([this] { finish(); })}));
            // Runs beside the frame ranges on its own delay. Since it is an action of the chest,
            // stopActions() in skip() drops it too: a tap before the 3 seconds are over leaves the
            // sound unplayed.
            chest_->run(
                act::sequence({act::delay(chestSoundDelay), act::call([this] { soundId_ = playSound(show_.sound); })}));
        } else {
            // finish() needs parent(), which this layout lacks while it is being constructed. The
            // delay of 0 puts the call off until after that.
            after(0, [this] { finish(); });
        }

        everyFrame([this] { ++frames_; });
        skip_ = onTouch({.ended = [this](const Touch&) { skip(); }});
    }

private:
    /// Null when the frames are missing.
    Sprite* addEffect(std::string_view holder, const std::string& prefix, float scale) {
        if (!kivDocInfo->LoadSpritePlist(prefix + "0.png")) return nullptr;
        Sprite& effect = node(holder).emplace<Sprite>(prefix + "0.png");
        effect.setAdditive(true);
        effect.setScale(scale);
        return &effect;
    }

    void flash() {
        const std::string prefix = "duang_ui_a_choujiang_1_";
        Sprite* effect = addEffect("nodeFlash", prefix, flashScale);
        if (!effect) return;
        const FrameAnimationPtr frames = GetCacheAnimation("", prefix, lastEffectFrame);
        frames->delay = flashFrameSeconds;
        effect->run(act::sequence({act::animate(*frames), act::removeSelf()}));
        playSound("UI_viplevelup");
    }

    void skip() {
        // At 99 frames a tap does nothing and at 100 it skips. The listener stays in place after
        // an early tap, so a later one still works.
        if (frames_ < framesBeforeSkip) return;
        if (chest_) chest_->stopActions();
        // The id is 0 until the sound has started, and then there is nothing to stop.
        if (soundId_ != 0) kivDocInfo->SoundEngineStopByPlayEffectId(soundId_);
        finish();
    }

    void finish() {
        // Only the first call goes on; another would add a second set of results.
        if (std::exchange(finished_, true)) return;
        skip_.cancel();
        const std::string prefix = "duang_ui_a_choujiang_2_";
        Sprite* glow = addEffect("nodeGlow", prefix, glowScale);
        if (glow) loopCacheAnimation(*glow, prefix, lastEffectFrame, glowFrameSeconds);
        if (chest_) chest_->run(Load3DAction(show_.idle, true));
        // The results become a sibling of this layout, so the chest stays in the scene and keeps
        // its idle loop.
        parent()->add(createSummonResults(kind_));
    }

    SummonKind kind_;
    ChestShow show_;
    // Empty when the model could not be created, so it is tested before use.
    Handle<Model> chest_;
    Ticket skip_;
    int frames_ = 0;
    int soundId_ = 0;
    bool finished_ = false;
};

}  // namespace

ScenePtr createSummonCardScene(SummonKind kind) {
    ScenePtr scene = makeNode<Scene>();
    addStageLights(*scene, defaultCameraMask, chestLights);
    // For the models of whatever a result's details show.
    addCamera(*scene, camera::backdrop, -100);
    addCamera(*scene, camera::character, -90);
    addCamera(*scene, camera::overDialog, -10);
    addCamera(*scene, camera::partnerDetails, 10);
    scene->add(makeNode<ChestOpening>(kind));
    return scene;
}

}  // namespace kiv
