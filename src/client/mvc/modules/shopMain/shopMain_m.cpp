/*
 * Holds the hub's fixed tables and the rules that pick from them: which page a request means,
 * which tabs it has and what is drawn around it. requestedPage completes a request first; the
 * other functions then read the resulting page. The spans and pointers handed out refer to
 * constants with static storage, so callers may keep them.
 */
#include "client/mvc/modules/shopMain/shopMain_m.h"

#include "client/frame/globals.h"

namespace kiv {
namespace {

constexpr std::array shopTabs{
    HubTab{"btnBuy", "pressedBuy", shopTable::normal},
    HubTab{"btnPvP", "pressedPvP", shopTable::versusWarrior},
    HubTab{"btnVip", "pressedVip", shopTable::vip},
};
// A tab's place, counted from 1, becomes its secType, which is compared with g_exchangeType
// elsewhere; moving a tab changes what it means.
constexpr std::array exchangeTabs{
    HubTab{"btnNormal", "pressedNormal", raw(g_shopExchangeType::warrior)},
    HubTab{"btnSuit", "pressedSuit", raw(g_shopExchangeType::warrior2)},
    HubTab{"btnProp", "pressedProp", raw(g_shopExchangeType::stone1)},
    HubTab{"btnTicket", "pressedTicket", raw(g_shopExchangeType::warrior3)},
};
constexpr std::array rechargeTabs{HubTab{"btnRecharge", "pressedRecharge"}, HubTab{"btnGift", "pressedGift"}};

// A keeper's number is its place counted from 1. The pointers below go by place, so the order must
// stay.
constexpr std::array keepers{
    Shopkeeper{"nodeBuyRight", 1, "mc100y28", {1, 135}, {136, 176}, {177, 307}},
    Shopkeeper{"nodeExchangeRight", 2, "mc100y27", {1, 135}, {136, 176}, {177, 297}},
    Shopkeeper{"nodeChargeRight", 3, "mc100y29", {1, 135}, {136, 176}, {177, 297}},
    Shopkeeper{"nodeVipRight", 4, "mc100y30", {1, 130}, {131, 291}, {292, 412}, 50},
};
constexpr const Shopkeeper* merchant = &keepers[0];
constexpr const Shopkeeper* trader = &keepers[1];
constexpr const Shopkeeper* jeweller = &keepers[2];
constexpr const Shopkeeper* steward = &keepers[3];

}  // namespace

shopMainModel requestedPage(g_buyMainType mainPage, ShopHubBody body) {
    shopMainModel page{mainPage, body.type1 != 0 ? body.type1 : 1, body.type2};
    if (mainPage == g_buyMainType::recharge) {
        page.table = 0;
    } else if (page.table == 0 && mainPage == g_buyMainType::exchange) {
        page.table = raw(g_shopExchangeType::archer);
    } else if (page.table == 0) {
        // Tab 2 without a table takes shopTabs[1], versusWarrior. The clamp keeps a tab number
        // outside 1 to 3 from indexing past the array.
        page.table = shopTabs[std::clamp<std::size_t>(page.secType, 1, shopTabs.size()) - 1].table;
    }
    return page;
}

// Goes by the tab, not the table; a player exactly at vipShopLevel passes.
bool needsHigherVip(const shopMainModel& page) {
    return page.buyMainType == g_buyMainType::shop && page.secType == raw(g_shopType::vip) &&
           kivDocInfo->GetVipLevel() < vipShopLevel;
}

HubTabBar tabBarOf(g_buyMainType mainPage) {
    if (mainPage == g_buyMainType::exchange) return {"ExchangeTopButton", exchangeTabs};
    if (mainPage == g_buyMainType::recharge) return {"ShopRechargeButton", rechargeTabs};
    return {"ShopButton", shopTabs};
}

HubDressing dressingOf(const shopMainModel& page) {
    if (page.buyMainType == g_buyMainType::exchange) return {trader, 5140, 225};
    if (page.buyMainType == g_buyMainType::recharge) {
        // The gift tab has no keeper, so callers must accept null.
        return {page.secType == raw(g_baseRechargeType::gift) ? nullptr : jeweller, 5290, 320};
    }
    if (page.secType == raw(g_shopType::pvp)) return {trader, 21041, 170};
    if (page.secType == raw(g_shopType::vip)) return {steward, 5716, 170};
    return {merchant, 5139, 320};
}

std::span<const Shopkeeper> allShopkeepers() { return keepers; }

}  // namespace kiv
