/*
 * Runs a Standin against real files in a temporary folder and checks what a later start reads back
 * from them. A test usually writes some saves through short-lived clients, then cuts, moves,
 * replaces or removes files while no client runs. It then starts a new client on the same folder
 * and compares its state, the files left there and the log. The clients share the folder and the
 * director's wall clock, so one has to end before the next starts, or the lock refuses the second.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "core/game_core.h"
#include "core/services.h"
#include "engine/engine.h"
#include "engine/runtime.h"
#include "small_disk.h"
#include "standin/save_file.h"
#include "standin/standin.h"

namespace kiv::standin {
namespace {

namespace fs = std::filesystem;

class Saves : public ::testing::Test {
protected:
    // The body runs after the members are built, so the Runtime already exists when the director
    // is asked for. The fixed time gives every test the same date to begin with; the clock tests
    // move on from it.
    Saves() { director().setWallClock(1'781'094'600); }

    // The client holds the folder's lock for as long as the returned pointer lives. A test that
    // keeps one in a variable must end its scope before it calls start, saveGold or savedGold
    // again.
    std::unique_ptr<Standin> start(Profile profile = Profile::Veteran) { return makeStandin({profile, folder.path()}); }
    // The client is a temporary that ends with the statement, so the lock is free again on the
    // next line. Two calls in a row leave the first amount in the save before the last.
    void saveGold(int gold) { start()->set(format("gold %d", gold)); }
    // Reads through a full start rather than from the file, so it also runs the recovery: a
    // damaged save is set aside and a left draft is gone after this call.
    int savedGold() { return start()->core().doc().GetAccountGold(); }
    // The ending picks the file: none for the last save, ".previous" for the one before it,
    // ".draft" for one still being written. The name is the veteran's, so files of another profile
    // are not reached.
    std::string pathOf(const std::string& ending = "") const { return folder.path() + "/veteran.save" + ending; }
    // Goes around the save code and cuts the old text off. The stream is a temporary, so the text
    // is flushed and the file closed before the next statement.
    void overwrite(const std::string& text, const std::string& ending = "") { std::ofstream(pathOf(ending)) << text; }
    /// What each file holds, by a hash that keeps a failure's message short.
    std::map<std::string, std::size_t> contents() const {
        std::map<std::string, std::size_t> held;
        // Keyed by file name, so a file added, removed or renamed changes the map as much as new
        // content does. What cannot be read counts as "?", so take the map while the files are
        // readable.
        for (const auto& entry : fs::directory_iterator(folder.path()))
            held[entry.path().filename()] = std::hash<std::string>{}(files().read(entry.path().string()).value_or("?"));
        return held;
    }

    // The order of these members matters: the engine is built first and goes last, and the log is
    // there before the capture that writes to it and outlives it.
    Runtime engine;
    TemporaryFolder folder;
    std::string log;
    LogCapture capture{[this](LogLevel, const std::string& line) { log += line + "\n"; }};
};

TEST_F(Saves, ConfirmedStateOutlastsARestartAndLocalChangesDoNot) {
    {
        // The inner scope ends the first client before the second asks for the lock.
        const auto standin = start();
        standin->set("gold 777");
        standin->set("frontier 47");
        // Changes the client's own copy without going through a knob, so the restart has to bring
        // back 777 and not 1.
        standin->core().doc().SetAccountGold(1);
    }
    const auto standin = start();
    EXPECT_EQ(standin->core().doc().GetAccountGold(), 777);
    EXPECT_EQ(standin->core().doc().GetCastleLastUid(CastleCatalog::Normal), 47);
}

TEST_F(Saves, EachProfileHasItsOwn) {
    saveGold(777);
    // Both profiles use one folder. The new one must start with its own 5000 and leave the
    // veteran's 777 as it was.
    EXPECT_EQ(start(Profile::New)->core().doc().GetAccountGold(), 5000);
    EXPECT_EQ(savedGold(), 777);
}

TEST_F(Saves, ADamagedOneIsKeptAsideAndTheOneBeforeItIsUsed) {
    // Gives the text of a file that SaveFile itself wrote, so its outer form is right and the
    // fault lies in the state alone. It is written to a folder of its own, and read before that
    // folder goes.
    const auto wholeButWrong = [](const char* state) {
        const TemporaryFolder other;
        SaveFile(other.path(), "any").write(*Json::parse(state));
        return *files().read(other.path() + "/any.save");
    };
    saveGold(123456);
    const std::string whole = *files().read(pathOf());
    // From nothing at all to nearly right: an empty file, JSON of another shape, half a save, one
    // changed digit, and two well-formed files with an unusable state. The digit turns 123456 into
    // 923456, which still parses and is an amount a player could hold, so neither the syntax nor
    // the range gives it away.
    const std::vector<std::string> wrecks{"",
                                          "[1, 2]",
                                          whole.substr(0, whole.size() / 2),
                                          std::string(whole).replace(whole.find("123456"), 1, "9"),
                                          wholeButWrong("{}"),
                                          wholeButWrong(R"({"world":{},"campaign":{"records":7}})")};
    int number = 0;
    for (const std::string& wreck : wrecks) {
        // The second save pushes the first into the place before it, and the wreck then replaces
        // the 1. In the first round 101 must come back, in the second 102, so a copy left from an
        // earlier round cannot pass for the right one.
        saveGold(100 + ++number);
        saveGold(1);
        overwrite(wreck);
        log.clear();
        EXPECT_EQ(savedGold(), 100 + number);
        // The number goes up with each round, so earlier wrecks are kept too, and the bytes must
        // be those that were found.
        EXPECT_EQ(files().read(pathOf(format(".damaged-%d", number))), wreck);
        EXPECT_NE(log.find("The one before it is used"), std::string::npos) << log;
    }
}

// A child changes gold and diamonds together on every frame, so that it is always in the middle of a save.
TEST_F(Saves, AKilledClientRestartsWithAWholeRecentState) {
    int gold = 0;
    saveGold(gold);
    for (int round = 0; round < 6; ++round) {
        const auto before = files().read(pathOf());
        // Taken before the fork, so the child can tell when its parent is gone: getppid then gives
        // another number and the loop ends, rather than leaving a stray process.
        const pid_t parent = getpid();
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto standin = start();
            while (getppid() == parent) {
                // This counts up the child's own copy of the variable. The parent's stays at the
                // amount found in the round before, which is the bound for the check below.
                standin->set(format("gold %d", ++gold));
                standin->set(format("diamonds %d", gold));
                standin->core().update(frameSeconds);
            }
            // Leaves without running destructors or exit handlers, since the fixture here is a
            // copy and its folder is still the parent's.
            _exit(1);
        }
        // Waits for the child's first save, and then for a different moment in each round.
        while (files().read(pathOf()).value_or(*before) == *before) {
            // With WNOHANG the call gives 0 while the child runs. If the child ended early, the
            // file would not change any more and the loop would not end.
            ASSERT_EQ(waitpid(child, nullptr, WNOHANG), 0) << "the child ended by itself";
            usleep(200);
        }
        // The delay grows from 0 in round 0 to 7000 microseconds in round 5, so that the kill
        // meets different steps of a save.
        usleep(static_cast<unsigned>(round) * 1400);
        kill(child, SIGKILL);
        // Waits until the child is really gone, as the next start would be refused while another
        // client holds the folder.
        waitpid(child, nullptr, 0);

        const auto standin = start();
        DocInfo& doc = standin->core().doc();
        // Strictly more, because the loop above saw at least one save by the child, and its first
        // amount is already one higher than the last known.
        EXPECT_GT(doc.GetAccountGold(), gold);
        gold = doc.GetAccountGold();
        // The child sets both to the same number before each update, so two different numbers
        // would mean a mix of two states.
        EXPECT_EQ(doc.GetAccountDiamond(), gold);
    }
    EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
}

TEST_F(Saves, AWriteCutOffBetweenItsStepsLosesOnlyItself) {
    saveGold(777);
    // The draft stops in the middle of a word and the last save has already moved away, so the
    // whole 777 is found under ".previous" alone.
    overwrite(R"({"version":1,"sta)", ".draft");
    fs::rename(pathOf(), pathOf(".previous"));
    EXPECT_EQ(savedGold(), 777);
}

// The three saves in turn hold 777, 888 and 999; each case then moves files to where a cut-off write leaves them.
TEST_F(Saves, AWholeDraftNewerThanTheCurrentSaveIsTaken) {
    struct Case {
        const char* moment;
        // Pairs of endings, from and to, renamed in this order.
        std::vector<std::pair<std::string, std::string>> moves;
        int gold;
    };
    // Before the moves the last save holds 999 and the one before it 888. The first case leaves
    // 999 as the draft and no last save; the second also puts 888 in the last save's place. In the
    // third the draft is the older 888, so 999 stays. In the fourth the 999 is cut short, so 888
    // is what remains.
    const std::vector<Case> cases{
        {"between the two renames", {{"", ".draft"}}, 999},
        {"before the first rename", {{"", ".draft"}, {".previous", ""}}, 999},
        {"a draft older than the save", {{".previous", ".draft"}}, 999},
        {"a draft that is not whole", {{"", ".draft"}}, 888},
    };
    for (const Case& moment : cases) {
        SCOPED_TRACE(moment.moment);
        for (const int gold : {777, 888, 999}) saveGold(gold);
        for (const auto& [from, to] : moment.moves) fs::rename(pathOf(from), pathOf(to));
        // The case that expects 888 is the one whose draft must be broken: its first 40 characters
        // are kept.
        if (moment.gold == 888) overwrite(files().read(pathOf(".draft"))->substr(0, 40), ".draft");
        EXPECT_EQ(savedGold(), moment.gold);
        // The draft must be gone whether it was taken or passed over, and the save after it must
        // work as usual.
        EXPECT_FALSE(fs::exists(pathOf(".draft")));
        saveGold(1);
        EXPECT_EQ(savedGold(), 1);
    }
    EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
}

// A folder where the save before goes stops no save, and loses no copy.
TEST_F(Saves, AFolderInThePlaceOfTheSaveBeforeIsPassedOver) {
    // The inner folder keeps ".previous" from being empty, and a file cannot be renamed over a
    // folder.
    fs::create_directories(pathOf(".previous/photos"));
    for (const int gold : {777, 888, 999}) saveGold(gold);
    EXPECT_EQ(log.find("could not be saved"), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(pathOf(".previous/photos")));
    EXPECT_NE(files().read(pathOf()).value_or("").find("999"), std::string::npos);

    // With the last save broken, 888 can come back only if it was kept under another name, since
    // ".previous" is still the folder.
    overwrite("{");
    EXPECT_EQ(savedGold(), 888);
}

/// What may stand in a file's place in the data folder: each is set aside, and what lies outside is left as it is.
class Strangers {
public:
    struct Kind {
        const char* name;
        std::function<void(const std::string& path)> make;
    };

    // The file outside is a whole save, so a client that followed the link would load it without
    // complaint, and the wrong gold would show it.
    explicit Strangers(const std::string& whole) : whole_(whole) { std::ofstream(outside_.path() + "/kept") << whole; }

    // The lambdas reach the outside folder through this object when they are called, not when the
    // list is built, so it may be declared before the folder. For the same reason the object must
    // outlive their use and not be copied.
    const std::vector<Kind> kinds{
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/photos"); }},
        {"a link to nowhere", [this](const std::string& path) { fs::create_symlink(outside_.path() + "/gone", path); }},
        {"a link to a whole save",
         [this](const std::string& path) { fs::create_symlink(outside_.path() + "/kept", path); }},
    };

    void expectOutsideUntouched() const {
        // Opening a dangling link for writing would create its target, so the missing file must
        // still be missing.
        EXPECT_FALSE(fs::exists(outside_.path() + "/gone"));
        EXPECT_EQ(files().read(outside_.path() + "/kept"), whole_);
    }

private:
    TemporaryFolder outside_;
    std::string whole_;
};

TEST_F(Saves, WhatIsNoFileInTheSavesPlaceIsSetAsideAndTheOneBeforeItIsUsed) {
    saveGold(999);
    // The copy outside holds 999, while the save before the last holds 101 to 103, so the gold
    // tells which one was loaded.
    const Strangers strangers(*files().read(pathOf()));
    int number = 0;
    for (const auto& [kind, make] : strangers.kinds) {
        SCOPED_TRACE(kind);
        saveGold(100 + ++number);
        saveGold(1);
        fs::remove(pathOf());
        make(pathOf());
        log.clear();
        EXPECT_EQ(savedGold(), 100 + number);
        // Asks about the link itself. A plain exists would follow it and answer no for the link to
        // nowhere, even where it was set aside correctly.
        EXPECT_TRUE(fs::exists(fs::symlink_status(pathOf(format(".damaged-%d", number)))));
        EXPECT_NE(log.find("The one before it is used"), std::string::npos) << log;
        strangers.expectOutsideUntouched();
    }
}

TEST_F(Saves, ADeletedOneIsToldAndTheOneBeforeItIsUsed) {
    saveGold(777);
    saveGold(1);
    fs::remove(pathOf());
    // The second save moved 777 to ".previous" before the last one was deleted. There is nothing
    // to set aside here, so the log is what tells the player.
    EXPECT_EQ(savedGold(), 777);
    EXPECT_NE(log.find("The save " + pathOf() + " is missing. The one before it is used."), std::string::npos) << log;
}

// Before, a folder there stopped every save, and a link led the client to write the save or the lock outside.
TEST_F(Saves, WhatStandsAtTheDraftOrTheLockIsSetAsideAndNothingIsWrittenOutside) {
    saveGold(999);
    const Strangers strangers(*files().read(pathOf()));
    for (const std::string& place : {pathOf(".draft"), folder.path() + "/lock"}) {
        // Starts again for each place, because the files set aside are numbered by place:
        // ".draft.aside-1", then "lock.aside-1".
        int number = 0;
        for (const auto& [kind, make] : strangers.kinds) {
            SCOPED_TRACE(place + " holds " + kind);
            // Clears what the last client left, such as its lock file, so that the stranger can be
            // made there. Removing a path that does not exist is no error.
            fs::remove(place);
            make(place);
            saveGold(500 + ++number);
            EXPECT_EQ(savedGold(), 500 + number);
            EXPECT_TRUE(fs::exists(fs::symlink_status(format("%s.aside-%d", place, number))));
            strangers.expectOutsideUntouched();
        }
    }
    EXPECT_EQ(log.find("could not be saved"), std::string::npos) << log;
}

/// While this lives, this thread cannot read the file, as when the game runs as another user than its owner: the
/// file's mode is 000, and the thread gives up the rights by which root reads any file.
class Unreadable {
public:
    explicit Unreadable(const std::string& path) : path_(path) {
        syscall(SYS_capget, &header_, before_.data());
        auto without = before_;
        // Both rights are in the first of the two words. Only the effective set is cut; the
        // permitted one stays, which is what lets the destructor take them back.
        without[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header_, without.data());
        fs::permissions(path_, fs::perms::none);
    }
    // The file must still be at its path. It gets read and write for its owner, whatever its mode
    // was before.
    ~Unreadable() {
        fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
        syscall(SYS_capset, &header_, before_.data());
    }
    Unreadable(const Unreadable&) = delete;
    Unreadable& operator=(const Unreadable&) = delete;

private:
    std::string path_;
    // Version 3 of the call takes two data blocks, hence the array of two. Process 0 means the
    // calling thread.
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> before_{};
};

// A file that cannot be read may be whole: it was taken for a damaged one, and set aside or renamed over.
TEST_F(Saves, AnUnreadableSaveStopsTheStartAndNothingInTheFolderChanges) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string unreadable;
        int goldOnceReadable;
    };
    // In the first case 888 itself cannot be read, and falling back to 777 would lose progress. In
    // the second the last save is broken, and the 777 before it is the one that cannot be read.
    const Case cases[] = {
        {"the last save", [] {}, pathOf(), 888},
        {"the whole save before a damaged last one", [this] { overwrite("{"); }, pathOf(".previous"), 777},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        saveGold(777);
        saveGold(888);
        test.prepare();
        const auto before = contents();
        {
            const Unreadable unreadable(test.unreadable);
            // Makes sure the rights are really gone; otherwise the start would succeed for a
            // reason that has nothing to do with the save code.
            ASSERT_FALSE(files().read(test.unreadable));
            try {
                start();
                ADD_FAILURE() << "the game started";
            } catch (const Error& error) {
                EXPECT_THAT(error.what(),
                            testing::HasSubstr("The save " + test.unreadable + " cannot be read: Permission denied."));
            }
        }
        // Compared after the inner scope, when the file can be read again, as it could when the
        // first map was taken.
        EXPECT_EQ(contents(), before);
        EXPECT_EQ(savedGold(), test.goldOnceReadable);
    }
}

// Before, a newer draft was written over by the next save, a newer save before the last was renamed over, and where
// the last was damaged it was set aside before the newer one was found.
TEST_F(Saves, ANewerVersionAnywhereStopsTheStartAndNothingInTheFolderChanges) {
    const std::string newer = R"({"version":99,"serial":99,"state":{}})";
    struct Case {
        const char* place;
        bool lastDamaged;
    };
    for (const auto [place, lastDamaged] : {Case{"", false}, Case{".draft", false}, Case{".previous", false},
                                            Case{".previous.2", false}, Case{".previous", true}}) {
        SCOPED_TRACE(format("at veteran.save%s%s", place, lastDamaged ? ", the last damaged" : ""));
        saveGold(777);
        saveGold(888);
        overwrite(newer, place);
        // Done after the newer file is in place, and used just with ".previous", so it does not
        // write over the newer one.
        if (lastDamaged) overwrite("{");
        const auto before = contents();
        EXPECT_THAT([&] { start(); },
                    ::testing::ThrowsMessage<Error>(::testing::HasSubstr(
                        format("The save %s was written by a newer Kiv, and is left as it is.", pathOf(place)))));
        EXPECT_EQ(contents(), before);
        // The newer file would stop the saves of the next case as well, so it has to go, and so
        // does the broken last save.
        fs::remove(pathOf(place));
        if (lastDamaged) fs::remove(pathOf());
    }
}

/// `json` with the number at `path` ("items/amounts/0/1") replaced.
Json withNumber(const Json& json, std::string_view path, double value) {
    // Nothing left of the path: this is the number to replace.
    if (path.empty()) return Json(value);
    // Without a slash the whole path is the head and the rest is empty. "items/amounts/0/1" gives
    // "items" and "amounts/0/1"; the last step gives "1" and "". Array places are compared as
    // text, and a step that matches nothing leaves the copy as it was.
    const std::size_t slash = std::min(path.find('/'), path.size());
    const std::string_view head = path.substr(0, slash), rest = path.substr(std::min(slash + 1, path.size()));
    Json copy = json.isArray() ? Json::array() : Json::object();
    for (std::size_t i = 0; i < json.size(); ++i) {
        const bool there = json.isArray() ? std::to_string(i) == head : json.keys()[i] == head;
        const Json item = there ? withNumber(json.items()[i], rest, value) : json.items()[i];
        json.isArray() ? copy.push(item) : copy.set(json.keys()[i], item);
    }
    return copy;
}

// Before, each was taken for whole: some led the core into an overflow or past a table at the start, others when
// the number next changed.
TEST_F(Saves, ANumberOutsideWhatTheGameCanReachMakesTheSaveDamaged) {
    constexpr double highest = 2147483647, lowest = -2147483648;
    struct Case {
        const char* path;
        double value;
    };
    const Case cases[] = {
        {"world/starts", highest},
        {"characters/current", highest},
        {"characters/characters/0/level", highest},
        {"characters/characters/0/level", 61},  // past what the character's career allows
        {"characters/characters/0/exp", highest},
        {"characters/characters/0/exp", -1},
        {"characters/characters/0/role", -1},
        {"characters/characters/0/career", lowest},
        {"characters/characters/0/career", 6},  // a mage's, for a warrior
        {"skills/owned/0/1", lowest},
        {"equipment/pieces/0/level", highest},
        {"equipment/pieces/0/level", lowest},
        {"equipment/pieces/0/prefix", lowest},
        {"equipment/pieces/0/prefix", 999},
        {"equipment/next", highest},
        {"partners/owned/0/kind", highest},
        {"partners/owned/0/kind", 0},
        {"partners/owned/0/level", lowest},
        {"partners/owned/0/star", highest},
        {"partners/owned/0/star", 1},  // below the kind's first star
        {"guilds/guilds/0/level", highest},
        {"vip/exp", highest},
        {"vip/level", -1},
        {"mail/lastId", highest},
        {"tasks/activitiesFrom", highest},
        {"tasks/signInDays", highest},
        {"items/amounts/1/1", -1},
        {"items/amounts/1/1", 0.5},
        {"equipment/pieces/0/exp", 1e12},                 // past what the field can hold
        {"items/staminaSince", 9.223372036854775808e18},  // rounds to just past the largest
    };
    saveGold(888);
    const Json whole = (*Json::parse(*files().read(pathOf())))["state"];
    // The cases below mark their saves through "items/amounts/0/1", so this first proves that the
    // path leads to the gold.
    ASSERT_EQ(whole["items"]["amounts"].at(0).at(1).asInt(), 888);
    int number = 0;
    for (const auto& [path, value] : cases) {
        SCOPED_TRACE(format("%s at %s", path, Json(value).dump()));
        // Its gold tells it apart from the whole save before it.
        SaveFile(folder.path(), "veteran").write(withNumber(withNumber(whole, path, value), "items/amounts/0/1", 1));
        log.clear();
        EXPECT_EQ(savedGold(), 888);
        EXPECT_TRUE(fs::exists(pathOf(format(".damaged-%d", ++number))));
        EXPECT_NE(log.find("The one before it is used"), std::string::npos) << log;
    }
}

// Before, 2,147,483,647 gold stood as it was read, and the next gain dropped it to the cap.
TEST_F(Saves, AnAmountPastTheCapIsHeldToIt) {
    saveGold(888);
    const Json whole = (*Json::parse(*files().read(pathOf())))["state"];
    // Unlike the numbers above, too large an amount does not condemn the save: it is cut to
    // 999,999,999 and the log stays quiet.
    SaveFile(folder.path(), "veteran").write(withNumber(whole, "items/amounts/0/1", 2147483647));
    EXPECT_EQ(savedGold(), 999'999'999);
    EXPECT_EQ(log.find("damaged"), std::string::npos) << log;
}

TEST_F(Saves, AFullDiskIsReportedAndTheOldSaveSurvives) {
    saveGold(777);
    // A save that fits in the room would be written without trouble and prove nothing.
    ASSERT_GT(files().read(pathOf())->size(), SmallDisk::room);
    {
        // The limit holds for the whole process, so it is lifted at the end of this scope, before
        // the next start.
        const SmallDisk disk;
        saveGold(1);
    }
    EXPECT_NE(log.find("could not be saved to " + pathOf() + ": File too large"), std::string::npos) << log;
    EXPECT_EQ(savedGold(), 777);
    EXPECT_FALSE(fs::exists(pathOf(".draft")));
}

TEST_F(Saves, ASecondClientIsRefusedUntilTheFirstEnds) {
    auto first = start();
    // The lock belongs to the folder and not to the profile: a new player's client is refused
    // beside the veteran's.
    EXPECT_THROW(start(Profile::New), Error);
    // Deleting the lock file must not let a second client in while the first still runs.
    fs::remove(folder.path() + "/lock");
    EXPECT_THROW(start(Profile::New), Error) << "the lock file was deleted";
    first.reset();
    EXPECT_NO_THROW(start(Profile::New));
}

TEST_F(Saves, ABrokenTableIsNamedWithItsRowAndCostsNoSave) {
    saveGold(777);
    const TemporaryFolder patch;
    files().addSearchPath(patch.path(), true);
    for (const char* row : {R"({"id": 1, "name": "Twin"})", R"({"id": 9000, "name": "Lost", "front": 5})",
                            R"({"id": 9000, "name": "Empty", "drops": [{"item": 999}]})", R"({"id": "one"})"}) {
        // The sound row comes first, so the bad one is row 2 in the message, counted from 1.
        writeFileAtomically(patch.path() + "/tables/mode_stages.json",
                            format(R"([{"id": 1000, "catalog": 4, "name": "Fine"}, %s])", row));
        EXPECT_THAT([&] { start(); }, ::testing::ThrowsMessage<Error>(::testing::HasSubstr("mode_stages.json, row 2")))
            << row;
    }
    // The next start needs the sound tables again, and the 777 must have outlived the four failed
    // starts.
    files().removeSearchPath(patch.path());
    EXPECT_EQ(savedGold(), 777);
}

TEST_F(Saves, ADayThatPassedWhileClosedRenewsTheAttempts) {
    start()->set("attempts 601 3");
    EXPECT_EQ(start()->core().doc().GetCastleBattledNumber(601), 3);
    // No client runs while the day passes, so the new start has to notice it from the saved date.
    director().setWallClock(director().wallClock() + 86400);
    EXPECT_EQ(start()->core().doc().GetCastleBattledNumber(601), 0);
}

// The machine's clock goes back a day, or a year after a year on, and then forward to half an hour after the start.
TEST_F(Saves, AClockMovedBackRunsNoDayTwiceAndRegrowsNothingForIt) {
    const std::int64_t began = director().wallClock();
    constexpr std::int64_t day = 86400;
    // Each call is a start of its own, so asking for the date also lets the client see the clock
    // as it stands.
    const auto date = [this] { return start()->core().doc().GetInfoGMTTime(); };
    const ServerDate today = date();
    {
        const auto standin = start();
        standin->set("attempts 601 3");
        standin->set("stamina 10");
    }
    director().setWallClock(began - day);
    // The clock says yesterday, but the date the player has already seen stays.
    EXPECT_EQ(date(), today);
    director().setWallClock(began + 1800);
    {
        const auto standin = start();
        EXPECT_EQ(standin->core().doc().GetCastleBattledNumber(601), 3);
        // From 10 to 15 is what half an hour brings. Had the start on the day before moved the
        // count's beginning back, a whole day more would have regrown.
        EXPECT_EQ(standin->core().doc().GetAccountEnergy().x, 15);
    }

    director().setWallClock(began + 365 * day);
    const ServerDate yearOn = date();
    EXPECT_NE(yearOn, today);
    director().setWallClock(began + 1800);
    // The same rule after a jump ahead: once a client has started a year on, that date holds even
    // when the clock returns.
    EXPECT_EQ(date(), yearOn);
}

}  // namespace
}  // namespace kiv::standin
