/*
 * Tests the activities page at two levels. The ActivityRules tests call the date, progress, price
 * and VIP functions directly, pinning the data getters where a function reads them. The others run
 * a whole client in a `Game`, open the page through `openOn` or the side button, tap as a player
 * would, and then read nodes, logged requests and `globals`. Pins, the clock and `set` commands
 * come before the page is opened, since the page is built from them. A successful claim or
 * purchase rebuilds the body, so nodes are looked up again after it.
 */
#include "client/tasks/activities.h"
#include "client/screen.h"
#include "client/tasks/tasks.h"
#include "support/captions.h"
#include "support/figures.h"
#include "support/game.h"

namespace kiv {
namespace {

// The stand-in's activities, by index.
constexpr int ladder = 1;
constexpr int summons = 2;
constexpr int market = 3;
constexpr int firstRecharge = 4;
constexpr int patron = 5;
constexpr int vipOffers = 6;
constexpr int giftCodes = 7;
constexpr int harvest = 8;
constexpr int autumnHunt = 9;  // Its window has closed.

// `dotShown` finds the dot by this tag among the children of the tab button's parent, as the dot
// is a sibling of the button and not its child.
constexpr int newDotTag = 99999;
constexpr Vec2 anywhere{160, 30};

// Goes by way of the home page and mounts a new page each time, so one test can call it again
// after changing a pin or the clock and see the new state. The wait lets the page finish building.
// Nodes fetched before the call belong to the earlier page and must not be used after it.
void openOn(Game& game, int activity) {
    game.page(raw(PageId::Home));
    mountPage(createWonderfulActivityScene(activity));
    ShowMainUiButtonControls(MainTab::None);
    game.wait(0.5);
}

// The bare name finds a node only while it is shown, so this is for activities that have a tab;
// for a closed one, ask `game.shows` instead.
Node& tab(Game& game, int activity) { return game.node(format("activityTab%d", activity)); }
bool dotShown(Game& game, int activity) { return tab(game, activity).parent()->childByTag(newDotTag)->visible(); }
Layout& body(Game& game) { return game.layout("WonderfulActivityType1"); }
// Rows are named after the uid of their entry: a task id such as 9020 for a rung, or an offer's
// number such as 260001. The cast throws if the node is not a layout.
Layout& entry(Game& game, int uid) { return dynamic_cast<Layout&>(game.node(format("activityEntry%d", uid))); }
// The claim button sits in a layout of its own that is put into the holder as its first child, so
// the holder must already be filled when this is called.
Button& claimButton(const Layout& shown, std::string_view holder) {
    return dynamic_cast<Layout&>(*shown.node(holder).children().front()).button("btnGetAward");
}
// An empty title is how the tests recognise a page that shows no activity.
std::string title(Game& game) { return game.layout("WonderfulActivity").label("title").text(); }

// Both ends are compared as whole minutes. 04:59:59 on the first day becomes 0459, below 0500, and
// is closed; 23:59:59 on the last day becomes 2359, equal to the end, and is still open. The last
// two cases lie a minute or less outside the range of dates: midnight after it, and late on the
// eve of it, at an hour that would be allowed on a day within.
TEST(ActivityRules, AWindowHoldsFromItsFirstMinuteToItsLastBothIncluded) {
    Game game;
    game.pin<&TaskData::GetActivityNum>(1);
    game.pin<&TaskData::GetActivityStartDate>(20261201);
    game.pin<&TaskData::GetActivityEndDate>(20261231);
    game.pin<&TaskData::GetActivityStartTime>(500);
    game.pin<&TaskData::GetActivityEndTime>(2359);
    const std::pair<ActivityStamp, bool> cases[] = {
        {serverStamp(261201, 45959), false}, {serverStamp(261201, 50000), true},   {serverStamp(261231, 235959), true},
        {serverStamp(270101, 0), false},     {serverStamp(261130, 235900), false},
    };
    for (const auto& [now, open] : cases) EXPECT_EQ(isActivityOpen(1, now), open) << now;
    // A stamp is yymmdd followed by hhmm. Here 123456 loses its seconds and leaves 1234, while
    // `activityStamp` drops the century from 20261201 and pads 905 to 0905, so that the two kinds
    // compare as plain numbers. The values exceed 2147483647, so a signed 32-bit type cannot hold
    // them.
    EXPECT_EQ(serverStamp(261201, 123456), 2612011234) << "hours and minutes of the time, the date as it is";
    EXPECT_EQ(activityStamp(20261201, 905), 2612010905);
}

// A request for 3, which is not in the open list, falls back to the first open one, 2. A request
// for 9 lies above the limit of 8 passed as the last argument and gives 0 even though activities
// are open. With nothing open the answer is 0 as well.
TEST(ActivityRules, ThePageShowsTheActivityAskedForOnlyWhileItIsOpen) {
    const std::vector<int> open{2, 4, 5};
    struct Case {
        int requested;
        std::vector<int> open;
        int shown;
    };
    for (const Case& c : {Case{4, open, 4}, Case{1, open, 2}, Case{3, open, 2}, Case{9, open, 0}, Case{1, {}, 0}}) {
        EXPECT_EQ(activityShown(c.requested, c.open, 8), c.shown) << c.requested;
    }
}

// The two rules part in two cases. On the 10th at 4 o'clock the ladder has not begun, as its day
// starts at 5, but the festival has, as it ignores the hour. On 28 May the ladder is still to
// come, while the festival's rule answers false: it holds here only for an earlier day of the
// start month itself.
TEST(ActivityRules, TheStartDayDecidesHowAStateReads) {
    struct Case {
        ZoneMoment now;
        bool ladder, festival;
    };
    // The activity starts on the 10th of month 6.
    for (const Case& c : {Case{{6, 10, 4}, true, false}, Case{{6, 10, 5}, false, false}, Case{{6, 9, 23}, true, true},
                          Case{{5, 28, 12}, true, false}, Case{{7, 1, 0}, false, false}}) {
        SCOPED_TRACE(format("%d/%d %d:00", c.now.month, c.now.day, c.now.hour));
        EXPECT_EQ(beforeLadderStart(c.now, 6, 10), c.ladder);
        EXPECT_EQ(beforeFestivalStart(c.now, 6, 10), c.festival);
    }
    // Read as UTC these seconds are 04:59 already, so `zoneMoment` adds no offset of its own. Any
    // shift to the server's zone must be in the number that it is given.
    const ZoneMoment moment = zoneMoment(1781067540);  // 2026-06-10 04:59:00
    EXPECT_EQ(moment.month, 6);
    EXPECT_EQ(moment.day, 10);
    EXPECT_EQ(moment.hour, 4);
}

TEST(ActivityRules, BarsAndPricesKeepToTheirFigures) {
    using enum TaskAwardState;
    // The bar is done * 100 / target, so 3 of 10 gives 30. It is held at 100 when the count passes
    // the target, as 50 of 10 does, and a target of 0 must not be divided by.
    EXPECT_EQ(ladderProgress(3, 10, Unfinished).percent, 30);
    EXPECT_EQ(ladderProgress(3, 10, Taken).done, 10) << "a received rung reads as reached";
    EXPECT_EQ(ladderProgress(5, 0, Ready).percent, 0) << "a target of 0 gives an empty bar";
    EXPECT_EQ(ladderProgress(50, 10, Ready).percent, 100);

    // The price is list * tenths / 10. The case that matters is 15 at 5 tenths: 7.5 has to come
    // out as 8, where plain integer division would give 7.
    for (const auto& [list, tenths, paid] : {std::tuple{100, 8, 80}, {15, 5, 8}, {500, 10, 500}, {0, 5, 0}}) {
        EXPECT_EQ(offerPrice(list, tenths), paid) << list << " at " << tenths;
    }

    const RechargeUnit taiwan = rechargeUnit(g_lang::tw, 12);
    // This compares exactly, so the divisor has to be a double 0.2; the same figure kept as a
    // float would not be equal to it.
    EXPECT_EQ(taiwan.divisor, 0.2);
    EXPECT_EQ(taiwan.symbol, "ic_activity_total_recharge_ntd.png");
    EXPECT_EQ(rechargeUnit(g_lang::cn, 28).symbol, "ic_activity_total_recharge_y_cn.png");
    // The second argument matters as well as the language: cn has a symbol at 28 and an empty name
    // at 3, so a caller must cope with having no picture.
    EXPECT_EQ(rechargeUnit(g_lang::cn, 3).symbol, "");
    EXPECT_EQ(rechargeUnit(g_lang::en, 12).divisor, 1);
}

TEST(ActivityRules, TheVipPanelIsFullAtTheTopAndEmptyWithoutANeed) {
    Game game;
    game.pin<&VipData::GetVipExp>(1200);
    // Gives three kinds of need: 30000 at level 9 for the top, 0 at level 3 for the division, and
    // 3000 elsewhere. For level 4 that leaves 3000 - 1200 = 1800 to recharge, and 1200 / 3000 is
    // 40 percent.
    game.pin<&VipData::GetVipLevelExp>([](int level) { return level == 9 ? 30000 : level == 3 ? 0 : 3000; });
    const VipPanelFigures four = vipPanelFigures(4);
    EXPECT_EQ(four.toRecharge, 1800);
    EXPECT_EQ(four.percent, 40);
    EXPECT_TRUE(four.chargeMore);
    // Level 10 has no next level, so the panel takes the need of level 9 and shows it as the
    // experience too. The player's own 1200 plays no part, otherwise the bar would read 4 percent.
    const VipPanelFigures top = vipPanelFigures(10);
    EXPECT_EQ(top.exp, 30000);
    EXPECT_EQ(top.need, 30000);
    EXPECT_EQ(top.toRecharge, 0);
    EXPECT_EQ(top.percent, 100);
    EXPECT_FALSE(top.chargeMore);
    EXPECT_EQ(vipPanelFigures(3).percent, 0) << "no division by a need of 0";
}

// Pins down sizes, places and scales that the page's code sets on nodes. `checkFigures` allows
// 0.01 either way. A name such as "Layout/outlet" also finds an outlet that is hidden, whereas a
// bare name needs the node to be on show.
TEST(ActivityFigures, TabsBodiesAndRowsStandOnTheirFigures) {
    Game game;
    openOn(game, ladder);
    checkFigures(game, "tabs",
                 {{"activityTab1", "tag", 9999},
                  {"activityTab1", "anchorX", 1},
                  {"activityTab1", "anchorY", 0},
                  {"activityTab1", "x", 63},
                  {"activityTab1", "y", -7},
                  {"activityTab1", "row.width", 63},
                  {"activityTab1", "row.height", 55}});
    checkFigures(game, "ladder",
                 {{"WonderfulActivityType1/progressWord", "z", 10}, {"WonderfulActivityCell/icon0", "scale", 0.65}});

    openOn(game, firstRecharge);
    checkFigures(game, "first recharge", {{"WonderfulActivityType1/nodeProp1", "scale", 0.65}});

    openOn(game, patron);
    checkFigures(game, "recharge rewards", {{"WonderfulActivityRechargeAtt/nodeProp1", "scale", 1.0 / 3}});

    openOn(game, vipOffers);
    checkFigures(game, "vip offers",
                 {{"WonderfulActivityType1/lblProgress", "z", 2}, {"WonderfulActivityVipAtt/nodeProp1", "scale", 0.5}});

    openOn(game, giftCodes);
    checkFigures(game, "gift code",
                 {{"codeField", "width", 190},
                  {"codeField", "height", 31},
                  {"codeField", "x", 20},
                  {"codeField", "y", 0},
                  {"WonderfulActivityExchg", "x", 110},
                  {"WonderfulActivityExchg", "y", 250}});
}

// Opens the page by its button instead of `openOn`, so that the click sound and the two time
// requests are covered as well. Each request must go out exactly once per opening.
TEST(ActivitiesPage, TheSideButtonOpensTheOpenActivitiesOnTheFirst) {
    Game game;
    game.tap("pressedActivity");
    game.wait(0.5);
    EXPECT_EQ(game.logged("sound UI_click_b"), 1);
    EXPECT_EQ(game.logged("request SendInfoGetGMTTime"), 1);
    EXPECT_EQ(game.logged("request SendInfoGetServerLocalTime"), 1);
    EXPECT_EQ(title(game), "Race to the Top");
    EXPECT_FALSE(game.shows("activityTab9")) << "the hunt is over";
    EXPECT_FALSE(game.enabled("activityTab1")) << "the tab shown is marked";
    EXPECT_TRUE(game.shows("nodeArrow")) << "eight tabs do not fit";
    EXPECT_FALSE(game.shows("go"));
    EXPECT_FALSE(game.shows("MainUiButtons"));
    EXPECT_FALSE(game.shows("TopAttribute")) << "the page carries no currency bar";

    // The figures of a tab.
    Node& button = tab(game, ladder);
    // The button hangs by its lower right corner, anchor (1, 0), inside a parent of 63 by 55. The
    // dot is placed in that same parent and not in the button, so its position of (23, 25) does
    // not depend on the button's.
    EXPECT_EQ(button.tag(), 9999);
    EXPECT_EQ(button.anchor(), (Vec2{1, 0}));
    EXPECT_EQ(button.position(), (Vec2{63, -7}));
    EXPECT_EQ(button.parent()->size(), (Size{63, 55}));
    const Node& dot = *button.parent()->childByTag(newDotTag);
    EXPECT_EQ(dot.anchor(), (Vec2{1, 0}));
    EXPECT_EQ(dot.position(), (Vec2{23, 25}));
    EXPECT_EQ(dot.zOrder(), 20);

    game.tap("pressedReturn");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("MainHome"));
    EXPECT_EQ(globals.ActiveMainUIBtn, MainTab::Home);
}

// Pinning the count to 7 leaves out the eighth open activity, and seven tabs need no arrow. Taking
// the pin away brings back eight, for which the list has to scroll.
TEST(ActivitiesPage, SevenTabsHideTheArrowAndItTurnsAtTheEnds) {
    Game game;
    game.pin<&TaskData::GetActivityNum>(7);
    openOn(game, ladder);
    EXPECT_FALSE(game.shows("nodeArrow"));

    game.pins().unpin<&TaskData::GetActivityNum>();
    openOn(game, ladder);
    // From the button upwards come its row, the list's content and then the list view itself; a
    // further layer between them would make this cast throw.
    ListView& list = dynamic_cast<ListView&>(*tab(game, ladder).parent()->parent()->parent());
    list.scrollTo(Edge::Bottom);
    game.wait(0.3);
    // The arrow points to where there is more to see, so it reads "Up" at the bottom and "Down" at
    // the top. The waits give the page time to notice the scroll.
    EXPECT_EQ(game.layout("WonderfulActivityArrow").lastTimeline(), "Up");
    list.scrollTo(Edge::Top);
    game.wait(0.3);
    EXPECT_EQ(game.layout("WonderfulActivityArrow").lastTimeline(), "Down");
}

TEST(ActivitiesPage, TheMarkedTabIsThatOfTheActivityShown) {
    Game game;
    openOn(game, patron);
    EXPECT_EQ(title(game), "Patron's Rewards");
    EXPECT_FALSE(game.enabled("activityTab5"));
    EXPECT_TRUE(game.enabled("activityTab1"));
    game.tap("activityTab1");
    EXPECT_EQ(title(game), "Race to the Top");
    EXPECT_TRUE(game.enabled("activityTab5"));

    openOn(game, harvest);
    const Rect list = tab(game, harvest).parent()->parent()->parent()->sceneBox();
    const Rect marked = tab(game, harvest).parent()->sceneBox();
    // Passes when at least one of two opposite corners of the marked tab lies outside the list,
    // which means that the tab is not wholly in view.
    EXPECT_FALSE(list.contains({marked.x, marked.y}) && list.contains({marked.right(), marked.top()}))
        << "the list opens at its top, whichever tab is marked";

    openOn(game, autumnHunt);
    EXPECT_EQ(title(game), "Race to the Top") << "a closed activity falls back to the first open one";
    EXPECT_FALSE(game.enabled("activityTab1"));

    // An index beyond the known activities differs from a closed one: nothing is chosen in its
    // place, so title and body stay empty and no tab is marked. The tabs still have to work from
    // there.
    openOn(game, 20);
    EXPECT_EQ(title(game), "");
    EXPECT_FALSE(game.shows("WonderfulActivityType1"));
    for (const int activity : {ladder, summons, market}) EXPECT_TRUE(game.enabled(format("activityTab%d", activity)));
    game.tap("activityTab3");
    EXPECT_EQ(title(game), "Market Week");
}

TEST(ActivitiesPage, NoOpenActivityLeavesAnEmptyPageWithAWayBack) {
    Game game;
    // A plain value is answered for every activity, so this one pin closes all the windows at
    // once.
    game.pin<&TaskData::GetActivityEndDate>(20000101);
    openOn(game, ladder);
    EXPECT_EQ(title(game), "");
    EXPECT_FALSE(game.shows("activityTab1") || game.shows("nodeArrow") || game.shows("WonderfulActivityType1"));
    game.tap("pressedReturn");
    EXPECT_TRUE(game.shows("MainHome"));
}

TEST(ActivitiesPage, ATabWithoutItsPicturesStillWorks) {
    Game game;
    // A pin given as a function can answer some calls and return `nullopt` for the rest, which
    // then behave as usual. Only the tab pictures fail to load here.
    game.pin<&SystemData::LoadSpritePlist>([](const std::string& frame) -> std::optional<bool> {
        if (frame.starts_with("activity_tab")) return false;
        return std::nullopt;
    });
    openOn(game, ladder);
    // The button has no picture and must still take the tap that follows, so its touch area may
    // not depend on one.
    EXPECT_EQ(dynamic_cast<Button&>(tab(game, summons)).picture(), nullptr);
    game.tap("activityTab2");
    EXPECT_EQ(title(game), "Summoning Fair");
}

// The uid 12345 has no items stored under it. The handler has to look it up without assuming an
// entry, skip the reward view, and still rebuild the body and reset the uid to -1, so that a later
// success does not act on it.
TEST(ActivitiesPage, ASuccessWithNothingStoredShowsNothingButRebuildsTheBody) {
    Game game;
    openOn(game, vipOffers);
    // The handle turns false once its node is destroyed, which proves that the old body went and
    // was not merely refreshed. A plain reference would dangle at that point.
    const Handle<Node> before(body(game));
    globals.WonderfulActivityUid = 12345;
    dispatch(event::itemBuySucc);
    game.wait(0.3);
    EXPECT_FALSE(game.shows("GeneralGetNew"));
    EXPECT_FALSE(before);
    EXPECT_TRUE(game.shows("WonderfulActivityType1"));
    EXPECT_EQ(globals.WonderfulActivityUid, -1);
}

// The skill view does not depend on the stored items. Closing it normally leads on to the item
// view, but with nothing stored that step has to be skipped, not opened empty.
TEST(ActivitiesPage, AFirstRechargeSuccessWithNothingStoredStillShowsTheSkill) {
    Game game;
    openOn(game, firstRecharge);
    globals.WonderfulActivityUid = 12345;
    dispatch(event::getActivityRewardSucc);
    game.wait(0.3);
    ASSERT_TRUE(game.shows("GetNewSkillIcon"));
    game.tap(anywhere);
    game.wait(0.3);
    EXPECT_FALSE(game.shows("GetNewSkillIcon") || game.shows("GeneralGetNew"));
    EXPECT_EQ(globals.WonderfulActivityUid, -1);
}

// The page was opened on one activity and then switched to another. On return it must use the tab
// picked last, not the index that it was created with.
TEST(ActivitiesPage, ComingBackShowsTheActivityLastShown) {
    Game game;
    openOn(game, patron);
    game.tap("activityTab3");
    director().pushScene(makeNode<Scene>());
    game.wait(0.3);
    director().popScene();
    game.wait(0.5);
    EXPECT_EQ(title(game), "Market Week");
    EXPECT_FALSE(game.enabled("activityTab3"));
}

// Opening the page asks for the server's time, and here a second reply arrives after it is built.
// Building again without a check would double the tabs and the body or jump back to the activity
// first asked for.
TEST(ActivitiesPage, ALateSecondTimeReplyBuildsNothingTwice) {
    Game game;
    openOn(game, ladder);
    game.tap("activityTab2");
    kivSocket->SendInfoGetServerLocalTime();
    game.wait(0.3);
    EXPECT_EQ(game.count("WonderfulActivityButton"), 1);
    EXPECT_EQ(game.count("WonderfulActivityType1"), 1);
    EXPECT_EQ(title(game), "Summoning Fair") << "the tab picked stays";
}

TEST(ActivitiesPage, ATapAfterADragPicksNothingAndTheCurrentTabStaysQuiet) {
    Game game;
    openOn(game, ladder);
    const int clicks = game.logged("sound UI_click");
    game.tap("activityTab1");
    EXPECT_EQ(game.logged("sound UI_click"), clicks) << "the tab shown is not picked again";

    const Vec2 middle = tab(game, summons).sceneBox().center();
    // A move of 4 ends the tap and a move of 3 still counts as one, so the limit lies between
    // them. The longer move comes first, while the title still shows whether the tab was wrongly
    // picked; the click count then rises by one for both drags together.
    game.drag(middle, middle + Vec2{4, 0}, 0.1);
    EXPECT_EQ(title(game), "Race to the Top");
    game.drag(middle, middle + Vec2{3, 0}, 0.1);
    EXPECT_EQ(title(game), "Summoning Fair");
    EXPECT_EQ(game.logged("sound UI_click"), clicks + 1);
}

// Claims both rungs in turn, since the dot depends on whether any reward is left: it stays after
// 9020 and goes after 9021. Each pass fetches its row again because the claim before it rebuilt
// the body.
TEST(ActivitiesPage, ReceivingEveryRungShowsEachRewardAndClearsTheDot) {
    Game game;
    game.tap("pressedActivity");
    game.wait(0.5);
    ASSERT_TRUE(dotShown(game, summons));
    game.tap("activityTab2");
    const int tickets = kivDocInfo->GetItemAmountByType(73);

    for (const TaskId rung : {9020, 9021}) {
        SCOPED_TRACE(rung);
        game.tap(entry(game, rung).button("btnReceive"));
        game.wait(0.3);
        EXPECT_EQ(globals.RewardUid, -1);
        ASSERT_TRUE(game.shows("GiftIcon2"));
        EXPECT_TRUE(game.shows(kivDocInfo->GetItemName(73))) << "the view lists the row's rewards";
        // Counts the sounds so far: 9020 - 9019 = 1 after the first claim and 2 after the second.
        EXPECT_EQ(game.logged("sound UI_reward_appear"), rung - 9019);
        EXPECT_EQ(entry(game, rung).lastTimeline(), "received") << "the body is built anew";
        EXPECT_TRUE(dotShown(game, summons) == (rung == 9020)) << "the dot goes with the last reward";
        game.tap(anywhere);
        EXPECT_FALSE(game.shows("GiftIcon2"));
    }
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(73), tickets + 4);
    EXPECT_EQ(title(game), "Summoning Fair");
}

