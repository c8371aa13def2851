/*
 * Hands out the daily sign-in reward, at most once per day, from a calendar that starts over when
 * its rewards run out.
 */
#include "core/events.h"
#include "standin/items.h"
#include "standin/tasks.h"
#include "standin/vip.h"

namespace kiv::standin {

Pair Tasks::GetWeeklyLoginItemInfo(int day) {
    if (day < 1) return {};
    // With 7 rewards, day 8 gives index 0 again. `load` refuses an empty table, which this
    // division relies on.
    const Pair reward = signInRewards_[(day - 1) % signInRewards_.size()];
    return {reward.x, vip().right(VipRightKind::SignInBonus) > 0 ? 2 * reward.y : reward.y};
}

void Tasks::SendWeeklyLoginReward() {
    world.request("SendWeeklyLoginReward", {}, [this] {
        if (!GetWeeklyLoginIsFinished()) return false;
        lastSignIn_ = world.today();
        const Pair reward = GetWeeklyLoginItemInfo(++signInDays_);
        items().grant(reward.x, reward.y);
        progress(Deed::SignIn);
        items().flushCurrencyEvents();
        world.emit(event::getWeekRewardSucc);
        return true;
    });
}

}  // namespace kiv::standin
