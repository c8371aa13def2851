#include "engine/render/damage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kiv {
namespace {

/// More areas than this cost more in passes over the list than they save in pixels.
constexpr std::size_t mostAreas = 8;
/// Areas closer than this many pixels are drawn as one.
constexpr float joiningGap = 16;

/// Something that leaves pixels behind: a quad, or a clear of the depth or the stencil within a scissor.
struct Mark {
    std::uint64_t key;
    Rect bounds;
    /// What the quad alone decides, whatever lies under it, where nothing after it reads a stencil written before.
    Rect cover;
};

constexpr std::uint64_t stir(std::uint64_t key, std::uint64_t part) {
    return std::rotl((key ^ part) * 0x9e3779b97f4a7c15, 27);
}

template <class Value>
std::uint64_t stirBits(std::uint64_t key, const Value& value) {
    static_assert(sizeof(Value) % sizeof(std::uint32_t) == 0);
    std::uint32_t words[sizeof(Value) / sizeof(std::uint32_t)];
    std::memcpy(words, &value, sizeof(Value));
    for (const std::uint32_t word : words) key = stir(key, word);
    return key;
}

std::uint64_t keyOf(const BatchState& state) {
    std::uint64_t key = stir(1, state.texture);
    key = stirBits(key, state.scissor);
    key = stir(key, static_cast<std::uint64_t>(state.stencil));
    key = stirBits(key, state.alphaThreshold);
    return stir(key, state.depth * 2 + state.opaque);
}

Rect joined(Rect a, Rect b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

float areaOf(Rect rect) { return rect.width * rect.height; }

Rect wholePixels(Rect rect) {
    const float left = std::floor(rect.x), bottom = std::floor(rect.y);
    return {left, bottom, std::ceil(rect.right()) - left, std::ceil(rect.top()) - bottom};
}

std::vector<Mark> marksOf(const DrawList& list) {
    std::vector<Mark> marks;
    marks.reserve(list.vertices.size() / 4 + list.batches.size());
    const Rect window = Rect::of(list.pixels);
    const std::vector<bool> stencilLeft = stencilLeftFromBefore(list);
    BatchState before;
    const Vertex* quad = list.vertices.data();
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const DrawList::Batch& batch = list.batches[b];
        const BatchState& state = batch.state;
        const std::uint64_t stateKey = keyOf(state);
        const Rect scissor = state.scissor.intersection(window);
        if (state.depth && !before.depth) marks.push_back({stir(stateKey, 1), scissor, {}});
        if (state.stencil == BatchState::Stencil::Write && before.stencil != BatchState::Stencil::Write)
            marks.push_back({stir(stateKey, 2), scissor, {}});
        for (int i = 0; i < batch.quads; ++i, quad += 4) {
            std::uint64_t key = stateKey;
            for (int corner = 0; corner < 4; ++corner) key = stirBits(key, quad[corner]);
            const Rect cover = stencilLeft[b + 1] ? Rect{} : opaqueCover(quad, state, list.pixels);
            marks.push_back({key, boundsOf(quad, state, list.pixels), cover});
        }
        before = state;
    }
    return marks;
}

/// The marks of each list that the other has too, in the same order: a longest run of pairs whose places in both
/// lists rise together.
std::pair<std::vector<bool>, std::vector<bool>> keptMarks(const std::vector<Mark>& before,
                                                          const std::vector<Mark>& after) {
    using Place = std::pair<std::uint64_t, int>;
    const auto sorted = [](const std::vector<Mark>& marks) {
        std::vector<Place> places(marks.size());
        for (int i = 0; i < static_cast<int>(marks.size()); ++i) places[i] = {marks[i].key, i};
        std::ranges::sort(places);
        return places;
    };
    const std::vector<Place> old = sorted(before), fresh = sorted(after);
    // The n-th of a key in one list pairs with the n-th in the other.
    std::vector<int> partner(after.size(), -1);
    for (std::size_t i = 0, j = 0; i < old.size() && j < fresh.size();) {
        if (old[i].first < fresh[j].first) {
            ++i;
        } else if (fresh[j].first < old[i].first) {
            ++j;
        } else {
            partner[fresh[j++].second] = old[i++].second;
        }
    }

    // Patience sorting: `tails[k]` ends the best rising run of length k + 1 found so far.
    std::vector<int> tails, previous(after.size(), -1);
    for (int j = 0; j < static_cast<int>(after.size()); ++j) {
        if (partner[j] < 0) continue;
        const auto place = std::ranges::lower_bound(tails, partner[j], {}, [&](int k) { return partner[k]; });
        if (place != tails.begin()) previous[j] = *std::prev(place);
        place == tails.end() ? tails.push_back(j) : void(*place = j);
    }
    std::vector<bool> keptBefore(before.size()), keptAfter(after.size());
    for (int j = tails.empty() ? -1 : tails.back(); j >= 0; j = previous[j]) {
        keptAfter[j] = true;
        keptBefore[partner[j]] = true;
    }
    return {std::move(keptBefore), std::move(keptAfter)};
}

/// What is left of `bounds` outside `cover` where that is one rectangle; otherwise all of `bounds`.
Rect outside(Rect bounds, Rect cover) {
    const Rect over = bounds.intersection(cover);
    if (over.empty()) return bounds;
    const bool across = over.x == bounds.x && over.right() == bounds.right();
    const bool upDown = over.y == bounds.y && over.top() == bounds.top();
    if (across && upDown) return {};
    if (across && over.y == bounds.y) return {bounds.x, over.top(), bounds.width, bounds.top() - over.top()};
    if (across && over.top() == bounds.top()) return {bounds.x, bounds.y, bounds.width, over.y - bounds.y};
    if (upDown && over.x == bounds.x) return {over.right(), bounds.y, bounds.right() - over.right(), bounds.height};
    if (upDown && over.right() == bounds.right()) return {bounds.x, bounds.y, over.x - bounds.x, bounds.height};
    return bounds;
}

/// Where the changed marks among `marks[first]` onwards may show: outside the opaque quads that both lists hold alike
/// and draw after them. `kept` tells, from `first` on, the marks that the other list holds; past its end, all are held.
std::vector<Rect> visibleChanges(const std::vector<Mark>& marks, std::size_t first, const std::vector<bool>& kept) {
    std::vector<Rect> visible(kept.size());
    std::vector<Rect> covers;
    for (std::size_t i = marks.size(); i-- > first;) {
        const std::size_t middle = i - first;
        if (middle < kept.size() && !kept[middle]) {
            Rect left = marks[i].bounds;
            for (const Rect& cover : covers) left = outside(left, cover);
            visible[middle] = left;
        } else if (!marks[i].cover.empty()) {
            covers.push_back(marks[i].cover);
        }
    }
    return visible;
}

class Areas {
public:
    void add(Rect rect) {
        if (rect.empty()) return;
        for (auto area = areas_.begin(); area != areas_.end();) {
            if (area->grown(joiningGap).overlaps(rect)) {
                rect = joined(rect, *area);
                areas_.erase(area);
                area = areas_.begin();
            } else {
                ++area;
            }
        }
        areas_.push_back(rect);
        if (areas_.size() > mostAreas) joinClosest();
    }

