/*
 * Logs one info line and one warning with info lines first hidden, then shown, and searches what
 * reached standard error each time for both texts.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace kiv {
namespace {

// The console, with the tests' own capture of lines set aside.
std::string consoleAfter(bool infoShown) {
    const LogCapture console({});
    showInfoOnConsole(infoShown);
    testing::internal::CaptureStderr();
    logInfo("loaded %d layouts", 12);
    logWarning("a layout is missing");
    std::string shown = testing::internal::GetCapturedStderr();
    // The switch outlives this call, so it is turned back on for whatever runs next in the
    // process.
    showInfoOnConsole(true);
    return shown;
}

TEST(Log, APlayersConsoleShowsWarningsOnlyAndADevelopersEverything) {
    const std::string player = consoleAfter(false);
    EXPECT_EQ(player.find("loaded 12 layouts"), std::string::npos);
    EXPECT_NE(player.find("a layout is missing"), std::string::npos);

    const std::string developer = consoleAfter(true);
    EXPECT_NE(developer.find("loaded 12 layouts"), std::string::npos);
    EXPECT_NE(developer.find("a layout is missing"), std::string::npos);
}

}  // namespace
}  // namespace kiv
