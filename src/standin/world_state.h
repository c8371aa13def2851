#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/base/ticket.h"
#include "standin/archive.h"
#include "standin/world.h"

namespace kiv::standin {

/// The inside of `World`, shared with `Core`, which turns the frame.
struct World::State {
    struct Request {
        Handler handle;
        std::function<void()> refused;
        bool refusedByTester = false;
        bool held = false;
    };
    struct Work {
        std::int64_t dueFrame;
        std::function<void()> run;
    };
    struct Knob {
        std::string usage;
        std::function<void(const KnobArgs&)> apply;
    };

    void serialize(Archive& a) {
        a("clockOffset", clockOffset)("latestClock", latestClock)("day", day, dayRange)("starts", starts, countRange);
    }

    std::uint64_t seed = 0;
    ClientEntries* client = nullptr;
    std::int64_t frame = 0;
    std::deque<Request> requests;
    std::uint64_t requestsSent = 0;
    std::uint64_t requestsSettled = 0;
    std::vector<Work> work;
    /// The request that a tester wants refused, or held; an empty name means whichever comes next.
    std::optional<std::string> toRefuse;
    std::optional<std::string> toHold;
    std::map<std::string, Knob, std::less<>> knobs;
    std::map<std::string, Random, std::less<>> streams;
    std::vector<std::string> journal;
    ScopedTicket everyEvent;
    bool unsaved = false;

    std::int64_t clockOffset = 0;
    /// The latest time that the director's wall clock has shown: while it stands behind, as when the machine's clock
    /// was moved back, the game's time waits there.
    std::int64_t latestClock = 0;
    /// Where a tester stopped the clock. Not saved: a restart runs it again.
    std::optional<std::int64_t> stillAt;
    /// The day whose reset has run last, which only moves forward.
    int day = 0;
    /// Stirred into the random streams, so that a restart does not replay the same rolls.
    int starts = 0;
};

}  // namespace kiv::standin
