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
        // One task page at a time: the claims and refreshes answer to the one built last.
        page_.remove();
        auto page = makeNode<taskView>([](const TaskRecord& record) { go(record.trace_id, record.finishVar1); },
                                       [this](const TaskRecord& record) { claim(record); });
        page->listen(event::taskDone, [this] { onClaimed(); });
        cleanUp_(*page);
        page_ = area->add(std::move(page), pageZ, g_viewTag::task);
        ShowMainUiButtonControls(MainTab::None, true);
    }

    void action_task_openQuick_(const brik::ModuleNote& note) {
        const auto body = note.bodyAs<QuickTaskBody>();
        if (!body.parent) return;
        auto panel = makeNode<quickTaskView>([this](const TaskRecord& record) { claim(record); });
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

    static bool granted(const TaskRecord& claim) { return !isTaskFinish(claim.uid); }

    void claim(const TaskRecord& record) {
        // The reply to an earlier claim may have come while no task screen was there to hear it.
        std::erase_if(claims_,
                      [&](const TaskRecord& earlier) { return earlier.uid == record.uid || granted(earlier); });
        // A reward taken already is offered again, but its claim can never be granted: no reply shows its rewards.
        if (record.ready()) claims_.push_back(record);
        kivSocket->sendGetTaskReward(record.uid);
    }

    /// A reply names no task, and reaches both the page and the panel under it. Each granted claim is shown once.
    void onClaimed() {
        const auto answered = std::find_if(claims_.begin(), claims_.end(), granted);
        if (answered == claims_.end()) return;
        const RewardLines rewards = answered->rewardItems;
        claims_.erase(answered);
        playSound("UI_reward_appear");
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
    /// Sent and not shown yet, oldest first.
    TaskRecords claims_;
    FirstPageCleanUp cleanUp_;
};

}  // namespace

brik::ModuleParts taskModule() { return brik::partsOf<TaskController>(); }

}  // namespace kiv
