#include "app/play.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>

#include "app/frame_loop.h"
#include "engine/base/log.h"
#include "engine/platform/folder_snapshot.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"

namespace kiv {

void play(const PlayOptions& options) {
    const Window::Options windowOptions{.headless = options.headless,
                                        .size = options.headless ? Size(640, 1136) : Size(),
                                        .multisample = Window::hasGraphicsCard()};
    // Building the game writes the lock, the settings and a new game's save: a start that cannot show them stops first.
    Window::checkDisplay(windowOptions);
    const FolderSnapshot found(options.game.dataDir);
    // The game is read and built while the window and the graphics driver start, which needs neither.
    auto building = std::async(std::launch::async, [&] { return std::make_unique<Application>(options.game); });
    std::optional<Window> opened;
    try {
        opened.emplace(windowOptions);
    } catch (const Error&) {
        // A game that was built held the folder, and its last save is written before what it added is taken away.
        bool built = false;
        try {
            built = building.get() != nullptr;
        } catch (const std::exception&) {
            // It did not start either, and may not have been the one to add what is there.
        }
        if (built && !options.game.dataDir.empty()) found.removeAdded();
        throw;
    }
    Window& window = *opened;
    Renderer renderer;
    std::unique_ptr<Application> application = building.get();
    FrameLoop loop(window, renderer);
    runtime().saveScreenshot = [&](const std::string& file) {
        loop.drawing([&] { renderer.snapshot(window.pixels()).savePng(file); });
    };
    const auto framesLeft = [&] { return options.frames == 0 || director().frameCount() < options.frames; };

    // A counted run without a display has nobody to keep time for.
    loop.setPaced(!options.headless || options.frames == 0);
    loop.run([&] { application->step(); }, framesLeft);
    if (!options.screenshot.empty()) runtime().saveScreenshot(options.screenshot);
    // What is left once the last save is written holds nothing that must outlive the process, so the system takes it
    // back at once, rather than after the engine's caches are taken apart and a picture still being drawn is done.
    application->finish();
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace kiv
