#include "engine/render/gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/damage.h"

namespace kiv {
namespace {

constexpr const char* vertexShader = R"(
attribute vec4 position; attribute vec2 place; attribute vec4 color;
varying vec2 uv; varying vec4 tint;
void main() { gl_Position = position; uv = place; tint = color; })";

constexpr const char* fragmentShader = R"(
precision mediump float;
uniform sampler2D page; uniform float threshold;
varying vec2 uv; varying vec4 tint;
void main() {
#ifdef FLAT
    gl_FragColor = tint;
#else
    gl_FragColor = texture2D(page, uv) * tint;
#endif
#ifdef CUTOUT
    if (gl_FragColor.a <= threshold) discard;
#endif
})";

GLuint link(const char* defines) {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, code] :
         {std::pair(GL_VERTEX_SHADER, vertexShader), std::pair(GL_FRAGMENT_SHADER, fragmentShader)}) {
        const GLuint shader = glCreateShader(kind);
        const std::array sources{defines, code};
        glShaderSource(shader, sources.size(), sources.data(), nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    for (GLuint index = 0; const char* name : {"position", "place", "color"})
        glBindAttribLocation(program, index++, name);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 400> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw Error(format("The graphics driver refused a shader: %s", reason.data()));
}

void enable(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

void pointAtVertices(std::size_t first) {
    const auto field = [first](std::size_t offset) { return reinterpret_cast<void*>(first * sizeof(Vertex) + offset); };
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, color)));
}

GLuint makeRenderbuffer(GLenum format, Size pixels) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, static_cast<GLsizei>(pixels.width),
                          static_cast<GLsizei>(pixels.height));
    return buffer;
}

bool hasExtension(const char* name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::strstr(extensions, name);
}

/// What each quad of a list reaches, and what it alone decides, worked out once for all the areas of a frame.
struct Reach {
    std::vector<Rect> bounds;
    /// The quads that alone decide some pixels, in the list's order, leaving out those under a later batch that tests
    /// a stencil written before them.
    struct Cover {
        std::size_t quad;
        std::size_t batch;
        int inBatch;
        Rect pixels;
    };
    std::vector<Cover> covers;
};

/// What each quad reaches and covers is taken from the list's marks where they are given, as finding the damage
/// worked it out already.
Reach reachOf(const DrawList& list, const std::vector<bool>& stencilLeft, const Marks* marks) {
    const auto clearsBefore = [&](std::size_t b) {
        const BatchState& before = b > 0 ? list.batches[b - 1].state : BatchState{};
        return std::size_t{startsDepth(list.batches[b].state, before)} +
               std::size_t{startsStencil(list.batches[b].state, before)};
    };
    std::size_t marked = list.vertices.size() / 4;
    for (std::size_t b = 0; b < list.batches.size(); ++b) marked += clearsBefore(b);
    if (marks && (marks->pixels != list.pixels || marks->marks.size() != marked)) marks = nullptr;
    const Mark* mark = marks ? marks->marks.data() : nullptr;

    Reach reach;
    reach.bounds.reserve(list.vertices.size() / 4);
    const Vertex* quad = list.vertices.data();
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const DrawList::Batch& batch = list.batches[b];
        if (mark) mark += clearsBefore(b);
        for (int i = 0; i < batch.quads; ++i, quad += 4) {
            const auto place = static_cast<std::size_t>(quad - list.vertices.data()) / 4;
            const Mark* own = mark ? mark++ : nullptr;
            reach.bounds.push_back(own ? own->bounds : boundsOf(quad, batch.state, list.pixels));
            // What a face decides depends on the faces of its run drawn before it as well.
            if (stencilLeft[b + 1] || batch.state.depth) continue;
            if (const Rect cover = own ? own->cover : coverOf(list, place, batch.state); !cover.empty())
                reach.covers.push_back({place, b, i, cover});
        }
    }
    return reach;
}

/// Where drawing within an area may begin: at the last opaque quad that covers it, unless a later batch tests a stencil
/// written before it.
struct Start {
    std::size_t batch = 0;
    int quad = 0;
    bool covered = false;
};

