#pragma once

#include "client/mvc/modules/shopExchange/shopExchange_m.h"
#include "client/widgets/dialog.h"

namespace kiv {

/// Asks whether, and how often, to exchange the model's selected row; on a stone row it offers the one-key chain
/// exchange. The model must outlive it.
class shopExchangeTipsView final : public Dialog {
public:
    explicit shopExchangeTipsView(shopExchangeModel& model);

    /// Fills the dialog for the selected row at that count.
    void init(int count);
    /// Shows the selected row as the game core now has it; in one-key mode, with a new plan.
    void refresh();

private:
    void AllExchangePreview();
    void showCurrency(const ExchangeRow& row, int count);
    void showMaterials(const ExchangeRow& row, int count);
    void step(bool up);
    void onClickMax();
    void onClickExchangeAll();
    void planAndShow();
    void onClickEquip();
    void onClickProp(int place);
    void onClickYes();

    shopExchangeModel& model_;
    std::vector<ExchangeCost> materials_;
};

}  // namespace kiv
