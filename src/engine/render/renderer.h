#pragma once

#include "engine/render/atlas.h"

namespace kiv {

class Scene;

/// Draws the director's running scene. It needs a current GL context.
class Renderer {
public:
    /// Our own share of a frame: walks the scene and fills the draw list. False if the picture is as it was.
    bool prepare(Size windowPixels);
    /// Large pictures first show as drafts. This waits until the prepared frame has none.
    void sharpen();
    /// The driver's share.
    void submit() { gpu_.draw(list_); }
    /// Draws a frame and reads it back.
    Bitmap snapshot(Size windowPixels);

    int drawCalls() const { return static_cast<int>(list_.batches.size()); }
    Gpu& gpu() { return gpu_; }

private:
    Gpu gpu_;
    Atlas atlas_{gpu_};
    DrawList list_;
    DrawList previous_;
};

}  // namespace kiv