    std::vector<Rect> take() { return std::move(areas_); }

private:
    /// Joins the two areas whose union adds the fewest pixels, and whatever that union then overlaps.
    void joinClosest() {
        std::pair<std::size_t, std::size_t> best;
        float least = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < areas_.size(); ++i) {
            for (std::size_t j = i + 1; j < areas_.size(); ++j) {
                const float added = areaOf(joined(areas_[i], areas_[j])) - areaOf(areas_[i]) - areaOf(areas_[j]);
                if (added < least) least = added, best = {i, j};
            }
        }
        const Rect both = joined(areas_[best.first], areas_[best.second]);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(best.second));
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(best.first));
        add(both);
    }

    std::vector<Rect> areas_;
};

}  // namespace

void Damage::add(const Damage& other) {
    // Beyond a few, one area costs less to copy than many passes.
    constexpr std::size_t mostAdded = 16;
    whole |= other.whole || areas.size() + other.areas.size() > mostAdded;
    if (whole) return areas.clear();
    // Those that overlap are joined, so that no pixel is drawn twice.
    Areas joined;
    for (const Rect& area : areas) joined.add(area);
    for (const Rect& area : other.areas) joined.add(area);
    areas = joined.take();
}

std::vector<bool> stencilLeftFromBefore(const DrawList& list) {
    using Stencil = BatchState::Stencil;
    std::vector<bool> left(list.batches.size() + 1, false);
    for (std::size_t b = list.batches.size(); b-- > 0;) {
        const Stencil stencil = list.batches[b].state.stencil;
        left[b] = stencil == Stencil::Off ? left[b + 1] : stencil != Stencil::Write;
    }
    return left;
}

