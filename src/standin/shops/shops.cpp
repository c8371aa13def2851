/*
 * Loads the shop tables, keeps the purchase and refresh counts through saves and day changes, and
 * answers the lookups by key. Goods and store products live in separate vectors but share bought_,
 * where products are filed under the recharge table. Lookups by position go through listed, which
 * prefers the drawn stock_ of a table to its full rows. seed and newDay both restock the market
 * and VIP tables.
 */
#include <algorithm>

#include "standin/shops.h"

#include "core/events.h"

namespace kiv::standin {
namespace {

// Used by the "offer" knob when no uid is given; it lies in the range that isOffer accepts.
constexpr GoodsUid standardOffer = 301;

}  // namespace

void Shops::load() {
    goods_ = loadTable<ShopGoods>("shop_goods.json");
    products_ = loadTable<StoreProduct>("store_products.json");

    world.knob("restock", "TABLE", [this](const KnobArgs& args) {
        if (!shopTable::isRestocked(args.number())) throw Error("only tables 2 and 3 are restocked");
        restock(args.number());
        world.emit(event::itemAutoRefreshSucc);
    });
    // Sets how many refreshes are already used: with a count of 2, the next one is checked and
    // priced as the third.
    world.knob("refreshes", "TABLE COUNT",
               [this](const KnobArgs& args) { refreshesToday_[args.number(0)] = args.number(1); });
    world.knob("bought", "TABLE UID COUNT", [this](const KnobArgs& args) {
        bought_[{args.number(0), args.number(1)}] = args.number(2);
    });
    world.knob("gold-purchases", "COUNT",
               [this](const KnobArgs& args) { purchasesToday_[DailyPurchase::Gold] = args.number(); });
    world.knob("stamina-purchases", "COUNT",
               [this](const KnobArgs& args) { purchasesToday_[DailyPurchase::Stamina] = args.number(); });
    world.knob("gold-crit", "MULTIPLIER (0 rolls it)", [this](const KnobArgs& args) { forcedCrit_ = args.number(); });
    world.knob("cost", "TABLE UID SLOT ITEM AMOUNT", [this](const KnobArgs& args) {
        auto row = std::ranges::find_if(
            goods_, [&](const ShopGoods& g) { return g.table == args.number(0) && g.uid == args.number(1); });
        if (row == goods_.end()) throw Error("there is no such row");
        // A negative slot wraps to a huge unsigned value, so the check below refuses it too. With
        // one cost present, slot 0 replaces it, slot 1 appends a second and slot 2 is refused
        // because it would leave a gap.
        const auto slot = static_cast<std::size_t>(args.number(2));
        if (slot > row->costs.size() || slot >= 3) throw Error("a row has at most three costs, one after another");
        if (slot == row->costs.size()) row->costs.emplace_back();
        row->costs[slot] = {args.number(3), args.number(4)};
    });
    world.knob("offer", "SECONDS [UID]", [this](const KnobArgs& args) {
        offerEnds_ = world.now() + args.number();
        offerUid_ = args.numberOr(1, standardOffer);
    });
}

void Shops::serialize(Archive& a) {
    a("stock", stock_)("refreshes", refreshesToday_)("bought", bought_)("purchases", purchasesToday_);
    a("crit", lastCrit_)("charged", chargedToday_)("subscriptions", subscriptionEnds_)("offerEnds", offerEnds_);
}

// Without this first draw listed would find no stock and offer every row of both tables.
void Shops::seed(Profile) {
    restock(shopTable::market);
    restock(shopTable::vip);
}

void Shops::newDay() {
    refreshesToday_.clear();
    purchasesToday_.clear();
    chargedToday_ = 0;
    // Counts under the other kinds of limit outlive the day, except in the two tables restocked
    // below, where restock frees them all.
    for (const ShopGoods& row : goods_) {
        if (row.limitKind == LimitKind::DailyGoods) bought_.erase({row.table, row.uid});
    }
    for (const StoreProduct& row : products_) {
        if (row.limitKind == LimitKind::DailyProduct) bought_.erase({shopTable::recharge, row.uid});
    }
    mailSubscriptions();
    restock(shopTable::market);
    restock(shopTable::vip);
    world.later(0, [this] { world.emit(event::itemAutoRefreshSucc); });
}

int Shops::GetShopValueInt(std::string_view key, ShopTableId table, GoodsUid uid, int index, bool fixed) {
    if (key == "limit_leftTime") return offerSecondsLeft();
    if (key == "limit_uid") return offerSecondsLeft() > 0 ? offerUid_ : 0;
    // Here the table argument is only a selector: 0 reads the market's count and anything else the
    // VIP shop's.
    if (key == "shop_refresh_count") return refreshesToday_[table == 0 ? shopTable::market : shopTable::vip];
    if (key == "shop_num") return static_cast<int>(listed(table, fixed).size());
    if (key == "shop_uid") {
        const std::vector<GoodsUid> uids = listed(table, fixed);
        // An index past the end gives 0, which no row can have as its uid because check demands a
        // positive one.
        return index >= 0 && index < std::ssize(uids) ? uids[index] : 0;
    }
    if (key == "buy_times") {
        // An exchange row that can be bought again and again never counts as bought.
        const ShopGoods* goods = shopTable::isExchange(table) ? findGoods(table, uid) : nullptr;
        return goods && goods->limitKind == LimitKind::None ? 0 : timesBought(table, uid);
    }
    if (table == shopTable::recharge) {
        const StoreProduct* row = findProduct(uid);
        return row ? productValue(key, *row, index) : 0;
    }
    const ShopGoods* row = findGoods(table, uid);
    return row ? goodsValue(key, *row, index) : 0;
}

std::string Shops::GetShopValueString(std::string_view key, ShopTableId table, GoodsUid uid) {
    // For goods this key yields the icon as text, while GetShopValueInt answers the same key with
    // the row's name id.
    if (key == "shop_resource_name") {
        const ShopGoods* goods = findGoods(table, uid);
        return goods ? goods->icon : "";
    }
    const StoreProduct* row = table == shopTable::recharge ? findProduct(uid) : nullptr;
    return row && key == "shop_resource_icon_png" ? row->icon : "";
}

// A drawn stock keeps the order of the draw; the full listing follows the order of the loaded
// table. Passing fixed skips the stock, as restock needs.
std::vector<GoodsUid> Shops::listed(ShopTableId table, bool fixed) const {
    if (const auto stocked = stock_.find(table); !fixed && stocked != stock_.end()) return stocked->second;
    std::vector<GoodsUid> uids;
    if (table == shopTable::recharge) {
        for (const StoreProduct& row : products_) uids.push_back(row.uid);
    }
    for (const ShopGoods& row : goods_) {
        if (row.table == table) uids.push_back(row.uid);
    }
    return uids;
}

int Shops::timesBought(ShopTableId table, GoodsUid uid) const {
    const auto found = bought_.find({table, uid});
    return found == bought_.end() ? 0 : found->second;
}

// Gives a zero Pair outside the range, so a caller may ask for slots that a row does not fill.
Pair Shops::slotOf(const std::vector<Pair>& slots, int index) {
    return index >= 0 && index < std::ssize(slots) ? slots[index] : Pair{};
}

}  // namespace kiv::standin
