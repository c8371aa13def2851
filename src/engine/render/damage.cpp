#include "engine/render/damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <span>

namespace kiv {
namespace {

/// More areas than this cost more in passes over the list than they save in pixels.
constexpr std::size_t mostAreas = 32;
/// What one area more costs, in draw calls and in passes over the list, counted as pixels drawn again: two areas
/// whose union adds fewer are drawn as one.
constexpr float areaCost = 32 * 32;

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

float areaOf(Rect rect) { return rect.width * rect.height; }

/// The pixels that one area holding both holds beyond them.
float addedByJoining(Rect a, Rect b) { return areaOf(a.united(b)) - areaOf(a) - areaOf(b) + areaOf(a.intersection(b)); }

/// The two areas whose union adds the fewest pixels, and how many that is.
struct Closest {
    std::size_t first = 0, second = 0;
    float added = std::numeric_limits<float>::max();
};

Closest closestPair(const std::vector<Rect>& areas) {
    Closest closest;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (const float added = addedByJoining(areas[i], areas[j]); added < closest.added) closest = {i, j, added};
        }
    }
    return closest;
}

/// Where a corner falls in the window, in pixels from the lower left corner.
Vec2 inPixels(const Vertex& vertex, Size pixels) {
    return {(vertex.x / vertex.w + 1) * pixels.width / 2, (vertex.y / vertex.w + 1) * pixels.height / 2};
}

Rect wholePixels(Rect rect) {
    const float left = std::floor(rect.x), bottom = std::floor(rect.y);
    return {left, bottom, std::ceil(rect.right()) - left, std::ceil(rect.top()) - bottom};
}

std::vector<Mark> listMarks(const DrawList& list) {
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
        if (startsDepth(state, before))
            marks.push_back({.key = stir(stateKey, 1), .bounds = scissor, .beginsFaces = true});
        if (startsStencil(state, before)) marks.push_back({.key = stir(stateKey, 2), .bounds = scissor});
        for (int i = 0; i < batch.quads; ++i, quad += 4) {
            std::uint64_t key = stateKey;
            for (int corner = 0; corner < 4; ++corner) key = stirBits(key, quad[corner]);
            const auto place = static_cast<std::size_t>(quad - list.vertices.data()) / 4;
            const bool face = state.depth && !stencilLeft[b + 1];
            const Rect cover = stencilLeft[b + 1] ? Rect{}
                               : face             ? faceCover(quad, state, list.pixels)
                                                  : coverOf(list, place, state);
            marks.push_back({key, boundsOf(quad, state, list.pixels), cover, face});
        }
        before = state;
    }
    return marks;
}

