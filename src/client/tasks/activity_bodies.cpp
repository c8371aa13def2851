/*
 * Builds the body of one activity: texts stacked downwards, then a panel that depends on the type,
 * then the reward rows of the types that have them. The running height used_ ties these steps
 * together: a part is placed below what came before and adds its own height, so the order of calls
 * is the order on the screen. The caller gets the node, the height used and the scroll offset that
 * shows the top. The gift code body stands apart, with an input field and a fixed height.
 */
#include <chrono>

#include "client/home/home.h"
#include "client/screen.h"
#include "client/tasks/activities.h"
#include "client/widgets/icons.h"
#include "client/widgets/rewards.h"
#include "engine/layout/text_library.h"

namespace kiv {
namespace {

constexpr float smallGap = 6;
constexpr float largeGap = 8;
/// Before this hour of its first day a ladder has not begun.
constexpr int ladderStartHour = 5;
constexpr float firstRechargeIconScale = 0.65f;
constexpr int firstRechargeSlots = 4;
constexpr int vipBarZ = 1;
constexpr int vipLabelZ = 2;
constexpr int progressWordZ = 10;
constexpr float vipRowShift = 5;
constexpr Size codeFieldSize{190, 31};
constexpr Vec2 codeFieldPosition{20, 0};
constexpr float codeFontSize = 12;
constexpr int codeLength = 20;
constexpr float codeBodyHeight = 260;

/// A bar of the sprite's picture, in its place, which stands for it from now on.
ProgressBar& barInPlaceOf(Sprite& place, const std::string& picture, int zOrder) {
    // The sprite lends its size, anchor and position and stays in the tree, hidden. Its parent
    // owns the new bar, so the returned reference is good for as long as the bar stays there.
    auto made = makeNode<ProgressBar>();
    made->setPicture(picture);
    made->setSize(place.size());
    made->setAnchor(place.anchor());
    made->setPosition(place.position());
    place.hide();
    return place.parent()->add(std::move(made), zOrder);
}

class Body final : public Layout {
public:
    // Lays everything out from top to bottom. A text is set before its node is stacked, because
    // stack() reads the height that the text gives it, and the rows come last so that they start
    // under the panel.
    Body(ActivityUiType type, int activity) : Layout("WonderfulActivityType1"), type_(type), activity_(activity) {
        bind("onClickCharge", [] { openRecharge(); });
        bind("onClickCharge2", [] { openRecharge(); });
        bind("onClickCharge3", [] { openRecharge(); });
        bind("onClickGetAwardH", [] {});

        // word1 stays where the layout has it and fixes the top: if it is 20 high, used_ starts at
        // 20 + 6 = 26.
        y0_ = node("word1").position().y;
        used_ = node("word1").size().height + smallGap;
        label("lblStrRecharge").setText(language(5390));
        label("lblStrCouldBe").setText(language(5477));
        if (find("progressLabel")) label("progressLabel").setText(language(5389));

        Label& time = label("time");
        time.setText(format("%d.%d.%d-%d.%d.%d", date(true, "year"), date(true, "month"), date(true, "day"),
                            date(false, "year"), date(false, "month"), date(false, "day")));
        stack(time, largeGap);
        stack(node("word2"), smallGap);
        label("content").setText(kivDocInfo->GetActivityContent(activity, 0));
        stack(node("content"), largeGap);
        if (type == ActivityUiType::FirstRecharge) {
            // Hidden and not stacked, so it leaves no gap and the requirement moves up.
            node("word3").hide();
        } else {
            stack(node("word3"), smallGap);
        }
        label("requirement").setText(kivDocInfo->GetActivityRequirement(activity, 0));
        stack(node("requirement"), largeGap);

        // Hidden whatever the type; stackFromBottom() shows the one that is wanted, and the others
        // take no room.
        for (const char* panel : {"nodeFirstRecharge", "nodeVip", "nodeHalloween"}) node(panel).hide();
        switch (type) {
            case ActivityUiType::ProgressLadder: showProgress(); break;
            case ActivityUiType::VipOffers: showVip(); break;
            case ActivityUiType::FirstRecharge: showFirstRecharge(); break;
            case ActivityUiType::TwoTasks: showTwoTasks(); break;
            default: break;
        }
        addRows();
    }

    float used() const { return used_; }

    /// Raises the content by what does not fit, and gives the offset that shows its top.
    Vec2 fitted() {
        Node& parent = node("parentNode");
        const float excess = used_ - parent.size().height;
        if (excess <= 0) return {};
        parent.setY(excess);
        return {0, -excess};
    }

private:
    int date(bool start, std::string_view part) const {
        return start ? kivDocInfo->GetActivityStartDate(activity_, 0, part)
                     : kivDocInfo->GetActivityEndDate(activity_, 0, part);
    }

