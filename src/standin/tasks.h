#pragma once

#include "core/tasks.h"
#include "standin/topic.h"

namespace kiv::standin {

/// Something the player did that tasks count. What can be read from the state (levels, frontiers, battle power,
/// partners owned) needs no report.
enum class Deed {
    NormalStage,  ///< A win or a sweep; likewise for elite stages.
    EliteStage,
    WorldChallenge,
    Trial,
    Endless,
    SevenStage,
    WorldBoss,
    Versus,
    CoopBattle,
    Sweep,
    Summon,
    BuyGold,
    BuyStamina,
    ShopPurchase,
    MarketPurchase,
    Exchange,
    Recharge,  ///< In diamonds.
    UseItem,
    SellItem,
    ChangeEquipment,
    Decompose,
    Strengthen,
    EquipLevelUp,
    Polish,
    SkillLevelUp,
    RoleLevelUp,  ///< With experience items.
    JobChange,
    PartnerLevelUp,
    PartnerDeploy,
    Chat,
    SignIn,
    Share,
    Invite,
    Support,
    Download,
    ActivityReward,
};

/// What a task measures: a deed that is counted, or something read from the state.
enum class Goal {
    Deed,
    StagePassed,  ///< The stage is the parameter.
    Level,
    Power,
    Partners,
    Rival,          ///< More power than the other player whose place is the parameter.
    Window,         ///< Only being there within the daily window.
    RechargeToday,  ///< Diamonds recharged since the day began.
};

/// A row of `tasks.json`, or the story task of a campaign stage.
struct Task {
    TaskId uid = 0;
    TaskKind kind = TaskKind::None;
    std::string name;
    std::string description;
    std::string icon;
    int order = 0;
    Goal goal = Goal::Deed;
    Deed deed{};
    int count = 1;
    int parameter = 0;
    Pair window;
    TaskTarget target = TaskTarget::None;
    std::vector<Pair> rewards;
    /// It is handed out once that task's reward is taken and the campaign has reached that stage.
    TaskId after = 0;
    CastleUid opensAt = 0;
    /// The place where it is done is not open to players yet, so only a tester hands it out.
    bool withheld = false;

    void serialize(Archive& a);
    void check() const;
};

/// A row of `activities.json`. Its entries are tasks, each with its task's uid, or the offers of
/// `shopTable::vipOffers`, each with `offerUidBase` and its goods uid.
struct Activity {
    std::string title;
    ActivityUiType type = ActivityUiType::None;
    std::string tab;  ///< The tab's picture; its selected look adds "_on".
    std::string content;
    std::string requirement;
    Pair days;   ///< The first and the last day, counted from the day that the game began.
    Pair hours;  ///< The opening time of the first day and the closing time of the last, as `TimeHHMM`.
    std::vector<TaskId> tasks;
    std::vector<GoodsUid> offers;

    void serialize(Archive& a) {
        a("title", title)("type", type)("tab", tab)("content", content)("requirement", requirement);
        a("days", days)("hours", hours)("tasks", tasks)("offers", offers);
    }
};

/// A row of `gift_codes.json`.
struct GiftCode {
    std::string code;
    std::vector<Pair> items;

    void serialize(Archive& a) { a("code", code)("items", items); }
};

/// Tasks, the sign-in calendar, activities and the simulated download.
class Tasks : public Topic, public virtual TaskData, public virtual TaskRequests {
public:
    explicit Tasks(World& owner) : Topic(owner, "tasks") {}

    void load() override;
    void serialize(Archive& a) override;
    void seed(Profile profile) override;
    void start() override;
    void newDay() override;
    void update() override;

    void progress(Deed deed, int amount = 1);
    /// Lists a task that is withheld until something gives it, as the download is until its lesson.
    void handOut(TaskId uid);

    int GetAllTaskNum() override;
    TaskId GetTaskItemUid(int position) override;
    TaskKind GetTaskType(TaskId uid) override { return row(uid).kind; }
    std::string GetTaskName(TaskId uid) override { return row(uid).name; }
    std::string GetTaskDes(TaskId uid) override { return row(uid).description; }
    std::string GetTaskIcon(TaskId uid) override { return row(uid).icon; }
    int GetTaskValueInt(std::string_view key, int, int, TaskId uid) override {
        return key == "order" ? row(uid).order : 0;
    }
    int GetTaskDoneCount(TaskId uid) override { return doneCount(row(uid)); }
    int GetTaskTotalCount(TaskId uid) override { return row(uid).count; }
    int GetTaskFinishVar1(TaskId uid) override { return row(uid).parameter; }
    TaskAwardState GetTaskIfCanGetAward(TaskId uid) override { return stateOf(row(uid)); }
    std::string GetPlayerName(TaskId uid) override { return rivalOf(row(uid)).name; }
    int GetTaskScore(TaskId uid) override { return rivalOf(row(uid)).power; }
    TimeHHMM GetTaskBegin_time(TaskId uid) override { return row(uid).window.x; }
    TimeHHMM GetTaskEnd_time(TaskId uid) override { return row(uid).window.y; }
    int GetTaskTraceType(TaskId uid) override;
    TaskTarget GetTaskTraceId(TaskId uid) override { return row(uid).target; }
    int GetTaskRewardNum(TaskId uid) override { return static_cast<int>(row(uid).rewards.size()); }
    ItemId getTaskRewardItemId(TaskId uid, int reward) override { return rewardOf(uid, reward - 1).x; }
    int getTaskRewardItemNum(TaskId uid, int reward) override { return rewardOf(uid, reward - 1).y; }
    void sendGetTaskReward(TaskId uid) override;

