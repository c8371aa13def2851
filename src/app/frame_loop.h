#pragma once

#include <functional>

namespace kiv {

class Renderer;
class Window;

/// Plays frames in a window at 60 a second: steps the game, draws what changed, and between frames sleeps until the
/// next is due or input arrives.
class FrameLoop {
public:
    FrameLoop(Window& window, Renderer& renderer) : window_(window), renderer_(renderer) {}

    /// Without pacing, frames follow one another as fast as they can: for a counted run with nobody watching.
    void setPaced(bool paced) { paced_ = paced; }
    /// Goes on while `goOn` holds and the window is open. `step` plays one frame of the game.
    void run(const std::function<void()>& step, const std::function<bool()>& goOn);

private:
    void draw();

    Window& window_;
    Renderer& renderer_;
    bool paced_ = true;
};

}  // namespace kiv
