#pragma once

#include "client/frame/page.h"
#include "client/mvc/modules/shop/shop_m.h"
#include "client/widgets/dialog.h"
#include "client/widgets/goods_list.h"

namespace kiv {

/// The goods of the normal shop and the market, of the VIP shop, or of the four versus shops.
class shopView final : public Page {
public:
    explicit shopView(ShopTableId table);

private:
    void addTabBar();
    void updateView();
    void showScrollIndicator(bool shown);
    void pushShopItems();
    void updateSoldState(int index);

    void onClickedComodity(int index, const Touch& touch);
    void confirmPurchase();
    void onBought();
    void onClickRefresh();
    void onRestocked();

    shopModel model_;
    GoodsList& listView_;
    Handle<Layout> tabBar_;
    Handle<Dialog> buyDialog_;
};

}  // namespace kiv
