#pragma once

#include "engine/scene/node.h"

// The task page and the quick-task panel are the module `mvc/modules/task`.

namespace kiv {

/// The sign-in calendar with today's reward to receive. It closes only after that, with "close_week_login".
NodePtr createWeeklyLoginLayer();
/// Shows the calendar, just to look at, on the running scene.
void ShowWeeklyLoginLayer();

/// The activities page, opened on an activity, from 1.
NodePtr createWonderfulActivityScene(int activity = 1);
/// The dialog of VIP privileges.
NodePtr CreateWonderfulActivityVipTip();

}  // namespace kiv