TEST(ActivityBodies, StacksTheHeaderAndTheRowsDownFromTheTopLine) {
    Game game;
    openOn(game, summons);
    const Layout& shown = body(game);
    const float y0 = shown.node("word1").position().y;
    EXPECT_EQ(shown.label("time").text(),
              format("%d.%d.%d-%d.%d.%d", kivDocInfo->GetActivityStartDate(2, 0, "year"),
                     kivDocInfo->GetActivityStartDate(2, 0, "month"), kivDocInfo->GetActivityStartDate(2, 0, "day"),
                     kivDocInfo->GetActivityEndDate(2, 0, "year"), kivDocInfo->GetActivityEndDate(2, 0, "month"),
                     kivDocInfo->GetActivityEndDate(2, 0, "day")));
    // `used` is the distance from the top line down to the next node. If "word1" were 20 high,
    // "time" would stand 26 below y0, and with a height of 10 it would put "word2" at 44. The gap
    // belongs to the node above it: 6 after a heading, 8 after a text.
    float used = shown.node("word1").size().height + 6;
    for (const auto& [outlet, gap] :
         {std::pair{"time", 8}, {"word2", 6}, {"content", 8}, {"word3", 6}, {"requirement", 8}}) {
        EXPECT_EQ(shown.node(outlet).position().y, y0 - used) << outlet;
        used += shown.node(outlet).size().height + static_cast<float>(gap);
    }
    const Node& first = entry(game, 9020);
    // Rows follow the header in the same column, centred across the parent and 6 apart, so a
    // longer text in the header pushes them all down.
    EXPECT_EQ(first.position(), (Vec2{shown.node("parentNode").size().width / 2, y0 - used}));
    EXPECT_FLOAT_EQ(entry(game, 9021).position().y, y0 - used - first.size().height - 6);
    EXPECT_TRUE(first.isInside(shown.node("parentNode")));
    EXPECT_FALSE(shown.node("nodeProgress").visible() || shown.node("nodeVip").visible());
    EXPECT_TRUE(entry(game, 9020).node("bg").visible() && !entry(game, 9021).node("bg").visible())
        << "a plain ladder hides the backgrounds of odd rows";

    openOn(game, ladder);
    // The race stripes its rows the other way round: its first row has no background and its
    // second has one.
    EXPECT_FALSE(entry(game, 9010).node("bg").visible());
    EXPECT_TRUE(entry(game, 9011).node("bg").visible());
}

