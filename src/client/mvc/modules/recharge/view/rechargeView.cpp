/*
 * Shows one recharge tab as a page. Its `rechargeModel` supplies the rows, a `GoodsList` shows
 * them as `rechargeItemView` cells, and a tap goes to the model's `buy`. The outcome arrives later
 * as one of two store events; after a success the rows are read again and the cells redrawn or
 * rebuilt.
 */
#include "client/mvc/modules/recharge/view/rechargeView.h"

#include "client/mvc/modules/recharge/view/rechargeItemView.h"
#include "client/mvc/modules/shopMain/shopMain.h"
#include "client/screen.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

// The scroll bar appears from the seventh row on.
constexpr int rowsWithoutScrolling = 6;

struct Placement {
    GoodsList::Geometry cells;
    /// How far right of the middle the scroll bar's holder stands.
    float rightNodeShift;
};

/// A cell's lower left corner stands at its first place plus its column times the step and the gap.
constexpr float cellGap = 20;
constexpr Vec2 byCorner{0, 0};
// The step is 86 + 20 = 106, so cells start at x 60, 166, 272 and so on.
constexpr Placement normalPlacement{
    {.rowHeight = 135, .firstCell = {60, 65}, .columnStep = 86 + cellGap, .cellAnchor = byCorner}, 110};
// Here the step is 130 + 20 = 150, with cells at x 75, 225, 375 and so on.
constexpr Placement giftPlacement{
    {.rowHeight = 185, .firstCell = {75, 95}, .columnStep = 130 + cellGap, .cellAnchor = byCorner}, 190};

}  // namespace

rechargeView::rechargeView(RechargeTab tab) : Page("ShopSale"), model_(tab) {
    const Placement& placement = tab == RechargeTab::Normal ? normalPlacement : giftPlacement;
    // The tab's number is part of the node name: `Normal` gives "nodeBg1" and `Gift` "nodeBg2".
    // Renumbering `RechargeTab` would break this and the list holder below.
    node(format("nodeBg%d", tab)).show();
    add(CreateTouchScreenLayer(), TouchScreenLayerZ);
    node("nodeDragon").hide();
    node("refreshItem").hide();
    node("rightNode").setX(size().width / 2 + placement.rightNodeShift);

    Node& holder = node(format("nodeList%d", tab));
    listView_ = holder.add(makeNode<GoodsList>(holder.size(), placement.cells));
    listView_->setAnchor({0, 0});
    // The model read its rows in its own constructor, so the count is ready here.
    const bool scrolls = model_.getItemsNum() > rowsWithoutScrolling;
    node("sprScroll").setVisible(scrolls);
    node("spPoint").setVisible(scrolls);
    listView_->attachThumb(node("sprScroll"), node("spPoint"));
    pushItems();

    listen(event::itemBuySucc, [this] { onBuySucc(); });
    listen(event::itemBuyFailure, [this] { onBuyFailed(); });
}

void rechargeView::pushItems() {
    listView_->fill(
        model_.getItemsNum(),
        [this](int index) {
            // The pointer is used unchecked: the list is given `getItemsNum` as its size, and both
            // sides count from 1.
            auto cell = makeNode<rechargeItemView>(*model_.getItemData(index), model_.viewTag());
            cell->setTag(g_viewTag::listViewItemTag + index);
            return cell;
        },
        [this](int index, const Touch& touch) { onClickedRecharge(index, touch); });
}

void rechargeView::onClickedRecharge(int index, const Touch& touch) {
    // Taps above this height do not count as taps on a row.
    if (touch.position.y > shopTapCeiling) return;
    playSound("UI_click");
    model_.buy(index);
}

void rechargeView::onBuySucc() {
    playSound("UI_reward_appear");
    // False when the purchase was not started from this page. The sound has played by then, but
    // the message and the new reading are left out.
    if (!model_.endPurchase()) return;
    createGeneralTextTips(language(5369));
    // Taken before the rows are read again, since `setItemsData` replaces them.
    const int rowsBefore = model_.getItemsNum();
    model_.setItemsData();
    // Rows shown again in the cells they had would put a row in another's cell once their number changed.
    if (model_.getItemsNum() == rowsBefore) {
        updateViewAll();
    } else {
        pushItems();
    }
}

void rechargeView::updateViewAll() {
    for (int index = 1; index <= model_.getItemsNum(); ++index) {
        // An index without a cell is passed over. The cast holds because `pushItems` fills the
        // list with `rechargeItemView` cells only.
        if (auto* cell = static_cast<rechargeItemView*>(listView_->cell(index))) cell->init(*model_.getItemData(index));
    }
}

}  // namespace kiv
