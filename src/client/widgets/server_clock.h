#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/ids.h"
#include "engine/base/ticket.h"

/// The daily opening windows of the timed modes, judged on the server's time of day. Each screen keeps its own
/// running copy of that time, a `ServerClock`; the tests below are plain functions of a castle and a time, so that the
/// map page and the popups judge a window alike.
namespace kiv {

class Node;

/// The time of day one second on; 23:59:59 becomes 00:00:00.
TimeHHMMSS tickedTime(TimeHHMMSS now);

/// `begin` × 100 ≤ now ≤ `end` × 100: a window opens at HH:MM:00 of its begin and closes right after HH:MM:00 of its
/// end.
bool isOpenToTheSecond(CastleUid castle, TimeHHMMSS now);
/// Seconds aside: the end minute stays open up to its 59th second.
bool isOpenToTheMinute(CastleUid castle, TimeHHMMSS now);

/// Of two castles that take turns through the day: the first from its begin up to the second's begin, else the second.
CastleUid currentOfPair(CastleUid first, CastleUid second, TimeHHMMSS now);

enum class WindowState { Open, NotYetOpen, Closed };
struct DayWindows {
    WindowState state = WindowState::Closed;
    /// The castle whose attempts count now.
    CastleUid current = 0;
    /// The castle whose window is shown; 0 while one is open.
    CastleUid shown = 0;
};
/// Of a day with two windows, the first the earlier, at minute precision. Between the two it compares hours only, so
/// the rest of the first window's end hour, and the start of the second's begin hour, read as closed.
DayWindows twoWindowDay(CastleUid first, CastleUid second, TimeHHMMSS now);

/// "9:05", "21:30": the hour without a leading zero.
std::string timeOfDayText(TimeHHMM time);
/// The castle's begin and end joined by the screen's separator.
std::string windowText(CastleUid castle, std::string_view separator);

/// A screen's own copy of the server's time of day. Made with its screen, it asks the game core for the time and reads
/// the value known so far; the screen sets it again on "get_time_event" and says when it starts to tick. Its tick
/// belongs to the screen, so it ends when the screen leaves the scene.
class ServerClock {
public:
    explicit ServerClock(Node& owner);

    TimeHHMMSS now() const { return now_; }
    /// Takes the game core's latest reading. It never starts a tick.
    void set();
    /// One second at a time from now on, calling `ticked` after each; a second call changes nothing.
    void startTicking(std::function<void()> ticked = {});
    bool ticking() const { return tick_.active(); }

private:
    Node& owner_;
    TimeHHMMSS now_ = 0;
    Ticket tick_;
};

}  // namespace kiv
