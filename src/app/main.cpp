#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <random>

#include "app/application.h"
#include "app/frame_loop.h"
#include "app/profile_option.h"
#include "engine/base/log.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "engine/scene/director.h"

namespace kiv {
namespace {

struct Options {
    Application::Options game;
    bool headless = false;
    int frames = 0;
    std::string screenshot;
};

std::string defaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return format("%s/kiv", data);
    const char* home = std::getenv("HOME");
    return format("%s/.local/share/kiv", home ? home : ".");
}

void play(const Options& options) {
    // The game is read and built while the window and the graphics driver start, which needs neither.
    auto building = std::async(std::launch::async, [&] { return std::make_unique<Application>(options.game); });
    Window window({.headless = options.headless,
                   .size = options.headless ? Size(640, 1136) : Size(),
                   .multisample = Window::hasGraphicsCard()});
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

}  // namespace
}  // namespace kiv

int main(int argc, char** argv) {
    kiv::Options options{.game = {.dataDir = kiv::defaultDataDir(), .seed = std::random_device()()}};
    CLI::App command("Plays Kiv. The mouse acts as a finger.", "./run");
    kiv::addProfileOption(command, options.game.profile);
    command.add_option("--data", options.game.dataDir, "Where saves and settings are kept")
        ->type_name("DIR")
        ->capture_default_str();
    command.add_flag("--headless", options.headless, "Draw without a display");
    command.add_option("--frames", options.frames, "Stop after this many frames")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG")->type_name("FILE");
    bool verbose = false;
    command.add_flag("--verbose", verbose, "Show every log line, not only warnings and errors");
    CLI11_PARSE(command, argc, argv);
    kiv::showInfoOnConsole(verbose);

    try {
        kiv::play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kiv: %s\n", error.what());
        return 1;
    }
}