    /// Puts the node's top on the running line and moves the line below it.
    void stack(Node& part, float gap) {
        part.setY(y0_ - used_);
        used_ += part.size().height + gap;
    }

    /// Puts the node's bottom a node's height below the running line.
    void stackFromBottom(Node& part) {
        part.show();
        part.setY(y0_ - used_ - part.size().height);
        used_ += part.size().height + smallGap;
    }

    ZoneMoment startDay() const { return {.month = date(true, "month"), .day = date(true, "day")}; }

    // Measures the whole ladder by its last rung: count, target and state are those of entry
    // `entries - 1`.
    void showProgress() {
        const int entries = kivDocInfo->GetActivityRewardSize(activity_);
        // A ladder without rungs has nothing to be near.
        if (entries <= 0) return;
        Node& panel = node("nodeProgress");
        panel.show();
        const int last = entries - 1;
        const TaskId task = kivDocInfo->GetActivityTaskId(activity_, last);
        TaskAwardState state = kivDocInfo->GetTaskIfCanGetAward(task);
        const ZoneMoment now = zoneMoment(kivDocInfo->GetServerLocalTimeFromZoneTime());
        // Before the start a state of Taken must not count, as ladderProgress() would fill the bar
        // for it.
        if (beforeLadderStart(now, startDay().month, startDay().day)) state = TaskAwardState::Unfinished;
        const LadderProgress shown = ladderProgress(kivDocInfo->GetTaskDoneCount(task),
                                                    kivDocInfo->GetActivityFinishVar(activity_, last), state);

        Sprite& place = sprite("progressSpr");
        barInPlaceOf(place, place.pictureName(), 0).setPercent(shown.percent);
        Label& word = label("progressWord");
        word.setZOrder(progressWordZ);
        word.setText(format("%d/%d", shown.done, shown.target));
        stack(panel, smallGap);
    }

    void showVip() {
        stackFromBottom(node("nodeVip"));
        const int level = kivDocInfo->GetVipLevel();
        const VipPanelFigures figures = vipPanelFigures(level);
        if (level >= 0 && level <= maxVipLevel) {
            node("nodeChargeMore").setVisible(figures.chargeMore);
            setBadge("spVipLevel1", level);
            setBadge("spVipLevel2", level + 1);
            label("lblProgress").setText(format("%d/%d", figures.exp, figures.need));
            label("lblRechargeNum").setText(figures.toRecharge);
        }
        Sprite& place = sprite("spProgress");
        // Hidden before the check, so if the bar's picture fails to load there is no bar, rather
        // than the layout's still picture.
        place.hide();
        if (kivDocInfo->LoadSpritePlist("ic_vip_exp_bar.png")) {
            barInPlaceOf(place, "ic_vip_exp_bar", vipBarZ).setPercent(figures.percent);
        }
        label("lblProgress").setZOrder(vipLabelZ);
    }

    // Leaves the holder as it is when the badge cannot be loaded. A sprite takes the picture
    // itself; another kind of node gets it through the free setPicture().
    void setBadge(std::string_view outlet, int level) {
        const std::string badge = vipLevelBadge(level);
        if (!kivDocInfo->LoadSpritePlist(badge)) return;
        Node& holder = node(outlet);
        if (auto* sprite = dynamic_cast<Sprite*>(&holder)) {
            sprite->setPicture(badge);
        } else {
            setPicture(holder, badge);
        }
    }

    // Hides the three outlets for the states first and then shows the one that fits the task. The
    // gift button is made in any state, but its holder is shown for Ready alone.
    void showFirstRecharge() {
        stackFromBottom(node("nodeFirstRecharge"));
        for (int slot = 1; slot <= firstRechargeSlots; ++slot) node(format("nodeProp%d", slot)).hide();
        const TaskAwardState state = kivDocInfo->GetTaskIfCanGetAward(kivDocInfo->GetActivityTaskId(activity_, 0));
        for (const char* outlet : {"btnCharge2", "spGot_first", "nodeGetAward"}) node(outlet).hide();
        const int uid = kivDocInfo->GetActivityUid(activity_, 0);
        node("nodeGetAward").add(createGiftButton(uid));
        switch (state) {
            case TaskAwardState::Taken: node("spGot_first").show(); break;
            case TaskAwardState::Unfinished: node("btnCharge2").show(); break;
            case TaskAwardState::Ready: node("nodeGetAward").show(); break;
        }

        RewardLines lines;
        for (int slot = 0; slot < firstRechargeSlots; ++slot) {
            const Pair reward = kivDocInfo->GetActivityRewardItem(activity_, 0, slot);
            // Stored before the check for an empty slot, so the list has four lines even if some
            // are empty; storedLines() in the page drops those without an amount.
            lines.push_back(activityRewardLine(reward));
            if (reward.x == 0) continue;
            // Slots count from 0 in the data and from 1 in the layout: slot 0 goes to nodeProp1.
            Node& holder = node(format("nodeProp%d", slot + 1));
            holder.show();
            holder.setChild(activityItemIcon(reward.x, reward.y, firstRechargeIconScale));
            holder.setScale(firstRechargeIconScale);
        }
        // Filed under the uid that the gift button was made with, for the page to look up after a
        // claim.
        globals.WonderfulActivityItems[uid] = std::move(lines);
    }