// The excess is the height by which `parentNode` is raised. Were it 300 high in a view of 300 and
// raised by 120, the content would be 420 high, and an offset of -120 would show the part from 120
// to 420, which is the top. Without the offset the page would open on its last rows.
TEST(ActivityBodies, ATallBodyIsRaisedByItsExcessAndShowsItsTop) {
    Game game;
    openOn(game, vipOffers);
    const Layout& shown = body(game);
    const Node& parent = shown.node("parentNode");
    ASSERT_GT(parent.position().y, 0) << "three offers are taller than the frame";
    auto& view = dynamic_cast<ScrollView&>(*shown.parent()->parent());
    EXPECT_EQ(view.contentSize().height, parent.size().height + parent.position().y);
    EXPECT_EQ(view.offset(), (Vec2{0, -parent.position().y}));
}

TEST(ActivityBodies, ALadderWithoutRungsHasNoProgressPanel) {
    Game game;
    game.pin<&TaskData::GetActivityRewardSize>(0);
    openOn(game, ladder);
    EXPECT_FALSE(body(game).node("nodeProgress").visible());
    EXPECT_FALSE(game.shows("WonderfulActivityCell"));
}

TEST(ActivityBodies, TheLadderBeginsAtFiveOnItsFirstDay) {
    Game game;
    const int month = kivDocInfo->GetActivityStartDate(ladder, 0, "month");
    const int day = kivDocInfo->GetActivityStartDate(ladder, 0, "day");
    // Only the time of day varies; the date comes from the activity's own start, so the test keeps
    // working if that date is changed.
    const auto setClock = [&](const char* time) {
        game.set(
            format("clock %d-%02d-%02d %s", kivDocInfo->GetActivityStartDate(ladder, 0, "year"), month, day, time));
    };
    setClock("04:59");
    openOn(game, ladder);
    EXPECT_FALSE(game.shows("activityTab1")) << "its window opens at 05:00";
    setClock("05:00");
    openOn(game, ladder);
    EXPECT_TRUE(game.shows("activityTab1"));

    // Were it open from midnight, a received last rung would still read as the core counts it before 05:00.
    game.set("task 9012 taken");
    // The count of 45 differs from the target of 60 on purpose. Before 05:00 the bar shows the
    // real count, 45/60; from 05:00 the received state counts and a taken rung reads as reached,
    // 60/60. The start time is pinned to 0 because the page would otherwise not offer the ladder
    // at 04:59.
    game.pin<&TaskData::GetTaskDoneCount>(45);
    game.pin<&TaskData::GetActivityStartTime>(0);
    for (const auto& [time, word] : {std::pair{"04:59", "45/60"}, {"05:00", "60/60"}}) {
        setClock(time);
        openOn(game, ladder);
        ASSERT_TRUE(game.shows("nodeProgress")) << time;
        EXPECT_EQ(body(game).label("progressWord").text(), word) << time;
        EXPECT_EQ(body(game).label("progressWord").zOrder(), 10);
    }
}

