/*
 * Shows timed activities as a list of tabs with the picked one's body in a scroll view, and works
 * out from the server's clock which are open. Entering the page clears it and asks for the GMT
 * time; that answer triggers a request for the local time, and the answer to that builds the page.
 * From then on a picked tab, a claim and a purchase all end in select(), which builds the body
 * anew. The dialogs take their rewards from maps in globals, which rows and bodies fill as they
 * are made.
 */
#include "client/home/home.h"
#include "client/mvc/modules/gift/gift.h"
#include "client/screen.h"
#include "client/tasks/activities.h"
#include "client/tasks/tasks.h"
#include "client/widgets/badges.h"
#include "client/widgets/lists.h"
#include "client/widgets/rewards.h"
#include "engine/render/art.h"
#include "engine/runtime.h"

namespace kiv {
namespace {

constexpr Size tabSize{63, 55};
constexpr Vec2 tabButtonAnchor{1, 0};
// With the anchor at the lower right corner, x = 63 puts the tab's right edge flush with that of
// its item, which is 63 wide, and y = -7 drops its lower edge 7 below it.
constexpr Vec2 tabButtonPosition{63, -7};
constexpr int tabButtonTag = 9999;
constexpr int redDotTag = 99999;
constexpr Vec2 redDotAnchor{1, 0};
constexpr Vec2 redDotPosition{23, 25};
constexpr int redDotZ = 20;
/// More tabs than this do not fit, and the arrow hints at the rest.
constexpr int tabsWithoutArrow = 7;
constexpr Vec2 giftCodeShift{110, 250};

/// The scroll hint under the tabs: "Down" while more lie below, "Up" at the end of the list.
std::unique_ptr<Layout> createWonderfulActivityArrow() {
    auto arrow = makeNode<Layout>("WonderfulActivityArrow");
    arrow->play("Down");
    return arrow;
}

/// The tabs of the open activities, one under another.
class ActivityTabs final : public Layout {
public:
    using Picked = std::function<void(int activity)>;

    // Takes the activities open at `now` and does not look at the clock again. The arrow's
    // visibility and checkNew() both depend on tabs_, so they come after the tabs are added.
    ActivityTabs(ActivityStamp now, Picked picked) : Layout("WonderfulActivityButton"), picked_(std::move(picked)) {
        if (find("nodeArrow")) arrow_ = &node("nodeArrow").add(createWonderfulActivityArrow());

        Node& place = node("nodeList");
        auto made = makeNode<ListView>(place.size());
        made->setBounce(true);
        made->setAnchor(place.anchor());
        made->setPosition(place.position());
        list_ = &place.parent()->add(std::move(made));
        list_->onReach([this](Edge edge) {
            if (!arrow_) return;
            if (edge == Edge::Bottom) arrow_->play("Up");
            if (edge == Edge::Top) arrow_->play("Down");
        });

        for (const int activity : openActivities(now)) addTab(activity);
        // A tab hangs below its item, so the last one needs room under it.
        auto foot = makeNode<Node>();
        foot->setSize({tabSize.width, -tabButtonPosition.y});
        list_->append(std::move(foot));
        // The foot is not in tabs_ and does not count: seven tabs hide the arrow, eight show it.
        if (find("nodeArrow")) node("nodeArrow").setVisible(std::ssize(tabs_) > tabsWithoutArrow);
        checkNew();
    }

    /// Marks the tab of the activity, or none when it has no tab.
    void mark(int activity) {
        // The marked tab is the disabled one. The old tab is enabled before the new one is
        // disabled, so marking the same activity twice still leaves its tab disabled.
        if (Button* current = buttonOf(current_)) current->setEnabled(true);
        // 0 stands for no tab: activities are numbered from 1, so buttonOf(0) finds nothing.
        current_ = tabs_.contains(activity) ? activity : 0;
        showType_ = current_ == 0 ? ActivityUiType::None : kivDocInfo->GetActivityUIType(current_, 0);
        if (Button* picked = buttonOf(current_)) picked->setEnabled(false);
    }

    ActivityUiType showType() const { return showType_; }

