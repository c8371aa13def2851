#include <gmock/gmock.h>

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

}  // namespace
}  // namespace kiv
