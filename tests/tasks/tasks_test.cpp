/*
 * Tests the task system from its data to its screens. The model tests set task states and check
 * how the lists are ordered and refreshed; the row and popup tests build single views from records
 * made by hand; the page and quick-task tests tap through the running client and compare what is
 * shown with what was paid out. Much of it starts from a veteran whose one ready task is
 * eliteHunter, so tests that need nothing to be claimable mark it taken first. Replies, clock and
 * task states are steered by text commands to the game, and a wait or a few frames must follow
 * where the screen needs time to react.
 */
#include "client/mvc/modules/task/task.h"
#include "client/mvc/modules/task/view/taskAwardView.h"
#include "client/mvc/modules/task/view/taskItemView.h"
#include "client/screen.h"
#include "support/game.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

constexpr Vec2 anywhere{160, 60};
/// The veteran's one ready task, a daily one.
constexpr TaskId eliteHunter = 202;

// An empty tab leaves the page on the one it opens with. The closing wait gives the rows time to
// settle before a test taps or counts them.
void openTasks(Game& game, std::string_view tab) {
    game.tap("onClickOpen");
    if (!tab.empty()) game.tap(tab);
    game.wait(1);
}

std::vector<TaskId> uidsOf(const TaskRecords& records) {
    std::vector<TaskId> uids;
    for (const TaskRecord& record : records) uids.push_back(record.uid);
    return uids;
}

void takeAll(Game& game, TaskKind kind) {
    // The list is read anew until a whole pass finds nothing left to take, because marking a task
    // taken can bring another into the list. Tasks already taken stay listed and are skipped;
    // without that check the loop would never end.
    for (bool any = true; any;) {
        any = false;
        for (const TaskRecord& record : taskModel().getTaskByType3(kind)) {
            if (record.taken()) continue;
            game.set(format("task %d taken", record.uid));
            any = true;
        }
    }
}

TEST(TaskModel, OrdersReadyTasksFirstAndTakenOnesLast) {
    Game game;
    game.set("task 201 taken");
    game.set("task 210 ready");
    taskModel model;
    // On a new model a switch to Story reports false and the switch to Daily reports true, so the
    // result tells whether the kind really changed.
    EXPECT_FALSE(model.setType(TaskKind::Story));
    EXPECT_TRUE(model.setType(TaskKind::Daily));

    const std::vector<TaskId> page = uidsOf(model.getTaskByType(TaskKind::Daily));
    // The two ready tasks, 202 and 210, lead in the order of their numbers. The first task still
    // unfinished, 203, follows, and 201, which was taken, closes the page.
    EXPECT_EQ(std::vector(page.begin(), page.begin() + 3), (std::vector{eliteHunter, 210, 203}));
    EXPECT_EQ(page.back(), 201);
    // Items are counted from 1 to the size of the page; the number just outside either end gives
    // null.
    EXPECT_EQ(model.getItemData(0), nullptr);
    EXPECT_EQ(model.getItemData(static_cast<int>(page.size()) + 1), nullptr);
    // This list leaves ready tasks out, so it begins with 203 where the full page begins with 202.
    EXPECT_EQ(model.getTaskByType3(TaskKind::Daily).front().uid, 203);
    EXPECT_EQ(taskModel::createItem(214).time_str, "18:00-21:00");

    game.set("task 1000 open");
    // The model stands at Daily, so this refresh leaves the story list as it was. The task opened
    // above appears there only after fillTaskData.
    model.updateTaskData();
    EXPECT_NE(model.getTaskByType2(TaskKind::Story).front().uid, task::download) << "only the current kind was read";
    model.fillTaskData();
    EXPECT_EQ(model.getTaskByType2(TaskKind::Story).front().uid, task::download);
}

