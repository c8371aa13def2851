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
    /// Throws the error that a window of these options would for want of a display, before anything else is begun.
    /// The display stays open for the window.
    static void checkDisplay(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Hands the waiting input to the director. False once the player has closed the window.
    bool pump();
    /// Sleeps for that long, or until input arrives.
    void waitForInput(double seconds);
    /// Shows the picture drawn, telling the system what changed since the last, where it listens. Where the system can
    /// put parts of a picture on the screen alone, only those are shown and the drawing buffer is never swapped, but
    /// for a picture `drawn` at another size than the window has now, which is shown whole. An empty size is the
    /// window's.
    void present(const Damage& changed = Damage::all(), Size drawn = {});
    /// How many presents ago the picture now in the drawing buffer was drawn: 1 if it is the last one shown, 0 if the
    /// driver cannot say.
    int bufferAge() const;
    /// Whether `present` shows only the changed parts and leaves the rest of the screen as it was.
    bool presentsParts() const { return presenting_ == Presenting::Parts; }
    Size pixels() const;
    /// Asks for a window of that size in points. The change comes with the input, as one that the player makes does.
    void resize(Size size);
    /// Whether the window has lost its picture since this was last asked.
    bool takeExposed();
    /// Whether the window has changed its size since this was last asked.
    bool takeResized();
    /// Has the driver size its buffers anew, where it learns of a new size only when it swaps them, which presenting
    /// in part never does. On the thread that draws.
    void fitBuffers();

    bool minimised() const;

    /// Lets the window be drawn on another thread while this one goes on loading pictures: this thread takes a second
    /// context, which shares the first's textures, buffers and programs, and the window's own is left for
    /// `drawHere`. False where the driver cannot share, and all stays as it was.
    bool shareDrawing();
    /// Makes the window's own context current on the calling thread, or lets go of it there. False if the driver
    /// would not.
    bool drawHere(bool here);
    /// Gives the window's own context back to this thread, once no other holds it.
    void stopSharing();
    /// Lets go of what the window's library kept for a thread that is about to end.
    static void endThread();

    static bool hasGraphicsCard();

private:
    enum class Presenting { Swap, SwapWithDamage, Parts };

    /// Opens the display, or throws `Error`.
    static void startVideo(const Options& options);
    bool open(const Options& options, int samples);
    /// Picks the cheapest way of showing a picture that the driver offers.
    void choosePresenting();
    void close();
    /// Swaps the buffers, and so shows the drawing buffer whole, whatever size the driver gave it.
    void presentWhole();
    /// Lets go of the hidden window and its context.
    void dropLoader();
    Vec2 toScene(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    /// While another thread draws: a hidden window and the context that this thread loads pictures with.
    SDL_Window* loaderWindow_ = nullptr;
    void* loader_ = nullptr;
    bool pressed_ = false;
    bool exposed_ = true;
    bool resized_ = false;
    bool headless_ = false;
    /// Whether the interface to the driver is the X server's own rather than EGL.
    bool glx_ = false;
    Presenting presenting_ = Presenting::Swap;
    /// The driver's calls for presenting in part, found once.
    void* presentPart_ = nullptr;
    /// Since the drawing buffer was made, when presenting parts.
    bool presented_ = false;
    /// A size of picture that the drawing buffer was found to hold since it was last swapped, when presenting parts.
    Size fitted_;
};

}  // namespace kiv