Start startWithin(Rect area, const Reach& reach) {
    for (auto cover = reach.covers.rbegin(); cover != reach.covers.rend(); ++cover) {
        if (holds(cover->pixels, area)) return {cover->batch, cover->inBatch, true};
    }
    return {};
}

/// Areas cut where the last opaque quad that reaches them covers much of them but not all: inside, drawing can begin
/// at that quad. Quads among the first `from` batches are passed over.
std::vector<Rect> piecesOf(const std::vector<Rect>& areas, const DrawList& list, const Reach& reach, std::size_t from) {
    std::vector<Rect> pieces;
    std::size_t firstQuad = 0;
    for (std::size_t b = 0; b < from && b < list.batches.size(); ++b) firstQuad += list.batches[b].quads;
    for (const Rect& area : areas) {
        Rect inside;
        for (const Reach::Cover& cover : reach.covers) {
            if (cover.quad < firstQuad) continue;
            const Rect covered = cover.pixels.intersection(area);
            if (covered.width * covered.height >= area.width * area.height / 4) inside = covered;
        }
        if (inside.empty() || inside == area) {
            pieces.push_back(area);
            continue;
        }
        pieces.push_back(inside);
        // Below and above it across the whole area, and to its sides.
        for (const Rect& rest : {Rect{area.x, area.y, area.width, inside.y - area.y},
                                 Rect{area.x, inside.top(), area.width, area.top() - inside.top()},
                                 Rect{area.x, inside.y, inside.x - area.x, inside.height},
                                 Rect{inside.right(), inside.y, area.right() - inside.right(), inside.height}}) {
            if (!rest.empty()) pieces.push_back(rest);
        }
    }
    return pieces;
}

/// How a frame is drawn within its changed areas: which quads go to the driver, in which order, under which scissor.
///
/// Only the quads that reach an area are sent, so that the driver does not work through the others' corners, and only
/// from where an opaque quad covers it, or the underlay does. Areas that do not overlap are drawn together: each laid
/// down first, then a batch in all of them before the next, which sets its state once. One that overlaps another is
/// drawn alone, from the bottom, as it would be drawn twice over there.
class PartPlan {
public:
    struct Step {
        enum class Kind { Lay, Use, Clear, Draw } kind;
        Rect scissor;
        std::size_t batch = 0;
        unsigned clears = 0;
        /// Where the step's corners begin in those sent, and how many quads it draws.
        std::size_t first = 0;
        int quads = 0;
        /// For a batch drawn after solid faces that it lay under: only where no face was drawn.
        bool behind = false;
    };

    /// Fills `vertices` with the corners that the steps draw. Within areas, the first `underlaid` batches are taken
    /// from the underlay, if any.
    PartPlan(const DrawList& list, const Marks* marks, const std::vector<Rect>& changed, std::size_t underlaid,
             std::vector<Vertex>& vertices)
        : list_(list),
          reach_(reachOf(list, stencilLeftFromBefore(list), marks)),
          areas_(piecesOf(changed, list, reach_, underlaid)),
          vertices_(vertices) {
        vertices_.clear();
        starts_.resize(areas_.size());
        for (std::size_t a = 0; a < areas_.size(); ++a) {
            Start& start = starts_[a] = startWithin(areas_[a], reach_);
            if (underlaid > 0 && start.batch < underlaid) start = {.batch = underlaid};
            covered_ += start.covered;
        }
        runReach_.assign(list.batches.size() + 1, Rect{});
        for (std::size_t b = list.batches.size(), end = reach_.bounds.size(); b-- > 0;) {
            const std::size_t first = end - static_cast<std::size_t>(list.batches[b].quads);
            if (list.batches[b].state.depth) {
                Rect& run = runReach_[b] = runReach_[b + 1];
                for (std::size_t quad = first; quad < end; ++quad) {
                    if (const Rect& bounds = reach_.bounds[quad]; !bounds.empty())
                        run = run.empty() ? bounds : run.united(bounds);
                }
            }
            end = first;
        }
        std::vector<std::vector<std::size_t>> groups(1);
        for (std::size_t a = 0; a < areas_.size(); ++a) {
            bool overlaps = false;
            for (std::size_t other = 0; other < areas_.size() && !overlaps; ++other)
                overlaps = other != a && areas_[other].overlaps(areas_[a]);
            overlaps ? groups.push_back({a}) : groups.front().push_back(a);
        }
        for (const std::vector<std::size_t>& group : groups) {
            if (group.empty()) continue;
            group_ = &group;
            lay(underlaid > 0);
            depth_.clear();
            for (const std::size_t a : group) depth_.push_back(starts_[a].covered ? Depth::Left : Depth::Laid);
            stencilDue_.assign(group.size(), 0);
            drawGroup();
        }
    }

