/*
 * Draws catalogue or file pictures as sprites, progress bars and stencilled groups, and supplies
 * the actions that animate them. A sprite holds a shared picture and takes its size until
 * setSize() fixes one. The actions check the node's type when they start, then drive it through
 * the same setters that other callers use, so size and range rules hold during animation too.
 */
#include "engine/ui/sprite.h"

#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/render/canvas.h"
#include "engine/runtime.h"

namespace kiv {
namespace {

template <class T>
T& actor(Node& node, const char* kind) {
    auto* fitting = dynamic_cast<T*>(&node);
    // Thrown when the action starts on a node, not when it is made.
    if (!fitting) throw Error(format("\"%s\" was given an action for a %s", node.name(), kind));
    return *fitting;
}

}  // namespace

bool hasPicture(std::string_view name) { return runtime().art().find(name) != nullptr; }

Sprite::Sprite() { setAnchor({0.5, 0.5}); }
Sprite::Sprite(std::string_view picture) : Sprite() { setPicture(picture); }
Sprite::Sprite(std::string_view picture, Size size) : Sprite(picture) { Sprite::setSize(size); }

void Sprite::setPicture(std::string_view name) { setPicture(runtime().art().picture(name)); }

void Sprite::setPicture(PicturePtr picture) {
    picture_ = std::move(picture);
    // Goes past Sprite::setSize(), which would mark the size as chosen and stop later pictures
    // from setting it. Clearing the picture leaves the size as it was.
    if (!sized_ && picture_) Node::setSize(picture_->size);
}

bool Sprite::setPictureFile(const std::string& path, Rect pixels) {
    Bitmap bitmap = Bitmap::load(files().locate(path).value_or(path));
    if (!pixels.empty()) {
        bitmap = bitmap.cropped(static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
                                static_cast<int>(pixels.height));
    }
    // Returns before anything is changed, so the sprite keeps its former picture.
    if (bitmap.empty()) return false;
    setPicture(bitmapPicture(path, std::move(bitmap)));
    return true;
}

const std::string& Sprite::pictureName() const {
    // Gives the returned reference something lasting to refer to when there is no picture.
    static const std::string none;
    return picture_ ? picture_->name : none;
}

void Sprite::setSize(Size size) {
    sized_ = true;
    Node::setSize(size);
}

void Sprite::adjust(DrawState& state) const {
    state.additive = additive_;
    state.bleeds = bleed_;
}

void Sprite::draw(Canvas& canvas) const {
    if (!picture_) return;
    if (bleed_) return canvas.drawBleeding(*picture_, Rect::of(size()), tint());
    canvas.drawPicture(*picture_, Rect::of(size()), tint());
}

FrameAnimationPtr AnimationCache::find(std::string_view name) const {
    const auto found = std::ranges::find_if(entries_, [name](const auto& entry) { return entry.first == name; });
    return found == entries_.end() ? nullptr : found->second;
}

void AnimationCache::store(std::string name, FrameAnimationPtr animation) {
    // A name has one entry at most. Holders of the replaced animation keep it alive through their
    // own pointer.
    std::erase_if(entries_, [&](const auto& entry) { return entry.first == name; });
    entries_.emplace_back(std::move(name), std::move(animation));
}

// NaN is caught separately because std::clamp would let it through, and the width of the bar would
// be computed from it.
void ProgressBar::setPercent(float percent) { percent_ = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f); }

void ProgressBar::draw(Canvas& canvas) const {
    const Rect all = Rect::of(size());
    // The track takes only the opacity of the tint, so it fades with the bar but keeps its own
    // colours.
    if (track_) canvas.drawPicture(*track_, all, {255, 255, 255, tint().a});
    // Only one side shrinks: a bar 200 wide at 25 percent is filled to 50.
    Rect filled = all;
    (from_ == From::Left ? filled.width : filled.height) *= percent_ / 100;
    if (picture()) canvas.drawPicturePart(*picture(), all, filled, tint());
}

StencilClip::StencilClip(std::unique_ptr<Sprite> stencil, bool inverted, float alphaThreshold)
    : stencil_(std::move(stencil)), inverted_(inverted), threshold_(alphaThreshold) {}

// Hands out bare pointers to the stencil and to this node, so the state must not outlive them. The
// stencil is owned here and is not added as a child.
void StencilClip::adjust(DrawState& state) const { state.stencil = {stencil_.get(), this, inverted_, threshold_}; }

namespace act {

Action animate(const FrameAnimation& animation) {
    // Names are looked up once, when the action is made, and copies of the action share the
    // result.
    auto frames = std::make_shared<std::vector<PicturePtr>>();
    for (const std::string& name : animation.frames) frames->push_back(runtime().art().picture(name));
    const double step = animation.delay;
    const double seconds = step * frames->size();
    return {seconds, [=, restores = animation.restoresPicture](Node& node) -> Action::Run {
                Sprite& sprite = actor<Sprite>(node, "sprite");
                // The picture to restore is taken at the start of each run, not when the action is
                // made.
                return [=, &sprite, before = sprite.picture()](double at) {
                    if (frames->empty()) return;
                    // Comes before the division below, so a delay of zero ends the run here at
                    // once.
                    if (at >= seconds) return sprite.setPicture(restores ? before : frames->back());
                    // With a delay of 0.1 and three frames, 0.25 seconds shows index 2. The min
                    // keeps a rounded quotient from running past the last frame.
                    sprite.setPicture(
                        (*frames)[std::min(static_cast<std::size_t>(std::max(at, 0.0) / step), frames->size() - 1)]);
                };
            }};
}

Action fillTo(double seconds, float percent) {
    return {seconds, [=](Node& node) {
                // Reads the percentage only on starting, so in a sequence the bar goes on from
                // wherever earlier actions left it.
                return fillFromTo(seconds, actor<ProgressBar>(node, "bar").percent(), percent).start(node);
            }};
}

Action fillFromTo(double seconds, float from, float to) {
    return {
        seconds, [=](Node& node) {
            ProgressBar& bar = actor<ProgressBar>(node, "bar");
            return tween(seconds, [=, &bar](float share) { bar.setPercent(std::lerp(from, to, share)); }).start(node);
        }};
}

}  // namespace act
}  // namespace kiv
