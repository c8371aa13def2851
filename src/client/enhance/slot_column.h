#pragma once

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

/// Which one-key button the column carries.
enum class SlotColumnMode { None = 0, LevelUp = 1, Strengthen = 2 };

/// The six worn slots around the selected piece, 304 by 200 points around its origin. A tap on another slot sets
/// `IndexTeamWeanpon` and dispatches "choose_up_equipment".
NodePtr CreateTeamEquipUpEq(EquipPart slot, SlotColumnMode mode);

}  // namespace kiv
