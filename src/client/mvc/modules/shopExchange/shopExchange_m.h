#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/mvc/helper/global_var.h"
#include "core/equipment.h"
#include "core/items.h"
#include "core/shops.h"

namespace kiv {

/// What the exchange pays with: gold and diamonds are currencies, everything else a material.
struct ExchangeCost {
    ItemId type = 0;  ///< An `EquipId` when `itemType` is equipment.
    int needNum = 0;  ///< For one exchange.
    std::string itemName;
    std::string itemIconName;
    ItemType itemType = ItemType::Plain;
    int itemAmount = 0;  ///< What the player holds towards it.
    bool bEnough = true;
};

/// One row of an exchange table, with what the player holds against its costs.
struct ExchangeRow {
    int uid = 0;        ///< Its position in the table, from 0.
    GoodsUid uid_ = 0;  ///< Requests name the row by it.
    ShopTableId type = 0;
    ItemId itemId = 0;
    int itemNum = 0;
    ItemType itemType = ItemType::Plain;
    std::string itemName;
    std::string itemIconName;
    EquipPart equipPart = EquipPart::None;
    int equipStar = 0;
    int color = 0;
    int buy_times = 0;
    int itemAmount = 0;
    int propTypeNum = 0;
    std::vector<ExchangeCost> propTb2;  ///< Every cost, in slot order.
    std::vector<ExchangeCost> propTb;   ///< The materials only.
    bool has_currency = false;
    ItemId moneyType = 0;
    int currency = 0;
    int total_currency = 0;
    int perNeedGold = 0;
    std::optional<int> maxNeedGold;  ///< Only for a row that costs gold.
    int perNeedNum = 0;
    int maxExchangeNum = -1;
    bool bEnoughExchangeNormal = true;
    bool bEnoughExchange = true;
    int EnoughExchangeForSort = 0;

    bool spent() const { return buy_times >= 1; }
};

/// What a step of a chain may count on in place of the account: gold left, and materials that lower steps made.
struct ExchangeOverrides {
    std::optional<int> gold;
    std::map<ItemId, int> amounts;
};

/// A request of a chain exchange.
struct ExchangeStep {
    GoodsUid uid_ = 0;
    int num = 0;
};

/// The one-key exchange of a stone row, worked out from the bottom of its chain up.
struct ExchangePlan {
    std::optional<int> count;  ///< The target's count; absent when the gold ran out before it.
    int allCostGold = 0;
    int allItemNum = 0;  ///< The target's first material, once the chain has made it.
    std::map<ItemId, int> itemNumTb;
    std::vector<ExchangeStep> exchangeNumArr;  ///< Deepest step first.
};

namespace exchange {

inline constexpr int tablesPerKind = 3;
/// The three tables of a kind, in the order of the page's buttons.
std::vector<ShopTableId> tablesOf(g_exchangeType kind);
/// All fifteen exchange tables.
const std::vector<ShopTableId>& allTables();
bool isStoneTable(ShopTableId table);
bool isSkillTable(ShopTableId table);

/// What the player holds towards a cost slot; equipment counts the same piece at its six stars.
int amountHeld(ItemId cost, const ExchangeOverrides& overrides = {});
/// A row read from the shop data, without the chain check and without a sort key.
ExchangeRow createItem2(ShopTableId table, int index, const ExchangeOverrides& overrides = {});
/// A row as the page shows it: a stone row counts as exchangeable when its chain allows one exchange.
ExchangeRow createItem(ShopTableId table, int index);
/// The rows of a table, exchangeable first, each half by star or colour.
std::vector<ExchangeRow> fillMap(ShopTableId table);
/// Some row of the table can be paid for now, directly, and is not spent.
bool tableHasAffordable(ShopTableId table);
std::set<ShopTableId> affordableTables();
/// The highest star of equipment that some normal, suit or ticket row could buy now; 0 for none.
int CouldExchangeMaxEquip();

/// The first row of the table, by position, that gives the item.
std::optional<int> findExchangeItem(ShopTableId table, ItemId item);
/// Whether the stone row can be exchanged at least once by converting what lies below it.
bool couldExchangeAll(const ExchangeRow& target);
ExchangePlan exchangeAll(const ExchangeRow& target);

}  // namespace exchange

/// An exchange that was sent and not answered yet.
struct ExchangeOrder {
    ExchangeRow row;
    int count = 0;
    int replies = 1;  ///< One per request sent.
};

/// The state of an open exchange page: its kind, the table and filter shown, the row being exchanged and the
/// requests that await their replies. Positions in `items` count from 1.
class shopExchangeModel {
public:
    shopExchangeModel(g_exchangeType kind, ShopTableId table);

    g_exchangeType mainType() const { return mainType_; }
    ShopTableId tagType() const { return tagType_; }
    bool isInit = false;

    void updateItemsData();
    void setItemsByType(ShopTableId table);
    void filterEquipsByType(g_shopExchangeFilterType filter);
    g_shopExchangeFilterType filterType() const { return filterType_; }
    bool bExpand = false;
    const std::vector<ExchangeRow>& getCurItems() const { return items_; }

    void setSelectedIndex(int position);
    void setSelectedIndexByUid(GoodsUid uid);
    int selectedIndex() const { return selectedIndex_; }
    GoodsUid selectedUid = 0;
    /// An empty row when the position holds none.
    const ExchangeRow& getItemData() const;

    void setCurExchangeNum(int count) { curExchangeNum_ = count; }
    int getCurExchangeNum();
    void maxBuyNum() { curExchangeNum_ = getItemData().maxExchangeNum; }
    bool minusBuyNum();
    bool addBuyNum();

    const std::set<ShopTableId>& isEnoughType() const { return isEnoughType_; }
    void checkAllTypesIsCouldExchange() { isEnoughType_ = exchange::affordableTables(); }

    bool isExchangeAll() const { return isExchangeAll_; }
    void setIsExchangeAll(bool on) { isExchangeAll_ = on; }
    /// Makes the plan for the selected row.
    void exchangeAll() { plan_ = exchange::exchangeAll(getItemData()); }
    const ExchangePlan& plan() const { return plan_; }

    /// Sends the selected row at the chosen count. False, sending nothing, when one exchange cannot be paid.
    bool sendDirect();
    enum class PlanSent { Sent, Refused, Empty };
    /// Sends the plan, deepest step first, when it reaches the selected row.
    PlanSent sendPlan();
    bool buying() const { return order_.has_value(); }
    /// Takes note of a reply. The order that it completes, once every request of it has been answered.
    std::optional<ExchangeOrder> settle();
    int serverMsgTime() const { return serverMsgTime_; }
    void resultDismissed() { serverMsgTime_ = 0; }

private:
    void rebuild();

    g_exchangeType mainType_;
    ShopTableId tagType_;
    std::map<ShopTableId, std::vector<ExchangeRow>> itemsMap_;
    std::vector<ExchangeRow> items_;
    g_shopExchangeFilterType filterType_ = g_shopExchangeFilterType::all;
    int selectedIndex_ = -1;
    int curExchangeNum_ = 0;
    std::set<ShopTableId> isEnoughType_;
    bool isExchangeAll_ = false;
    ExchangePlan plan_;
    std::optional<ExchangeOrder> order_;
    int serverMsgTime_ = 0;
};

}  // namespace kiv
