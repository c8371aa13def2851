#pragma once

#include "core/ids.h"
#include "engine/ui/label.h"

/// Prices, in red while what is held does not cover them.
namespace kiv {

/// The colours of a cost that what is held covers, and of one that it does not.
inline constexpr Color costCovered{255, 255, 255};
inline constexpr Color costShort{230, 0, 0};

Color costColour(bool covered);
void showGoldCost(Label& label, int gold);
/// "held/needed" for a material {item, count}.
void showHeldAgainstCost(Label& label, Pair material);

}  // namespace kiv
