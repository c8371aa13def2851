#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/client_entries.h"
#include "engine/engine.h"
#include "standin/pins.h"
#include "standin/world.h"

namespace kiv {

using standin::Profile;
struct Bitmap;

/// Plays a whole client as a finger would, on a fixed step, drawing only when asked for a picture. Whatever it cannot
/// do throws `Error`, saying what was on the screen.
///
/// A NAME is an outlet, a button's callback, a layout's name or a shown text, among what is shown. Matches count from
/// the front-most screen backward and in layout order within it; "NAME#2" is the second, and "A/B" is a B inside an A.
class Driver {
public:
    enum class Start {
        Login,  ///< On the login screen.
        Home,   ///< Logged in, with the notice and the sign-in out of the way. A new account stays on the login screen.
    };
    struct Options {
        Profile profile = Profile::Veteran;
        Start start = Start::Home;
        /// Empty: a temporary folder. Either way `restart` finds the save again.
        std::string dataDir;
        std::uint64_t seed = 1;
    };

    Driver() : Driver(Options{}) {}
    explicit Driver(Options options);
    ~Driver();

    // Touches. Each is real, so a covered or disabled button does not fire; a few frames follow it.

    /// Scrolls the match into view first. False if it is a control and the touch did not reach it.
    bool tap(std::string_view name);
    bool tap(const Node& node);
    void tap(Vec2 point);
    /// Two taps on the control, the second lifted `framesApart` frames after the first: 0 puts both in one frame.
    void doubleTap(const Node& node, int framesApart);
    /// One tap whose touch goes down and up in one frame, as the first of `doubleTap` does.
    void quickTap(const Node& node);
    void hold(std::string_view name, double seconds);
    void hold(Vec2 point, double seconds);
    void drag(Vec2 from, Vec2 to, double seconds = 0.25);
    /// Types into the edit box that has the keyboard; "\n" is Return and "\b" Backspace.
    void type(std::string_view text);

    // Time.

    void frames(int count);
    void wait(double seconds);
    /// Runs after every frame from now on.
    void afterEachFrame(std::function<void()> work);
    /// Waits until the NAME is shown, or a text that holds it.
    void until(std::string_view name, double limitSeconds = 20);
    void untilGone(std::string_view name, double limitSeconds = 20);

    // The world around the screens.

    /// Turns a knob of the stand-in core, as in `set("gold 500")`, and lets a frame pass.
    void set(std::string_view line);
    std::vector<std::string> knobs() const;
    /// What the client is told in place of the stand-in's answers, from now to the end of the run, restarts and the
    /// client's taking up its services again included. A screen already shown reads it when it next asks.
    standin::Pins& pins();
    /// Pins a getter's answer: a value, or a function of the call's arguments (`standin::Pins` says more).
    template <auto method, class Answer>
    void pin(Answer answer) {
        pins().pin<method>(std::move(answer));
    }
    /// Opens a screen of the registry and waits until it has settled.
    void open(std::string_view screen);
    /// Replaces the scene with a page of the root scene, by its number, and waits until it has settled.
    void page(int id);
    /// The entries and hooks, to be called as the core would.
    ClientEntries& client() const;
    /// Ends the client and starts another on the same data folder.
    void restart(Start start = Start::Login);

    // Looking.

    /// The NAME is shown, or a text that holds it.
    bool shows(std::string_view name) const;
    /// How many matches of exactly that NAME are shown.
    int count(std::string_view name) const;
    Node& node(std::string_view name) const;
    /// The front-most layout of that name.
    Layout& layout(std::string_view name) const;
    /// The text of a label, rich text or edit box; for any other node, the texts inside it joined by blanks.
    std::string text(std::string_view name) const;
    bool enabled(std::string_view name) const;
    /// What is visible, a line each: name, text, box and whether it is disabled.
    std::string tree() const;
    Bitmap picture();
    void shot(const std::string& file);

    /// "request SendX(1, 2)", "event name" and "sound name", oldest first.
    const std::vector<std::string>& journal() const;
    /// How many lines of the journal hold the text: `logged("SendGameSweepInfo(15, 1, 0)")`.
    int logged(std::string_view text) const;
    /// The client's own log lines.
    const std::vector<std::string>& messages() const;
    void clearJournal();
    /// The warnings logged since the last call.
    std::vector<std::string> takeWarnings();

private:
    struct Session;

    void boot(Start start);
    void awaitScene();
    /// A player's deliberate touch comes after the moment in which what just opened or closed drops touches.
    void awaitTouches();
    [[noreturn]] void fail(const std::string& problem) const;

    std::unique_ptr<Session> session_;
};

}  // namespace kiv
