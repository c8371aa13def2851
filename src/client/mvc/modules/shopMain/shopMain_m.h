#pragma once

#include <span>
#include <string_view>

#include "client/mvc/config/events.h"
#include "client/mvc/helper/global_var.h"
#include "core/shops.h"

namespace kiv {

/// The page that a hub scene shows.
struct shopMainModel {
    g_buyMainType buyMainType = g_buyMainType::shop;
    int secType = 1;        ///< The tab, from 1.
    ShopTableId table = 0;  ///< None for the recharge.

    bool operator==(const shopMainModel&) const = default;
};

/// The page that an open request means, with the defaults filled in.
shopMainModel requestedPage(g_buyMainType mainPage, ShopHubBody body);
/// The VIP shop is asked for below the level at which it opens.
bool needsHigherVip(const shopMainModel& page);

struct HubTab {
    std::string_view button;
    std::string_view handler;
    ShopTableId table = 0;
};

struct HubTabBar {
    std::string_view layout;
    std::span<const HubTab> tabs;
};
HubTabBar tabBarOf(g_buyMainType mainPage);

/// Who stands beside a page.
struct Shopkeeper {
    std::string_view panel;
    int number = 0;  ///< Of its model holder and backdrop.
    std::string_view model;
    Pair greeting;  ///< Frames that play once; the two ranges after it take turns for ever.
    Pair firstLoop;
    Pair secondLoop;
    float lowered = 0;
};

/// What the hub draws around a page.
struct HubDressing {
    const Shopkeeper* keeper = nullptr;
    LanguageId saleText = 0;
    float saleWindow = 0;
};
HubDressing dressingOf(const shopMainModel& page);
std::span<const Shopkeeper> allShopkeepers();

}  // namespace kiv
