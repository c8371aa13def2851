#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "app/play.h"
#include "engine/platform/data_home.h"
#include "engine/platform/files.h"
#include "engine/platform/window.h"

namespace kiv {
namespace {

namespace fs = std::filesystem;

/// Sets these variables, or unsets those given no value, while it lives.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            if (const char* was = std::getenv(name.c_str())) {
                kept_[name] = was;
            } else {
                kept_[name] = std::nullopt;
            }
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
    }
    ~Environment() {
        for (const auto& [name, value] : kept_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::map<std::string, std::optional<std::string>> kept_;
};

// Without HOME the saves went under the folder that the client was started from, so that a start from another folder
// began a new game without a word; and a relative XDG_DATA_HOME was taken from the current folder too.
TEST(DataFolder, FollowsTheConventionWithoutHomeOrWithARelativeDataHome) {
    const passwd* account = getpwuid(getuid());
    ASSERT_TRUE(account && account->pw_dir[0] == '/');
    const std::string own = std::string(account->pw_dir) + "/.local/share/kiv";
    using Value = std::optional<std::string>;
    const struct {
        Value home, dataHome;
        std::string folder;
    } cases[] = {
        {"/home/ada", std::nullopt, "/home/ada/.local/share/kiv"},
        {"/home/ada", "/srv/data", "/srv/data/kiv"},
        {"/home/ada", "", "/home/ada/.local/share/kiv"},
        {"/home/ada", "data", "/home/ada/.local/share/kiv"},
        {std::nullopt, std::nullopt, own},
        {std::nullopt, "./data", own},
        {"", std::nullopt, own},
        {"ada", std::nullopt, own},
        {std::nullopt, "/srv/data", "/srv/data/kiv"},
    };
    for (const auto& [home, dataHome, folder] : cases) {
        const Environment environment({{"HOME", home}, {"XDG_DATA_HOME", dataHome}});
        EXPECT_EQ(defaultDataFolder("kiv"), folder) << home.value_or("(unset)") << ", " << dataHome.value_or("(unset)");
    }
}

// A start without a display wrote a new game's save, the settings and a lock before it stopped with its message.
TEST(Start, WithoutADisplayLeavesTheDataFolderAsItFoundIt) {
    // Only X is tried, so that no other display is found on any machine.
    const Environment environment(
        {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "x11"}});
    const TemporaryFolder folder;
    const fs::path data = fs::path(folder.path()) / "kiv";
    for (const bool existed : {false, true}) {
        if (existed) writeFileAtomically((data / "kept").string(), "the player's");
        try {
            play({.game = {.dataDir = data.string()}});
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("no display"));
        }
        std::vector<std::string> found;
        if (fs::exists(data)) {
            for (const auto& entry : fs::directory_iterator(data)) found.push_back(entry.path().filename().string());
        }
        EXPECT_EQ(found, existed ? std::vector<std::string>{"kept"} : std::vector<std::string>{});
        EXPECT_EQ(fs::exists(data), existed);
    }
}

std::string contentOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The names in a folder, or none if there is none.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Nor may a start whose display opens, but whose window cannot be drawn in, leave behind the new game that it built
// meanwhile; and a game that was there stays.
TEST(Start, AWindowThatCannotBeDrawnInLeavesOnlyWhatWasThere) {
    const Environment environment({{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so"}});
    try {
        const Window window({});
        GTEST_SKIP() << "a window opened all the same";
    } catch (const Error&) {
    }
    const TemporaryFolder folder;
    const fs::path data = fs::path(folder.path()) / "kiv";
    const auto start = [&] {
        EXPECT_THROW(play({.game = {.dataDir = data.string()}}), Error);
        return namesIn(data);
    };
    EXPECT_EQ(start(), std::set<std::string>{});
    EXPECT_FALSE(fs::exists(data));

    Application(Application::Options{.dataDir = data.string()}).finish();
    writeFileAtomically((data / "kept").string(), "the player's");
    const std::set<std::string> before = namesIn(data);
    const std::string save = contentOf(data / "new.save");
    const std::set<std::string> after = start();
    EXPECT_TRUE(std::ranges::includes(after, before));
    for (const std::string& name : after) {
        if (!before.contains(name)) EXPECT_EQ(contentOf(data / name), save) << name;
    }
}

}  // namespace
}  // namespace kiv
