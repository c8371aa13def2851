/*
 * Adds `--profile` to a command and writes the choice straight into the caller's `profile`, which
 * must therefore outlive the parsing.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "standin/world.h"

namespace kiv {

inline void addProfileOption(CLI::App& command, standin::Profile& profile) {
    using standin::Profile;
    const auto choose = [&profile](const std::string& name) {
        // `IsMember` has turned away other names by now, so what is not "new" is "veteran".
        profile = name == "new" ? Profile::New : Profile::Veteran;
    };
    command.add_option_function<std::string>("--profile", choose, "A new account, or one with everything open")
        ->check(CLI::IsMember({"new", "veteran"}))
        ->default_str(profile == Profile::New ? "new" : "veteran");
}

}  // namespace kiv
