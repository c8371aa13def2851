#pragma once

#include <functional>

#include "client/mvc/modules/shop/shop_m.h"
#include "client/widgets/dialog.h"

namespace kiv {

/// Asks whether, and how often, to buy the model's selected good. The model must outlive it.
class shopBuyView final : public Dialog {
public:
    shopBuyView(shopModel& model, std::function<void()> confirm);

private:
    void onClickAdd();
    void onClickMinus();
    void showPrice(const ShopRow& row);
    void showEquipment(EquipId equipment);
    void updateView();

    shopModel& model_;
};

}  // namespace kiv
