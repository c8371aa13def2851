#pragma once

#include <string>
#include <vector>

#include "core/shops.h"

namespace kiv {

/// The first two are the tabs of the recharge page, numbered like `g_baseRechargeType`.
enum class RechargeTab { Normal = 1, Gift = 2, Offer = 3 };

/// Any other value means a plain row.
enum class RechargeLimit { Plain = 0, Count = 3, FirstBonus = 5 };

/// One thing that real money buys.
struct RechargeRow {
    GoodsUid uid_ = 0;
    int shopOrder = 0;
    RechargeLimit buylimittime = RechargeLimit::Plain;
    std::string icon;
    std::string name;
    ItemId itemId = 0;
    int moneyNum = 0;  ///< The price, in the edition's store currency.
    int itemNum = 0;
    int buyLimitnum = 0;  ///< The purchases allowed, or the number that get the first-purchase bonus.
    int rechargeNum = 0;  ///< The purchases made.
    int bonus = 0;
    std::string bonusName;  ///< It may hold markup.
    int releasetimes = 0;   ///< Above 0 for a row that is sold only once.
    std::string tipsStr;
};

RechargeTab tabOfUid(GoodsUid uid);
/// Whether the first-purchase bonus line is shown rather than the normal one, given the amounts of both.
bool showsFirstBonus(const RechargeRow& row, int firstAmount, int normalAmount);
/// The row sells a month or forever card that the player holds.
bool holdsCard(const RechargeRow& row);
bool boughtForGood(const RechargeRow& row);
bool atCountLimit(const RechargeRow& row);
std::string priceText(const RechargeRow& row);
/// The running offer's uid in this edition.
GoodsUid getLimitUid();

/// The rows of one tab that this edition sells, and whether one of them is being bought. Rows count from 1.
class rechargeModel {
public:
    explicit rechargeModel(RechargeTab tab) : viewTag_(tab) { setItemsData(); }

    RechargeTab viewTag() const { return viewTag_; }
    /// Reads the rows again.
    void setItemsData();
    int getItemsNum() const { return static_cast<int>(items_.size()); }
    /// Null outside the list.
    const RechargeRow* getItemData(int index) const;

    /// Starts a store purchase, unless one is under way or the row cannot be bought any more.
    void buy(int index);
    /// Starts a store purchase whatever the row's state, unless one from here is under way.
    void buyAsIs(int index);
    /// The store has answered. False if nothing was being bought from here.
    bool endPurchase();

private:
    RechargeTab viewTag_;
    std::vector<RechargeRow> items_;
    bool buying_ = false;
};

}  // namespace kiv