TEST(ActivityBodies, TheFirstRechargeClaimShowsTheSkillThenTheItemsNotItsRows) {
    Game game;
    game.set("task 9040 ready");
    openOn(game, ladder);
    // With this uid still set, a success on another activity could be taken for the rung's claim
    // and show its rewards. Switching the tab and claiming there must not act on it.
    globals.RewardUid = 9010;  // a rung's claim that never heard back
    game.tap(format("activityTab%d", firstRecharge));
    const Layout& shown = body(game);
    EXPECT_FALSE(shown.node("word3").visible());
    // The hidden heading leaves no gap: the requirement moves up to 8 below the content, where
    // "word3" would have stood.
    EXPECT_EQ(shown.node("requirement").position().y,
              shown.node("content").position().y - shown.node("content").size().height - 8);
    EXPECT_EQ(shown.node("nodeProp1").scale(), 0.65f);
    EXPECT_FALSE(shown.node("btnCharge2").visible());

    game.tap(claimButton(shown, "nodeGetAward"));
    game.wait(0.3);
    EXPECT_FALSE(game.shows("GiftIcon2")) << "the rung's rewards are not shown as received";
    ASSERT_TRUE(game.shows("GetNewSkillIcon"));
    EXPECT_FALSE(game.shows("GeneralGetNew"));
    game.tap(anywhere);
    game.wait(0.3);
    EXPECT_TRUE(game.shows("GeneralGetNew"));
    EXPECT_TRUE(game.shows("Hero's Stew"));
    // Looks the body up anew instead of using `shown`, which refers to the body from before the
    // claim.
    EXPECT_TRUE(body(game).node("spGot_first").visible());
    EXPECT_EQ(globals.WonderfulActivityUid, -1);
}

