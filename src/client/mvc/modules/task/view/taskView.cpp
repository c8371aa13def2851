/*
 * Runs the task page: a tab sets the kind in the model, and the list is emptied and filled again
 * with one row per task of that kind. A touch on a row's button arrives in `onRowLifted`, which
 * looks up the record and hands it to one of the two handlers given at construction. Whoever
 * changes the model from outside must call `updateViewByType` to see the change.
 */
#include "client/mvc/modules/task/view/taskView.h"

#include "client/home/home.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/controls.h"

namespace kiv {
namespace {

constexpr Size rowSize{320, 80};
/// Where a row's bottom centre stands in its place in the list.
constexpr Vec2 rowStand{160, 34};
constexpr int slidingRows = 8;
constexpr int currencyBarZ = 99999;
/// A touch that ends above this line, over the page's own controls, is no tap on a row.
constexpr float tapCeiling = 480;

void presentInvitation() { kivDocInfo->getInfoBySelector(InfoSelector::PresentInvitation); }

}  // namespace

taskView::taskView(RowHandler pressedGo, RowHandler pressedGetReward)
    : Page("TeamMission"), pressedGo_(std::move(pressedGo)), pressedGetReward_(std::move(pressedGetReward)) {
    // The bar, the attributes and the chat are each left out where the layout has no holder for
    // them. `tabBar_` then stays null, so it is tested before use.
    if (Node* holder = find("nodeButton")) {
        tabBar_ = &holder->add(makeNode<Layout>("MissionButton"));
        tabBar_->setX(0);
    }
    if (Node* top = find("nodeMissionTop")) top->add(CreateTopAttribute(), currencyBarZ);
    if (Node* holder = find("nodeTopChat")) {
        if (NodePtr chat = CreateMainHomeChat(2)) holder->setChild(std::move(chat), DlgLayerZ);
    }
    if (tabBar_) {
        const auto bindTab = [this](std::string_view handler, TaskKind kind) {
            tabBar_->bind(handler, [this, kind] {
                // A false result from `setType` leaves the rows and the scroll position as they
                // are.
                if (model_.setType(kind)) updateViewByType();
            });
        };
        bindTab("pressedStory", TaskKind::Story);
        bindTab("pressedDaily", TaskKind::Daily);
        bindTab("pressedAchievement", TaskKind::Achievement);
        bindTab("pressedBeyond", TaskKind::Beyond);
    }
    bind("pressedClose", [this] { close(); });
    updateViewByType();

    swallowTouches();
    listen(event::addInvited, [] {
        if (kivDocInfo->GetSceneType() != SceneType::Invitation) presentInvitation();
    });
    after(0.5, presentInvitation);
}

void taskView::updateViewByType() {
    if (tabBar_) {
        for (const TaskKind kind : tabbedTaskKinds) {
            tabBar_->node(format("spRedPoint%d", kind)).setVisible(model_.IsTaskDoneByType(kind));
        }
        selectTab(*tabBar_, {"btnStory", "btnDaily", "btnAchievement"}, raw(model_.type()));
    }
    pushItems();
}

void taskView::pushItems() {
    const int count = static_cast<int>(model_.getTaskByType(model_.type()).size());
    list("nodeTaskList").clearItems();
    list("nodeTaskList").scrollTo(Edge::Top);
    // The model's item indices lie one above the filler's positions.
    filler_.start(*this, count, [this](int position) { addRow(position + 1); });
}

void taskView::addRow(int index) {
    // The list places the holder, whose size is fixed, which leaves the row inside free to slide.
    NodePtr holder = makeNode<Node>();
    holder->setSize(rowSize);
    Node& row = holder->add(makeNode<taskItemView>(
        *model_.getItemData(index),
        [this, index](RowAction action, const Touch& touch) { onRowLifted(index, action, touch); }));
    row.setAnchor({0.5f, 0});
    row.setPosition(rowStand);
    // The first eight rows start one screen width to the left and come in one after another: row 1
    // waits 0.08 s and row 8 0.64 s, and with 0.1 s for the slide the last lands at 0.74 s. Later
    // rows stand in place at once.
    if (index <= slidingRows) {
        row.setX(rowStand.x - getSceneSize().width);
        row.run(act::sequence({act::delay(index * 0.08), act::moveTo(0.1, rowStand)}));
    }
    list("nodeTaskList").append(std::move(holder));
}

void taskView::onRowLifted(int index, RowAction action, const Touch& touch) {
    // A touch that dragged ends silently, while one above the ceiling still clicks but goes no
    // further.
    if (drag_.moved()) return;
    playSound("UI_click");
    if (touch.position.y > tapCeiling) return;
    animationCache().clear();
    const RowHandler& handler = action == RowAction::Go ? pressedGo_ : pressedGetReward_;
    // Looked up at the time of the touch, not kept from when the row was made; if the model has no
    // record there, nothing is called.
    if (const TaskRecord* record = model_.getItemData(index)) handler(*record);
}

// The siblings are counted first, while the page still has a parent to ask; a count of 1 is the
// page itself.
void taskView::close() {
    // Opened over an empty page area, the page leads home as it closes rather than leave nothing behind.
    const bool coversNothing = parent()->childCount() == 1;
    dispatch(event::closeTackUi);
    remove();
    if (!coversNothing) return;
    mountPage(CreateMainHomeScene());
    ShowMainUiButtonControls(MainTab::Home, false);
}

}  // namespace kiv
