#pragma once

#include "client/widgets/reward_line.h"
#include "engine/scene/node.h"

// The shop page is opened by the shop hub, with the module event `g_Event.shop.open`.

namespace kiv {

enum class PurchaseMode { Purchase = 1, Exchange = 2 };

/// Shows what `count` purchases of a good have brought, until the next touch ends.
NodePtr createShopBuySuccView(int count, RewardLine good, PurchaseMode mode);

}  // namespace kiv
