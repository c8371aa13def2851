#pragma once

#include <functional>

#include "client/widgets/reward_line.h"
#include "engine/scene/node.h"

namespace kiv {

/// Shows up to three rewards of a task, and takes every touch until the first ends; then it goes and says so.
NodePtr createTaskAwardView(const RewardLines& rewards, std::function<void()> dismissed);
/// How long a timeline of that popup lasts, in seconds; 0 for any other node.
double getAnimationDuration(const Node& awardView, std::string_view name);

}  // namespace kiv
