/*
 * Builds the dialog that offers to buy what a sweep or a polish has run short of. Yes weighs the
 * price against the account's diamonds, then either gives way to the recharge screen or sends the
 * purchase with the waiting action behind it; the purchase event closes the dialog. The item lives
 * in the Yes button's tag, where the price and the choice of action both read it.
 */
#include "client/map/map.h"
#include "client/map/stage_checks.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

/// Buys what an action lacks, and sends the action right behind the purchase: the core takes them in order.
class BuyMissingDialog final : public Dialog {
public:
    BuyMissingDialog(int count, ItemId item, EquipDbid equipment)
        : Dialog("BuySweep"), count_(count), equipment_(equipment) {
        // Must come before price(), which finds the item through this tag.
        button("btnYes").setTag(item);
        label("labelItemName").setText(kivDocInfo->GetItemName(item));
        label("labelSweepNum").setText(kivDocInfo->GetItemAmountByType(item));
        label("labelDiamond1").setText(price());
        label("labelSweep1").setText(count);
        setPicture(node("nodeBigItem"), kivDocInfo->GetItemIcon(item));
        setPicture(node("nodeItem"), kivDocInfo->GetItemIcon(item));

        bind("pressedBuySweepYes", [this] { buy(); });
        bind("pressedBuySweepNo", [this] { cancel(); });
        bind("pressedBuySweepClose", [this] { cancel(); });
        listen(event::itemBuySucc, [this] { dismiss(); });
    }

private:
    ItemId item() const { return button("btnYes").tag(); }
    // The y of the item's effect serves as the price of one: 3 items at 20 come to 60.
    int price() const { return count_ * kivDocInfo->GetItemEffectTypeandValue(item()).y; }

    void buy() {
        playSound("UI_duihuan");
        if (kivDocInfo->GetAccountDiamond() < price()) {
            dismissAtOnce();
            openRecharge();
            return;
        }
        // A second press while the reply is awaited would buy again.
        button("btnYes").setEnabled(false);
        kivSocket->sendShopBuyMessage(shopTable::direct, item(), count_);
        if (item() == item::sweepTicket) {
            sweep();
        } else {
            polish();
        }
    }

    void sweep() const {
        const CastleUid castle = globals.DefaultCastleId;
        const bool elite = kivDocInfo->GetCastleCatlog(castle) == CastleCatalog::Elite;
        // Tickets in hand count along with those being bought: 3 held and 2 bought ask for 5
        // sweeps. A stage outside the elite campaign sends difficulty 0.
        requestSweep(castle, count_ + kivDocInfo->GetItemAmountByType(item()), elite ? globals.EliteChooseIndex : 0);
    }

    // State 1 is identified, and state 0 is rerolled if the piece has no other random attributes.
    // In any other case nothing follows the purchase.
    void polish() const {
        const int identify = kivDocInfo->GetEquipIdentify(equipment_);
        if (identify == 1) {
            kivSocket->SendEquipPolishInfo(equipment_, PolishOp::Identify);
        } else if (identify == 0 && kivDocInfo->GetOtherRandomAttributeAmount(equipment_) == 0) {
            kivSocket->SendEquipPolishInfo(equipment_, PolishOp::Reroll);
        }
    }

    void cancel() {
        dispatch(event::show3D);
        playSound("UI_close");
        dismiss();
    }

    int count_;
    EquipDbid equipment_;
};

}  // namespace

NodePtr CreateBuySweepLayer(int count, ItemId item, EquipDbid equipment) {
    return makeNode<BuyMissingDialog>(count, item, equipment);
}

}  // namespace kiv
