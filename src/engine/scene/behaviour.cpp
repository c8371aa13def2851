/*
 * Timers and running actions share one kind of entry, whose `advance` closure keeps its own
 * progress and returns false to end it.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/director.h"

namespace kiv {

Ticket startTimer(Registrations<TimedEntry>& list, double interval, bool repeats, std::function<void()> work) {
    // Sixty sixtieths must make a second.
    constexpr double slack = 1e-6;
    Ticket ticket;
    TimedEntry& timer = enrol(list, ticket);
    timer.startFrame = director().frameCount();
    timer.advance = [interval, repeats, work = std::move(work), elapsed = 0.0](double seconds) mutable {
        elapsed += seconds;
        if (elapsed + slack < interval) return true;
        // Keeps the surplus so that repeats hold their rate, but at most one interval, so a long
        // frame leaves no growing backlog.
        elapsed = std::min(elapsed - interval, interval);
        work();
        return repeats;
    };
    return ticket;
}

void advanceAll(Registrations<TimedEntry>& list, const bool& mayRun) {
    const std::int64_t frame = director().frameCount();
    for (std::size_t i = 0; i < list.size() && mayRun; ++i) {
        // The copy keeps the entry alive if its work grows the list and moves its storage.
        const auto entry = list[i];
        if (entry->active && entry->startFrame < frame && !entry->advance(director().deltaTime()))
            entry->active = false;
    }
    dropEnded(list);
}

}  // namespace kiv
