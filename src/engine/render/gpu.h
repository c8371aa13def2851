#pragma once

#include <vector>

#include "engine/render/bitmap.h"

namespace kiv {

using TextureId = unsigned;

struct Marks;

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
    /// Solid faces, which hide one another within the run. They are flat colours, so their texture is not read.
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
    /// What finding the changes between lists needs to know of a quad's picture, which its corners do not say. Drawing
    /// never reads it.
    struct Surface {
        /// At most how many levels a pixel under it changes for each pixel that its corners move across and up: small
        /// for a soft picture that fades out before its edges, infinite for the others.
        Vec2 fade;
        /// The whole pixels where it is opaque, so that it alone decides them though it is blended.
        Rect solid;
        /// For the face of a solid figure, which of the frame's figures it belongs to.
        int figure = 0;
        /// For a cell of a soft picture drawn in cells, which of the frame's pictures it belongs to: where one cell
        /// moves, all are drawn again, so that they still meet.
        int picture = 0;
        /// Its most opaque pixel, from 0 to 1, which bounds what a change of its tint does to a pixel.
        float strongest = 1;

        bool operator==(const Surface&) const = default;
    };
    /// One for each quad.
    std::vector<Surface> surfaces;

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
    /// Copies a rectangle of pixels from one texture into another, without them passing through our memory.
    void copyPixels(TextureId from, int x, int y, int width, int height, TextureId to, int toX, int toY);
    /// Draws the list only within `areas` (in pixels from the lower left corner), or all of it: into the window's
    /// own buffer, or `offscreen` into a picture apart, to be read back. Within areas, the first `underlaid` batches
    /// are not drawn again but copied from the underlay, which must hold them. The list's `marks`, where given, save
    /// working out again what each quad reaches.
    void draw(const DrawList& list, const std::vector<Rect>& areas, bool whole, bool offscreen, int underlaid = 0,
              const Marks* marks = nullptr);
    /// Draws the first `batches` of the list, whole, into a picture kept apart from the others: the still layers under
    /// what moves, which a changed area then takes in one copy. False if the driver cannot keep it.
    bool drawUnderlay(const DrawList& list, int batches);
    void dropUnderlay() { underlay_.drop(); }
    /// Lets go of the picture drawn apart, which only a screenshot needs.
    void dropPicture() { target_.drop(); }
    void finish();
    /// Sends what was asked of the driver so far on its way, for another context that shares the pictures.
    void flush();
    /// What is meant for the window goes to this framebuffer instead, as to one that stands in for a window's buffers;
    /// 0 is the window's own.
    void drawWindowInto(unsigned framebuffer) { window_ = framebuffer; }
    Bitmap readPixels(int width, int height, bool offscreen);
    /// Whether a frame may draw only what changed. A window that smooths edges has each picture drawn whole, straight
    /// into it; so does a driver that cannot keep a picture apart.
    bool keepsPicture() const { return keeps_; }

    int textureCount() const { return textures_; }
    /// How many areas of the last frame drawn in part began at an opaque quad that covers them.
    int coveredAreas() const { return coveredAreas_; }
    /// The time spent in the driver making, filling and freeing textures.
    double uploadSeconds() const { return uploadSeconds_; }

private:
    /// A framebuffer with a texture of colour and a buffer of depth and stencil.
    struct Target {
        unsigned framebuffer = 0;
        unsigned color = 0;
        unsigned depth = 0;
        unsigned stencil = 0;
        Size size;
        bool layered = false;

        /// False if the driver cannot draw into one. Without `layered`, it has no depth and no stencil.
        bool make(Size pixels, bool layered = true);
        void drop();
    };

    void apply(const BatchState& state, Rect area, bool clearDepth, bool clearStencil);
    /// All of a batch's state but its scissor.
    void use(const BatchState& state);
    /// The batch's scissor within the area, and the clears due there.
    void within(const BatchState& state, Rect area, bool clearDepth, bool clearStencil);
    /// Sets what every list's drawing starts from, in the given framebuffer.
    void begin(unsigned framebuffer, Size pixels);
    void drawBatches(const DrawList& list, std::size_t batches);

    unsigned program_ = 0;
    /// The same, but dropping faint pixels; linked when a stencil first needs it.
    unsigned cutoutProgram_ = 0;
    unsigned flatProgram_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    /// The quads of a frame that reach its changed areas.
    std::vector<Vertex> partVertices_;
    bool keeps_ = false;
    unsigned window_ = 0;
    /// A picture drawn apart from the window, to be read back.
    Target target_;
    /// The still layers at the bottom of the picture.
    Target underlay_;
    int textures_ = 0;
    int coveredAreas_ = 0;
    double uploadSeconds_ = 0;
};

}  // namespace kiv
