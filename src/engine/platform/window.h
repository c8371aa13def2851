#pragma once

#include "engine/base/geometry.h"
#include "engine/render/damage.h"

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
    /// Shows the picture drawn, telling the system what changed since the last, where it listens. Where the system can
    /// put parts of a picture on the screen alone, only those are shown and the drawing buffer is never swapped.
    void present(const Damage& changed = Damage::all());
    /// How many presents ago the picture now in the drawing buffer was drawn: 1 if it is the last one shown, 0 if the
    /// driver cannot say.
    int bufferAge() const;
    /// Whether `present` shows only the changed parts and leaves the rest of the screen as it was.
    bool presentsParts() const { return presenting_ == Presenting::Parts; }
    Size pixels() const;
    /// Whether the window has lost its picture since this was last asked.
    bool takeExposed();

    bool minimised() const;

    static bool hasGraphicsCard();

private:
    enum class Presenting { Swap, SwapWithDamage, Parts };

    bool open(const Options& options, int samples);
    /// Picks the cheapest way of showing a picture that the driver offers.
    void choosePresenting();
    void close();
    Vec2 toScene(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool pressed_ = false;
    bool exposed_ = true;
    bool headless_ = false;
    /// Whether the interface to the driver is the X server's own rather than EGL.
    bool glx_ = false;
    Presenting presenting_ = Presenting::Swap;
    /// The driver's calls for presenting in part, found once.
    void* presentPart_ = nullptr;
    /// Since the drawing buffer was made, when presenting parts.
    bool presented_ = false;
};

}  // namespace kiv
