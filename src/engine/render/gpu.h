#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace kiv {

using TextureId = unsigned;

/// In clip space, with a premultiplied colour; an alpha of 0 adds light.
struct Vertex {
    float x, y, z, w;
    float u, v;
    Color color;

    bool operator==(const Vertex&) const = default;
};

/// How a run of quads is drawn.
struct BatchState {
    enum class Stencil { Off, Write, Inside, Outside };

    TextureId texture = 0;
    /// In pixels from the lower left corner.
    Rect scissor;
    Stencil stencil = Stencil::Off;
    float alphaThreshold = 0;
    /// Solid faces, which hide one another within the run.
    bool depth = false;
    /// Needs no blending, which lets the driver skip what lies under it.
    bool opaque = false;

    bool operator==(const BatchState&) const = default;
};

/// One frame: four vertices to a quad, in batches that each take one draw call.
struct DrawList {
    struct Batch {
        BatchState state;
        int quads = 0;

        bool operator==(const Batch&) const = default;
    };
    static constexpr int mostQuadsInBatch = 16384;

    Size pixels;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;
};

/// The seam to OpenGL ES 2. It needs a current context.
class Gpu {
public:
    Gpu();
    ~Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;

    TextureId createTexture(int width, int height);
    void upload(TextureId texture, int x, int y, const Bitmap& bitmap);
    void destroyTexture(TextureId texture);
    void draw(const DrawList& list);
    void finish();
    Bitmap readPixels(int width, int height);

    int textureCount() const { return textures_; }
    /// The time spent in the driver making, filling and freeing textures.
    double uploadSeconds() const { return uploadSeconds_; }

private:
    void apply(const BatchState& state, const BatchState& before);

    unsigned program_ = 0;
    /// The same, but dropping faint pixels; linked when a stencil first needs it.
    unsigned cutoutProgram_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    int textures_ = 0;
    double uploadSeconds_ = 0;
};

}  // namespace kiv
