#include "driver/registry.h"

#include <set>

#include "driver/survey.h"
#include "engine/layout/layout_library.h"
#include "engine/runtime.h"
#include "support/game.h"

namespace kiv {
namespace {

void expectNoFlaws() {
    for (const std::string& flaw : survey::flaws()) ADD_FAILURE() << flaw;
}

/// One control of each name: the hundred icons of a bag all do the same.
std::map<std::string, Control*> controlsByName() {
    std::map<std::string, Control*> controls;
    for (Control* control : survey::liveControls())
        controls.emplace(format("%s %s", survey::describe(*control), control->callbackName()), control);
    return controls;
}

class Screen : public testing::TestWithParam<std::string> {};

TEST_P(Screen, OpensCleanlyAndEveryButtonWorks) {
    const ScreenSample& sample = findScreen(GetParam());
    std::vector<std::string> names;
    {
        Game game(sample.profile);
        game.open(sample.name);
        expectNoFlaws();
        for (const auto& [name, control] : controlsByName()) {
            const auto* button = dynamic_cast<Button*>(control);
            EXPECT_TRUE(!button || button->hasHandler()) << name << " does nothing";
            names.push_back(name);
        }
    }
    for (const std::string& name : names) {
        SCOPED_TRACE("after pressing " + name);
        Game game(sample.profile);
        game.open(sample.name);
        game.tap(*controlsByName().at(name));
        game.wait(1.2);
        expectNoFlaws();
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

TEST(Registry, EveryLayoutIsLoadedBySomeScreen) {
    std::set<std::string> all, used;
    for (const ScreenSample& sample : registeredScreens()) {
        Driver game({.profile = sample.profile});
        game.open(sample.name);
        if (all.empty()) all = runtime().layouts().names();
        used.merge(runtime().layouts().namesUsed());
    }
    for (const std::string& layout : all) EXPECT_TRUE(used.contains(layout)) << "no screen loads " << layout;
}

}  // namespace
}  // namespace kiv
