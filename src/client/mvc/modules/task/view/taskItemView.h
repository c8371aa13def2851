#pragma once

#include <functional>

#include "client/mvc/modules/base/base.h"
#include "client/mvc/modules/task/task_m.h"
#include "engine/engine.h"

namespace kiv {

/// What a task's row offers.
enum class RowAction { None, Go, Claim };

struct RowState {
    std::string_view timeline;
    RowAction action = RowAction::None;
    bool operator==(const RowState&) const = default;
};
RowState rowStateOf(const TaskRecord& record);

/// One row of the task page.
class taskItemView final : public baseView {
public:
    /// `lifted` runs when a touch ends on the row's Go or claim area.
    taskItemView(const TaskRecord& record, std::function<void(RowAction action, const Touch& touch)> lifted);

private:
    void showRewards(const RewardLines& rewards);
};

}  // namespace kiv
