#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/game_core.h"
#include "core/services.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "standin/standin.h"

namespace kiv::standin {
namespace {

namespace fs = std::filesystem;

class Saves : public ::testing::Test {
protected:
    Saves() { director().setWallClock(1'781'094'600); }

    std::unique_ptr<Standin> start(Profile profile = Profile::Veteran) { return makeStandin({profile, folder.path()}); }
    void saveGold(int gold) { start()->set(format("gold %d", gold)); }
    int savedGold() { return start()->core().doc().GetAccountGold(); }
    std::string pathOf(const std::string& ending = "") const { return folder.path() + "/veteran.save" + ending; }
    void overwrite(const std::string& text, const std::string& ending = "") { std::ofstream(pathOf(ending)) << text; }

    Runtime engine;
    TemporaryFolder folder;
    std::string log;
    LogCapture capture{[this](LogLevel, const std::string& line) { log += line + "\n"; }};
};

TEST_F(Saves, ConfirmedStateOutlastsARestartAndLocalChangesDoNot) {
    {
        const auto standin = start();
        standin->set("gold 777");
        standin->set("frontier 47");
        standin->core().doc().SetAccountGold(1);
    }
    const auto standin = start();
    EXPECT_EQ(standin->core().doc().GetAccountGold(), 777);
    EXPECT_EQ(standin->core().doc().GetCastleLastUid(CastleCatalog::Normal), 47);
}

TEST_F(Saves, EachProfileHasItsOwn) {
    saveGold(777);
    EXPECT_EQ(start(Profile::New)->core().doc().GetAccountGold(), 5000);
    EXPECT_EQ(savedGold(), 777);
}

TEST_F(Saves, ADamagedOneIsKeptAsideAndTheOneBeforeItIsUsed) {
    const std::vector<std::string> wrecks{"", R"({"version":1,"state":{"wor)", "[1, 2]", R"({"version":1,"state":{}})",
                                          R"({"version":1,"state":{"world":{},"campaign":{"records":7}}})"};
    int number = 0;
    for (const std::string& wreck : wrecks) {
        saveGold(100 + ++number);
        saveGold(1);
        overwrite(wreck);
        log.clear();
        EXPECT_EQ(savedGold(), 100 + number) << wreck;
        EXPECT_EQ(files().read(pathOf(format(".damaged-%d", number))), wreck);
        EXPECT_NE(log.find("The one before it is used"), std::string::npos) << log;
    }
}

TEST_F(Saves, AWriteCutOffBetweenItsStepsLosesOnlyItself) {
    saveGold(777);
    overwrite(R"({"version":1,"sta)", ".draft");
    fs::rename(pathOf(), pathOf(".previous"));
    EXPECT_EQ(savedGold(), 777);
}

TEST_F(Saves, ANewerVersionIsRefusedAndLeftAlone) {
    saveGold(777);
    const std::string newer = R"({"version":99,"state":{}})";
    overwrite(newer);
    EXPECT_THROW(start(), Error);
    EXPECT_EQ(files().read(pathOf()), newer);
}

TEST_F(Saves, AFullDiskIsReportedAndTheOldSaveSurvives) {
    saveGold(777);
    fs::create_symlink("/dev/full", pathOf(".draft"));
    saveGold(1);
    EXPECT_NE(log.find("could not be saved"), std::string::npos) << log;
    EXPECT_EQ(savedGold(), 777);
}

TEST_F(Saves, ASecondClientIsRefusedUntilTheFirstEnds) {
    auto first = start();
    EXPECT_THROW(start(Profile::New), Error);
    first.reset();
    EXPECT_NO_THROW(start(Profile::New));
}

TEST_F(Saves, ADayThatPassedWhileClosedRenewsTheAttempts) {
    start()->set("attempts 601 3");
    EXPECT_EQ(start()->core().doc().GetCastleBattledNumber(601), 3);
    director().setWallClock(director().wallClock() + 86400);
    EXPECT_EQ(start()->core().doc().GetCastleBattledNumber(601), 0);
}

}  // namespace
}  // namespace kiv::standin
