/*
 * Runs the gold and diamond chests, from a player's request to the granted rewards. summon() finds
 * the request's row in the draws table, uses a free draw or takes the price, lets draw() roll the
 * prizes, and then grants them and emits the success event. The outcome stays in results_ for the
 * getters until the next successful draw. Timers, free draws and the first-draw mark are saved,
 * while results and rigged prizes are not.
 */
#include "standin/summons.h"

#include <algorithm>

#include "core/events.h"
#include "core/shops.h"
#include "standin/characters.h"
#include "standin/equipment.h"
#include "standin/items.h"
#include "standin/partners.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

constexpr int freeGoldDrawsPerDay = 5;
constexpr int goldWait = 10 * 60;
constexpr int diamondWait = 46 * 3600;
/// The tutorial teaches calling these from their pieces, so no chest may give them first.
constexpr std::array lessonPartners{PartnerId(15), PartnerId(25), PartnerId(27)};

struct Draw {
    SummonKind kind;
    SummonTimer chest;
    int count;
    Pair price;
    int vipTokens;
};

// Ticket draws open the diamond chest, so they share its prizes, its promise of a partner and its
// first-draw mark. They differ from the diamond draws only in price.
constexpr std::array draws{
    Draw{SummonKind::GoldOne, SummonTimer::Gold, 1, {item::gold, 10000}, 0},
    Draw{SummonKind::GoldTen, SummonTimer::Gold, 10, {item::gold, 90000}, 0},
    Draw{SummonKind::DiamondOne, SummonTimer::Diamond, 1, {item::diamonds, 288}, 1},
    Draw{SummonKind::DiamondTen, SummonTimer::Diamond, 10, {item::diamonds, 2590}, 15},
    Draw{SummonKind::TicketOne, SummonTimer::Diamond, 1, {item::summonTickets.first, 1}, 1},
    Draw{SummonKind::TicketTen, SummonTimer::Diamond, 10, {item::summonTickets.last, 1}, 15},
};

bool isCard(Pair reward) { return Partners::cardItems.contains(reward.x); }

}  // namespace

void SummonPrize::serialize(Archive& a) {
    a("chest", chest)("weight", weight)("item", item)("equipmentStar", equipmentStar)("pieces", pieces);
    a("partnerStars", partnerStars);
}

void SummonPrize::check() const {
    if (weight <= 0) throw Error("a prize needs a weight");
    // Each comparison counts as 0 or 1, so a row with both an item and pieces adds up to 2 and is
    // refused, as is an empty row with 0.
    if ((item.x > 0) + (equipmentStar > 0) + (pieces > 0) + (partnerStars.y > 0) != 1) {
        throw Error("a prize is one of an item, equipment, pieces or a partner");
    }
}

void Summons::load() {
    prizes_ = loadTable<SummonPrize>("summon_prizes.json");

    world.knob("summon-timer", "gold|diamond SECONDS", [this](const KnobArgs& args) {
        // The time is counted from now, and a word other than "gold" means the diamond chest.
        freeAt_[args.word() == "gold" ? SummonTimer::Gold : SummonTimer::Diamond] = world.now() + args.number(1);
    });
    world.knob("free-summons", "COUNT", [this](const KnobArgs& args) { freeGoldDraws_ = args.number(); });
    world.knob("draws", "ITEM...", [this](const KnobArgs& args) {
        rigged_.clear();
        for (int i = 0; i < args.count(); ++i) rigged_.push_back({args.number(i), 1});
    });
}

void Summons::serialize(Archive& a) {
    a("freeAt", freeAt_)("freeGoldDraws", freeGoldDraws_)("diamondChestOpened", diamondChestOpened_);
}

void Summons::seed(Profile profile) {
    freeGoldDraws_ = freeGoldDrawsPerDay;
    // A new profile has no entries in freeAt_. They read as 0, a time long past, so its first
    // draws are free at once.
    if (profile != Profile::Veteran) return;
    freeAt_[SummonTimer::Diamond] = world.now() + 5 * 3600;
    diamondChestOpened_ = true;
}

void Summons::newDay() { freeGoldDraws_ = freeGoldDrawsPerDay; }

int Summons::GetSummonResetTime(SummonTimer timer) {
    // A timer that has run out gives 0 and not a negative wait.
    return static_cast<int>(std::max<std::int64_t>(0, freeAt_[timer] - world.now()));
}

Summons::Result Summons::result(int entry) const {
    // Entries count from 1, and one outside the last draw gives an empty result.
    return entry >= 1 && entry <= std::ssize(results_) ? results_[entry - 1] : Result{};
}

void Summons::SendSummonReward(SummonKind kind) {
    world.request("SendSummonReward", {kind}, [=, this] { return summon(kind); });
}

bool Summons::isFree(SummonKind kind, SummonTimer chest) {
    if (GetSummonResetTime(chest) > 0) return false;
    // Draws of ten and ticket draws are never free. A single gold draw needs both an expired timer
    // and a free draw left for the day.
    return kind == SummonKind::DiamondOne || (kind == SummonKind::GoldOne && freeGoldDraws_ > 0);
}

