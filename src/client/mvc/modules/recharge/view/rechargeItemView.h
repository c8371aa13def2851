#pragma once

#include "client/mvc/modules/base/base.h"
#include "client/mvc/modules/recharge/recharge_m.h"
#include "engine/engine.h"

namespace kiv {

/// One thing for sale on the recharge page or in the limited offer.
class rechargeItemView final : public baseView {
public:
    rechargeItemView(const RechargeRow& row, RechargeTab tab);

    /// Draws the cell anew.
    void init(const RechargeRow& row);

private:
    void showBonus(const std::string& markup);

    RechargeTab tab_;
};

}  // namespace kiv
