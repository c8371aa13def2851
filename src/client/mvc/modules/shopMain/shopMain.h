#pragma once

#include <set>

#include "core/shops.h"
#include "engine/scene/node.h"

// The shop hub is opened with `openShopHub`. These are the bodies of the events between it and its pages.

namespace kiv {

/// A page adds itself to `parent` at this z-order, under its `g_shopViewTag`.
inline constexpr int shopPageZ = 1;
/// A touch that ends above this line, over the hub's own controls, is no tap on the goods.
inline constexpr float shopTapCeiling = 430;

/// The body of `g_Event.shop.open`, `g_Event.shopExchange.open` and `g_Event.recharge.open`.
struct ShopPageBody {
    Handle<Node> parent;
    /// For the exchange only: its table, and whether the hub was opened on this page.
    ShopTableId itemType = 0;
    bool isInit = false;
};

/// The body of `g_Event.shopMain.updateRedPoints`.
struct ShopRedPointsBody {
    std::set<ShopTableId> tb;  ///< The exchange tables with an entry that the player can pay for.
    bool isInit = false;
};

}  // namespace kiv
