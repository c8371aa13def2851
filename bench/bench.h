#pragma once

#include "driver/driver.h"

namespace kiv {

/// Measures the client at 640 × 1136 and ends with one line "name value" for each figure.
void runBenchmark(const Driver::Options& options);

/// Only the openings of the screens that fit `pattern` (as in 'map/*'), `rounds` times, for profiling one screen.
void runOpenings(const Driver::Options& options, const std::string& pattern, int rounds);

}  // namespace kiv