    void checkNew() {
        for (const auto& [activity, item] : tabs_) {
            if (Node* dot = item->childByTag(redDotTag)) {
                dot->setVisible(kivDocInfo->CheckActivityHasCanFinishTask(activity));
            }
        }
    }

    /// The tab's position in the list, from 0; -1 for an activity without a tab.
    int positionOf(int activity) const {
        const auto found = positions_.find(activity);
        return found == positions_.end() ? -1 : found->second;
    }

private:
    void addTab(int activity) {
        auto item = makeNode<Node>();
        item->setSize(tabSize);
        auto tab = makeNode<Button>();
        const std::string normal = kivDocInfo->GetActivityIcon(activity, 0);
        const std::string selected = kivDocInfo->GetActivityIcon2(activity, 0);
        if (kivDocInfo->LoadSpritePlist(normal) && kivDocInfo->LoadSpritePlist(selected)) {
            Art& art = runtime().art();
            tab->setLooks({.picture = art.picture(normal)}, {.picture = art.picture(selected)},
                          {.picture = art.picture(selected)});
            tab->setSize(Sprite(normal).size());
        } else {
            tab->setSize({tabSize.width, tabSize.height});
        }
        tab->setAnchor(tabButtonAnchor);
        tab->setPosition(tabButtonPosition);
        tab->setName(format("activityTab%d", activity));
        tab->onPress([this, activity] { pick(activity); });
        item->add(std::move(tab), 0, tabButtonTag);

        NodePtr dot = CreateIconNew(BadgeKind::New);
        dot->setAnchor(redDotAnchor);
        dot->setPosition(redDotPosition);
        item->add(std::move(dot), redDotZ, redDotTag);

        // Read before the tab goes into tabs_, so the first tab gets 0 and the second 1.
        positions_[activity] = static_cast<int>(tabs_.size());
        tabs_[activity] = &list_->append(std::move(item));
    }

    // Ignores a press that moved the list and one on the tab already marked. The callback leads to
    // the page's select(), which calls mark() again with the same activity and so changes nothing.
    void pick(int activity) {
        if (drag_.moved() || activity == current_) return;
        playSound("UI_click");
        mark(activity);
        picked_(activity);
    }

    Button* buttonOf(int activity) const {
        const auto found = tabs_.find(activity);
        return found == tabs_.end() ? nullptr : dynamic_cast<Button*>(found->second->childByTag(tabButtonTag));
    }

    Picked picked_;
    Layout* arrow_ = nullptr;
    ListView* list_ = nullptr;
    std::map<int, Node*> tabs_;
    std::map<int, int> positions_;
    int current_ = 0;
    ActivityUiType showType_ = ActivityUiType::None;
    DragWatch drag_{*this};
};

/// `picked` hears of each tab that the player picks.
std::unique_ptr<ActivityTabs> createWonderfulActivityButton(ActivityStamp now, ActivityTabs::Picked picked) {
    return makeNode<ActivityTabs>(now, std::move(picked));
}

/// The tab bar of the page on show, for those that ask after it.
struct ShownTabs {
    Handle<ActivityTabs> tabs;
};

class ActivitiesPage final : public Page {
public:
    explicit ActivitiesPage(int activity) : Page("WonderfulActivity"), current_(activity < 1 ? 1 : activity) {
        node("nodeBtn").removeChildren();
        label("title").setText("");

        onEnter([this] {
            // Dropping the old bar makes tabs_ null; otherwise build() would return at once and
            // the page would keep the tabs of its last visit.
            dropTabsAndBody();
            kivSocket->SendInfoGetGMTTime();
        });
        onExit([this] { body_ = nullptr; });
        // build() needs both times, so the local time is asked for when the GMT time is here, and
        // the page waits for the later answer.
        listen(event::getServerTime, [] { kivSocket->SendInfoGetServerLocalTime(); });
        listen(event::getHourTime, [this] { build(); });
        listen(event::getActivityRewardSucc, [this] { claimed(); });
        listen(event::itemBuySucc, [this] { bought(); });

        bind("pressedGo", [this] {
            if (current_ != 0) brik::send(g_Event.task.go, kivDocInfo->GetActivityTaskId(current_, 0));
        });
        bind("pressedReturn", [] {
            NodePtr home = CreateMainHomeScene();
            if (!home) return;
            mountPage(std::move(home));
            ShowMainUiButtonControls(MainTab::Home, false);
        });
    }

private:
    /// Once per entry into the scene, when the server's time has come.
    void build() {
        if (tabs_) return;
        const ActivityStamp now = serverStamp(kivDocInfo->GetInfoGMTTime(), kivDocInfo->GetServerLocalTime());
        auto tabs = createWonderfulActivityButton(now, [this](int activity) { select(activity); });
        tabs_ = &node("nodeBtn").add(std::move(tabs));
        shared<ShownTabs>().tabs = *tabs_;

        Node& frame = node("nodeContainer");
        auto view = makeNode<ScrollView>(frame.size(), Direction::Vertical);
        view->setBounce(true);
        view->setAnchor({0, 0});
        scroll_ = &frame.add(std::move(view));
        body_ = &scroll_->container();

        // Comes last, as select() needs both tabs_ and scroll_. If current_ is closed, the first
        // open activity takes its place, or 0, which leaves the page empty.
        select(activityShown(current_, openActivities(now), kivDocInfo->GetActivityNum()));
    }

