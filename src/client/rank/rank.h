#pragma once

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

/// The rankings page, on the battle-power list just received. Its Back selects `role` again and leads home.
NodePtr CreatePlayerRankScene(RoleId role);
/// How the rankings are rewarded. It says "show3D" as it closes.
NodePtr CreatePlayerRankRRule();
/// The details of the other player whom the core has just loaded, shown as a `role`; a touch closes it. The row of
/// the caller's list is not needed.
NodePtr createPlayerDetailLayer(RoleId role, int row = 0);

}  // namespace kiv
