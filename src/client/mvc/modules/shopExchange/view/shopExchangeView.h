#pragma once

#include "client/frame/page.h"
#include "client/mvc/modules/shopExchange/shopExchange_m.h"
#include "client/widgets/goods_list.h"

namespace kiv {

class shopExchangeTipsView;

/// The exchange page of the shop hub: three table buttons, a filter by equipment part and the rows of one table.
class shopExchangeView final : public Page {
public:
    shopExchangeView(g_exchangeType kind, ShopTableId table, bool isInit);

private:
    void initButtons();
    void initFilter();
    void showButtonStates();
    void pushItems();
    void updateItemViews();
    void switchTable(int button);
    void filter(g_shopExchangeFilterType by);

    void onClickedExchange(int position, const Touch& touch);
    void openTips();
    void onBought();
    void onSourceClosed();
    void reportRedPoints();

    shopExchangeModel model_;
    GoodsList& listView_;
    Layout& buttons_;
    Layout& filter_;
    Handle<shopExchangeTipsView> tips_;
};

}  // namespace kiv
