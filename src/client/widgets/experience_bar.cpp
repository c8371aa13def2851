/*
 * Turns levels and experience into places on a progress bar and animates the bar between them,
 * either by splitting the way at the level borders and playing the pieces in sequence, or by
 * running timed fills side by side.
 */
#include "client/widgets/experience_bar.h"

#include <algorithm>
#include <cstdlib>

namespace kiv {
namespace {

constexpr float full = 100;

}  // namespace

BarPoint barPoint(LevelProgress progress, int need) {
    return {progress.level, need > 0 ? std::min(full, full * progress.exp / need) : full};
}

std::vector<PairOf<float>> barSweeps(BarPoint from, BarPoint to) {
    // From level 3 at 40 to level 5 at 20 gives {40, 100}, {0, 100}, {0, 20}; the way back gives
    // {20, 0}, {100, 0}, {100, 40}. Within one level there is a single sweep, and both its ends
    // are overwritten below.
    const float end = to.level > from.level ? full : 0;
    std::vector<PairOf<float>> sweeps(std::abs(to.level - from.level) + 1, {full - end, end});
    sweeps.front().x = from.percent;
    sweeps.back().y = to.percent;
    return sweeps;
}

void sweepBar(ProgressBar& bar, BarPoint from, BarPoint to, double secondsPerFill) {
    std::vector<Action> fills;
    for (const auto& sweep : barSweeps(from, to)) fills.push_back(act::fillFromTo(secondsPerFill, sweep.x, sweep.y));
    bar.stopActions();
    bar.setPercent(from.percent);
    bar.run(act::sequence(std::move(fills)));
}

void fillThroughLevels(ProgressBar& bar, int levelsGained, int fills, float percent, double secondsPerFill) {
    for (int fill = 0; fill < fills; ++fill) {
        bar.run(act::sequence({act::delay(fill * secondsPerFill), act::fillTo(secondsPerFill, full),
                               act::call([&bar] { bar.setPercent(0); })}));
    }
    // With 2 levels gained at 0.5 s a fill, the fills start at 0 s and 0.5 s and this move at 1 s.
    bar.run(act::sequence({act::delay(levelsGained * secondsPerFill), act::fillTo(secondsPerFill, percent)}));
}

}  // namespace kiv
