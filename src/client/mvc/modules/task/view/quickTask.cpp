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
    std::optional<QuickTaskStatus> status;
};

/// Taken tasks come last in every order, so nothing but taken ones follows a taken one.
std::optional<TaskRecord> firstOpen(const TaskRecords& records) {
    if (records.empty() || records.front().taken()) return std::nullopt;
    return records.front();
}

std::optional<TaskRecord> mostUrgent(taskModel& model) {
    for (const TaskKind kind : tabbedTaskKinds) {
        if (model.IsTaskDoneByType(kind)) return model.getTaskByType2(kind).front();
    }
    return firstOpen(model.getTaskByType2(TaskKind::Story));
}

std::optional<TaskRecord> nextUnfinished(const taskModel& model) {
    std::optional<TaskRecord> daily = firstOpen(model.getTaskByType3(TaskKind::Daily));
    return daily ? daily : firstOpen(model.getTaskByType3(TaskKind::Achievement));
}

}  // namespace

std::optional<QuickTaskStatus> g_GetQuickTaskStatus() { return shared<LastPanel>().status; }

quickTaskView::quickTaskView(std::function<void(const TaskRecord&)> claim)
    : baseView("MapOutMainMission", Place::AsLaidOut),
      claim_(std::move(claim)),
      restingTexts_{label("lblText1").text(), label("lblText2").text()},
      restingColor_(label("lblText1").color()) {
    bind("onClickLine1", [this] { onClickLine1(); });
    bind("onClickLine2", [this] { onClickLine2(); });
    bind("onClickOpen", [] { brik::send(g_Event.task.open); });
    bind("onClickCloseGuild", [this] { fold(); });
    bind("onClickOpenGuild", [this] {
        unfold();
        removeQuickTaskMask();
        dispatch(event::openQuickTaskState);
    });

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
    if (NeedQuickTaskOpen()) return;
    if (!hasAward()) {
        after(secondsBeforeFolding, [this] {
            if (status_ == QuickTaskStatus::Open) fold();
        });
    } else if (status_ == QuickTaskStatus::Folded) {
        unfold();
    }
}

void quickTaskView::fillView() {
    first_ = mostUrgent(model_);
    second_ = nextUnfinished(model_);
    node("spGreen1").setVisible(hasAward());
    node("spWhite1").setVisible(first_ && !hasAward());

    const TaskRecord first = first_.value_or(TaskRecord{});
    if (hasAward()) {
        showLine(1, first_, language(5394), readyColor);
    } else {
        showLine(1, first_, format("%d/%d", first.doneCount, first.totalCount), unfinishedColor);
    }
    const TaskRecord second = second_.value_or(TaskRecord{});
    showLine(2, second_, format("%d/%d", second.countShortOfTotal(), second.totalCount), restingColor_);
}

void quickTaskView::showLine(int line, const std::optional<TaskRecord>& record, const std::string& state, Color color) {
    Label& name = label(format("lblText%d", line));
    Label& status = label(format("lblStatus%d", line));
    name.setText(record ? record->name : restingTexts_[line - 1]);
    status.setText(record ? state : "");
    name.setColor(record ? color : restingColor_);
    status.setColor(name.color());
}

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
    if (second_ && !(NeedQuickTaskOpen() && guideHooksOn())) go(second_->trace_id, second_->finishVar1);
}

}  // namespace kiv
