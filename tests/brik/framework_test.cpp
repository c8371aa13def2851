/*
 * Checks how the module framework loads modules, delivers events, routes server messages and
 * expands server texts. The tests with a facade of their own let controllers and models write to a
 * shared trace, so that one comparison proves both what ran and in which order. The tests with a
 * `Game` look for logged messages instead, because many faults are reported there rather than
 * thrown. The last test feeds random text to the router and to the text expansion.
 */
#include <algorithm>

#include "client/mvc/modules/base/base.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

using Lines = std::vector<std::string>;

/// A module that writes down what happens to it, and whose first event sends its second.
class Probe final : public brik::Controller {
public:
    // The handlers keep references to the facade and the trace, so both must outlive the module.
    Probe(brik::Facade& facade, Lines& trace) : trace_(trace) {
        trace.push_back("controller");
        action("probe_open", [&](const brik::ModuleNote& note) {
            trace.push_back(format("open %d %s", note.bodyAs<int>(), note.type.text()));
            // Sent from inside a handler: "inner" must land between "open" and "opened", which
            // shows that a nested event is not put off.
            facade.send("probe_inner");
            trace.push_back("opened");
        });
        action("probe_inner", [&](const brik::ModuleNote&) { trace.push_back("inner"); });
    }

    void onRegister() override { trace_.push_back("onRegister"); }

private:
    Lines& trace_;
};

// `events` is what the module declares, which a test may make longer or shorter than what `Probe`
// handles. The two factories write to the trace only when they run, which tells registering from
// loading.
void registerProbe(brik::Facade& facade, Lines& trace, std::vector<std::string_view> events) {
    facade.registerModules(
        {{"probe",
          std::move(events),
          {[&] { return std::make_unique<Probe>(facade, trace); }, [&] { trace.push_back("model"); }}}});
}

// Compares whole messages, so a line that merely contains the text does not count.
bool said(const Game& game, std::string_view line) { return std::ranges::count(game.messages(), line) > 0; }

TEST(Framework, TheFirstEventLoadsTheModuleAndNestedSendsFinishFirst) {
    brik::Facade facade;
    Lines trace;
    registerProbe(facade, trace, {"probe_open", "probe_inner", "probe_unhandled"});
    // Registering alone builds nothing.
    EXPECT_TRUE(trace.empty());

    facade.send("probe_open");
    // Declared but without a handler: it leaves no trace and raises no error.
    facade.send("probe_unhandled");
    facade.send("probe_open", 7, 2);
    // The load steps appear once, although three events were sent. An event without a body reads
    // as 0 and without a type as "nil".
    EXPECT_EQ(trace, (Lines{"controller", "onRegister", "model", "open 0 nil", "inner", "opened", "open 7 2", "inner",
                            "opened"}));
}

TEST(Framework, AHandlerForAnUndeclaredEventStopsTheModuleFromLoading) {
    brik::Facade facade;
    Lines trace;
    // `Probe` also handles "probe_inner", which is not declared here.
    registerProbe(facade, trace, {"probe_open"});
    EXPECT_THROW(facade.send("probe_open"), Error);
    EXPECT_FALSE(facade.isLoaded("probe"));
    // The constructor ran, but neither `onRegister` nor the model followed.
    EXPECT_EQ(trace, Lines{"controller"});
}

TEST(Framework, UnknownEventsAreLoggedAndAModuleWithoutPartsFails) {
    Game game;
    brik::send(EVENT_APP_START);
    EXPECT_TRUE(said(game, "通知事件[app_start]未注册"));
    EXPECT_THROW(brik::send(""), Error);
    EXPECT_THROW(brik::send(g_Event.shopMainGroup.open), Error);
}

TEST(Framework, AnEventReachesItsModulesInTheOrderOfTheirRegistration) {
    struct Listener final : brik::Controller {
        explicit Listener(Lines& trace) {
            // The name is read when the event arrives, not while the controller is being built.
            action("shared", [this, &trace](const brik::ModuleNote&) { trace.push_back(moduleName()); });
        }
    };
    Lines trace;
    const brik::ModuleParts parts{[&] { return std::make_unique<Listener>(trace); }, [&] { trace.push_back("model"); }};
    brik::Facade facade;
    // Leaves out only the model of "alpha"; its controller still hears the event.
    facade.skip("alpha", {.model = true});
    // "omega" stands before "alpha" so that sorting by name would fail the test. The entry without
    // a name must add nothing to the trace, neither a line of its own nor a second "model".
    facade.registerModules({{"omega", {"shared"}, parts}, {"", {"shared"}, parts}, {"alpha", {"shared"}, parts}});
    facade.send("shared");
    EXPECT_EQ(trace, (Lines{"model", "omega", "alpha"}));
}

