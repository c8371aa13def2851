#include "client/mvc/modules/modules.h"
#include "client/mvc/modules/task/go_to.h"
#include "client/mvc/modules/task/view/quickTask.h"
#include "client/mvc/modules/task/view/taskAwardView.h"
#include "client/mvc/modules/task/view/taskView.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int pageZ = 1;
constexpr int popupOnPageZ = 999;
constexpr int popupOnSceneZ = 999999;

/// Runs the task page and the quick-task panel, and answers the claims of both.
class TaskController final : public brik::Controller {
public:
    TaskController() {
        action(g_Event.task.open, &TaskController::action_task_open_);
        action(g_Event.task.openQuick, &TaskController::action_task_openQuick_);
        action(g_Event.task.go, &TaskController::action_task_go_);
        action(g_Event.task.update, &TaskController::action_task_update_);
        action(g_Event.task.download, &TaskController::action_task_download_);
    }

private:
    void action_task_open_(const brik::ModuleNote&) {
        const Handle<Node> area = globals.GameRootScene.nodeScene;
        if (!area) return;
        page_.remove();
        auto page = makeNode<taskView>([](const TaskRecord& record) { go(record.trace_id, record.finishVar1); },
                                       [this](const TaskRecord& record) { claim(page_->model(), record); });
        page->listen(event::taskDone, [this] { onClaimed(); });
        if (!std::exchange(purged_, true)) page->after(0, purgeResourceCaches);
        page_ = area->add(std::move(page), pageZ, g_viewTag::task);
        ShowMainUiButtonControls(MainTab::None, true);
    }

    void action_task_openQuick_(const brik::ModuleNote& note) {
        const auto body = note.bodyAs<QuickTaskBody>();
        if (!body.parent) return;
        auto panel = makeNode<quickTaskView>([this](const TaskRecord& record) { claim(panel_->model(), record); });
        panel->setPosition(body.p);
        panel->listen(event::taskDone, [this] { onClaimed(); });
        panel_ = body.parent->add(std::move(panel));
    }

    void action_task_go_(const brik::ModuleNote& note) {
        const TaskRecord record = taskModel::createItem(note.bodyAs<TaskId>());
        go(record.trace_id, record.finishVar1);
    }

    void action_task_update_(const brik::ModuleNote&) {
        if (page_) {
            page_->model().updateTaskData();
            page_->updateViewByType();
        }
        if (panel_ && panel_->running()) panel_->updateView();
    }

    void action_task_download_(const brik::ModuleNote&) { director().replaceScene(createDownloadScene()); }

    void claim(taskModel& model, const TaskRecord& record) {
        claimAnswered_ = false;
        model.rewardItems = record.rewardItems;
        kivSocket->sendGetTaskReward(record.uid);
    }

    void onClaimed() {
        if (std::exchange(claimAnswered_, true)) return;
        playSound("UI_reward_appear");
        const RewardLines rewards = page_    ? page_->model().rewardItems
                                    : panel_ ? panel_->model().rewardItems
                                             : RewardLines{};
        if (rewards.empty()) return;

        NodePtr popup = createTaskAwardView(rewards, [this] {
            if (!page_ && panel_) dispatch(event::getQuickTaskReward);
        });
        if (!page_) {
            showDialog(std::move(popup), popupOnSceneZ);
            return;
        }
        page_->add(std::move(popup), popupOnPageZ);
        page_->model().fillTaskData();
        page_->updateViewByType();
    }

    Handle<taskView> page_;
    Handle<quickTaskView> panel_;
    /// One reply reaches both the page and the panel under it, and only the first may show a popup.
    bool claimAnswered_ = false;
    bool purged_ = false;
};

}  // namespace

brik::ModuleParts taskModule() { return brik::partsOf<TaskController>(); }

}  // namespace kiv
