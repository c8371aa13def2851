/*
 * Poses a jointed figure and draws it face by face, each in one flat shade. `pose` replaces the
 * bone transforms and moves the attached nodes along. `draw` then compares the bones, the figure's
 * place and the lights with those of the last draw, and works out corners and light again only
 * where something changed. The lights are first reduced to plain numbers by `shiningOn`, then
 * weighed for a face by `lightOn`. Colour, wave and opacity are applied afresh on each draw and
 * are not part of what is kept.
 */
#include "engine/ui/model.h"

#include <cstring>
#include <numbers>

#include "engine/base/log.h"
#include "engine/render/art.h"
#include "engine/render/canvas.h"
#include "engine/render/figure.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/scene/director.h"

namespace kiv {
namespace {

constexpr double framesPerSecond = 30;

// Maps 0 to 255 onto 0 to 1 and drops the alpha. The `1.0f *` makes floats of the channels,
// because braces allow no narrowing from integers.
Vec3 levelsOf(Color color) { return Vec3{1.0f * color.r, 1.0f * color.g, 1.0f * color.b} * (1 / 255.0f); }

/// What a light that a figure heeds comes to, worked out once for all its faces. Only plain numbers, so that two
/// frames' can be compared bit for bit.
struct Shining {
    Light::Kind kind;
    Vec3 levels;
    Vec3 direction;
    Vec3 position;
    float intensity;
    // The range squared, so that a distance can be checked without taking a root.
    float reach;
    // Cosines of angles from the light's axis. A wider angle has a smaller cosine, so `inner` is
    // never below `outer`.
    float outer;
    float inner;
};

void shiningOn(const std::vector<PlacedLight>& lights, unsigned mask, std::vector<Shining>& shining) {
    const auto cosine = [](float degrees) { return std::cos(degrees * std::numbers::pi_v<float> / 180); };
    shining.clear();
    for (const PlacedLight& placed : lights) {
        const Light& light = *placed.light;
        if (!(light.flag & mask)) continue;
        const float outer = cosine(light.cone);
        // A cone of 60 degrees gives 0.5, and an inner one of 30 gives 0.866. A negative inner
        // cone takes the outer cosine, which makes a hard edge; one wider than the cone is cut
        // down to it.
        shining.push_back({light.kind, levelsOf(light.color()), light.direction.unit(), placed.position,
                           light.intensity, light.range * light.range, outer,
                           light.innerCone >= 0 ? cosine(std::min(light.innerCone, light.cone)) : outer});
    }
}

// The share of a light that reaches a face, from 0 to 1. A placed light does not weaken with
// distance: it counts in full up to its range and not at all beyond.
float shareFrom(const Shining& shining, Vec3 point, Vec3 normal) {
    if (shining.kind == Light::Kind::Ambient) return 1;
    if (shining.kind == Light::Kind::Directional) return std::max(0.0f, -normal.dot(shining.direction));
    const Vec3 ray = point - shining.position;
    if (ray.dot(ray) > shining.reach) return 0;
    const Vec3 along = ray.unit();
    const float cosine = along.dot(shining.direction);
    if (cosine < shining.outer) return 0;
    // Fades between the two cones: with 0.5 outside and 0.866 inside, a cosine of 0.683 gives
    // 0.183 / 0.366, or a half. Equal cosines skip the division, which would be by zero.
    const float edge = shining.inner > shining.outer
                           ? std::min(1.0f, (cosine - shining.outer) / (shining.inner - shining.outer))
                           : 1.0f;
    return edge * std::max(0.0f, -normal.dot(along));
}

/// The studio light keeps every figure readable; the scene's lights have a third of the say.
Vec3 lightOn(Vec3 point, Vec3 normal, const std::vector<Shining>& lights) {
    // The direction is almost of length 1, so a face gets from about 0.42, turned away, to about
    // 1.10, turned towards it.
    const float studio = 0.76f + 0.34f * normal.dot({-0.38f, 0.6f, 0.7f});
    if (lights.empty()) return {studio, studio, studio};
    Vec3 sum;
    for (const Shining& shining : lights) {
        sum = sum + shining.levels * (shining.intensity * shareFrom(shining, point, normal));
    }
    // A sum of 0.5 gives 0.7 + 0.165 = 0.865 of the studio light, and sums above 1 count as 1.
    // Lights that add nothing leave 0.7, which is darker than a scene without lights.
    const auto blended = [&](float level) { return studio * (0.7f + 0.33f * std::min(level, 1.0f)); };
    return {blended(sum.x), blended(sum.y), blended(sum.z)};
}

/// The few pixels a side at which a flowing texture and its mask are read.
constexpr int swatchPixels = 16;

/// A picture's first image, or its box's fill, at the swatch's size; empty for what is no picture.
Bitmap swatchOf(std::string_view name) {
    const PicturePtr picture = name.empty() ? nullptr : runtime().art().find(name);
    if (!picture) return {};
    for (const Picture::Layer& layer : picture->layers) {
        // The first layer that yields an image or a box decides; the layers after it are not
        // blended in.
        if (layer.image && layer.image->kind == Image::Kind::Svg)
            return Bitmap::fromSvg(layer.image->source, swatchPixels, swatchPixels);
        if (layer.image && layer.image->kind == Image::Kind::Pixels && !layer.image->pixels.empty())
            return layer.image->pixels.shrunk(swatchPixels, swatchPixels);
        if (layer.box) {
            Bitmap filled(swatchPixels, swatchPixels);
            for (int y = 0; y < swatchPixels; ++y) {
                // Row 0 takes the top colour and the last row, at 15 / 15, the bottom one.
                const Color row = premultiplied(mix(layer.box->top, layer.box->bottom, y / (swatchPixels - 1.0f)));
                for (int x = 0; x < swatchPixels; ++x) filled.at(x, y) = row;
            }
            return filled;
        }
    }
    return {};
}

// Repeats the picture past its edges: in 16 pixels, a share of -0.25 becomes 0.75 and reads pixel
// 12. The clamp catches a share so close below a whole number that it rounds up to 1. The bitmap
// must not be empty.
Color sampled(const Bitmap& bitmap, float u, float v) {
    const auto wrapped = [](float share, int size) {
        const int at = static_cast<int>(std::floor((share - std::floor(share)) * size));
        return std::clamp(at, 0, size - 1);
    };
    return bitmap.at(wrapped(u, bitmap.width), wrapped(v, bitmap.height));
}

// Fit only for plain data without pointers to content or padding, whose bytes may differ between
// equal values. That 0 and -0 count as different merely costs a new lighting.
template <class T>
bool sameBits(const T& one, const T& other) {
    return std::memcmp(&one, &other, sizeof(T)) == 0;
}

}  // namespace

/// What the last draw worked out of each face, kept for as long as its bone, the figure's place and the lights stay
/// as they were, to the bit, so that a figure at rest whose limbs move lights again only them.
struct Model::Lighting {
    struct Face {
        // Moved by the bone and scaled, but not yet placed in the scene.
        std::array<Vec3, 4> corners;
        Vec3 light;
        /// Whether `light` holds for the corners.
        bool lit = false;
    };
    std::vector<Face> faces;
    std::vector<Transform> bones;
    std::vector<bool> moved;
    // Filled by the draw at hand, while `drawnUnder` still holds the last draw's lights for
    // comparison.
    std::vector<Shining> lights;
    std::vector<Shining> drawnUnder;
    Transform place;
    float scale = 0;
    // False until the first draw, when there is nothing to compare with.
    bool known = false;
};

std::unique_ptr<Model> Model::create(std::string_view name) {
    auto figure = runtime().figures().find(name);
    return figure ? makeNode<Model>(std::move(figure)) : nullptr;
}

// `figure_` is declared before `bones_` and so is ready when the first pose is taken from it; the
// argument has been moved from by then. The figure must not be null.
Model::Model(std::shared_ptr<const Figure> figure)
    : figure_(std::move(figure)), bones_(figure_->pose(0, 0, 0)), lighting_(std::make_unique<Lighting>()) {}

Model::~Model() = default;

const std::string& Model::figureName() const { return figure_->name; }

bool Model::animated() const { return !figure_->motions.empty(); }

void Model::setDefaultScale(float scale) {
    defaultScale_ = scale;
    placeAttachments();
}

void Model::setWaveAnimation(std::string_view texture, std::string_view mask, float speed, Vec2 direction,
                             Color color) {
    wave_ = {std::string(texture), std::string(mask), speed, direction, color};
    waveTexture_ = swatchOf(texture);
    waveMask_ = waveTexture_.empty() ? Bitmap() : swatchOf(mask);
    // Either both swatches are filled or neither, so `draw` need only test the texture before it
    // samples both.
    if (waveMask_.empty()) waveTexture_ = {};
}

// Asking again for the same bone gives the same node as long as its handle holds; otherwise a new
// one is made.
Node* Model::attachNode(std::string_view bone) {
    const int index = figure_->boneIndex(bone);
    if (index < 0) return nullptr;
    for (const auto& [own, node] : attached_) {
        if (own == index && node) return node.get();
    }
    Node& node = emplace<Node>();
    node.setCameraMask(cameraMask());
    node.setDrawnAfterParent(true);
    attached_.emplace_back(index, node);
    placeAttachments();
    return &node;
}

// Takes over the bone's origin but not its turn. The scale must be the same product as in `draw`,
// or the nodes would drift off the limbs.
void Model::placeAttachments() {
    for (const auto& [bone, node] : attached_) {
        if (node) node->setPosition3D(bones_[bone].origin * (figure_->scale * defaultScale_));
    }
}

void Model::pose(int firstFrame, int lastFrame, float share) {
    bones_ = figure_->pose(firstFrame, lastFrame, share);
    placeAttachments();
}

void Model::adjust(DrawState& state) const { state.opacity = state.opacity3D; }

void Model::draw(Canvas& canvas) const {
    const DrawState& state = canvas.state();
    if (state.opacity == 0 || opacity() == 0) return;
    const float scale = figure_->scale * defaultScale_;
    // The remainder keeps the time small enough for a float to show single frames; the flow starts
    // again from zero after 36000 frames.
    const float waveTime = static_cast<float>(director().frameCount() % 36000 * frameSeconds) * wave_.speed;
    const Vec3 own = levelsOf(color());
    Lighting& lit = *lighting_;
    shiningOn(*state.lights, lightMask_, lit.lights);
    // The sizes are compared first because `std::equal` gets no end for the second list and would
    // read past it.
    const bool sameLights = lit.known && sameBits(lit.scale, scale) && sameBits(lit.place, state.transform) &&
                            lit.lights.size() == lit.drawnUnder.size() &&
                            std::equal(lit.lights.begin(), lit.lights.end(), lit.drawnUnder.begin(), sameBits<Shining>);
    // Only after the comparison: from here on `drawnUnder` holds the present lights, which the
    // faces below are lit with. Swapping lets both lists keep their storage.
    std::swap(lit.lights, lit.drawnUnder);
    lit.place = state.transform;
    lit.scale = scale;
    lit.known = true;
    lit.faces.resize(figure_->faces.size());
    lit.bones.resize(bones_.size());
    lit.moved.resize(bones_.size());
    for (std::size_t bone = 0; bone < bones_.size(); ++bone) {
        // A change of lights, place or scale counts as a move of every bone. So does the first
        // draw, and the freshly sized entries are therefore never taken for real ones.
        lit.moved[bone] = !sameLights || !sameBits(lit.bones[bone], bones_[bone]);
        lit.bones[bone] = bones_[bone];
    }
    canvas.beginFigure();

    for (std::size_t index = 0; index < figure_->faces.size(); ++index) {
        const Figure::Face& face = figure_->faces[index];
        Lighting::Face& kept = lit.faces[index];
        const Transform& bone = bones_[face.bone];
        if (lit.moved[face.bone]) {
            std::ranges::transform(face.corners, kept.corners.begin(),
                                   [&](Vec3 corner) { return bone.point(corner) * scale; });
            kept.lit = false;
        }
        const std::array<Vec3, 4>& corners = kept.corners;
        // A face turned away is not lit, which costs the most, until it turns back.
        const auto placed = canvas.placeFace(corners);
        if (!placed) continue;
        // The kept light includes neither the face's colour nor the node's, so a figure can change
        // colour without being lit again.
        if (!kept.lit) {
            const Vec3 normal = state.transform.direction(bone.direction(face.normal)).unit();
            // The first corner stands for the whole face.
            kept.light =
                face.glows ? Vec3{1, 1, 1} : lightOn(state.transform.point(corners[0]), normal, lit.drawnUnder);
            kept.lit = true;
        }
        const Vec3 light = kept.light;
        // Light can exceed 1: a channel of 250 under 1.09 comes to 272 and must stop at 255 before
        // the cast.
        const auto level = [](float value) { return static_cast<std::uint8_t>(std::min(value, 255.0f)); };
        Color shade{level(face.color.r * light.x * own.x), level(face.color.g * light.y * own.y),
                    level(face.color.b * light.z * own.z)};
        if (!waveTexture_.empty()) {
            // The texture lies over the figure in its own points, 20 to a repeat, and moves along the direction; the
            // mask stays where it is.
            const float u = corners[0].x / (20 * scale), v = corners[0].y / (20 * scale);
            // Subtracting the way travelled moves the pattern along the direction. With a scale of
            // 2, a corner at 60 gives u = 60 / 40 = 1.5, half way through the second repeat.
            const Color flowing =
                sampled(waveTexture_, u - wave_.direction.x * waveTime, v - wave_.direction.y * waveTime);
            // Only the mask's red channel is read. At 128 with an opaque wave colour about half
            // gets through, so a texture channel of 200 under a full tint adds 100, and a base of
            // 180 ends at 255.
            const float through = sampled(waveMask_, u, v).r / 255.0f * (wave_.color.a / 255.0f);
            const auto added = [&](std::uint8_t base, std::uint8_t texture, std::uint8_t tint) {
                return static_cast<std::uint8_t>(std::min(255.0f, base + texture * (tint / 255.0f) * through));
            };
            shade = {added(shade.r, flowing.r, wave_.color.r), added(shade.g, flowing.g, wave_.color.g),
                     added(shade.b, flowing.b, wave_.color.b), shade.a};
        }
        shade.a = tint().a;
        canvas.drawFace(*placed, shade);
    }
}

Action act::playFrames(int first, int last) {
    // Frames 10 to 40 take one second. A range of a single frame still takes a thirtieth, so the
    // tween never has a length of zero.
    const double seconds = std::max(last - first, 1) / framesPerSecond;
    return {seconds, [=](Node& node) {
                auto* model = dynamic_cast<Model*>(&node);
                // Checked when the action starts, since the node is not known when it is made.
                if (!model) throw Error(format("\"%s\" was given an action for a model", node.name()));
                return tween(seconds, [=](float share) { model->pose(first, last, share); }).start(node);
            }};
}

}  // namespace kiv
