#pragma once

#include <optional>

#include "client/widgets/refusals.h"
#include "core/tasks.h"

namespace kiv {

/// Why the player has not come far enough for a target, if that is so. Only the stage targets read `stage`.
std::optional<NoCompletedCode> progressRefusal(TaskTarget target, CastleUid stage);

/// Takes the player to the place where a task can be done, or says why not.
void go(TaskTarget target, CastleUid stage);

/// Takes away the tutorial's mask over the quick-task panel.
void removeQuickTaskMask();

}  // namespace kiv
