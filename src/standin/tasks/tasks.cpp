/*
 * Keeps the tasks, decides which are handed out, done or taken, and pays their rewards. Deeds
 * reach it through `progress`, which adds to a tally for the day and one for good; other goals are
 * read from the state whenever `measure` is asked. `stateOf` combines this with `taken_` and
 * `granted_`, and both ways of claiming end in `claim`. `update` compares fingerprints of the
 * listed tasks and tells the client when they differ.
 */
#include "standin/tasks.h"

#include <algorithm>

#include "core/client_entries.h"
#include "core/events.h"
#include "standin/campaign.h"
#include "standin/characters.h"
#include "standin/friends.h"
#include "standin/items.h"
#include "standin/partners.h"
#include "standin/player.h"

namespace kiv::standin {
namespace {

/// Levels, power and the clock change without a report, so the tasks are looked over this often.
constexpr int framesBetweenChecks = 30;
constexpr int taskMarkerTab = 4;

// Looks a key up without adding it, so that asking leaves the tallies unchanged; a missing key
// counts as 0.
template <class Map>
int countIn(const Map& map, typename Map::key_type key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
}

}  // namespace

void Tasks::load() {
    for (const Task& task : loadTable<Task>("tasks.json")) tasks_[task.uid] = task;
    // This reads the campaign's stages, so the campaign must have its table by now.
    addStoryTasks(CastleCatalog::Normal);
    addStoryTasks(CastleCatalog::Elite);
    activities_ = loadTable<Activity>("activities.json");
    giftCodes_ = loadTable<GiftCode>("gift_codes.json");
    signInRewards_ = loadTable<Pair>("sign_in.json");
    if (signInRewards_.empty()) throw Error("tables/sign_in.json is empty");
    declareKnobs();
}

void Tasks::declareKnobs() {
    world.knob("task", "ID open|ready|taken", [this](const KnobArgs& args) {
        const Task& task = row(args.number());
        if (task.uid == 0) throw Error(format("there is no task %d", args.number()));
        // Being in `granted_` is enough to hand the task out, whatever its conditions. For "ready"
        // the starting progress is the whole count, so the task is done at once.
        granted_[task.uid] = args.word(1) == "ready" ? task.count : 0;
        taken_.erase(task.uid);
        if (args.word(1) == "taken") taken_.insert(task.uid);
        framesToCheck_ = 0;
    });
    world.knob("sign-in", "DAYS due|taken", [this](const KnobArgs& args) {
        signInDays_ = args.number();
        // 0 lies before today, so the sign-in is due again.
        lastSignIn_ = args.word(1) == "taken" ? world.today() : 0;
    });
}

void Tasks::serialize(Archive& a) {
    // The listing, the last fingerprint and the last code's award are not saved; they are built
    // again while the game runs.
    a("deedsToday", deedsToday_)("deedsEver", deedsEver_)("taken", taken_)("granted", granted_);
    a("signInDays", signInDays_, countRange)("lastSignIn", lastSignIn_, dayRange)("downloadBegan", downloadBegan_);
    a("activitiesFrom", activitiesFrom_, dayRange)("redeemed", redeemed_);
}

void Tasks::seed(Profile profile) {
    if (profile != Profile::Veteran) return;
    signInDays_ = 12;
    lastSignIn_ = world.today();
    deedsEver_ = {{Deed::NormalStage, 430}, {Deed::Summon, 64},       {Deed::Strengthen, 86},
                  {Deed::SignIn, 12},       {Deed::SkillLevelUp, 70}, {Deed::ChangeEquipment, 30},
                  {Deed::SellItem, 25},     {Deed::PartnerDeploy, 9}};
    deedsToday_ = {{Deed::NormalStage, 6}, {Deed::EliteStage, 3}, {Deed::SkillLevelUp, 1}};
    for (const auto& [uid, task] : tasks_) {
        // The activities' entries wait for the veteran to claim them on the activities page.
        const bool kept = task.kind == TaskKind::Daily || task.kind > TaskKind::Beyond || task.withheld;
        // What the veteran has long since reached counts as taken, so that it doesn't wait as a
        // pile of rewards. `measure` reads other topics, so they must hold the veteran's state
        // before this runs.
        if (!kept && measure(task) >= task.count) taken_.insert(uid);
    }
}

void Tasks::start() {
    // Set once and then saved, so a later start doesn't move the activities' windows.
    if (activitiesFrom_ == 0) activitiesFrom_ = world.today();
    // The tasks as they stand now are the baseline, so the first check reports only what changes
    // after this.
    announced_ = fingerprint();
}

void Tasks::newDay() {
    deedsToday_.clear();
    // Daily tasks can be earned again; story tasks and the activities' entries stay taken.
    std::erase_if(taken_, [this](TaskId uid) { return row(uid).kind == TaskKind::Daily; });
    framesToCheck_ = 0;
}

void Tasks::update() {
    // Setting `framesToCheck_` to 0 elsewhere makes the next update check at once, since the
    // decrement gives -1.
    if (--framesToCheck_ > 0) return;
    framesToCheck_ = framesBetweenChecks;
    std::vector<int> now = fingerprint();
    if (now == announced_) return;
    announced_ = std::move(now);
    world.client().UpdateRedPointStatusData(taskMarkerTab, true);
}

void Tasks::progress(Deed deed, int amount) {
    deedsToday_[deed] += amount;
    deedsEver_[deed] += amount;
    framesToCheck_ = 0;
    world.changed();
}

void Tasks::handOut(TaskId uid) {
    // A task that is already granted keeps its starting progress.
    if (!granted_.try_emplace(uid, 0).second) return;
    framesToCheck_ = 0;
    world.changed();
}

const Task& Tasks::row(TaskId uid) const {
    // The count is 0 instead of the default 1, so an unknown task shows 0 of 0.
    static const Task none{.count = 0};
    const auto found = tasks_.find(uid);
    return found == tasks_.end() ? none : found->second;
}

Pair Tasks::rewardOf(TaskId uid, int slot) const {
    const std::vector<Pair>& rewards = row(uid).rewards;
    return slot >= 0 && slot < std::ssize(rewards) ? rewards[slot] : Pair{};
}

Tasks::Rival Tasks::rivalOf(const Task& task) const {
    const std::vector<OtherPlayer>& players = friends().players();
    if (task.goal != Goal::Rival || task.parameter < 1 || task.parameter > std::ssize(players)) return {};
    return {players[task.parameter - 1].name, players[task.parameter - 1].power};
}

bool Tasks::handedOut(const Task& task) const {
    // A grant overrides `withheld`, the task before it and the frontier.
    if (granted_.contains(task.uid)) return true;
    if (task.withheld || (task.after != 0 && !taken_.contains(task.after))) return false;
    const CastleCatalog catalog = task.opensAt >= castle::firstElite ? CastleCatalog::Elite : CastleCatalog::Normal;
    return campaign().frontier(catalog) >= task.opensAt;
}

bool Tasks::isListed(const Task& task) const {
    // Kinds above `Beyond` belong to the activities page and stay out of the task list.
    if (task.kind > TaskKind::Beyond) return false;
    // A daily task stays listed after its reward is taken; others disappear.
    return (task.kind == TaskKind::Daily || !taken_.contains(task.uid)) && handedOut(task);
}

int Tasks::measure(const Task& task) const {
    switch (task.goal) {
        case Goal::Deed: return countIn(task.kind == TaskKind::Daily ? deedsToday_ : deedsEver_, task.deed);
        case Goal::StagePassed: return campaign().passed(task.parameter);
        case Goal::Level: return characters().highestLevel();
        case Goal::Power: return player().power();
        case Goal::Partners: return static_cast<int>(partners().owned().size());
        case Goal::Rival: return player().power() > rivalOf(task).power;
        case Goal::Window: {
            // At 13:05 this is 785 minutes, which becomes 1305. The end of the window is excluded,
            // and a window can't run past midnight, because its start must be the smaller number.
            const int minutes = static_cast<int>(world.now() % 86400 / 60);
            const TimeHHMM now = minutes / 60 * 100 + minutes % 60;
            return now >= task.window.x && now < task.window.y;
        }
        case Goal::RechargeToday: return countIn(deedsToday_, Deed::Recharge);
    }
    return 0;
}

int Tasks::doneCount(const Task& task) const {
    // A taken task stays full even if its measure falls again, as it does when a daily window
    // closes.
    if (taken_.contains(task.uid)) return task.count;
    return std::min(task.count, countIn(granted_, task.uid) + measure(task));
}

TaskAwardState Tasks::stateOf(const Task& task) const {
    // An unknown task counts as taken, so it can never be claimed.
    if (task.uid == 0 || taken_.contains(task.uid)) return TaskAwardState::Taken;
    return handedOut(task) && doneCount(task) >= task.count ? TaskAwardState::Ready : TaskAwardState::Unfinished;
}

std::vector<int> Tasks::fingerprint() const {
    std::vector<int> figures;
    for (const auto& [uid, task] : tasks_) {
        // The uid is part of it, so a task that appears or disappears counts as a change too.
        // Progress beyond the count does not, since `doneCount` is capped.
        if (isListed(task)) figures.insert(figures.end(), {uid, doneCount(task), taken_.contains(uid)});
    }
    return figures;
}

int Tasks::GetAllTaskNum() {
    // `GetTaskItemUid` reads this snapshot, so call this first; positions then hold until the next
    // call, even if a task is taken meanwhile.
    listed_.clear();
    for (const auto& [uid, task] : tasks_) {
        if (isListed(task)) listed_.push_back(uid);
    }
    return static_cast<int>(listed_.size());
}

TaskId Tasks::GetTaskItemUid(int position) {
    return position >= 1 && position <= std::ssize(listed_) ? listed_[position - 1] : 0;
}

int Tasks::GetTaskTraceType(TaskId uid) {
    const Task& task = row(uid);
    if (task.uid == 0) return 0;
    // 1 means that the task has a place to go to, 2 that it has none.
    return task.target == TaskTarget::None || task.target == TaskTarget::Nowhere ? 2 : 1;
}

bool Tasks::claim(TaskId uid) {
    if (stateOf(row(uid)) != TaskAwardState::Ready) return false;
    // Marked before the reward is granted, so from here on `stateOf` refuses a second claim.
    taken_.insert(uid);
    items().grant(row(uid).rewards);
    items().flushCurrencyEvents();
    framesToCheck_ = 0;
    return true;
}

void Tasks::sendGetTaskReward(TaskId uid) {
    world.request("sendGetTaskReward", {uid}, [=, this] {
        // `isListed` turns away the activities' entries, which `SendActivityReward` pays while
        // their activity is open.
        if (!isListed(row(uid)) || !claim(uid)) return false;
        world.emit(event::taskDone);
        return true;
    });
}

}  // namespace kiv::standin
