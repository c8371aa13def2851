/*
 * Prices and carries out the daily purchases of gold and stamina. The getters and buyDaily share
 * dealFor, so the price shown is the price charged. A purchase passes every check before it is
 * paid for, and only then is it counted, granted and announced.
 */
#include <algorithm>

#include "core/events.h"
#include "standin/core.h"
#include "standin/items.h"
#include "standin/shops.h"
#include "standin/tasks.h"
#include "standin/vip.h"

namespace kiv::standin {
namespace {

constexpr int purchasesPerDay = 50;

struct Deal {
    int price = 0;
    int gain = 0;
};

/// Each purchase of the day costs more than the one before, up to a ceiling.
Deal dealFor(DailyPurchase kind, int purchase) {
    if (purchase < 1 || purchase > purchasesPerDay) return {};
    // Purchase 1 costs 10 and gives 10,000; from purchase 20 the price stays at 200 while the gain
    // still grows.
    if (kind == DailyPurchase::Gold) return {std::min(10 * purchase, 200), 9000 + 1000 * purchase};
    // The price rises every second purchase: 50 for 1 and 2, 100 for 3 and 4, and 400 from 15 on.
    return {std::min(50 * ((purchase + 1) / 2), 400), 60};
}

constexpr std::array critMultipliers{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 4, 5};

int rollCrit(Random& random) { return random.pick(critMultipliers); }

}  // namespace

int Shops::GetDiamondConsumeForBuyGold(int purchase) { return dealFor(DailyPurchase::Gold, purchase).price; }

int Shops::GetBuyGoldExchangeCoinValue(int purchase) { return dealFor(DailyPurchase::Gold, purchase).gain; }

int Shops::GetDiamondConsumeForBuyVitality(int purchase) { return dealFor(DailyPurchase::Stamina, purchase).price; }

int Shops::GetBuyVitalityExchangeVitalityValue(int purchase) { return dealFor(DailyPurchase::Stamina, purchase).gain; }

void Shops::SendBuyGoldStaminaInfo(int purchase, DailyPurchase kind) {
    world.request("SendBuyGoldStaminaInfo", {purchase, kind}, [=, this] { return buyDaily(purchase, kind); });
}

bool Shops::buyDaily(int purchase, DailyPurchase kind) {
    const bool gold = kind == DailyPurchase::Gold;
    const Deal deal = dealFor(kind, purchase);
    const int allowed = vip().right(gold ? VipRightKind::GoldPurchases : VipRightKind::StaminaPurchases);
    // Only the next number is accepted, so a repeated request is not charged twice: after 3
    // purchases it must be 4. A gain of 0 marks a number outside the day's range.
    if (purchase != purchasesToday_[kind] + 1 || purchase > allowed || deal.gain == 0) return false;
    // Whatever the crit, the gain is the player's whole: a purse that cannot take the largest one is not charged.
    const int largestGain = gold ? deal.gain * std::ranges::max(critMultipliers) : deal.gain;
    if (!items().canHold({{gold ? item::gold : resource::stamina, largestGain}})) {
        world.core().tellPlayer(gold ? "Your purse is full: it cannot hold that much more gold."
                                     : "You cannot hold that much more stamina.");
        return false;
    }
    if (!items().pay({{item::diamonds, deal.price}})) return false;

    purchasesToday_[kind] = purchase;
    if (gold) {
        // Kept for GetGoldBuyedBonus, so it is set before the success event; a stamina purchase
        // leaves it as it was.
        lastCrit_ = forcedCrit_ > 0 ? forcedCrit_ : rollCrit(world.random("gold crit"));
        items().grant(item::gold, deal.gain * lastCrit_);
    } else {
        items().grant(resource::stamina, deal.gain);
    }
    tasks().progress(gold ? Deed::BuyGold : Deed::BuyStamina);
    items().flushCurrencyEvents();
    world.emit(gold ? event::buyGoldSuccess : event::buyStaminaSuccess);
    return true;
}

}  // namespace kiv::standin