bool Summons::summon(SummonKind kind) {
    const auto asked = std::find_if(draws.begin(), draws.end(), [&](const Draw& d) { return d.kind == kind; });
    // These refusals come before the timer or the purse is touched, so a refused request costs
    // nothing.
    if (asked == draws.end() || characters().currentRole() == RoleId::None || items().bagFull()) return false;

    if (isFree(kind, asked->chest)) {
        const bool gold = asked->chest == SummonTimer::Gold;
        freeAt_[asked->chest] = world.now() + (gold ? goldWait : diamondWait);
        // isFree() has checked that at least one is left, so the count cannot drop below 0.
        if (gold) --freeGoldDraws_;
    } else if (!items().pay({asked->price})) {
        return false;
    }

    // Cleared only after the payment, so that a refused draw leaves the earlier results readable.
    results_.clear();
    for (const Pair reward : draw(asked->chest, asked->count)) {
        // Ownership is asked before this reward is granted, so that the card cannot count as its
        // own duplicate.
        results_.push_back({reward, isCard(reward) && partners().owns(Partners::kindOfItem(reward.x))});
        items().grant(reward.x, reward.y);
    }
    items().grant(item::vipCurrency, asked->vipTokens);
    tasks().progress(Deed::Summon, asked->count);
    items().flushCurrencyEvents();
    world.emit(event::summonSuccess);
    return true;
}

std::vector<Pair> Summons::draw(SummonTimer chest, int count) {
    std::vector<Pair> rewards;
    for (int i = 0; i < count; ++i) rewards.push_back(roll(chest, false));

    // The diamond chest promises a partner in every ten, and in a player's first draw.
    if (chest == SummonTimer::Diamond) {
        if ((count > 1 || !diamondChestOpened_) && std::none_of(rewards.begin(), rewards.end(), isCard)) {
            // One slot, chosen at random, gives way to a partner; with a single draw that is slot
            // 0. The right side is evaluated first, so the roll uses the random stream before the
            // slot is chosen.
            rewards[world.random("summon").between(0, count - 1)] = roll(chest, true);
        }
        diamondChestOpened_ = true;
    }

    // Rigged prizes go in last and may even replace the promised partner. With three queued and a
    // single draw, one is used and two wait.
    const auto rigged = std::min<std::ptrdiff_t>(count, std::ssize(rigged_));
    std::copy_n(rigged_.begin(), rigged, rewards.begin());
    rigged_.erase(rigged_.begin(), rigged_.begin() + rigged);
    return rewards;
}

Pair Summons::roll(SummonTimer chest, bool partnerOnly) {
    Random& random = world.random("summon");
    // Each prize replaces the one picked so far with its share of the weight seen so far.
    SummonPrize picked;
    int weight = 0;
    for (const SummonPrize& prize : prizes_) {
        if (prize.chest != chest || (partnerOnly && prize.partnerStars.y == 0)) continue;
        weight += prize.weight;
        // Weights 30 and 70 show how this works: the first prize is always taken, then the second
        // replaces it in 70 of 100 cases. If no prize matches, picked stays empty and the reward
        // is an empty pair.
        if (random.between(1, weight) <= prize.weight) picked = prize;
    }

    if (picked.equipmentStar > 0) {
        const EquipPart part = random.pick(allEquipParts);
        return {raw(Equipment::templateFor(characters().currentRole(), part, picked.equipmentStar)), 1};
    }
    if (picked.pieces > 0) return {Partners::pieceItem(somePartner({1, 5})), picked.pieces};
    if (picked.partnerStars.y > 0) return {Partners::cardItem(somePartner(picked.partnerStars)), 1};
    return picked.item;
}

bool Summons::mayGive(ItemId id) {
    // Partner items are judged by the reserved list alone, without a look at the prize table.
    if (const PartnerId kind = Partners::kindOfItem(id)) return std::ranges::count(lessonPartners, kind) == 0;
    const EquipTemplate& piece = equipment().templateOf(EquipId(id));
    return std::ranges::any_of(prizes_, [&](const SummonPrize& prize) {
        if (prize.equipmentStar == 0 || !piece.id) return prize.item.x == id;
        // Equipment prizes name only a star, so the template they would give is worked out for
        // this piece's own class and part.
        return Equipment::templateFor(piece.role, piece.part, prize.equipmentStar) == piece.id;
    });
}

PartnerId Summons::somePartner(Pair stars) {
    std::vector<PartnerId> kinds;
    for (int number = 1; number <= Partners::kindCount; ++number) {
        const PartnerId kind(number);
        const int star =
            partners().GetCardStar(CardKeyUid(items().GetItemEffectTypeandValue(Partners::cardItem(kind)).y));
        const bool reserved = std::count(lessonPartners.begin(), lessonPartners.end(), kind) > 0;
        if (star >= stars.x && star <= stars.y && !reserved) kinds.push_back(kind);
    }
    // With no partner in the star range, partner 1 stands in so that the caller still gets a valid
    // number.
    return kinds.empty() ? PartnerId(1) : world.random("summon").pick(kinds);
}

}  // namespace kiv::standin
