#include "engine/render/renderer.h"

#include <algorithm>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

#include "engine/render/canvas.h"
#include "engine/scene/camera.h"
#include "engine/scene/director.h"

namespace kiv {
namespace {

/// How far a node's children may stick out of its box and still be drawn as the box leaves a list.
constexpr float overhang = 48;

/// How many batches both lists begin with, alike in state and corners.
int alikeBatches(const DrawList& one, const DrawList& other) {
    if (one.pixels != other.pixels) return 0;
    const std::size_t most = std::min(one.batches.size(), other.batches.size());
    std::size_t batch = 0;
    for (std::size_t first = 0; batch < most; ++batch) {
        if (!(one.batches[batch] == other.batches[batch])) break;
        const auto corners = static_cast<std::ptrdiff_t>(one.batches[batch].quads) * 4;
        const auto start = static_cast<std::ptrdiff_t>(first);
        if (!std::equal(one.vertices.begin() + start, one.vertices.begin() + start + corners,
                        other.vertices.begin() + start))
            break;
        first += corners;
    }
    return static_cast<int>(batch);
}

/// The most of the first `batches` over whose picture the rest can be drawn as if they had just been: no batch
/// after them draws with their depth or their stencil.
int cutWithin(const DrawList& list, int batches) {
    const std::vector<bool> stencilLeft = stencilLeftFromBefore(list);
    for (int cut = batches; cut > 0; --cut) {
        const BatchState& last = list.batches[cut - 1].state;
        if (!last.depth && last.stencil == BatchState::Stencil::Off && !stencilLeft[cut]) return cut;
    }
    return 0;
}

glm::vec3 toGlm(Vec3 v) { return {v.x, v.y, v.z}; }

Projection projectionOf(const Camera& camera, const Viewport& viewport) {
    const Rect& all = viewport.visible;
    glm::mat4 matrix;
    if (const auto& lens = camera.perspective()) {
        matrix = glm::scale(glm::mat4(1), {canvasSize.width / all.width, canvasSize.height / all.height, 1}) *
                 glm::perspective(glm::radians(lens->degrees), lens->aspect, lens->nearest, lens->farthest) *
                 glm::lookAt(toGlm(camera.position3D()), toGlm(lens->target), {0, 1, 0});
    } else {
        matrix = glm::translate(glm::ortho(all.x, all.right(), all.y, all.top(), -2048.0f, 2048.0f),
                                -toGlm(camera.position3D()));
    }
    Projection projection{.flat = !camera.perspective()};
    std::memcpy(&projection.columns, &matrix, sizeof(matrix));
    return projection;
}

}  // namespace

/// Lists what is visible in the tree's order, then draws it camera by camera.
class ScenePainter {
public:
    ScenePainter(Canvas& canvas, const Viewport& viewport) : canvas_(canvas), viewport_(viewport) {
        items_.reserve(512);
    }

    void paint(const Scene& scene) {
        collect(scene, {.lights = &lights_});
        order_.resize(items_.size());
        std::iota(order_.begin(), order_.end(), 0u);
        // Items are large, so only their places are put in order, and only when they are out of it.
        const auto globalZ = [this](std::uint32_t item) { return items_[item].state.globalZ; };
        if (reordered_ && !std::ranges::is_sorted(order_, {}, globalZ)) std::ranges::stable_sort(order_, {}, globalZ);

        std::vector<const Camera*> cameras{&defaultCamera_};
        for (const NodePtr& child : scene.children_) {
            if (const auto* camera = dynamic_cast<const Camera*>(child.get()); camera && camera->visible())
                cameras.push_back(camera);
        }
        std::ranges::stable_sort(cameras, {}, &Camera::depth);
        for (const Camera* camera : cameras) {
            if (camera->flag() & masksInUse_) paintThrough(*camera);
        }
    }

    void cover(Color color) {
        const DrawState state{.bleeds = true};
        canvas_.setProjection(projectionOf(defaultCamera_, viewport_));
        canvas_.setStencil(BatchState::Stencil::Off);
        canvas_.begin(state);
        canvas_.drawPicture(*boxPicture({color, color}), viewport_.visible, {});
    }

private:
    struct Item {
        const Node* node;
        DrawState state;
    };

