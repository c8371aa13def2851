#pragma once

#include "core/attributes.h"
#include "core/ids.h"
#include "engine/scene/node.h"

/// The random attributes of a worn piece, as the polish page shows them. Each widget is drawn around its origin.
namespace kiv {

/// One attribute with its bar, which fills up to `barMax`. A hidden row shows only that an attribute is there.
NodePtr CreatePolishAttribute(AttrKind kind, double value, double barMax, bool lit = false, bool hidden = false);

enum class PolishAttMode { Sealed = 1, Revealed = 2 };
/// The attributes of a piece that is not identified, or has just been, over its lock.
NodePtr CreateTeamEquipPolishAtt(EquipDbid piece, PolishAttMode mode);

enum class PolishLockMode { Closed = 1, Opening = 2 };
/// The lock under sealed attributes. While closed and enabled, a tap on it opens the polish help.
NodePtr CreateTeamEquipPolishUnlock(PolishLockMode mode, bool lockEnabled = false);

enum class PolishChangeMode { Preview = 1, Pending = 2 };
/// The current attributes beside a new set: a rolling preview of what a re-roll could give, or the result that waits
/// for the player to keep or cancel it.
NodePtr CreateTeamEquipPolishAttChange(EquipDbid piece, PolishChangeMode mode);
/// How the piece's power would change if the waiting result were kept.
NodePtr CreateTeamEquipPolishAttrATK(EquipDbid piece);
/// Keep and cancel of the waiting result.
NodePtr CreateTeamEquipPolishReplace(EquipDbid piece);
NodePtr CreatTeamEquipPolishArrow();

/// Shows what identifying revealed. Every touch on it dispatches "Close_Polish_Success" and takes it away.
NodePtr CreateTeamEquipPolishSucce(EquipDbid piece);
NodePtr CreateTeamEquipPolishSuccessAtt(EquipDbid piece);

/// The magic circle of the polish page.
NodePtr CreateTeamPolishLight();
/// The waiting result of a piece in a modal layer of its own, which goes when the result is kept or cancelled.
NodePtr CreateTeamPolishExchangeLayer(EquipDbid piece);

/// A row of the polish and strengthen help: keys 1 to 12 are the polish materials, any other key is an item id.
NodePtr CreatePolishDetailsTipsAttribute(int key);
/// The help of the polish page.
NodePtr createPolishDetailsTips();

}  // namespace kiv
