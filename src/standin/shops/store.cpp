/*
 * Handles the store products: finding the one a purchase names, deciding whether it may be bought,
 * crediting it and running its subscription. startBuyItems leads through productNamed and onSale
 * to credit, which counts the purchase, grants the goods and bonus, and calls subscribe for
 * products with daily goods. subscriptionEnds_ holds the last day of each subscription by uid;
 * daysLeft reads it for the cards, and mailSubscriptions sends the daily goods while it lasts.
 */
#include <algorithm>

#include "core/events.h"
#include "standin/items.h"
#include "standin/mail.h"
#include "standin/shops.h"
#include "standin/system.h"
#include "standin/tasks.h"
#include "standin/vip.h"

namespace kiv::standin {
namespace {

/// What one unit of a price is worth in diamonds, and so in VIP experience.
constexpr int diamondsPerPriceUnit = 60;
// A day number for subscriptions without an end, far above the current day yet small enough for
// plain int arithmetic.
constexpr int endOfTime = 1'000'000;

bool isOffer(const StoreProduct& row) { return row.uid > 300 && row.uid <= 400; }
bool isCard(ItemId id) { return id == item::monthCard || id == item::foreverCard; }

template <class Matches>
const StoreProduct* findIn(const std::vector<StoreProduct>& rows, Matches matches) {
    const auto found = std::find_if(rows.begin(), rows.end(), matches);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

void StoreProduct::serialize(Archive& a) {
    a("uid", uid)("order", order)("name", name)("tip", tip)("icon", icon)("product", product)("price", price);
    a("markets", markets)("goods", goods)("firstBonus", firstBonus)("normalBonus", normalBonus);
    a("limitKind", limitKind)("limit", limit)("onceOnly", onceOnly)("daily", daily)("days", days);
}

// Other methods rely on these rules: productGiving and onSale read goods.front() without a test,
// and an empty store id would make productNamed accept any name that ends in a dot.
void StoreProduct::check() const {
    if (uid <= 0 || product.empty()) throw Error("a product needs a uid and a store id");
    if (price <= 0 || goods.empty()) throw Error("a product needs a price and goods");
}

const StoreProduct* Shops::findProduct(GoodsUid uid) const {
    return findIn(products_, [&](const StoreProduct& row) { return row.uid == uid; });
}

// Accepts the uid as decimal text or a dotted name that ends in the store id. For a row with the
// id "gem5", "shop.gem5" matches, but "biggem5" does not, nor does "gem5" alone.
const StoreProduct* Shops::productNamed(const std::string& product) const {
    return findIn(products_, [&](const StoreProduct& row) {
        return product == format("%d", row.uid) || product.ends_with("." + row.product);
    });
}

const StoreProduct* Shops::productGiving(ItemId card) const {
    return findIn(products_, [&](const StoreProduct& row) { return row.goods.front().x == card; });
}

int Shops::productValue(std::string_view key, const StoreProduct& row, int index) const {
    if (key == "market_id") return index == 1 || index == 2 ? row.markets[index - 1] : 0;
    if (key == "shop_itemid") return slotOf(row.goods, index).x;
    if (key == "shop_item_num") return slotOf(row.goods, index).y;
    if (key == "shop_money_value") return row.price;
    if (key == "shop_order") return row.order;
    if (key == "shop_resource_name") return row.name;
    if (key == "shop_limit_time") return raw(row.limitKind);
    if (key == "shop_limit_num") return row.limit;
    if (key == "releasetimes") return row.onceOnly;
    if (key == "limit_Tips_LangId") return row.tip;
    if (key == "shop_fisrt_give_dia_num") return row.firstBonus.amount;
    if (key == "shop_fisrt_give_dia_des") return row.firstBonus.text;
    if (key == "shop_noraml_give_dia_num") return row.normalBonus.amount;
    if (key == "shop_noraml_give_dia_des") return row.normalBonus.text;
    return 0;
}

int Shops::offerSecondsLeft() const { return static_cast<int>(std::max<std::int64_t>(0, offerEnds_ - world.now())); }

// Takes null so that callers can pass on a failed search. With an end on day 10 and today being
// day 7 it gives 3; on day 10 itself it gives 0, although that day still brings a mail.
int Shops::daysLeft(const StoreProduct* row) const {
    const auto found = row ? subscriptionEnds_.find(row->uid) : subscriptionEnds_.end();
    return found == subscriptionEnds_.end() ? 0 : std::max(0, found->second - world.today());
}

int Shops::GetMonthCard() { return daysLeft(productGiving(item::monthCard)); }

int Shops::GetForeverCard() { return daysLeft(productGiving(item::foreverCard)) > 0; }

void Shops::startBuyItems(const std::string& product, int amount, const std::string& orderInfo,
                          const std::string& extra) {
    world.request(
        "startBuyItems", {product, amount, orderInfo, extra},
        [=, this] {
            // Only the product name decides what is credited; the amount does not multiply it.
            const StoreProduct* row = productNamed(product);
            if (!row || !onSale(*row)) return false;
            credit(*row);
            items().flushCurrencyEvents();
            world.emit(event::itemBuySucc);
            return true;
        },
        [this] { world.emit(event::itemBuyFailure); });
}

bool Shops::onSale(const StoreProduct& row) const {
    const int bought = timesBought(shopTable::recharge, row.uid);
    if (row.onceOnly && bought > 0) return false;
    if (row.limitKind == LimitKind::DailyProduct && bought >= row.limit) return false;
    // A card cannot be bought again while it has days left, whereas another subscription can be,
    // and subscribe then extends it.
    if (isCard(row.goods.front().x) && daysLeft(&row) > 0) return false;
    return !isOffer(row) || offerSecondsLeft() > 0;
}

void Shops::credit(const StoreProduct& row) {
    int& bought = bought_[{shopTable::recharge, row.uid}];
    // Must be read before the count rises: with a limit of 1, the first purchase sees 0 < 1 and
    // gets the first bonus, the second sees 1 and gets the normal one.
    const bool first = row.limitKind == LimitKind::FirstBonus && bought < row.limit;
    ++bought;
    for (const Pair good : row.goods) {
        if (!isCard(good.x)) items().grant(good.x, good.y);
    }
    items().grant(item::diamonds, (first ? row.firstBonus : row.normalBonus).amount);
    if (!row.daily.empty()) subscribe(row);
    // One purchase closes the offer, whatever time was left.
    if (isOffer(row)) offerEnds_ = 0;

    const int worth = row.price * diamondsPerPriceUnit;
    chargedToday_ += worth;
    vip().addExp(worth);
    tasks().progress(Deed::Recharge, worth);
}

// Starts or extends the card's subscription alone, with no purchase counted and no bonus or VIP
// experience given.
void Shops::activateCard(ItemId card) {
    if (const StoreProduct* row = productGiving(card)) subscribe(*row);
}

void Shops::subscribe(const StoreProduct& row) {
    // Days still left are carried over: on day 100 with 10 left, 30 more days end on day 140. A
    // lapsed subscription counts as 0 left and starts from today.
    subscriptionEnds_[row.uid] = row.days == 0 ? endOfTime : world.today() + daysLeft(&row) + row.days;
}

void Shops::mailSubscriptions() {
    for (const StoreProduct& row : products_) {
        // The day of the purchase brings the goods themselves, so the last mail comes on the day that ends it.
        const auto ends = subscriptionEnds_.find(row.uid);
        // A purchase of 30 days on day 100 ends on day 130, so the day changes to 101 through 130
        // bring 30 mails.
        if (ends == subscriptionEnds_.end() || world.today() > ends->second) continue;
        mail().post(MailBoxKind::Player, system().GetGeneralLanguage(row.name),
                    "Today's delivery has arrived. Thank you for your patronage!", row.daily);
    }
}

}  // namespace kiv::standin
