#pragma once

#include "client/mvc/modules/base/base.h"
#include "client/mvc/modules/shop/shop_m.h"
#include "engine/engine.h"

namespace kiv {

/// One good in the list of a shop page.
class shopItemView final : public baseView {
public:
    shopItemView(const ShopRow& row, ShopTableId table);

    /// Draws the cell anew.
    void init(const ShopRow& row, ShopTableId table);
};

/// Shows a good's icon and amount in the nested item box of a cell or of the buy dialog.
void fillItemBox(Layout& box, const ShopRow& row);
/// The versus and VIP shops show their own currency in the place of the diamond.
void showShopCurrency(Sprite& diamond, ShopTableId table);

}  // namespace kiv
