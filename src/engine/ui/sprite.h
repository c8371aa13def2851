#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace kiv {

struct Picture;
using PicturePtr = std::shared_ptr<const Picture>;

/// Whether the art catalogue knows the name. A trailing ".png" makes no difference.
bool hasPicture(std::string_view name);

/// Shows a picture of the catalogue. It has the picture's own size until it is given one, which it then keeps.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(std::string_view picture);
    Sprite(std::string_view picture, Size size);

    /// An empty name shows nothing; an unknown one logs a warning.
    void setPicture(std::string_view name);
    void setPicture(PicturePtr picture);
    /// A rectangle of a picture file, in pixels from its upper left corner and clamped to it; empty for all of it.
    bool setPictureFile(const std::string& path, Rect pixels = {});
    const PicturePtr& picture() const { return picture_; }
    const std::string& pictureName() const;
    void setSize(Size size) override;
    void setAdditive(bool additive) { additive_ = additive; }
    bool additive() const { return additive_; }
    /// Also fills the sides of a window that is wider or taller than the canvas.
    void setBleed(bool bleed) { bleed_ = bleed; }

protected:
    void draw(Canvas& canvas) const override;
    void adjust(DrawState& state) const override;

private:
    PicturePtr picture_;
    bool sized_ = false;
    bool additive_ = false;
    bool bleed_ = false;
};

/// Pictures shown in turn. Cached ones are shared, and callers change their delay.
struct FrameAnimation {
    std::vector<std::string> frames;
    double delay = 1.0 / 30;
    bool restoresPicture = true;
};
using FrameAnimationPtr = std::shared_ptr<FrameAnimation>;

class AnimationCache {
public:
    FrameAnimationPtr find(std::string_view name) const;
    void store(std::string name, FrameAnimationPtr animation);
    void clear() { entries_.clear(); }

private:
    std::vector<std::pair<std::string, FrameAnimationPtr>> entries_;
};

AnimationCache& animationCache();

namespace act {
/// Plays the frames once on a `Sprite`, at the delay that the animation has now.
Action animate(const FrameAnimation& animation);
}  // namespace act

/// A bar that fills from the left or from the bottom.
class ProgressBar : public Sprite {
public:
    enum class From { Left, Bottom };

    /// 0 to 100.
    float percent() const { return percent_; }
    void setPercent(float percent);
    void setFrom(From from) { from_ = from; }
    /// What shows where the bar is not filled.
    void setTrack(PicturePtr track) { track_ = std::move(track); }

protected:
    void draw(Canvas& canvas) const override;

private:
    PicturePtr track_;
    float percent_ = 0;
    From from_ = From::Left;
};

namespace act {
/// Fills a `ProgressBar` from where it stands, or from `from`.
Action fillTo(double seconds, float percent);
Action fillFromTo(double seconds, float from, float to);
}  // namespace act

/// Cuts its descendants to its box.
class Clip : public Node {
public:
    Clip() { setClipping(true); }
};

/// Shows its other descendants only where the stencil is drawn, or only where it is not.
class StencilClip : public Node {
public:
    StencilClip(std::unique_ptr<Sprite> stencil, bool inverted, float alphaThreshold = 0.5f);
    Sprite& stencil() const { return *stencil_; }

protected:
    void adjust(DrawState& state) const override;

private:
    std::unique_ptr<Sprite> stencil_;
    bool inverted_;
    float threshold_;
};

}  // namespace kiv