/// The marks of each list that the other has too, in the same order: a longest run of pairs whose places in both
/// lists rise together.
std::pair<std::vector<bool>, std::vector<bool>> keptMarks(std::span<const Mark> before, std::span<const Mark> after) {
    // Most often, as at rest, the lists hold as many marks, and most are where they were: those that stayed in their
    // places pair with each other, and only the rest are looked for elsewhere.
    std::vector<int> partner(after.size(), -1);
    std::vector<bool> placed(before.size());
    std::size_t staying = 0;
    if (before.size() == after.size()) {
        for (std::size_t i = 0; i < after.size(); ++i) {
            if (before[i].key != after[i].key) continue;
            partner[i] = static_cast<int>(i);
            placed[i] = true;
            ++staying;
        }
        // Nearly all stayed: they are a run as long as any that could be found, or nearly.
        if (staying * 10 >= after.size() * 9) return {placed, placed};
    }
    using Place = std::pair<std::uint64_t, int>;
    const auto sorted = [](std::span<const Mark> marks, const auto& paired) {
        std::vector<Place> places;
        for (int i = 0; i < static_cast<int>(marks.size()); ++i) {
            if (!paired(i)) places.push_back({marks[i].key, i});
        }
        std::ranges::sort(places);
        return places;
    };
    const std::vector<Place> old = sorted(before, [&](int i) { return bool{placed[i]}; });
    const std::vector<Place> fresh = sorted(after, [&](int i) { return partner[i] >= 0; });
    // Among the rest, the n-th of a key in one list pairs with the n-th in the other.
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

/// Adds what is left of `bounds` outside `cover`: below and above it across, and beside it.
void cutOut(Rect bounds, Rect cover, std::vector<Rect>& into) {
    const Rect over = bounds.intersection(cover);
    if (over.empty()) return into.push_back(bounds);
    for (const Rect& rest : {Rect{bounds.x, bounds.y, bounds.width, over.y - bounds.y},
                             Rect{bounds.x, over.top(), bounds.width, bounds.top() - over.top()},
                             Rect{bounds.x, over.y, over.x - bounds.x, over.height},
                             Rect{over.right(), over.y, bounds.right() - over.right(), over.height}}) {
        if (!rest.empty()) into.push_back(rest);
    }
}

class Areas {
public:
    void add(Rect rect) {
        if (rect.empty()) return;
        for (auto area = areas_.begin(); area != areas_.end();) {
            if (holds(*area, rect)) return;
            if (addedByJoining(*area, rect) < areaCost) {
                rect = rect.united(*area);
                areas_.erase(area);
                area = areas_.begin();
            } else {
                ++area;
            }
        }
        // Where joining would take in many pixels that neither holds, only what lies outside the areas that it
        // overlaps is added, so that no pixel is drawn twice; unless that takes too many pieces.
        constexpr std::size_t mostPieces = 4;
        std::vector<Rect> pieces{rect}, cut;
        for (auto area = areas_.begin(); area != areas_.end() && pieces.size() <= mostPieces;) {
            if (!area->overlaps(rect)) {
                ++area;
                continue;
            }
            cut.clear();
            for (const Rect& piece : pieces) cutOut(piece, *area, cut);
            if (cut.size() > mostPieces) {
                rect = rect.united(*area);
                areas_.erase(area);
                return add(rect);
            }
            std::swap(pieces, cut);
            ++area;
        }
        areas_.insert(areas_.end(), pieces.begin(), pieces.end());
        while (areas_.size() > mostAreas) joinClosest();
    }

    std::vector<Rect> take() { return std::move(areas_); }

private:
    /// Joins the two areas whose union adds the fewest pixels, and whatever that union then overlaps.
    void joinClosest() {
        const Closest best = closestPair(areas_);
        Rect both = areas_[best.first].united(areas_[best.second]);
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(best.second));
        areas_.erase(areas_.begin() + static_cast<std::ptrdiff_t>(best.first));
        for (auto area = areas_.begin(); area != areas_.end();) {
            if (area->overlaps(both)) {
                both = both.united(*area);
                areas_.erase(area);
                area = areas_.begin();
            } else {
                ++area;
            }
        }
        areas_.push_back(both);
    }

    std::vector<Rect> areas_;
};

/// Adds what is left of `bounds` outside `cover`: below and above it across, and beside it. Where that takes more
/// than one rectangle, only if what it leaves out is worth the areas it adds.
void addOutside(Rect bounds, Rect cover, std::vector<Rect>& into) {
    const Rect over = bounds.intersection(cover);
    if (over.empty()) return into.push_back(bounds);
    const std::size_t before = into.size();
    cutOut(bounds, cover, into);
    const auto added = static_cast<float>(into.size() - before);
    if (added <= 1 || areaOf(over) >= (added - 1) * areaCost) return;
    into.resize(before);
    into.push_back(bounds);
}

/// Adds where the changed marks among `marks[first]` onwards may show: outside the opaque quads that both lists hold
/// alike and draw after them. `kept` tells, from `first` on, the marks that the other list holds; past its end, all
/// are held.
void addVisibleChanges(const std::vector<Mark>& marks, std::size_t first, const std::vector<bool>& kept, Areas& areas) {
    // A change cut into more pieces than this costs more in areas than it saves in pixels.
    constexpr std::size_t mostPieces = 8;
    // The faces of a run hide what lies under them only once the walk has passed where the run began.
    std::vector<Rect> covers, byFaces, pieces, cut;
    for (std::size_t i = marks.size(); i-- > first;) {
        const std::size_t middle = i - first;
        if (middle < kept.size() && !kept[middle]) {
            pieces.assign(1, marks[i].bounds);
            for (const Rect& cover : covers) {
                cut.clear();
                for (const Rect& piece : pieces) addOutside(piece, cover, cut);
                if (cut.size() > mostPieces) continue;
                std::swap(pieces, cut);
                if (pieces.empty()) break;
            }
            for (const Rect& piece : pieces) areas.add(piece);
        } else if (!marks[i].cover.empty()) {
            (marks[i].byFace ? byFaces : covers).push_back(marks[i].cover);
        }
        if (marks[i].beginsFaces) {
            covers.insert(covers.end(), byFaces.begin(), byFaces.end());
            byFaces.clear();
        }
    }
}

