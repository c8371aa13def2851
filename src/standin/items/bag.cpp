/*
 * Holds the amounts of items and currencies in one map and changes them in play through
 * `setCount`, which clamps, drops empty entries and marks the id for a later event. `pay`,
 * `grant`, `sell` and `use` build on it, and the send methods wrap the last two in world requests.
 * Costs are checked against confirmed amounts, while the account and stack getters show the local
 * copy where one is set. Marked currencies are announced by `flushCurrencyEvents`, on each update
 * and at the end of `use`.
 */
#include <algorithm>
#include <limits>
#include <utility>

#include "core/events.h"
#include "standin/characters.h"
#include "standin/equipment.h"
#include "standin/items.h"
#include "standin/partners.h"
#include "standin/shops.h"
#include "standin/tasks.h"
#include "standin/vip.h"

namespace kiv::standin {
namespace {

// A stack's dbid is this base plus its item id, so 50030 is the stack of item 30 and no table of
// stacks is needed.
constexpr int stackDbidBase = 50000;
// Sums are made in 64 bits before they are held to this, as the cap plus a large `int` would
// overflow an `int`.
constexpr int highestAmount = 999'999'999;
constexpr int equipmentLimit = 125;
constexpr int stackLimit = 250;
// The `stacks` knob counts down from this id.
constexpr ItemId lastItem = 999;

// Ids up to the last resource are balances of the account and take up no stack.
bool liesInBag(ItemId id) { return id > item::resources.last; }

}  // namespace

// One call serves both saving and loading; what follows it applies to loading alone.
void Items::serialize(Archive& a) {
    a("amounts", amounts_)("staminaSince", staminaSince_);
    if (!a.reading()) return;
    for (auto& [id, amount] : amounts_) {
        expectWithin("an amount", amount, {0, std::numeric_limits<int>::max()});
        // Nothing is held past the cap; a save that says more is taken at the cap.
        amount = std::min(amount, highestAmount);
    }
    // `bagFull` counts entries without looking at their amounts, so an entry of zero would take up
    // a stack.
    std::erase_if(amounts_, [](const auto& entry) { return entry.second == 0; });
}

void Items::seed(Profile profile) {
    // Regeneration counts from here; a start time left at 0 would fill the stamina at the first
    // update.
    staminaSince_ = world.now();
    if (profile == Profile::New) {
        amounts_ = {{item::gold, 5000}, {item::diamonds, 300}, {resource::stamina, staminaCap}};
        return;
    }
    amounts_ = {{item::gold, 248500}, {item::diamonds, 5000}, {resource::stamina, 86}, {resource::crystals, 1850}};
    struct Stock {
        ItemRange items;
        int first;  ///< Each later item of the range is held half as often.
    };
    constexpr std::array stocks{
        Stock{{9, 11}, 10},    Stock{{18, 20}, 8},   Stock{{29, 29}, 60},    Stock{{30, 32}, 240}, Stock{{33, 35}, 80},
        Stock{{36, 38}, 48},   Stock{{39, 39}, 4},   Stock{{40, 42}, 24},    Stock{{43, 43}, 6},   Stock{{49, 53}, 48},
        Stock{{54, 56}, 12},   Stock{{59, 63}, 40},  Stock{{64, 67}, 24},    Stock{{69, 72}, 40},  Stock{{73, 74}, 4},
        Stock{{75, 79}, 64},   Stock{{80, 83}, 16},  Stock{{84, 86}, 40},    Stock{{87, 89}, 120}, Stock{{94, 94}, 6},
        Stock{{100, 100}, 35}, Stock{{101, 103}, 8}, Stock{{110, 110}, 120}, Stock{{501, 501}, 2}};
    for (const Stock& stock : stocks) {
        for (ItemId id = stock.items.first; id <= stock.items.last; ++id) {
            // The range {54, 56} with 12 gives 12, 6 and 3. A range long enough to shift down to 0
            // would leave empty entries, which `amounts_` must not hold.
            amounts_[id] = stock.first >> (id - stock.items.first);
        }
    }
}

// Stamina earned since the save is credited first, which may mark it as changed. Clearing
// afterwards keeps the start from setting off events.
void Items::start() {
    regenerateStamina();
    changedCurrencies_.clear();
}

void Items::update() {
    regenerateStamina();
    flushCurrencyEvents();
}

// Turns the time since `staminaSince_` into whole points. With 800 seconds gone, 800 / 360 gives 2
// points, the start moves on by 720, and the other 80 seconds count towards the next point.
void Items::regenerateStamina() {
    const std::int64_t now = world.now();
    const int stamina = count(resource::stamina);
    // While the clock stands behind the last point counted, the next point waits for it rather than starting over.
    if (stamina >= staminaCap) {
        // Time spent at or above the cap earns nothing, so the start moves along with the clock.
        staminaSince_ = std::max(staminaSince_, now);
    } else if (now < staminaSince_) {
        return;
    } else if (const std::int64_t points = (now - staminaSince_) / secondsPerStamina; points > 0) {
        staminaSince_ += points * secondsPerStamina;
        // Only regeneration stops at `staminaCap`. Grants may go past it, and the branch above
        // leaves such a surplus alone.
        setCount(resource::stamina, std::min<std::int64_t>(staminaCap, stamina + points));
        world.changed();
    }
}

void Items::declareKnobs() {
    const std::initializer_list<std::pair<const char*, ItemId>> balances{{"gold", item::gold},
                                                                         {"diamonds", item::diamonds},
                                                                         {"crystals", resource::crystals},
                                                                         {"stamina", resource::stamina}};
    for (const auto& balance : balances) {
        // The id is captured by value, since the list of balances is gone by the time the knob is
        // used.
        world.knob(balance.first, "AMOUNT",
                   [this, id = balance.second](const KnobArgs& args) { setCount(id, args.number()); });
    }
    world.knob("item", "ID COUNT", [this](const KnobArgs& args) {
        if (!exists(args.number())) throw Error(format("there is no item %d", args.number()));
        setCount(args.number(), args.number(1));
    });
    world.knob("item-price", "ID GOLD (what selling one brings)", [this](const KnobArgs& args) {
        if (!exists(args.number())) throw Error(format("there is no item %d", args.number()));
        // `exists` has already made sure of the row, partner rows included, so the index adds no
        // blank one. A price of 0 makes the item unsellable.
        rows_[args.number()].sale = std::max(args.number(1), 0);
    });
    world.knob("item-sources", "ID [TYPE[:STAGE] ...] (in place of those found)", [this](const KnobArgs& args) {
        std::vector<ResourceGuide> sources;
        for (int i = 1; i < args.count(); ++i) {
            const auto parts = split(args.word(i), ":");
            const auto type = parseWhole(parts[0]), stage = parts.size() > 1 ? parseWhole(parts[1]) : 0;
            if (!type || !stage || parts.size() > 2) throw Error(format("\"%s\" is no source", args.word(i)));
            sources.push_back({SourceType(*type), static_cast<CastleUid>(*stage)});
        }
        // This fills the cache that `sourcesOf` looks in before it searches. An ID with no types
        // after it leaves an empty list, which hides all sources.
        sources_[args.number()] = std::move(sources);
    });
    world.knob("stacks", "COUNT (drops or adds stacks until the bag holds that many)", [this](const KnobArgs& args) {
        // Above zero, stacks are emptied; below zero, stacks of one are added. With 10 stacks and
        // COUNT 7 the excess is 3, and the three highest held ids that are not partner cards go.
        int excess = GetKnapsackItemAmount() - args.number();
        for (ItemId id = lastItem; liesInBag(id) && excess != 0; --id) {
            // Skips ids already in the wanted state: empty ones while dropping, held ones while
            // adding.
            if (!exists(id) || Partners::cardItems.contains(id) || (count(id) > 0) != (excess > 0)) continue;
            setCount(id, excess > 0 ? 0 : 1);
            excess += excess > 0 ? -1 : 1;
        }
    });
}

// A missing entry means zero; looking it up with `[]` would create one.
int Items::count(ItemId id) const {
    const auto found = amounts_.find(id);
    return found == amounts_.end() ? 0 : found->second;
}

// Takes 64 bits so that callers can pass sums and products unclamped. Anything below 0 becomes 0,
// and anything past the cap is lost.
void Items::setCount(ItemId id, std::int64_t amount) {
    const int before = count(id);
    // Read before the local amount is forgotten, because afterwards it would equal the confirmed
    // one.
    const int shown = localCount(id);
    const int after = static_cast<int>(std::clamp<std::int64_t>(amount, 0, highestAmount));
    local_.forget(id);
    if (after == 0) {
        amounts_.erase(id);
    } else {
        amounts_[id] = after;
    }
    // Stamina that was full begins its next point now, not at the last update, so the first point
    // takes the full time.
    if (id == resource::stamina && before >= staminaCap) staminaSince_ = std::max(staminaSince_, world.now());
    // The second test matters when a setter showed 80 while 100 was confirmed: setting 100 leaves
    // the confirmed amount alone but changes what is shown.
    if (after != before || after != shown) changedCurrencies_.insert(id);
}

// Sums the costs by id as it goes. With 6 held, costs of 3 and 4 of the same item fail at the
// second, where the total is 7.
bool Items::canPay(const std::vector<Pair>& costs) const {
    std::map<ItemId, std::int64_t> totals;
    for (const Pair cost : costs) {
        if (cost.y < 0 || (totals[cost.x] += cost.y) > count(cost.x)) return false;
    }
    return true;
}

bool Items::pay(const std::vector<Pair>& costs) {
    if (!canPay(costs)) return false;
    for (const Pair cost : costs) {
        // A zero pair is passed over, since `setCount` would still forget the item's local amount.
        if (cost.y > 0) setCount(cost.x, count(cost.x) - cost.y);
    }
    return true;
}

// The order of the tests matters: partner cards have rows too, so they must be caught before
// `exists`, or they would be stacked in the bag instead of joining the partners.
void Items::grant(ItemId id, int amount) {
    if (id == 0 || amount <= 0) return;
    if (id == resource::experience) {
        characters().addExp(amount);
    } else if (id == resource::vipExp) {
        vip().addExp(amount);
    } else if (equipment().isTemplate(id)) {
        for (int i = 0; i < amount; ++i) equipment().add(EquipId(id));
    } else if (Partners::cardItems.contains(id)) {
        for (int i = 0; i < amount; ++i) partners().add(Partners::kindOfItem(id));
    } else if (exists(id)) {
        setCount(id, std::int64_t{count(id)} + amount);
    } else {
        logWarning("there is no item %d to grant", id);
    }
}

void Items::grant(const std::vector<Pair>& rewards) {
    for (const Pair reward : rewards) grant(reward.x, reward.y);
}

bool Items::canHold(const std::vector<Pair>& gains) const {
    std::map<ItemId, std::int64_t> totals;
    for (const Pair gain : gains) {
        // These tests mirror the branches of `grant`; a new branch there needs its exception here.
        const bool counted = gain.x != resource::experience && gain.x != resource::vipExp &&
                             !equipment().isTemplate(gain.x) && !Partners::cardItems.contains(gain.x) && exists(gain.x);
        // Holding 999,999,990, two gains of 5 fail at the second, which would make 1,000,000,000.
        if (counted && gain.y > 0 && count(gain.x) + (totals[gain.x] += gain.y) > highestAmount) return false;
    }
    return true;
}

// The map is ordered by id, so everything behind the last resource is a stack. Either limit alone
// makes the bag full.
bool Items::bagFull() const {
    const auto stacks = std::distance(amounts_.upper_bound(item::resources.last), amounts_.end());
    return stacks >= stackLimit || equipment().count() >= equipmentLimit;
}

void Items::forgetLocal(ItemId id) {
    // Must come before the local amount is forgotten, when the two can still differ.
    if (localCount(id) != count(id)) changedCurrencies_.insert(id);
    local_.forget(id);
}

void Items::flushCurrencyEvents() {
    if (changedCurrencies_.empty()) return;
    // The set is emptied before any event goes out, so an id marked by a listener waits for the
    // next flush instead of being lost. Ids without an event, such as crystals, are simply
    // dropped.
    const std::set<ItemId> changed = std::exchange(changedCurrencies_, {});
    if (changed.contains(item::gold)) world.emit(event::money);
    if (changed.contains(item::diamonds)) world.emit(event::diamonds);
    if (changed.contains(resource::stamina)) world.emit(event::stamina);
}

int Items::GetAccountGold() { return localCount(item::gold); }
int Items::GetAccountDiamond() { return localCount(item::diamonds); }
int Items::GetAccountCrystal() { return localCount(resource::crystals); }
Pair Items::GetAccountEnergy() { return {localCount(resource::stamina), staminaCap}; }

// Rebuilds the list that `GetItemDbid` indexes, so it has to be called before walking the stacks
// and again after a change.
int Items::GetKnapsackItemAmount() {
    listed_.clear();
    for (const auto& [id, amount] : amounts_) {
        if (liesInBag(id) && local_.get(id, amount) > 0) listed_.push_back(id);
    }
    return static_cast<int>(listed_.size());
}

ItemDbid Items::GetItemDbid(int index) {
    return index >= 0 && index < std::ssize(listed_) ? ItemDbid(stackDbidBase + listed_[index]) : ItemDbid();
}

ItemDbid Items::GetItemDbidById(ItemId item) {
    return liesInBag(item) && localCount(item) > 0 ? ItemDbid(stackDbidBase + item) : ItemDbid();
}

// Undoes the sum in `GetItemDbidById`. A dbid that fits no item gives 0, an id without a row.
ItemId Items::GetItemIdByDbid(ItemDbid stack) {
    return raw(stack) > stackDbidBase && exists(raw(stack) - stackDbidBase) ? raw(stack) - stackDbidBase : 0;
}

int Items::GetItemAmount(ItemDbid stack) { return localCount(GetItemIdByDbid(stack)); }
int Items::GetItemAmountByType(ItemId item) { return localCount(item); }
void Items::SetAccountGold(int gold) { setLocalItemAmount(item::gold, gold); }

// Changes only what the getters show; `pay` still goes by the confirmed amount. A value equal to
// the confirmed one needs no local entry.
void Items::setLocalItemAmount(ItemId item, int amount) {
    if (amount == count(item)) {
        local_.forget(item);
    } else if (exists(item)) {
        local_.set(item, amount);
    }
}

std::vector<Pair> Items::held(ItemRange range) const {
    std::vector<Pair> goods;
    for (ItemId id = range.first; id <= range.last; ++id) {
        if (count(id) > 0) goods.push_back({id, count(id)});
    }
    return goods;
}

// All or nothing. `pay` stands last in the condition because it is the only part that changes
// anything. An empty list is refused, as when all badges are to be sold and none is held.
bool Items::sell(const std::vector<Pair>& goods) {
    const auto sellable = [this](Pair good) { return good.y > 0 && row(good.x).sale > 0; };
    if (goods.empty() || !std::all_of(goods.begin(), goods.end(), sellable) || !pay(goods)) return false;
    for (const Pair good : goods) {
        // Multiplied in 64 bits: 10,000,000 pieces at 250 bring 2,500,000,000, more than an `int`
        // holds.
        setCount(item::gold, count(item::gold) + std::int64_t{row(good.x).sale} * good.y);
        tasks().progress(Deed::SellItem, good.y);
    }
    world.emit(event::itemSellSuccess);
    return true;
}

bool Items::use(const std::vector<Pair>& goods) {
    const auto usable = [this](Pair good) {
        const int effect = row(good.x).effect.x;
        if (effect == itemEffect::membership) {
            // Memberships are used one at a time, and the forever card only while none is active.
            return good.y == 1 && (good.x != item::foreverCard || shops().GetForeverCard() == 0);
        }
        return good.y > 0 && (effect == itemEffect::stamina || effect == itemEffect::vipExp);
    };
    if (goods.empty() || !std::all_of(goods.begin(), goods.end(), usable) || !pay(goods)) return false;
    for (const Pair good : goods) {
        const Pair effect = row(good.x).effect;
        // `grant` takes an `int`, so the product is cut to the cap before it is narrowed.
        const auto total = static_cast<int>(std::min<std::int64_t>(std::int64_t{effect.y} * good.y, highestAmount));
        if (effect.x == itemEffect::membership) {
            shops().activateCard(good.x);
        } else {
            grant(effect.x == itemEffect::stamina ? resource::stamina : resource::vipExp, total);
        }
        tasks().progress(Deed::UseItem, good.y);
    }
    // Sends the currency events ahead of the success event instead of leaving them to the next
    // update.
    flushCurrencyEvents();
    world.emit(event::itemUseSuccess);
    return true;
}

void Items::sendSellItem(ItemDbid stack, int count, SellMode mode) {
    // The stack is resolved and the badges are gathered when the request runs, so amounts that
    // changed since sending are respected. An unknown stack becomes item 0, which has no price and
    // is refused.
    world.request("sendSellItem", {stack, count, mode}, [=, this] {
        return sell(mode == SellMode::AllBadges ? held(item::badges)
                                                : std::vector<Pair>{{GetItemIdByDbid(stack), count}});
    });
}

void Items::sendUseItemMessage(ItemId item, int count, UseMode mode) {
    world.request(
        "sendUseItemMessage", {item, count, mode},
        [=, this] {
            // Here `item` and `count` are ignored, and everything held in the range is used at
            // once.
            if (mode == UseMode::AllVipExp) return use(held(item::vipExp));
            return use({{item, mode == UseMode::One ? 1 : count}});
        },
        [this] { world.emit(event::itemUseFailure); });
}

}  // namespace kiv::standin
