/*
 * Keeps the VIP level and experience and answers what a level grants and what a purchase costs.
 * `load` reads both tables before the getters can find a row; a missing row or a level out of
 * range yields 0.
 */
#include "standin/vip.h"

#include <algorithm>

namespace kiv::standin {
namespace {

// Indexed by the present level: the experience that leads from it to the next.
constexpr std::array<int, maxVipLevel> levelNeeds{60, 240, 700, 1000, 3000, 5000, 10000, 20000, 40000, 70000};

}  // namespace

void Vip::RightRow::check() const {
    if (!std::is_sorted(values.begin(), values.end())) throw Error("a right falls with the level");
}

void Vip::PriceRow::check() const {
    if (prices.empty()) throw Error("no prices");
}

void Vip::load() {
    rights_ = loadTable<RightRow>("vip_rights.json");
    prices_ = loadTable<PriceRow>("vip_prices.json");
    world.knob("vip", "LEVEL [EXP]", [this](const KnobArgs& args) {
        level_ = std::clamp(args.number(), 0, maxVipLevel);
        exp_ = std::clamp(args.numberOr(1, 0), 0, static_cast<int>(countRange.high));
    });
}

void Vip::seed(Profile profile) {
    if (profile != Profile::Veteran) return;
    // 1250 stays below the 3000 that level 4 needs, so no climb is pending.
    level_ = 4;
    exp_ = 1250;
}

int Vip::cost(int purchase, VipCostColumn column) const {
    for (const PriceRow& row : prices_) {
        if (row.column != column || purchase < 1) continue;
        // With three prices, purchase 2 takes the second and purchase 5 the third. An empty list
        // would wrap the index, which `PriceRow::check` rules out.
        return row.prices[std::min(static_cast<std::size_t>(purchase), row.prices.size()) - 1];
    }
    return 0;
}

void Vip::addExp(int amount) {
    // `exp_` holds only what is left over after each climb: 300 at level 0 pays 60, then 240, and
    // ends at level 2 with 0. At the top level it just accumulates.
    exp_ = addedCount(exp_, amount);
    while (level_ < maxVipLevel && exp_ >= GetVipLevelExp(level_)) exp_ -= GetVipLevelExp(level_++);
}

int Vip::GetVipLevelExp(int level) { return level >= 0 && level < maxVipLevel ? levelNeeds[level] : 0; }

int Vip::GetPickRangebyGameStatsId(int statsId) { return 50 * std::max(statsId, 0); }

int Vip::rightAt(int level, VipRightKind kind) const {
    if (level < 0 || level > maxVipLevel) return 0;
    const auto row = std::find_if(rights_.begin(), rights_.end(), [&](const RightRow& r) { return r.kind == kind; });
    return row == rights_.end() ? 0 : row->values[level];
}

}  // namespace kiv::standin
