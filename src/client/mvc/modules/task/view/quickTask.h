#pragma once

#include <functional>
#include <optional>

#include "client/mvc/modules/base/base.h"
#include "client/mvc/modules/task/task.h"
#include "client/mvc/modules/task/task_m.h"
#include "engine/engine.h"

namespace kiv {

/// The fold-out panel of the home and map pages. Its first line names the task to deal with first, its second the
/// next unfinished daily task or achievement.
class quickTaskView final : public baseView {
public:
    /// `claim` asks for the reward of a ready task.
    explicit quickTaskView(std::function<void(const TaskRecord& record)> claim);

    /// Reads the tasks again, and opens or folds by what it finds.
    void updateView();

private:
    void fillView();
    /// The state in which the panel starts, and the state after a refresh.
    void normal_setAnimation();
    void delay_setAnimation();
    void showLine(int line, const std::string& name, const std::string& state, Color color);
    void setAnimation(QuickTaskStatus status, std::string_view timeline);
    void unfold() { setAnimation(QuickTaskStatus::Open, "Close to Open"); }
    void fold() { setAnimation(QuickTaskStatus::Folded, "Open to Close"); }
    bool hasAward() const { return hasAward_; }
    void onClickLine1();
    void onClickLine2();

    taskModel model_;
    std::function<void(const TaskRecord&)> claim_;
    std::optional<TaskRecord> first_;
    std::optional<TaskRecord> second_;
    /// Line 1 names a task whose reward is ready.
    bool hasAward_ = false;
    QuickTaskStatus status_ = QuickTaskStatus::Folded;
};

}  // namespace kiv