    const std::vector<Step>& steps() const { return steps_; }
    /// How many areas begin at an opaque quad that covers them.
    int coveredAreas() const { return covered_; }

private:
    /// Which areas of the group a quad of the batch is drawn in, and whether it can be drawn in all of them at once.
    enum class Reaching : std::uint8_t { None, Free, Bound };

    const Rect& area(std::size_t k) const { return areas_[(*group_)[k]]; }

    /// Adds a step that draws the quads that `each` gives, if it gives any.
    template <class Each>
    void addQuads(Step step, Each&& each) {
        step.first = vertices_.size();
        each([&](const Vertex* corners) {
            vertices_.insert(vertices_.end(), corners, corners + 4);
            // On the far plane, where the lay left the depth, and behind every face.
            if (behind_) {
                for (auto corner = vertices_.end() - 4; corner != vertices_.end(); ++corner) corner->z = corner->w;
            }
            ++step.quads;
        });
        if (step.quads > 0) steps_.push_back(step);
    }

    /// The batches in the list's order, but where a run of solid faces hides what was drawn under it since the areas
    /// were laid down, that is drawn after the faces and behind them, so that the driver passes over the pixels that
    /// the faces hide instead of filling them twice.
    void drawGroup() {
        using Stencil = BatchState::Stencil;
        const std::vector<DrawList::Batch>& batches = list_.batches;
        std::vector<std::pair<std::size_t, std::size_t>> held;
        const auto drawHeld = [&](bool behind) {
            behind_ = behind;
            for (const auto& [b, first] : held) drawBatch(b, first);
            behind_ = false;
            held.clear();
        };
        for (std::size_t b = 0, first = 0; b < batches.size();) {
            const BatchState& state = batches[b].state;
            if (!state.depth && state.stencil == Stencil::Off) {
                held.emplace_back(b, first);
                first += batches[b++].quads;
                continue;
            }
            // Faces that let what lies under them show through hide nothing, and behind them lies only what was drawn
            // since the areas were laid down, where the depth is still as the lay left it: the farthest.
            std::size_t end = b;
            while (end < batches.size() && batches[end].state.depth && batches[end].state.opaque &&
                   batches[end].state.stencil == Stencil::Off)
                ++end;
            const bool wholeRun = end > b && (end == batches.size() || !batches[end].state.depth);
            const bool behind = wholeRun && !held.empty() &&
                                std::ranges::all_of(depth_, [](Depth depth) { return depth == Depth::Laid; });
            if (!behind) drawHeld(false);
            for (const std::size_t to = wholeRun ? end : b + 1; b < to; first += batches[b++].quads)
                drawBatch(b, first);
            if (behind) drawHeld(true);
        }
        drawHeld(false);
    }

    /// What an opaque quad covers needs neither the underlay nor a clear; the rest of each area is laid down first.
    void lay(bool fromUnderlay) {
        const std::vector<std::size_t>& group = *group_;
        box_ = area(0);
        std::vector<Rect> bare;
        for (std::size_t k = 0; k < group.size(); ++k) {
            box_ = box_.united(area(k));
            if (!starts_[group[k]].covered) bare.push_back(area(k));
        }
        if (!fromUnderlay) {
            for (const Rect& each : bare)
                steps_.push_back(
                    {.kind = Step::Kind::Clear, .scissor = each, .clears = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT});
            return;
        }
        const float wide = list_.pixels.width, high = list_.pixels.height;
        addQuads({.kind = Step::Kind::Lay, .scissor = box_}, [&](auto&& add) {
            for (const Rect& each : bare) {
                const float x0 = each.x / wide, x1 = each.right() / wide, y0 = each.y / high, y1 = each.top() / high;
                const Color white{};
                // On the far plane, where a clear leaves the depth.
                const std::array<Vertex, 4> corners{Vertex{x0 * 2 - 1, y0 * 2 - 1, 1, 1, x0, y0, white},
                                                    Vertex{x1 * 2 - 1, y0 * 2 - 1, 1, 1, x1, y0, white},
                                                    Vertex{x1 * 2 - 1, y1 * 2 - 1, 1, 1, x1, y1, white},
                                                    Vertex{x0 * 2 - 1, y1 * 2 - 1, 1, 1, x0, y1, white}};
                add(corners.data());
            }
        });
    }

