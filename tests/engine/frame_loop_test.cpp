#include <gmock/gmock.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <thread>

#include "app/frame_loop.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"

namespace kiv {
namespace {

class Playing : public Stage {
protected:
    Window window_{{.headless = true, .size = {640, 1136}}};
    Renderer renderer_;
    FrameLoop loop_{window_, renderer_};
};

// The window is drawn on a thread of its own, while the game's thread loads the pictures of the next frame: what it
// shows must still be the picture drawn whole, through pictures that come, go and move to new pages of the atlas.
TEST_F(Playing, TheWindowDrawnOnItsOwnThreadShowsWhatIsDrawnWhole) {
    Sprite& ground = scene().emplace<Sprite>("white", canvasSize);
    ground.setPosition(canvasCenter);
    ground.setColor(rgb(0x203040));
    Sprite& moving = scene().emplace<Sprite>("disc", Size(60, 60));
    Label& text = scene().emplace<Label>("");
    text.setPosition({160, 300});
    // And one that grows, so that the atlas runs out of room and starts afresh.
    Label& growing = scene().emplace<Label>("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    growing.setPosition({160, 800});
    int frame = 0, most = 0;
    loop_.setPaced(false);
    loop_.run(
        [&] {
            moving.setPosition({100.0f + static_cast<float>(frame % 120), 200 + static_cast<float>(frame % 7)});
            // A text never shown before each frame, so that pictures are loaded while the frame before is drawn.
            text.setText(format("Frame %d of the run", frame * 7919));
            growing.setFontSize(static_cast<float>(60 + std::min(frame, 50) * 2));
            frames(1);
            most = std::max(most, renderer_.gpu().textureCount());
            ++frame;
        },
        [&] { return frame < 100; });

    std::thread::id drawnOn;
    Bitmap shown, whole;
    loop_.drawing([&] {
        drawnOn = std::this_thread::get_id();
        shown = renderer_.gpu().readPixels(640, 1136, false);
        whole = renderer_.snapshot(window_.pixels());
    });
    EXPECT_NE(drawnOn, std::this_thread::get_id());
    EXPECT_GE(most, 3) << "the growing text filled pages";
    ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += !(shown.pixels[i] == whole.pixels[i]);
    EXPECT_EQ(differing, 0);
}

TEST_F(Playing, WhatFailsWhileDrawingReachesTheGame) {
    // The drawing thread starts once the first frame is shown.
    int frame = 0;
    loop_.setPaced(false);
    loop_.run([&] { frames(1); }, [&] { return ++frame <= 2; });
    EXPECT_THROW(loop_.drawing([] { throw std::runtime_error("the driver refused"); }), std::runtime_error);
    std::thread::id drawnOn;
    loop_.drawing([&] { drawnOn = std::this_thread::get_id(); });
    EXPECT_NE(drawnOn, std::this_thread::get_id()) << "and the thread goes on drawing";
}

// On the X server, the window's size changes while the drawing thread shows a frame painted at the size read before:
// the server refuses a copy beyond the buffer that the driver last made, and Xlib ended the process at the first
// refusal. Resized again and again, fast and slow, the window must go on showing its picture whole.
class OnTheDisplay : public Stage {};

TEST_F(OnTheDisplay, AWindowResizedWhileItDrawsGoesOn) {
    std::optional<Window> window;
    try {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        window.emplace(Window::Options{.size = {320, 568}});
    } catch (const Error& error) {
        GTEST_SKIP() << error.what();
    }
    Renderer renderer;
    FrameLoop loop(*window, renderer);
    Sprite& ground = scene().emplace<Sprite>("white", canvasSize);
    ground.setPosition(canvasCenter);
    ground.setColor(rgb(0x203040));
    Sprite& moving = scene().emplace<Sprite>("disc", Size(60, 60));

    std::mt19937 random(7);
    std::uniform_int_distribution<int> width(160, 640), height(284, 900);
    int frame = 0, resizes = 0;
    const auto play = [&](int count, int framesPerResize) {
        const int end = frame + count;
        loop.run(
            [&] {
                moving.setPosition({100.0f + static_cast<float>(frame % 120), 200 + static_cast<float>(frame % 7)});
                if (++frame % framesPerResize == 0) {
                    window->resize({static_cast<float>(width(random)), static_cast<float>(height(random))});
                    ++resizes;
                }
                frames(1);
            },
            [&] { return frame < end; });
    };
    loop.setPaced(false);
    play(240, 1);
    play(240, 3);
    loop.setPaced(true);
    play(120, 12);
    window->resize({300, 500});
    play(20, 1000);
    EXPECT_GE(resizes, 300);

    Bitmap shown, whole;
    loop.drawing([&] {
        const Size size = window->pixels();
        shown = renderer.gpu().readPixels(static_cast<int>(size.width), static_cast<int>(size.height), false);
        whole = renderer.snapshot(size);
    });
    EXPECT_EQ(std::pair(whole.width, whole.height), std::pair(300, 500));
    ASSERT_EQ(shown.pixels.size(), whole.pixels.size());
    int differing = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) differing += !(shown.pixels[i] == whole.pixels[i]);
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace kiv
