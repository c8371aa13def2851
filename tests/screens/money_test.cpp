#include <filesystem>

#include "driver/registry.h"
#include "driver/survey.h"
#include "engine/runtime.h"
#include "support/game.h"

namespace kiv {
namespace {

/// A press and what came of it: the requests sent and the saved state after the client ended.
struct Outcome {
    std::vector<std::string> requests;
    std::string saved;
};

/// How a money button is pressed: once, or twice as a finger that bounces.
enum class Presses { Once, TwiceInOneFrame, TwiceWithin50Ms };

constexpr int framesIn50Ms = 3;

/// The controls of the screen whose press pays or gains, in the order in which the survey finds them. Each of a list
/// is one: the packs of a store differ in what may be bought twice.
std::vector<Control*> guardedControls() {
    std::vector<Control*> guarded;
    for (Control* control : survey::liveControls()) {
        if (control->hasPressGate()) guarded.push_back(control);
    }
    return guarded;
}

std::vector<std::string> moneyButtons(const ScreenSample& sample) {
    Game game(sample.profile);
    game.open(sample.name);
    std::vector<std::string> names;
    for (Control* control : guardedControls()) {
        names.push_back(format("%s %s #%d", survey::describe(*control), control->callbackName(), names.size() + 1));
    }
    return names;
}

Outcome press(const ScreenSample& sample, const std::string& button, Presses presses) {
    const TemporaryFolder data;
    Outcome outcome;
    {
        Game game({.profile = sample.profile, .dataDir = data.path()});
        game.open(sample.name);
        const std::vector<Control*> guarded = guardedControls();
        const std::size_t number = std::stoul(button.substr(button.rfind('#') + 1));
        if (number > guarded.size()) throw Error(format("%s is no longer there", button));
        Control* control = guarded[number - 1];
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

class MoneyButtons : public testing::TestWithParam<std::string> {};

TEST_P(MoneyButtons, PayOnceForABouncingFinger) {
    const ScreenSample& sample = findScreen(GetParam());
    for (const std::string& button : moneyButtons(sample)) {
        SCOPED_TRACE(button);
        const Outcome once = press(sample, button, Presses::Once);
        for (const Presses twice : {Presses::TwiceInOneFrame, Presses::TwiceWithin50Ms}) {
            SCOPED_TRACE(twice == Presses::TwiceInOneFrame ? "twice in one frame" : "twice within 50 ms");
            const Outcome outcome = press(sample, button, twice);
            EXPECT_EQ(outcome.requests, once.requests);
            EXPECT_TRUE(outcome.saved == once.saved) << "the saved states differ";
        }
    }
}

std::vector<std::string> screenNames() {
    std::vector<std::string> names;
    for (const ScreenSample& sample : registeredScreens()) names.push_back(sample.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Each, MoneyButtons, testing::ValuesIn(screenNames()), [](const auto& sample) {
    std::string name = sample.param;
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    return name;
});

}  // namespace
}  // namespace kiv
