/*
 * Plays the application inside this process by stepping it frame by frame: input goes to the
 * director or the focused text target, and frames() then lets the client react. Names are looked
 * up anew through survey on each call, since the nodes change as screens come and go. The Session
 * keeps what outlasts a restart, such as the clock, pins, logs and display, while boot builds a
 * new application within it. Waits and limits count frames, not real time.
 */
#include "driver/driver.h"

#include <optional>

#include "app/application.h"
#include "client/frame/root_scene.h"
#include "core/account.h"
#include "driver/registry.h"
#include "driver/survey.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"

#ifdef KIV_SANITIZE
// Keeps the graphics driver loaded to the end. Unloaded, all that it still holds would be reported as leaked.
extern "C" int dlclose(void*) { return 0; }
// The software rasteriser keeps a few buffers of its own past the end of the program, and so does the session-bus
// library that SDL loads when it opens a window on a desktop.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libdbus-1.so\n"; }
// The runtime takes the 16 bytes before a loaded library's thread-local block that starts 16 bytes into a page for a
// header that gives its bounds, and the leak check at exit dies scanning what they say. It is left to find those
// blocks through the threads' own tables, as it finds any other heap block.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace kiv {
namespace {

/// 2026-06-10 12:30
constexpr std::int64_t firstClock = 1781094600;
constexpr int framesAfterTouch = 5;

// Rounds up, so a wait is not cut short. The small subtraction absorbs floating-point error: a
// quotient of 6.0000000001 gives 6 frames rather than 7, while 6.2 still gives 7.
int framesIn(double seconds) { return static_cast<int>(std::ceil(seconds / frameSeconds - 1e-6)); }

/// A widget without a size is touched on its first control.
const Node& touchable(const Node& node) {
    if (!node.size().empty()) return node;
    for (const Node* inner : survey::shownNodes()) {
        if (inner->isInside(node) && dynamic_cast<const Control*>(inner)) return *inner;
    }
    // With no control inside, the node itself is returned and its empty box gives the touch point.
    return node;
}

Vec2 revealedCenter(const Node& node) {
    // Scrolls only if the centre is clipped away, from the innermost scroll view outward so that
    // nested ones each do their part. The box is read again afterwards because scrolling moves it.
    if (!node.sceneClip().contains(node.sceneBox().center())) {
        for (auto* view = survey::enclosing<ScrollView>(node); view; view = survey::enclosing<ScrollView>(*view))
            view->reveal(node);
    }
    return node.sceneBox().center();
}

}  // namespace

// The order of members matters, as they are destroyed in reverse. The application goes before the
// log capture, the capture before the two lists it writes to, and the temporary folder after all
// of these.
struct Driver::Session {
    struct Display {
        Window window{{.headless = true, .size = {640, 1136}, .multisample = true}};
        Renderer renderer;
    };

    Options options;
    TemporaryFolder scratch;
    std::int64_t clock = firstClock;
    std::shared_ptr<standin::Pins> pins = std::make_shared<standin::Pins>();
    std::function<void()> afterFrame;
    std::vector<std::string> messages;
    std::vector<std::string> warnings;
    LogCapture capture{[this](LogLevel level, const std::string& line) {
        (level == LogLevel::Warning ? warnings : messages).push_back(line);
    }};
    std::optional<Application> application;
    std::unique_ptr<Display> display;
};

Driver::Driver(Options options) : session_(std::make_unique<Session>()) {
    // Filled in before the options are stored, so each later boot gets the same folder.
    if (options.dataDir.empty()) options.dataDir = session_->scratch.path();
    session_->options = std::move(options);
    boot(session_->options.start);
}

// Defined here, where Session is a complete type, as the unique_ptr needs to delete it.
Driver::~Driver() = default;

void Driver::boot(Start start) {
    const Options& options = session_->options;
    session_->application.emplace(
        Application::Options{options.profile, options.dataDir, options.seed, session_->clock, session_->pins});
    runtime().saveScreenshot = [this](const std::string& file) { shot(file); };
    frames(2);
    if (start == Start::Login || options.profile == Profile::New) return;

    // What a tap on Start would have stored: no store purchase begins without it.
    settings().set(setting::serverIdText, "1");
    set("login");
    until("MainHome");
    wait(0.3);
    if (shows("GameNotice")) {
        tap("GameNotice/onClickBack");
        untilGone("GameNotice");
        // That tap was no player's: its flash, which fades for a second, is not left over the first screen shown.
        for (Node* node : survey::shownNodes()) {
            if (const auto* layer = dynamic_cast<Layout*>(node); layer && layer->layoutName() == "TouchScreen")
                node->removeChildren();
        }
    }
    // The journal then starts with the caller's own steps. Warnings logged during the boot are
    // kept for takeWarnings, and a start that stays on the login screen returns before this.
    clearJournal();
}