    void showTwoTasks() {
        stackFromBottom(node("nodeHalloween"));
        TaskAwardState first = kivDocInfo->GetTaskIfCanGetAward(kivDocInfo->GetActivityTaskId(activity_, 0));
        TaskAwardState second = kivDocInfo->GetTaskIfCanGetAward(kivDocInfo->GetActivityTaskId(activity_, 1));
        // The second gift is not open before the festival; the first cannot be finished yet.
        constexpr int notOpen = 3;
        int secondShown = raw(second);
        const ZoneMoment now = zoneMoment(kivDocInfo->GetServerLocalTimeFromZoneTime());
        // Until the festival starts, the first gift shows spNot1 and the second a greyed spNot2,
        // whatever state the tasks report.
        if (beforeFestivalStart(now, startDay().month, startDay().day)) {
            first = TaskAwardState::Unfinished;
            secondShown = notOpen;
        }
        for (const char* outlet :
             {"btnCharge3", "spGot", "nodeGetAward_1", "spGot2", "nodeGetAward2", "spNot1", "spNot2"}) {
            node(outlet).hide();
        }
        const int firstUid = kivDocInfo->GetActivityUid(activity_, 0);
        const int secondUid = kivDocInfo->GetActivityUid(activity_, 1);
        node("nodeGetAward_1").add(createGiftButton(firstUid));
        node("nodeGetAward2").add(createGiftButton(secondUid));
        switch (first) {
            case TaskAwardState::Taken: node("spGot").show(); break;
            case TaskAwardState::Unfinished: node("spNot1").show(); break;
            case TaskAwardState::Ready: node("nodeGetAward_1").show(); break;
        }
        switch (secondShown) {
            case raw(TaskAwardState::Taken): node("spGot2").show(); break;
            case raw(TaskAwardState::Unfinished): node("btnCharge3").show(); break;
            case raw(TaskAwardState::Ready): node("nodeGetAward2").show(); break;
            case notOpen:
                node("spNot2").show();
                kivDocInfo->SpriteNormalToGray(node("spNot2"));
                break;
            default: break;
        }
        // The first gift has two items, from slots 0 and 1 of entry 0; the second has one, from
        // slot 0 of entry 1.
        globals.WonderfulActivityItems[firstUid] = {
            activityRewardLine(kivDocInfo->GetActivityRewardItem(activity_, 0, 0)),
            activityRewardLine(kivDocInfo->GetActivityRewardItem(activity_, 0, 1))};
        globals.WonderfulActivityItems[secondUid] = {
            activityRewardLine(kivDocInfo->GetActivityRewardItem(activity_, 1, 0))};
    }

    void addRows() {
        Node& parent = node("parentNode");
        const float middle = parent.size().width / 2;
        const int entries = kivDocInfo->GetActivityRewardSize(activity_);
        for (int entry = 0; entry < entries; ++entry) {
            switch (type_) {
                case ActivityUiType::ProgressLadder:
                case ActivityUiType::Ladder: {
                    Node& row = parent.add(createActivityCell(activity_, entry, type_));
                    row.setPosition({middle, y0_ - used_});
                    used_ += row.size().height + smallGap;
                    break;
                }
                case ActivityUiType::VipOffers: {
                    Node& row = parent.add(createActivityVipAtt(activity_, entry, type_));
                    const float height = row.size().height;
                    // An offer is placed half its height below the running line, unlike the other
                    // rows: with y0_ at 300, used_ at 200 and a height of 80 it goes to 60, and
                    // used_ becomes 286.
                    row.setPosition({middle + vipRowShift, y0_ - used_ - height / 2});
                    used_ += height + smallGap;
                    break;
                }
                case ActivityUiType::RechargeRewards: {
                    Node& row = parent.add(createActivityRechargeAtt(activity_, entry, type_));
                    row.setPosition({middle + vipRowShift, y0_ - used_});
                    used_ += row.size().height + smallGap;
                    break;
                }
                default: return;
            }
        }
    }

