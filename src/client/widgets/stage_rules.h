#pragma once

#include <optional>
#include <string>

#include "client/widgets/refusals.h"
#include "core/items.h"

/// What the source lists, the map and the tasks' ways to a stage have in common.
namespace kiv {

/// Whether the player's highest level is below the stage's limit.
bool belowLevelLimit(CastleUid castle);
/// The toast for that; only maps 2 to 6 have one.
std::optional<NoCompletedCode> levelLimitRefusal(CastleUid castle);

/// "left/allowance" for today, never below "0/allowance".
std::string attemptsText(CastleUid castle, int allowance);
/// How many stars a `CastleStarMask` shows, 0 to 3.
int shownStars(int mask);
/// The picture of a kind of source; empty for an unknown one.
std::string sourceModeIcon(SourceType type);

/// Resets bought today; the two versus stages share one count.
int resetsToday(CastleUid castle);

}  // namespace kiv
