/*
 * Runs the small panel that shows two tasks and folds itself away when there is nothing to claim.
 * `fillView` picks a task for each line from the panel's own `taskModel` and notes whether a
 * reward is ready, and the animation methods then decide from that whether the panel stands open
 * or folded. A tap on the first line claims or travels, a tap on the second only travels. The last
 * fold state is also kept outside the view for `g_GetQuickTaskStatus`.
 */
#include "client/mvc/modules/task/view/quickTask.h"

#include "client/mvc/modules/task/go_to.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr Color readyColor{121, 229, 4};
constexpr Color unfinishedColor{255, 255, 255};
constexpr double secondsBeforeFolding = 3;
constexpr TutorialFlag downloadRewardStep = 10;

/// The pages ask for it while no panel is on the scene, too.
struct LastPanel {
    // Written only by `setAnimation`, and kept after the panel is gone.
    std::optional<QuickTaskStatus> status;
};

// Returns a copy, so the lines keep their task when the model's lists are cleared and read again.
std::optional<TaskRecord> first(const TaskRecords& records) {
    if (records.empty()) return std::nullopt;
    return records.front();
}

std::optional<TaskRecord> mostUrgent(taskModel& model) {
    for (const TaskKind kind : tabbedTaskKinds) {
        // Kinds are tried in tab order, so a ready story task beats a ready daily one. The sort
        // puts ready tasks first, and the test before it proves the list is not empty, so `front`
        // is a ready task.
        if (model.IsTaskDoneByType(kind)) return model.getTaskByType2(kind).front();
    }
    // With nothing ready anywhere, the line shows the first story task, if there is one.
    return first(model.getTaskByType2(TaskKind::Story));
}

std::optional<TaskRecord> nextUnfinished(const taskModel& model) {
    std::optional<TaskRecord> daily = first(model.getTaskByType3(TaskKind::Daily));
    return daily ? daily : first(model.getTaskByType3(TaskKind::Achievement));
}

}  // namespace

std::optional<QuickTaskStatus> g_GetQuickTaskStatus() { return shared<LastPanel>().status; }

quickTaskView::quickTaskView(std::function<void(const TaskRecord&)> claim)
    : baseView("MapOutMainMission", Place::AsLaidOut), claim_(std::move(claim)) {
    bind("onClickLine1", [this] { onClickLine1(); });
    bind("onClickLine2", [this] { onClickLine2(); });
    bind("onClickOpen", [] { brik::send(g_Event.task.open); });
    bind("onClickCloseGuild", [this] { fold(); });
    bind("onClickOpenGuild", [this] {
        unfold();
        removeQuickTaskMask();
        dispatch(event::openQuickTaskState);
    });

    // Must come before the animation, which reads the `hasAward_` that is set here.
    fillView();
    normal_setAnimation();
}

void quickTaskView::normal_setAnimation() {
    if (hasAward() || NeedQuickTaskOpen()) {
        unfold();
    } else {
        setAnimation(QuickTaskStatus::Folded, "Close");
    }
}

void quickTaskView::updateView() {
    model_.fillTaskData();
    fillView();
    delay_setAnimation();
}

void quickTaskView::delay_setAnimation() {
    // While the panel has to stay open, it is neither folded nor unfolded here.
    if (NeedQuickTaskOpen()) return;
    if (!hasAward()) {
        after(secondsBeforeFolding, [this] {
            // Checked again when the time is up, because the player may have folded the panel in
            // the meantime.
            if (status_ == QuickTaskStatus::Open) fold();
        });
    } else if (status_ == QuickTaskStatus::Folded) {
        unfold();
    }
}

// A line for which no task is found keeps what it showed, and the task that its tap acts on.
void quickTaskView::fillView() {
    node("spGreen1").hide();
    node("spWhite1").hide();
    // Cleared first, so that finding no task counts as having no reward.
    hasAward_ = false;
    if (const std::optional<TaskRecord> found = mostUrgent(model_)) {
        first_ = found;
        hasAward_ = found->ready();
        node(hasAward_ ? "spGreen1" : "spWhite1").show();
        showLine(1, found->name, hasAward_ ? language(5394) : format("%d/%d", found->doneCount, found->totalCount),
                 hasAward_ ? readyColor : unfinishedColor);
    }
    if (const std::optional<TaskRecord> found = nextUnfinished(model_)) {
        second_ = found;
        label("lblText2").setText(found->name);
        // A task that stands at 3 of 3 without being ready reads 2/3 here.
        label("lblStatus2").setText(format("%d/%d", found->countShortOfTotal(), found->totalCount));
    }
}

void quickTaskView::showLine(int line, const std::string& name, const std::string& state, Color color) {
    label(format("lblText%d", line)).setText(name);
    label(format("lblStatus%d", line)).setText(state);
    label(format("lblText%d", line)).setColor(color);
    label(format("lblStatus%d", line)).setColor(color);
}

// Changes the view's state, the shared copy and the two buttons together, so that just one of the
// buttons shows at a time.
void quickTaskView::setAnimation(QuickTaskStatus status, std::string_view timeline) {
    status_ = status;
    shared<LastPanel>().status = status;
    node("btnCloseGuild").setVisible(status == QuickTaskStatus::Open);
    node("btnOpenGuild").setVisible(status == QuickTaskStatus::Folded);
    play(timeline);
}

void quickTaskView::onClickLine1() {
    if (!first_) return;
    globals.GuideIsValid = true;
    globals.IsInGuide = false;
    if (first_->ready()) {
        if (isTaskFinish(task::download)) completeTutorialStep(downloadRewardStep);
        claim_(*first_);
    } else if (!NeedQuickTaskOpen() || !globals.GlobalCilck) {
        go(first_->trace_id, first_->finishVar1);
    }
}

void quickTaskView::onClickLine2() {
    // There is no claim here, because `getTaskByType3` leaves ready tasks out. The tap is ignored
    // while the panel must stay open and the guide hooks are on.
    if (second_ && !(NeedQuickTaskOpen() && guideHooksOn())) go(second_->trace_id, second_->finishVar1);
}

}  // namespace kiv
