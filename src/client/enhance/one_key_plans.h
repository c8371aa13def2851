#pragma once

#include "core/ids.h"

/// The one-key plans of the worn pieces, played through on the game core's local values and recorded for the
/// request. Each begins by clearing the plan. Nothing here draws.
namespace kiv {

/// Strengthens the pieces, the weapon, ring, off-hand, head, body and necklace first, each as far as its cap, the
/// gold and the materials allow before the next one begins.
void planStrengthenAll();

/// Feeds the stones, largest affordable first, to the pieces that can reach a level, in the same order; a pass that
/// finds none feeds the piece of its own slot. The plan has six entries.
void planLevelUpAll();

/// The largest stone held whose price the gold covers; 0 for none.
ItemId affordableStone();

}  // namespace kiv
