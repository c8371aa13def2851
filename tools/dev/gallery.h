#pragma once

#include <string>

#include "driver/driver.h"

namespace kiv {

/// Writes a PNG of each registered screen whose name fits the shell pattern, and contact sheets of them. Problems are
/// printed; the result is how many screens had one.
int writeGallery(const Driver::Options& options, const std::string& folder, const std::string& pattern);

}  // namespace kiv
