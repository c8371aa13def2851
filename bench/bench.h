#pragma once

#include "driver/driver.h"

namespace kiv {

/// Measures the client at 640 × 1136 and ends with one line "name value" for each figure.
void runBenchmark(const Driver::Options& options);

}  // namespace kiv
