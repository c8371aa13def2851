#pragma once

#include <string>
#include <string_view>

#include "driver/driver.h"

namespace kiv {

extern const char* const scriptHelp;

/// Carries out one line of a script and returns what it prints. Throws `Error` if it fails or a warning is logged.
std::string runScriptLine(Driver& game, std::string_view line);

}  // namespace kiv
