#pragma once

#include <functional>
#include <memory>

namespace kiv {

class Renderer;
class Window;

/// Plays frames in a window at 60 a second: steps the game, draws what changed, and between frames sleeps until the
/// next is due or input arrives. Where the driver lets two contexts share, the window is drawn and presented on a
/// thread of its own while the game goes on with its next step.
class FrameLoop {
public:
    FrameLoop(Window& window, Renderer& renderer);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    /// Without pacing, frames follow one another as fast as they can: for a counted run with nobody watching.
    void setPaced(bool paced) { paced_ = paced; }
    /// Goes on while `goOn` holds and the window is open. `step` plays one frame of the game.
    void run(const std::function<void()>& step, const std::function<bool()>& goOn);
    /// Runs `work`, which may draw with the renderer, where the window is drawn, once the frame being drawn is done.
    void drawing(const std::function<void()>& work);

private:
    class Thread;

    void draw();
    void startDrawingThread();

    Window& window_;
    Renderer& renderer_;
    std::unique_ptr<Thread> thread_;
    bool paced_ = true;
    /// Frames drawn, counted up to the second, which starts the drawing thread.
    int framesDrawn_ = 0;
};

}  // namespace kiv
