#pragma once

#include "engine/base/geometry.h"

struct SDL_Window;

namespace kiv {

/// A window with an OpenGL ES 2 context. The mouse acts as a finger.
class Window {
public:
    struct Options {
        /// Draws without a display.
        bool headless = false;
        /// In pixels; empty for as large as suits the display.
        Size size;
        /// Smooths the edges of models, which is slow without a graphics card.
        bool multisample = false;
    };

    /// Throws `Error` if there is no display or no GL.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands the waiting input to the director. False once the player has closed the window.
    bool pump();
    /// Sleeps for that long, or until input arrives.
    void waitForInput(double seconds);
    void present();
    /// How many presents ago the picture now in the drawing buffer was drawn: 1 if it is the last one shown, 0 if the
    /// driver cannot say.
    int bufferAge() const;
    Size pixels() const;
    /// Whether the window has lost its picture since this was last asked.
    bool takeExposed();

    bool minimised() const;

    static bool hasGraphicsCard();

private:
    bool open(const Options& options, int samples);
    void close();
    Vec2 toScene(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool pressed_ = false;
    bool exposed_ = true;
    bool headless_ = false;
};

}  // namespace kiv
