#pragma once

#include <array>

#include "engine/render/atlas.h"
#include "engine/render/damage.h"

namespace kiv {

class Scene;

/// Draws the director's running scene. It needs a current GL context: the list may be painted on one thread with one
/// context and compared and drawn on another with a second, which shares the first's pictures, one after the other.
class Renderer {
public:
    /// Our own share of a frame: walks the scene, fills the draw list and finds what differs from the picture last
    /// drawn. False if the picture is as it was in the last frame prepared, or if all that changed is hidden.
    bool prepare(Size windowPixels);
    /// The two halves of `prepare`: walking the scene into the draw list, which needs the scene to stand still, and
    /// finding what differs from the picture last drawn, which needs only the lists.
    void paint(Size windowPixels);
    bool compare();
    /// Large pictures first show as drafts. This waits until the prepared frame has none.
    void sharpen();
    /// The driver's share: draws again what the window's drawing buffer lacks, straight into it. `windowAge` is how
    /// many presents ago that buffer was drawn, or 0 if nobody knows, which has it drawn whole unless the window
    /// `showsParts`: puts only what changed on the screen. Each frame submitted is to be presented with `changed`.
    void submit(int windowAge = 0, bool showsParts = false);
    /// What the last `submit` changed in the window's picture.
    const Damage& changed() const { return changed_; }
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
    /// Keeps the batches that have lain still at the bottom of the last frames in an underlay, and says how many it
    /// holds of the list.
    int underlayFor(const DrawList& list);
    bool underlayHolds(const DrawList& list) const;

    Gpu gpu_;
    Atlas atlas_{gpu_};
    DrawList list_;
    DrawList previous_;
    /// What the window shows, and its marks where they were found.
    DrawList shown_;
    Marks shownMarks_;
    /// Those of the list last prepared, if it was compared with what is shown.
    Marks marks_;
    Damage damage_ = Damage::all();
    /// What the last frames presented changed, latest first: a buffer drawn one frame before them lacks the first,
    /// one drawn two frames before them both, and so on.
    std::array<Damage, 3> history_{Damage::all(), Damage::all(), Damage::all()};
    Damage changed_;
    std::int64_t shownOverwrites_ = 0;
    /// The batches that the underlay holds, and the atlas they were drawn from.
    DrawList underlay_;
    std::int64_t underlayOverwrites_ = -1;
    /// How many batches lay still at the bottom of each of the last frames drawn in part: a second's worth.
    std::array<int, 60> stillBatches_{};
    std::size_t watched_ = 0;
    int underlaid_ = 0;
    /// The atlas's revision when the list was last painted.
    std::int64_t paintedRevision_ = 0;
    bool redrawAll_ = true;
};

}  // namespace kiv
