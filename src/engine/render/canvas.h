#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/art.h"
#include "engine/render/atlas.h"
#include "engine/render/fonts.h"

namespace kiv {

class Light;
class Node;

/// Where the canvas lies in a window of some size: as large as fits, and centred.
struct Viewport {
    explicit Viewport(Size windowPixels);

    Vec2 toScene(Vec2 pixelFromTopLeft) const;

    Size pixels;
    /// Pixels to a point.
    float density;
    /// All that the window shows, in scene coordinates.
    Rect visible;
};

struct PlacedLight {
    const Light* light;
    Vec3 position;
};

struct StencilUse {
    const Node* shape = nullptr;
    const Node* owner = nullptr;
    bool inverted = false;
    float threshold = 0;
};

/// What a node inherits for drawing, as changed by itself.
struct DrawState {
    Transform transform;
    Rect clip = Rect::of(canvasSize);
    /// What ancestors that cascade have left of the opacity; and what all ancestors have, for models.
    float opacity = 1;
    float opacity3D = 1;
    float brightness = 1;
    float globalZ = 0;
    bool grey = false;
    bool clipped = false;
    /// These two hold for the node alone.
    bool additive = false;
    bool bleeds = false;
    StencilUse stencil;
    std::vector<PlacedLight>* lights = nullptr;
};

/// A camera's map from the scene to clip space, by columns.
struct Projection {
    std::array<std::array<float, 4>, 4> columns;
    bool flat = true;
};

/// Turns what nodes draw into batched quads.
class Canvas {
public:
    Canvas(Atlas& atlas, DrawList& list, const Viewport& viewport) : atlas_(atlas), list_(list), viewport_(viewport) {}

    void setProjection(const Projection& projection) { projection_ = projection; }
    void setStencil(BatchState::Stencil stencil, float threshold = 0);
    /// Starts on a node.
    void begin(const DrawState& state);
    const DrawState& state() const { return *state_; }

    void drawPicture(const Picture& picture, Rect rect, Color tint, bool additive = false);
    /// The part of the picture that lies in `window`.
    void drawPicturePart(const Picture& picture, Rect rect, Rect window, Color tint);
    /// Tiles the window beyond the canvas with mirror images.
    void drawBleeding(const Picture& picture, Rect rect, Color tint);
    /// From its upper left corner.
    void drawText(const TextFlow& flow, Vec2 corner, Color tint);
    /// The faces drawn from now on belong to another solid figure.
    void beginFigure() { ++figures_; }
    /// Where a solid face, counter-clockwise from its front, lies on the screen; none for a face turned away, as its
    /// back is not drawn.
    std::optional<std::array<Vertex, 4>> placeFace(const std::array<Vec3, 4>& corners);
    /// Draws a face so placed, in a colour.
    void drawFace(std::array<Vertex, 4> face, Color color);

    /// The clip of a bleeding picture or clip: where `clip` reaches the canvas's edge it reaches `window`'s.
    static Rect bleedingClip(Rect clip, const Rect& window);

private:
    using Point = std::array<float, 4>;
    enum class Fit {
        Sharp,   ///< On whole pixels.
        Solid,   ///< The same, and opaque even though the rest of its region is not.
        Letter,  ///< On whole rows, but between columns.
    };

    void setTransform(const Transform& transform);
    void drawLayer(const Picture::Layer& layer, Rect rect, float ratio, Color tint);
    /// Draws the layers once into one picture, and shows that; false if it would not look the same.
    bool drawPrepared(const Picture& picture, Rect rect, float ratio, Color tint);
    void drawBox(const BoxStyle& box, Rect rect, Color tint);
    const Atlas::Region& regionOf(const std::shared_ptr<const Image>& image, float zoom);
    void drawImage(const std::shared_ptr<const Image>& image, float slice, Rect rect, Color tint);
    void drawGlyph(const Fonts::Metrics& metrics, Vec2 pen, float size, float outline, Color color);
    void drawSliced(const Atlas::Region& region, Rect rect, Vec2 border, Vec2 borderPixels, Color color,
                    bool solidMiddle = false);
    void drawQuad(const Atlas::Region& region, Rect rect, Rect share, Color top, Color bottom, Fit fit = Fit::Sharp);
    Color paint(Color color) const;
    const Atlas::Region& white();
    /// Begins a batch if the last has no `room` for this quad and those that follow it.
    const Vertex* addQuad(TextureId texture, bool depth, bool opaque, const std::array<Vertex, 4>& corners,
                          int room = 1);

    Atlas& atlas_;
    DrawList& list_;
    const Viewport& viewport_;
    const DrawState* state_ = nullptr;
    Projection projection_{};
    BatchState batch_;
    Transform transform_;
    /// The present transform's axes and origin in clip space.
    std::array<Point, 4> axes_{};
    /// Pixels to a point of the node's own space, in a few steps so that a scaling node is not redrawn each frame.
    float density_ = 1;
    const Rect* window_ = nullptr;
    const Atlas::Region* white_ = nullptr;
    bool upright_ = true;
    bool grey_ = false;
    bool additive_ = false;
    int figures_ = 0;
};

}  // namespace kiv
