#pragma once

#include "driver/driver.h"

namespace kiv {

/// Measures the client at 640 × 1136 and ends with one line "name value" for each figure.
void runBenchmark(const Driver::Options& options);

/// Only the openings of the screens that fit `pattern` (as in 'map/*'), `rounds` times, for profiling one screen.
void runOpenings(const Driver::Options& options, const std::string& pattern, int rounds);

/// Only the opening of a letter of 100 KB of markup.
void runLetter(const Driver::Options& options);

/// Only the start, against the bare one.
void runStart();

/// The figures measured in a window on the display; with `idle`, only the share at rest on that screen, as in
/// `runIdle`.
void runInWindow(const Driver::Options& options, const std::string& idle = "");

/// Only the share of a processor taken at rest on one screen; "home" is the home page, "first" the login screen of a
/// new account as the game starts.
void runIdle(const Driver::Options& options, const std::string& screen);

}  // namespace kiv
