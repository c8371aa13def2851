#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/runtime.h"
#include "support/game.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t threeHours = 3 * 3600;

/// A veteran who had 777 gold at the driver's first hour, and 888 three hours later.
class DamagedSave : public testing::Test {
protected:
    DamagedSave() {
        game->set("gold 777");
        game->restart();
        director().setWallClock(director().wallClock() + threeHours);
        game->set("gold 888");
        game.reset();
    }

    void damage(const std::string& ending) { std::ofstream(folder.path() + "/veteran.save" + ending) << "{"; }
    void start() {
        game.emplace(
            Driver::Options{.profile = Profile::Veteran, .start = Driver::Start::Login, .dataDir = folder.path()});
        game->wait(1);
    }
    int gold() { return kivDocInfo->GetAccountGold(); }

    TemporaryFolder folder;
    std::optional<Game> game{
        Driver::Options{.profile = Profile::Veteran, .start = Driver::Start::Login, .dataDir = folder.path()}};
};

TEST_F(DamagedSave, AFallbackToTheSaveBeforeSaysWhatIsGone) {
    damage("");
    start();
    game->until("Progress made since 10 June at 12:30 is gone");
    EXPECT_EQ(gold(), 777);
    EXPECT_TRUE(fs::exists(folder.path() + "/veteran.save.damaged-1"));
    game->tap("pressedOk");
    EXPECT_FALSE(game->shows("is gone"));

    game->restart();
    game->wait(1);
    EXPECT_FALSE(game->shows("damaged"));
}

TEST_F(DamagedSave, ANewGameIsToldWhenNoSaveIsWhole) {
    damage("");
    damage(".previous");
    start();
    game->until("so a new game has begun");
    EXPECT_NE(gold(), 888);
    EXPECT_TRUE(fs::exists(folder.path() + "/veteran.save.damaged-2"));
}

TEST_F(DamagedSave, AFailedSaveTellsThePlayerWhy) {
    start();
    // The writer works beside the game, and its draft of a save may still stand for a moment.
    std::error_code taken;
    for (int tries = 0; tries < 100; ++tries) {
        fs::create_symlink("/dev/full", folder.path() + "/veteran.save.draft", taken);
        if (!taken) break;
        game->wait(0.05);
    }
    ASSERT_FALSE(taken) << taken.message();
    game->set("gold 5");
    game->until("Your progress could not be saved: No space left on device.");
    const auto warnings = game->takeWarnings();
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0], testing::HasSubstr("No space left on device"));
}

}  // namespace
}  // namespace kiv
