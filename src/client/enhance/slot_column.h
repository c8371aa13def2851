#pragma once

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

/// Which one-key button the column carries.
enum class SlotColumnMode { None = 0, LevelUp = 1, Strengthen = 2 };

/// The six worn slots around the selected piece, 304 by 200 points around its origin. A tap on another slot sets
/// `IndexTeamWeanpon` and dispatches "choose_up_equipment".
NodePtr CreateTeamEquipUpEq(EquipPart slot, SlotColumnMode mode);
/// The same for the polish page. A dot marks a piece that can be identified now. While any worn piece has a
/// polish result waiting, a tap on a slot is refused; otherwise it dispatches "choose_equipment_polish".
NodePtr CreateTeamEquipPolishEq(EquipPart slot);

}  // namespace kiv