    void dropTabsAndBody() {
        if (tabs_) tabs_->remove();
        if (scroll_) scroll_->remove();
        tabs_ = nullptr;
        scroll_ = nullptr;
        body_ = nullptr;
    }

    // Shows the activity, or an empty page for 0. It is also the refresh after a claim or
    // purchase: called with current_, it throws the body away and builds it from the present state
    // of the tasks.
    void select(int activity) {
        if (body_) body_->removeChildren();
        current_ = activity;
        if (tabs_) tabs_->mark(activity);
        const int count = kivDocInfo->GetActivityNum();
        const ActivityUiType type = activity >= 1 ? kivDocInfo->GetActivityUIType(activity, 0) : ActivityUiType::None;
        button("go").setVisible(activity >= 1 && type == ActivityUiType::GoToTask);
        label("title").setText("");
        if (activity >= 1 && activity <= count && scroll_) {
            label("title").setText(kivDocInfo->GetActivityTitleName(activity, 0));
            ActivityBody made = createWonderfulActivityType1Layer(type, activity);
            const float frameHeight = node("nodeContainer").size().height;
            // The content is at least as high as the frame: in a frame of 400, a body of 260 gives
            // 400 and one of 900 gives 900.
            const float height = std::max(made.height, frameHeight);
            Node& shown = body_->add(std::move(made.node));
            if (type == ActivityUiType::GiftCode) shown.setPosition(shown.position() + giftCodeShift);
            scroll_->setContentSize({scroll_->size().width, height});
            scroll_->setOffset(made.offset);
        }
        WonderfulActivitycheckNew();
    }

    // A row's button leaves its uid in RewardUid, and a hit there goes first; otherwise the lines
    // come from WonderfulActivityItems. The rewards are shown before select(), because rebuilding
    // the rows files new lines under the same uids.
    void claimed() {
        playSound("UI_reward_appear");
        const auto rewards = globals.RewardItems.find(globals.RewardUid);
        if (rewards != globals.RewardItems.end()) {
            showRewardView(rewards->second);
            // Reset, so that a later claim that does not set it cannot find these rewards again.
            globals.RewardUid = -1;
        } else {
            std::optional<RewardLines> lines = storedLines();
            if (getWonderfulActivityShowType() == ActivityUiType::FirstRecharge) {
                createGetNewSkillIcon([lines] {
                    if (lines) showReceived(*lines);
                });
            } else if (lines) {
                showReceived(*lines);
            }
        }
        select(current_);
    }

    void bought() {
        if (std::optional<RewardLines> lines = storedLines()) showReceived(*lines);
        select(current_);
    }

