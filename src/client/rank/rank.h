#pragma once

#include "core/ids.h"
#include "engine/scene/node.h"

namespace kiv {

/// The rankings page, on the battle-power list just received. Its Back selects `role` again and leads home.
NodePtr CreatePlayerRankScene(RoleId role);
/// How the rankings are rewarded.
NodePtr CreatePlayerRankRRule();
/// The details of the other player whom the core has just loaded.
NodePtr createPlayerDetailLayer(RoleId role);

}  // namespace kiv
