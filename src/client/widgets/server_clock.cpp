/*
 * Keeps a ticking copy of the server's time and judges castle windows against it. Times are
 * decimal-packed integers, HHMMSS for now and HHMM for a castle's begin and end, so one side is
 * scaled by 100 before they are compared.
 */
#include "client/widgets/server_clock.h"

#include "client/frame/globals.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"

namespace kiv {
namespace {

constexpr int hourOf(TimeHHMM time) { return time / 100; }
constexpr TimeHHMM minuteOf(TimeHHMMSS now) { return now / 100; }

TimeHHMM begins(CastleUid castle) { return kivDocInfo->GetCastleBeginTime(castle); }
TimeHHMM ends(CastleUid castle) { return kivDocInfo->GetCastleEndTime(castle); }

}  // namespace

// Carries by hand because the packed digits are not a count of seconds: 125959 becomes 130000, not
// 125960.
TimeHHMMSS tickedTime(TimeHHMMSS now) {
    int hours = now / 10000;
    int minutes = now % 10000 / 100;
    int seconds = now % 100 + 1;
    if (seconds >= 60) {
        seconds = 0;
        ++minutes;
    }
    if (minutes >= 60) {
        minutes = 0;
        ++hours;
    }
    if (hours >= 24) return 0;
    return hours * 10000 + minutes * 100 + seconds;
}

bool isOpenToTheSecond(CastleUid castle, TimeHHMMSS now) {
    return begins(castle) * 100 <= now && now <= ends(castle) * 100;
}

bool isOpenToTheMinute(CastleUid castle, TimeHHMMSS now) {
    return begins(castle) <= minuteOf(now) && minuteOf(now) <= ends(castle);
}

// Before the first castle's begin the answer is the second, as it is after the second's begin.
CastleUid currentOfPair(CastleUid first, CastleUid second, TimeHHMMSS now) {
    return begins(first) * 100 <= now && now < begins(second) * 100 ? first : second;
}

DayWindows twoWindowDay(CastleUid first, CastleUid second, TimeHHMMSS now) {
    using enum WindowState;
    if (isOpenToTheMinute(first, now)) return {Open, first, 0};
    const int hour = now / 10000;
    // With a first window ending at 13:30 and a second beginning at 20:00, 14:00 to 19:59 is
    // NotYetOpen, while 13:45 falls through to Closed.
    if (hourOf(ends(first)) < hour && hour < hourOf(begins(second))) return {NotYetOpen, second, second};
    if (isOpenToTheMinute(second, now)) return {Open, second, 0};
    return {Closed, first, first};
}

std::string timeOfDayText(TimeHHMM time) { return format("%d:%02d", time / 100, time % 100); }

std::string windowText(CastleUid castle, std::string_view separator) {
    return format("%s%s%s", timeOfDayText(begins(castle)), separator, timeOfDayText(ends(castle)));
}

ServerClock::ServerClock(Node& owner) : owner_(owner) {
    // The request only asks; set() reads the value already known, so the owner must call set()
    // again once the reply arrives.
    kivSocket->SendInfoGetServerLocalTime();
    set();
}

void ServerClock::set() { now_ = kivDocInfo->GetServerLocalTime(); }

void ServerClock::startTicking(std::function<void()> ticked) {
    // A second tick would advance the time two seconds every second.
    if (tick_.active()) return;
    tick_ = owner_.every(1, [this, ticked = std::move(ticked)] {
        now_ = tickedTime(now_);
        if (ticked) ticked();
    });
}

}  // namespace kiv
