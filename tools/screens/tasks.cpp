/*
 * Builds the "tasks" table of callables that open the task page, the activities page and their
 * dialogs. Task entries mostly go through taskPage and activity entries through activitiesOn,
 * while dialogs are created directly. Where an entry needs particular progress, it passes text
 * lines to game.set first and opens the screen afterwards, so the screen comes up with that state
 * in place.
 */
#include "client/tasks/tasks.h"

#include "client/frame/root_scene.h"
#include "client/mvc/modules/task/task.h"
#include "client/mvc/modules/task/view/taskView.h"
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// Opens the task page by event and optionally switches tab. An empty tab, the default, skips the
// tap and leaves the page on whatever it opened with.
void taskPage(Driver& game, std::string_view tab = {}) {
    brik::send(g_Event.task.open);
    // The event only asks for the page, so two frames pass before the tap looks for a tab button
    // by name.
    game.frames(2);
    if (!tab.empty()) game.tap(tab);
    // Runs with or without a tab, so callers can tap or read the layout as soon as this returns.
    game.wait(1);
}

/// The activities page, opened on one activity as the home page's side button would.
void activitiesOn(Driver& game, int activity) {
    // Home is opened first and the activity scene is mounted after it. The main buttons are then
    // set to MainTab::None, since the home page was the last one opened through the driver.
    game.page(raw(PageId::Home));
    mountPage(createWonderfulActivityScene(activity));
    ShowMainUiButtonControls(MainTab::None);
    game.wait(0.5);
}

// Turns an activity number into a function that takes just the driver, so the table can name it
// without a lambda: activities<3> calls activitiesOn(game, 3). The number must be a compile-time
// constant.
template <int activity>
void activities(Driver& game) {
    activitiesOn(game, activity);
}

const ScreenSamples samples("tasks",
                            {
                                {"TeamMission", [](Driver& game) { taskPage(game); }},
                                {"TeamMissionDaily", [](Driver& game) { taskPage(game, "btnDaily"); }},
                                {"TeamMissionDailyEnd",
                                 [](Driver& game) {
                                     // Set before the page opens, so the list already holds the
                                     // taken task when it is scrolled to its end.
                                     game.set("task 201 taken");
                                     taskPage(game, "btnDaily");
                                     game.layout("TeamMission").list("nodeTaskList").scrollTo(Edge::Bottom);
                                 }},
                                {"TeamMissionAchievements", [](Driver& game) { taskPage(game, "btnAchievement"); }},
                                {"TeamMissionBeyond",
                                 [](Driver& game) {
                                     // Both task lines go in before the page opens. No tab is
                                     // passed to taskPage, because the kind is switched through
                                     // the model below.
                                     for (const char* knob : {"task 401 ready", "task 403 open"}) game.set(knob);
                                     taskPage(game);
                                     // The cast is to a reference, so a layout of another type
                                     // throws std::bad_cast instead of yielding null.
                                     auto& page = dynamic_cast<taskView&>(game.layout("TeamMission"));
                                     // updateViewByType takes no argument, so the model must hold
                                     // the new kind before the view is refreshed.
                                     page.model().setType(TaskKind::Beyond);
                                     page.updateViewByType();
                                 }},
                                {"TeamMissionAlone", [](Driver& game) { game.page(raw(PageId::Tasks)); }},
                                {"TaskAward",
                                 [](Driver& game) {
                                     // The award button is tapped on the daily tab, after the wait
                                     // at the end of taskPage.
                                     taskPage(game, "btnDaily");
                                     game.tap("btnGetAward");
                                 }},
                                {"MapOutMainMission", [](Driver& game) { game.page(raw(PageId::Home)); }},
                                {"WeeklyLogin",
                                 [](Driver& game) {
                                     game.set("sign-in 12 due");
                                     showDialog(createWeeklyLoginLayer());
                                 },
                                 Profile::Veteran, 2},
                                {"WeeklyLoginView", [](Driver&) { ShowWeeklyLoginLayer(); }},
                                {"MissionDownloadTips", [](Driver&) { showDialog(createDownloadTips()); }},
                                {"MissionDownloadTipsScene", [](Driver&) { brik::send(g_Event.task.download); }},
                                {"WonderfulActivity", [](Driver& game) { game.page(raw(PageId::Activities)); }},
                                {"WonderfulActivityLadder", activities<2>},
                                {"WonderfulActivityGoToTask", activities<3>},
                                {"WonderfulActivityFirstRecharge",
                                 [](Driver& game) {
                                     // Activities 4 and 5 need a task made ready first, so they
                                     // use lambdas where the others use the activities template.
                                     game.set("task 9040 ready");
                                     activitiesOn(game, 4);
                                 }},
                                {"WonderfulActivityRecharge",
                                 [](Driver& game) {
                                     game.set("task 9050 ready");
                                     activitiesOn(game, 5);
                                 }},
                                {"WonderfulActivityVip", activities<6>},
                                {"WonderfulActivityExchg", activities<7>},
                                {"WonderfulActivityTwoTasks", activities<8>},
                                {"WonderfulActivityVipTip",
                                 [](Driver&) { showDialog(CreateWonderfulActivityVipTip()); }},
                                {"WonderfulActivityVipTipNone",
                                 [](Driver& game) {
                                     // The tip's factory takes no arguments, so the level set
                                     // beforehand is all that tells this entry from the plain one
                                     // and from the one at level 10.
                                     game.set("vip 0");
                                     showDialog(CreateWonderfulActivityVipTip());
                                 }},
                                {"WonderfulActivityVipTipTop",
                                 [](Driver& game) {
                                     game.set("vip 10");
                                     showDialog(CreateWonderfulActivityVipTip());
                                 }},
                            });

}  // namespace
}  // namespace kiv