    /// The quads of the batch drawn in the group's area `k` from `from` on, in their order.
    std::span<const int> drawnFrom(std::size_t k, int from) const {
        const std::vector<int>& drawn = drawnQuads_[k];
        return {std::ranges::lower_bound(drawn, from), drawn.end()};
    }

    /// In how many areas the quads from `from` to `to` are drawn.
    int areasDrawnIn(int from, int to) const {
        int count = 0;
        for (std::size_t k = 0; k < group_->size(); ++k) {
            const std::span<const int> drawn = drawnFrom(k, from);
            count += !drawn.empty() && drawn.front() < to;
        }
        return count;
    }

    int nextOf(int quad, Reaching kind) const {
        while (quad < batchQuads_ && reaching_[quad] != kind) ++quad;
        return quad;
    }

    void drawBatch(std::size_t b, std::size_t first) {
        const std::vector<std::size_t>& group = *group_;
        const DrawList::Batch& batch = list_.batches[b];
        const BatchState& state = batch.state;
        const BatchState& before = b > 0 ? list_.batches[b - 1].state : BatchState{};
        batchQuads_ = batch.quads;
        // The batch before it in the whole frame decides the clears. A clear within a scissor costs the driver a quad's
        // pixels, so it waits for the first batch that draws in the area and needs it.
        from_.assign(group.size(), -1);
        bool anywhere = false;
        for (std::size_t k = 0; k < group.size(); ++k) {
            const Start& start = starts_[group[k]];
            if (b < start.batch) continue;
            // Each run of faces begins on a clear depth, wherever its batches' scissors lie; where the area was laid
            // down, the depth was cleared with it.
            if (startsDepth(state, before)) depth_[k] = depth_[k] == Depth::Laid ? Depth::Clear : Depth::Due;
            if (!state.scissor.overlaps(area(k))) continue;
            stencilDue_[k] = stencilDue_[k] || startsStencil(state, before);
            from_[k] = b == start.batch ? start.quad : 0;
            anywhere = true;
        }
        if (!anywhere) return;

        // A quad that lies wholly within the areas and is drawn in each that it reaches needs no area's scissor.
        reaching_.assign(batch.quads, Reaching::None);
        drawnQuads_.resize(group.size());
        for (std::vector<int>& drawn : drawnQuads_) drawn.clear();
        bool drawsAnywhere = false;
        for (int quad = 0; quad < batch.quads; ++quad) {
            const Rect& bounds = reach_.bounds[first + quad];
            if (!bounds.overlaps(box_)) continue;
            bool any = false, all = true;
            float inside = 0;
            for (std::size_t k = 0; k < group.size(); ++k) {
                const Rect over = bounds.intersection(area(k));
                if (over.empty()) continue;
                inside += over.width * over.height;
                const bool drawn = from_[k] >= 0 && quad >= from_[k];
                any |= drawn, all &= drawn;
                if (drawn) drawnQuads_[k].push_back(quad);
            }
            drawsAnywhere |= any;
            if (any) reaching_[quad] = all && inside == bounds.width * bounds.height ? Reaching::Free : Reaching::Bound;
        }
        if (!drawsAnywhere) return;

        steps_.push_back({.kind = Step::Kind::Use, .batch = b, .behind = behind_});
        for (std::size_t k = 0; k < group.size(); ++k) {
            if (drawnQuads_[k].empty()) continue;
            // Depth is tested only where the faces of the run lie, so only there is it cleared, whatever the scissor
            // of the batch that comes first.
            if (state.depth && depth_[k] == Depth::Due) {
                depth_[k] = Depth::Clear;
                steps_.push_back({.kind = Step::Kind::Clear,
                                  .scissor = area(k).intersection(runReach_[b]),
                                  .clears = GL_DEPTH_BUFFER_BIT});
            }
            if (state.stencil != BatchState::Stencil::Off && std::exchange(stencilDue_[k], char{}))
                steps_.push_back({.kind = Step::Kind::Clear,
                                  .scissor = state.scissor.intersection(area(k)),
                                  .clears = GL_STENCIL_BUFFER_BIT});
        }

        // Runs of free quads can be drawn once, and the others in each area that they reach, in the list's order; or
        // all in each area. A draw in an area of its own costs the driver a change of state, so the way with fewer
        // draws is taken.
        const Vertex* corners = list_.vertices.data() + first * 4;
        const auto inArea = [&](std::size_t k, int from, int to, bool boundOnly) {
            addQuads({.kind = Step::Kind::Draw, .scissor = state.scissor.intersection(area(k))}, [&](auto&& add) {
                for (const int quad : drawnFrom(k, from)) {
                    if (quad >= to) break;
                    if (!boundOnly || reaching_[quad] == Reaching::Bound) add(corners + quad * 4);
                }
            });
        };
        int inRuns = 0;
        for (int quad = 0; quad < batch.quads;) {
            if (reaching_[quad] == Reaching::None) {
                ++quad;
                continue;
            }
            const bool free = reaching_[quad] == Reaching::Free;
            const int end = nextOf(quad, free ? Reaching::Bound : Reaching::Free);
            inRuns += free ? 1 : areasDrawnIn(quad, end);
            quad = end;
        }
        if (inRuns >= areasDrawnIn(0, batch.quads)) {
            for (std::size_t k = 0; k < group.size(); ++k) inArea(k, 0, batch.quads, false);
            return;
        }
        const Rect everywhere = state.scissor.intersection(box_).intersection(Rect::of(list_.pixels));
        for (int quad = 0; quad < batch.quads;) {
            if (reaching_[quad] == Reaching::None) {
                ++quad;
            } else if (reaching_[quad] == Reaching::Free) {
                addQuads({.kind = Step::Kind::Draw, .scissor = everywhere}, [&](auto&& add) {
                    for (; quad < batch.quads && reaching_[quad] != Reaching::Bound; ++quad) {
                        if (reaching_[quad] == Reaching::Free) add(corners + quad * 4);
                    }
                });
            } else {
                const int end = nextOf(quad, Reaching::Free);
                for (std::size_t k = 0; k < group.size(); ++k) inArea(k, quad, end, true);
                quad = end;
            }
        }
    }

