/*
 * Runs an open shop page: tabs choose a table, the list shows its goods, and a tap on a good opens
 * the buy dialog. shopModel holds the rows, the selection and the pending orders, and the page
 * redraws from it after each change. Confirming checks the purchase and sends it, and nothing is
 * shown as bought until the success event arrives and onBought settles the order. A paid refresh
 * is likewise only requested here; the list is read anew when the restock event comes.
 */
#include "client/mvc/modules/shop/view/shopView.h"

#include "client/mvc/modules/shop/shop.h"
#include "client/mvc/modules/shop/view/shopBuyView.h"
#include "client/mvc/modules/shop/view/shopItemView.h"
#include "client/mvc/modules/shopMain/shopMain.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/widgets/controls.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr int buyDialogZ = 21;
constexpr int shortageDialogZ = 50;
constexpr int resultZ = 99;
constexpr int refreshDialogZ = 9999;
constexpr int goodsWithoutScrolling = 6;

/// The tabs of a group of tables, whose numbers follow on from the first.
struct ShopTabs {
    // Buttons and handlers run in parallel: the entry at place n, from 0, belongs to table first +
    // n.
    std::string_view layout;
    ShopTableId first;
    std::vector<std::string_view> buttons;
    std::vector<std::string_view> handlers;
};

ShopTabs tabsOf(ShopTableId table) {
    if (shopTable::isVersus(table)) {
        return {"ShopPvPButton",
                shopTable::versusWarrior,
                {"btnWarrior", "btnMage", "btnArcher", "btnProp"},
                {"onClickWarrior", "onClickMage", "onClickArcher", "onClickProp"}};
    }
    return {"ShopBuyButton", shopTable::normal, {"btnShop", "btnRandomShop"}, {"onClickedShop", "onClickedRandomShop"}};
}

std::unique_ptr<GoodsList> makeList(ShopTableId table) {
    // The VIP shop has no tabs, so its list is taller.
    const bool tall = table == shopTable::vip;
    auto list = makeNode<GoodsList>(
        Size{250, tall ? 410 : 389},
        GoodsList::Geometry{
            .rowHeight = tall ? 135 : 131.3f, .firstCell = {60, 65}, .columnStep = 106, .touchArea = {98, 124}});
    list->setAnchor({0, 0});
    list->setPosition({0, 9});
    return list;
}

/// Asks before diamonds are spent on a new stock.
class shopRefreshTipView final : public Dialog {
public:
    shopRefreshTipView(ShopTableId table, RefreshTerms terms) : Dialog("GeneralRefresh") {
        label("lblRefreshTime").setText(format("%d/%d", terms.used, terms.allowed));
        label("lblDiamond").setText(terms.cost);
        // The table is captured by value, so the request is for the one shown when the dialog
        // opened, whichever tab is chosen later.
        bind("onClickRefreshYes", [this, table] {
            dismissAtOnce();
            kivSocket->refreshShopMessage(table);
        });
        bind("onClickRefreshNo", [this] { dismissAtOnce(); });
        bind("pressedRefreshClose", [this] { dismissAtOnce(); });
    }
};

}  // namespace

shopView::shopView(ShopTableId table)
    : Page("ShopSale"), model_(table), listView_(node("nodeGoods").add(makeList(table))) {
    // The tab bar has to exist before updateView, which marks the chosen tab on it. Without a bar,
    // as in the VIP shop, that step is skipped.
    if (table != shopTable::vip) addTabBar();
    add(CreateTouchScreenLayer(), TouchScreenLayerZ);
    listView_.attachThumb(node("sprScroll"), node("spPoint"));
    // Decided by the goods of the table that the page opened on; the versus tabs leave it as it is.
    showScrollIndicator(model_.shopNum() > goodsWithoutScrolling);
    updateView();

    bind("onClickRefresh", [this] { onClickRefresh(); });
    listen(event::itemBuySucc, [this] { onBought(); });
    // Only the count of used refreshes rises here; the goods are read again in onRestocked. For a
    // table that is not restocked, setRefreshCount changes nothing.
    listen(event::itemRefreshSucc, [this] { model_.setRefreshCount(model_.getRefreshCount().value_or(0) + 1); });
    listen(event::itemAutoRefreshSucc, [this] { onRestocked(); });
}

void shopView::addTabBar() {
    const ShopTabs tabs = tabsOf(model_.type());
    tabBar_ = node("nodeButton").add(makeNode<Layout>(tabs.layout));
    ShopTableId table = tabs.first;
    for (const std::string_view handler : tabs.handlers) {
        // Each handler captures its own table number, and the outer one then moves on. With three
        // tabs they get first, first + 1 and first + 2.
        tabBar_->bind(handler, [this, table = table++] {
            model_.setShopType(table);
            updateView();
        });
    }
}

void shopView::updateView() {
    const ShopTableId table = model_.type();
    if (tabBar_) {
        const ShopTabs tabs = tabsOf(table);
        // Tabs count from 1, so the group's first table gives 1 and the next gives 2.
        const int chosen = table - tabs.first + 1;
        selectTab(*tabBar_, tabs.buttons, chosen, /*raisedZ=*/10);
        // The others keep the order in which they stand.
        int place = 0;
        for (const std::string_view button : tabs.buttons) {
            // The chosen tab was raised to 10 by selectTab. Giving the others their place again
            // also lowers the tab that was chosen before.
            if (++place != chosen) tabBar_->node(button).setZOrder(place);
        }
    }
    pushShopItems();

    const bool versus = shopTable::isVersus(table);
    if (!versus) showScrollIndicator(table == shopTable::normal);
    node("refreshItem").setVisible(shopTable::isRestocked(table));
    node("spRefresh").setVisible(table != shopTable::vip);
    node("nodeVipM").setVisible(table == shopTable::vip);
    label("lblVipMoneyNum").setText(kivDocInfo->GetItemAmountByType(item::vipCurrency));
    node("nodeDragon").setVisible(versus);
    label("lblDragonNum").setText(kivDocInfo->GetAccountCrystal());
}

