#pragma once

#include <vector>

#include "client/widgets/icons.h"
#include "client/widgets/reward_line.h"

namespace kiv {

class Layout;

/// The icon that suits a reward: the equipment icon, a currency's bare picture, or a drop icon with `options`. Null
/// when the reward's picture cannot be loaded.
NodePtr createRewardIcon(const RewardLine& line, const DropIconOptions& options = {.touchable = false});

struct RewardSlotStyle {
    int iconZ = 99;
    float burstScale = 2;
    double burstDelay = 0.05;  ///< Seconds a frame.
    /// Any reward but equipment shows its picture in the slot's own sprite, which keeps its decoration unless the
    /// reward is a plain item.
    bool pictureInSlot = false;
};

/// Fills slot 1, 2 or 3 of the layout "GiftIcon2" with the reward's icon, its name and amount, and a burst of light.
void fillRewardSlot(Layout& view, int slot, const RewardLine& line, const RewardSlotStyle& style = {});
/// Shows the first three lines and answers the slot of each. Without any, it plays "GetAll".
std::vector<int> showRewardLines(Layout& view, const RewardLines& lines, const RewardSlotStyle& style = {});

}  // namespace kiv
