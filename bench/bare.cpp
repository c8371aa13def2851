// The yardstick: a plain SDL and OpenGL ES 2 loop that draws two full-screen textured layers.
// It prints the milliseconds of a frame and its resident megabytes. With "--window", it draws in a window on the
// display and swaps its buffers at each frame.

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "measure.h"

namespace {

// Equal to `pixels` in bench/bench.cpp, so that both programs fill the same number of pixels in a
// frame.
constexpr int width = 640;
constexpr int height = 1136;

void useProgram() {
    const char* sources[]{
        "attribute vec2 corner; varying vec2 uv; void main() { uv = corner; gl_Position = vec4(corner * 2.0 - 1.0, 0, "
        "1); }",
        "precision mediump float; uniform sampler2D layer; varying vec2 uv; void main() { gl_FragColor = "
        "texture2D(layer, uv); }"};
    const GLuint program = glCreateProgram();
    for (int i = 0; i < 2; ++i) {
        const GLuint shader = glCreateShader(i == 0 ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
        glShaderSource(shader, 1, &sources[i], nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

GLuint makeLayer() {
    // On a little-endian machine the bytes of a pixel are red 0x10, green 0x20, blue 0x40 and
    // alpha 0x80. No colour exceeds alpha, as premultiplied colours must not, and the blend
    // function in main expects them premultiplied.
    const std::vector<Uint32> pixels(width * height, 0x80402010);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Neither 640 nor 1136 is a power of two. OpenGL ES 2 samples such a texture as black unless
    // it clamps at its edges and its filter does without mipmaps, which the default one does not.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

int main(int argc, char** argv) {
    const bool windowed = argc > 2 && std::string_view(argv[2]) == "--window";
    // SDL picks its video driver in SDL_Init, so the hint has to come before it.
    if (!windowed) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(windowed ? 1 : 0);

    useProgram();
    const GLuint layers[]{makeLayer(), makeLayer()};
    const float corners[]{0, 0, 1, 0, 0, 1, 1, 1};
    // No buffer is bound, so each draw reads `corners` straight from this array, which has to
    // outlive the loop.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    const double frame = kiv::medianMs(argc > 1 ? std::atoi(argv[1]) : 1, [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        for (const GLuint layer : layers) {
            glBindTexture(GL_TEXTURE_2D, layer);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        }
        if (windowed) SDL_GL_SwapWindow(window);
        // Waits for the drawing itself; otherwise the clock could stop once the commands are
        // queued.
        glFinish();
    });
    // measureBare in bench/bench.cpp splits this line at the space and takes the first and the
    // last word.
    std::printf("%f %f\n", frame, kiv::residentMb());
    SDL_Quit();
}
