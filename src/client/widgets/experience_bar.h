#pragma once

#include <vector>

#include "core/ids.h"
#include "core/levels.h"
#include "engine/ui/sprite.h"

namespace kiv {

/// A place on an experience bar.
struct BarPoint {
    int level = 0;
    float percent = 0;
};
/// A need of 0 gives a full bar.
BarPoint barPoint(LevelProgress progress, int need);

/// The fills {from, to} that take the bar from one place to another, one for each level that it passes through.
std::vector<PairOf<float>> barSweeps(BarPoint from, BarPoint to);
/// Runs those fills in place of whatever the bar was doing.
void sweepBar(ProgressBar& bar, BarPoint from, BarPoint to, double secondsPerFill);

/// Fills the bar to full `fills` times, each fill `secondsPerFill` long, starting one after another and dropping back
/// to empty; the move to `percent` starts when the `levelsGained` levels have been filled. All run at once, so where
/// they overlap the move, started last, decides.
void fillThroughLevels(ProgressBar& bar, int levelsGained, int fills, float percent, double secondsPerFill);

}  // namespace kiv
