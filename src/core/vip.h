#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

inline constexpr int maxVipLevel = 10;

/// A column of the rights table. Allowances are per day, bonuses per mille, and 0 means not granted.
enum class VipRightKind {
    StaminaPurchases = 0,
    GoldPurchases = 1,
    EliteResets = 2,
    WorldBossResets = 3,
    MarketRefreshes = 4,
    ExtraEndless = 5,
    ExtraWorldChallenge = 6,
    ExtraTrial = 7,
    Sweep = 8,
    MultiSweep = 9,
    DecomposeBonus = 10,
    GoldBonus = 11,
    PickRange = 12,  ///< A game-stats id: see `GetPickRangebyGameStatsId`.
    BuyPolishMaterials = 13,
    ExpBonus = 14,
    PartnerExpBonus = 15,
    Crush = 16,
    VipShop = 17,
    SignInBonus = 18,
    VipShopRefreshes = 19,
    DoubleChallengeResets = 20,
    VersusResets = 21,
    VersusRewardBonus = 22,
    Reserved = 23,
};
inline constexpr int vipRightCount = 24;

/// A column of the price table. The last three are one above the number of their right.
enum class VipCostColumn {
    EliteReset = 2,
    WorldBossReset = 3,
    MarketRefresh = 4,
    VipShopRefresh = 20,
    DoubleChallengeReset = 21,
    VersusReset = 22,
};

/// VIP levels, rights and prices.
class VipData {
public:
    virtual int GetVipLevel() = 0;
    /// The experience gathered within the current level.
    virtual int GetVipExp() = 0;
    /// The experience needed to rise from a level; 0 at the top.
    virtual int GetVipLevelExp(int level) = 0;
    /// The value of a right at a level.
    virtual int GetVipBuySumTimes(int level, VipRightKind kind) = 0;
    /// The diamonds that today's `purchase`-th purchase (from 1) of a kind costs.
    virtual int GetVipSetCostInfo(int purchase, VipCostColumn column) = 0;
    /// The number to show for the value of `VipRightKind::PickRange`.
    virtual int GetPickRangebyGameStatsId(int statsId) = 0;

protected:
    ~VipData() = default;
};

}  // namespace kiv