TEST(TaskModel, AnActivitysEntryIsReadyWithoutBeingListed) {
    Game game;
    // The one ordinary ready task has to go first, or it would light the red point that is
    // expected to stay dark below.
    game.set(format("task %d taken", eliteHunter));
    const TaskId entry = kivDocInfo->GetActivityTaskId(1, 0);
    game.set(format("task %d ready", entry));
    EXPECT_TRUE(isTaskFinish(entry));
    EXPECT_FALSE(hasTask(entry) || NeedShowRedPoint() || IsFreshmenTaskCanGet());
    EXPECT_TRUE(kivDocInfo->CheckActivityHasCanFinishTask(1));

    // The reward is requested twice in a row, and the journal must show a single success.
    kivSocket->SendActivityReward(entry);
    kivSocket->SendActivityReward(entry);
    game.frames(4);
    EXPECT_EQ(game.logged("kiv_getActivityRewardSucc_event"), 1);
    game.set("task 120 ready");
    EXPECT_TRUE(NeedShowRedPoint() && IsFreshmenTaskCanGet());
}

TEST(TaskRow, OffersWhatItsStateAllows) {
    using enum TaskAwardState;
    struct Case {
        TimeHHMM window;
        int traceType;
        TaskAwardState state;
        RowState expected;
    };
    const RowState claim{"finished", RowAction::Claim};
    // Only an unfinished task looks at its window and trace type: type 1 offers the way there,
    // type 2 offers nothing, and a begin time of 1200 shows NoStart. Ready and taken tasks both
    // keep the claim, whatever the other two values are. A state outside the three known ones,
    // here 7, gives an empty RowState.
    for (const Case c : {Case{0, 1, Unfinished, {"NoFinish", RowAction::Go}}, Case{0, 2, Unfinished, {"NoFinish2"}},
                         Case{1200, 1, Unfinished, {"NoStart"}}, Case{1200, 2, Ready, claim}, Case{0, 1, Ready, claim},
                         Case{0, 2, Ready, claim}, Case{0, 1, Taken, claim}, Case{0, 2, Taken, claim},
                         Case{1200, 1, Taken, claim}, Case{0, 1, TaskAwardState{7}, {}}}) {
        EXPECT_EQ(rowStateOf({.can_finish = c.state, .begin_time = c.window, .trace_type = c.traceType}), c.expected);
    }
}

// An item, a piece of equipment and gold: each placed by the running position of the strip.
TEST(TaskRow, TheRewardStripPlacesAndScalesItsIconsAsStated) {
    Game game;
    const EquipId piece = kivDocInfo->GetEquipIdByDbid(EquipDbid(100001));
    const RewardLines rewards{
        {.itemId = 30, .itemIconName = kivDocInfo->GetItemIcon(30), .itemNum = 3},
        {.itemId = raw(piece),
         .itemIconName = kivDocInfo->GetEquipIcon(piece),
         .itemNum = 1,
         .itemType = ItemType::Equipment},
        {.itemId = item::gold, .itemIconName = kivDocInfo->GetItemIcon(item::gold), .itemNum = 500},
    };
    const taskItemView row({.rewardItems = rewards}, {});
    const Node& placeholder = row.node("spRewardIcon");
    const Label& firstCount = row.label("lblPropNum");
    const std::vector<Node*> strip = placeholder.parent()->children();
    // The indices below rest on this order: placeholder 0, first count 1, first icon 2, then icon
    // and count in pairs at 3 and 4 for the piece and at 5 and 6 for the gold. The assertion also
    // stops the test before a shorter strip is indexed past its end.
    ASSERT_EQ(strip.size(), 7u) << "the placeholder, the first count, then an icon and a count for each";
    const Node &firstIcon = *strip[2], &pieceIcon = *strip[3], &goldIcon = *strip[5];
    const auto& pieceCount = static_cast<const Label&>(*strip[4]);
    const auto& goldCount = static_cast<const Label&>(*strip[6]);
    // The running position starts at the right edge of the first count. With that edge at 60, the
    // piece's icon stands at 80 and its count at 90. If that count is 12 wide, the gold icon
    // stands at 60 + 30 + 12 + 10 = 112 and its count at 132. An equipment count thus follows its
    // icon by 10, a gold count by 20.
    const float x = firstCount.position().x + firstCount.textSize().width;
    const float y = placeholder.position().y;
    struct Figure {
        const char* what;
        float value, stated;
    };
    for (const Figure& figure : {
             Figure{"first icon's scale", firstIcon.scale(), 0.25f},
             Figure{"first icon's x", firstIcon.position().x, placeholder.position().x},
             Figure{"piece's scale", pieceIcon.scale(), 0.25f},
             Figure{"piece's x", pieceIcon.position().x, x + 10 + 10},
             Figure{"piece's y", pieceIcon.position().y, y},
             Figure{"piece count's x", pieceCount.position().x, x + 10 + 20},
             Figure{"gold's x", goldIcon.position().x, x + 30 + pieceCount.textSize().width + 10},
             Figure{"gold's width", goldIcon.size().width * goldIcon.scale(), 15},
             Figure{"gold count's x", goldCount.position().x, goldIcon.position().x + 20},
         }) {
        EXPECT_NEAR(figure.value, figure.stated, 0.01f) << figure.what;
    }
    EXPECT_FALSE(placeholder.visible());
    // The same strip writes amounts in two ways: a bare number for the item and the gold, and an X
    // before the number for equipment.
    EXPECT_EQ(firstCount.text() + " " + pieceCount.text() + " " + goldCount.text(), "3 X1 500");

    const NodePtr popup = createTaskAwardView(rewards, {});
    EXPECT_GT(getAnimationDuration(*popup, "get3"), 0);
    // A row has no timeline called get3, and asking for its length yields 0 instead of failing.
    EXPECT_EQ(getAnimationDuration(row, "get3"), 0);
}

