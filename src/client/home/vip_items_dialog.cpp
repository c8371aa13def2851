/*
 * Lists the VIP experience items held, shows what they add up to, and asks the server to use them
 * all. After a successful use it hands over to the level-up display, unless it is already closing.
 */
#include "client/equipment/equipment.h"
#include "client/home/home.h"
#include "client/screen.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

/// Offers to use every VIP experience item at once.
class VipItemsDialog final : public Dialog {
public:
    VipItemsDialog() : Dialog("ItemVipUse") {
        label("labelInfo1").setText(language(5882));
        label("labelInfo2").setText(language(5883));
        play("normal");

        const std::vector<OwnedItemEntry> held = CheckAllItemVipExp();
        std::vector<NodePtr> rows;
        for (auto entry = held.rbegin(); entry != held.rend(); ++entry) {
            rows.push_back(CreateAllBadgeSale(entry->ItemId));
            // Two items worth 100 and three worth 500 add 1700 in all.
            total_ += entry->Num * kivDocInfo->GetItemEffectTypeandValue(entry->ItemId).y;
        }
        Node& list = node("nodeList");
        fillRowList(list, std::move(rows), {.rowHeight = 30, .rowX = list.size().width / 2, .top = 15});
        label("labelCoinNum").setText(total_);

        bind("pressedEquipSellTipsYes", [this] { useAll(); });
        bind("pressedEquipSellTipsClose", [this] { close(); });
        // Declining also dispatches closeVipLevel, which the close button does not.
        bind("pressedEquipSellTipsNo", [this] {
            close();
            dispatch(event::closeVipLevel);
        });
        listen(event::itemUseSuccess, [this] {
            // A reply that comes while the dialog is closing must not open the level-up display.
            if (closing()) return;
            showDialog(CreateVipLevelUp(level_, exp_, total_));
            dismiss();
        });
    }

private:
    void useAll() {
        // The items are looked up again, as they may have gone since the dialog opened.
        if (CheckAllItemVipExp().empty()) return close();
        playSound("UI_goumai");
        kivSocket->sendUseItemMessage(0, 0, UseMode::AllVipExp);
    }

    void close() {
        playSound("UI_close");
        dismiss();
    }

    // Taken when the dialog is built, so the level-up display gets the standing from before the
    // items were used.
    const int level_ = kivDocInfo->GetVipLevel();
    const int exp_ = kivDocInfo->GetVipExp();
    int total_ = 0;
};

}  // namespace

NodePtr CreateItemVipUse() { return makeNode<VipItemsDialog>(); }

}  // namespace kiv
