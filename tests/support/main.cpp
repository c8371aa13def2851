#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/platform/files.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The clients that the tests start one after another read the same shipped files.
    kiv::keepShippedParses(true);
    // A `Game` collects its own lines; this catches the warnings of tests that have none.
    const kiv::LogCapture capture([](kiv::LogLevel level, const std::string& line) {
        if (level == kiv::LogLevel::Warning) ADD_FAILURE() << "Warning: " << line;
    });
    return RUN_ALL_TESTS();
}
