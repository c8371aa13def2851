#pragma once

#include <string>

#include "app/application.h"

namespace kiv {

struct PlayOptions {
    Application::Options game;
    bool headless = false;
    int frames = 0;
    std::string screenshot;
};

/// Plays the game in a window, or without a display, and ends the process when the player closes it or the frames are
/// played. Throws `Error` if it cannot start; for want of a display, before anything is written to the data folder.
[[noreturn]] void play(const PlayOptions& options);

}  // namespace kiv