TEST(TaskRow, ABeyondTasksTemplatesAreFilledSafely) {
    Game game;
    // Both the templates and the player's name carry percent signs. The name goes into the first
    // %s and the score into %d, while the second %s, the %n and the %d inside the name must come
    // out as plain text. Used as a printf format, the name template would ask for arguments that
    // nobody passes.
    const TaskRecord record{.type = TaskKind::Beyond,
                            .name = "Beat %s and %s %n",
                            .des = "%s has %d",
                            .playerName = "100%d",
                            .playerScore = 7};
    const taskItemView row(record, {});
    EXPECT_EQ(row.label("lblName").text(), "Beat 100%d and %s %n");
    EXPECT_EQ(row.label("lblDes").text(), "100%d has 7");
}

TEST(TaskPage, AClaimShowsOnePopupAndPaysOnce) {
    Game game;
    const int tickets = kivDocInfo->GetItemAmountByType(item::sweepTicket);
    openTasks(game, "");
    EXPECT_TRUE(game.shows("spRedPoint2"));
    EXPECT_FALSE(game.shows("spRedPoint1"));
    game.tap("btnDaily");
    game.wait(1);
    game.tap("btnGetAward");

    EXPECT_EQ(game.count("GiftIcon2"), 1);
    EXPECT_EQ(game.text("lblDetail3"), "Sweep Ticket x 3");
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(item::sweepTicket), tickets + 3);
    game.tap(anywhere);
    // The event arrives again with no claim waiting, so it must not bring the popup back.
    game.set("event kiv_task_done");
    game.wait(1);
    EXPECT_FALSE(game.shows("GiftIcon2") || game.shows("spRedPoint2"));
    // The taken reward still offers its claim, which the core refuses.
    ASSERT_TRUE(game.tap("btnGetAward"));
    game.wait(1);
    // The second tap does send a request. It is the answer that brings neither a popup nor more
    // tickets.
    EXPECT_EQ(game.logged("request sendGetTaskReward"), 2);
    game.set("event kiv_task_done");
    game.wait(0.5);
    EXPECT_EQ(game.count("GiftIcon2"), 0) << "a reply shows nothing for a reward taken already";
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(item::sweepTicket), tickets + 3);

    game.tap("pressedClose");
    EXPECT_FALSE(game.shows("TeamMission"));
    // The tap lands on a button of the home page, which shows that nothing of the closed page
    // still covers it.
    EXPECT_TRUE(game.tap("Bag"));
}

