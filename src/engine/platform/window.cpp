#include "engine/platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/base/log.h"
#include "engine/platform/late_library.h"
#include "engine/render/canvas.h"
#include "engine/render/drawing_buffer.h"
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

/// The fields of Xlib's report of a request that the X server refused.
struct XRefusal {
    int type;
    void* display;
    unsigned long resource;
    unsigned long serial;
    unsigned char error;
    unsigned char request;
    unsigned char minor;
};

/// Refusals heard since the start, on any thread.
std::atomic<int> refusals{0};

int hearRefusal(void*, XRefusal* refusal) {
    refusals.fetch_add(1);
    logInfo("The X server refused a request (error %d, request %d.%d).", refusal->error, refusal->request,
            refusal->minor);
    return 0;
}

/// Xlib's own handler ends the process at the first request that the server refuses, as it may refuse a copy to a
/// window whose size it has just changed: here the refusal is logged, and the game goes on.
void hearRefusalsOfTheServer() {
    using Handler = int (*)(void*, XRefusal*);
    struct Xlib {
        Handler (*setErrorHandler)(Handler);
    };
    const Xlib* xlib = lateCalls<Xlib>(
        {"libX11.so.6", "libX11.so"}, "window: the X library",
        [](LateLibrary& library, Xlib& calls) { library.find(calls.setErrorHandler, "XSetErrorHandler"); });
    if (xlib) xlib->setErrorHandler(&hearRefusal);
}

constexpr const char* noDisplay =
    "There is no display to open a window on: xvfb-run ./run plays in an X server of its own, and --headless without "
    "one";

}  // namespace

void Window::startVideo(const Options& options) {
#ifdef __GLIBC__
    // Without a fixed threshold the heap keeps the room of every large picture that was ever drawn.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024);
    // Nor does the room that a frame frees go back to the system at once, only for the next frame to fault it in
    // again: a screen that goes gives it back.
    mallopt(M_TRIM_THRESHOLD, 2 << 20);
#endif
    if (options.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A window on the display after one without, in the same process, gets the display's driver again.
    if (!options.headless) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
#if defined(__linux__) && !defined(__ANDROID__)
    // Trying a compositor that is not there prints an error of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (options.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(options.headless ? SDL_GetError() : noDisplay);
    // Where nothing else works, SDL picks a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!options.headless && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw Error(noDisplay);
    }
    if (driver == "x11") hearRefusalsOfTheServer();
}

void Window::checkDisplay(const Options& options) { startVideo(options); }

Window::Window(const Options& options) : headless_(options.headless) {
    startVideo(options);
    if ((options.multisample && open(options, 4)) || open(options, 0)) return;

    const std::string reason = format("Cannot open a window with OpenGL ES 2: %s", SDL_GetError());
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
    choosePresenting();
    return true;
}

bool Window::shareDrawing() {
    if (loader_) return true;
    // The hidden window is made with the same attributes as the window, so the two contexts can share.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    loaderWindow_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    loader_ = loaderWindow_ ? SDL_GL_CreateContext(loaderWindow_) : nullptr;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    if (loader_ && SDL_GL_MakeCurrent(loaderWindow_, loader_) == 0) return true;
    logInfo("The window is drawn on the game's own thread: %s", SDL_GetError());
    stopSharing();
    return false;
}

bool Window::drawHere(bool here) { return SDL_GL_MakeCurrent(window_, here ? context_ : nullptr) == 0; }

void Window::endThread() { SDL_TLSCleanup(); }

void Window::stopSharing() {
    SDL_GL_MakeCurrent(window_, context_);
    dropLoader();
}

void Window::dropLoader() {
    if (loader_) SDL_GL_DeleteContext(std::exchange(loader_, nullptr));
    if (loaderWindow_) SDL_DestroyWindow(std::exchange(loaderWindow_, nullptr));
}