void Driver::restart(Start start) {
    // Read while the old client still exists, so that the new one carries on from its time and not
    // from firstClock.
    session_->clock = director().wallClock();
    session_->application.reset();
    boot(start);
}

void Driver::fail(const std::string& problem) const { throw Error(format("%s. On the screen:\n%s", problem, tree())); }

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        session_->application->step();
        // Runs inside every wait and touch as well, so a hook that itself steps frames would call
        // itself again.
        if (session_->afterFrame) session_->afterFrame();
    }
}

void Driver::afterEachFrame(std::function<void()> work) { session_->afterFrame = std::move(work); }

void Driver::wait(double seconds) { frames(framesIn(seconds)); }

void Driver::awaitScene() {
    // Gives up quietly after two seconds' worth of frames; the caller then goes on with whatever
    // is shown.
    for (int left = framesIn(2); left > 0 && (director().sceneChangePending() || director().fadeCover().a > 0); --left)
        frames(1);
}

void Driver::awaitTouches() {
    for (int left = framesIn(1); left > 0 && director().holdingTouches(); --left) frames(1);
}

bool Driver::tap(std::string_view name) {
    // Comes before the lookup, or the name could be found in the scene that is about to be
    // replaced.
    awaitScene();
    return tap(node(name));
}

bool Driver::tap(const Node& target) {
    const Node& node = touchable(target);
    const auto* own = dynamic_cast<const Control*>(&node);
    const Control* control = own ? own : survey::enclosing<Control>(node);
    const Vec2 point = revealedCenter(node);
    awaitTouches();

    // Without a control there is no touch count to compare, so the tap is taken to have arrived.
    bool reached = !control;
    const Handle<Control> watched(const_cast<Control*>(control));
    const int before = control ? control->touchCount() : 0;
    director().touchDown(point);
    frames(1);
    // Judged while the finger is still down. A handle that has become empty counts as reached, and
    // it is checked before the count is read.
    reached |= !watched || watched->touchCount() > before;
    frames(1);
    director().touchUp(point);
    frames(framesAfterTouch);
    return reached;
}

// Two frames down, the same length as a tap on a node.
void Driver::tap(Vec2 point) { hold(point, 2 * frameSeconds); }

void Driver::doubleTap(const Node& target, int framesApart) {
    const Vec2 point = revealedCenter(touchable(target));
    director().touchDown(point);
    director().touchUp(point);
    if (framesApart > 0) {
        // With framesApart 3, two frames pass before the second touch goes down and one while it
        // is held, so it lifts three frames after the first.
        frames(framesApart - 1);
        director().touchDown(point);
        frames(1);
    } else {
        director().touchDown(point);
    }
    director().touchUp(point);
    frames(framesAfterTouch);
}

void Driver::quickTap(const Node& target) {
    const Vec2 point = revealedCenter(touchable(target));
    director().touchDown(point);
    director().touchUp(point);
    frames(framesAfterTouch);
}

void Driver::hold(std::string_view name, double seconds) {
    awaitScene();
    hold(revealedCenter(touchable(node(name))), seconds);
}

void Driver::hold(Vec2 point, double seconds) {
    awaitTouches();
    director().touchDown(point);
    wait(seconds);
    director().touchUp(point);
    frames(framesAfterTouch);
}

void Driver::drag(Vec2 from, Vec2 to, double seconds) {
    awaitTouches();
    director().touchDown(from);
    frames(1);
    // At least one step, so a drag of zero seconds still moves. With four steps the finger stops
    // at a quarter, half, three quarters and then exactly at the end point.
    const int steps = std::max(framesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) {
        director().touchMove(from + (to - from) * (static_cast<float>(step) / steps));
        frames(1);
    }
    director().touchUp(to);
    frames(framesAfterTouch);
}