TEST(TaskPage, StandsItsPartsAsStated) {
    Game game;
    openTasks(game, "");
    const Layout& page = game.layout("TeamMission");
    const Layout& bar = game.layout("MissionButton");
    const Layout& row = game.layout("TeamMissionCell");
    // The row hangs in a place 320 wide. Its anchor of (0.5, 0) together with x 160 centres it
    // across that width and measures its y from the bottom edge.
    const Node& place = *row.parent();
    struct Figure {
        const char* outlet;
        const char* property;
        float value, stated;
    };
    // Draw orders are whole numbers and are converted to float so that they can share one table
    // with the positions and sizes.
    for (const Figure& figure : {
             Figure{"nodeMissionTop", "currency bar's z",
                    float(page.node("nodeMissionTop").children().front()->zOrder()), 99999},
             Figure{"MissionButton", "x", bar.position().x, 0},
             Figure{"btnStory", "z", float(bar.node("btnStory").zOrder()), 2},
             Figure{"btnDaily", "z", float(bar.node("btnDaily").zOrder()), 1},
             Figure{"btnAchievement", "z", float(bar.node("btnAchievement").zOrder()), 1},
             Figure{"spRedPoint1", "z", float(bar.node("spRedPoint1").zOrder()), 10},
             Figure{"spRedPoint2", "z", float(bar.node("spRedPoint2").zOrder()), 10},
             Figure{"spRedPoint3", "z", float(bar.node("spRedPoint3").zOrder()), 10},
             Figure{"TeamMissionCell", "place's width", place.size().width, 320},
             Figure{"TeamMissionCell", "place's height", place.size().height, 80},
             Figure{"TeamMissionCell", "anchor x", row.anchor().x, 0.5f},
             Figure{"TeamMissionCell", "anchor y", row.anchor().y, 0},
             Figure{"TeamMissionCell", "x", row.position().x, 160},
             Figure{"TeamMissionCell", "y", row.position().y, 34},
             Figure{"btnGo", "z", float(row.node("btnGo").zOrder()), 999},
             Figure{"btnGetAward", "z", float(row.node("btnGetAward").zOrder()), 999},
         }) {
        EXPECT_FLOAT_EQ(figure.value, figure.stated) << figure.outlet << " " << figure.property;
    }
}

TEST(TaskPage, EachLateReplyShowsTheRewardsOfItsOwnClaim) {
    Game game;
    game.set("task 210 ready");
    game.set("task 212 ready");
    openTasks(game, "btnDaily");
    game.set("refuse");
    // The third ready row is claimed first and refused. Had the refusal left anything behind, its
    // reward would turn up among the popups checked at the end.
    game.tap("btnGetAward#3");
    game.set("hold");
    // While replies are held back, the first row is tapped twice and the second once, and then the
    // page is closed. The replies therefore arrive without the page that asked for them, and the
    // double tap must count as one claim.
    for (const char* claim : {"btnGetAward", "btnGetAward", "btnGetAward#2"}) game.tap(claim);
    game.tap("pressedClose");
    game.set("release");
    game.frames(4);

    // The popup of the later claim lies on top, so the gold of the second row is read first.
    // Closing it uncovers the tickets of the first row, and after those no third popup may remain.
    for (const char* reward : {"Gold x 1000", "Sweep Ticket x 3"}) {
        EXPECT_EQ(game.text("lblDetail3"), reward);
        game.tap(anywhere);
    }
    EXPECT_FALSE(game.shows("GiftIcon2"));
}

TEST(TaskPage, TheRewardPopupHoldsOneToThreeLinesAndLeavesMoreUnshown) {
    Game game;
    // Four rewards are one more than the popup has places for. It then fills none of them: the
    // slots stay empty, get3 is not played and the first label keeps its own text.
    showDialog(createTaskAwardView(GetItemInfoByItemInfo({{item::gold, 500}, {30, 2}, {301, 4}, {29, 1}}), [] {}));
    const Layout& popup = game.layout("GiftIcon2");
    EXPECT_NE(popup.lastTimeline(), "get3");
    for (const char* slot : {"nodeAnim11", "nodeAnim22", "nodeAnim33"}) EXPECT_EQ(popup.node(slot).childCount(), 0);
    EXPECT_NE(popup.label("lblDetail1").text(), "Gold x 500");
}

