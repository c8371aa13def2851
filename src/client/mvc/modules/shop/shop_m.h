#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/items.h"
#include "core/shops.h"

namespace kiv {

enum class ShopLabel { Plain = 0, Promotion = 1, Limited = 2 };

/// A currency that has an icon of its own and is priced like gold.
inline constexpr ItemId tokenCurrency = 15;

/// One good of an item shop.
struct ShopRow {
    GoodsUid uid = 0;
    ShopLabel shopLabel = ShopLabel::Plain;
    int onSale = 0;  ///< Tenths of the list price; 0 for no discount.
    ItemId moneyType = 0;
    int moneyNum = 0;  ///< The list price of one purchase.
    int buylimittime = 0;
    int itemNum = 0;  ///< What one purchase gives.
    bool isSoldOut = false;
    ItemId itemId = 0;
    std::string itemName;
    std::string itemIconName;
    ItemType itemType = ItemType::Plain;
    std::string des;
    int itemAmount = 0;  ///< What the player owns.
    int buylimitnum = 0;
    int buyed_times = 0;
    int leftNum = 0;
    int realPrice = 0;     ///< One purchase after the discount.
    int buyNeedMoney = 0;  ///< The purchase at the chosen count.
};

/// A purchase that was sent and not answered yet. The page may show another table by the time it is.
struct ShopOrder {
    ShopTableId table = 0;
    ShopRow row;  ///< Its `itemAmount` is what the player owned after the reply before.
    int count = 0;
};

int getShopNum(ShopTableId table);
/// Reads a table, without the goods that have no name.
std::vector<ShopRow> fillMap(ShopTableId table);
/// The buy dialog lets the player choose a count.
bool sellsSeveral(ShopTableId table);

enum class PurchaseCheck { Go, BagFull, GoldShort, DiamondsShort, CrystalsShort, VipCurrencyShort };
PurchaseCheck checkPurchase(ShopTableId table, const ShopRow& row);

/// The next paid refresh of a restocked table.
struct RefreshTerms {
    int used = 0;
    int allowed = 0;
    int cost = 0;
};

/// The goods of an open shop page, and the purchases being made. Rows count from 1.
class shopModel {
public:
    explicit shopModel(ShopTableId table);

    ShopTableId type() const { return type_; }
    int shopNum() const { return static_cast<int>(shopVec_.size()); }
    void setShopType(ShopTableId table);
    void updateShopItems();
    /// Null outside the list.
    const ShopRow* getCurShopItemDataByIndex(int index) const;
    /// 0 for a good that is not listed.
    int indexOf(GoodsUid uid) const;

    void setSelectedIndex(int index);
    const ShopRow* getCurShopItemData() const { return getCurShopItemDataByIndex(selectedIndex_); }
    bool isSoldOut() const;

    int getBuyNum() const { return buyNum_; }
    void resetBuyNum() { setBuyNum(1); }
    /// Both are false, and change nothing, at their bound.
    bool addBuyNum();
    bool minusBuyNum();

    /// Asks for the selected good at the chosen count.
    void buy();
    /// Takes note of a reply, and gives the order that it answers; nothing if none is under way.
    std::optional<ShopOrder> settle();

    /// Nothing for a table that is not restocked.
    std::optional<int> getRefreshCount() const;
    void setRefreshCount(int count);
    RefreshTerms refreshTerms() const;

private:
    void setBuyNum(int count);
    void updateBuyNeedMoney();
    static void setIsSoldOut(const ShopOrder& order);

    ShopTableId type_ = shopTable::normal;
    std::vector<ShopRow> shopVec_;
    int selectedIndex_ = 0;
    int buyNum_ = 1;
    std::vector<ShopOrder> buying_;  ///< Oldest first.
    std::map<ShopTableId, int> refreshCount_;
};

}  // namespace kiv
