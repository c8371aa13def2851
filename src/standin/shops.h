#pragma once

#include "core/shops.h"
#include "standin/topic.h"

namespace kiv::standin {

/// How often a row can be bought.
enum class LimitKind {
    None = 0,
    DailyGoods = 1,
    Once = 2,  ///< Sold once for good.
    DailyProduct = 3,
    FirstBonus = 5,  ///< Any number of times, the first few with a better bonus.
};

/// A row of an item shop: `shop_goods.json`.
struct ShopGoods {
    ShopTableId table = 0;
    GoodsUid uid = 0;
    std::vector<Pair> goods;
    std::vector<Pair> costs;
    int onSale = 0;  ///< Tenths of the list price; 0 for none.
    LimitKind limitKind = LimitKind::None;
    int limit = 0;
    /// The skill exchange names its rows itself.
    LanguageId name = 0;
    std::string icon;
    /// The VIP level that may buy it; 0 for anyone.
    int vipLevel = 0;

    void serialize(Archive& a);
    void check() const;
};

/// A row of the recharge table: `store_products.json`.
struct StoreProduct {
    struct Bonus {
        int amount = 0;  ///< Diamonds.
        LanguageId text = 0;
        void serialize(Archive& a) { a("amount", amount)("text", text); }
    };

    GoodsUid uid = 0;
    int order = 0;
    LanguageId name = 0;
    LanguageId tip = 0;
    std::string icon;
    std::string product;  ///< How its store product id ends.
    int price = 0;
    std::array<int, 2> markets{1, 1};
    std::vector<Pair> goods;
    Bonus firstBonus;
    Bonus normalBonus;
    LimitKind limitKind = LimitKind::None;
    int limit = 0;
    bool onceOnly = false;
    /// What is mailed on each of the following `days`; for ever when that is 0.
    std::vector<Pair> daily;
    int days = 0;

    void serialize(Archive& a);
    void check() const;
};

/// The item shops, the daily purchases of gold and stamina, and a simulated store in which no money moves.
class Shops : public Topic, public virtual ShopData, public virtual ShopRequests {
public:
    explicit Shops(World& owner) : Topic(owner, "shops") {}

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;
    void newDay() override;

    /// Starts or extends the month card, or starts the forever card.
    void activateCard(ItemId card);

    /// With `fixed` set, a restocked table lists everything that it may ever stock.
    int GetShopValueInt(std::string_view key, ShopTableId table = 0, GoodsUid uid = 0, int index = 0,
                        bool fixed = true) override;
    std::string GetShopValueString(std::string_view key, ShopTableId table, GoodsUid uid) override;
    void setShopItemSoldOut(ShopTableId table, GoodsUid uid) override { markedSoldOut_.set({table, uid}, true); }
    int GetGoldBuyedNum() override { return purchasesToday_[DailyPurchase::Gold]; }
    int GetStaminaBuyedNum() override { return purchasesToday_[DailyPurchase::Stamina]; }
    int GetDiamondConsumeForBuyGold(int purchase) override;
    int GetBuyGoldExchangeCoinValue(int purchase) override;
    int GetDiamondConsumeForBuyVitality(int purchase) override;
    int GetBuyVitalityExchangeVitalityValue(int purchase) override;
    int GetGoldBuyedBonus() override { return lastCrit_; }
    int GetMonthCard() override;
    int GetForeverCard() override;
    int GetDayCharge() override { return chargedToday_; }
    void initProductID(const std::string& list) override { world.note(format("initProductID(%s)", list)); }
    void startBuyItems(const std::string& product, int amount, const std::string& orderInfo,
                       const std::string& extra) override;

    void sendShopBuyMessage(ShopTableId table, GoodsUid uid, int count) override;
    void refreshShopMessage(ShopTableId table) override;
    void SendBuyGoldStaminaInfo(int purchase, DailyPurchase kind) override;

private:
    using RowKey = std::pair<ShopTableId, GoodsUid>;

    static Pair slotOf(const std::vector<Pair>& slots, int index);
    std::vector<GoodsUid> listed(ShopTableId table, bool fixed) const;
    int timesBought(ShopTableId table, GoodsUid uid) const;

    // shops/goods.cpp
    const ShopGoods* findGoods(ShopTableId table, GoodsUid uid) const;
    int goodsValue(std::string_view key, const ShopGoods& row, int index) const;
    int purchasesLeft(const ShopGoods& row) const;
    bool buyGoods(ShopTableId table, GoodsUid uid, int count);
    bool buyDirect(ItemId item, int count);
    /// False, and the player told, where those gains cannot all be held.
    bool refuseUnheld(const std::vector<Pair>& gains);
    /// The pieces that pay an equipment cost: that template at any of six stars, neither worn nor locked.
    std::vector<EquipDbid> tradeIns(const std::vector<Pair>& costs) const;
    void restock(ShopTableId table);

    // shops/store.cpp
    const StoreProduct* findProduct(GoodsUid uid) const;
    const StoreProduct* productNamed(const std::string& product) const;
    const StoreProduct* productGiving(ItemId card) const;
    int productValue(std::string_view key, const StoreProduct& row, int index) const;
    int offerSecondsLeft() const;
    int daysLeft(const StoreProduct* row) const;
    bool onSale(const StoreProduct& row) const;
    void credit(const StoreProduct& row);
    void subscribe(const StoreProduct& row);
    void mailSubscriptions();

    // shops/daily_purchases.cpp
    bool buyDaily(int purchase, DailyPurchase kind);

    std::vector<ShopGoods> goods_;
    std::vector<StoreProduct> products_;

    std::map<ShopTableId, std::vector<GoodsUid>> stock_;
    std::map<ShopTableId, int> refreshesToday_;
    std::map<RowKey, int> bought_;
    std::map<DailyPurchase, int> purchasesToday_;
    int lastCrit_ = 1;
    int chargedToday_ = 0;
    /// The first day on which each subscription no longer runs.
    std::map<GoodsUid, int> subscriptionEnds_;
    std::int64_t offerEnds_ = 0;
    GoodsUid offerUid_ = 301;

    LocalCopy<RowKey, bool> markedSoldOut_;
    int forcedCrit_ = 0;
};

}  // namespace kiv::standin
