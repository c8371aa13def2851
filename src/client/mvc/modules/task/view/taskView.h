#pragma once

#include <functional>

#include "client/frame/page.h"
#include "client/mvc/modules/task/view/taskItemView.h"
#include "client/widgets/lists.h"

namespace kiv {

/// The task page: the tasks of one kind under a bar of kind tabs. It covers the page on show.
class taskView final : public Page {
public:
    using RowHandler = std::function<void(TaskRecord record)>;

    taskView(RowHandler pressedGo, RowHandler pressedGetReward);

    taskModel& model() { return model_; }
    /// Shows the model's current kind anew.
    void updateViewByType();

private:
    void pushItems();
    void addRow(int index);
    void onRowLifted(int index, RowAction action, const Touch& touch);
    void close();

    taskModel model_;
    RowHandler pressedGo_;
    RowHandler pressedGetReward_;
    /// The bar of kind tabs, where the layout has a place for it.
    Layout* tabBar_ = nullptr;
    ListFiller filler_;
    DragWatch drag_{*this};
};

}  // namespace kiv
