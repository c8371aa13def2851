/*
 * Lets the player choose how many of one stamina item to use and sends that amount to the server.
 * Changes of amount go through setAmount, which keeps the count and the stamina total on screen in
 * step. The owned count is read once, on opening, and the dialog closes when the stamina event
 * arrives.
 */
#include "client/home/home.h"
#include "client/screen.h"
#include "client/widgets/controls.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_use.h"

namespace kiv {
namespace {

class StaminaDialog final : public Dialog {
public:
    explicit StaminaDialog(ItemId item) : Dialog("UseVitalityTips"), owned_(kivDocInfo->GetItemAmountByType(item)) {
        // The tag is where use and setAmount find the item, so it must be set before setAmount(1)
        // below.
        button("btnUse").setTag(item);
        label("labelName").setText(kivDocInfo->GetItemName(item));
        label("labelDescribleUp").setText(kivDocInfo->GetItemDescrible(item));
        setPicture(node("nodePicture"), kivDocInfo->GetItemIcon(item));
        label("labelTipHave").setText(language(5325));
        label("labelLocalNum").setText(owned_);
        label("labelUseNum2").setText(format("/%d", owned_));
        label("labelUseInfo").setText(language(5728));
        setAmount(1);

        // With 3 owned, adding at 3 stays at 3, and taking away at 1 stays at 1.
        addHoldToRepeat(node("nodeAdd"), [this] { setAmount(amount_ < owned_ ? amount_ + 1 : amount_); });
        addHoldToRepeat(node("nodeMinus"), [this] { setAmount(amount_ > 1 ? amount_ - 1 : amount_); });
        bind("pressedUseVitalityMax", [this] { setAmount(owned_); });
        bind("pressedUseVitalityButtonUse", [this] { use(); });
        bind("pressedUseVitalityClose", [this] {
            playSound("UI_close");
            close();
        });
        onTouchOutside([this] { close(); }, "nodeUseVitalityReck");
        listen(event::stamina, [this] { close(); });
    }

private:
    // The shared guard holds Use until the reply or refusal: a second press would use the amount twice.
    void use() {
        const ItemId item = button("btnUse").tag();
        if (!item::staminaItems.contains(item)) return;
        kivSocket->sendUseItemMessage(item, amount_, UseMode::Counted);
    }

    void setAmount(int amount) {
        amount_ = amount;
        label("labelUseNum1").setText(amount);
        // Widened before the product, which could overflow an int: 3 items of 60 show 180.
        label("labelUseInfoNum").setText(std::int64_t{amount} * staminaIn(button("btnUse").tag()));
    }

    void close() { dismissShowing3D(*this); }

    int owned_;
    int amount_ = 1;
};

}  // namespace

NodePtr CreateUseVitalityTips(ItemId item) { return makeNode<StaminaDialog>(item); }

}  // namespace kiv
