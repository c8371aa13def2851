/*
 * Turns the command line into one piece of work and runs it. While the line is parsed, the chosen
 * subcommand only stores its body in a shared function; run calls that once parsing has succeeded,
 * so the body sees the final option values. The bodies hand over to the driver, the gallery, the
 * monkey or the benchmarks, and what they return becomes the exit code. Exceptions travel up to
 * main.
 */
#include <iostream>

#include "app/profile_option.h"
#include "bench.h"
#include "dev/gallery.h"
#include "driver/monkey.h"
#include "driver/registry.h"
#include "driver/script.h"

namespace kiv {
namespace {

// Plays standard input line by line in a single session, so each line starts from the screen the
// last one left. The first line to throw an Error ends the run.
int drive(const Driver::Options& options) {
    Driver game(options);
    int number = 0;
    for (std::string line; std::getline(std::cin, line);) {
        ++number;
        try {
            // Flushed per line, so a program feeding the script through a pipe can read each
            // answer before it sends the next line.
            std::cout << runScriptLine(game, line) << std::flush;
        } catch (const Error& error) {
            throw Error(format("line %d, \"%s\": %s", number, line, error.what()));
        }
    }
    return 0;
}

int monkey(const Driver::Options& options, int touches) {
    const char* profile = options.profile == Profile::New ? "new" : "veteran";
    // The profile and seed make up the file name, so seed 7 on a new account gives
    // kiv-monkey-new-7.txt, and a second run with the same pair names the same file.
    const std::string script =
        std::filesystem::temp_directory_path() / format("kiv-monkey-%s-%d.txt", profile, options.seed);
    // Said first, since a crash leaves no chance to.
    std::cout << format("Seed %d. To repeat the run: ./dev drive --profile %s --seed %d < %s", options.seed, profile,
                        options.seed, script)
              << std::endl;
    const auto failure = runMonkey(options, touches, script);
    // A value is the text of the failure; an empty optional means that the touches ran out first.
    std::cout << failure.value_or(format("Survived %d touches.", touches)) << std::endl;
    return failure ? 1 : 0;
}

int run(int argc, char** argv) {
    CLI::App tool("Looks inside Kiv. Without --data it touches nobody's save.", "./dev");
    tool.require_subcommand(1);
    // The command bodies capture this and the option variables below by reference, so they must
    // live in this scope until work() has returned.
    Driver::Options options;
    std::function<int()> work;
    const auto command = [&](const char* name, const char* description, std::function<int()> body) -> CLI::App& {
        CLI::App& added = *tool.add_subcommand(name, description);
        addProfileOption(added, options.profile);
        added.add_option("--data", options.dataDir, "Where saves and settings are kept")->type_name("DIR");
        added.add_option("--seed", options.seed, "The same seed gives the same run")->capture_default_str();
        // The body is copied into the callback because the parameter is gone once this lambda
        // returns, while the callback runs later, during parsing.
        return *added.callback([&work, body] { work = body; });
    };

    CLI::App& driving =
        command("drive", "Play by a script. The veteran starts at home", [&] { return drive(options); });
    driving.footer(scriptHelp);
    driving.add_flag_callback(
        "--login", [&] { options.start = Driver::Start::Login; }, "Start on the login screen");

    command("screens", "List the registry of screens", [] {
        for (const ScreenSample& sample : registeredScreens()) std::cout << sample.name << '\n';
        return 0;
    });

    std::string folder, pattern = "*";
    // The number of flawed screens is reduced to 0 or 1. Passed on as it is, 256 would come out as
    // success where an exit status keeps only eight bits.
    CLI::App& gallery = command("gallery", "Write a PNG of each screen, and contact sheets",
                                [&] { return writeGallery(options, folder, pattern) > 0; });
    gallery.add_option("DIR", folder, "Where the pictures go")->required();
    gallery.add_option("PATTERN", pattern, "Which screens, as in 'map/*'");

    int touches = 2000;
    command("monkey", "Touch at random until something breaks", [&] { return monkey(options, touches); })
        .add_option("--touches", touches, "How many")
        ->capture_default_str();

    std::string openings, idle;
    int rounds = 1;
    bool inWindow = false, start = false, letter = false;
    CLI::App& bench = command("bench", "Measure speed and memory", [&] {
        // The first match wins. The window is tested before idle because it takes the idle screen
        // as an argument, so --in-window with --idle home measures in a window.
        if (inWindow) {
            runInWindow(options, idle);
        } else if (start) {
            runStart();
        } else if (letter) {
            runLetter(options);
        } else if (!idle.empty()) {
            runIdle(options, idle);
        } else if (openings.empty()) {
            runBenchmark(options);
        } else {
            runOpenings(options, openings, rounds);
        }
        return 0;
    });
    bench
        .add_option("--openings", openings,
                    "Only time how the screens that fit open, as in 'map/*', once and then again")
        ->type_name("PATTERN");
    bench
        .add_option("--idle", idle,
                    "Only measure the share of a processor at rest on one screen, on 'home' or on 'first'; in a window "
                    "with --in-window")
        ->type_name("SCREEN");
    bench.add_option("--rounds", rounds, "How many times again, with --openings")->capture_default_str();
    bench.add_flag("--in-window", inWindow, "Only measure the figures of a window on the display");
    bench.add_flag("--start", start, "Only measure the start against the bare one");
    bench.add_flag("--letter", letter, "Only time how a letter of 100 KB of markup opens");

    // Returns from run on a parse error and also after --help. Past it, the required subcommand
    // has filled work, which would throw if called empty.
    CLI11_PARSE(tool, argc, argv);
    return work();
}

}  // namespace
}  // namespace kiv

int main(int argc, char** argv) {
    try {
        return kiv::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
