#include "driver/registry.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "client/frame/globals.h"
#include "driver/survey.h"
#include "engine/layout/layout_library.h"
#include "engine/runtime.h"
#include "engine/scene/director.h"
#include "support/game.h"

namespace kiv {
namespace {

void expectNoFlaws() {
    for (const std::string& flaw : survey::flaws()) ADD_FAILURE() << flaw;
}

/// A press and what came of it: the requests sent, whether it opened or closed a popup, and the whole state that the
/// client saved as it ended.
struct Outcome {
    std::vector<std::string> requests;
    bool movedPopups = false;
    std::string saved;
};

/// The popups on show: the layouts that lie on the scene at the dialogs' layer or above it.
std::multiset<std::string> popupsShown() {
    std::multiset<std::string> shown;
    if (const Scene* scene = director().runningScene()) {
        for (const Node* child : scene->children()) {
            const auto* layout = dynamic_cast<const Layout*>(child);
            if (layout && child->visible() && child->zOrder() >= DlgLayerZ) shown.insert(layout->layoutName());
        }
    }
    return shown;
}

/// How a control is pressed: once, or twice as a finger that bounces.
enum class Presses { Once, TwiceInOneFrame, TwiceWithin50Ms };

constexpr int framesIn50Ms = 3;
/// From the first touch to the look at the outcome: a second and a half.
constexpr int settleFrames = 90;

/// A control of the screen by its place among the live controls, which are the same in every fresh game.
struct Found {
    std::string name;
    std::size_t index;
};

/// The live controls grouped by what they are: the hundred icons of a bag all do the same.
std::vector<std::vector<Found>> controlsByKind() {
    std::vector<std::vector<Found>> kinds;
    std::map<std::string, std::size_t> kindOf;
    const std::vector<Control*> controls = survey::liveControls();
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const std::string kind = format("%s %s", survey::describe(*controls[index]), controls[index]->callbackName());
        const auto [place, added] = kindOf.emplace(kind, kinds.size());
        if (added) kinds.emplace_back();
        kinds[place->second].push_back({format("%s #%d", kind, index + 1), index});
    }
    return kinds;
}

/// A fresh game on a data folder of its own, with the screen open.
struct Opened {
    explicit Opened(const ScreenSample& sample)
        : game(std::in_place, Game::Options{.profile = sample.profile, .dataDir = data.path()}) {
        game->open(sample.name);
    }

