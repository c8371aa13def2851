/*
 * Reads the tables of the item shops into rows and carries a purchase from selection to reply.
 * Each read replaces shopVec_ whole, so row pointers taken earlier no longer hold. The price
 * follows the chosen count through setBuyNum, and checkPurchase compares it with what the player
 * owns. buy then queues a copy of the row and sends the request, and settle takes the answered
 * order out of the queue and reads the table again.
 */
#include "client/mvc/modules/shop/shop_m.h"

#include "client/frame/globals.h"
#include "client/frame/item_checks.h"
#include "client/mvc/helper/global_func.h"

namespace kiv {
namespace {

int ownedOf(const ShopRow& row) {
    return row.itemType == ItemType::Equipment ? kivDocInfo->GetEquipNumByUid(EquipId(row.itemId))
                                               : kivDocInfo->GetItemAmountByType(row.itemId);
}

// The order's row holds the amount owned beforehand. With 10 owned, 5 per purchase and a count of
// 2, this is true at exactly 20.
bool delivered(const ShopOrder& order) {
    return ownedOf(order.row) - order.row.itemAmount == order.row.itemNum * order.count;
}

ShopRow readRow(ShopTableId table, int position) {
    const bool fixed = !shopTable::isRestocked(table);
    ShopRow row;
    // The uid is looked up by position; the other shop values are then looked up by that uid, so
    // it has to be read first.
    row.uid = kivDocInfo->GetShopValueInt("shop_uid", table, 0, position, fixed);
    const auto value = [&](std::string_view key) { return kivDocInfo->GetShopValueInt(key, table, row.uid, 0, fixed); };

    row.buylimittime = value("shop_limit_time");
    row.shopLabel = row.buylimittime == 1 ? ShopLabel::Limited : static_cast<ShopLabel>(value("shop_label"));
    row.onSale = value("shop_onsale");
    row.moneyType = value("shop_money_type");
    row.moneyNum = value("shop_money_value");
    row.itemNum = value("shop_item_num");
    row.isSoldOut = value("shop_is_sold_out") == 1;
    row.itemId = value("shop_itemid");
    row.buylimitnum = value("shop_limit_num");
    row.buyed_times = value("buy_times");

    row.itemName = kivDocInfo->GetItemName(row.itemId);
    row.itemIconName = kivDocInfo->GetItemIcon(row.itemId);
    row.itemType = kivDocInfo->GetItemType(row.itemId);
    // Needs itemId and itemType from above, since ownedOf chooses its counter by the type.
    row.itemAmount = ownedOf(row);
    if (row.itemType != ItemType::Equipment) row.des = kivDocInfo->GetItemDescrible(row.itemId);

    row.leftNum = row.buylimitnum;
    // In the normal shop a limited good counts purchases against its limit: 5 with 3 bought leaves
    // 2, and with 5 bought leaves 0, which marks the row sold out.
    if (table == shopTable::normal && row.shopLabel == ShopLabel::Limited) {
        row.leftNum -= row.buyed_times;
        if (row.leftNum <= 0) row.isSoldOut = true;
    }
    // onSale counts tenths, so 250 at 8 costs 200. Dividing by 10.0 keeps the fraction for the
    // rounding: 55 at 9 gives 49.5, then 50.
    row.realPrice = row.onSale > 0 ? roundHalfUp(row.moneyNum * row.onSale / 10.0) : row.moneyNum;
    // The market's cells show the list price; the discount appears in the buy dialog.
    row.buyNeedMoney = table == shopTable::market ? row.moneyNum : row.realPrice;
    return row;
}

}  // namespace

int getShopNum(ShopTableId table) {
    return kivDocInfo->GetShopValueInt("shop_num", table, 0, 0, !shopTable::isRestocked(table));
}

std::vector<ShopRow> fillMap(ShopTableId table) {
    std::vector<ShopRow> rows;
    for (int position = 0, count = getShopNum(table); position < count; ++position) {
        ShopRow row = readRow(table, position);
        // A dropped good leaves no gap, so a row's place in the list need not match its position
        // in the table.
        if (!row.itemName.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

bool sellsSeveral(ShopTableId table) { return table == shopTable::normal || table == shopTable::versusProps; }

// The first obstacle found is the answer, and a full bag comes before any currency. The price is
// the row's total for the chosen count, and owning exactly that much is enough.
PurchaseCheck checkPurchase(ShopTableId table, const ShopRow& row) {
    const int price = row.buyNeedMoney;
    if (isBagFull()) return PurchaseCheck::BagFull;
    if (row.moneyType == item::gold && kivDocInfo->GetAccountGold() < price) return PurchaseCheck::GoldShort;
    if (row.moneyType == item::diamonds && kivDocInfo->GetAccountDiamond() < price) return PurchaseCheck::DiamondsShort;
    if (shopTable::isVersus(table) && kivDocInfo->GetAccountCrystal() < price) return PurchaseCheck::CrystalsShort;
    if (table == shopTable::vip && kivDocInfo->GetItemAmountByType(item::vipCurrency) < price) {
        return PurchaseCheck::VipCurrencyShort;
    }
    return PurchaseCheck::Go;
}

shopModel::shopModel(ShopTableId table)
    : refreshCount_{{shopTable::market, kivDocInfo->GetShopValueInt("shop_refresh_count", 0)},
                    {shopTable::vip, kivDocInfo->GetShopValueInt("shop_refresh_count", 1)}} {
    setShopType(table);
}

void shopModel::setShopType(ShopTableId table) {
    type_ = table;
    updateShopItems();
}

void shopModel::updateShopItems() {
    shopVec_ = fillMap(type_);
    buyNum_ = 1;
}

const ShopRow* shopModel::getCurShopItemDataByIndex(int index) const {
    // Points into shopVec_, so the result holds only until the next updateShopItems.
    return index >= 1 && index <= shopNum() ? &shopVec_[index - 1] : nullptr;
}

int shopModel::indexOf(GoodsUid uid) const {
    for (int index = 1; index <= shopNum(); ++index) {
        if (shopVec_[index - 1].uid == uid) return index;
    }
    return 0;
}

void shopModel::setSelectedIndex(int index) {
    selectedIndex_ = index;
    buyNum_ = 1;
}

bool shopModel::isSoldOut() const {
    const ShopRow* row = getCurShopItemData();
    return row && row->isSoldOut;
}

void shopModel::setBuyNum(int count) {
    buyNum_ = count;
    updateBuyNeedMoney();
}

// Multiplies realPrice, not the previous total, so steps do not compound: 200 at a count of 3 is
// 600, and back at 2 it is 400. It also replaces the list price that a market row starts with.
void shopModel::updateBuyNeedMoney() {
    if (!getCurShopItemData()) return;
    ShopRow& row = shopVec_[selectedIndex_ - 1];
    row.buyNeedMoney = row.realPrice * buyNum_;
}

bool shopModel::addBuyNum() {
    const ShopRow* row = getCurShopItemData();
    // With 2 left of a limited good, the step from 2 to 3 is refused. Other goods have no upper
    // bound here.
    if (!row || (row->shopLabel == ShopLabel::Limited && buyNum_ >= row->leftNum)) return false;
    setBuyNum(buyNum_ + 1);
    return true;
}

bool shopModel::minusBuyNum() {
    if (buyNum_ <= 1) return false;
    setBuyNum(buyNum_ - 1);
    return true;
}

void shopModel::buy() {
    const ShopRow* row = getCurShopItemData();
    if (!row) return;
    buying_.push_back({type_, *row, buyNum_});
    // The copied amount dates from the last read of the table. The baseline has to be the amount
    // owned just before the request goes out.
    buying_.back().row.itemAmount = ownedOf(*row);
    kivSocket->sendShopBuyMessage(type_, row->uid, buyNum_);
}

// Removes the answered order and those queued before it: with A, B and C waiting and B's goods
// arrived, only C stays. If no order matches, the oldest counts as answered.
std::optional<ShopOrder> shopModel::settle() {
    if (buying_.empty()) return std::nullopt;
    // A reply names no order and a refusal is silent, so the goods tell which one was granted. Replies keep the order
    // of their requests, so any order before it was refused.
    auto answered = std::find_if(buying_.begin(), buying_.end(), delivered);
    if (answered == buying_.end()) answered = buying_.begin();
    const ShopOrder order = *answered;
    buying_.erase(buying_.begin(), answered + 1);
    // Moves the baseline of the orders still waiting, or the goods just received would count
    // towards their difference too.
    for (ShopOrder& waiting : buying_) waiting.row.itemAmount = ownedOf(waiting.row);

    // The good is marked before the table is read again, so that the new rows are read with the
    // mark in place.
    setIsSoldOut(order);
    updateShopItems();
    return order;
}

void shopModel::setIsSoldOut(const ShopOrder& order) {
    if (shopTable::isRestocked(order.table)) kivDocInfo->setShopItemSoldOut(order.table, order.row.uid);
}

std::optional<int> shopModel::getRefreshCount() const {
    if (!shopTable::isRestocked(type_)) return std::nullopt;
    return refreshCount_.at(type_);
}

void shopModel::setRefreshCount(int count) {
    if (shopTable::isRestocked(type_)) refreshCount_[type_] = count;
}

RefreshTerms shopModel::refreshTerms() const {
    const bool market = type_ == shopTable::market;
    const VipRightKind right = market ? VipRightKind::MarketRefreshes : VipRightKind::VipShopRefreshes;
    const VipCostColumn column = market ? VipCostColumn::MarketRefresh : VipCostColumn::VipShopRefresh;
    const int used = getRefreshCount().value_or(0);
    // The cost is that of the next refresh: with 2 used, the one for the third.
    return {used, vipRight(right), kivDocInfo->GetVipSetCostInfo(used + 1, column)};
}

}  // namespace kiv