    void collect(const Node& node, const DrawState& inherited) {
        if (!node.visible_) return;
        DrawState state = inherited;
        state.transform = inherited.transform * node.transform();
        if (state.clipped && !node.size_.empty() &&
            !state.transform.bounds(Rect::of(node.size_))
                 .grown(node.children_.empty() ? 2 : overhang)
                 .overlaps(state.clip)) {
            return;
        }
        if (node.globalZ_ != 0) state.globalZ = node.globalZ_, reordered_ = true;
        state.grey |= node.grey_;
        node.adjust(state);
        masksInUse_ |= node.cameraMask_;

        DrawState below = state;
        const float opacity = node.color_.a / 255.0f;
        below.opacity = inherited.opacity * (node.cascade_ ? opacity : 1);
        below.opacity3D *= opacity;
        below.additive = below.bleeds = false;
        if (node.clips_) {
            below.clip = state.clip.intersection(state.transform.bounds(Rect::of(node.size_)));
            if (node.clipBleeds_) below.clip = Canvas::bleedingClip(below.clip, viewport_.visible);
            below.clipped = true;
        }
        if (below.opacity == 0) return;

        const std::size_t mark = later_.size();
        const auto visit = [&](const Node& child) {
            if (child.afterParent_ && node.parent_) {
                later_.push_back({{&child, below}, &node});
            } else {
                collect(child, below);
            }
        };
        auto child = node.children_.begin();
        for (; child != node.children_.end() && (*child)->zOrder_ < 0; ++child) visit(**child);
        if (typeid(node) != typeid(Node)) items_.push_back({&node, state});
        for (; child != node.children_.end(); ++child) visit(**child);

        // What the children set aside comes after them all; what this node set aside waits for its own siblings.
        if (later_.size() == mark) return;
        std::vector<Item> due;
        auto kept = later_.begin() + static_cast<std::ptrdiff_t>(mark);
        for (auto entry = kept; entry != later_.end(); ++entry) {
            if (entry->setter == &node) {
                *kept++ = *entry;
            } else {
                due.push_back(entry->item);
            }
        }
        later_.erase(kept, later_.end());
        for (const Item& item : due) collect(*item.node, item.state);
    }

    void paintThrough(const Camera& camera) {
        using Stencil = BatchState::Stencil;
        canvas_.setProjection(projectionOf(camera, viewport_));
        const Node* written = nullptr;
        for (const std::uint32_t place : order_) {
            const Item& item = items_[place];
            if (!(item.node->cameraMask_ & camera.flag())) continue;
            const StencilUse& stencil = item.state.stencil;
            if (stencil.shape && stencil.shape != std::exchange(written, stencil.shape)) {
                const DrawState shape{.transform = stencil.owner->sceneTransform() * stencil.shape->transform(),
                                      .bleeds = true};
                canvas_.setStencil(Stencil::Write, stencil.threshold);
                canvas_.begin(shape);
                stencil.shape->draw(canvas_);
            }
            canvas_.setStencil(!stencil.shape ? Stencil::Off : stencil.inverted ? Stencil::Outside : Stencil::Inside);
            canvas_.begin(item.state);
            item.node->draw(canvas_);
        }
    }

