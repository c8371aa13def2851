/*
 * Damages the save or the settings on disk between two runs and checks what the player is told and
 * which progress comes back. The fixture prepares two generations of the save in a temporary
 * folder and closes the game; a test then spoils files and calls start, which opens a new game on
 * the same folder. The order matters, since files are to be changed while no game is running.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <tuple>

#include "engine/runtime.h"
#include "small_disk.h"
#include "support/game.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

// In seconds: 3 * 3600 = 10800, added to the driver's wall clock.
constexpr std::int64_t threeHours = 3 * 3600;

/// A veteran who had 777 gold at the driver's first hour, and 888 three hours later.
class DamagedSave : public testing::Test {
protected:
    // The restart puts 777 into a finished save before the clock moves on, and 888 then makes the
    // newer one. A fallback is thus recognised by its gold and by the time named in the message.
    DamagedSave() {
        game->set("gold 777");
        game->restart();
        director().setWallClock(director().wallClock() + threeHours);
        game->set("gold 888");
        game.reset();
    }

    // Replaces the whole file with a lone brace. An empty ending spoils the newest save,
    // ".previous" the one before it. The stream is a temporary, so the file is written and closed
    // by the end of the statement.
    void damage(const std::string& ending) { std::ofstream(folder.path() + "/veteran.save" + ending) << "{"; }
    void start() {
        game.emplace(
            Driver::Options{.profile = Profile::Veteran, .start = Driver::Start::Login, .dataDir = folder.path()});
        game->wait(1);
    }
    int gold() { return kivDocInfo->GetAccountGold(); }

    // Declared before the game so that it exists when the game is built from its path and is
    // removed only after the game has gone.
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

    // The fallback is told once; the next start finds a sound save and stays silent.
    game->restart();
    game->wait(1);
    EXPECT_FALSE(game->shows("damaged"));
}

TEST_F(DamagedSave, WhatIsNoSaveInItsPlaceIsToldAsLostToo) {
    const std::string save = folder.path() + "/veteran.save";
    const std::vector<std::tuple<const char*, std::function<void()>, const char*>> cases{
        {"deleted", [] {}, "Your last save was missing, so the one before it was loaded."},
        {"a folder", [&] { fs::create_directory(save); }, "Your last save was damaged"},
        {"a link to nowhere", [&] { fs::create_symlink(save + ".gone", save); }, "Your last save was damaged"},
    };
    for (const auto& [kind, make, told] : cases) {
        SCOPED_TRACE(kind);
        // The game is closed before its save is swapped, and the new one starts only after the
        // case has put its thing in place.
        game.reset();
        fs::remove(save);
        make();
        start();
        game->until(told);
        EXPECT_TRUE(game->shows("Progress made since 10 June at"));
        EXPECT_EQ(gold(), 777);
        game->tap("pressedOk");
        // Makes a newer save again on top of the 777 one, so the next case starts from the same
        // two generations.
        game->set("gold 888");
    }
}

TEST_F(DamagedSave, DamagedSettingsAreToldWithTheSave) {
    damage("");
    std::ofstream(folder.path() + "/settings.json") << "{";
    start();
    // The two notices come one after the other: the settings are mentioned only after the save's
    // notice is dismissed and the game started.
    game->until("Your last save was damaged");
    EXPECT_FALSE(game->shows("Your settings"));
    game->tap("pressedOk");
    game->tap("btnStart");
    game->until("Your settings were damaged, so they are back to their defaults.");
    EXPECT_TRUE(fs::exists(folder.path() + "/settings.json.damaged-1"));
}

TEST_F(DamagedSave, DamagedSettingsAloneAreToldAtTheLogin) {
    // Well-formed JSON, but a list: it counts as damaged all the same.
    std::ofstream(folder.path() + "/settings.json") << "[]";
    start();
    game->until("Your settings were damaged, so they are back to their defaults.");
    game->tap("pressedOk");
    game->restart();
    game->wait(1);
    EXPECT_FALSE(game->shows("Your settings"));
}

TEST_F(DamagedSave, ANewGameIsToldWhenNoSaveIsWhole) {
    damage("");
    damage(".previous");
    start();
    game->until("so a new game has begun");
    EXPECT_NE(gold(), 888);
    // Both spoiled files are kept under numbers of their own, so the second does not replace the
    // first.
    EXPECT_TRUE(fs::exists(folder.path() + "/veteran.save.damaged-2"));
}

TEST_F(DamagedSave, AFailedSaveTellsThePlayerWhy) {
    start();
    {
        // The limit lasts until this block ends, so the failing write and its notice both have to
        // happen inside it.
        const SmallDisk disk;
        game->set("gold 5");
        game->until("Your progress could not be saved: File too large.");
    }
    // Each write that fails is logged; on a busy machine a second may fail before the player is told.
    const auto warnings = game->takeWarnings();
    // Each holds for an empty list too, so without this check the two below could pass with
    // nothing logged.
    ASSERT_FALSE(warnings.empty());
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("could not be saved to")));
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr("File too large")));
}

}  // namespace
}  // namespace kiv
