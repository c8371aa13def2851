#pragma once

#include <cstdint>
#include <vector>

#include "client/mvc/helper/global_var.h"
#include "client/widgets/reward_line.h"
#include "core/ids.h"
#include "core/shops.h"
#include "core/system.h"
#include "core/tasks.h"
#include "engine/scene/node.h"

// The activities page, the body of each kind of activity and the rows of its entries.
namespace kiv {

/// A moment as YYMMDDHHMM: the last six digits of a whole date and a time of day.
using ActivityStamp = std::int64_t;

ActivityStamp activityStamp(int date, TimeHHMM time);
/// The server's moment, from its date and its time of day, which are combined as they are.
ActivityStamp serverStamp(ServerDate date, TimeHHMMSS time);
/// Both ends of its window are included.
bool isActivityOpen(int activity, ActivityStamp now);
/// In index order.
std::vector<int> openActivities(ActivityStamp now);
/// The activity that the page shows when it is asked for `requested`: that one while it is open, else the first open
/// one. 0, for no body, when none is open or the index is beyond the last activity.
int activityShown(int requested, const std::vector<int>& open, int count);

/// What a body factory gives the page: the body, the height that it used and the scroll offset to apply.
struct ActivityBody {
    NodePtr node;
    float height = 0;
    Vec2 offset;
};
ActivityBody createWonderfulActivityType1Layer(ActivityUiType type, int activity);
ActivityBody createWonderfulActivityExchg();

/// How an entry's state reads, the start-day rule applied. Within the start month, before the start day (and, for a
/// ladder's last rung, before 05:00 of that day), or in an earlier month, the first entry counts as not finished;
/// the year is not compared.
struct ZoneMoment {
    int month = 0;
    int day = 0;
    int hour = 0;
};
ZoneMoment zoneMoment(std::int64_t zoneSeconds);
bool beforeLadderStart(ZoneMoment now, int startMonth, int startDay);
bool beforeFestivalStart(ZoneMoment now, int startMonth, int startDay);

/// The ladder's progress towards its last rung, as the bar shows it: a received rung shows its target reached.
struct LadderProgress {
    int done = 0;
    int target = 0;
    float percent = 0;
};
LadderProgress ladderProgress(int done, int target, TaskAwardState state);

/// The VIP panel's figures. At the top level both numbers are the exp of level 9 and the bar is full.
struct VipPanelFigures {
    int exp = 0;
    int need = 0;
    int toRecharge = 0;
    float percent = 0;
    bool chargeMore = true;
};
VipPanelFigures vipPanelFigures(int level);

/// The price paid for an offer: the list price by its discount in tenths, rounded half up.
int offerPrice(int listPrice, int tenths);
/// A line of what a claim button, an offer or a gift code gives: {`itemId`, `itemNum`, `itemName`}.
RewardLine activityRewardLine(Pair reward);
/// The {id, amount} of the entry's filled reward slots among the first `slots`, in slot order.
std::vector<Pair> filledRewards(int activity, int entry, int slots);
/// How a recharge tier's amount is shown: the amount over the divisor, after the symbol's picture, if any.
struct RechargeUnit {
    double divisor = 1;
    std::string symbol;
};
RechargeUnit rechargeUnit(g_lang language, ChannelCode channel);
/// The lines of an offer's items, read from its slot 0 up to the first empty one.
RewardLines offerLines(GoodsUid goods);

NodePtr createActivityCell(int activity, int entry, ActivityUiType type);
NodePtr createActivityRechargeAtt(int activity, int entry, ActivityUiType type);
NodePtr createActivityVipAtt(int activity, int entry, ActivityUiType type);

/// The drop icon of an item of a reward, to be shown at the scale `drawnAt`: equipment as a template, anything else as
/// an item.
NodePtr activityItemIcon(ItemId id, int amount, float drawnAt, bool withAmount = true);

/// The `ActivityUiType` of the tab marked on the activities page.
ActivityUiType getWonderfulActivityShowType();
/// Shows the red dot of every tab whose activity has a reward to claim now, and hides the others.
void WonderfulActivitycheckNew();

}  // namespace kiv