    const DrawList& list_;
    const Reach reach_;
    const std::vector<Rect> areas_;
    std::vector<Vertex>& vertices_;
    std::vector<Start> starts_;
    std::vector<Step> steps_;
    int covered_ = 0;
    /// The group of areas being planned, what holds them all, and what is due in each of them.
    const std::vector<std::size_t>* group_ = nullptr;
    Rect box_;
    /// An area's depth: as the frame before left it, cleared when the area was laid down, due to be cleared before the
    /// run of faces that has begun draws there, or cleared for it.
    enum class Depth : std::uint8_t { Left, Laid, Due, Clear };
    std::vector<Depth> depth_;
    std::vector<char> stencilDue_;
    /// For each batch of faces, what its quads and those of the faces drawn after it in one run reach.
    std::vector<Rect> runReach_;
    /// The batch being planned: how many quads it has, how each is drawn, and the first drawn in each area, or -1.
    int batchQuads_ = 0;
    std::vector<Reaching> reaching_;
    std::vector<int> from_;
    /// Whether the batch being planned is drawn behind the faces drawn before it.
    bool behind_ = false;
    /// For each area of the group, the quads of the batch drawn in it.
    std::vector<std::vector<int>> drawnQuads_;
};

void scissor(Rect area) {
    glScissor(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
              static_cast<GLsizei>(area.height));
}

}  // namespace

Gpu::Gpu() : program_(link("")) {
    std::vector<GLushort> indices;
    indices.reserve(DrawList::mostQuadsInBatch * 6);
    for (int quad = 0; quad < DrawList::mostQuadsInBatch; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);

    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    keeps_ = samples == 0;
}

Gpu::~Gpu() {
    target_.drop();
    underlay_.drop();
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(program_);
    glDeleteProgram(cutoutProgram_);
    glDeleteProgram(flatProgram_);
}

