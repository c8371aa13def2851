#pragma once

#include <cstdint>
#include <vector>

#include "core/ids.h"

/// What the bag holds.
namespace kiv {

/// Whether a cost {item, amount} is held.
bool holdsCost(Pair cost);

/// The experience in all the stones, role experience items and partner candies that are held.
std::int64_t heldStoneExp();
std::int64_t heldRoleExp();
std::int64_t heldCandyExp();

struct OwnedItemEntry {
    kiv::ItemId ItemId = 0;
    int Num = 0;
    bool operator==(const OwnedItemEntry&) const = default;
};

/// The badges, or VIP experience items, that are held; the highest id first.
std::vector<OwnedItemEntry> CheckAllBadgeInfo();
std::vector<OwnedItemEntry> CheckAllItemVipExp();

/// A battle, summon, purchase or claim is refused, with code 25, while the bag is full.
bool isBagFull();

}  // namespace kiv
