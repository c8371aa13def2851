#pragma once

#include "client/mvc/modules/base/base.h"
#include "client/mvc/modules/shopExchange/shopExchange_m.h"

namespace kiv {

/// The equipment icon that stands in a cost icon's place; the next fill takes it away.
inline constexpr int exchangeCostIconTag = 9101;

/// One row of the exchange page: what it gives, what one exchange costs, and whether it can be made now.
class shopExchangeItemView final : public baseView {
public:
    shopExchangeItemView(const ExchangeRow& row, ShopTableId table);

    /// Shows another row, or the same row anew; nothing of the last fill stays.
    void init(const ExchangeRow& row, ShopTableId table);
};

/// Shows a row's goods in the holder, which is emptied first.
void showExchangeGoods(Node& holder, const ExchangeRow& row, bool touchable);
/// Sets a cost's icon, or lays an equipment icon over its place; a replaced icon is restored by the next call.
void showCostIcon(Sprite& icon, const ExchangeCost& cost);

}  // namespace kiv
