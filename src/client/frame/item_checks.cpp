/*
 * Answers questions about the bag by asking `kivDocInfo` anew on each call, with nothing cached.
 * Two helpers walk an inclusive range of item ids, one to add up experience and one to list what
 * is held; the public functions only choose the range and the lookup.
 */
#include "client/frame/item_checks.h"

#include "client/frame/globals.h"

namespace kiv {
namespace {

constexpr int maxEquipment = 125;
constexpr int maxStacks = 250;

std::int64_t heldExp(ItemRange items, int (ItemData::*expOfOne)(ItemId)) {
    ItemData& table = *kivDocInfo;
    std::int64_t sum = 0;
    for (ItemId id = items.first; id <= items.last; ++id) {
        // Widened before multiplying: 3 items worth 1,000,000,000 each make 3,000,000,000, which a
        // 32-bit int can't hold.
        sum += std::int64_t{table.GetItemAmountByType(id)} * (table.*expOfOne)(id);
    }
    return sum;
}

std::vector<OwnedItemEntry> heldItems(ItemRange items) {
    std::vector<OwnedItemEntry> held;
    // Walking downwards gives the highest id first without sorting.
    for (ItemId id = items.last; id >= items.first; --id) {
        if (const int count = kivDocInfo->GetItemAmountByType(id); count > 0) held.push_back({id, count});
    }
    return held;
}

}  // namespace

bool holdsCost(Pair cost) { return kivDocInfo->GetItemAmountByType(cost.x) >= cost.y; }

std::int64_t heldStoneExp() { return heldExp(item::expStones, &ItemData::GetItemExp); }
std::int64_t heldRoleExp() { return heldExp(item::roleExp, &ItemData::GetItemRoleExp); }
std::int64_t heldCandyExp() { return heldExp(item::candies, &ItemData::GetItemRoleExp); }

std::vector<OwnedItemEntry> CheckAllBadgeInfo() { return heldItems(item::badges); }
std::vector<OwnedItemEntry> CheckAllItemVipExp() { return heldItems(item::vipExp); }

bool isBagFull() {
    // Either limit alone is enough: 125 pieces of equipment fill the bag even with 10 stacks.
    return kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0) >= maxEquipment ||
           kivDocInfo->GetKnapsackItemAmount() >= maxStacks;
}

}  // namespace kiv
