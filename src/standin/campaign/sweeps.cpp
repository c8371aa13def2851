// Clearing a stage without a battle, and buying attempts back.

#include <utility>

#include "core/client_entries.h"
#include "core/events.h"
#include "standin/campaign.h"
#include "standin/items.h"
#include "standin/player.h"
#include "standin/tasks.h"
#include "standin/tutorial.h"
#include "standin/vip.h"

namespace kiv::standin {
namespace {

struct ResetTerms {
    VipRightKind right;
    VipCostColumn price;
};

// Gives the VIP right that limits attempt resets for a kind of stage and the column that prices
// them. Both versus kinds share one right and one price. An empty result means resets are not
// sold, and resetAttempts refuses on it.
std::optional<ResetTerms> resetTermsOf(CastleCatalog catalog) {
    switch (catalog) {
        case CastleCatalog::Elite: return {{VipRightKind::EliteResets, VipCostColumn::EliteReset}};
        case CastleCatalog::WorldBoss: return {{VipRightKind::WorldBossResets, VipCostColumn::WorldBossReset}};
        case CastleCatalog::DoubleChallenge:
            return {{VipRightKind::DoubleChallengeResets, VipCostColumn::DoubleChallengeReset}};
        case CastleCatalog::Versus:
        case CastleCatalog::VersusSecond: return {{VipRightKind::VersusResets, VipCostColumn::VersusReset}};
        default: return std::nullopt;
    }
}

}  // namespace

// A crushPower of zero marks a stage that cannot be crushed at all, whatever the player's power.
// Meeting the power exactly is enough.
bool Campaign::mayCrush(CastleUid castle) const {
    const int needed = stage(castle).crushPower;
    return needed > 0 && player().power() >= needed && vip().right(VipRightKind::Crush) > 0;
}

// The crush itself happens with the sweep that follows, so that the pair changes everything or nothing.
void Campaign::SendGameNianYaInfo(CastleUid castle, CastleDifficulty difficulty) {
    // Only marks the stage in crushing_. Nothing is spent or won until sweep takes up the mark.
    world.request("SendGameNianYaInfo", {castle, difficulty}, [=, this] {
        if (!mayCrush(castle)) return false;
        crushing_ = castle;
        return true;
    });
}

void Campaign::SendGameSweepInfo(CastleUid castle, int count, CastleDifficulty difficulty) {
    world.request(
        "SendGameSweepInfo", {castle, count, difficulty}, [=, this] { return sweep(castle, count, difficulty); },
        [this] { crushing_.reset(); });
}

bool Campaign::sweep(CastleUid castle, int count, CastleDifficulty difficulty) {
    // The exchange uses up the mark whatever happens next, so one crush request covers one sweep
    // at most. After a mark on stage 7, a sweep of stage 7 with count 3 is no crush: it must meet
    // the ordinary conditions, and the mark is gone.
    const bool crush = std::exchange(crushing_, std::nullopt) == castle && count == 1;
    // Not every popup tests the attempts, and no event reports a refusal.
    if (const std::string refusal = entryRefusal(castle, difficulty, count); !refusal.empty()) {
        world.client().showMessage(refusal);
        return false;
    }
    if (items().bagFull()) return false;
    // A crush needs no full stars, sweep right or tickets. For an ordinary sweep the payment is
    // the last test, so a refusal by an earlier one costs no tickets.
    if (!crush) {
        if (GetCastleCompleteEliteStar(castle, difficulty) != star::all) return false;
        if (vip().right(count == 1 ? VipRightKind::Sweep : VipRightKind::MultiSweep) == 0) return false;
        if (!items().pay({{item::sweepTicket, count}})) return false;
    }
    // Cleared only once nothing can refuse any more, so a refused sweep leaves the previous
    // results readable.
    sweeps_.clear();
    for (int i = 0; i < count; ++i) {
        spendAttempt(castle);
        sweeps_.push_back(recordWin(castle, difficulty, star::all, stage(castle).starScore));
    }
    tasks().progress(Deed::Sweep, count);
    // The map looks for news as soon as it hears of a crush.
    tutorial().catchUp();
    world.emit(event::sweepSuccess);
    return true;
}

int Campaign::GetSweepExpValue() { return sweeps_.empty() ? 0 : sweeps_.front().exp; }

// The added one is the coin entry, which exists even when nothing else dropped: 2 pieces and 3
// items make 6 entries.
int Campaign::GetSweepDropAmount(int sweep) {
    if (sweep < 0 || sweep >= std::ssize(sweeps_)) return 0;
    return static_cast<int>(sweeps_[sweep].pieces.size() + sweeps_[sweep].items.size()) + 1;
}

// The pieces come first, then the items, and the coins last.
SweepDropEntry Campaign::GetSweepDropDbid(int sweep, int index) {
    // This also covers a bad sweep number, for which the amount is 0 and no index fits.
    if (index < 0 || index >= GetSweepDropAmount(sweep)) return {};
    const Spoils& spoils = sweeps_[sweep];
    if (index < std::ssize(spoils.pieces)) return {SweepDropType::Equipment, raw(spoils.pieces[index]), 1};
    // From here the index counts within the items. With 2 pieces and 3 items, index 3 becomes 1,
    // the second item, and index 5 becomes 3, the coins.
    index -= static_cast<int>(spoils.pieces.size());
    if (index == std::ssize(spoils.items)) return {SweepDropType::Coins, 0, spoils.gold};
    const auto [id, amount] = spoils.items[index];
    if (item::resources.contains(id)) return {SweepDropType::Item, id, amount};
    return {SweepDropType::Stack, raw(items().GetItemDbidById(id)), amount};
}

void Campaign::SendResetCastle(CastleUid castle) {
    world.request("SendResetCastle", {castle}, [=, this] { return resetAttempts(castle); });
}

// With no attempt used today this succeeds without charging or counting a reset.
bool Campaign::resetAttempts(CastleUid castle) {
    const auto terms = resetTermsOf(stage(castle).catalog);
    if (!terms) return false;
    if (dayRecord(castle).attempts > 0) {
        // Both versus stages draw on one allowance. One reset bought on each makes 2, so the next
        // is priced as the third.
        const int bought = terms->right == VipRightKind::VersusResets
                               ? dayRecord(castle::versus).resets + dayRecord(castle::versusSecond).resets
                               : dayRecord(castle).resets;
        if (bought >= vip().right(terms->right)) return false;
        if (!items().pay({{item::diamonds, vip().cost(bought + 1, terms->price)}})) {
            world.emit(event::resetMapNoDiamond);
            return false;
        }
        today_[castle].attempts = 0;
        ++today_[castle].resets;
    }
    world.emit(event::resetMapSuccess);
    return true;
}

}  // namespace kiv::standin