    Canvas& canvas_;
    const Viewport& viewport_;
    const Camera defaultCamera_{defaultCameraMask};
    std::vector<Item> items_;
    /// The order in which the items are drawn.
    std::vector<std::uint32_t> order_;
    /// Nodes drawn after their parent's later siblings, with the node that set each aside.
    struct Later {
        Item item;
        const Node* setter;
    };
    std::vector<Later> later_;
    std::vector<PlacedLight> lights_;
    unsigned masksInUse_ = 0;
    bool reordered_ = false;
};

void Light::adjust(DrawState& state) const { state.lights->push_back({this, state.transform.origin}); }

bool Renderer::prepare(Size windowPixels) {
    paint(windowPixels);
    return compare();
}

void Renderer::paint(Size windowPixels) {
    std::swap(list_, previous_);
    list_.pixels = windowPixels;
    list_.vertices.clear();
    list_.batches.clear();
    list_.surfaces.clear();
    paintedRevision_ = atlas_.revision();
    atlas_.beginFrame();

    const Viewport viewport(windowPixels);
    Canvas canvas(atlas_, list_, viewport);
    ScenePainter painter(canvas, viewport);
    if (const Scene* scene = director().runningScene()) painter.paint(*scene);
    if (const Color cover = director().fadeCover(); cover.a > 0) painter.cover(cover);
}

bool Renderer::compare() {
    const bool whole = redrawAll_ || atlas_.overwrites() != shownOverwrites_ || !gpu_.keepsPicture();
    marks_ = {};
    if (!whole) {
        settle(shown_, list_);
        // What is shown was marked when it was prepared, unless it never was.
        if (shownMarks_.marks.empty() && !shown_.batches.empty()) shownMarks_ = marksOf(shown_);
        marks_ = marksOf(list_);
    }
    // Past half the window, one pass over all of it is cheaper than several over parts, unless the still layers
    // under them are kept apart.
    damage_ = whole ? Damage::all() : damageBetween(shownMarks_, marks_, underlayHolds(list_) ? 1.0f : 0.5f);
    // What changed may still all lie hidden under something that did not.
    return (atlas_.revision() != paintedRevision_ || !(list_ == previous_)) && !damage_.empty();
}

bool Renderer::underlayHolds(const DrawList& list) const {
    const int held = static_cast<int>(underlay_.batches.size());
    return held > 0 && underlayOverwrites_ == atlas_.overwrites() && alikeBatches(underlay_, list) == held;
}

int Renderer::underlayFor(const DrawList& list) {
    stillBatches_[watched_++ % stillBatches_.size()] = cutWithin(list, alikeBatches(shown_, list));
    const int steady = cutWithin(list, *std::ranges::min_element(stillBatches_));
    const int held = static_cast<int>(underlay_.batches.size());
    const bool holds = underlayHolds(list);
    if (holds && (held >= steady || steady == 0)) return held;
    if (steady == 0) {
        if (held > 0) gpu_.dropUnderlay(), underlay_ = {};
        return 0;
    }
    underlay_.pixels = list.pixels;
    underlay_.batches.assign(list.batches.begin(), list.batches.begin() + steady);
    std::size_t corners = 0;
    for (const DrawList::Batch& batch : underlay_.batches) corners += static_cast<std::size_t>(batch.quads) * 4;
    underlay_.vertices.assign(list.vertices.begin(), list.vertices.begin() + static_cast<std::ptrdiff_t>(corners));
    underlayOverwrites_ = atlas_.overwrites();
    if (gpu_.drawUnderlay(underlay_, steady)) return steady;
    underlay_ = {};
    return 0;
}

void Renderer::submit(int windowAge, bool showsParts) {
    changed_ = damage_;
    if (!damage_.empty()) {
        // The buffer lacks what changed since it was last drawn: in this frame, and in those presented since. Where
        // nobody knows when that was, it is drawn whole, unless only what changed will be shown. Each area is drawn
        // from the bottom, so what the buffer held there never shows through.
        const bool known = windowAge >= 1 && windowAge <= static_cast<int>(history_.size()) + 1;
        Damage lacking = known || showsParts ? damage_ : Damage::all();
        for (int i = 0; known && i + 1 < windowAge && !lacking.whole; ++i) lacking.add(history_[i]);
        underlaid_ = lacking.whole ? 0 : underlayFor(list_);
        gpu_.draw(list_, lacking.areas, lacking.whole, false, underlaid_, &marks_);
        std::shift_right(history_.begin(), history_.end(), 1);
        history_.front() = damage_;
    }
    shown_ = list_;
    shownMarks_ = std::move(marks_);
    marks_ = {};
    shownOverwrites_ = atlas_.overwrites();
    redrawAll_ = false;
    damage_ = {};
}

void Renderer::sharpen() {
    if (atlas_.awaitPending()) prepare(list_.pixels);
}

Bitmap Renderer::snapshot(Size windowPixels) {
    prepare(windowPixels);
    sharpen();
    // Drawn apart, so that the window's buffers keep what was presented.
    gpu_.draw(list_, {}, true, true);
    Bitmap shot = gpu_.readPixels(static_cast<int>(windowPixels.width), static_cast<int>(windowPixels.height), true);
    gpu_.dropPicture();
    return shot;
}

}  // namespace kiv