    // tasks/download.cpp
    void beginDownloadTask(bool quietly, bool reporting) override;
    std::int64_t getAlreadyDownloadSize() override;
    double getTotalDownloadSize() override;

    // tasks/sign_in.cpp
    int GetWeeklyLoginDays() override { return signInDays_; }
    int GetWeeklyLoginIsFinished() override { return lastSignIn_ < world.today(); }
    Pair GetWeeklyLoginItemInfo(int day) override;
    void SendWeeklyLoginReward() override;

    // tasks/activities.cpp
    int GetActivityNum() override { return static_cast<int>(activities_.size()); }
    bool CheckActivityHasCanFinishTask(int activity) override;
    int GetActivityRewardSize(int activity) override;
    ActivityUiType GetActivityUIType(int activity, int) override { return activityAt(activity).type; }
    std::string GetActivityTitleName(int activity, int) override { return activityAt(activity).title; }
    std::string GetActivityContent(int activity, int) override { return activityAt(activity).content; }
    std::string GetActivityRequirement(int activity, int) override { return activityAt(activity).requirement; }
    std::string GetActivityIcon(int activity, int) override { return activityAt(activity).tab; }
    std::string GetActivityIcon2(int activity, int) override;
    int GetActivityStartDate(int activity, int, std::string_view part) override;
    int GetActivityEndDate(int activity, int, std::string_view part) override;
    TimeHHMM GetActivityStartTime(int activity, int) override { return activityAt(activity).hours.x; }
    TimeHHMM GetActivityEndTime(int activity, int) override { return activityAt(activity).hours.y; }
    int GetActivityUid(int activity, int entry) override;
    TaskId GetActivityTaskId(int activity, int entry) override;
    std::string GetActivityFinishDes(int activity, int entry) override {
        return row(GetActivityTaskId(activity, entry)).description;
    }
    int GetActivityFinishVar(int activity, int entry) override { return row(GetActivityTaskId(activity, entry)).count; }
    Pair GetActivityRewardItem(int activity, int entry, int slot) override {
        return rewardOf(GetActivityTaskId(activity, entry), slot);
    }
    int GetActivityShop_uid(int activity, int entry) override;
    int GetCodeAwardItemNum() override { return static_cast<int>(codeAward_.size()); }
    int GetCodeAwardItemNum(int position) override { return awardAt(position).y; }
    ItemId GetCodeAwardItemId(int position) override { return awardAt(position).x; }
    void SendActivityReward(int uid) override;
    void sendExchangeCode(const std::string& code) override;

private:
    struct Rival {
        std::string name;
        int power = 0;
    };

    void addStoryTasks(CastleCatalog catalog);
    void declareKnobs();
    /// All zero for an unknown id.
    const Task& row(TaskId uid) const;
    const Activity& activityAt(int activity) const;
    /// Whether the activity's window holds now, on the server's clock.
    bool isOpen(const Activity& activity) const;
    /// The day of the activity's first or last day, from 1970.
    int dayOf(const Activity& activity, bool last) const;
    Pair awardAt(int position) const;
    Pair rewardOf(TaskId uid, int slot) const;
    Rival rivalOf(const Task& task) const;
    bool handedOut(const Task& task) const;
    bool isListed(const Task& task) const;
    int measure(const Task& task) const;
    int doneCount(const Task& task) const;
    TaskAwardState stateOf(const Task& task) const;
    bool claim(TaskId uid);
    /// The listed tasks with their progress: whatever the task screens would show differently.
    std::vector<int> fingerprint() const;
    void reportDownload(int step);

    std::map<TaskId, Task> tasks_;
    std::vector<Activity> activities_;
    std::vector<GiftCode> giftCodes_;
    std::vector<Pair> signInRewards_;

    std::map<Deed, int> deedsToday_;
    std::map<Deed, int> deedsEver_;
    std::set<TaskId> taken_;
    /// Tasks that a tester handed out, each with the progress that it starts from.
    std::map<TaskId, int> granted_;
    int signInDays_ = 0;
    int lastSignIn_ = 0;
    std::int64_t downloadBegan_ = 0;
    /// The day from which the activities' windows are counted: the game's first.
    int activitiesFrom_ = 0;
    std::set<std::string> redeemed_;
    /// What the last gift code gave.
    std::vector<Pair> codeAward_;

    std::vector<TaskId> listed_;
    std::vector<int> announced_;
    int framesToCheck_ = 0;
    bool reportingDownload_ = false;
};

}  // namespace kiv::standin
