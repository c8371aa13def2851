#pragma once

#include <optional>

#include "core/tasks.h"
#include "engine/scene/node.h"

// The task screens are opened with the module events of `g_Event.task`.

namespace kiv {

/// The body of `g_Event.task.openQuick`. The panel is 304 by 60 points, centred on `p` in `parent`.
struct QuickTaskBody {
    Vec2 p;
    Handle<Node> parent;
};

/// True when the task is in the player's list.
bool hasTask(TaskId uid);
/// True when the task's reward is ready to claim, whether it is listed or not.
bool isTaskFinish(TaskId uid);
/// True when any task that the screens show has its reward ready.
bool NeedShowRedPoint();
bool IsFreshmenTaskCanGet();

enum class QuickTaskStatus { Folded = 0, Open = 1 };
/// The state of the quick-task panel built last; nothing before the first.
std::optional<QuickTaskStatus> g_GetQuickTaskStatus();

/// The dialog that downloads the extra resources, and the same in a scene of its own.
NodePtr createDownloadTips();
ScenePtr createDownloadScene();
/// The download bar's percent for `done` of `total` megabytes, rounded down or up.
float downloadShare(double done, double total, bool roundUp);

}  // namespace kiv