void Driver::type(std::string_view text) {
    while (!text.empty()) {
        // Asked again for each piece, since a key may move or drop the focus. "ab\nc" goes in as
        // the text "ab", the Return key and the text "c".
        TextTarget* target = director().focus();
        if (!target) fail("Nothing has the keyboard");
        const std::size_t plain = std::min(text.find_first_of("\n\b"), text.size());
        plain > 0 ? target->insertText(text.substr(0, plain))
                  : target->pressKey(text.front() == '\n' ? Key::Return : Key::Backspace);
        text.remove_prefix(std::max<std::size_t>(plain, 1));
    }
    frames(framesAfterTouch);
}

void Driver::until(std::string_view name, double limitSeconds) {
    // Looks before any frame passes, so a name already shown returns at once, even with a limit of
    // 0. After that it looks every second frame.
    for (int left = framesIn(limitSeconds); !shows(name); left -= 2) {
        if (left <= 0) fail(format("\"%s\" did not appear", name));
        frames(2);
    }
}

void Driver::untilGone(std::string_view name, double limitSeconds) {
    // shows also accepts a text that merely contains the name, so such a text keeps this waiting
    // too.
    for (int left = framesIn(limitSeconds); shows(name); left -= 2) {
        if (left <= 0) fail(format("\"%s\" did not go", name));
        frames(2);
    }
}

void Driver::set(std::string_view line) {
    session_->application->standin().set(line);
    frames(1);
}

std::vector<std::string> Driver::knobs() const { return session_->application->standin().knobs(); }

standin::Pins& Driver::pins() { return *session_->pins; }
ClientEntries& Driver::client() const { return session_->application->client(); }

void Driver::open(std::string_view screen) {
    const ScreenSample& sample = findScreen(screen);
    sample.open(*this);
    wait(sample.settleSeconds);
}

void Driver::page(int id) {
    goToPage(static_cast<PageId>(id));
    wait(0.6);
}

bool Driver::shows(std::string_view name) const { return !survey::matches(name, true).empty(); }
int Driver::count(std::string_view name) const { return static_cast<int>(survey::matches(name).size()); }

Node& Driver::node(std::string_view name) const {
    std::vector<Node*> found = survey::matches(name);
    // An exact match is preferred; only without one does a text that contains the name count. The
    // reference is good only while the client keeps that node, so look it up again after stepping
    // frames.
    if (found.empty()) found = survey::matches(name, true);
    if (found.empty()) fail(format("\"%s\" is not shown", name));
    return *found.front();
}

Layout& Driver::layout(std::string_view name) const {
    for (Node* match : survey::matches(name)) {
        if (auto* found = dynamic_cast<Layout*>(match)) return *found;
    }
    fail(format("No layout \"%s\" is shown", name));
}

std::string Driver::text(std::string_view name) const { return survey::allText(node(name)); }

bool Driver::enabled(std::string_view name) const {
    // Resolves the name to a control as tap does, so the answer is about the control that a tap
    // would press.
    const Node& found = touchable(node(name));
    const auto* control = dynamic_cast<const Control*>(&found);
    if (!control) control = survey::enclosing<Control>(found);
    if (!control) fail(format("\"%s\" is no control", name));
    return control->enabled();
}

// Empty while no application exists, so that fail can still build its message.
std::string Driver::tree() const { return session_->application ? survey::tree() : ""; }

Bitmap Driver::picture() {
    // Made at the first picture and kept across restarts; a run that takes none opens no window.
    if (!session_->display) session_->display = std::make_unique<Session::Display>();
    return session_->display->renderer.snapshot(session_->display->window.pixels());
}

void Driver::shot(const std::string& file) { picture().savePng(file); }

const std::vector<std::string>& Driver::journal() const { return session_->application->standin().journal(); }
const std::vector<std::string>& Driver::messages() const { return session_->messages; }

int Driver::logged(std::string_view text) const {
    // Counts lines, not occurrences: a line that holds the text twice adds one, and an empty text
    // matches every line.
    return static_cast<int>(std::ranges::count_if(
        journal(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

void Driver::clearJournal() {
    session_->application->standin().journal().clear();
    session_->messages.clear();
}

// Hands the list over and leaves an empty one, so each warning is reported once.
std::vector<std::string> Driver::takeWarnings() { return std::exchange(session_->warnings, {}); }

}  // namespace kiv
