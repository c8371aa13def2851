#pragma once

#include <functional>
#include <string>

#include "client/widgets/reward_line.h"
#include "engine/scene/node.h"

namespace kiv {

/// The list of what was just received. `merge` adds the extras of the latest decompose and joins equal items.
NodePtr CreateGeneralGetNewLayer(RewardLines lines, bool merge = false);
/// One row of that list, in style 1 or 0.
NodePtr CreateGeneralGetNewIcon(const RewardLine& line, int style);
/// Shows the new-skill popup until the next touch.
void createGetNewSkillIcon(std::function<void()> onClose = {});
NodePtr CreateGetVitality(int amount);
/// The claim button of an activity entry: 64 by 26 points around its origin.
NodePtr createGiftButton(int uid);
/// A receipt that goes at the next touch and, if asked, takes `node` with it.
NodePtr createSuccessLayer(const std::string& text, Node* node = nullptr, bool removeNode = false);

}  // namespace kiv
