/*
 * Turns the rows of the task table into tasks and builds the campaign's story tasks in code. A row
 * names its goal by a string, which is looked up first among the goals read from the state and
 * then among the deeds. Story tasks are chained through `after`, separately for normal and elite
 * stages, so taking one reward lets the next task appear once the campaign has come far enough.
 */
#include "standin/campaign.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

/// A stage's story task has this id plus the stage's.
constexpr TaskId storyBase = 2000;
/// Leaves the first places of the quick panel's order to the campaign's story.
constexpr int tableOrderBase = 1000;

const std::map<std::string, Goal> stateGoals{
    {"Level", Goal::Level}, {"Power", Goal::Power},   {"Partners", Goal::Partners},
    {"Rival", Goal::Rival}, {"Window", Goal::Window}, {"RechargeToday", Goal::RechargeToday},
};

// A new `Deed` needs an entry here before a table row can name it.
const std::map<std::string, Deed> deedGoals{
    {"NormalStage", Deed::NormalStage},
    {"EliteStage", Deed::EliteStage},
    {"WorldChallenge", Deed::WorldChallenge},
    {"Trial", Deed::Trial},
    {"Endless", Deed::Endless},
    {"SevenStage", Deed::SevenStage},
    {"WorldBoss", Deed::WorldBoss},
    {"Versus", Deed::Versus},
    {"CoopBattle", Deed::CoopBattle},
    {"Sweep", Deed::Sweep},
    {"Summon", Deed::Summon},
    {"BuyGold", Deed::BuyGold},
    {"BuyStamina", Deed::BuyStamina},
    {"ShopPurchase", Deed::ShopPurchase},
    {"MarketPurchase", Deed::MarketPurchase},
    {"Exchange", Deed::Exchange},
    {"Recharge", Deed::Recharge},
    {"UseItem", Deed::UseItem},
    {"SellItem", Deed::SellItem},
    {"ChangeEquipment", Deed::ChangeEquipment},
    {"Decompose", Deed::Decompose},
    {"Strengthen", Deed::Strengthen},
    {"EquipLevelUp", Deed::EquipLevelUp},
    {"Polish", Deed::Polish},
    {"SkillLevelUp", Deed::SkillLevelUp},
    {"RoleLevelUp", Deed::RoleLevelUp},
    {"JobChange", Deed::JobChange},
    {"PartnerLevelUp", Deed::PartnerLevelUp},
    {"PartnerDeploy", Deed::PartnerDeploy},
    {"Chat", Deed::Chat},
    {"SignIn", Deed::SignIn},
    {"Share", Deed::Share},
    {"Invite", Deed::Invite},
    {"Support", Deed::Support},
    {"Download", Deed::Download},
    {"ActivityReward", Deed::ActivityReward},
};

}  // namespace

void Task::serialize(Archive& a) {
    std::string goalName;
    a("uid", uid)("kind", kind)("name", name)("description", description)("icon", icon)("order", order);
    a("goal", goalName)("count", count)("parameter", parameter)("window", window)("target", target);
    a("rewards", rewards)("after", after)("opensAt", opensAt)("withheld", withheld);
    // An order of 0 counts as not given: the row with uid 12 then gets 1012.
    if (order == 0) order = tableOrderBase + uid;
    if (stateGoals.contains(goalName)) {
        goal = stateGoals.at(goalName);
    } else if (deedGoals.contains(goalName)) {
        // `goal` keeps its default, `Goal::Deed`, which makes `measure` look at `deed`.
        deed = deedGoals.at(goalName);
    } else {
        throw Error(format("\"%s\" is no goal", goalName));
    }
}

void Task::check() const {
    // Uid 0 stands for "no task" in `row`, `after` and `stateOf`, so a real task can't have it.
    if (uid <= 0 || name.empty()) throw Error("a task needs an id and a name");
    // A count below 1 would be reached without any progress.
    if (count < 1 || rewards.empty()) throw Error("a task needs a count and a reward");
}

void Tasks::addStoryTasks(CastleCatalog catalog) {
    const bool elite = catalog == CastleCatalog::Elite;
    TaskId previous = 0;
    for (const auto& [castle, stage] : campaign().stages()) {
        // The chain follows the order in which `stages()` yields the stages; those skipped here do
        // not break it.
        if (stage.catalog != catalog || stage.map == 0) continue;
        // The table's rows are already in `tasks_`, so their uids must stay clear of `storyBase`
        // plus a castle id, or both would share one entry.
        Task& task = tasks_[storyBase + castle];
        task.uid = storyBase + castle;
        task.kind = TaskKind::Story;
        task.name = format(elite ? "Conquer %s" : "Clear %s", stage.name);
        task.description =
            format(elite ? "Win this elite stage of chapter %d." : "Win this stage of chapter %d.", stage.map);
        task.icon = elite ? "emoji:💀" : "emoji:📜";
        task.order = 1 + castle;
        task.goal = Goal::StagePassed;
        task.parameter = castle;
        task.target = elite ? TaskTarget::EliteStage : TaskTarget::NormalStage;
        // The fourth stage of chapter 3 gives 500 * 3 + 100 * 4 = 1900 gold.
        task.rewards = {{item::gold, 500 * stage.map + 100 * stage.position}, {item::diamonds, elite ? 20 : 10}};
        task.after = previous;
        // `handedOut` picks the frontier by this value: `firstElite` selects the elite one, 0 the
        // normal one.
        task.opensAt = elite ? castle::firstElite : 0;
        previous = task.uid;
    }
}

}  // namespace kiv::standin
