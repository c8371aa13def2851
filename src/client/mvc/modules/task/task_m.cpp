/*
 * Reads the player's tasks from `kivDocInfo` and keeps them as records grouped by kind. The free
 * functions ask the core again on each call, while a `taskModel` holds copies that stay as they
 * were until `fillTaskData` or `updateTaskData` runs. Both refreshes go through `read`, which
 * drops repeated ids. The sorted getters reorder the stored lists in place, and `getItemData` then
 * counts in that order.
 */
#include "client/mvc/modules/task/task_m.h"

#include "client/frame/globals.h"
#include "client/frame/helpers.h"
#include "client/mvc/modules/task/task.h"
#include "engine/base/format.h"

namespace kiv {
namespace {

// The core numbers its list from 1, so the loop runs up to and including the count.
std::vector<TaskId> listedTasks() {
    std::vector<TaskId> uids;
    for (int position = 1, count = kivDocInfo->GetAllTaskNum(); position <= count; ++position) {
        uids.push_back(kivDocInfo->GetTaskItemUid(position));
    }
    return uids;
}

// Splits the packed time into hours and minutes: 930 gives "9:30" and 1805 gives "18:05".
std::string timeText(TimeHHMM time) { return format("%d:%02d", time / 100, time % 100); }

// Compares `can_finish` as a number, highest first, so the ready-first order rests on the values
// of `TaskAwardState`. The key only decides within one state: a ready task of order 9 comes before
// an unfinished one of order 2. Equal keys keep the order they had.
void sortBy(TaskRecords& records, int TaskRecord::*key) {
    std::stable_sort(records.begin(), records.end(), [key](const TaskRecord& a, const TaskRecord& b) {
        return a.can_finish != b.can_finish ? a.can_finish > b.can_finish : a.*key < b.*key;
    });
}

}  // namespace

bool hasTask(TaskId uid) {
    const std::vector<TaskId> uids = listedTasks();
    return std::find(uids.begin(), uids.end(), uid) != uids.end();
}

bool isTaskFinish(TaskId uid) { return kivDocInfo->GetTaskIfCanGetAward(uid) == TaskAwardState::Ready; }

bool NeedShowRedPoint() {
    const std::vector<TaskId> uids = listedTasks();
    return std::any_of(uids.begin(), uids.end(), [](TaskId uid) {
        const TaskKind kind = kivDocInfo->GetTaskType(uid);
        // Relies on the enum order: a kind placed between `Story` and `Beyond` counts towards the
        // red point, and one outside them does not.
        return kind >= TaskKind::Story && kind <= TaskKind::Beyond && isTaskFinish(uid);
    });
}

// Both tests are needed, because `isTaskFinish` can be true for a task that is not in the list.
bool IsFreshmenTaskCanGet() { return hasTask(task::freshman) && isTaskFinish(task::freshman); }

TaskRecord taskModel::createItem(TaskId uid) {
    TaskRecord record;
    record.uid = uid;
    record.type = kivDocInfo->GetTaskType(uid);
    record.name = kivDocInfo->GetTaskName(uid);
    record.order = kivDocInfo->GetTaskValueInt("order", 0, 0, uid);
    record.icon = kivDocInfo->GetTaskIcon(uid);
    record.des = kivDocInfo->GetTaskDes(uid);
    record.doneCount = kivDocInfo->GetTaskDoneCount(uid);
    record.totalCount = kivDocInfo->GetTaskTotalCount(uid);
    record.finishVar1 = kivDocInfo->GetTaskFinishVar1(uid);
    record.can_finish = kivDocInfo->GetTaskIfCanGetAward(uid);
    record.playerName = kivDocInfo->GetPlayerName(uid);
    record.playerScore = kivDocInfo->GetTaskScore(uid);
    record.begin_time = kivDocInfo->GetTaskBegin_time(uid);
    record.end_time = kivDocInfo->GetTaskEnd_time(uid);
    // Built even for a task without a daily window, where two zeros give "0:00-0:00"; `begin_time`
    // tells whether the text means anything.
    record.time_str = format("%s-%s", timeText(record.begin_time), timeText(record.end_time));
    record.trace_type = kivDocInfo->GetTaskTraceType(uid);
    record.trace_id = kivDocInfo->GetTaskTraceId(uid);

    std::vector<Pair> rewards;
    for (int reward = 1, count = kivDocInfo->GetTaskRewardNum(uid); reward <= count; ++reward) {
        rewards.push_back(
            {kivDocInfo->getTaskRewardItemId(uid, reward), kivDocInfo->getTaskRewardItemNum(uid, reward)});
    }
    record.rewardItems = GetItemInfoByItemInfo(rewards);
    for (RewardLine& line : record.rewardItems) line.dbid = kivDocInfo->GetEquipDbidById(EquipId(line.itemId));
    return record;
}

bool taskModel::setType(TaskKind kind) { return std::exchange(type_, kind) != kind; }

// Clearing destroys the stored records, so pointers from `getItemData` and references from the
// sorted getters must not be kept across a refresh.
void taskModel::fillTaskData() {
    allTaskMap_.clear();
    for (const TaskId uid : listedTasks()) read(uid);
}

void taskModel::updateTaskData() {
    // The list of a kind that no tab shows is only added to.
    if (type_ >= TaskKind::Story && type_ <= TaskKind::Beyond) allTaskMap_[type_].clear();
    // Other kinds keep their older records. The refreshed list stands in the core's order until a
    // getter sorts it again.
    for (const TaskId uid : listedTasks()) {
        if (kivDocInfo->GetTaskType(uid) == type_) read(uid);
    }
}

void taskModel::read(TaskId uid) {
    TaskRecord record = createItem(uid);
    // The record read first wins. Where a list was not cleared beforehand, a known id therefore
    // keeps its old values and only new ids are added.
    if (!isRepeated(record.type, uid)) allTaskMap_[record.type].push_back(std::move(record));
}

const TaskRecords& taskModel::listOf(TaskKind kind) const {
    // A shared empty list lets const callers look up a kind that has no tasks without adding an
    // entry to the map.
    static const TaskRecords none;
    const auto found = allTaskMap_.find(kind);
    return found == allTaskMap_.end() ? none : found->second;
}

bool taskModel::isRepeated(TaskKind kind, TaskId uid) const {
    const TaskRecords& records = listOf(kind);
    return std::any_of(records.begin(), records.end(), [uid](const TaskRecord& record) { return record.uid == uid; });
}

const TaskRecord* taskModel::getItemData(int index) const {
    const TaskRecords& records = listOf(type_);
    // Index 1 is the first record; with three records, 0 and 4 both give null.
    return index >= 1 && index <= std::ssize(records) ? &records[index - 1] : nullptr;
}

// Sorts the stored list itself, so calling this or `getTaskByType2` for the current kind changes
// which record an index means in `getItemData`.
const TaskRecords& taskModel::getTaskByType(TaskKind kind) {
    sortBy(allTaskMap_[kind], &TaskRecord::uid);
    return allTaskMap_[kind];
}

const TaskRecords& taskModel::getTaskByType2(TaskKind kind) {
    sortBy(allTaskMap_[kind], &TaskRecord::order);
    return allTaskMap_[kind];
}

TaskRecords taskModel::getTaskByType3(TaskKind kind) const {
    // Works on a copy, so the stored order, and with it the meaning of an index, is left alone.
    // Taken tasks stay in the result, at the end.
    TaskRecords records = listOf(kind);
    std::erase_if(records, [](const TaskRecord& record) { return record.ready(); });
    sortBy(records, &TaskRecord::order);
    return records;
}

bool taskModel::IsTaskDoneByType(TaskKind kind) const {
    const TaskRecords& records = listOf(kind);
    return std::any_of(records.begin(), records.end(), [](const TaskRecord& record) { return record.ready(); });
}

}  // namespace kiv
