/*
 * Turns the command line into `PlayOptions` and hands them to `play`. A start that fails, for want
 * of a data folder or through an exception, ends with a message on stderr and status 1. Since
 * `play` ends the process itself, a run that succeeds never comes back here.
 */
#include <cstdio>
#include <random>

#include "app/play.h"
#include "app/profile_option.h"
#include "engine/base/log.h"
#include "engine/platform/data_home.h"

int main(int argc, char** argv) {
    kiv::PlayOptions options{.game = {.dataDir = kiv::defaultDataFolder("kiv"), .seed = std::random_device()()}};
    CLI::App command("Plays Kiv. The mouse acts as a finger.", "./run");
    kiv::addProfileOption(command, options.game.profile);
    // The default folder must be in place by now: `capture_default_str` copies the present value
    // into the help text.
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
    // The macro returns from `main` by itself after `--help` or a bad argument.
    CLI11_PARSE(command, argc, argv);
    kiv::showInfoOnConsole(verbose);
    if (options.game.dataDir.empty()) {
        std::fprintf(stderr,
                     "kiv: No home folder is known for this account: choose where the game is kept with "
                     "--data DIR.\n");
        return 1;
    }

    try {
        kiv::play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kiv: %s\n", error.what());
        return 1;
    }
}
