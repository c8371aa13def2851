/*
 * Shows stamina, gold and diamonds and opens the matching purchase from each + button. The figures
 * are read from kivDocInfo at construction and again on their events, so the bar keeps no copy of
 * the amounts.
 */
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/widgets/badges.h"

namespace kiv {
namespace {

constexpr Color aboveCapColour{37, 206, 255};

class CurrencyBar final : public Layout {
public:
    // The label's own colour is read before showStamina() can change it, so that it can return
    // once stamina is no longer above the cap.
    CurrencyBar() : Layout("TopAttribute"), staminaColour_(label("labelEnergyNum1").color()) {
        showStamina();
        showGold();
        showDiamonds();

        listen(event::stamina, [this] { showStamina(); });
        listen(event::money, [this] { showGold(); });
        listen(event::skillLevelUp, [this] { showGold(); });
        listen(event::diamonds, [this] { showDiamonds(); });
        listen(event::teamAttributeUp, [this] { enablePurchases(false); });
        listen(event::teamAttributeDown, [this] { enablePurchases(true); });

        bind("pressedEnergyAdd", [] {
            playSound("UI_click_pop");
            showDialog(CreateShopBuyVitLayer(StaminaOffer::Asked));
        });
        bind("pressedCoinAdd", [] {
            playSound("UI_click_pop");
            showDialog(CreateShopBuyGoldLayer());
        });
        bind("pressedDiamondAdd", [] {
            playSound("UI_entershop");
            openRecharge();
        });
    }

private:
    void showStamina() {
        const auto [stamina, cap] = kivDocInfo->GetAccountEnergy();
        Label& held = label("labelEnergyNum1");
        held.setText(stamina);
        held.setColor(stamina > cap ? aboveCapColour : staminaColour_);
        label("labelEnergyNum2").setText(format("/%d", cap));
        // Puts the cap right behind the stamina figure, whose width changes with its digits: a
        // figure at x 40 and 22 wide puts the cap at 62. The text must be set before its width is
        // read.
        label("labelEnergyNum2").setX(held.position().x + held.textSize().width);
    }

    void showGold() { label("labelCoinNum").setText(kivDocInfo->GetAccountGold()); }
    void showDiamonds() { label("labelDiamondNum").setText(kivDocInfo->GetAccountDiamond()); }

    void enablePurchases(bool enabled) {
        for (const char* outlet : {"btnEnergyAdd", "btnCoinAdd", "btnDiamondAdd"}) button(outlet).setEnabled(enabled);
    }

    Color staminaColour_;
};

}  // namespace

NodePtr CreateTopAttribute() { return makeNode<CurrencyBar>(); }

}  // namespace kiv
