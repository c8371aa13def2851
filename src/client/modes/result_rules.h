#pragma once

#include <optional>

#include "core/campaign.h"

namespace kiv {

/// How a partner's experience bar moves after a battle, in per cent.
struct ExpBarPlan {
    float from = 0;
    float to = 0;
    /// After a level-up the bar starts again and ends here. Only one is shown, however large the gain.
    std::optional<float> nextLevel;
    bool operator==(const ExpBarPlan&) const = default;
};

/// A cost of 0 or less stands for the level cap.
ExpBarPlan planExpBar(int exp, int gain, int cost, int nextCost);

/// The difficulty on which to offer the next stage, of which `openCount` are open; nothing while it is locked.
std::optional<CastleDifficulty> difficultyForNextStage(CastleDifficulty last, int openCount);

/// What an attribute was before the level-up, from the class's values at the new level and the one before.
int attributeBeforeLevelUp(double current, double atLevel, double atFormerLevel);

}  // namespace kiv
