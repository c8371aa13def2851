#include <algorithm>

#include "core/events.h"
#include "standin/tasks.h"

namespace kiv::standin {

const Activity& Tasks::activityAt(int activity) const {
    static const Activity none;
    return activity >= 1 && activity <= std::ssize(activities_) ? activities_[activity - 1] : none;
}

TaskId Tasks::GetActivityTaskId(int activity, int entry) {
    const std::vector<TaskId>& entries = activityAt(activity).tasks;
    return entry >= 0 && entry < std::ssize(entries) ? entries[entry] : 0;
}

bool Tasks::CheckActivityHasCanFinishTask(int activity) {
    const std::vector<TaskId>& entries = activityAt(activity).tasks;
    return std::any_of(entries.begin(), entries.end(),
                       [this](TaskId uid) { return stateOf(row(uid)) == TaskAwardState::Ready; });
}

void Tasks::SendActivityReward(int uid) {
    world.request("SendActivityReward", {uid}, [=, this] {
        if (row(uid).kind <= TaskKind::Beyond || !claim(uid)) return false;
        progress(Deed::ActivityReward);
        world.emit(event::getActivityRewardSucc);
        return true;
    });
}

}  // namespace kiv::standin
