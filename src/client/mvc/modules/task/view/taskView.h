#pragma once

#include <functional>

#include "client/frame/page.h"
#include "client/mvc/modules/task/view/taskItemView.h"
#include "client/widgets/lists.h"

namespace kiv {

/// The task page: the tasks of one kind under a bar of kind tabs. It covers the page on show.
class taskView final : public Page {
public:
    /// `tapped` hears of a tap on a row's Go or claim area.
    explicit taskView(std::function<void(RowAction action, TaskRecord record)> tapped);

    taskModel& model() { return model_; }
    /// Shows the model's current kind anew.
    void updateViewByType();

private:
    void pushItems();
    void addRow(int index);
    void onRowLifted(int index, RowAction action, const Touch& touch);
    void close();

    taskModel model_;
    std::function<void(RowAction, TaskRecord)> tapped_;
    Layout& tabBar_;
    ListFiller filler_;
    DragWatch drag_{*this};
};

}  // namespace kiv