    /// The rewards of the claim button or offer last used, without empty lines; it is forgotten once read.
    static std::optional<RewardLines> storedLines() {
        const auto stored = globals.WonderfulActivityItems.find(globals.WonderfulActivityUid);
        globals.WonderfulActivityUid = -1;
        if (stored == globals.WonderfulActivityItems.end()) return std::nullopt;
        RewardLines lines;
        // The first recharge panel files a line for empty slots too: amounts of 5, 0, 2 and 0
        // leave two lines here.
        std::ranges::copy_if(stored->second, std::back_inserter(lines),
                             [](const RewardLine& line) { return line.itemNum > 0; });
        return lines;
    }

    static void showReceived(const RewardLines& lines) { showDialog(CreateGeneralGetNewLayer(lines), DlgLayerZ); }

    void showRewardView(const RewardLines& lines) {
        NodePtr view = createGiftAwardView(lines);
        view->setAnchor({0.5f, 0.5f});
        view->setPosition({0, 0});
        Node& shown = node("nodeCenter").add(std::move(view));
        const Handle<Node> handle(shown);
        // The start of a touch is swallowed to keep it from what lies under the view, and its end
        // takes the view away. The lambda holds a handle because the view may be gone by then.
        shown.onTouch({.began = [](const Touch&) { return Claim::Swallow; },
                       .ended = [handle](const Touch&) { handle.remove(); }});
    }

    /// The activity opened with, then the one last shown, which the page shows again when it comes back.
    int current_;
    ActivityTabs* tabs_ = nullptr;
    ScrollView* scroll_ = nullptr;
    Node* body_ = nullptr;
};

}  // namespace

// Packs date and time into one number that sorts by time. The last six digits of the date count,
// so 20240315 and 240315 are the same day: with 930 as the time both give 2403150930. That is too
// large for a 32-bit int, so the conversion comes before the multiplication.
ActivityStamp activityStamp(int date, TimeHHMM time) {
    constexpr int yymmdd = 1000000;
    constexpr int hhmm = 10000;
    return ActivityStamp{date % yymmdd} * hhmm + time;
}

// Cuts off the seconds: 93045 gives 9 hours and 30 minutes, so 930. As isActivityOpen() counts the
// end minute in, a window ending at 930 lasts until 09:30:59.
ActivityStamp serverStamp(ServerDate date, TimeHHMMSS time) {
    const int hours = time / 10000;
    const int minutes = time % 10000 / 100;
    return activityStamp(date, hours * 100 + minutes);
}

bool isActivityOpen(int activity, ActivityStamp now) {
    const ActivityStamp start = activityStamp(kivDocInfo->GetActivityStartDate(activity, 0, "all"),
                                              kivDocInfo->GetActivityStartTime(activity, 0));
    const ActivityStamp end =
        activityStamp(kivDocInfo->GetActivityEndDate(activity, 0, "all"), kivDocInfo->GetActivityEndTime(activity, 0));
    return start <= now && now <= end;
}

std::vector<int> openActivities(ActivityStamp now) {
    std::vector<int> open;
    for (int activity = 1; activity <= kivDocInfo->GetActivityNum(); ++activity) {
        if (isActivityOpen(activity, now)) open.push_back(activity);
    }
    return open;
}

// An activity outside its window is not shown: its body would offer claims and offers that are over or not begun.
int activityShown(int requested, const std::vector<int>& open, int count) {
    // With 2 and 5 open out of 6, a request for 5 gives 5, one for 1 gives 2, and one for 9 gives
    // 0 instead of another activity.
    if (requested > count) return 0;
    if (std::ranges::count(open, requested) > 0) return requested;
    return open.empty() ? 0 : open.front();
}

ActivityUiType getWonderfulActivityShowType() {
    const Handle<ActivityTabs>& tabs = shared<ShownTabs>().tabs;
    return tabs ? tabs->showType() : ActivityUiType::None;
}

void WonderfulActivitycheckNew() {
    if (const Handle<ActivityTabs>& tabs = shared<ShownTabs>().tabs) tabs->checkNew();
}

NodePtr createWonderfulActivityScene(int activity) { return makeNode<ActivitiesPage>(activity); }

}  // namespace kiv
