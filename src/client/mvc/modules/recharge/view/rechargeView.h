#pragma once

#include "client/frame/page.h"
#include "client/mvc/modules/recharge/recharge_m.h"
#include "client/widgets/goods_list.h"

namespace kiv {

/// The real-money page of the shop hub: diamonds and cards on one tab, gift packs on the other.
class rechargeView final : public Page {
public:
    explicit rechargeView(RechargeTab tab);

private:
    void pushItems();
    void onClickedRecharge(int index, const Touch& touch);
    void onBuySucc();
    void onBuyFailed() { model_.endPurchase(); }
    void updateViewAll();

    rechargeModel model_;
    Handle<GoodsList> listView_;
};

}  // namespace kiv
