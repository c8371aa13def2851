/*
 * Runs the activities page and the gift codes. Activities are looked up by a position that starts
 * at 1, their entries by one that starts at 0, and a position out of range gives empty values
 * instead of failing. The windows are counted in days from `activitiesFrom_`, so `start` must have
 * set it before dates or opening times mean anything. Claiming an entry goes through the same
 * `stateOf` and `claim` as the task list, while a redeemed code leaves its items in `codeAward_`
 * for the getters to read.
 */
#include <algorithm>
#include <cctype>
#include <chrono>

#include "core/events.h"
#include "core/shops.h"
#include "standin/core.h"
#include "standin/items.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

/// An offer's entry uid is this plus its goods uid, apart from every task's.
constexpr int offerUidBase = 260000;
constexpr int secondsPerDay = 86400;

// Day 0 is 1 January 1970. Day 19787 is 5 March 2024, so "all" gives 20240305 and "month" gives 3;
// an unknown part gives 0.
int datePart(int day, std::string_view part) {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{day}}};
    const int year = int{date.year()};
    const int month = static_cast<int>(unsigned{date.month()});
    const int dayOfMonth = static_cast<int>(unsigned{date.day()});
    if (part == "year") return year;
    if (part == "month") return month;
    if (part == "day") return dayOfMonth;
    if (part == "all") return year * 10000 + month * 100 + dayOfMonth;
    return 0;
}

std::string upper(std::string text) {
    // The character is taken as unsigned because `std::toupper` is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

const Activity& Tasks::activityAt(int activity) const {
    static const Activity none;
    // The fallback has the type `None`, which `isOpen` refuses, so an unknown activity is never
    // open.
    return activity >= 1 && activity <= std::ssize(activities_) ? activities_[activity - 1] : none;
}

int Tasks::dayOf(const Activity& activity, bool last) const {
    return activitiesFrom_ + (last ? activity.days.y : activity.days.x);
}

bool Tasks::isOpen(const Activity& activity) const {
    if (activity.type == ActivityUiType::None) return false;
    const std::int64_t now = world.now();
    const auto at = [this, &activity](bool last) {
        const TimeHHMM time = last ? activity.hours.y : activity.hours.x;
        // The time is split into hours and minutes: 930 becomes 9 * 3600 + 30 * 60 = 34200 seconds
        // into the day.
        return std::int64_t{dayOf(activity, last)} * secondsPerDay + time / 100 * 3600 + time % 100 * 60;
    };
    // The closing minute is still open to its last second.
    return now >= at(false) && now < at(true) + 60;
}

int Tasks::GetActivityRewardSize(int activity) {
    const Activity& row = activityAt(activity);
    // An activity fills one of the two lists, so the longer one is its number of entries.
    return static_cast<int>(std::max(row.tasks.size(), row.offers.size()));
}

std::string Tasks::GetActivityIcon2(int activity, int) {
    const std::string& tab = activityAt(activity).tab;
    return tab.empty() ? tab : tab + "_on";
}

int Tasks::GetActivityStartDate(int activity, int, std::string_view part) {
    return datePart(dayOf(activityAt(activity), false), part);
}

int Tasks::GetActivityEndDate(int activity, int, std::string_view part) {
    return datePart(dayOf(activityAt(activity), true), part);
}

TaskId Tasks::GetActivityTaskId(int activity, int entry) {
    const std::vector<TaskId>& entries = activityAt(activity).tasks;
    return entry >= 0 && entry < std::ssize(entries) ? entries[entry] : 0;
}

int Tasks::GetActivityShop_uid(int activity, int entry) {
    const std::vector<GoodsUid>& offers = activityAt(activity).offers;
    return entry >= 0 && entry < std::ssize(offers) ? offers[entry] : 0;
}

int Tasks::GetActivityUid(int activity, int entry) {
    const GoodsUid offer = GetActivityShop_uid(activity, entry);
    // A goods uid of 0 means that there is no offer at this entry, and the task's uid is used
    // instead.
    return offer != 0 ? offerUidBase + offer : GetActivityTaskId(activity, entry);
}

bool Tasks::CheckActivityHasCanFinishTask(int activity) {
    const Activity& row = activityAt(activity);
    return isOpen(row) && std::ranges::any_of(row.tasks, [this](TaskId uid) {
               return stateOf(this->row(uid)) == TaskAwardState::Ready;
           });
}

void Tasks::SendActivityReward(int uid) {
    world.request("SendActivityReward", {uid}, [=, this] {
        const bool offered = std::ranges::any_of(activities_, [&](const Activity& activity) {
            return isOpen(activity) && std::ranges::count(activity.tasks, uid) > 0;
        });
        // `claim` stands last because it changes state: a refusal by the earlier tests leaves
        // everything as it was. The test of the kind keeps ordinary tasks from being claimed here,
        // even if an activity names them.
        if (!offered || row(uid).kind <= TaskKind::Beyond || !claim(uid)) return false;
        progress(Deed::ActivityReward);
        world.emit(event::getActivityRewardSucc);
        return true;
    });
}

Pair Tasks::awardAt(int position) const {
    return position >= 1 && position <= std::ssize(codeAward_) ? codeAward_[position - 1] : Pair{};
}

void Tasks::sendExchangeCode(const std::string& code) {
    world.request("sendExchangeCode", {code}, [=, this] {
        const std::string key = upper(code);
        // The player's input is put in upper case but the table's code is compared as it stands,
        // so codes in the table must be in upper case.
        const auto found = std::ranges::find(giftCodes_, key, &GiftCode::code);
        if (found == giftCodes_.end() || redeemed_.contains(key)) {
            world.core().tellPlayer(found == giftCodes_.end() ? "That gift code is not valid."
                                                              : "That gift code has already been redeemed.");
            return false;
        }
        // The award is stored before the event goes out, so that whoever handles it can read the
        // new items.
        redeemed_.insert(key);
        codeAward_ = found->items;
        items().grant(codeAward_);
        items().flushCurrencyEvents();
        world.emit(event::activeCode);
        return true;
    });
}

}  // namespace kiv::standin