TEST(ActivityBodies, TheFestivalWaitsForItsFirstDay) {
    Game game;
    const ZoneMoment today = zoneMoment(kivDocInfo->GetServerLocalTimeFromZoneTime());
    game.set("task 9080 ready");
    // Its first day is said to be tomorrow, while its window holds.
    game.pin<&TaskData::GetActivityStartDate>([=](int activity, int, std::string_view part) -> std::optional<int> {
        // The "all" part keeps its usual answer, so the window still holds and the tab is offered.
        // Only the separate year, month and day, from which the festival's state is read, say that
        // it has yet to begin.
        if (activity != harvest || part == "all") return std::nullopt;
        // Adds to the day and leaves the month alone even at a month's end, because the festival's
        // rule compares days within the start month: on the 30th a start on the 31st reads as to
        // come, but one on the 1st of the next month would not.
        return part == "day" ? today.day + 1 : part == "month" ? today.month : 2026;
    });
    openOn(game, harvest);
    // The same ready task is read twice in this test: as not finished before the first day, and as
    // claimable once the pin is gone. The date therefore overrides the task's state.
    EXPECT_TRUE(body(game).node("spNot1").visible()) << "a claimable first gift reads as not finished";
    EXPECT_TRUE(body(game).node("spNot2").visible());
    EXPECT_TRUE(body(game).node("spNot2").grey());

    game.pins().unpin<&TaskData::GetActivityStartDate>();
    openOn(game, harvest);
    EXPECT_TRUE(body(game).node("nodeGetAward_1").visible());
    EXPECT_TRUE(body(game).node("btnCharge3").visible());
    game.tap(claimButton(body(game), "nodeGetAward_1"));
    game.wait(0.3);
    EXPECT_TRUE(game.shows("GeneralGetNew"));
    EXPECT_TRUE(game.shows("Hero's Stew") && game.shows("Gold"));
    EXPECT_TRUE(body(game).node("spGot").visible());
}

