#include <filesystem>

#include "driver/registry.h"
#include "driver/survey.h"
#include "engine/runtime.h"
#include "support/game.h"

namespace kiv {
namespace {

/// A press and what came of it: the requests sent and the whole state that the client saved as it ended.
struct Outcome {
    std::vector<std::string> requests;
    std::string saved;
};

/// How a control is pressed: once, or twice as a finger that bounces.
enum class Presses { Once, TwiceInOneFrame, TwiceWithin50Ms };

constexpr int framesIn50Ms = 3;

/// A control of the screen by its place among the live controls, in the order in which the survey finds them.
struct Found {
    std::string name;
    std::size_t index;
};

/// The live controls, the same ones of a fresh game each time, grouped by what they are: the hundred icons of a bag
/// are one kind of control.
std::vector<std::vector<Found>> controlsByKind(const ScreenSample& sample) {
    Game game(sample.profile);
    game.open(sample.name);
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

Outcome press(const ScreenSample& sample, const Found& found, Presses presses) {
    const TemporaryFolder data;
    Outcome outcome;
    {
        Game game({.profile = sample.profile, .dataDir = data.path()});
        game.open(sample.name);
        const std::vector<Control*> controls = survey::liveControls();
        if (found.index >= controls.size()) throw Error(format("%s is no longer there", found.name));
        Control* control = controls[found.index];
        game.clearJournal();
        if (presses == Presses::Once) {
            game.tap(*control);
        } else {
            game.doubleTap(*control, presses == Presses::TwiceInOneFrame ? 0 : framesIn50Ms - 1);
        }
        game.wait(1.5);
        for (const std::string& line : game.journal()) {
            if (line.starts_with("request ")) outcome.requests.push_back(line);
        }
        game.takeWarnings();
    }
    const std::string file = sample.profile == Profile::Veteran ? "/veteran.save" : "/new.save";
    const auto save = Json::parse(readFile(data.path() + file).value_or(""));
    if (save) outcome.saved = (*save)["state"].dump();
    return outcome;
}

void expectBounceChangesNothing(const ScreenSample& sample, const Found& found, const Outcome& once) {
    SCOPED_TRACE(found.name);
    for (const Presses twice : {Presses::TwiceInOneFrame, Presses::TwiceWithin50Ms}) {
        SCOPED_TRACE(twice == Presses::TwiceInOneFrame ? "twice in one frame" : "twice within 50 ms");
        const Outcome outcome = press(sample, found, twice);
        EXPECT_EQ(outcome.requests, once.requests);
        EXPECT_TRUE(outcome.saved == once.saved) << "the saved states differ";
    }
}

class RequestButtons : public testing::TestWithParam<std::string> {};

// Each control of a kind that sends a request is tried, since the packs of a store differ in what may be bought twice.
TEST_P(RequestButtons, SendOnceForABouncingFinger) {
    const ScreenSample& sample = findScreen(GetParam());
    for (const std::vector<Found>& kind : controlsByKind(sample)) {
        const Outcome first = press(sample, kind.front(), Presses::Once);
        if (first.requests.empty()) continue;
        expectBounceChangesNothing(sample, kind.front(), first);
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

INSTANTIATE_TEST_SUITE_P(Each, RequestButtons, testing::ValuesIn(screenNames()), [](const auto& sample) {
    std::string name = sample.param;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

}  // namespace
}  // namespace kiv
