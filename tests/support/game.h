#pragma once

#include <gtest/gtest.h>

#include "driver/driver.h"

namespace kiv {

/// A client under test. A warning that the test has not taken fails it.
class Game : public Driver {
public:
    explicit Game(Profile profile = Profile::Veteran, Start start = Start::Home)
        : Driver({.profile = profile, .start = start}) {}
    explicit Game(Options options) : Driver(std::move(options)) {}

    ~Game() {
        for (const std::string& warning : takeWarnings()) ADD_FAILURE() << "Warning: " << warning;
        if (::testing::Test::HasFailure()) GTEST_LOG_(INFO) << "On the screen at the end:\n" << tree();
    }
};

}  // namespace kiv