// Looks for text written into the layout file that would stand next to what the code fills in.
// Outlets and controls are left out of the search, so what it finds is a fixed caption that no
// code would ever replace or translate.
TEST(ActivityBodies, EachBodyWritesNothingBesideWhatItsActivityFills) {
    struct Case {
        int activity;
        const char* panel;
    };
    Game game;
    for (const auto& [activity, panel] : std::vector<Case>{{ladder, "nodeProgress"},
                                                           {summons, "parentNode"},
                                                           {market, "parentNode"},
                                                           {firstRecharge, "nodeFirstRecharge"},
                                                           {patron, "parentNode"},
                                                           {vipOffers, "nodeVip"},
                                                           {harvest, "nodeHalloween"}}) {
        openOn(game, activity);
        const Layout& shown = body(game);
        // The search skips hidden children but does not look at whether the area itself is shown,
        // so this makes sure that the panel belongs to the activity opened.
        ASSERT_TRUE(shown.node(panel).visible()) << panel;
        for (const char* area : {"parentNode", panel}) {
            EXPECT_EQ(captionsOfItsOwn(shown, shown.node(area)), std::vector<std::string>{}) << area;
        }
    }
    openOn(game, giftCodes);
    EXPECT_EQ(captionsOfItsOwn(game.layout("WonderfulActivityExchg")), std::vector<std::string>{});
}

