#pragma once

#include "core/ids.h"
#include "engine/ui/label.h"

/// Prices, in red while what is held does not cover them.
namespace kiv {

Color costColour(bool covered);
void showGoldCost(Label& label, int gold);
/// "held/needed" for a material {item, count}.
void showHeldAgainstCost(Label& label, Pair material);

}  // namespace kiv