TEST(TaskPage, EachRewardLoopsTheShineOfItsKind) {
    Game game;
    struct Case {
        RewardLine reward;
        const char* shine;
    };
    // Gold gets its shine from its id when no type is given, but the same id typed as Goods gets
    // the shine of an ordinary item. The type therefore has to be looked at as well as the id.
    for (const Case& c : {
             Case{{.itemId = item::gold, .itemNum = 500}, "duang_ui_a_liuguang_2_0.png"},
             Case{{.itemId = 30, .itemNum = 2}, "duang_ui_t_sq_1_0.png"},
             Case{{.itemId = 301, .itemNum = 4, .itemType = ItemType::PartnerPiece}, "duang_ui_a_liuguang_1_0.png"},
             Case{{.itemId = item::gold, .itemNum = 1, .itemType = ItemType::Goods}, "duang_ui_t_sq_1_0.png"},
         }) {
        const NodePtr popup = createTaskAwardView({c.reward}, {});
        // A single reward goes into the slot nodeAnim33, whose only child is the shine.
        const Node& holder = static_cast<const Layout&>(*popup).node("nodeAnim33");
        EXPECT_EQ(holder.zOrder(), 999);
        ASSERT_EQ(holder.childCount(), 1) << c.shine;
        EXPECT_EQ(static_cast<const Sprite&>(*holder.children().front()).pictureName(), c.shine);
    }
}

TEST(TaskPage, ADragThatEndsOnGoStartsNothing) {
    Game game;
    openTasks(game, "btnDaily");
    const Vec2 go = game.node("btnGo").sceneBox().center();
    // The drag moves 6 units sideways from the centre of the button. Releasing it there must not
    // count as a tap, whereas the plain tap afterwards does leave the page.
    game.drag(go, go + Vec2{6, 0});
    EXPECT_TRUE(game.shows("TeamMission"));
    game.tap("btnGo");
    EXPECT_FALSE(game.shows("TeamMission"));
}

TEST(TaskPage, ClosingItOverAnEmptyPageAreaLeadsHome) {
    Game game;
    // Here the task page is entered as a main page and not opened over home, so closing it has to
    // bring up the home page itself.
    game.page(raw(PageId::Tasks));
    game.tap("pressedClose");
    EXPECT_TRUE(game.shows("MapOutMainMission"));
    EXPECT_TRUE(game.tap("Bag"));
}

TEST(TaskPage, APageLaidOutWithoutItsBarsAndChatHoldersListsItsTasks) {
    Game game;
    ProvidedLayouts provided;
    // The page must do without these three holders. Its list is then compared with the model's
    // story tasks, so a row lost along the way would show.
    provided.without("layouts/tasks/TeamMission.xml", {"nodeButton", "nodeMissionTop", "nodeTopChat"});
    openTasks(game, "");
    EXPECT_TRUE(game.shows("TeamMission"));
    EXPECT_EQ(game.layout("TeamMission").list("nodeTaskList").items().size(),
              taskModel().getTaskByType(TaskKind::Story).size());
}

TEST(TaskPage, DailyTasksFollowDeedsAndTheClock) {
    Game game;
    openTasks(game, "btnDaily");
    // The count follows three causes: eliteHunter is ready from the start, buying gold readies a
    // second task, and six in the evening opens the window of a third. Twelve hours on it is six
    // the next morning, and the new day clears all three although none was claimed.
    EXPECT_EQ(game.count("btnGetAward"), 1);
    kivSocket->SendBuyGoldStaminaInfo(1, DailyPurchase::Gold);
    game.wait(1);
    EXPECT_EQ(game.count("btnGetAward"), 2);
    game.set("clock 18:00");
    game.wait(1.5);
    EXPECT_EQ(game.count("btnGetAward"), 3);
    game.set("clock +12h");
    game.wait(1.5);
    EXPECT_EQ(game.count("btnGetAward"), 0);
}