void Window::close() {
    dropLoader();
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
bool Window::takeResized() { return std::exchange(resized_, false); }

void Window::presentWhole() {
    SDL_GL_SwapWindow(window_);
    // The swap lets the driver make the buffers anew, at whatever size the server gives it then.
    presented_ = false;
    fitted_ = {};
}

void Window::resize(Size size) {
    SDL_SetWindowSize(window_, static_cast<int>(size.width), static_cast<int>(size.height));
}

void Window::fitBuffers() {
    if (presenting_ != Presenting::Parts) return;
    SDL_GL_SwapWindow(window_);
    // The buffers made anew hold nothing yet.
    presented_ = false;
    fitted_ = {};
}

namespace {

constexpr int eglExtensions = 0x3055, eglDrawing = 0x3059;

void* lookUp(const char* name) { return SDL_GL_GetProcAddress(name); }

void* current(const char* name) {
    auto* function = reinterpret_cast<void* (*)()>(lookUp(name));
    return function ? function() : nullptr;
}

bool offers(const char* lister, void* display, int which, const char* extension) {
    auto* list = reinterpret_cast<const char* (*)(void*, int)>(lookUp(lister));
    const char* names = list && display ? list(display, which) : nullptr;
    if (!names) return false;
    // A name may begin another, longer one.
    const std::string_view all(names), wanted(extension);
    for (std::size_t at = all.find(wanted); at != std::string_view::npos; at = all.find(wanted, at + 1)) {
        const std::size_t end = at + wanted.size();
        if ((at == 0 || all[at - 1] == ' ') && (end == all.size() || all[end] == ' ')) return true;
    }
    return false;
}

void* eglSurface() {
    auto* surfaceOf = reinterpret_cast<void* (*)(int)>(lookUp("eglGetCurrentSurface"));
    return surfaceOf ? surfaceOf(eglDrawing) : nullptr;
}

}  // namespace

void Window::choosePresenting() {
    presenting_ = Presenting::Swap;
    presentPart_ = nullptr;
    presented_ = false;
    fitted_ = {};
    if (headless_) return;
    // A name of the other interface may still give a pointer, to a stub that answers nonsense.
    glx_ = std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
           !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
    if (glx_) {
        // Where the driver cannot say what an X window's buffer holds (the software rasteriser), it can still copy
        // parts of the buffer to the screen, leaving the buffer as it was: then it always holds the last picture.
        void* display = current("glXGetCurrentDisplay");
        if (offers("glXQueryExtensionsString", display, 0, "GLX_EXT_buffer_age") ||
            !offers("glXQueryExtensionsString", display, 0, "GLX_MESA_copy_sub_buffer"))
            return;
        presentPart_ = lookUp("glXCopySubBufferMESA");
        if (presentPart_) presenting_ = Presenting::Parts;
        return;
    }
    // Elsewhere SDL does more at a swap than swapping: it waits for the compositor, or flips the screen itself.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "x11" && driver != "android") return;
    void* display = current("eglGetCurrentDisplay");
    for (const char* name : {"EGL_KHR_swap_buffers_with_damage", "EGL_EXT_swap_buffers_with_damage"}) {
        if (!offers("eglQueryString", display, eglExtensions, name)) continue;
        presentPart_ = lookUp(std::string_view(name).starts_with("EGL_KHR") ? "eglSwapBuffersWithDamageKHR"
                                                                            : "eglSwapBuffersWithDamageEXT");
        if (presentPart_) return void(presenting_ = Presenting::SwapWithDamage);
    }
}

void Window::present(const Damage& changed, Size drawn) {
    if (changed.empty()) return;
    const Size size = pixels();
    if (drawn.empty()) drawn = size;
    std::vector<Rect> areas = changed.whole ? std::vector<Rect>{Rect::of(drawn)} : changed.areas;
    switch (presenting_) {
        case Presenting::Parts: {
            // The driver sizes its buffer anew only when it swaps, to the size that the server then gives, and the
            // server refuses to copy a part that lies beyond the buffer. So a frame drawn at another size than the
            // window's now is shown whole, and a part only within the size it was drawn at.
            if (drawn != size) return presentWhole();
            // Nor does a frame drawn after the size changed on the server, and before it was heard of, fit the buffer
            // that the driver then made. Its size changes only at a swap, so it is looked at after one, and when the
            // size drawn at changes.
            if (fitted_ != drawn) {
                if (!drawingBufferHolds(drawn)) return presentWhole();
                fitted_ = drawn;
            }
            for (Rect& area : areas) area = area.intersection(Rect::of(drawn));
            std::erase_if(areas, [](const Rect& area) { return area.empty(); });
            // Each copy waits on the server, which costs more than copying a hundred thousand pixels more.
            constexpr float copyCost = 256 * 512;
            areas = joinedWhileCheaper(std::move(areas), copyCost);
            using Copy = void (*)(void*, unsigned long, int, int, int, int);
            void* display = current("glXGetCurrentDisplay");
            auto* drawable = reinterpret_cast<unsigned long (*)()>(lookUp("glXGetCurrentDrawable"));
            if (!display || !drawable || !drawable()) return presentWhole();
            const int refusedBefore = refusals.load();
            for (const Rect& area : areas) {
                reinterpret_cast<Copy>(presentPart_)(display, drawable(), static_cast<int>(area.x),
                                                     static_cast<int>(area.y), static_cast<int>(area.width),
                                                     static_cast<int>(area.height));
            }
            // The server changed the size after the frame was drawn and before it was heard of.
            if (refusals.load() != refusedBefore) return presentWhole();
            presented_ = true;
            return;
        }
        case Presenting::SwapWithDamage: {
            using Swap = unsigned (*)(void*, void*, const int*, int);
            std::vector<int> rects;
            for (const Rect& area : areas) {
                for (const float value : {area.x, area.y, area.width, area.height})
                    rects.push_back(static_cast<int>(value));
            }
            void* display = current("eglGetCurrentDisplay");
            void* surface = eglSurface();
            if (display && surface &&
                reinterpret_cast<Swap>(presentPart_)(display, surface, rects.data(), static_cast<int>(areas.size())))
                return;
            return SDL_GL_SwapWindow(window_);
        }
        case Presenting::Swap: return SDL_GL_SwapWindow(window_);
    }
}

int Window::bufferAge() const {
    // Without a display the picture is drawn in a single buffer, which keeps it.
    if (headless_) return 1;
    if (presenting_ == Presenting::Parts) return presented_ ? 1 : 0;
    constexpr int eglBufferAge = 0x313D, glxBackBufferAge = 0x20F4;
    if (!glx_) {
        void* display = current("eglGetCurrentDisplay");
        if (!display || !offers("eglQueryString", display, eglExtensions, "EGL_EXT_buffer_age")) return 0;
        auto* query = reinterpret_cast<unsigned (*)(void*, void*, int, int*)>(lookUp("eglQuerySurface"));
        void* surface = eglSurface();
        int age = 0;
        return query && surface && query(display, surface, eglBufferAge, &age) ? age : 0;
    }
    // An attribute that the server does not know would end the program, so the extension is asked for first.
    void* display = current("glXGetCurrentDisplay");
    if (!display || !offers("glXQueryExtensionsString", display, 0, "GLX_EXT_buffer_age")) return 0;
    auto* query = reinterpret_cast<void (*)(void*, unsigned long, int, unsigned*)>(lookUp("glXQueryDrawable"));
    auto* drawable = reinterpret_cast<unsigned long (*)()>(lookUp("glXGetCurrentDrawable"));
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
                resized_ |= event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
                exposed_ |= event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                            event.window.event == SDL_WINDOWEVENT_SHOWN ||
                            event.window.event == SDL_WINDOWEVENT_RESTORED ||
                            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && std::exchange(pressed_, false))
                    stage.touchCancel();
                break;
            default: break;
        }
    }
    return true;
}

}  // namespace kiv