    const TemporaryFolder data;
    std::optional<Game> game;
};

/// Presses the control in a game that has just opened the screen, and lets the client end. `settled` looks at the
/// screen before it does.
Outcome press(Opened& opened, const ScreenSample& sample, const Found& found, Presses presses,
              const std::function<void()>& settled = {}) {
    Outcome outcome;
    {
        Game& game = *opened.game;
        const std::vector<Control*> controls = survey::liveControls();
        if (found.index >= controls.size()) throw Error(format("%s is no longer there", found.name));
        Control* control = controls[found.index];
        const std::multiset<std::string> popupsBefore = popupsShown();
        game.clearJournal();
        // Each way of pressing lifts the first touch in the same frame and is looked at in the same frame after it,
        // so that what runs on by the clock, a fight for one, has run as long.
        const std::int64_t start = director().frameCount();
        if (presses == Presses::Once) {
            game.quickTap(*control);
        } else {
            game.doubleTap(*control, presses == Presses::TwiceInOneFrame ? 0 : framesIn50Ms - 1);
        }
        game.frames(static_cast<int>(start + settleFrames - director().frameCount()));
        if (settled) settled();
        outcome.movedPopups = popupsShown() != popupsBefore;
        for (const std::string& line : game.journal()) {
            if (line.starts_with("request ")) outcome.requests.push_back(line);
        }
        if (!settled) game.takeWarnings();
    }
    opened.game.reset();
    const std::string file = sample.profile == Profile::Veteran ? "/veteran.save" : "/new.save";
    const auto save = Json::parse(readFile(opened.data.path() + file).value_or(""));
    if (save) outcome.saved = (*save)["state"].dump();
    return outcome;
}

/// Presses the control in a fresh game.
Outcome press(const ScreenSample& sample, const Found& found, Presses presses,
              const std::function<void()>& settled = {}) {
    Opened opened(sample);
    return press(opened, sample, found, presses, settled);
}

/// The stretch around the first place where two saves differ.
std::string whereTheyDiffer(const std::string& once, const std::string& twice) {
    const auto [at, other] = std::ranges::mismatch(once, twice);
    const auto from = static_cast<std::size_t>(std::max<std::ptrdiff_t>(at - once.begin() - 60, 0));
    return format("\n  once:  ...%s...\n  twice: ...%s...", once.substr(from, 120), twice.substr(from, 120));
}

/// A press that sent a request, or opened or closed a popup under the finger, must send the same, and leave the same
/// save, for a finger that bounces.
void expectBounceChangesNothing(const ScreenSample& sample, const Found& found, const Outcome& once) {
    SCOPED_TRACE(found.name);
    for (const Presses twice : {Presses::TwiceInOneFrame, Presses::TwiceWithin50Ms}) {
        SCOPED_TRACE(twice == Presses::TwiceInOneFrame ? "twice in one frame" : "twice within 50 ms");
        const Outcome outcome = press(sample, found, twice);
        EXPECT_EQ(outcome.requests, once.requests);
        EXPECT_TRUE(outcome.saved == once.saved)
            << "the saved states differ: " << whereTheyDiffer(once.saved, outcome.saved);
    }
}

class Screen : public testing::TestWithParam<std::string> {};

// Every kind of control is pressed once. Each control of a kind that sends a request is pressed twice as well, since
// the packs of a store differ in what may be bought twice; of a kind that opens or closes a popup, the first is.
TEST_P(Screen, OpensCleanlyAndEveryButtonWorks) {
    const ScreenSample& sample = findScreen(GetParam());
    std::vector<std::vector<Found>> kinds;
    // The game in which the controls are counted is as fresh as any other: the first of them is pressed there.
    std::optional<Outcome> firstPressed;
    {
        Opened opened(sample);
        expectNoFlaws();
        for (Control* control : survey::liveControls()) {
            const auto* button = dynamic_cast<Button*>(control);
            EXPECT_TRUE(!button || button->hasHandler())
                << survey::describe(*control) << " " << control->callbackName() << " does nothing";
        }
        kinds = controlsByKind();
        if (!kinds.empty()) {
            SCOPED_TRACE("after pressing " + kinds.front().front().name);
            firstPressed = press(opened, sample, kinds.front().front(), Presses::Once, expectNoFlaws);
        }
    }
    for (const std::vector<Found>& kind : kinds) {
        SCOPED_TRACE("after pressing " + kind.front().name);
        const Outcome first =
            &kind == &kinds.front() ? *firstPressed : press(sample, kind.front(), Presses::Once, expectNoFlaws);
        if (HasFailure()) break;
        if (first.requests.empty() && !first.movedPopups) continue;
        expectBounceChangesNothing(sample, kind.front(), first);
        if (first.requests.empty()) continue;
        for (std::size_t other = 1; other < kind.size() && !HasFailure(); ++other) {
            const Outcome once = press(sample, kind[other], Presses::Once);
            if (!once.requests.empty()) expectBounceChangesNothing(sample, kind[other], once);
        }
        if (HasFailure()) break;
    }
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const ScreenSample& sample : registeredScreens()) names.push_back(sample.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Each, Screen, testing::ValuesIn(screenNames()), [](const auto& sample) {
    std::string name = sample.param;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

/// The walk over every screen for the layouts that they load is cut into shards, which the test runner runs side by
/// side and each of which leaves a record in the folder that it names; run in one program, the check walks itself.
constexpr int walkShards = 16;

std::optional<std::string> walkRecords() {
    const char* folder = std::getenv("KIV_LAYOUT_RECORDS");
    if (!folder || !*folder) return std::nullopt;
    return std::string(folder);
}

std::string recordOf(const std::string& folder, int shard) { return format("%s/shard-%d", folder, shard); }

/// The layouts that every shard-th screen, from the given one on, loads as it opens.
std::set<std::string> layoutsLoadedByShard(int shard) {
    std::set<std::string> used;
    const std::vector<ScreenSample>& screens = registeredScreens();
    for (auto index = static_cast<std::size_t>(shard); index < screens.size(); index += walkShards) {
        Driver game({.profile = screens[index].profile});
        game.open(screens[index].name);
        used.merge(runtime().layouts().namesUsed());
    }
    return used;
}

class LayoutWalk : public testing::TestWithParam<int> {};

TEST_P(LayoutWalk, RecordsWhatItsScreensLoad) {
    const std::optional<std::string> folder = walkRecords();
    if (!folder) GTEST_SKIP() << "run in one program, the check walks every screen itself";
    std::string lines;
    for (const std::string& layout : layoutsLoadedByShard(GetParam())) lines += layout + '\n';
    std::string error;
    ASSERT_TRUE(writeFileAtomically(recordOf(*folder, GetParam()), lines, &error)) << error;
}

INSTANTIATE_TEST_SUITE_P(Shard, LayoutWalk, testing::Range(0, walkShards));

TEST(Registry, EveryLayoutIsLoadedBySomeScreen) {
    std::set<std::string> used;
    std::vector<int> unrecorded;
    const std::optional<std::string> folder = walkRecords();
    for (int shard = 0; shard < walkShards; ++shard) {
        if (!folder) {
            used.merge(layoutsLoadedByShard(shard));
            continue;
        }
        const std::string record = recordOf(*folder, shard);
        const std::optional<std::string> lines = readFile(record);
        // Read once, so that a later check never takes a record left from an earlier walk.
        std::filesystem::remove(record);
        if (!lines) unrecorded.push_back(shard);
        for (const std::string& layout : split(lines.value_or(""), "\n")) {
            if (!layout.empty()) used.insert(layout);
        }
    }
    ASSERT_TRUE(unrecorded.empty()) << "no record from the shards " << testing::PrintToString(unrecorded);
    const Runtime engine;
    for (const std::string& layout : runtime().layouts().names()) {
        EXPECT_TRUE(used.contains(layout)) << "no screen loads " << layout;
    }
}

}  // namespace
}  // namespace kiv
