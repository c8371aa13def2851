#include "app/frame_loop.h"

#include <algorithm>
#include <chrono>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace kiv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto frameLength = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
/// After a longer stall the game goes on from where it stood instead of racing to catch up.
constexpr int mostFramesToCatchUp = 6;

}  // namespace

void FrameLoop::run(const std::function<void()>& step, const std::function<bool()>& goOn) {
    for (auto due = Clock::now(); goOn() && window_.pump();) {
        // Input may wake the loop early; the game still keeps its own time.
        if (paced_ && Clock::now() < due) {
            window_.waitForInput(std::chrono::duration<double>(due - Clock::now()).count());
            continue;
        }
        due = std::max(due, Clock::now() - frameLength * mostFramesToCatchUp);
        do {
            step();
            due += frameLength;
        } while (paced_ && due <= Clock::now() && goOn());
        draw();
    }
}

void FrameLoop::draw() {
    if (window_.minimised()) return;
    // A window that lost its picture on the screen is given all of it again.
    const bool exposed = window_.takeExposed();
    if (exposed) renderer_.redrawAll();
    if (renderer_.prepare(window_.pixels()) || exposed) {
        renderer_.submit(window_.bufferAge(), window_.presentsParts());
        window_.present(renderer_.changed());
    }
}

}  // namespace kiv