TEST(QuickTasks, TheStoryLineLeadsToItsStageAndThenToItsReward) {
    Game game;
    // With the ready daily task out of the way, the first line shows the story task instead of a
    // reward.
    game.set(format("task %d taken", eliteHunter));
    game.set("battle win");
    game.set("power 30000");
    // The stage is kept from before the fight, so that the end of the test can expect the line to
    // have moved on to stage + 1.
    const CastleUid stage = kivDocInfo->GetCastleLastUid(CastleCatalog::Normal);
    EXPECT_EQ(game.text("lblText1"), "Clear " + kivDocInfo->GetCastleName(stage));
    game.tap("btnLine1");
    EXPECT_EQ(globals.DefaultCastleId, stage);
    game.wait(0.6);
    game.tap("Fight");
    game.until("Again");
    game.wait(1);
    game.tap("Home");
    game.until("spGreen1");
    game.wait(0.5);

    int rewarded = 0;
    // The ticket needs a name: as a temporary it would end the listening at once. It is declared
    // after the counter it writes to, so the counter outlives it.
    const ScopedTicket watch = director().listen(event::getQuickTaskReward, [&](const Event&) { ++rewarded; });
    game.tap("btnLine1");
    game.until("GiftIcon2");
    game.tap(anywhere);
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(game.text("lblText1"), "Clear " + kivDocInfo->GetCastleName(stage + 1));
}

TEST(QuickTasks, FoldsThreeSecondsAfterAnEmptyRefreshAndOpensForAReward) {
    Game game;
    EXPECT_EQ(g_GetQuickTaskStatus(), QuickTaskStatus::Open);
    EXPECT_EQ(game.text("lblStatus1"), language(5394));
    game.set(format("task %d taken", eliteHunter));
    // The panel must still be open 2.8 seconds after the refresh, and 3.4 seconds after it must
    // have folded, which brackets the three seconds.
    game.wait(2.8);
    EXPECT_TRUE(game.shows("btnLine1"));
    game.wait(0.6);
    EXPECT_EQ(g_GetQuickTaskStatus(), QuickTaskStatus::Folded);
    EXPECT_FALSE(game.shows("btnLine1"));

    // A reward that becomes ready opens the folded panel by itself. The player can still fold it
    // by hand afterwards, even with the reward waiting.
    game.set("task 210 ready");
    EXPECT_EQ(game.text("lblText1"), "Regular customer");
    game.wait(0.3);
    game.tap("btnCloseGuild");
    EXPECT_EQ(g_GetQuickTaskStatus(), QuickTaskStatus::Folded);
    game.wait(0.3);
    game.tap("btnOpenGuild");
    EXPECT_EQ(g_GetQuickTaskStatus(), QuickTaskStatus::Open);
}

TEST(QuickTasks, TakenTasksStayInLineAndALineWithoutATaskKeepsWhatItShowed) {
    Game game;
    takeAll(game, TaskKind::Daily);
    takeAll(game, TaskKind::Achievement);
    // The second line takes the first daily task that is not ready. With everything taken it is
    // still a taken task, since those remain in the list.
    const std::string taken = taskModel().getTaskByType3(TaskKind::Daily).front().name;
    EXPECT_EQ(game.text("lblText2"), taken);

    std::vector<TaskId> open;
    // Daily tasks are gathered before achievements, the order in which the second line looks for
    // its task.
    for (const TaskKind kind : {TaskKind::Daily, TaskKind::Achievement}) {
        for (const TaskRecord& record : taskModel().getTaskByType3(kind)) open.push_back(record.uid);
    }
    ASSERT_FALSE(open.empty());
    // Ready tasks drop out of the list behind the second line. Readying all but the last leaves
    // just that one to show, and readying it too leaves the line without a task.
    for (const TaskId uid : std::vector(open.begin(), open.end() - 1)) game.set(format("task %d ready", uid));
    const std::string last = game.text("lblText2");
    EXPECT_EQ(last, taskModel::createItem(open.back()).name);
    game.set(format("task %d ready", open.back()));
    ASSERT_TRUE(taskModel().getTaskByType3(TaskKind::Daily).empty() &&
                taskModel().getTaskByType3(TaskKind::Achievement).empty());
    EXPECT_EQ(game.text("lblText2"), last) << "no task is left for the second line, which keeps its last";
    EXPECT_TRUE(game.shows("spGreen1"));
}

