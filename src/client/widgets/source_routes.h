#pragma once

#include "core/items.h"

/// The go buttons of the item-source popup. Each refuses with a toast what the player has not unlocked.
namespace kiv {

/// Opens a stage's popup over the source popup, or leaves for the endless mode or the world boss.
void goToStage(CastleUid castle);
/// Closes the source popup and leaves for a shop, a page or a battle mode.
void goToSource(SourceType type);

bool isEndlessSourceOpen();
bool isWorldBossSourceOpen();

}  // namespace kiv
