#pragma once

#include "client/mvc/modules/base/base.h"
#include "client/mvc/modules/gift/gift_model.h"
#include "client/widgets/lists.h"

namespace kiv {

/// The mail box's page. It shows the model; the controller binds its buttons.
class GiftView final : public baseView {
public:
    explicit GiftView(const GiftModel& model);

    std::function<void(int mailId)> onClickDetail;
    std::function<void(int position)> onClickGetReward;

    MailTab tab() const { return tab_; }
    /// Shows a tab's list anew.
    void updateView(MailTab tab, bool playTimeline = true);
    /// Gives a row, counted from 0, its read look.
    void updateItemView(int row);
    void deleteItemView(int row);
    void updateRedPoint();

private:
    void addRow(int position);

    const GiftModel& model_;
    MailTab tab_ = MailTab::Letters;
    ListFiller filler_;
};

/// An open letter, with the buttons `onClickDelete` and `onClickCloseTips` still to be bound.
std::unique_ptr<Layout> createGiftTips(const MailEntry& entry);

}  // namespace kiv
