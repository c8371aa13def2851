#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ids.h"

namespace kiv {

using TaskId = int;

namespace task {
inline constexpr TaskId freshman = 120;
inline constexpr TaskId firstShare = 511;
inline constexpr TaskId dailyShare = 512;
inline constexpr TaskId download = 1000;
}  // namespace task

/// Tasks of any other kind, such as the entries of activities, appear on no task screen.
enum class TaskKind { None = 0, Story = 1, Daily = 2, Achievement = 3, Beyond = 4 };

enum class TaskAwardState { Taken = 0, Unfinished = 1, Ready = 2 };

/// The place where a task can be done.
enum class TaskTarget {
    None = 0,
    BuyStamina = 1,
    Nowhere = 2,
    PartnerCollection = 3,
    BagEquipment = 4,
    BagGoods = 5,
    BuyGold = 6,
    NormalStage = 7,
    EliteStage = 8,
    WorldChallenge = 9,
    RolePage = 10,
    Skills = 11,
    JobChange = 12,
    EquipLevelUp = 13,
    Strengthen = 14,
    RoleLevelUp = 15,
    Home = 16,
    NormalShop = 17,
    Market = 18,
    Summon = 19,
    Activities = 20,
    Endless = 21,
    Trial = 22,
    StoneExchange = 23,
    Download = 24,
    WarriorExchange = 25,
    MageExchange = 26,
    ArcherExchange = 27,
    SecondWorldChallenge = 28,
    SevenStage = 29,
    Invite = 30,
    Support = 31,
};

/// The body that shows an activity.
enum class ActivityUiType {
    None = 0,
    ProgressLadder = 1,
    Ladder = 2,
    GoToTask = 3,
    VipOffers = 4,
    RechargeRewards = 5,
    FirstRecharge = 6,
    GiftCode = 7,
    TwoTasks = 8,
};

/// Tasks, the sign-in calendar and activities.
class TaskData {
public:
    virtual int GetAllTaskNum() = 0;
    /// The task at a position of the player's list, from 1.
    virtual TaskId GetTaskItemUid(int position) = 0;

    // These answer for any task, listed or not.
    virtual TaskKind GetTaskType(TaskId uid) = 0;
    /// For a beyond task, a template that takes the rival's name.
    virtual std::string GetTaskName(TaskId uid) = 0;
    /// For a beyond task, a template that takes the rival's name and score.
    virtual std::string GetTaskDes(TaskId uid) = 0;
    virtual std::string GetTaskIcon(TaskId uid) = 0;
    /// "order", with `group` and `index` 0: the task's place in the quick panel's order.
    virtual int GetTaskValueInt(std::string_view key, int group, int index, TaskId uid) = 0;
    virtual int GetTaskDoneCount(TaskId uid) = 0;
    virtual int GetTaskTotalCount(TaskId uid) = 0;
    /// The goal's first parameter: the stage, for the two stage targets.
    virtual int GetTaskFinishVar1(TaskId uid) = 0;
    virtual TaskAwardState GetTaskIfCanGetAward(TaskId uid) = 0;
    /// The rival that a beyond task names, and the score to beat.
    virtual std::string GetPlayerName(TaskId uid) = 0;
    virtual int GetTaskScore(TaskId uid) = 0;
    /// The task's daily window; a start of 0 or less means that it has none.
    virtual TimeHHMM GetTaskBegin_time(TaskId uid) = 0;
    virtual TimeHHMM GetTaskEnd_time(TaskId uid) = 0;
    /// 1 when the task's row offers a Go button.
    virtual int GetTaskTraceType(TaskId uid) = 0;
    virtual TaskTarget GetTaskTraceId(TaskId uid) = 0;
    virtual int GetTaskRewardNum(TaskId uid) = 0;
    /// Rewards count from 1.
    virtual ItemId getTaskRewardItemId(TaskId uid, int reward) = 0;
    virtual int getTaskRewardItemNum(TaskId uid, int reward) = 0;

    /// Starts or resumes the download of the extra resources: (true, false) quietly, (false, true) with the events
    /// "kiv_task_download", "kiv_download_decompress" and "kiv_uncompress_succ".
    virtual void beginDownloadTask(bool quietly, bool reporting) = 0;
    /// In bytes.
    virtual std::int64_t getAlreadyDownloadSize() = 0;
    /// In megabytes.
    virtual double getTotalDownloadSize() = 0;

    /// The sign-in days already received.
    virtual int GetWeeklyLoginDays() = 0;
    /// 1 while today's reward is still to be received.
    virtual int GetWeeklyLoginIsFinished() = 0;
    /// The reward of a day, from 1: x the item or equipment template, y the amount.
    virtual Pair GetWeeklyLoginItemInfo(int day) = 0;

    // Activities count from 1 and their entries from 0. What belongs to a whole activity is read with entry 0.
    virtual int GetActivityNum() = 0;
    virtual bool CheckActivityHasCanFinishTask(int activity) = 0;
    /// The number of entries.
    virtual int GetActivityRewardSize(int activity) = 0;
    virtual ActivityUiType GetActivityUIType(int activity, int entry) = 0;
    virtual std::string GetActivityTitleName(int activity, int entry) = 0;
    virtual std::string GetActivityContent(int activity, int entry) = 0;
    virtual std::string GetActivityRequirement(int activity, int entry) = 0;
    /// The tab's picture, at rest and selected.
    virtual std::string GetActivityIcon(int activity, int entry) = 0;
    virtual std::string GetActivityIcon2(int activity, int entry) = 0;
    /// `part` is "year", "month", "day" or "all", a whole date whose last six digits are a `ServerDate`.
    virtual int GetActivityStartDate(int activity, int entry, std::string_view part) = 0;
    virtual int GetActivityEndDate(int activity, int entry, std::string_view part) = 0;
    virtual TimeHHMM GetActivityStartTime(int activity, int entry) = 0;
    virtual TimeHHMM GetActivityEndTime(int activity, int entry) = 0;
    /// What `SendActivityReward` takes.
    virtual int GetActivityUid(int activity, int entry) = 0;
    virtual TaskId GetActivityTaskId(int activity, int entry) = 0;
    /// The entry's condition, in words and as a figure.
    virtual std::string GetActivityFinishDes(int activity, int entry) = 0;
    virtual int GetActivityFinishVar(int activity, int entry) = 0;
    /// A reward slot, from 0: x the item, 0 when the slot is empty, and y the amount.
    virtual Pair GetActivityRewardItem(int activity, int entry, int slot) = 0;
    /// The row of `shopTable::vipOffers` that the entry sells.
    virtual int GetActivityShop_uid(int activity, int entry) = 0;

    /// What the last gift code gave: the number of items, and each of them, from 1.
    virtual int GetCodeAwardItemNum() = 0;
    virtual int GetCodeAwardItemNum(int position) = 0;
    virtual ItemId GetCodeAwardItemId(int position) = 0;

protected:
    ~TaskData() = default;
};

/// A refusal of any of these is silent.
class TaskRequests {
public:
    /// Answered by "kiv_task_done".
    virtual void sendGetTaskReward(TaskId uid) = 0;
    /// Receives today's sign-in reward; answered by "kiv_getWeekRewardSucc_event".
    virtual void SendWeeklyLoginReward() = 0;
    /// Answered by "kiv_getActivityRewardSucc_event".
    virtual void SendActivityReward(int uid) = 0;
    /// Redeems a gift code; answered by "kiv_active_code".
    virtual void sendExchangeCode(const std::string& code) = 0;

protected:
    ~TaskRequests() = default;
};

}  // namespace kiv
