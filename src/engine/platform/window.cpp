#include "engine/platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/base/log.h"
#include "engine/render/canvas.h"
#include "engine/scene/director.h"

namespace kiv {
namespace {

constexpr float pointsPerWheelNotch = 48;

Size suitableSize() {
    SDL_Rect display{0, 0, 0, 960};
    SDL_GetDisplayUsableBounds(0, &display);
    const float zoom = std::clamp(std::floor(display.h * 0.9f / canvasSize.height * 4) / 4, 1.0f, 2.0f);
    return {canvasSize.width * zoom, canvasSize.height * zoom};
}

void pressKey(const SDL_Keysym& key, TextTarget& target) {
    if (key.sym == SDLK_BACKSPACE) target.pressKey(Key::Backspace);
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) target.pressKey(Key::Return);
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        char* text = SDL_GetClipboardText();
        target.insertText(text);
        SDL_free(text);
    }
}

}  // namespace

Window::Window(const Options& options) : headless_(options.headless) {
    constexpr const char* noDisplay = "There is no display to open a window on; --headless runs without one";
#ifdef __GLIBC__
    // Without a fixed threshold the heap keeps the room of every large picture that was ever drawn.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
    if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#if defined(__linux__) && !defined(__ANDROID__)
    // Trying a compositor that is not there prints an error of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (options.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(options.headless ? SDL_GetError() : noDisplay);
    // Where nothing else works, SDL picks a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool unseen =
        !options.headless && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
    if (!unseen && ((options.multisample && open(options, 4)) || open(options, 0))) return;

    const std::string reason = unseen ? noDisplay : format("Cannot open a window with OpenGL ES 2: %s", SDL_GetError());
    SDL_Quit();
    throw Error(reason);
}

Window::~Window() {
    close();
    SDL_Quit();
}

bool Window::open(const Options& options, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const Size size = options.size.empty() ? suitableSize() : options.size;
    window_ = SDL_CreateWindow("Kiv", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
                               static_cast<int>(size.height),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) {
        close();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 160, 284);
    SDL_GL_SetSwapInterval(options.headless ? 0 : 1);
    return true;
}

void Window::close() {
    if (context_) SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

bool Window::hasGraphicsCard() { return std::filesystem::exists("/dev/dri") && !SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); }

Size Window::pixels() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

Vec2 Window::toScene(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return Viewport({width, height}).toScene({x, y});
}

bool Window::minimised() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }
bool Window::takeExposed() { return std::exchange(exposed_, false); }
void Window::present() { SDL_GL_SwapWindow(window_); }

int Window::bufferAge() const {
    // Without a display the picture is drawn in a single buffer, which keeps it.
    if (headless_) return 1;
    constexpr int eglBufferAge = 0x313D, eglExtensions = 0x3055, glxBackBufferAge = 0x20F4;
    using Query = unsigned (*)(void*, void*, int, int*);
    using Current = void* (*)();
    using Named = const char* (*)(void*, int);
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto current = [&](const char* name) {
        auto* function = reinterpret_cast<Current>(find(name));
        return function ? function() : nullptr;
    };
    const auto offers = [&](const char* lister, void* display, int which, const char* extension) {
        auto* list = reinterpret_cast<Named>(find(lister));
        const char* names = list && display ? list(display, which) : nullptr;
        return names && std::strstr(names, extension);
    };
    // A name of the other interface may still give a pointer, to a stub that answers nonsense.
    const bool glx = std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
                     !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
    if (!glx) {
        void* display = current("eglGetCurrentDisplay");
        if (!display || !offers("eglQueryString", display, eglExtensions, "EGL_EXT_buffer_age")) return 0;
        auto* query = reinterpret_cast<Query>(find("eglQuerySurface"));
        auto* surfaceOf = reinterpret_cast<void* (*)(int)>(find("eglGetCurrentSurface"));
        constexpr int drawing = 0x3059;
        void* surface = surfaceOf ? surfaceOf(drawing) : nullptr;
        int age = 0;
        return query && surface && query(display, surface, eglBufferAge, &age) ? age : 0;
    }
    // An attribute that the server does not know would end the program, so the extension is asked for first.
    void* display = current("glXGetCurrentDisplay");
    if (!display || !offers("glXQueryExtensionsString", display, 0, "GLX_EXT_buffer_age")) return 0;
    auto* query = reinterpret_cast<void (*)(void*, unsigned long, int, unsigned*)>(find("glXQueryDrawable"));
    auto* drawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable"));
    unsigned age = 0;
    if (query && drawable && drawable()) query(display, drawable(), glxBackBufferAge, &age);
    return static_cast<int>(age);
}

void Window::waitForInput(double seconds) {
    if (seconds <= 0) return;
    // Without a display no input comes, and SDL would look for some every millisecond.
    if (headless_) return std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

bool Window::pump() {
    Director& stage = director();
    if (const bool wanted = stage.focus(); wanted != SDL_IsTextInputActive())
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (event.button.button != SDL_BUTTON_LEFT) break;
                const Vec2 point = toScene(event.button.x, event.button.y);
                pressed_ = event.type == SDL_MOUSEBUTTONDOWN;
                pressed_ ? stage.touchDown(point) : stage.touchUp(point);
                break;
            }
            case SDL_MOUSEMOTION:
                if (pressed_) stage.touchMove(toScene(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                stage.wheel(toScene(event.wheel.mouseX, event.wheel.mouseY),
                            Vec2(-event.wheel.preciseX, -event.wheel.preciseY) * pointsPerWheelNotch);
                break;
            case SDL_TEXTINPUT:
                if (stage.focus()) stage.focus()->insertText(event.text.text);
                break;
            case SDL_KEYDOWN:
                if (stage.focus()) pressKey(event.key.keysym, *stage.focus());
                break;
            case SDL_WINDOWEVENT:
                exposed_ = true;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(pressed_, false))
                    stage.touchCancel();
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace kiv
