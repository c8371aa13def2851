/*
 * Gives fixed answers: no task is present or finished, the red point stays off and the quick-task
 * status is empty.
 */
#include "client/mvc/modules/task/task.h"
#include "client/tasks/tasks.h"

namespace kiv {

NodePtr createWeeklyLoginLayer() { return makeNode<Node>(); }
void ShowWeeklyLoginLayer() {}
bool hasTask(TaskId) { return false; }
bool isTaskFinish(TaskId) { return false; }
bool NeedShowRedPoint() { return false; }
std::optional<QuickTaskStatus> g_GetQuickTaskStatus() { return {}; }

}  // namespace kiv
