#pragma once

#include <optional>
#include <string>

#include "driver/driver.h"

namespace kiv {

/// Taps, drags, holds and types at random, mostly on live controls. Each line that it plays is appended to the script
/// file first, so that even a crash can be repeated. Returns what went wrong: an error, a warning, or a screen that no
/// touch can leave.
std::optional<std::string> runMonkey(const Driver::Options& options, int touches, const std::string& scriptFile);

}  // namespace kiv