Rect boundsOf(const Vertex* quad, const BatchState& state, Size pixels) {
    const Rect scissor = state.scissor.intersection(Rect::of(pixels));
    float left = pixels.width, bottom = pixels.height, right = 0, top = 0;
    for (int corner = 0; corner < 4; ++corner) {
        const Vertex& vertex = quad[corner];
        // A corner behind the eye projects anywhere.
        if (vertex.w <= 1e-6f) return scissor;
        const float x = (vertex.x / vertex.w + 1) * pixels.width / 2, y = (vertex.y / vertex.w + 1) * pixels.height / 2;
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
    }
    // A pixel whose centre lies on the edge may be drawn either way.
    return wholePixels(Rect{left, bottom, right - left, top - bottom}.grown(1)).intersection(scissor);
}

Rect opaqueCover(const Vertex* quad, const BatchState& state, Size pixels) {
    if (!state.opaque || state.depth || state.stencil != BatchState::Stencil::Off) return {};
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (int corner = 0; corner < 4; ++corner) {
        if (quad[corner].w != 1) return {};
        left = std::min(left, quad[corner].x), right = std::max(right, quad[corner].x);
        bottom = std::min(bottom, quad[corner].y), top = std::max(top, quad[corner].y);
    }
    for (int corner = 0; corner < 4; ++corner) {
        if ((quad[corner].x != left && quad[corner].x != right) || (quad[corner].y != bottom && quad[corner].y != top))
            return {};
    }
    // Only pixels wholly inside, so that rounding cannot matter.
    const float x0 = std::ceil((left + 1) * pixels.width / 2), x1 = std::floor((right + 1) * pixels.width / 2);
    const float y0 = std::ceil((bottom + 1) * pixels.height / 2), y1 = std::floor((top + 1) * pixels.height / 2);
    if (x1 <= x0 || y1 <= y0) return {};
    return Rect{x0, y0, x1 - x0, y1 - y0}.intersection(state.scissor);
}

bool holds(Rect outer, Rect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.top() >= inner.top();
}

Damage damageBetween(const DrawList& before, const DrawList& after, float mostShare) {
    if (before.pixels != after.pixels) return Damage::all();
    const std::vector<Mark> old = marksOf(before), fresh = marksOf(after);
    // Most frames change a few quads, or none: what both begin and end with is alike.
    std::size_t first = 0, last = 0;
    while (first < old.size() && first < fresh.size() && old[first].key == fresh[first].key) ++first;
    while (last < old.size() - first && last < fresh.size() - first &&
           old[old.size() - 1 - last].key == fresh[fresh.size() - 1 - last].key)
        ++last;
    const std::vector<Mark> oldMiddle(old.begin() + first, old.end() - last);
    const std::vector<Mark> freshMiddle(fresh.begin() + first, fresh.end() - last);
    const auto [keptBefore, keptAfter] = keptMarks(oldMiddle, freshMiddle);
    // A change under something opaque that stays as it was shows only beside it, as a hero idling behind a dialog.
    Areas areas;
    for (const Rect& area : visibleChanges(old, first, keptBefore)) areas.add(area);
    for (const Rect& area : visibleChanges(fresh, first, keptAfter)) areas.add(area);
    Damage damage{.areas = areas.take()};
    float damaged = 0;
    for (const Rect& area : damage.areas) damaged += areaOf(area);
    if (damaged > mostShare * areaOf(Rect::of(after.pixels))) return Damage::all();
    return damage;
}

}  // namespace kiv
