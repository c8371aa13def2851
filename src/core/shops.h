#pragma once

#include <string>
#include <string_view>

#include "core/ids.h"

namespace kiv {

using ShopTableId = int;  ///< A table of goods. Exchange tables are 21 to 23, 27 to 32 and 37 to 42.
using GoodsUid = int;     ///< A row of a shop table.

namespace shopTable {
inline constexpr ShopTableId normal = 1;
inline constexpr ShopTableId market = 2;
inline constexpr ShopTableId vip = 3;
/// Buys an item for diamonds; its `ItemId` stands in the place of the goods uid.
inline constexpr ShopTableId direct = 7;
inline constexpr ShopTableId recharge = 25;
inline constexpr ShopTableId vipOffers = 26;
inline constexpr ShopTableId versusWarrior = 33;
inline constexpr ShopTableId versusMage = 34;
inline constexpr ShopTableId versusArcher = 35;
inline constexpr ShopTableId versusProps = 36;

constexpr bool isVersus(ShopTableId table) { return table >= versusWarrior && table <= versusProps; }
constexpr bool isExchange(ShopTableId table) {
    return (table >= 21 && table <= 23) || (table >= 27 && table <= 32) || (table >= 37 && table <= 42);
}
/// The server picks this table's stock, sells each good once and restocks it for diamonds.
constexpr bool isRestocked(ShopTableId table) { return table == market || table == vip; }
}  // namespace shopTable

/// The VIP level from which the VIP shop serves a player.
inline constexpr int vipShopLevel = 6;

namespace item {
inline constexpr ItemId vipCurrency = 110;
inline constexpr ItemId monthCard = 199;
inline constexpr ItemId foreverCard = 200;
}  // namespace item

/// What diamonds can be traded for, a limited number of times a day.
enum class DailyPurchase { Gold = 0, Stamina = 1 };

/// Shops, exchanges and store purchases.
class ShopData {
public:
    /// One figure of the shop tables.
    /// - No further argument: "limit_uid" and "limit_leftTime", the running limited offer and its seconds left.
    /// - "shop_refresh_count" takes 0 (market) or 1 (VIP shop) in the table's place.
    /// - By table: "shop_num"; "shop_uid" with the row's position, from 0, as the index.
    /// - By table and uid: "shop_label", "shop_onsale", "shop_limit_time", "shop_limit_num", "shop_limit_type",
    ///   "shop_limit_Value", "shop_is_sold_out", "buy_times", "shop_money_type_num", "shop_order", "releasetimes",
    ///   "shop_resource_name", "limit_Tips_LangId", and the bonus lines "shop_fisrt_give_dia_num",
    ///   "shop_noraml_give_dia_num" with their "_des" twins.
    /// - With a slot, from 0, as the index: "shop_itemid", "shop_item_num", "shop_money_type", "shop_money_value".
    /// - With a market column, 1 or 2, as the index: "market_id".
    /// `fixed` is false for the tables whose stock the server picks.
    virtual int GetShopValueInt(std::string_view key, ShopTableId table = 0, GoodsUid uid = 0, int index = 0,
                                bool fixed = true) = 0;
    /// A picture name: "shop_resource_icon_png", or "shop_resource_name" in the skill exchange.
    virtual std::string GetShopValueString(std::string_view key, ShopTableId table, GoodsUid uid) = 0;
    /// Marks a good of a restocked table sold out in the local copy.
    virtual void setShopItemSoldOut(ShopTableId table, GoodsUid uid) = 0;

    /// Purchases made today; -1 while the count is not known.
    virtual int GetGoldBuyedNum() = 0;
    virtual int GetStaminaBuyedNum() = 0;
    /// Price and gain of the day's purchase of that number, from 1; 0 beyond the table.
    virtual int GetDiamondConsumeForBuyGold(int purchase) = 0;
    virtual int GetBuyGoldExchangeCoinValue(int purchase) = 0;
    virtual int GetDiamondConsumeForBuyVitality(int purchase) = 0;
    virtual int GetBuyVitalityExchangeVitalityValue(int purchase) = 0;
    /// The multiplier, 1 to 5, of the last gold purchase.
    virtual int GetGoldBuyedBonus() = 0;

    /// Days left on the month card.
    virtual int GetMonthCard() = 0;
    /// 1 once the forever card is owned.
    virtual int GetForeverCard() = 0;
    /// Diamonds recharged today.
    virtual int GetDayCharge() = 0;

    /// Registers the edition's store product ids, each followed by ";".
    virtual void initProductID(const std::string& list) = 0;
    /// Starts a store purchase of a product id, or of a recharge uid as text. Exactly one of "kiv_item_buy_succ"
    /// and "kiv_item_buy_failure" follows.
    virtual void startBuyItems(const std::string& product, int amount, const std::string& orderInfo,
                               const std::string& extra) = 0;

protected:
    ~ShopData() = default;
};

class ShopRequests {
public:
    /// Answered by "kiv_item_buy_succ"; a refusal is silent.
    virtual void sendShopBuyMessage(ShopTableId table, GoodsUid uid, int count) = 0;
    /// A paid restock, answered by "kiv_item_refresh_succ" and then "kiv_item_auto_refresh_succ".
    virtual void refreshShopMessage(ShopTableId table) = 0;
    /// Makes the day's purchase of that number, which can be granted only once. Answered by
    /// "buy_gold_success_event" or "buy_stamina_success_event".
    virtual void SendBuyGoldStaminaInfo(int purchase, DailyPurchase kind) = 0;

protected:
    ~ShopRequests() = default;
};

}  // namespace kiv
