#include "app/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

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

/// Holds the window's context and does one piece of drawing at a time, handed to it by the game's thread.
class FrameLoop::Thread {
public:
    explicit Thread(Window& window) : window_(window), thread_([this] { serve(); }) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return started_; });
    }

    /// Whether the thread took the window's context.
    bool drawing() const { return drawing_; }

    ~Thread() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    /// Hands over `work` once the piece before is done.
    void start(std::function<void()> work) {
        finish();
        {
            const std::scoped_lock lock(mutex_);
            work_ = std::move(work);
        }
        wake_.notify_all();
    }

    /// Waits until the piece handed over last is done, and throws what it threw.
    void finish() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return !work_; });
        if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    }

private:
    void serve() {
        std::unique_lock lock(mutex_);
        drawing_ = window_.drawHere(true);
        started_ = true;
        done_.notify_all();
        while (drawing_) {
            wake_.wait(lock, [this] { return work_ || stopping_; });
            if (!work_) break;
            lock.unlock();
            try {
                work_();
            } catch (...) {
                failure_ = std::current_exception();
            }
            lock.lock();
            work_ = nullptr;
            done_.notify_all();
        }
        lock.unlock();
        window_.drawHere(false);
        Window::endThread();
    }

    Window& window_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::function<void()> work_;
    std::exception_ptr failure_;
    bool stopping_ = false;
    bool started_ = false;
    bool drawing_ = false;
    std::thread thread_;
};

FrameLoop::FrameLoop(Window& window, Renderer& renderer) : window_(window), renderer_(renderer) {}

void FrameLoop::startDrawingThread() {
    if (!window_.shareDrawing()) return;
    thread_ = std::make_unique<Thread>(window_);
    if (thread_->drawing()) return;
    thread_.reset();
    window_.stopSharing();
}

FrameLoop::~FrameLoop() {
    if (!thread_) return;
    try {
        thread_->finish();
    } catch (...) {
        // The failure was the game's to hear of while it played; at the end nothing is left to draw.
    }
    thread_.reset();
    window_.stopSharing();
}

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
    if (thread_) thread_->finish();
}

void FrameLoop::drawing(const std::function<void()>& work) {
    if (!thread_) return work();
    thread_->start(work);
    thread_->finish();
}

void FrameLoop::draw() {
    if (window_.minimised()) return;
    // The second context and its thread wait until the first picture is on the screen, which they would delay.
    if (framesDrawn_ < 2 && ++framesDrawn_ == 2) startDrawingThread();
    // The renderer is the drawing thread's until the frame before is on the screen.
    if (thread_) thread_->finish();
    // A window that lost its picture on the screen is given all of it again.
    const bool exposed = window_.takeExposed(), resized = window_.takeResized();
    if (exposed) renderer_.redrawAll();
    // The game's thread only walks the scene; what changed is found, drawn and shown on the drawing thread, while this
    // one goes on hearing of changes of the window's size.
    const Size painted = window_.pixels();
    renderer_.paint(painted);
    const auto show = [this, exposed, resized, painted] {
        if (resized) window_.fitBuffers();
        if (!renderer_.compare() && !exposed) return false;
        renderer_.submit(window_.bufferAge(), window_.presentsParts());
        window_.present(renderer_.changed(), painted);
        return true;
    };
    if (!thread_) return void(show());
    // Pictures loaded for this frame reach the drawing context before it draws with them.
    renderer_.gpu().flush();
    thread_->start([this, show] {
        // Until the driver is done with the frame, the game's thread may not change the pictures it reads.
        if (show()) renderer_.gpu().finish();
    });
}

}  // namespace kiv
