#pragma once

#include <array>

#include "engine/render/atlas.h"
#include "engine/render/damage.h"

namespace kiv {

class Scene;

/// Draws the director's running scene. It needs a current GL context.
class Renderer {
public:
    /// Our own share of a frame: walks the scene, fills the draw list and finds what differs from the picture last
    /// drawn. False if the picture is as it was in the last frame prepared, or if all that changed is hidden.
    bool prepare(Size windowPixels);
    /// Large pictures first show as drafts. This waits until the prepared frame has none.
    void sharpen();
    /// The driver's share: draws again what changed. `windowAge` is how many presents ago the window's drawing buffer
    /// was drawn, or 0 if nobody knows. At 1, the buffer holds the last picture and is drawn in; otherwise the picture
    /// is kept apart, and what the buffer lacks is copied from it.
    void submit(int windowAge = 0);
    /// Has the next frame drawn whole, as if nothing had been kept.
    void redrawAll() {
        redrawAll_ = true;
        damage_ = Damage::all();
    }
    /// Draws a frame and reads it back.
    Bitmap snapshot(Size windowPixels);

    int drawCalls() const { return static_cast<int>(list_.batches.size()); }
    /// What the next `submit` draws again.
    const Damage& damage() const { return damage_; }
    Gpu& gpu() { return gpu_; }
    /// What the last `prepare` made.
    const DrawList& list() const { return list_; }
    /// How many batches at the bottom of the last frame were taken from the underlay instead of drawn.
    int underlaid() const { return underlaid_; }

private:
    void drawKept();
    /// Keeps the batches that have lain still at the bottom of the last frames in an underlay, and says how many it
    /// holds of the list.
    int underlayFor(const DrawList& list);
    bool underlayHolds(const DrawList& list) const;

    Gpu gpu_;
    Atlas atlas_{gpu_};
    DrawList list_;
    DrawList previous_;
    /// What the kept picture shows.
    DrawList shown_;
    Damage damage_ = Damage::all();
    /// Drawn in the kept picture, and not yet in the window.
    Damage unshown_ = Damage::all();
    /// What the last presents changed, latest first.
    std::array<Damage, 2> presented_{Damage::all(), Damage::all()};
    std::int64_t shownOverwrites_ = 0;
    /// The batches that the underlay holds, and the atlas they were drawn from.
    DrawList underlay_;
    std::int64_t underlayOverwrites_ = -1;
    /// How many batches lay still at the bottom of each of the last frames drawn in part: a second's worth.
    std::array<int, 60> stillBatches_{};
    std::size_t watched_ = 0;
    int underlaid_ = 0;
    bool redrawAll_ = true;
    bool offscreen_ = true;
};

}  // namespace kiv
