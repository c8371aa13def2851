#include "engine/render/gpu.h"

#include <GLES2/gl2.h>

#include <array>
#include <chrono>

#include "engine/base/log.h"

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
    gl_FragColor = texture2D(page, uv) * tint;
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
}

Gpu::~Gpu() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(program_);
    glDeleteProgram(cutoutProgram_);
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

void Gpu::destroyTexture(TextureId texture) {
    const auto start = std::chrono::steady_clock::now();
    glDeleteTextures(1, &texture);
    --textures_;
    uploadSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Gpu::apply(const BatchState& state, const BatchState& before) {
    using Stencil = BatchState::Stencil;
    const bool writing = state.stencil == Stencil::Write;
    if (writing && !cutoutProgram_) cutoutProgram_ = link("#define CUTOUT\n");
    glUseProgram(writing ? cutoutProgram_ : program_);
    if (writing) glUniform1f(glGetUniformLocation(cutoutProgram_, "threshold"), state.alphaThreshold);
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glScissor(state.scissor.x, state.scissor.y, state.scissor.width, state.scissor.height);

    enable(GL_BLEND, !state.opaque);
    enable(GL_DEPTH_TEST, state.depth);
    if (state.depth && !before.depth) glClear(GL_DEPTH_BUFFER_BIT);

    enable(GL_STENCIL_TEST, state.stencil != Stencil::Off);
    if (writing && before.stencil != Stencil::Write) glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(!writing, !writing, !writing, !writing);
    glStencilFunc(writing ? GL_ALWAYS : state.stencil == Stencil::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, writing ? GL_REPLACE : GL_KEEP);
}

void Gpu::draw(const DrawList& list) {
    glViewport(0, 0, list.pixels.width, list.pixels.height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
    glClearColor(0.051f, 0.063f, 0.141f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);

    BatchState before;
    std::size_t first = 0;
    for (const DrawList::Batch& batch : list.batches) {
        apply(batch.state, before);
        pointAtVertices(first);
        glDrawElements(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_SHORT, nullptr);
        first += batch.quads * 4;
        before = batch.state;
    }
}

void Gpu::finish() { glFinish(); }

Bitmap Gpu::readPixels(int width, int height) {
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + width, &bitmap.at(0, height - 1 - y));
    for (Color& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

}  // namespace kiv