    ActivityUiType type_;
    int activity_;
    float y0_ = 0;
    float used_ = 0;
};

class GiftCodeBody final : public Layout {
public:
    GiftCodeBody() : Layout("WonderfulActivityExchg") {
        auto field = makeNode<EditBox>();
        field->setPicture("icon_transparent.png");
        field->setSize(codeFieldSize);
        field->setAnchor({0, 0.5f});
        field->setPosition(codeFieldPosition);
        field->setMaxLength(codeLength);
        field->setTextStyle({.size = codeFontSize}, palette::quiet);
        field->setName("codeField");
        field_ = &node("nodeInput").add(std::move(field));

        bind("pressedExchange", [this] {
            const std::string code = field_->text();
            if (code.empty()) return;
            // A second press before the answer would exchange the code twice: the common guard holds it.
            kivSocket->sendExchangeCode(code);
        });
        listen(event::activeCode, [] {
            RewardLines lines;
            // Items are numbered from 1. Without an argument GetCodeAwardItemNum() gives how many
            // there are; with one it gives the amount of that item.
            for (int i = 1; i <= kivDocInfo->GetCodeAwardItemNum(); ++i) {
                lines.push_back(
                    activityRewardLine({kivDocInfo->GetCodeAwardItemId(i), kivDocInfo->GetCodeAwardItemNum(i)}));
            }
            showDialog(CreateGeneralGetNewLayer(lines), DlgLayerZ);
        });
    }

private:
    EditBox* field_ = nullptr;
};

}  // namespace

// Reads the seconds as calendar time without adding a zone's shift, so the caller must pass them
// shifted. 90000 seconds are 25 hours and give 2 January, hour 1. floor rounds down for negative
// values too, which keeps the hour between 0 and 23.
ZoneMoment zoneMoment(std::int64_t zoneSeconds) {
    using namespace std::chrono;
    const sys_seconds moment{seconds{zoneSeconds}};
    const sys_days day = floor<days>(moment);
    const year_month_day date{day};
    return {.month = static_cast<int>(unsigned{date.month()}),
            .day = static_cast<int>(unsigned{date.day()}),
            .hour = static_cast<int>(duration_cast<hours>(moment - day).count())};
}

// With a start on 15 March, that day at 04:59 still gives true, and 05:00 gives false.
bool beforeLadderStart(ZoneMoment now, int startMonth, int startDay) {
    if (now.month < startMonth) return true;
    return now.month == startMonth && (now.day < startDay || (now.day == startDay && now.hour < ladderStartHour));
}

// With a start on the 31st, the 30th of that month gives true and the 31st false. The hour plays
// no part, unlike in beforeLadderStart().
bool beforeFestivalStart(ZoneMoment now, int startMonth, int startDay) {
    return now.month == startMonth && now.day < startDay;
}

// A taken reward counts as full whatever the counter says: 3 of 10 becomes 10 of 10 and 100
// percent. In another state 3 of 10 gives 30. The share is held between 0 and 100, and a target of
// 0 gives 0 instead of a division by zero.
LadderProgress ladderProgress(int done, int target, TaskAwardState state) {
    if (state == TaskAwardState::Taken) done = target;
    const float percent =
        target > 0 ? std::clamp(100.0f * static_cast<float>(done) / static_cast<float>(target), 0.0f, 100.0f) : 0;
    return {.done = done, .target = target, .percent = percent};
}

VipPanelFigures vipPanelFigures(int level) {
    VipPanelFigures figures{.exp = kivDocInfo->GetVipExp(), .need = kivDocInfo->GetVipLevelExp(level)};
    // At the highest level there is no next step to fill, so the last one is shown as complete: if
    // it takes 5000, the panel has 5000 of 5000, nothing left to recharge and a full bar.
    if (level >= maxVipLevel) {
        figures.exp = figures.need = kivDocInfo->GetVipLevelExp(maxVipLevel - 1);
        figures.chargeMore = false;
    }
    // Must follow the block above, which may replace both figures. With 1000 needed and 400
    // gathered it gives 600.
    figures.toRecharge = figures.need - figures.exp;
    figures.percent = level >= maxVipLevel ? 100 : vipBarShare(figures.need, figures.exp);
    return figures;
}

ActivityBody createWonderfulActivityType1Layer(ActivityUiType type, int activity) {
    if (type == ActivityUiType::GiftCode) return createWonderfulActivityExchg();
    auto body = makeNode<Body>(type, activity);
    // Read before the body is moved into the result: values in braces are evaluated from left to
    // right, and the pointer would be empty by the time used() was called.
    const Vec2 offset = body->fitted();
    const float used = body->used();
    return {std::move(body), used, offset};
}

// Nothing is stacked here, so the height is a constant; the page stretches it when its frame is
// higher.
ActivityBody createWonderfulActivityExchg() { return {makeNode<GiftCodeBody>(), codeBodyHeight, {}}; }

}  // namespace kiv
