#pragma once

#include <string_view>

namespace kiv {

/// The events of each feature module: the only place where their names are spelt.
struct ModuleEvents {
    using Name = std::string_view;

    struct {
        Name open = "shop_open";
        Name close = "shop_close";
    } shop;
    struct {
        Name open = "task_open";
        Name openQuick = "task_openQuick";
        Name go = "task_go";
        Name update = "task_update";
        Name download = "task_download";
    } task;
    struct {
        Name open = "shopMain_open";
        Name updateRedPoints = "shopMain_updateRedPoints";
    } shopMain;
    struct {
        Name open = "shopMainGroup_open";
    } shopMainGroup;
    struct {
        Name open = "gift_open";
    } gift;
    struct {
        Name open = "chat_open";
        Name onClickFriendName = "chat_onClickFriendName";
    } chat;
    struct {
        Name open = "shopExchange_open";
    } shopExchange;
    struct {
        Name open = "guild_open";
        Name atk_close_chooseRole = "guild_atk_close_chooseRole";
    } guild;
    struct {
        Name open = "recharge_open";
        Name openLimit = "recharge_openLimit";
    } recharge;
    struct {
        Name open = "login_open";
    } login;
};

inline constexpr ModuleEvents g_Event;

/// Belongs to no module, so none receives it.
inline constexpr std::string_view EVENT_APP_START = "app_start";

/// The body of `g_Event.shopMain.open`, whose type is the hub's page. 0 takes the page's default.
struct ShopHubBody {
    int type1 = 0;  ///< The `g_shopType`, `g_exchangeType` or `g_baseRechargeType`.
    int type2 = 0;  ///< The `g_baseShopType` or `g_shopExchangeType`.
};

}  // namespace kiv