TEST(Framework, FaultyEventTablesAreReported) {
    Game game;
    brik::Facade facade;
    // Registration throws, yet the facade stays usable, and the checks below still find the faulty
    // entries by name. Events are counted from 1 in the report.
    EXPECT_THROW(facade.registerModules({{"mute", {}, {}}, {"probe", {"probe_open", ""}, {}}}), Error);
    facade.events().checkEvents();
    EXPECT_EQ(facade.events().getListeners("stranger"), nullptr);

    EXPECT_TRUE(said(game, "modules_init_中<mute>模块注册事件为空"));
    EXPECT_TRUE(said(game, R"(mvc.modules.probe.probe_e: event 2, after "probe_open", has no name)"));
    EXPECT_TRUE(said(game, "module [stranger] has no controller"));
}

TEST(Framework, ViewsAreFoundByNameAndCentredUnlessToldOtherwise) {
    Game game;
    EXPECT_NE(app::view("login")(), nullptr);
    EXPECT_THROW(app::view("login", "nothing"), Error);
    EXPECT_THROW(app::view("shopMainGroup"), Error);

    // The same view is built twice: centred by default, and left at the origin when asked to stay
    // as laid out.
    EXPECT_EQ(makeNode<baseView>("GuideHand")->position(), canvasCenter);
    EXPECT_EQ(makeNode<baseView>("GuideHand", baseView::Place::AsLaidOut)->position(), Vec2());
}

TEST(Route, ReachesOnlyTheOperationsThatAServiceDefines) {
    Game game;
    int received = 0;
    // Only entries of `operations` can be reached by a message, and the handler gets the value of
    // "param".
    brik::facade().loadService("chat")->operations["ping"] = [&](const Json& param) { received = param.asInt(); };
    brik::route(R"({"act": "chat.ping", "param": 5})");
    EXPECT_EQ(received, 5);

    // None of these is an entry of `operations`, so each ends in a message instead of a call.
    for (const char* inherited : {"send", "new", "request"}) {
        brik::route(format(R"({"act": "chat.%s"})", inherited));
        EXPECT_TRUE(said(game, format("need a function [%s] in service [chat]", inherited)));
    }
    // A path in place of a service, a name that is no service, and JSON that is no object are
    // turned away alike.
    for (const char* text : {R"({"act": "../chat.ping"})", R"({"act": "shopMainGroup.x"})", "[1]"}) {
        brik::route(text);
        EXPECT_TRUE(said(game, format("Wrong aciton: %s", text)));
    }
}

TEST(ServerText, ExpandsLanguageIdsOrStaysAsItIs) {
    Game game;
    // Lets the cases below write "|" for the real tag.
    const auto tagged = [](std::string_view text) { return replaceAll(text, "|", g_languageIdTag); };
    const std::string pattern = language(5354);
    // Without a placeholder in this text, the replacements below would prove nothing.
    ASSERT_NE(pattern.find("%d"), std::string::npos);

    // Text ahead of the first tag is dropped, and with no argument the placeholder stays.
    EXPECT_EQ(g_getContent(tagged("dropped|5354")), pattern);
    EXPECT_EQ(g_getContent(tagged("|5354|12")), replaceAll(pattern, "%d", "12"));
    // Arguments beyond the placeholders are ignored, even one that is no number.
    EXPECT_EQ(g_getContent(tagged("|5354|12|2|3|4|x")), replaceAll(pattern, "%d", "12"));
    // No tag, no id, a bad id, an empty or unfit argument, and an id too large for an int: each
    // leaves the whole text as it came.
    for (const char* text : {"plain %s", "|", "|abc|1", "|5354|", "|5354|%n", "|99999999999999"}) {
        EXPECT_EQ(g_getContent(tagged(text)), tagged(text));
    }
}

TEST(ServerText, MangledInputNeverEscapes) {
    Game game;
    // A fixed seed, so that a failure comes back with the same input.
    Random random(42);
    const Lines scraps{"$$#^^", "$$#", "5354", "5301", "-1",   "1e999", "0.5", "nan",
                       "%s",    "%n",  "{",    "}",    "[",    "\"",    ":",   ",",
                       ".",     "act", "\xff", "\\",   "chat", "param", " ",   "9999999999"};
    for (int round = 0; round < 20000; ++round) {
        // Some rounds start like a real message, so that the scraps also get past the opening of
        // the JSON.
        std::string text = random.chance(0.3) ? R"({"act": "chat.)" : "";
        for (int n = random.between(0, 9); n > 0; --n) text += random.pick(scraps);
        EXPECT_NO_THROW(brik::route(text)) << text;
        const std::string shown = g_getContent(text);
        // Text without the tag must come back unchanged; with the tag, it is enough that nothing
        // is thrown. The assertion ends the test at the first difference.
        if (text.find(g_languageIdTag) == std::string::npos) ASSERT_EQ(shown, text);
    }
    // The only warning allowed is the one about a text id that has no text.
    for (const std::string& warning : game.takeWarnings()) ASSERT_TRUE(warning.starts_with("there is no text"));
}

}  // namespace
}  // namespace kiv
