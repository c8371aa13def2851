/*
 * Turns pictures, boxes, images, text and faces into coloured, textured quads, gathered in `list_`
 * with their batches. `begin` has to come first, as the drawing calls read the state, transform
 * and clip it sets. A picture becomes either one prepared bitmap or a run of layers, and both ways
 * end in `drawQuad` and `addQuad`. Bitmaps are looked up in the atlas by a hash of what shapes
 * their pixels and are made on a miss, while opacity and the caller's tint go into the quad's
 * colours through `paint`. Helpers that change the transform, the grey flag or the window put them
 * back afterwards.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

#include "engine/base/format.h"
#include "engine/render/raster_cache.h"
#include "engine/render/text_flow.h"
#include "engine/runtime.h"

namespace kiv {
namespace {

// Goes into each key first, so that equal numbers for a box and a glyph still give different keys.
// Reordering the values changes the keys, and bitmaps kept from an earlier start are then no
// longer found.
enum class Stuff { White, Box, Image, Glyph, Prepared };

// The share that stands for a full region. `drawQuad` compares against it to tell a picture shown
// in full from a cut one.
constexpr Rect whole{0, 0, 1, 1};
/// A box longer than this many pixels is drawn from a short one with its middle stretched.
constexpr int longestWholeBox = 132;
// In pixels, for the longer side of an image's bitmap.
constexpr float longestImage = 2048;
/// An SVG of more pixels first shows as a draft of about this many, while another thread draws it sharp.
constexpr float draftPixels = 200 * 200;
/// In square points. A smaller quad is not worth the draw calls that switching the blending off and on costs.
constexpr float leastOpaqueArea = 150 * 150;
/// A picture of layers up to this many pixels is drawn once into one, and then shown as a single quad.
constexpr int mostPreparedPixels = 200 * 200;
/// What a quad with edges that show changes by as it moves.
constexpr float sharpFade = std::numeric_limits<float>::infinity();

// The order of the parts counts. Each is cast to an integer, so a float loses its fraction, and a
// negative one has no defined result; callers scale it first (`radius * 4` keeps quarter pixels)
// or pass its bits.
template <class... Parts>
std::uint64_t keyOf(Stuff stuff, Parts... parts) {
    // Plus one, because a zero would stay zero through `stir(0)`, and the first kind would get the
    // key 0.
    std::uint64_t key = raw(stuff) + 1;
    // Multiplying carries changes only towards the high bits; the rotation brings them down again,
    // so that the next part mixes with all of them.
    const auto stir = [&key](std::uint64_t part) { key = std::rotl((key ^ part) * 0x9e3779b97f4a7c15, 29); };
    stir(0);
    (stir(static_cast<std::uint64_t>(parts)), ...);
    return key;
}

std::uint32_t bitsOf(Color color) { return std::bit_cast<std::uint32_t>(color); }
int pixelsOf(float length) { return std::max(1, static_cast<int>(length + 0.5f)); }

// Adding 255 before the shift makes 255 a true one: 255 * 128 + 255 is 32895, and shifted by 8
// that is 128 again. A zero in either colour gives zero.
Color times(Color a, Color b) {
    const auto channel = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 255) >> 8); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

/// The gradient runs between the rows `flat` pixels from the top and the bottom.
Bitmap renderBox(const BoxStyle& box, int width, int height, float radius, float edgeWidth, int flat) {
    // Starts out clear. The colours are premultiplied before they are mixed, so that a fill of low
    // alpha does not bleed its full colour into the rim.
    Bitmap bitmap(width, height);
    const Color edge = premultiplied(box.edge);
    for (int y = 0; y < height; ++y) {
        // Rows within `flat` of either end clamp to the pure top or bottom colour. With 4 flat
        // rows of 40, row 3 gives -0.5 / 32, thus 0, and row 4 gives 0.5 / 32. The height must
        // exceed twice `flat`.
        const float share = std::clamp((y + 0.5f - flat) / (height - 2 * flat), 0.0f, 1.0f);
        const Color fill = premultiplied(mix(box.top, box.bottom, share));
        // How far the pixel's centre lies beyond the line `radius` inside the nearer edge;
        // negative towards the middle.
        const float dy = std::abs(y + 0.5f - height / 2.0f) - (height / 2.0f - radius);
        for (int x = 0; x < width; ++x) {
            const float dx = std::abs(x + 0.5f - width / 2.0f) - (width / 2.0f - radius);
            // Distance inwards from the outline. Where both offsets are positive the pixel is in a
            // corner and is measured against the arc, elsewhere against the nearest straight side.
            // In a box 20 wide with radius 4, the first pixel of a middle row has dx = 9.5 - 6 =
            // 3.5 and so a depth of 0.5.
            const float depth = radius - (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy));
            // The rim passes into the fill over one pixel, centred on `edgeWidth`. An edge of zero
            // alpha means no rim at all, rather than a clear one.
            const Color inked = edge.a ? mix(edge, fill, std::clamp(depth - edgeWidth + 0.5f, 0.0f, 1.0f)) : fill;
            // Coverage falls from full at a depth of 0.5 to none at -0.5, which smooths the
            // outline. Mixing from clear black scales all four channels alike, as premultiplied
            // pixels need.
            bitmap.at(x, y) = depth >= 0.5f ? inked : mix({0, 0, 0, 0}, inked, std::max(depth + 0.5f, 0.0f));
        }
    }
    return bitmap;
}

/// Lays a premultiplied bitmap over another, as the driver blends.
void layOver(Bitmap& under, const Bitmap& over, int left, int top) {
    // Both loops skip what would fall outside `under`, as `at` checks nothing. With a top of -3
    // the first row read is 3, and it lands on row 0.
    for (int y = std::max(0, -top); y < over.height && y + top < under.height; ++y) {
        for (int x = std::max(0, -left); x < over.width && x + left < under.width; ++x) {
            const Color source = over.at(x, y);
            Color& target = under.at(x + left, y + top);
            // What the source lets through. A sum stays within 255 as long as no source channel
            // exceeds its alpha: 100 at alpha 100 over 255 gives 100 + 155.
            const int rest = 255 - source.a;
            const auto channel = [rest](int a, int b) { return static_cast<std::uint8_t>(a + (b * rest + 127) / 255); };
            target = {channel(source.r, target.r), channel(source.g, target.g), channel(source.b, target.b),
                      channel(source.a, target.a)};
        }
    }
}

// The tint comes with straight alpha and is premultiplied here, so that its alpha fades the colour
// channels along with the alpha.
void tintBitmap(Bitmap& bitmap, Color tint) {
    const Color by = premultiplied(tint);
    if (by == Color{}) return;
    for (Color& pixel : bitmap.pixels) pixel = times(pixel, by);
}

}  // namespace

// The smaller ratio makes the whole canvas fit, and the longer side of the window then shows more
// than the canvas. For a canvas of 100 by 100 points, a window of 300 by 200 pixels gives a
// density of 2 and 150 by 100 visible points. The floor of 0.1 keeps a window of no size from
// dividing by zero. Each initializer reads the members before it, so their declaration order
// matters.
Viewport::Viewport(Size windowPixels)
    : pixels(windowPixels),
      density(std::max(0.1f, std::min(pixels.width / canvasSize.width, pixels.height / canvasSize.height))),
      visible(Rect::around(canvasCenter, {pixels.width / density, pixels.height / density})) {}

// Window pixels count down from the top, while the scene's y grows upwards, hence the subtraction.
Vec2 Viewport::toScene(Vec2 pixel) const { return {visible.x + pixel.x / density, visible.top() - pixel.y / density}; }

// Takes effect for quads added from now on: `addQuad` sees that the state differs and opens a new
// batch. `begin` does not reset it.
void Canvas::setStencil(BatchState::Stencil stencil, float threshold) {
    batch_.stencil = stencil;
    batch_.alphaThreshold = threshold;
}

// Keeps a pointer to the state, not a copy, so the state has to live until its drawing is done;
// `paint` reads opacity and brightness through it.
void Canvas::begin(const DrawState& state) {
    state_ = &state;
    grey_ = state.grey;
    additive_ = state.additive;
    setTransform(state.transform);

    // A bleeding state with no clip of its own may draw over the whole window, past the canvas.
    const Rect clip = state.bleeds && !state.clipped ? viewport_.visible : state.clip;
    const auto pixel = [this](float points) { return std::floor(points * viewport_.density + 0.5f); };
    const float left = pixel(clip.x - viewport_.visible.x), bottom = pixel(clip.y - viewport_.visible.y);
    // Both edges are rounded and the size is taken from them, so that clips sharing an edge leave
    // neither gap nor overlap. From 10.4 to 20.6 pixels becomes 10 to 21, thus 11 wide.
    batch_.scissor = {left, bottom, pixel(clip.right() - viewport_.visible.x) - left,
                      pixel(clip.top() - viewport_.visible.y) - bottom};
}

// Each side is judged alone, with half a point of slack: a left side at 0.3 moves out to that of
// `all`, while one at 12 stays.
Rect Canvas::bleedingClip(Rect clip, const Rect& all) {
    // As with a bleeding picture, only a side that reaches the canvas's edge goes on, to the window's.
    const float left = clip.x > 0.5f ? clip.x : all.x;
    const float bottom = clip.y > 0.5f ? clip.y : all.y;
    const float right = clip.right() < canvasSize.width - 0.5f ? clip.right() : all.right();
    const float top = clip.top() < canvasSize.height - 0.5f ? clip.top() : all.top();
    return {left, bottom, right - left, top - bottom};
}

// Multiplies the projection by the transform once, so that a corner later costs a few
// multiplications. `axes_`, `upright_` and `density_` all follow from it, so a transform must be
// changed through here and not by writing `transform_`.
void Canvas::setTransform(const Transform& transform) {
    transform_ = transform;
    const auto& m = projection_.columns;
    for (int index = 0; const Vec3 v : {transform.xAxis, transform.yAxis, transform.zAxis, transform.origin}) {
        for (int row = 0; row < 4; ++row) {
            // The three axes are directions and take no translation; only the origin, the fourth
            // column, gets the projection's last column.
            axes_[index][row] = m[0][row] * v.x + m[1][row] * v.y + m[2][row] * v.z + (index == 3 ? m[3][row] : 0);
        }
        ++index;
    }
    // Scaling and mirroring keep a quad upright, but any turn in the plane or a projection with
    // perspective does not. Snapping to pixels, prepared pictures and what is recorded for finding
    // changes depend on this.
    upright_ = projection_.flat && transform.xAxis.y == 0 && transform.yAxis.x == 0;
    // Works on the squared scale, to save the root. Bitmaps are made in five steps of sharpness,
    // so that a growing picture does not need a new one for every size: a scale of 1.1 gives 1.21
    // and step 1, 1.3 gives 1.69 and step 1.5, and 5 stays at step 2.
    const float squared = std::max(transform.xAxis.dot(transform.xAxis), transform.yAxis.dot(transform.yAxis));
    const float step = squared < 0.33f   ? 0.5f
                       : squared < 0.64f ? 0.75f
                       : squared < 1.4f  ? 1
                       : squared < 2.9f  ? 1.5f
                                         : 2;
    // Only the resolution of bitmaps follows the steps. Quads are laid out in points, so their
    // size on the screen still follows the exact scale.
    density_ = viewport_.density * step;
}

// Gives a premultiplied colour. Opacity scales all channels, brightness only the colour: 200 at
// full alpha, half opacity and brightness 1 gives 100 with alpha 128. Additive drawing writes
// alpha 0, which under premultiplied blending leaves what is below in place and adds to it.
Color Canvas::paint(Color color) const {
    if (grey_) color = greyed(color);
    const float alpha = color.a * state_->opacity / 255;
    const float level = alpha * state_->brightness;
    const auto scaled = [](float channel, float by) { return static_cast<std::uint8_t>(channel * by + 0.5f); };
    return {scaled(color.r, level), scaled(color.g, level), scaled(color.b, level), scaled(additive_ ? 0 : 255, alpha)};
}

// `room` is how many quads must still fit into the batch, so that a group is not split between
// two. The result points at the first of the four new vertices and holds only until more are
// added, as the list may move.
const Vertex* Canvas::addQuad(TextureId texture, bool depth, bool opaque, const std::array<Vertex, 4>& corners,
                              int room) {
    // Only these three fields are set per quad; stencil, threshold and scissor stay as they were
    // left.
    batch_.opaque = opaque;
    batch_.texture = texture;
    batch_.depth = depth;
    auto& batches = list_.batches;
    // Only the last batch is tried. Joining an earlier one of equal state would draw the quad
    // beneath those added since.
    if (batches.empty() || !(batches.back().state == batch_) ||
        batches.back().quads + room > DrawList::mostQuadsInBatch) {
        batches.push_back({batch_});
    }
    ++batches.back().quads;
    // Corner by corner, as growing the list by four at once takes a call out of line for every quad.
    for (const Vertex& corner : corners) list_.vertices.push_back(corner);
    // One surface per quad, in the same order. It starts as if its edges were sharp, the cautious
    // case, until `drawQuad` knows better.
    list_.surfaces.push_back({.fade = {sharpFade, sharpFade}});
    return &list_.vertices.back() - 3;
}

// The region is remembered by pointer to spare the lookup, so the pointer must not outlive the
// region in the atlas.
const Atlas::Region& Canvas::white() {
    if (!white_) white_ = atlas_.find(keyOf(Stuff::White));
    if (!white_) {
        Bitmap pixels(2, 2, Color{});
        pixels.opaque = true;
        white_ = &atlas_.insert(keyOf(Stuff::White), pixels);
    }
    return *white_;
}

/// `share` is the part of the region to show, from its lower left corner.
void Canvas::drawQuad(const Atlas::Region& region, Rect rect, Rect share, Color top, Color bottom, Fit fit) {
    if (window_) {
        const Rect cut = rect.intersection(*window_);
        if (cut.empty()) return;
        // The share shrinks in proportion to the cut. A quad from 0 to 100 cut to 25 to 75 shows
        // the part of its region from 0.25, 0.5 wide. This has to come before `rect` is replaced,
        // as it needs the old size.
        share = {share.x + share.width * (cut.x - rect.x) / rect.width,
                 share.y + share.height * (cut.y - rect.y) / rect.height, share.width * cut.width / rect.width,
                 share.height * cut.height / rect.height};
        rect = cut;
    }
    if (!region.texture || rect.empty()) return;

    const float u0 = region.left + (region.right - region.left) * share.x;
    const float u1 = region.left + (region.right - region.left) * share.right();
    const float v0 = region.bottom + (region.top - region.bottom) * share.y;
    const float v1 = region.bottom + (region.top - region.bottom) * share.top();
    // Moves a clip coordinate to the nearest pixel boundary. With 200 pixels, 0.004 becomes 100.4,
    // then 100, and back to 0. The 0.501 makes an edge that should lie on a half, but falls a hair
    // short of it, round up like the others.
    const auto snap = [](float clip, float pixels) {
        return std::floor((clip + 1) * pixels / 2 + 0.501f) * 2 / pixels - 1;
    };
    // The corners lie in the plane z = 0, so the third axis drops out.
    const auto corner = [&](float x, float y, float u, float v, Color color) {
        Vertex vertex{axes_[3][0] + axes_[0][0] * x + axes_[1][0] * y,
                      axes_[3][1] + axes_[0][1] * x + axes_[1][1] * y,
                      0,
                      axes_[3][3] + axes_[0][3] * x + axes_[1][3] * y,
                      u,
                      v,
                      color};
        // Letters keep their fractional x, as rounding it would make the gaps between them uneven.
        // Their y is still snapped, which keeps a line of text on one row.
        if (upright_ && fit != Fit::Letter) vertex.x = snap(vertex.x, viewport_.pixels.width);
        if (upright_) vertex.y = snap(vertex.y, viewport_.pixels.height);
        return vertex;
    };
    // `Fit::Solid` is the caller's word that the shown part has full alpha even though the region
    // as a whole has not. Additive colours have alpha 0 and so fail this test.
    const bool opaque = (region.opaque || fit == Fit::Solid) && top.a == 255 && bottom.a == 255 &&
                        rect.width * rect.height > leastOpaqueArea;
    // Lower left, lower right, upper right, upper left. The code below reads the extent from
    // corners 0, 1 and 3, so the order must hold.
    const std::array<Vertex, 4> corners{
        corner(rect.x, rect.y, u0, v0, bottom), corner(rect.right(), rect.y, u1, v0, bottom),
        corner(rect.right(), rect.top(), u1, v1, top), corner(rect.x, rect.top(), u0, v1, top)};
    // A large soft picture shown whole and evenly tinted is drawn in its cells, less what lies clear in them.
    const bool inPieces = upright_ && fit == Fit::Sharp && share == whole && top == bottom && !region.pieces.empty() &&
                          std::ranges::all_of(corners, [&](const Vertex& each) { return each.w == corners[0].w; });
    if (!inPieces) addQuad(region.texture, false, opaque, corners);
    // The rest measures the quad as a rectangle of screen pixels, which a turned one is not; that
    // one keeps the surface `addQuad` gave it.
    if (!upright_) return;
    const float width = viewport_.pixels.width / 2, height = viewport_.pixels.height / 2;
    // In a mirrored picture left is greater than right, which is why sizes use `abs` and the solid
    // part sorts its ends.
    const float left = (corners[0].x + 1) * width, right = (corners[1].x + 1) * width;
    const float lower = (corners[0].y + 1) * height, upper = (corners[3].y + 1) * height;
    const float across = std::abs(right - left), up = std::abs(upper - lower);
    const auto brightest = [](Color color) { return std::max({color.r, color.g, color.b, color.a}) / 255.0f; };
    const float tint = std::max(brightest(top), brightest(bottom));
    // What finding changes needs to know of the quad just added, which shows `part` of the region.
    const auto describe = [&](Rect part, float steepest, float strongest) {
        // Fills in the last surface, so it must run right after the `addQuad` it belongs to.
        DrawList::Surface& surface = list_.surfaces.back();
        surface.strongest = strongest;
        // Where the picture is opaque, and so is its tint, nothing under it shows.
        if (const Rect inside = region.solid.intersection(part); !inside.empty() && top.a == 255 && bottom.a == 255) {
            // Measured from the share of the whole quad, even when describing a cell, since `left`
            // and `right` are the whole quad's.
            const auto x = [&](float along) { return left + (right - left) * (along - share.x) / share.width; };
            const auto y = [&](float along) { return lower + (upper - lower) * (along - share.y) / share.height; };
            // Rounded inwards, so that only pixels covered entirely count as solid: 10.2 to 20.8
            // becomes 11 to 20. A part too thin for one whole pixel is left out below.
            const float x0 = std::ceil(std::min(x(inside.x), x(inside.right())));
            const float x1 = std::floor(std::max(x(inside.x), x(inside.right())));
            const float y0 = std::ceil(std::min(y(inside.y), y(inside.top())));
            const float y1 = std::floor(std::max(y(inside.y), y(inside.top())));
            if (x1 > x0 && y1 > y0) surface.solid = {x0, y0, x1 - x0, y1 - y0};
        }
        // Where the whole of a soft picture is shown, a pixel's change follows from how far it moves over it. So it
        // does for a cell, as the cells of a picture that moves are drawn again together.
        if (steepest < 0 || share != whole || across < 1 || up < 1) return;
        // The steepest step between the picture's pixels, dimmed by the tint. Multiplied by
        // picture pixels per screen pixel, it becomes the change for moving by one screen pixel:
        // 64 pixels shown across 128 halve it.
        const float most = steepest * tint;
        surface.fade = {most * region.pixels.width / across, most * region.pixels.height / up};
    };
    if (!inPieces) return describe(share, region.steepest, region.strongest);

    // Shared by the cells of this picture and by no other: with 10 surfaces listed, 4 cells get
    // 11, and the next picture's number is at least 15. It is never 0.
    const int picture = static_cast<int>(list_.surfaces.size()) + 1;
    for (const Atlas::Piece& piece : region.pieces) {
        // From the corners of the whole, so that where two cells meet their corners are the same.
        const auto at = [&](float alongX, float alongY, Color color) {
            Vertex vertex = corners[0];
            vertex.x += (corners[1].x - corners[0].x) * alongX;
            vertex.y += (corners[3].y - corners[0].y) * alongY;
            vertex.u = u0 + (u1 - u0) * alongX;
            vertex.v = v0 + (v1 - v0) * alongY;
            vertex.color = color;
            return vertex;
        };
        const Rect& cell = piece.share;
        // The cells of a picture share a batch, so that finding changes finds them together.
        const int room = &piece == &region.pieces.front() ? static_cast<int>(region.pieces.size()) : 1;
        addQuad(region.texture, false, false,
                {at(cell.x, cell.y, bottom), at(cell.right(), cell.y, bottom), at(cell.right(), cell.top(), top),
                 at(cell.x, cell.top(), top)},
                room);
        describe(cell, piece.steepest, piece.strongest);
        list_.surfaces.back().picture = picture;
    }
}

// Corners keep their size, sides stretch along one direction and the middle along both. `border`
// is in points of `rect`, `borderPixels` in pixels of the region; with 4 of 12 pixels the cuts lie
// at 1/3 and 2/3.
void Canvas::drawSliced(const Atlas::Region& region, Rect rect, Vec2 border, Vec2 borderPixels, Color color,
                        bool solidMiddle) {
    const Vec2 share{borderPixels.x / region.pixels.width, borderPixels.y / region.pixels.height};
    const std::array xs{rect.x, rect.x + border.x, rect.right() - border.x, rect.right()};
    const std::array ys{rect.y, rect.y + border.y, rect.top() - border.y, rect.top()};
    const std::array us{0.0f, share.x, 1 - share.x, 1.0f};
    const std::array vs{0.0f, share.y, 1 - share.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A border of zero gives rows or columns of no size, which `drawQuad` drops, so a box
            // may be stretched in one direction only.
            drawQuad(region, {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                     {us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]}, color, color,
                     solidMiddle && row == 1 && column == 1 ? Fit::Solid : Fit::Sharp);
        }
    }
}

void Canvas::drawBox(const BoxStyle& box, Rect rect, Color tint) {
    // A box without rounding or rim needs no bitmap: the white region is drawn with the two
    // colours at its corners, and the gradient comes from blending between them.
    if (box.radius <= 0 && box.edge.a == 0) {
        return drawQuad(white(), rect, whole, paint(times(box.top, tint)), paint(times(box.bottom, tint)));
    }
    int width = pixelsOf(rect.width * density_), height = pixelsOf(rect.height * density_);
    // At most half the shorter side, so that a large radius gives a pill shape and not overlapping
    // arcs.
    const float radius = std::min(box.radius * density_, std::min(width, height) / 2.0f);
    const float edgeWidth = box.edgeWidth * density_;
    // Two pixels more than the curve or rim, so that the soft passage too stays out of the
    // stretched middle.
    const int corner = static_cast<int>(std::max(radius, edgeWidth)) + 2;
    Vec2 border;
    // With a radius of 10 and a rim of 1 the corner is 12, and a box 300 pixels wide is drawn 28
    // wide, its middle 4 columns stretched. The larger limit keeps this from ever making a box
    // wider.
    if (width > std::max(longestWholeBox, 2 * corner + 4)) width = 2 * corner + 4, border.x = corner;
    // The middle keeps 32 rows, not 4, as it carries the whole gradient, which `renderBox`
    // confines to the rows between the borders.
    if (height > std::max(longestWholeBox, 2 * corner + 32)) height = 2 * corner + 32, border.y = corner;

    // The tint is left out, so boxes that differ only in tint share a bitmap. `grey_` is in,
    // because the pixels themselves are made grey.
    const auto key = keyOf(Stuff::Box, bitsOf(box.top), bitsOf(box.bottom), bitsOf(box.edge), radius * 4, edgeWidth * 4,
                           width, height, border.y, grey_);
    const Atlas::Region* region = atlas_.find(key);
    if (!region) {
        Bitmap bitmap = renderBox(box, width, height, radius, edgeWidth, static_cast<int>(border.y));
        if (grey_) bitmap.makeGrey();
        region = &atlas_.insert(key, bitmap);
    }
    // With both directions stretched, the middle part lies clear of rim and corners, so a fill of
    // full alpha lets it be drawn without blending.
    drawSliced(*region, rect, border * (1 / density_), border, paint(tint),
               border.x > 0 && border.y > 0 && box.top.a == 255 && box.bottom.a == 255);
}

// `zoom` is pixels per point of the image's own size. The height follows from the rounded width,
// which keeps the proportions and lets the key do with the width alone: 100 by 50 at 1.5 gives 150
// by 75.
const Atlas::Region& Canvas::regionOf(const std::shared_ptr<const Image>& image, float zoom) {
    const int width = pixelsOf(image->size.width * zoom);
    const int height = pixelsOf(image->size.height * width / image->size.width);
    const auto key = keyOf(Stuff::Image, image->id, width, grey_);
    if (const Atlas::Region* known = atlas_.find(key)) return *known;

    // Captures by value, because `insertLater` may run it on another thread after this call has
    // returned. The shared pointer keeps the image alive until then, and `grey` is copied since
    // `grey_` changes from layer to layer.
    const auto make = [image, width, height, key, grey = grey_, cache = runtime().rasterCache()] {
        if (image->kind == Image::Kind::Pixels) {
            Bitmap bitmap = image->pixels.shrunk(width, height);
            if (grey) bitmap.makeGrey();
            return bitmap;
        }
        // Emoji and SVG art cost the most to draw, so the first screens' are kept for the next start.
        if (std::optional<Bitmap> kept = cache->find(key, width, height)) return std::move(*kept);
        Bitmap bitmap = image->kind == Image::Kind::Emoji ? runtime().fonts().emoji(image->source, width)
                                                          : Bitmap::fromSvg(image->source, width, height);
        // Before the bitmap is kept, as its key already tells grey from coloured.
        if (grey) bitmap.makeGrey();
        cache->add(key, bitmap);
        return bitmap;
    };
    // Only an SVG of 80,000 pixels or more goes on to the draft: 300 by 200 is drawn at once, 400
    // by 300 is not.
    if (image->kind != Image::Kind::Svg || width * height < 2 * draftPixels) return atlas_.insert(key, make());
    // A large picture kept from the last start shows sharp at once.
    if (std::optional<Bitmap> kept = runtime().rasterCache()->find(key, width, height))
        return atlas_.insert(key, *kept);
    atlas_.insertLater(key, make);
    // Asks again at a zoom that gives about 40,000 pixels. An image of 400 by 200 gets a zoom of
    // 0.707 and a draft of 283 by 142, well under the limit above, so the second call does not
    // come back here.
    return regionOf(image, std::sqrt(draftPixels / (image->size.width * image->size.height)));
}

void Canvas::drawImage(const std::shared_ptr<const Image>& image, float slice, Rect rect, Color tint) {
    const Size natural = image->size;
    if (image->kind == Image::Kind::Emoji) {
        const float side = std::min(rect.width, rect.height);
        rect = Rect::around(rect.center(), {side, side});
    }
    // The geometric mean of the stretch in both directions, so that 2 across and 0.5 up give 1. A
    // sliced image is made at its natural scale, because its corners are not stretched with the
    // rest.
    const float stretch = slice > 0 ? 1 : std::sqrt(rect.width / natural.width * rect.height / natural.height);
    // What fills much of the screen is not worth drawing again for a passing change of scale.
    const float density = rect.width * rect.height > 150 * 150 ? viewport_.density : density_;
    const Atlas::Region& region =
        regionOf(image, std::min(stretch * density, longestImage / std::max(natural.width, natural.height)));

    const Color color = paint(tint);
    if (slice <= 0) return drawQuad(region, rect, whole, color, color);
    // Opposite borders meet at the middle at most. The pixels taken from the region stay those of
    // the full slice, so in a small rectangle the corners are squeezed, not cut off.
    const Vec2 border{std::min(slice, rect.width / 2), std::min(slice, rect.height / 2)};
    drawSliced(region, rect, border, Vec2(slice, slice) * (region.pixels.width / natural.width), color);
}

void Canvas::drawLayer(const Picture::Layer& layer, Rect rect, float ratio, Color tint) {
    const Size size{rect.width * layer.extent.x, rect.height * layer.extent.y};
    const Vec2 center = rect.center() + layer.offset * ratio;
    // Boxes and images already follow the picture's size through `rect`; text has sizes of its own
    // and needs `ratio` to keep pace.
    const float scale = layer.scale * (layer.lettering ? ratio : 1);
    const bool moved = scale != 1 || layer.rotation != 0;
    const Transform outer = transform_;
    // Puts the origin at the layer's centre, so that it turns and scales about its own middle;
    // `place` is then laid around zero instead of around the centre.
    if (moved) {
        const Transform turn = Transform::turned({0, 0, layer.rotation});
        setTransform(outer * Transform{turn.xAxis * scale, turn.yAxis * scale, turn.zAxis, {center.x, center.y, 0}});
    }
    const Rect place = Rect::around(moved ? Vec2() : center, size);
    // A grey layer stays grey for everything drawn inside it, and the old value has to come back
    // below or the next layers would be grey too.
    const bool grey = std::exchange(grey_, grey_ || layer.grey);
    tint = times(tint, layer.tint);

    if (layer.box) drawBox(*layer.box, place, tint);
    if (layer.image) drawImage(layer.image, layer.slice, place, tint);
    if (layer.lettering) {
        const Rect text = Rect::around(place.center(), layer.lettering->size());
        drawText(*layer.lettering, {text.x, text.top()}, tint);
    }
    grey_ = grey;
    if (moved) setTransform(outer);
}

// Returns false before anything is drawn, so the caller can still draw the layers one by one.
bool Canvas::drawPrepared(const Picture& picture, Rect rect, float ratio, Color tint) {
    // What is cut, turned, faded or lit would not look the same.
    if (window_ || !upright_ || additive_ || paint(tint).a != 255) return false;
    std::uint64_t content = picture.layers.size();
    const auto stir = [&content](std::uint64_t part) { content = keyOf(Stuff::Prepared, content, part); };
    std::vector<Rect> places;
    Rect all = rect;
    for (const Picture::Layer& layer : picture.layers) {
        // These are drawn in ways that the copying below does not repeat: it knows only upright,
        // unsliced boxes and images.
        if (layer.lettering || layer.rotation != 0 || layer.slice > 0) return false;
        if (layer.image && layer.image->kind == Image::Kind::Emoji) return false;
        stir(layer.image ? layer.image->id : 0);
        if (layer.box) {
            for (const Color color : {layer.box->top, layer.box->bottom, layer.box->edge}) stir(bitsOf(color));
            stir(std::bit_cast<std::uint32_t>(layer.box->edgeWidth));
            stir(std::bit_cast<std::uint32_t>(layer.box->radius));
        }
        for (const float number : {layer.extent.x, layer.extent.y, layer.offset.x, layer.offset.y, layer.scale})
            stir(std::bit_cast<std::uint32_t>(number));
        stir(bitsOf(layer.tint) * 2 + layer.grey);
        // Has to match where `drawLayer` would put the layer, as the two ways of drawing must look
        // the same.
        const Size size{rect.width * layer.extent.x * layer.scale, rect.height * layer.extent.y * layer.scale};
        places.push_back(Rect::around(rect.center() + layer.offset * ratio, size));
        const Rect& place = places.back();
        all = all.united(place);
    }
    // A layer may stand out of the sprite, as a shadow does.
    const int width = pixelsOf(all.width * density_), height = pixelsOf(all.height * density_);
    if (width * height > mostPreparedPixels) return false;
    // Where the sprite lies within the joint area. Keying by this, and not by the position, lets a
    // picture that moves go on using its bitmap.
    const Vec2 corner{all.x - rect.x, all.y - rect.y};
    const auto key = keyOf(Stuff::Prepared, content, width, height, std::bit_cast<std::uint32_t>(ratio),
                           std::bit_cast<std::uint32_t>(corner.x), std::bit_cast<std::uint32_t>(corner.y), grey_);
    const Atlas::Region* region = atlas_.find(key);
    // Only pictures holding an SVG are worth keeping for the next start.
    const bool drawn = std::ranges::any_of(picture.layers, [](const Picture::Layer& layer) {
        return layer.image && layer.image->kind == Image::Kind::Svg;
    });
    if (!region && drawn) {
        if (std::optional<Bitmap> kept = runtime().rasterCache()->find(key, width, height))
            region = &atlas_.insert(key, *kept);
    }
    if (!region) {
        Bitmap prepared(width, height);
        // Not quite `density_`, as the size was rounded: 33.3 points at density 2 make 67 pixels
        // and a scale of 2.012, so that the area fills the bitmap exactly.
        const float scaleX = width / all.width, scaleY = height / all.height;
        for (std::size_t i = 0; i < picture.layers.size(); ++i) {
            const Picture::Layer& layer = picture.layers[i];
            const Rect& place = places[i];
            if (layer.tint.a == 0) continue;
            // On whole pixels, as each quad would be drawn; rows count from the top.
            const auto column = [&](float x) { return static_cast<int>(std::floor((x - all.x) * scaleX + 0.501f)); };
            const auto row = [&](float y) { return static_cast<int>(std::floor((all.top() - y) * scaleY + 0.501f)); };
            // Sizes come from rounded edges, so that layers sharing an edge still meet. One that
            // rounds to nothing is skipped.
            const int left = column(place.x), top = row(place.top());
            const int across = column(place.right()) - left, down = row(place.y) - top;
            if (across <= 0 || down <= 0) continue;
            const float density = across / place.width;
            Bitmap drawn;
            if (layer.box) {
                const BoxStyle& box = *layer.box;
                const float radius = std::min(box.radius * density, std::min(across, down) / 2.0f);
                drawn = renderBox(box, across, down, radius, box.edgeWidth * density, 0);
            } else if (layer.image) {
                const Image& image = *layer.image;
                drawn = image.kind == Image::Kind::Svg ? Bitmap::fromSvg(image.source, across, down)
                                                       : image.pixels.shrunk(across, down);
            } else {
                continue;
            }
            tintBitmap(drawn, layer.tint);
            if (grey_ || layer.grey) drawn.makeGrey();
            layOver(prepared, drawn, left, top);
        }
        if (drawn) runtime().rasterCache()->add(key, prepared);
        region = &atlas_.insert(key, prepared);
    }
    const Color color = paint(tint);
    // Laid over the joint area, not over `rect`, or layers standing out of the sprite would be
    // squeezed into it.
    drawQuad(*region, all, whole, color, color);
    return true;
}

void Canvas::drawPicture(const Picture& picture, Rect rect, Color tint, bool additive) {
    if (rect.empty() || tint.a == 0) return;
    // Set anew for every picture and before `drawPrepared`, whose first test reads it through
    // `paint`.
    additive_ = state_->additive || additive;
    // How much the picture's own points grow, by the tighter direction: 100 by 50 in 200 by 200
    // gives 2. A picture of no size counts as unscaled.
    const float ratio =
        picture.size.empty() ? 1 : std::min(rect.width / picture.size.width, rect.height / picture.size.height);
    if (picture.layers.size() > 1 && drawPrepared(picture, rect, ratio, tint)) return;
    for (const Picture::Layer& layer : picture.layers) {
        if (layer.tint.a > 0) drawLayer(layer, rect, ratio, tint);
    }
}

// `rect` is where the whole picture would lie, and `window` the part of it to show, in the same
// coordinates. `window_` points at the parameter, so it must be cleared before returning.
void Canvas::drawPicturePart(const Picture& picture, Rect rect, Rect window, Color tint) {
    window_ = &window;
    drawPicture(picture, rect, tint);
    window_ = nullptr;
}

// Repeats the picture beyond the canvas up to the window's edge, every other copy mirrored, so
// that the seams match.
void Canvas::drawBleeding(const Picture& picture, Rect rect, Color tint) {
    const Transform own = transform_;
    const Rect shown = own.bounds(rect);
    if (shown.empty()) return;
    const auto tiles = [](float gap, float length) {
        // The small allowance keeps a rounding error from adding a copy: a gap of 150 over a
        // length of 100 gives 2, one of 0.05 gives none. At most 8 a side, however small the
        // picture.
        return std::clamp(static_cast<int>(std::ceil(gap / length - 0.001f)), 0, 8);
    };
    const Rect& all = viewport_.visible;
    // Only a side that reaches the canvas's edge goes on.
    const int left = shown.x > 0.5f ? 0 : tiles(shown.x - all.x, shown.width);
    const int right = shown.right() < canvasSize.width - 0.5f ? 0 : tiles(all.right() - shown.right(), shown.width);
    const int below = shown.y > 0.5f ? 0 : tiles(shown.y - all.y, shown.height);
    const int above = shown.top() < canvasSize.height - 0.5f ? 0 : tiles(all.top() - shown.top(), shown.height);
    for (int row = -below; row <= above; ++row) {
        for (int column = -left; column <= right; ++column) {
            const bool flipX = column & 1, flipY = row & 1;
            // A mirrored copy extends to the other side of the origin, so it is moved one width
            // further: for column 1, x becomes 2 * width - x, which takes 0 to width onto width to
            // 2 * width. This holds for a `rect` starting at the origin.
            setTransform(own * Transform{{flipX ? -1.0f : 1.0f, 0, 0},
                                         {0, flipY ? -1.0f : 1.0f, 0},
                                         {0, 0, 1},
                                         {(column + flipX) * rect.width, (row + flipY) * rect.height, 0}});
            drawPicture(picture, rect, tint);
        }
    }
    setTransform(own);
}

void Canvas::drawGlyph(const Fonts::Metrics& metrics, Vec2 pen, float size, float outline, Color color) {
    const bool emoji = metrics.face == Fonts::Face::Emoji;
    const int pixelSize = pixelsOf(size * density_);
    // An outline that is asked for gets at least one pixel, however thin.
    const int spread = outline > 0 ? pixelsOf(outline * density_) : 0;
    // The colour stays out of it, so a letter in several colours needs one bitmap per size and
    // spread.
    const auto key = keyOf(Stuff::Glyph, metrics.code, raw(metrics.face), pixelSize, spread);
    const Atlas::Region* region = atlas_.find(key);
    if (!region) {
        Fonts& fonts = runtime().fonts();
        RasterCache& cache = *runtime().rasterCache();
        const int emojiPixels = pixelsOf(pixelSize * metrics.advance);
        // A cluster's number is given as it is first met, so only single characters are known again by their key.
        const bool keeps = emoji && metrics.cluster.empty();
        std::optional<Bitmap> kept = keeps ? cache.find(key, emojiPixels, emojiPixels) : std::nullopt;
        const Fonts::Glyph glyph =
            kept ? Fonts::Glyph{std::move(*kept), 0, pixelSize}
            : emoji
                ? Fonts::Glyph{fonts.emoji(metrics.cluster.empty() ? encodeUtf8({&metrics.code, 1}) : metrics.cluster,
                                           emojiPixels),
                               0, pixelSize}
                : fonts.glyph(metrics, pixelSize, spread);
        if (keeps && !kept) cache.add(key, glyph.bitmap);
        Atlas::Region& added = atlas_.insert(key, glyph.bitmap);
        // The atlas gets only pixels, so the offset from the pen is stored with the region, for
        // this use and for later finds.
        added.bearing = {glyph.left, glyph.top};
        region = &added;
    }
    const float unit = 1 / density_;
    // The bearing's y is the top edge above the baseline, so the height is taken off to reach the
    // bottom: a top of 14 and a height of 18 pixels at density 2 put it 2 points below the pen.
    const Rect rect{pen.x + region->bearing.x * unit, pen.y + (region->bearing.y - region->pixels.height) * unit,
                    region->pixels.width * unit, region->pixels.height * unit};
    // An emoji keeps its own colours and takes only the alpha.
    const Color ink = paint(emoji ? Color{255, 255, 255, color.a} : color);
    drawQuad(*region, rect, whole, ink, ink, Fit::Letter);
}

void Canvas::drawText(const TextFlow& flow, Vec2 corner, Color tint) {
    // Outlines and shadows first, so that none covers a neighbouring letter.
    for (const TextFlow::Glyph& glyph : flow.glyphs()) {
        const TextStyle& style = flow.runs[glyph.run].style;
        if (!glyph.metrics || glyph.metrics->code <= U' ' || glyph.metrics->face == Fonts::Face::Emoji) continue;
        // Outlines and shadows fade with the tint but do not take on its colour.
        const Color fade{255, 255, 255, tint.a};
        // Drawn with the outline's spread, so that the shadow has the shape of the outlined
        // letter.
        if (style.shadow)
            drawGlyph(*glyph.metrics, corner + glyph.pen + style.shadowOffset, style.size, style.outline,
                      times(style.shadowColor, fade));
        if (style.outline > 0)
            drawGlyph(*glyph.metrics, corner + glyph.pen, style.size, style.outline, times(style.outlineColor, fade));
    }
    for (const TextFlow::Glyph& glyph : flow.glyphs()) {
        const TextFlow::Run& run = flow.runs[glyph.run];
        const Vec2 pen = corner + glyph.pen;
        if (!glyph.metrics) {
            drawPicture(*run.picture, Rect::around(corner + flow.boxOf(glyph).center(), run.pictureSize),
                        {255, 255, 255, tint.a});
            continue;
        }
        const Color color = times(run.style.color, tint);
        // A space draws no glyph, but still gets its underline below, so that the line runs on
        // between words.
        if (glyph.metrics->code > U' ') drawGlyph(*glyph.metrics, pen, run.style.size, 0, color);
        if (run.style.underline)
            drawQuad(white(),
                     {pen.x, pen.y - 1.95f - run.style.underlineWidth / 2, glyph.advance, run.style.underlineWidth},
                     whole, paint(color), paint(color));
    }
}

// Gives nothing for a face turned away or seen edge on. The corners must run counterclockwise as
// seen from the front.
std::optional<std::array<Vertex, 4>> Canvas::placeFace(const std::array<Vec3, 4>& corners) {
    const Atlas::Region& region = white();
    std::array<Vertex, 4> face;
    for (int i = 0; i < 4; ++i) {
        const Vec3 p = corners[i];
        const auto row = [&](int r) { return axes_[3][r] + axes_[0][r] * p.x + axes_[1][r] * p.y + axes_[2][r] * p.z; };
        // All corners take the same point of the white region, as a face has only a plain colour,
        // which `drawFace` fills in.
        face[i] = {row(0), row(1), row(2), row(3), region.left, region.top, {}};
    }
    const auto across = [&](int a, int b) {
        return Vec2(face[a].x / face[a].w - face[b].x / face[b].w, face[a].y / face[a].w - face[b].y / face[b].w);
    };
    // The sign of the cross product of the diagonals tells which way the corners run. For (0,0),
    // (1,0), (1,1), (0,1) they are (1,1) and (-1,1), and 1 > -1 keeps the face. Diagonals also
    // work where two neighbouring corners coincide.
    const Vec2 first = across(2, 0), second = across(3, 1);
    if (first.x * second.y <= first.y * second.x) return std::nullopt;
    return face;
}

// Colours its own copy, so a face placed once can be drawn again in another colour.
void Canvas::drawFace(std::array<Vertex, 4> face, Color color) {
    const Color painted = paint(color);
    for (Vertex& corner : face) corner.color = painted;
    // A face of full alpha hides what lies under it, so it needs no blending.
    addQuad(white().texture, true, painted.a == 255, face);
    // Marks the quad just added as belonging to the current figure, so it must follow `addQuad`
    // directly.
    list_.surfaces.back().figure = figures_;
}

}  // namespace kiv