/// Whether two quads have the same corners, whatever their textures and tints.
bool samePlace(const Vertex* a, const Vertex* b) {
    for (int corner = 0; corner < 4; ++corner) {
        if (a[corner].x != b[corner].x || a[corner].y != b[corner].y || a[corner].z != b[corner].z ||
            a[corner].w != b[corner].w)
            return false;
    }
    return true;
}

}  // namespace

void Damage::add(const Damage& other) {
    // Beyond a few, one area costs less to copy than many passes.
    constexpr std::size_t mostAdded = 2 * mostAreas;
    whole |= other.whole || areas.size() + other.areas.size() > mostAdded;
    if (whole) return areas.clear();
    // Those that overlap are joined, so that no pixel is drawn twice.
    Areas joined;
    for (const Rect& area : areas) joined.add(area);
    for (const Rect& area : other.areas) joined.add(area);
    areas = joined.take();
}

std::vector<Rect> joinedWhileCheaper(std::vector<Rect> areas, float areaCost) {
    while (areas.size() > 1) {
        const Closest best = closestPair(areas);
        if (best.added >= areaCost) break;
        areas[best.first] = areas[best.first].united(areas[best.second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
    return areas;
}

bool startsDepth(const BatchState& state, const BatchState& before) { return state.depth && !before.depth; }

bool startsStencil(const BatchState& state, const BatchState& before) {
    return state.stencil == BatchState::Stencil::Write && before.stencil != BatchState::Stencil::Write;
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
    bool onPixels = true;
    for (int corner = 0; corner < 4; ++corner) {
        const Vertex& vertex = quad[corner];
        // A corner behind the eye projects anywhere.
        if (vertex.w <= 1e-6f) return scissor;
        const auto [x, y] = inPixels(vertex, pixels);
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
        onPixels &= std::abs(x - std::round(x)) < 1e-3f && std::abs(y - std::round(y)) < 1e-3f;
    }
    // An edge between pixels leaves no doubt; elsewhere a pixel whose centre lies on the edge may be drawn either way.
    if (onPixels) {
        left = std::round(left), right = std::round(right), bottom = std::round(bottom), top = std::round(top);
        return Rect{left, bottom, right - left, top - bottom}.intersection(scissor);
    }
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

void settle(const DrawList& drawn, DrawList& fresh) {
    if (drawn.pixels != fresh.pixels || drawn.vertices.empty()) return;
    // A quad is known again by its state and the part of its texture, wherever it lies and whatever its tint. At rest
    // the lists hold the same batches, and a quad pairs with the one in its place.
    const auto sameTexture = [](const Vertex* a, const Vertex* b) {
        for (int corner = 0; corner < 4; ++corner) {
            if (a[corner].u != b[corner].u || a[corner].v != b[corner].v) return false;
        }
        return true;
    };
    const std::size_t quads = fresh.vertices.size() / 4;
    std::vector<int> partner(quads, -1);
    if (drawn.batches == fresh.batches) {
        for (std::size_t i = 0; i < quads; ++i) {
            if (sameTexture(&drawn.vertices[i * 4], &fresh.vertices[i * 4])) partner[i] = static_cast<int>(i);
        }
    } else {
        const auto looseKeys = [](const DrawList& list) {
            std::vector<std::pair<std::uint64_t, int>> keys;
            keys.reserve(list.vertices.size() / 4);
            const Vertex* quad = list.vertices.data();
            for (const DrawList::Batch& batch : list.batches) {
                const std::uint64_t stateKey = keyOf(batch.state);
                for (int i = 0; i < batch.quads; ++i, quad += 4) {
                    std::uint64_t key = stateKey;
                    for (int corner = 0; corner < 4; ++corner)
                        key = stirBits(stirBits(key, quad[corner].u), quad[corner].v);
                    keys.emplace_back(key, static_cast<int>(keys.size()));
                }
            }
            std::ranges::sort(keys);
            return keys;
        };
        const auto old = looseKeys(drawn), now = looseKeys(fresh);
        // The n-th of a key in one list pairs with the n-th in the other.
        for (std::size_t i = 0, j = 0; i < old.size() && j < now.size();) {
            if (old[i].first < now[j].first) {
                ++i;
            } else if (now[j].first < old[i].first) {
                ++j;
            } else {
                partner[now[j++].second] = old[i++].second;
            }
        }
    }

    const float halfWidth = fresh.pixels.width / 2, halfHeight = fresh.pixels.height / 2;
    const auto fadeOf = [](const DrawList& list, std::size_t quad) {
        const float sharp = std::numeric_limits<float>::infinity();
        return quad < list.surfaces.size() ? list.surfaces[quad].fade : Vec2(sharp, sharp);
    };
    const auto strongestOf = [](const DrawList& list, std::size_t quad) {
        return quad < list.surfaces.size() ? list.surfaces[quad].strongest : 1.0f;
    };
    const auto unseen = [&](std::size_t was, std::size_t is) {
        // A tint changes a pixel of a faint picture by as little as the picture's most opaque pixel lets it.
        const float strongest = std::max(strongestOf(drawn, was), strongestOf(fresh, is));
        float across = 0, up = 0;
        for (int corner = 0; corner < 4; ++corner) {
            const Vertex &a = drawn.vertices[was * 4 + corner], &b = fresh.vertices[is * 4 + corner];
            if (a.w <= 1e-6f || b.w <= 1e-6f) return false;
            across = std::max(across, std::abs(a.x / a.w - b.x / b.w) * halfWidth);
            up = std::max(up, std::abs(a.y / a.w - b.y / b.w) * halfHeight);
            // Colours are held in whole levels, so a step of one may stand for any change short of two.
            const auto near = [&](std::uint8_t x, std::uint8_t y) { return std::abs(x - y) * strongest <= 1; };
            if (!near(a.color.r, b.color.r) || !near(a.color.g, b.color.g) || !near(a.color.b, b.color.b) ||
                !near(a.color.a, b.color.a))
                return false;
        }
        // Corners on whole pixels come back from clip space a little off, so a step of one may read as a little less.
        constexpr float pixel = 0.99f;
        if (across < pixel && up < pixel) return true;
        // A soft picture may move further before any pixel under it changes by a level.
        const Vec2 fade = fadeOf(drawn, was), fresher = fadeOf(fresh, is);
        return across * std::max(fade.x, fresher.x) + up * std::max(fade.y, fresher.y) < 1;
    };
    const auto keep = [&](int quad) {
        return partner[quad] >= 0 && unseen(static_cast<std::size_t>(partner[quad]), static_cast<std::size_t>(quad));
    };
    const auto keepAs = [&](int quad) {
        std::copy_n(drawn.vertices.begin() + static_cast<std::ptrdiff_t>(partner[quad]) * 4, 4,
                    fresh.vertices.begin() + static_cast<std::ptrdiff_t>(quad) * 4);
    };
    // The quads of one thing are kept together, and only as they lay in one run before, so that no seam opens between
    // them: the faces of a figure all or none, and the cells of a picture too where it moves; where it stays where it
    // was, each cell by what its tint does to it. Any other quad is a thing of its own.
    const auto thingOf = [](const DrawList& list, int quad, bool faces) {
        if (static_cast<std::size_t>(quad) >= list.surfaces.size()) return 0;
        return faces ? list.surfaces[quad].figure : list.surfaces[quad].picture;
    };
    std::vector<char> kept;
    int first = 0;
    for (const DrawList::Batch& batch : fresh.batches) {
        const bool faces = batch.state.depth;
        for (int from = first, end = first + batch.quads; from < end;) {
            const int thing = thingOf(fresh, from, faces);
            int to = from + 1;
            while (thing != 0 && to < end && thingOf(fresh, to, faces) == thing) ++to;
            bool still = !faces, all = true;
            kept.clear();
            for (int i = from; i < to && (still || all); ++i) {
                const bool paired = partner[i] >= 0 && partner[i] == partner[from] + (i - from) &&
                                    thingOf(drawn, partner[i], faces) == thingOf(drawn, partner[from], faces);
                kept.push_back(paired && keep(i));
                all = all && kept.back();
                still = still && paired && samePlace(&drawn.vertices[partner[i] * 4], &fresh.vertices[i * 4]);
            }
            for (int i = from; i < to; ++i) {
                if (still ? kept[i - from] : all) keepAs(i);
            }
            from = to;
        }
        first += batch.quads;
    }
}

Rect faceCover(const Vertex* quad, const BatchState& state, Size pixels) {
    if (!state.opaque || !state.depth || state.stencil != BatchState::Stencil::Off) return {};
    std::array<Vec2, 4> corners;
    for (int corner = 0; corner < 4; ++corner) {
        const Vertex& vertex = quad[corner];
        // Beyond the depth range the driver cuts the face.
        if (vertex.w <= 1e-6f || std::abs(vertex.z / vertex.w) > 0.999f) return {};
        corners[corner] = inPixels(vertex, pixels);
    }
    const auto turn = [&](int k, Vec2 point) {
        const Vec2 from = corners[k], to = corners[(k + 1) % 4];
        return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
    };
    // A face turned towards the eye runs anticlockwise; only a convex one is sure to be filled between its corners.
    for (int k = 0; k < 4; ++k) {
        if (turn(k, corners[(k + 2) % 4]) <= 0) return {};
    }
    // Between the second and third corners across and up: the whole of it if the face is upright.
    std::array<float, 4> across, up;
    for (int k = 0; k < 4; ++k) across[k] = corners[k].x, up[k] = corners[k].y;
    std::ranges::sort(across);
    std::ranges::sort(up);
    const float x0 = std::ceil(across[1]), x1 = std::floor(across[2]);
    const float y0 = std::ceil(up[1]), y1 = std::floor(up[2]);
    if (x1 <= x0 || y1 <= y0 || (x1 - x0) * (y1 - y0) < areaCost) return {};
    // Every corner of the pixels taken lies inside each edge, so each of their centres lies half a pixel inside.
    for (const Vec2 point : {Vec2(x0, y0), Vec2(x1, y0), Vec2(x0, y1), Vec2(x1, y1)}) {
        for (int k = 0; k < 4; ++k) {
            if (turn(k, point) < 0) return {};
        }
    }
    return Rect{x0, y0, x1 - x0, y1 - y0}.intersection(state.scissor).intersection(Rect::of(pixels));
}

Rect coverOf(const DrawList& list, std::size_t quad, const BatchState& state) {
    if (state.depth || state.stencil != BatchState::Stencil::Off) return {};
    if (state.opaque) return opaqueCover(&list.vertices[quad * 4], state, list.pixels);
    if (quad >= list.surfaces.size()) return {};
    // What covers a few pixels, as the stem of a letter, saves less than looking for it costs.
    const Rect solid = list.surfaces[quad].solid.intersection(state.scissor);
    return areaOf(solid) >= areaCost ? solid : Rect{};
}

bool holds(Rect outer, Rect inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() && outer.top() >= inner.top();
}

Marks marksOf(const DrawList& list) { return {list.pixels, listMarks(list)}; }

Damage damageBetween(const DrawList& before, const DrawList& after, float mostShare) {
    return damageBetween(marksOf(before), marksOf(after), mostShare);
}

Damage damageBetween(const Marks& before, const Marks& after, float mostShare) {
    if (before.pixels != after.pixels) return Damage::all();
    const std::vector<Mark>&old = before.marks, &fresh = after.marks;
    // Most frames change a few quads, or none: what both begin and end with is alike.
    std::size_t first = 0, last = 0;
    while (first < old.size() && first < fresh.size() && old[first].key == fresh[first].key) ++first;
    while (last < old.size() - first && last < fresh.size() - first &&
           old[old.size() - 1 - last].key == fresh[fresh.size() - 1 - last].key)
        ++last;
    const auto [keptBefore, keptAfter] = keptMarks(std::span(old).subspan(first, old.size() - first - last),
                                                   std::span(fresh).subspan(first, fresh.size() - first - last));
    // A change under something opaque that stays as it was shows only beside it, as a hero idling behind a dialog.
    Areas areas;
    addVisibleChanges(old, first, keptBefore, areas);
    addVisibleChanges(fresh, first, keptAfter, areas);
    Damage damage{.areas = areas.take()};
    float damaged = 0;
    for (const Rect& area : damage.areas) damaged += areaOf(area);
    if (damaged > mostShare * areaOf(Rect::of(after.pixels))) return Damage::all();
    return damage;
}

}  // namespace kiv
