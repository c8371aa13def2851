/*
 * Holds the arithmetic of the result screens, free of any game state, so that results depend on
 * the arguments alone.
 */
#include "client/modes/result_rules.h"

#include <algorithm>

namespace kiv {
namespace {

float percentOf(int amount, int cost) {
    return cost <= 0 ? 100 : std::min(100.0f, 100.0f * static_cast<float>(amount) / static_cast<float>(cost));
}

}  // namespace

// With 80 experience, a gain of 50 and costs of 100 and 200, the bar goes from 80 to 100 per cent,
// then from 0 to 15, as 30 of 200 are left over.
ExpBarPlan planExpBar(int exp, int gain, int cost, int nextCost) {
    ExpBarPlan plan{percentOf(exp, cost), percentOf(exp + gain, cost)};
    if (cost > 0 && exp + gain >= cost) plan.nextLevel = percentOf(exp + gain - cost, nextCost);
    return plan;
}

// The last difficulty is kept if it is open; otherwise the highest open one is taken: last 2 with
// two open gives 1.
std::optional<CastleDifficulty> difficultyForNextStage(CastleDifficulty last, int openCount) {
    if (last < openCount) return last;
    if (openCount == 1) return 0;
    if (openCount == 2) return 1;
    return std::nullopt;
}

int attributeBeforeLevelUp(double current, double atLevel, double atFormerLevel) {
    return static_cast<int>(std::max(1.0, current - atLevel + atFormerLevel));
}

}  // namespace kiv
