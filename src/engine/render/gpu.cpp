#include "engine/render/gpu.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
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
    /// Empty where a later batch tests a stencil written before the quad.
    std::vector<Rect> covers;
};

Reach reachOf(const DrawList& list, const std::vector<bool>& stencilLeft) {
    Reach reach;
    reach.bounds.reserve(list.vertices.size() / 4);
    reach.covers.reserve(list.vertices.size() / 4);
    const Vertex* quad = list.vertices.data();
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        const DrawList::Batch& batch = list.batches[b];
        for (int i = 0; i < batch.quads; ++i, quad += 4) {
            reach.bounds.push_back(boundsOf(quad, batch.state, list.pixels));
            const auto place = static_cast<std::size_t>(quad - list.vertices.data()) / 4;
            reach.covers.push_back(stencilLeft[b + 1] ? Rect{} : coverOf(list, place, batch.state));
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

Start startWithin(const DrawList& list, Rect area, const Reach& reach) {
    Start start;
    std::size_t index = 0;
    for (std::size_t b = 0; b < list.batches.size(); ++b) {
        for (int i = 0; i < list.batches[b].quads; ++i, ++index) {
            if (holds(reach.covers[index], area)) start = {b, i, true};
        }
    }
    return start;
}

/// Areas cut where the last opaque quad that reaches them covers much of them but not all: inside, drawing can begin
/// at that quad. Quads among the first `from` batches are passed over.
std::vector<Rect> piecesOf(const std::vector<Rect>& areas, const DrawList& list, const Reach& reach, std::size_t from) {
    std::vector<Rect> pieces;
    std::size_t firstQuad = 0;
    for (std::size_t b = 0; b < from && b < list.batches.size(); ++b) firstQuad += list.batches[b].quads;
    for (const Rect& area : areas) {
        Rect inside;
        for (std::size_t q = firstQuad; q < reach.covers.size(); ++q) {
            const Rect covered = reach.covers[q].intersection(area);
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

    const Color white{};
    const std::array<Vertex, 4> cover{Vertex{-1, -1, 0, 1, 0, 0, white}, Vertex{1, -1, 0, 1, 1, 0, white},
                                      Vertex{1, 1, 0, 1, 1, 1, white}, Vertex{-1, 1, 0, 1, 0, 1, white}};
    glGenBuffers(1, &coverBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, coverBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(cover), cover.data(), GL_STATIC_DRAW);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    keeps_ = samples == 0;
}

Gpu::~Gpu() {
    target_.drop();
    underlay_.drop();
    glDeleteBuffers(1, &coverBuffer_);
    if (copyFramebuffer_) glDeleteFramebuffers(1, &copyFramebuffer_);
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
    if (!copyFramebuffer_) glGenFramebuffers(1, &copyFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, copyFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    glBindTexture(GL_TEXTURE_2D, to);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, toX, toY, x, y, width, height);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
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
        apply(batch.state, all, batch.state.depth && !before.depth,
              batch.state.stencil == BatchState::Stencil::Write && before.stencil != BatchState::Stencil::Write);
        pointAtVertices(first);
        glDrawElements(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_SHORT, nullptr);
        first += batch.quads * 4;
        before = batch.state;
    }
}

void Gpu::copy(const Target& from, const std::vector<Rect>& areas) {
    glViewport(0, 0, from.size.width, from.size.height);
    for (const GLenum feature : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST}) glDisable(feature);
    glEnable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, from.color);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, coverBuffer_);
    pointAtVertices(0);
    for (const Rect& area : areas) {
        scissor(area);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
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

void Gpu::draw(const DrawList& list, const std::vector<Rect>& changed, bool whole, bool offscreen, int underlaid) {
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
    // Only the quads that reach an area are sent, so that the driver does not work through the others' corners, and
    // only from where an opaque quad covers it, or the underlay does. Every batch from there that may reach an area
    // still sets its state there.
    struct Run {
        std::size_t batch;
        std::size_t first;
        int quads;
        bool clearsDepth = false, clearsStencil = false;
    };
    const Reach reach = reachOf(list, stencilLeftFromBefore(list));
    const std::vector<Rect> areas = piecesOf(changed, list, reach, static_cast<std::size_t>(underlaid));
    std::vector<std::vector<Run>> runs(areas.size());
    std::vector<Start> starts(areas.size());
    partVertices_.clear();
    for (std::size_t a = 0; a < areas.size(); ++a) {
        Start& start = starts[a] = startWithin(list, areas[a], reach);
        if (underlaid > 0 && start.batch < static_cast<std::size_t>(underlaid))
            start = {.batch = static_cast<std::size_t>(underlaid)};
        coveredAreas_ += start.covered;
        // The batch before it in the whole frame decides the clears. A clear within a scissor costs the driver a quad's
        // pixels, so it waits for the first run that draws in the area and needs it.
        bool depthDue = false, stencilDue = false;
        std::size_t first = 0;
        for (std::size_t b = 0; b < list.batches.size(); ++b) {
            const DrawList::Batch& batch = list.batches[b];
            if (b >= start.batch && batch.state.scissor.overlaps(areas[a])) {
                const BatchState& state = batch.state;
                const BatchState& before = b > 0 ? list.batches[b - 1].state : BatchState{};
                depthDue = state.depth && (depthDue || !before.depth);
                stencilDue |=
                    state.stencil == BatchState::Stencil::Write && before.stencil != BatchState::Stencil::Write;
                Run run{b, partVertices_.size() / 4 * 4, 0};
                for (int quad = b == start.batch ? start.quad : 0; quad < batch.quads; ++quad) {
                    if (!reach.bounds[first + quad].overlaps(areas[a])) continue;
                    const Vertex* corners = list.vertices.data() + (first + quad) * 4;
                    partVertices_.insert(partVertices_.end(), corners, corners + 4);
                    ++run.quads;
                }
                if (run.quads > 0) {
                    run.clearsDepth = std::exchange(depthDue, false);
                    run.clearsStencil = state.stencil != BatchState::Stencil::Off && std::exchange(stencilDue, false);
                    runs[a].push_back(run);
                }
            }
            first += batch.quads;
        }
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, partVertices_.size() * sizeof(Vertex), partVertices_.data(), GL_STREAM_DRAW);
    // While the corners sent fit the indices, a run is found by its first index, which leaves the driver's view of the
    // corners as it was.
    const bool indexed = partVertices_.size() / 4 <= static_cast<std::size_t>(DrawList::mostQuadsInBatch);
    // Areas that do not overlap are drawn together: each laid down first, then a batch in all of them before the
    // next, which sets its state once. One that overlaps another is drawn alone, from the bottom, as it would be
    // drawn twice over there.
    std::vector<std::vector<std::size_t>> groups(1);
    for (std::size_t a = 0; a < areas.size(); ++a) {
        bool overlaps = false;
        for (std::size_t other = 0; other < areas.size() && !overlaps; ++other)
            overlaps = other != a && areas[other].overlaps(areas[a]);
        if (overlaps) {
            groups.push_back({a});
        } else {
            groups.front().push_back(a);
        }
    }
    std::vector<std::vector<std::pair<std::size_t, const Run*>>> byBatch(list.batches.size());
    for (const std::vector<std::size_t>& group : groups) {
        // What an opaque quad covers needs neither the underlay nor a clear.
        std::vector<Rect> bare;
        for (const std::size_t a : group) {
            if (!starts[a].covered) bare.push_back(areas[a]);
        }
        if (underlaid > 0 && !bare.empty()) {
            copy(underlay_, bare);
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        } else {
            glColorMask(true, true, true, true);
            for (const Rect& area : bare) {
                scissor(area);
                glClear(GL_COLOR_BUFFER_BIT);
            }
        }
        if (indexed) pointAtVertices(0);
        for (auto& runsOfBatch : byBatch) runsOfBatch.clear();
        for (const std::size_t a : group) {
            for (const Run& run : runs[a]) byBatch[run.batch].emplace_back(a, &run);
        }
        for (std::size_t b = 0; b < byBatch.size(); ++b) {
            if (byBatch[b].empty()) continue;
            const BatchState& state = list.batches[b].state;
            use(state);
            for (const auto& [a, run] : byBatch[b]) {
                within(state, areas[a], run->clearsDepth, run->clearsStencil);
                const std::size_t firstIndex = indexed ? run->first / 4 * 6 : 0;
                if (!indexed) pointAtVertices(run->first);
                glDrawElements(GL_TRIANGLES, run->quads * 6, GL_UNSIGNED_SHORT,
                               reinterpret_cast<const void*>(firstIndex * sizeof(GLushort)));
            }
        }
    }
}

void Gpu::finish() { glFinish(); }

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