TEST(ActivityBodies, TheVipPanelShowsTheWayToTheNextLevel) {
    Game game;
    game.set("vip 4 1250");
    openOn(game, vipOffers);
    const Layout& shown = body(game);
    EXPECT_TRUE(shown.node("nodeChargeMore").visible());
    // The need is that of the current level, 4, and the amount to recharge is the need less 1250.
    // Both are read from the data, so a changed table does not break the test.
    EXPECT_EQ(shown.label("lblProgress").text(), format("%d/%d", 1250, kivDocInfo->GetVipLevelExp(4)));
    EXPECT_EQ(shown.label("lblRechargeNum").text(), std::to_string(kivDocInfo->GetVipLevelExp(4) - 1250));
    EXPECT_EQ(shown.label("lblProgress").zOrder(), 2);

    game.set("vip 10");
    openOn(game, vipOffers);
    // At level 10 the figures come from level 9, the last one with a need, and the label shows
    // that need on both sides.
    const int top = kivDocInfo->GetVipLevelExp(9);
    EXPECT_FALSE(body(game).node("nodeChargeMore").visible());
    EXPECT_EQ(body(game).label("lblProgress").text(), format("%d/%d", top, top));
    EXPECT_EQ(body(game).label("lblRechargeNum").text(), "0");
}

TEST(ActivityBodies, AGiftCodeGivesItsItemsOnce) {
    Game game;
    openOn(game, giftCodes);
    EXPECT_EQ(game.text("title"), "Gift Codes");
    const Node& shown = game.layout("WonderfulActivityExchg");
    EXPECT_EQ(shown.position(), (Vec2{110, 250}));
    auto& field = dynamic_cast<EditBox&>(game.node("codeField"));
    EXPECT_EQ(field.size(), (Size{190, 31}));
    EXPECT_EQ(field.position(), (Vec2{20, 0}));
    EXPECT_EQ(field.placeholder(), "") << "the box prompts nothing of its own";

    game.tap("pressedExchange");
    EXPECT_EQ(game.logged("sendExchangeCode"), 0) << "an empty field sends nothing";

    const int gold = kivDocInfo->GetAccountGold();
    // The field has to be tapped first to receive what is typed. Typing is held to 20 characters;
    // `setText` then replaces the long text with the real code.
    game.tap(field);
    game.type("welcomeXXXXXXXXXXXXXXXX");
    EXPECT_EQ(field.text().size(), 20u) << "a 21st character cannot be typed";
    field.setText("welcome");
    game.tap("pressedExchange");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("GeneralGetNew"));
    EXPECT_TRUE(game.shows("Diamonds"));
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold + 20000);
    game.tap("pressedSweepLayerClose");
    game.wait(0.3);

    game.tap("pressedExchange");
    game.wait(0.3);
    // The second try is sent as well, since the client does not remember used codes; it is the
    // answer that yields no items and leaves the gold as it was. The text stays in the field after
    // both tries.
    EXPECT_EQ(game.logged("request sendExchangeCode(welcome)"), 2);
    EXPECT_FALSE(game.shows("GeneralGetNew")) << "a code is redeemed once";
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold + 20000);
    EXPECT_EQ(field.text(), "welcome");
}

TEST(ActivityBodies, GoTakesThePlayerToTheActivitysTask) {
    Game game;
    openOn(game, market);
    ASSERT_TRUE(game.shows("go"));
    game.tap("pressedGo");
    game.wait(0.6);
    EXPECT_TRUE(game.shows("btnRefresh")) << "the market";
}

TEST(ActivityRows, ALadderRowListsItsFilledSlotsInOrder) {
    Game game;
    game.pin<&TaskData::GetActivityRewardItem>([](int activity, int entry, int slot) -> std::optional<Pair> {
        if (activity != summons || entry != 0) return std::nullopt;
        return slot == 1 ? Pair{5, 30} : slot == 2 ? Pair{1, 900} : Pair{};
    });
    openOn(game, summons);
    const Layout& row = entry(game, 9020);
    EXPECT_EQ(row.node("icon0").childCount(), 0);
    EXPECT_EQ(row.node("icon1").scale(), 0.65f);
    EXPECT_EQ(row.node("icon2").childCount(), 1);
    const RewardLines& lines = globals.RewardItems.at(9020);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].itemId, 5);
    EXPECT_EQ(lines[1].itemNum, 900);
    // The button carries the same uid that keys `globals.RewardItems`, which ties a tap on it to
    // the rewards of its row.
    EXPECT_EQ(row.button("btnReceive").tag(), 9020);
    EXPECT_EQ(row.label("title").text(), "Make 20 summons.");
}