TextureId Gpu::createTexture(int width, int height) {
    const auto start = std::chrono::steady_clock::now();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    ++textures_;
    uploadSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return texture;
}

void Gpu::upload(TextureId texture, int x, int y, const Bitmap& bitmap) {
    const auto start = std::chrono::steady_clock::now();
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
    uploadSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Gpu::copyPixels(TextureId from, int x, int y, int width, int height, TextureId to, int toX, int toY) {
    const auto start = std::chrono::steady_clock::now();
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    // Made for each copy, as a framebuffer belongs to the context that made it, and pictures are loaded with more
    // than one.
    GLuint reading = 0;
    glGenFramebuffers(1, &reading);
    glBindFramebuffer(GL_FRAMEBUFFER, reading);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    glBindTexture(GL_TEXTURE_2D, to);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, toX, toY, x, y, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &reading);
    uploadSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Gpu::destroyTexture(TextureId texture) {
    const auto start = std::chrono::steady_clock::now();
    glDeleteTextures(1, &texture);
    --textures_;
    uploadSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Gpu::apply(const BatchState& state, Rect area, bool clearDepth, bool clearStencil) {
    use(state);
    within(state, area, clearDepth, clearStencil);
}

void Gpu::use(const BatchState& state) {
    using Stencil = BatchState::Stencil;
    const bool writing = state.stencil == Stencil::Write;
    if (writing && !cutoutProgram_) cutoutProgram_ = link("#define CUTOUT\n");
    if (state.depth && !flatProgram_) flatProgram_ = link("#define FLAT\n");
    glUseProgram(writing ? cutoutProgram_ : state.depth ? flatProgram_ : program_);
    if (writing) glUniform1f(glGetUniformLocation(cutoutProgram_, "threshold"), state.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    enable(GL_BLEND, !state.opaque);
    enable(GL_DEPTH_TEST, state.depth);
    enable(GL_STENCIL_TEST, state.stencil != Stencil::Off);
    glColorMask(!writing, !writing, !writing, !writing);
    glStencilFunc(writing ? GL_ALWAYS : state.stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, writing ? GL_REPLACE : GL_KEEP);
}

void Gpu::within(const BatchState& state, Rect area, bool clearDepth, bool clearStencil) {
    scissor(state.scissor.intersection(area));
    if (clearDepth) glClear(GL_DEPTH_BUFFER_BIT);
    if (clearStencil) glClear(GL_STENCIL_BUFFER_BIT);
}

bool Gpu::Target::make(Size pixels, bool withLayers) {
    if (framebuffer && pixels == size && withLayers == layered) return true;
    drop();
    size = pixels;
    layered = withLayers;
    const auto width = static_cast<GLsizei>(pixels.width), height = static_cast<GLsizei>(pixels.height);
    glGenTextures(1, &color);
    glBindTexture(GL_TEXTURE_2D, color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    // Depth and stencil in one buffer where the driver can, as the window has them.
    if (layered) {
        constexpr GLenum depth24Stencil8 = 0x88F0;
        const bool packed = hasExtension("GL_OES_packed_depth_stencil");
        depth = makeRenderbuffer(packed ? depth24Stencil8 : GL_DEPTH_COMPONENT16, pixels);
        stencil = packed ? 0 : makeRenderbuffer(GL_STENCIL_INDEX8, pixels);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, packed ? depth : stencil);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    drop();
    return false;
}

void Gpu::Target::drop() {
    if (!framebuffer) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &color);
    for (GLuint* buffer : {&depth, &stencil}) {
        if (*buffer) glDeleteRenderbuffers(1, buffer);
        *buffer = 0;
    }
    framebuffer = color = 0;
}

void Gpu::begin(unsigned framebuffer, Size pixels) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, pixels.width, pixels.height);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glClearColor(0.051f, 0.063f, 0.141f, 1);
    glColorMask(true, true, true, true);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void Gpu::drawBatches(const DrawList& list, std::size_t batches) {
    const Rect all = Rect::of(list.pixels);
    std::size_t quads = 0;
    for (std::size_t b = 0; b < batches; ++b) quads += list.batches[b].quads;
    glBufferData(GL_ARRAY_BUFFER, quads * 4 * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);
    scissor(all);
    glClear(GL_COLOR_BUFFER_BIT);
    BatchState before;
    std::size_t first = 0;
    for (std::size_t b = 0; b < batches; ++b) {
        const DrawList::Batch& batch = list.batches[b];
        // A run of faces may go on beyond its first batch's scissor.
        if (startsDepth(batch.state, before)) {
            scissor(all);
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        apply(batch.state, all, false, startsStencil(batch.state, before));
        pointAtVertices(first);
        glDrawElements(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_SHORT, nullptr);
        first += batch.quads * 4;
        before = batch.state;
    }
}

bool Gpu::drawUnderlay(const DrawList& list, int batches) {
    const bool layered = std::any_of(
        list.batches.begin(), list.batches.begin() + batches,
        [](const DrawList::Batch& b) { return b.state.depth || b.state.stencil != BatchState::Stencil::Off; });
    if (!keeps_ || !underlay_.make(list.pixels, layered)) return false;
    begin(underlay_.framebuffer, list.pixels);
    drawBatches(list, batches);
    return true;
}

void Gpu::draw(const DrawList& list, const std::vector<Rect>& changed, bool whole, bool offscreen, int underlaid,
               const Marks* marks) {
    offscreen &= keeps_;
    if (offscreen && !target_.make(list.pixels)) {
        logInfo("The graphics driver keeps no picture between frames, so each is drawn whole");
        keeps_ = false;
        offscreen = false;
    }
    begin(offscreen ? target_.framebuffer : window_, list.pixels);
    coveredAreas_ = 0;
    if (whole || !keeps_) return drawBatches(list, list.batches.size());

    underlaid = underlay_.framebuffer && underlay_.size == list.pixels ? underlaid : 0;
    PartPlan plan(list, marks, changed, static_cast<std::size_t>(underlaid), partVertices_);
    coveredAreas_ = plan.coveredAreas();

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, partVertices_.size() * sizeof(Vertex), partVertices_.data(), GL_STREAM_DRAW);
    // While the corners sent fit the indices, a step is found by its first index, which leaves the driver's view of
    // the corners as it was.
    const bool indexed = partVertices_.size() / 4 <= static_cast<std::size_t>(DrawList::mostQuadsInBatch);
    if (indexed) pointAtVertices(0);
    std::optional<Rect> scissored;
    const auto within = [&](Rect area) {
        if (scissored != area) scissor(area);
        scissored = area;
    };
    const auto drawQuads = [&](const PartPlan::Step& step) {
        within(step.scissor);
        if (!indexed) pointAtVertices(step.first);
        const std::size_t firstIndex = indexed ? step.first / 4 * 6 : 0;
        glDrawElements(GL_TRIANGLES, step.quads * 6, GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(firstIndex * sizeof(GLushort)));
    };
    using Kind = PartPlan::Step::Kind;
    for (const PartPlan::Step& step : plan.steps()) {
        switch (step.kind) {
            case Kind::Lay:
                // The underlay's pixels are taken as they are, one quad over each bare area, which clears the depth
                // there in the same pass.
                glUseProgram(program_);
                glBindTexture(GL_TEXTURE_2D, underlay_.color);
                for (const GLenum feature : {GL_BLEND, GL_STENCIL_TEST}) glDisable(feature);
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(GL_ALWAYS);
                glColorMask(true, true, true, true);
                drawQuads(step);
                glDepthFunc(GL_LEQUAL);
                break;
            case Kind::Use:
                use(list.batches[step.batch].state);
                if (step.behind) glEnable(GL_DEPTH_TEST);
                break;
            case Kind::Clear:
                if (step.clears & GL_COLOR_BUFFER_BIT) glColorMask(true, true, true, true);
                within(step.scissor);
                glClear(step.clears);
                break;
            case Kind::Draw: drawQuads(step); break;
        }
    }
}

void Gpu::finish() { glFinish(); }

void Gpu::flush() { glFlush(); }

Bitmap Gpu::readPixels(int width, int height, bool offscreen) {
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen && keeps_ ? target_.framebuffer : window_);
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + width, &bitmap.at(0, height - 1 - y));
    for (Color& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

}  // namespace kiv
