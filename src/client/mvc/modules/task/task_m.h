#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "client/widgets/reward_line.h"
#include "core/tasks.h"

namespace kiv {

/// The kinds that have a tab, and that the quick panel looks at.
inline constexpr std::array tabbedTaskKinds{TaskKind::Story, TaskKind::Daily, TaskKind::Achievement};

/// A task as it stood when it was read.
struct TaskRecord {
    TaskId uid = 0;
    TaskKind type = TaskKind::None;
    std::string name;
    int order = 0;
    std::string icon;
    std::string des;
    int doneCount = 0;
    int totalCount = 0;
    int finishVar1 = 0;  ///< The stage, for the two stage targets.
    TaskAwardState can_finish = TaskAwardState::Unfinished;
    std::string playerName;  ///< The rival of a beyond task, and the score to beat.
    int playerScore = 0;
    TimeHHMM begin_time = 0;  ///< 0 or less without a daily window.
    TimeHHMM end_time = 0;
    std::string time_str;
    int trace_type = 0;
    TaskTarget trace_id = TaskTarget::None;
    RewardLines rewardItems;

    bool ready() const { return can_finish == TaskAwardState::Ready; }
    bool taken() const { return can_finish == TaskAwardState::Taken; }
    bool offersGo() const { return trace_type == 1; }
    /// The progress of a task that is not ready, which must never read as complete: a count that has reached the
    /// total is lowered by one. It never reads below 0, as a task of no steps would.
    int countShortOfTotal() const { return doneCount < totalCount ? doneCount : std::max(0, doneCount - 1); }
};

using TaskRecords = std::vector<TaskRecord>;

/// A snapshot of the player's tasks by kind, which only its owner refreshes.
class taskModel {
public:
    taskModel() { fillTaskData(); }

    static TaskRecord createItem(TaskId uid);

    /// The kind that the task page shows.
    TaskKind type() const { return type_; }
    /// False when that kind was current already.
    bool setType(TaskKind kind);

    /// Reads every kind again, or only the current one.
    void fillTaskData();
    void updateTaskData();

    /// A record of the current kind, from 1, in the order asked for last; null outside the list.
    const TaskRecord* getItemData(int index) const;
    /// Ready tasks first and taken ones last; within each, by id for the page and by `order` for the quick panel.
    const TaskRecords& getTaskByType(TaskKind kind);
    const TaskRecords& getTaskByType2(TaskKind kind);
    /// The tasks that are not ready, in the quick panel's order.
    TaskRecords getTaskByType3(TaskKind kind) const;
    bool IsTaskDoneByType(TaskKind kind) const;

private:
    const TaskRecords& listOf(TaskKind kind) const;
    bool isRepeated(TaskKind kind, TaskId uid) const;
    void read(TaskId uid);

    TaskKind type_ = TaskKind::Story;
    std::map<TaskKind, TaskRecords> allTaskMap_;
};

}  // namespace kiv
