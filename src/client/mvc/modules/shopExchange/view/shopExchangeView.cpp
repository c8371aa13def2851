/*
 * Drives the exchange page: it lists the rows of one exchange table as cells, opens a dialog for a
 * tapped row and refreshes itself after an exchange. model_ is the shared state: the table buttons
 * and the filter change its rows, and pushItems then rebuilds the list from them. A tap sets the
 * model's selection, which the dialog reads through its reference to the same model. When the
 * purchase event arrives, onBought settles the order with the model, shows the result and refills
 * the existing cells. The hub learns which tables are payable through reportRedPoints.
 */
#include "client/mvc/modules/shopExchange/view/shopExchangeView.h"

#include "client/guide/guide.h"
#include "client/mvc/modules/shop/shop.h"
#include "client/mvc/modules/shopExchange/view/shopExchangeItemView.h"
#include "client/mvc/modules/shopExchange/view/shopExchangeTipsView.h"
#include "client/mvc/modules/shopMain/shopMain.h"
#include "client/screen.h"
#include "client/widgets/controls.h"

namespace kiv {
namespace {

constexpr int buttonsZ = 3;
constexpr int listZ = 2;
constexpr int tipsZ = 10;
constexpr int resultZ = 99;
// With six rows rightNode stays hidden; a seventh row shows it.
constexpr int rowsWithoutScrolling = 6;
constexpr int cellsSlidingIn = 8;
/// A tap that ends above this line, over the table buttons and the hub, opens nothing.
constexpr float tapCeiling = 410;
constexpr Size cellSize{230, 65};
constexpr int cellTag = 9999999;
constexpr float listWiderBy = 20;
constexpr int guideMaskTag = 6;
constexpr float redPointInset = 3;
constexpr std::array frozenSteps{TutorialFlag{54}, TutorialFlag{55}, TutorialFlag{56}};
constexpr std::array resultGuideSteps{TutorialFlag{58}, TutorialFlag{80}};

// Button n of either row stands for entry n of exchange::tablesOf, so the names must keep the
// order of the tables.
const std::array classButtons{"btnWarrior", "btnMage", "btnArcher"};
const std::array stoneButtons{"btnStone1", "btnStone2", "btnStone3"};

struct FilterButton {
    std::string_view handler;
    g_shopExchangeFilterType filter;
};
constexpr std::array filterButtons{
    FilterButton{"onClickedWeapon", g_shopExchangeFilterType::weapon},
    FilterButton{"onClickedHead", g_shopExchangeFilterType::head},
    FilterButton{"onClickedBody", g_shopExchangeFilterType::body},
    FilterButton{"onClickedTreasure", g_shopExchangeFilterType::treasure},
    FilterButton{"onClickedRing", g_shopExchangeFilterType::ring},
    FilterButton{"onClickedNecklace", g_shopExchangeFilterType::necklace},
    FilterButton{"onClickedItemAll", g_shopExchangeFilterType::all},
};

std::vector<std::string_view> buttonsOf(g_exchangeType kind) {
    const auto& row = kind == g_exchangeType::stone ? stoneButtons : classButtons;
    return {row.begin(), row.end()};
}

// Asked once, in the constructor, so a tutorial step reached later does not change the scrolling
// of an open page.
bool listFrozen() {
    return std::ranges::any_of(frozenSteps, [](TutorialFlag step) { return isTutorialStep(step); });
}

std::unique_ptr<GoodsList> makeList(const Node& holder) {
    // The view is 20 wider than its holder, while the touch area of a cell stays at 230 by 65.
    const Size view{holder.size().width + listWiderBy, holder.size().height};
    auto list = makeNode<GoodsList>(view, GoodsList::Geometry{.columns = 1,
                                                              .rowHeight = cellSize.height,
                                                              .firstCell = cellSize.center(),
                                                              .touchArea = {cellSize.width, cellSize.height},
                                                              .slideIn = cellsSlidingIn,
                                                              .cellTag = cellTag});
    list->setAnchor({0, 0});
    list->setPosition(holder.position());
    return list;
}

}  // namespace

shopExchangeView::shopExchangeView(g_exchangeType kind, ShopTableId table, bool isInit)
    : Page("ShopExchangePan"),
      model_(kind, table),
      listView_(node("nodeList").add(makeList(node("svItems")), listZ)),
      buttons_(node("nodeButton").add(makeNode<Layout>("ShopExchangeButton"), buttonsZ)),
      filter_(node("nodeFilter").add(makeNode<Layout>("ShopExchangeScreen"))) {
    model_.isInit = isInit;
    add(CreateTouchScreenLayer(), TouchScreenLayerZ);
    initButtons();
    initFilter();
    listView_.attachThumb(node("sprScroll"), node("spPoint"));
    // The tutorial points at a cell that must stay where it is.
    listView_.setScrollEnabled(!listFrozen());
    // Comes after the other set-up calls because it fills listView_ and measures the buttons that
    // initButtons has shown and laid out.
    pushItems();

    // Sent on entering rather than from the constructor, since the hub's controller drops a report
    // while it has no frame.
    onEnter([this] { reportRedPoints(); });
    listen(event::itemBuySucc, [this] { onBought(); });
    listen(event::closeResourseGetWay, [this] { onSourceClosed(); });
}

void shopExchangeView::initButtons() {
    for (const auto* outlet : classButtons)
        buttons_.node(outlet).setVisible(model_.mainType() != g_exchangeType::stone);
    for (const auto* outlet : stoneButtons)
        buttons_.node(outlet).setVisible(model_.mainType() == g_exchangeType::stone);
    // The visibility must be settled first: showButtonStates later places the red points by the
    // positions of the buttons.
    buttons_.reflow();
    const auto bindButton = [this](std::string_view handler, int button) {
        buttons_.bind(handler, [this, button] { switchTable(button); });
    };
    bindButton("onClickWarrior", 0);
    bindButton("onClickMage", 1);
    bindButton("onClickArcher", 2);
    bindButton("onClickStone1", 0);
    bindButton("onClickStone2", 1);
    bindButton("onClickStone3", 2);
}

void shopExchangeView::initFilter() {
    const g_exchangeType kind = model_.mainType();
    node("nodeFilter").setVisible(kind != g_exchangeType::stone && kind != g_exchangeType::skill);
    filter_.play("normal");
    filter_.bind("pressedFilter", [this] {
        model_.bExpand = !model_.bExpand;
        filter_.play(model_.bExpand ? "app" : "disapp");
    });
    for (const FilterButton& button : filterButtons) {
        filter_.bind(button.handler, [this, by = button.filter] { filter(by); });
    }
}

// With the panel expanded, a choice flips bExpand to false and plays "disapp", which folds the
// panel up before the list is rebuilt.
void shopExchangeView::filter(g_shopExchangeFilterType by) {
    model_.filterEquipsByType(by);
    model_.bExpand = !model_.bExpand;
    filter_.play(model_.bExpand ? "app" : "disapp");
    pushItems();
}

// `button` counts from 0 and indexes the tables of the current kind unchecked. Outside the stone
// kind, the second and third buttons also remove the guide mask and notify the guide.
void shopExchangeView::switchTable(int button) {
    if (button > 0 && model_.mainType() != g_exchangeType::stone) {
        globals.GuideIsValid = true;
        removeGuideMask(guideMaskTag);
        dispatch(event::exChangeGuideAgant);
    }
    model_.setItemsByType(exchange::tablesOf(model_.mainType())[button]);
    pushItems();
}

void shopExchangeView::showButtonStates() {
    const std::vector<ShopTableId> tables = exchange::tablesOf(model_.mainType());
    // selectTab counts from 1, so a table found at index 1 is passed as 2. The model's table must
    // be one of its kind's tables, or the number falls past the last button.
    const auto selected = std::ranges::find(tables, model_.tagType());
    selectTab(buttons_, buttonsOf(model_.mainType()), static_cast<int>(selected - tables.begin()) + 1, buttonsZ);
    const Node& row = buttons_.node("rowButtons");
    // The buttons' positions count from the row's lower left corner, so that corner is added to
    // them. With the row at (10, 200) and 40 high, the corner is (10, 180); a 100 by 40 button at
    // (60, 20) then gets its point at (117, 217), 3 inside its upper right corner.
    const Vec2 rowCorner = row.position() - Vec2{0, row.size().height / 2};
    const std::vector<std::string_view> shown = buttonsOf(model_.mainType());
    for (int dot = 1; dot <= exchange::tablesPerKind; ++dot) {
        Node& point = buttons_.node(format("spRedPoint%d", dot));
        const Node& button = buttons_.node(shown[dot - 1]);
        point.setPosition(rowCorner + button.position() + Vec2{button.size().width / 2, button.size().height / 2} -
                          Vec2{redPointInset, redPointInset});
        point.setVisible(model_.isEnoughType().contains(tables[dot - 1]));
    }
}

void shopExchangeView::pushItems() {
    showButtonStates();

    const int rows = static_cast<int>(model_.getCurItems().size());
    node("rightNode").setVisible(rows > rowsWithoutScrolling);
    listView_.fill(
        rows,
        [this](int position) {
            // List positions count from 1, row indices from 0. The row is read from the model when
            // the cell is made, not captured beforehand.
            return makeNode<shopExchangeItemView>(model_.getCurItems()[position - 1], model_.tagType());
        },
        [this](int position, const Touch& touch) { onClickedExchange(position, touch); });
}

// Refills cells in place and neither adds nor removes any, so it suits changed row data; a
// different set of rows needs pushItems.
void shopExchangeView::updateItemViews() {
    showButtonStates();
    const std::vector<ExchangeRow>& rows = model_.getCurItems();
    for (int position = 1; position <= std::ssize(rows); ++position) {
        // The cast holds because pushItems makes only shopExchangeItemView cells; a position
        // without a cell gives null and is skipped.
        if (auto* cell = static_cast<shopExchangeItemView*>(listView_.cell(position))) {
            cell->init(rows[position - 1], model_.tagType());
        }
    }
}

void shopExchangeView::onClickedExchange(int position, const Touch& touch) {
    // One dialog at a time: taps are ignored while tips_ refers to one. A touch at exactly 410
    // still counts.
    if (tips_ || touch.position.y > tapCeiling) return;
    globals.GuideIsValid = true;
    removeGuideMask(guideMaskTag);
    model_.setIsExchangeAll(false);
    // The selection must be set before the check, because getItemData returns the selected row. An
    // empty or spent row therefore stays selected but opens nothing.
    model_.setSelectedIndex(position);
    const ExchangeRow& row = model_.getItemData();
    if (row.uid_ == 0 || row.spent()) return;
    // Unlike the index, the uid still names the row after the rows are reloaded; onSourceClosed
    // relies on it.
    model_.selectedUid = row.uid_;
    openTips();
}

void shopExchangeView::openTips() { tips_ = add(makeNode<shopExchangeTipsView>(model_), tipsZ); }

void shopExchangeView::onBought() {
    // Without an order to settle, the event is ignored and nothing is shown.
    const std::optional<ExchangeOrder> order = model_.settle();
    if (!order) return;
    playSound("UI_reward_appear");
    const ExchangeRow& row = order->row;
    const RewardLine got{row.itemId, row.itemIconName, row.itemNum, row.itemName, row.itemType};
    Node& result = add(createShopBuySuccView(order->count, got, PurchaseMode::Exchange), resultZ);
    // The result may exit while the page itself is going away, so the handle is tested before
    // model_ is touched.
    result.onExit([this, alive = Handle<Node>(*this)] {
        if (!alive) return;
        model_.resultDismissed();
        if (std::ranges::any_of(resultGuideSteps, [](TutorialFlag step) { return isTutorialStep(step); })) {
            dispatch(event::exChangeGuideInfo);
        }
    });
    updateItemViews();
    reportRedPoints();
}

void shopExchangeView::onSourceClosed() {
    model_.updateItemsData();
    updateItemViews();
    // After the reload the selected index may hold another row: if the chosen one moved from place
    // 3 to 2, it is found again by its uid. This must precede the dialog's refresh, which shows
    // the selected row.
    if (model_.getItemData().uid_ != model_.selectedUid) model_.setSelectedIndexByUid(model_.selectedUid);
    if (tips_) tips_->refresh();
    reportRedPoints();
}

// isInit goes along because the hub picks the delay before showing the points by it.
void shopExchangeView::reportRedPoints() {
    brik::send(g_Event.shopMain.updateRedPoints, ShopRedPointsBody{model_.isEnoughType(), model_.isInit});
}

}  // namespace kiv
