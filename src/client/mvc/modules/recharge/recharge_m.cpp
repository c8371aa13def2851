/*
 * Reads the shop table into rows, decides what each row shows and whether it can still be bought,
 * and starts purchases. `rechargeModel` holds the rows of one tab; `buyAsIs` raises `buying_` and
 * `endPurchase` lowers it when the store answers. Reading the rows again replaces them, so
 * pointers from `getItemData` must not be kept across `setItemsData`.
 */
#include "client/mvc/modules/recharge/recharge_m.h"

#include "client/frame/globals.h"
#include "client/mvc/modules/recharge/store.h"
#include "engine/base/format.h"

namespace kiv {
namespace {

/// This channel has a market column, a currency and offers of its own.
bool inSecondMarket() { return currentChannel() == channel::myCard; }

int valueOf(std::string_view key, GoodsUid uid, int index = 0) {
    return kivDocInfo->GetShopValueInt(key, shopTable::recharge, uid, index);
}

std::string textOf(std::string_view key, GoodsUid uid) {
    const LanguageId id = valueOf(key, uid);
    // A language id of 0 stands for no text.
    return id == 0 ? "" : language(id);
}

// The market columns are told apart by index: 2 for the second market, 1 for the rest.
bool soldHere(GoodsUid uid) { return valueOf("market_id", uid, inSecondMarket() ? 2 : 1) == 1; }

RechargeRow readRow(GoodsUid uid) {
    RechargeRow row;
    row.uid_ = uid;
    row.shopOrder = valueOf("shop_order", uid);
    row.buylimittime = static_cast<RechargeLimit>(valueOf("shop_limit_time", uid));
    row.icon = kivDocInfo->GetShopValueString("shop_resource_icon_png", shopTable::recharge, uid);
    row.name = textOf("shop_resource_name", uid);
    row.itemId = valueOf("shop_itemid", uid);
    row.moneyNum = valueOf("shop_money_value", uid);
    row.itemNum = valueOf("shop_item_num", uid);
    row.buyLimitnum = valueOf("shop_limit_num", uid);
    row.rechargeNum = valueOf("buy_times", uid);
    row.releasetimes = valueOf("releasetimes", uid);
    row.tipsStr = textOf("limit_Tips_LangId", uid);

    const int firstAmount = valueOf("shop_fisrt_give_dia_num", uid);
    const int normalAmount = valueOf("shop_noraml_give_dia_num", uid);
    // `showsFirstBonus` reads the limit type and both counts from the row, so they must be filled
    // before this call.
    const bool first = showsFirstBonus(row, firstAmount, normalAmount);
    row.bonus = first ? firstAmount : normalAmount;
    row.bonusName = textOf(first ? "shop_fisrt_give_dia_des" : "shop_noraml_give_dia_des", uid);
    return row;
}

}  // namespace

// Both ends of each range belong to it: 101 and 200 are gifts, 301 and 400 offers. All else, such
// as 274 or 433, is normal.
RechargeTab tabOfUid(GoodsUid uid) {
    if (uid >= 101 && uid <= 200) return RechargeTab::Gift;
    return uid >= 301 && uid <= 400 ? RechargeTab::Offer : RechargeTab::Normal;
}

// With `FirstBonus` and a limit of 1, the first line shows at 0 purchases and the normal one from
// 1 on. `Count` rows show the first line if its amount is not 0, other rows only if the normal
// amount is 0.
bool showsFirstBonus(const RechargeRow& row, int firstAmount, int normalAmount) {
    if (row.buylimittime == RechargeLimit::FirstBonus) return row.rechargeNum < row.buyLimitnum;
    return row.buylimittime == RechargeLimit::Count ? firstAmount != 0 : normalAmount == 0;
}

bool holdsCard(const RechargeRow& row) {
    return (row.itemId == item::monthCard && kivDocInfo->GetMonthCard() >= 1) ||
           (row.itemId == item::foreverCard && kivDocInfo->GetForeverCard() >= 1);
}

bool boughtForGood(const RechargeRow& row) { return row.releasetimes > 0 && row.rechargeNum >= 1; }

// Only for `Count` rows is `buyLimitnum` a cap on purchases; a `FirstBonus` row stays on sale past
// it.
bool atCountLimit(const RechargeRow& row) {
    return row.buylimittime == RechargeLimit::Count && row.rechargeNum >= row.buyLimitnum;
}

std::string priceText(const RechargeRow& row) { return format(language(inSecondMarket() ? 5720 : 5564), row.moneyNum); }

GoodsUid getLimitUid() {
    constexpr int secondMarketShift = 50;
    // An offer of uid 301 becomes 351 in the second market, which `tabOfUid` still takes for an
    // offer.
    return kivDocInfo->GetShopValueInt("limit_uid") + (inSecondMarket() ? secondMarketShift : 0);
}

void rechargeModel::setItemsData() {
    items_.clear();
    // The offer tab holds one row at most and does not search the table.
    if (viewTag_ >= RechargeTab::Offer) {
        if (soldHere(getLimitUid())) items_.push_back(readRow(getLimitUid()));
        return;
    }
    // The row count and the list of uids are both stored under uid 0.
    for (int position = 0, count = valueOf("shop_num", 0); position < count; ++position) {
        const GoodsUid uid = valueOf("shop_uid", 0, position);
        if (soldHere(uid) && tabOfUid(uid) == viewTag_) items_.push_back(readRow(uid));
    }
    // Stable, so rows of equal `shopOrder` keep their order in the table.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const RechargeRow& a, const RechargeRow& b) { return a.shopOrder < b.shopOrder; });
}

const RechargeRow* rechargeModel::getItemData(int index) const {
    return index >= 1 && index <= getItemsNum() ? &items_[index - 1] : nullptr;
}

void rechargeModel::buy(int index) {
    const RechargeRow* row = getItemData(index);
    // A row that fails these checks is dropped silently: no store event follows.
    if (row && !holdsCard(*row) && !boughtForGood(*row) && !atCountLimit(*row)) buyAsIs(index);
}

void rechargeModel::buyAsIs(int index) {
    const RechargeRow* row = getItemData(index);
    if (buying_ || !row) return;
    // A starter that refuses says so before it returns.
    buying_ = true;
    startStorePurchase(row->uid_, row->moneyNum, row->itemNum);
}

// Reads and clears the flag in one step, so a second answer to the same purchase gives false.
bool rechargeModel::endPurchase() { return std::exchange(buying_, false); }

}  // namespace kiv
