/*
 * Builds the moving parts of screens: frame animations on sprites, layout timelines, and 3D models
 * of worn equipment, partners and career emblems. For a character, the weapon decides both the
 * motion set and which model file the pieces prefer. Each piece is then a model of its own running
 * the same sequence of frame ranges, which keeps them in step. Sprite animations are shared
 * through `animationCache()`. A model that can't be made gives null or is left out.
 */
#include "client/frame/loaders.h"

#include "client/frame/globals.h"
#include "engine/base/log.h"

namespace kiv {
namespace {

// One letter is one full run of a motion, and the string repeats: "ISIIIII" shows off once in
// every seven runs.
std::string_view stepsOf(LoopPattern pattern) {
    switch (pattern) {
        case LoopPattern::ShowSecond: return "ISIIIII";
        case LoopPattern::ShowThird: return "IISIII";
        default: return "SIIII";
    }
}

void loopMotions(Model& model, Pair idle, Pair show, LoopPattern pattern) {
    constexpr Pair absent;
    // A default `Pair` stands for a motion that the set lacks. With neither motion the model is
    // left standing still.
    if (idle == absent && show == absent) return;

    std::vector<Pair> ranges;
    // With just one of the two motions, that one loops alone and the pattern is ignored.
    if (idle == absent || show == absent) {
        ranges.push_back(idle == absent ? show : idle);
    } else {
        for (char step : stepsOf(pattern)) ranges.push_back(step == 'S' ? show : idle);
    }
    std::vector<Action> steps;
    // Each step plays once; a looping step would never let the sequence move on to the next.
    for (Pair range : ranges) steps.push_back(Load3DAction(range, false));
    model.run(act::forever(act::sequence(std::move(steps))));
    // Poses the model in its first range at once, without waiting for the action to begin.
    model.pose(ranges.front().x, ranges.front().y, 0);
}

}  // namespace

FrameAnimationPtr GetCacheAnimation(std::string_view, const std::string& prefix, int last) {
    // The prefix alone is the key, so callers must agree on `last`: after a first call with 5, a
    // call with 9 still gets the animation that ends at 5.
    if (auto cached = animationCache().find(prefix)) return cached;
    kivDocInfo->LoadSpritePlist(prefix + "0.png");
    auto animation = std::make_shared<FrameAnimation>();
    // `last` is inclusive: 11 gives twelve frames, 0 to 11.
    for (int i = 0; i <= last; ++i) animation->frames.push_back(format("%s%d.png", prefix, i));
    animationCache().store(prefix, animation);
    return animation;
}

void loopCacheAnimation(Sprite& sprite, const std::string& prefix, int last, double delay) {
    const FrameAnimationPtr animation = GetCacheAnimation({}, prefix, last);
    // This writes to the shared animation, so it has to be set on each call and before the action
    // is made from it.
    animation->delay = delay;
    sprite.run(act::forever(act::animate(*animation)));
}

void setStreamer(Sprite& sprite, bool due, const std::string& prefix, int last, double delay) {
    // Stopping first keeps repeated calls from piling up loops. It also ends any other action on
    // the sprite.
    sprite.stopActions();
    sprite.setVisible(due);
    if (due) loopCacheAnimation(sprite, prefix, last, delay);
}

std::unique_ptr<Layout> playing(std::string_view layout, std::string_view timeline) {
    auto node = makeNode<Layout>(layout);
    node->play(timeline);
    return node;
}

void LayoutRunAnimate(Layout& screen, std::string_view timeline) {
    if (screen.hasTimeline(timeline)) screen.play(timeline);
}

void UiLayoutRunAnimate(Node& node, std::string_view timeline) {
    if (auto* layout = dynamic_cast<Layout*>(&node)) LayoutRunAnimate(*layout, timeline);
}

WeaponMotion weaponMotion(EquipId weapon) {
    if (!weapon) return {};
    // A set found by the first lookup goes with the first model files. If that gives 0 and the
    // second gives 12, the result is {12, true}; if both give 0, the set stays 0 and
    // `LoadPlayerModel` adds nothing.
    if (const int set = kivDocInfo->GetEquipMotionAction(weapon); set != 0) return {set, false};
    return {kivDocInfo->GetEquipMotionAction2(weapon), true};
}

std::vector<EquipId> modelledPieces() {
    std::vector pieces{kivPlayerInfo->getWeaponId(), kivPlayerInfo->getOffHandId(), kivPlayerInfo->getBodyId(),
                       kivPlayerInfo->getHeadId()};
    std::erase(pieces, EquipId());
    return pieces;
}

Model* addEquipModel(Node& parent, bool useSecondModel, EquipId piece, float scale, float globalZ) {
    std::string file = kivDocInfo->GetEquipModel(piece);
    std::string fallback = kivDocInfo->GetEquipModel2(piece);
    // The flag sets a preference, not a demand: with files "a" and "b" it tries "b", and takes "a"
    // only if the name "b" is empty. A named file that fails to load is not replaced by the other.
    if (useSecondModel) std::swap(file, fallback);
    if (file.empty()) file = fallback;
    logInfo("LoadPlayerEquip3D %s", file);

    auto made = file.empty() ? nullptr : KivSprite3D::create(file);
    if (!made) return nullptr;
    Model& model = parent.add(std::move(made));
    const auto turn = kivDocInfo->GetEquipMo(piece);
    model.setDefaultScale(kivDocInfo->GetEquipScale(piece));
    model.setGlobalZ(globalZ);
    model.setScale(scale);
    model.setRotation3D({turn[0], turn[1], turn[2]});

    const std::string texture = kivDocInfo->GetEquipSUV(piece), mask = kivDocInfo->GetEquipSUValpha(piece);
    // The flowing texture needs both pictures; if either name is empty, the piece keeps its plain
    // look.
    if (!texture.empty() && !mask.empty()) {
        const PairF direction = kivDocInfo->GetEquipWaveDir(piece);
        model.setWaveAnimation(texture, mask, kivDocInfo->GetEquipWaveSpeed(piece), {direction.x, direction.y},
                               Color{255, 255, 255, 255});
    }
    // An attachment is drawn after the pieces beside its own, so the pieces keep one order and still hide one another.
    const std::string bone = kivDocInfo->GetEquipBindSkeleton(piece);
    // The effect is created only once there is a bone to hold it, so a piece without one costs
    // nothing.
    if (Node* attachment = bone.empty() ? nullptr : model.attachNode(bone)) {
        if (NodePtr effect = kivDocInfo->GetEquipCreateBindEffectStatus(piece)) attachment->add(std::move(effect));
    }
    return &model;
}

void LoadPlayerEquip3D(Node& parent, bool useSecondModel, EquipId piece, int motionSet, ModelStyle style) {
    Model* model = addEquipModel(parent, useSecondModel, piece, style.scale, style.globalZ);
    if (!model) return;
    loopMotions(*model, kivDocInfo->GetMotionAction(motionSet, motion::idle),
                kivDocInfo->GetMotionAction(motionSet, style.alt ? motion::altShow : motion::show), style.pattern);
}

void LoadPlayerModel(Node& parent, ModelStyle style) {
    const EquipId weapon = kivPlayerInfo->getWeaponId();
    logInfo("LoadPlayerModel equipid %d", weapon);
    const WeaponMotion moves = weaponMotion(weapon);
    // Covers both an empty weapon slot and a weapon for which neither lookup has a motion set.
    if (moves.set == 0) return;
    for (EquipId piece : modelledPieces()) LoadPlayerEquip3D(parent, moves.useSecondModel, piece, moves.set, style);
}

Model* LoadCardModel(Node& parent, CardKeyUid card) {
    const std::string file = kivDocInfo->GetCardModel(card);
    auto made = file.empty() ? nullptr : KivSprite3D::create(file);
    if (!made) return nullptr;
    Model& model = parent.add(std::move(made));
    model.setDefaultScale(kivDocInfo->GetCardScale(card));
    // Added to the parent's present height, so each call needs a freshly placed parent: with an
    // offset of 30, a parent at 100 goes to 130, and a second call would take it to 160. When no
    // model is made, the parent stays put.
    parent.setY(parent.position().y + kivDocInfo->GetPartnerModelOffset(card));
    model.run(Load3DAction(kivDocInfo->GetCardModelAction(card, 1), true));
    return &model;
}

Model* addCareerEmblem(Node& holder, CareerId career) {
    constexpr int emblemMotions = 80;
    // Every screen turns the holder 90 degrees about x; the figure lies back by as much, so it faces the player.
    holder.setRotation3D({90, 0, 0});
    // The table counts from 0 and careers from 1, so career 1 reads entry 0.
    auto emblem = Model::create(kivDocInfo->getChangeJobIconModel(career - 1));
    if (!emblem) return nullptr;
    emblem->setScale(4);
    // Motion 5 and motion 1 take turns, each played once per round.
    emblem->run(act::forever(act::sequence({Load3DAction(kivDocInfo->GetMotionAction(emblemMotions, 5), false),
                                            Load3DAction(kivDocInfo->GetMotionAction(emblemMotions, 1), false)})));
    return &holder.add(std::move(emblem));
}

Action Load3DAction(Pair frames, bool loop) {
    Action once = act::playFrames(frames.x, frames.y);
    return loop ? act::forever(std::move(once)) : once;
}

}  // namespace kiv