// An icon's holder shrinks the amount written on it along with the picture. At a scale of 0.65 a
// label that is not scaled itself needs a type size of about 13.9 to read as 9, and at 0.5 it
// needs 18.
TEST(ActivityRows, ARewardsAmountReadsAtItsIconsScale) {
    constexpr float smallestType = 9;
    struct Case {
        int activity;
        int uid;  // the row's entry, or 0 for the body's own panel
        const char* holder;
    };
    Game game;
    for (const auto& [activity, uid, holder] : std::vector<Case>{
             {summons, 9020, "icon0"}, {firstRecharge, 0, "nodeProp1"}, {vipOffers, 260001, "nodeProp1"}}) {
        openOn(game, activity);
        const Layout& shown = uid != 0 ? entry(game, uid) : body(game);
        const Node& place = shown.node(holder);
        ASSERT_EQ(place.childCount(), 1) << holder;
        const Label& count = dynamic_cast<const Layout&>(*place.children().front()).label("labelNum");
        EXPECT_FALSE(count.text().empty()) << holder;
        EXPECT_GE(count.style().size * place.scale() * count.scaleY(), smallestType) << "activity " << activity;
    }
}

TEST(ActivityRows, ARechargeTierReadsAgainstTodaysRecharge) {
    Game game;
    game.pin<&ShopData::GetDayCharge>(500);
    openOn(game, patron);
    const Layout& reached = entry(game, 9050);
    // The count shown is the smaller of today's 500 and the tier: 300 of 300 for the first row,
    // 500 of 1980 for the second.
    EXPECT_EQ(reached.label("lblProgress").text(), "300/300") << "never more than the tier asks";
    EXPECT_EQ(reached.sprite("spRechargeNum").pictureName(), "ic_activity_total_recharge_300.png");
    EXPECT_EQ(reached.label("lblNum1").text(), "x 1");
    EXPECT_NEAR(reached.node("nodeProp1").scale(), 1.0f / 3, 1e-6);
    EXPECT_EQ(reached.label("lblStrProgress").text(), language(5388));
    EXPECT_EQ(entry(game, 9051).label("lblProgress").text(), "500/1980");
    // The row takes its height from "nodeSize", and the rows below are stacked by that height; a
    // row left at another size would overlap its neighbour or leave a gap.
    EXPECT_EQ(reached.size().height, reached.node("nodeSize").size().height);

    game.tap(entry(game, 9051).button("btnGo"));
    game.wait(0.6);
    EXPECT_TRUE(game.shows("ShopSaleDiamond")) << "the recharge page";
}

// This row has its own button and its own timeline, "got" where a ladder's row plays "received",
// but the claim ends in the same reward view.
TEST(ActivityRows, ARechargeTierIsClaimedFromItsRow) {
    Game game;
    game.set("task 9050 ready");
    openOn(game, patron);
    game.tap(entry(game, 9050).button("btnGetReward"));
    game.wait(0.3);
    EXPECT_TRUE(game.shows("GiftIcon2"));
    EXPECT_EQ(entry(game, 9050).lastTimeline(), "got");
}

TEST(ActivityRows, AnOfferChecksLevelAndDiamondsBeforeItIsBought) {
    Game game;
    game.set("vip 2");
    openOn(game, vipOffers);
    const int firstOffer = 260001, secondOffer = 260002, thirdOffer = 260003;
    // The three offers cover the price rule on real rows: 100 at a discount gives 80, the second
    // comes to 8, and the third is sold at its full 500.
    EXPECT_EQ(entry(game, firstOffer).label("lblOrignPrice").text(), "100");
    EXPECT_EQ(entry(game, firstOffer).label("lblRealPrice").text(), "80");
    EXPECT_EQ(entry(game, secondOffer).label("lblRealPrice").text(), "8");
    EXPECT_EQ(entry(game, thirdOffer).label("lblRealPrice").text(), "500") << "a full price";
    EXPECT_EQ(entry(game, thirdOffer).label("lblVipLevel").text(), "6");
    EXPECT_EQ(entry(game, thirdOffer).sprite("spVipLevel").pictureName(), "ic_vip_lv_cn_6.png");
    // The row has places for only four items, yet the list kept for the reward view must hold all
    // five, or the player would not be shown the last one.
    EXPECT_EQ(globals.WonderfulActivityItems.at(thirdOffer).size(), 5u) << "every item of the offer, beyond four";
    EXPECT_TRUE(entry(game, thirdOffer).node("nodeProp4").visible());
    EXPECT_EQ(entry(game, thirdOffer).node("nodeProp4").scale(), 0.5f);

    game.tap(entry(game, secondOffer).button("btnBuy"));
    // At VIP level 2 the second offer is refused with a passing message, so the test waits for the
    // text to appear. The request count of 0 shows that the check is made before anything is sent.
    game.until(language(5395), 2);
    EXPECT_EQ(game.logged("request sendShopBuyMessage"), 0);

    // One diamond short of the price of 80, which must open the dialog and send nothing. Below,
    // exactly 80 is enough and leaves 0, so the check has to accept an equal amount.
    game.set("item 5 79");
    game.tap(entry(game, firstOffer).button("btnBuy"));
    EXPECT_EQ(game.logged("request sendShopBuyMessage"), 0);
    EXPECT_TRUE(game.shows("GeneralTips2"));
    game.tap("pressedClose");
    game.wait(0.3);

    game.set("item 5 80");
    game.tap(entry(game, firstOffer).button("btnBuy"));
    game.wait(0.3);
    EXPECT_EQ(game.logged("request sendShopBuyMessage(26, 1, 1)"), 1);
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), 0);
    EXPECT_TRUE(game.shows("GeneralGetNew"));
    // The row comes from the rebuilt body, where a bought offer shows its mark in place of the
    // button and cannot be tapped again.
    EXPECT_TRUE(entry(game, firstOffer).node("spBought").visible());
    EXPECT_FALSE(entry(game, firstOffer).node("btnBuy").visible());
}

}  // namespace
}  // namespace kiv
