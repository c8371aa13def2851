/*
 * Sells the rows of the shop tables and draws new stock for the tables that are restocked. A
 * request enters through sendShopBuyMessage and goes to buyDirect for the direct table or to
 * buyGoods for the rest; both finish their checks before they take payment. A row is known by its
 * table and uid together, and bought_ counts purchases under that pair. purchasesLeft turns the
 * counts into what may still be bought, and restock erases them with every new draw.
 */
#include <algorithm>

#include "core/events.h"
#include "standin/core.h"
#include "standin/equipment.h"
#include "standin/items.h"
#include "standin/shops.h"
#include "standin/tasks.h"
#include "standin/vip.h"

namespace kiv::standin {
namespace {

constexpr int stockSize = 6;
/// Keeps every product of a price or an amount and a count within an `int`.
constexpr int largestCount = 9999;
/// "shop_limit_type" of goods that only a VIP level may buy.
constexpr int vipLimit = 3;

/// The tables name equipment by what it is, since template ids are the equipment topic's.
struct Gear {
    RoleId role = RoleId::None;
    EquipPart part = EquipPart::None;
    int star = 0;
    SuitColour suit = SuitColour::None;
    void serialize(Archive& a) { a("role", role)("part", part)("star", star)("suit", suit); }
};

// Rounds half up: 25 at 7 tenths is (175 + 5) / 10 = 18. Zero means no discount rather than a free
// item, and 10 gives the full price back.
int discounted(int price, int tenths) { return tenths > 0 ? (price * tenths + 5) / 10 : price; }

}  // namespace

void ShopGoods::serialize(Archive& a) {
    Gear gear;
    a("table", table)("uid", uid)("goods", goods)("equipment", gear)("costs", costs);
    a("onSale", onSale)("limitKind", limitKind)("limit", limit)("name", name)("icon", icon)("vipLevel", vipLevel);
    // Gear replaces any goods the row listed, as a single piece per unit bought. A star of 0 means
    // that the row named no gear.
    if (gear.star > 0) goods = {{raw(Equipment::templateFor(gear.role, gear.part, gear.star, gear.suit)), 1}};
}

void ShopGoods::check() const {
    if (table <= 0 || uid <= 0) throw Error("a row needs a table and a uid");
    if (goods.empty() || costs.empty()) throw Error("a row needs goods and a price");
    if (onSale < 0 || onSale > 10) throw Error("a discount is in tenths");
    if (shopTable::isExchange(table) && costs.size() > 3) throw Error("an exchange row has at most three costs");
}

const ShopGoods* Shops::findGoods(ShopTableId table, GoodsUid uid) const {
    const auto found = std::find_if(goods_.begin(), goods_.end(),
                                    [&](const ShopGoods& row) { return row.table == table && row.uid == uid; });
    return found == goods_.end() ? nullptr : &*found;
}

int Shops::goodsValue(std::string_view key, const ShopGoods& row, int index) const {
    if (key == "shop_itemid") return slotOf(row.goods, index).x;
    if (key == "shop_item_num") return slotOf(row.goods, index).y;
    if (key == "shop_money_type_num") return static_cast<int>(row.costs.size());
    if (key == "shop_money_type") return slotOf(row.costs, index).x;
    if (key == "shop_money_value") return slotOf(row.costs, index).y;
    if (key == "shop_onsale") return row.onSale;
    if (key == "shop_label") return row.onSale > 0 ? 1 : 0;
    if (key == "shop_resource_name") return row.name;
    if (key == "shop_limit_time") return raw(row.limitKind);
    if (key == "shop_limit_num") return row.limit;
    if (key == "shop_limit_type") return row.vipLevel > 0 ? vipLimit : 0;
    if (key == "shop_limit_Value") return row.vipLevel;
    if (key == "shop_is_sold_out") return markedSoldOut_.get({row.table, row.uid}, purchasesLeft(row) <= 0);
    return 0;
}

// In a restocked table a row sells once per draw, whatever limit it carries. Elsewhere a limit of
// 5 with 2 bought leaves 3, and a row without a limit reports the largest count that a request may
// ask for.
int Shops::purchasesLeft(const ShopGoods& row) const {
    const int bought = timesBought(row.table, row.uid);
    if (shopTable::isRestocked(row.table)) return 1 - bought;
    return row.limitKind == LimitKind::None ? largestCount : row.limit - bought;
}

void Shops::sendShopBuyMessage(ShopTableId table, GoodsUid uid, int count) {
    world.request("sendShopBuyMessage", {table, uid, count}, [=, this] {
        // This has to come first: a negative count would pass the check on purchases left and make
        // the amounts due negative, and a huge one could overflow the products.
        if (count < 1 || count > largestCount) return false;
        if (!(table == shopTable::direct ? buyDirect(uid, count) : buyGoods(table, uid, count))) return false;
        items().flushCurrencyEvents();
        world.emit(event::itemBuySucc);
        return true;
    });
}

bool Shops::buyGoods(ShopTableId table, GoodsUid uid, int count) {
    // For a restocked table this is the drawn stock, so a row that exists in the table but was not
    // drawn cannot be bought.
    const std::vector<GoodsUid> onShelf = listed(table, false);
    const ShopGoods* row = findGoods(table, uid);
    if (!row || std::count(onShelf.begin(), onShelf.end(), uid) == 0) return false;
    if (count > purchasesLeft(*row) || items().bagFull()) return false;
    if (table == shopTable::vip && vip().level() < vipShopLevel) return false;
    if (vip().level() < row->vipLevel) return false;

    std::vector<Pair> costs;
    std::vector<Pair> pieces;
    for (const Pair cost : row->costs) {
        // The discount is rounded per unit before the count applies: 25 at 7 tenths, bought twice,
        // costs 18 * 2 = 36 and not 35.
        const Pair due{cost.x, discounted(cost.y, row->onSale) * count};
        (equipment().isTemplate(cost.x) ? pieces : costs).push_back(due);
    }
    const std::vector<EquipDbid> tradedIn = tradeIns(pieces);
    int piecesDue = 0;
    for (const Pair piece : pieces) piecesDue += piece.y;
    // tradeIns returns as many pieces as it could find, so a list shorter than the number due
    // means that some are lacking.
    if (std::ssize(tradedIn) < piecesDue || !items().canPay(costs)) return false;
    std::vector<Pair> gains;
    for (const Pair good : row->goods) gains.push_back({good.x, good.y * count});
    // Asked last because it speaks to the player, so the message appears only when nothing else
    // stood in the way.
    if (!refuseUnheld(gains)) return false;
    items().pay(costs);
    for (const EquipDbid piece : tradedIn) equipment().remove(piece);
    items().grant(gains);
    bought_[{table, uid}] += count;
    tasks().progress(table == shopTable::market ? Deed::MarketPurchase : Deed::ShopPurchase, count);
    return true;
}

// Tries the template id asked for first, then the ids 1000 to 5000 above it, so the lower ids are
// spent before the higher ones. A cost of 2 may be met by one piece at cost.x and one at cost.x +
// 1000. Locked and worn pieces are passed over.
std::vector<EquipDbid> Shops::tradeIns(const std::vector<Pair>& costs) const {
    constexpr int starsThatPay = 6;
    constexpr int starStep = 1000;
    std::vector<EquipDbid> chosen;
    for (const Pair cost : costs) {
        int due = cost.y;
        for (int star = 0; star < starsThatPay && due > 0; ++star) {
            for (const Piece& piece : equipment().pieces()) {
                if (due == 0) break;
                const bool free = !piece.locked && !equipment().isWorn(piece.dbid);
                // Two costs can accept the same ids, so a piece already chosen for one must not
                // count towards another.
                if (raw(piece.id) == cost.x + star * starStep && free && std::ranges::count(chosen, piece.dbid) == 0) {
                    chosen.push_back(piece.dbid);
                    --due;
                }
            }
        }
    }
    return chosen;
}

bool Shops::refuseUnheld(const std::vector<Pair>& gains) {
    if (items().canHold(gains)) return true;
    world.core().tellPlayer("You cannot hold that many more.");
    return false;
}

// The price per unit is the value of the item's own effect: 30 at a count of 4 asks for 120
// diamonds. bought_ is not touched, so no purchase limit applies here.
bool Shops::buyDirect(ItemId item, int count) {
    const Pair effect = items().GetItemEffectTypeandValue(item);
    if (effect.x != itemEffect::diamondPrice || !items().canPay({{item::diamonds, effect.y * count}})) return false;
    if (!refuseUnheld({{item, count}})) return false;
    items().pay({{item::diamonds, effect.y * count}});
    items().grant(item, count);
    return true;
}

void Shops::refreshShopMessage(ShopTableId table) {
    world.request("refreshShopMessage", {table}, [=, this] {
        if (!shopTable::isRestocked(table)) return false;
        const bool market = table == shopTable::market;
        const int next = refreshesToday_[table] + 1;
        if (next > vip().right(market ? VipRightKind::MarketRefreshes : VipRightKind::VipShopRefreshes)) return false;
        const int price = vip().cost(next, market ? VipCostColumn::MarketRefresh : VipCostColumn::VipShopRefresh);
        // Payment is the last condition, so a refusal leaves the day's count and the stock as they
        // were.
        if (!items().pay({{item::diamonds, price}})) return false;

        refreshesToday_[table] = next;
        restock(table);
        items().flushCurrencyEvents();
        world.emit(event::itemRefreshSucc);
        world.emit(event::itemAutoRefreshSucc);
        return true;
    });
}

void Shops::restock(ShopTableId table) {
    // The whole table is needed here, both to free the counts of rows that were not on the shelf
    // and to draw from more than the present stock.
    std::vector<GoodsUid> pool = listed(table, true);
    for (const GoodsUid uid : pool) {
        bought_.erase({table, uid});
        markedSoldOut_.forget({table, uid});
    }
    Random& random = world.random("restock");
    std::vector<GoodsUid>& stock = stock_[table];
    stock.clear();
    while (stock.size() < stockSize && !pool.empty()) {
        // Each pick leaves the pool, so no entry is drawn twice. The uid is copied out before the
        // erase, which invalidates the iterator.
        const auto picked = pool.begin() + random.between(0, static_cast<int>(pool.size()) - 1);
        stock.push_back(*picked);
        pool.erase(picked);
    }
}

}  // namespace kiv::standin