void shopView::showScrollIndicator(bool shown) {
    node("sprScroll").setVisible(shown);
    node("spPoint").setVisible(shown);
}

void shopView::pushShopItems() {
    listView_.fill(
        model_.shopNum(),
        [this](int index) { return makeNode<shopItemView>(*model_.getCurShopItemDataByIndex(index), model_.type()); },
        [this](int index, const Touch& touch) { onClickedComodity(index, touch); });
}

void shopView::updateSoldState(int index) {
    // The cast holds because pushShopItems fills the list with shopItemView cells only. Drawing
    // the one cell anew leaves the rest of the list alone.
    auto* cell = static_cast<shopItemView*>(listView_.cell(index));
    if (cell) cell->init(*model_.getCurShopItemDataByIndex(index), model_.type());
}

void shopView::onClickedComodity(int index, const Touch& touch) {
    // The dialog works on the model's selection, so a second tap must not change that while it is
    // open.
    if (buyDialog_) return;
    playSound("UI_click");
    if (touch.position.y > shopTapCeiling) return;
    model_.setSelectedIndex(index);
    if (!model_.getCurShopItemData() || model_.isSoldOut()) return;
    // Sets the count to 1 and also works out the price from realPrice, so the dialog opens with
    // the discounted price even for a market good.
    model_.resetBuyNum();
    buyDialog_ = add(makeNode<shopBuyView>(model_, [this] { confirmPurchase(); }), buyDialogZ);
}

void shopView::confirmPurchase() {
    const PurchaseCheck check = checkPurchase(model_.type(), *model_.getCurShopItemData());
    // With a full bag the dialog stays open under the message, so the player keeps the chosen
    // count. In the other cases it goes before the purchase is sent or the shortage is shown.
    if (check != PurchaseCheck::BagFull) buyDialog_.remove();
    switch (check) {
        case PurchaseCheck::Go: model_.buy(); break;
        case PurchaseCheck::BagFull: showCentred(createGeneralNoCompleted(NoCompletedCode::BagFull), DlgLayerZ); break;
        case PurchaseCheck::GoldShort: add(CreateShopBuyGoldLayer(), shortageDialogZ); break;
        case PurchaseCheck::DiamondsShort: add(CreateGeneralTips2(1), shortageDialogZ); break;
        case PurchaseCheck::CrystalsShort: createGeneralTextTips(language(5646)); break;
        case PurchaseCheck::VipCurrencyShort: createGeneralTextTips(language(5719)); break;
    }
}

void shopView::onBought() {
    // Taken before settle, which reads the table again and may change the number of goods.
    const int goodsBefore = model_.shopNum();
    const std::optional<ShopOrder> order = model_.settle();
    // No order was waiting, so the event has nothing to show on this page.
    if (!order) return;
    playSound("UI_reward_appear");
    // A dialog opened meanwhile shows a count and a row that have just been read anew.
    buyDialog_.remove();

    const ShopTableId table = model_.type();
    // These shops show the player's currency on the page, which updateView writes again. A changed
    // number of goods moves the cells, so the whole list is filled anew.
    if (shopTable::isVersus(table) || table == shopTable::vip || model_.shopNum() != goodsBefore) {
        // Otherwise one cell is enough, and none if the player has moved to another table since
        // ordering.
        updateView();
    } else if (table == order->table) {
        updateSoldState(model_.indexOf(order->row.uid));
    }
    const ShopRow& row = order->row;
    const RewardLine bought{row.itemId, row.itemIconName, row.itemNum, row.itemName, row.itemType};
    // The amount is still that of one purchase; the success view multiplies it by the count.
    add(createShopBuySuccView(order->count, bought, PurchaseMode::Purchase), resultZ);
}

void shopView::onClickRefresh() {
    const RefreshTerms terms = model_.refreshTerms();
    // With 3 allowed, 2 used leaves one more refresh, while 3 used brings up the VIP tips.
    // Diamonds are compared only after that, and exactly the cost is enough.
    if (terms.allowed <= terms.used) {
        const bool market = model_.type() == shopTable::market;
        showDialog(CreateGeneralVipTips(market ? VipTipsKind::MarketRefreshes : VipTipsKind::VipShopRefreshes));
    } else if (kivDocInfo->GetAccountDiamond() < terms.cost) {
        add(CreateGeneralTips2(1), shortageDialogZ);
    } else {
        add(makeNode<shopRefreshTipView>(model_.type(), terms), refreshDialogZ);
    }
}

void shopView::onRestocked() {
    // A table that is not restocked keeps its goods. If the player goes to a restocked one later,
    // setShopType reads it then.
    if (!shopTable::isRestocked(model_.type())) return;
    // An open dialog would buy whatever good now stands at its place.
    buyDialog_.remove();
    // The model is read first, since the cells are built from its rows.
    model_.updateShopItems();
    pushShopItems();
}

}  // namespace kiv
