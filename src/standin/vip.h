#pragma once

#include "core/vip.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The player's VIP level, and the tables of rights and prices.
class Vip : public Topic, public virtual VipData {
public:
    explicit Vip(World& owner) : Topic(owner, "vip") {}

    void load() override;
    void serialize(Archive& a) override { a("level", level_, {0, maxVipLevel})("exp", exp_, countRange); }
    void seed(Profile profile) override;

    int level() const { return level_; }
    /// The value of a right at the player's level.
    int right(VipRightKind kind) const { return rightAt(level_, kind); }
    /// The diamonds that today's `purchase`-th purchase (from 1) costs.
    int cost(int purchase, VipCostColumn column) const;
    /// Adds experience and climbs as many levels as it reaches.
    void addExp(int amount);

    int GetVipLevel() override { return level_; }
    int GetVipExp() override { return exp_; }
    int GetVipLevelExp(int level) override;
    int GetVipBuySumTimes(int level, VipRightKind kind) override { return rightAt(level, kind); }
    int GetVipSetCostInfo(int purchase, VipCostColumn column) override { return cost(purchase, column); }
    int GetPickRangebyGameStatsId(int statsId) override;

private:
    struct RightRow {
        VipRightKind kind{};
        std::array<int, maxVipLevel + 1> values{};
        void serialize(Archive& a) { a("kind", kind)("values", values); }
        void check() const;
    };
    struct PriceRow {
        VipCostColumn column{};
        std::vector<int> prices;  ///< The last one holds for every later purchase.
        void serialize(Archive& a) { a("column", column)("prices", prices); }
        void check() const;
    };

    int rightAt(int level, VipRightKind kind) const;

    std::vector<RightRow> rights_;
    std::vector<PriceRow> prices_;
    int level_ = 0;
    int exp_ = 0;
};

}  // namespace kiv::standin
