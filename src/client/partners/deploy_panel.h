#pragma once

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

/// The info forms offer the details alone; the equip forms offer to deploy too.
enum class PartnerPanelMode { Info = 1, Equip, InfoAppearing, EquipAppearing, InfoDisappearing, EquipDisappearing };

/// The panel's own tile lies this far above its origin.
inline constexpr Vec2 deployPanelTileOffset{0, 13};

/// The panel that opens on an owned partner's tile.
NodePtr CreateTeamPartnerEquip(PartnerDbid partner, PartnerPanelMode mode);

}  // namespace kiv
