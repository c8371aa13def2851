#pragma once

#include <string>
#include <vector>

#include "core/items.h"

namespace kiv {

/// One line of a reward list.
struct RewardLine {
    ItemId itemId = 0;
    std::string itemIconName = {};
    int itemNum = 0;
    std::string itemName = {};
    ItemType itemType = ItemType::Plain;
    EquipDbid dbid = {};
    bool operator==(const RewardLine&) const = default;
};
using RewardLines = std::vector<RewardLine>;

/// Sums equal items into the place and name of their first line.
RewardLines mergeRewardLines(const RewardLines& lines);

}  // namespace kiv