TEST(QuickTasks, TheSecondLineLowersACountThatReachedItsTotalByOne) {
    // A count below its total is shown as it is, so 3 of 5 reads 3/5. At or above the total one is
    // taken off: 5 of 5 reads 4/5 and 7 of 5 reads 6/5. With 0 of 0 nothing is taken off, so the
    // count does not turn negative.
    for (const auto& [done, total, shown] :
         {std::tuple{3, 5, "3/5"}, {5, 5, "4/5"}, {7, 5, "6/5"}, {0, 0, "0/0"}, {0, 1, "0/1"}}) {
        SCOPED_TRACE(shown);
        Game game;
        const TaskRecords daily = taskModel().getTaskByType3(TaskKind::Daily);
        ASSERT_FALSE(daily.empty());
        const TaskId second = daily.front().uid;
        // The pin gives the chosen count for the second line's task alone and returns nothing for
        // other tasks. Both values are copied into the lambda, which is called later, when the
        // lines are drawn.
        game.pin<&TaskData::GetTaskDoneCount>(
            [=, done = done](TaskId uid) { return uid == second ? std::optional(done) : std::nullopt; });
        game.pin<&TaskData::GetTaskTotalCount>(
            [=, total = total](TaskId uid) { return uid == second ? std::optional(total) : std::nullopt; });
        // The lines were filled before the pins were set, so they are asked to read their tasks
        // again.
        brik::send(g_Event.task.update);
        game.wait(0.2);
        ASSERT_EQ(game.text("lblText2"), taskModel::createItem(second).name);
        EXPECT_EQ(game.text("lblStatus2"), shown);
    }
}

TEST(QuickTasks, TheTutorialKeepsItOpenAndItsSecondLineInert) {
    Game game;
    game.set("flag 57 0");
    game.set(format("task %d taken", eliteHunter));
    // Three seconds after such a refresh the panel would otherwise fold; 3.5 seconds go past that,
    // and it must still be open.
    game.wait(3.5);
    game.tap("btnLine2");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Home);
    EXPECT_EQ(g_GetQuickTaskStatus(), QuickTaskStatus::Open);
}

TEST(TaskServer, TheDownloadReportsEachStageAndReadiesItsTask) {
    Game game;
    game.set("task 1000 open");
    // Five seconds would be enough for a large part of a download, so a size of zero afterwards
    // means that none was running.
    game.wait(5);
    EXPECT_FALSE(isTaskFinish(task::download)) << "the home page's quiet download does not count";
    EXPECT_EQ(kivDocInfo->getAlreadyDownloadSize(), 0) << "nor does it start before the player asks";
    // This is the call that the dialog's confirming tap makes; the journal writes it as
    // beginDownloadTask(0, 1).
    kivDocInfo->beginDownloadTask(false, true);
    game.wait(1);
    EXPECT_GT(kivDocInfo->getAlreadyDownloadSize(), 0);
    // The downloaded size is in bytes and the total in megabytes, hence the factor. One second in,
    // the download must have begun but not ended.
    EXPECT_LT(kivDocInfo->getAlreadyDownloadSize(), kivDocInfo->getTotalDownloadSize() * 1024 * 1024);
    game.wait(5);
    for (const char* event : {"kiv_task_download", "kiv_download_decompress", "kiv_uncompress_succ"}) {
        // Progress may be reported many times in one download, so each event is required at least
        // once and not exactly once.
        EXPECT_GE(game.logged(event), 1) << event;
    }
    EXPECT_TRUE(isTaskFinish(task::download));
}

}  // namespace
}  // namespace kiv
