/*
 * Runs the two dialogs that trade diamonds for gold and for stamina. A constant Trade record gives
 * the shared base class its outlet names and ShopData getters, so the base never has to ask which
 * twin it is. A press of Yes is checked against the VIP limit and then against the diamonds held;
 * it either sends the request or closes the dialog in favour of the VIP tips or the recharge page.
 * The success event then brings the labels up to date, after which the gold dialog stays and the
 * stamina dialog leaves.
 */
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

/// The day's last purchase of either kind, whatever the VIP level allows.
constexpr int purchaseCap = 50;
constexpr int countUnknown = -1;
constexpr int highestCrit = 5;

/// What tells the twin dialogs apart.
struct Trade {
    DailyPurchase kind;
    std::string_view layout;
    std::string_view yesButton;
    std::string_view closeButton;
    std::string_view gainLabel;
    std::string_view tipAtCap;
    VipRightKind right;
    VipTipsKind vipTips;
    // Member pointers, called on the one ShopData object. `price` and `gain` take the ordinal of a
    // purchase: after 3 purchases, nextPrice() asks for price(4) and lastGain() for gain(3).
    int (ShopData::*count)();
    int (ShopData::*price)(int);
    int (ShopData::*gain)(int);
};

constexpr Trade goldTrade{DailyPurchase::Gold,
                          "ShopBuyGold",
                          "btnYes",
                          "btnClose",
                          "labelCoin",
                          "labelTip2",
                          VipRightKind::GoldPurchases,
                          VipTipsKind::GoldPurchases,
                          &ShopData::GetGoldBuyedNum,
                          &ShopData::GetDiamondConsumeForBuyGold,
                          &ShopData::GetBuyGoldExchangeCoinValue};
constexpr Trade staminaTrade{DailyPurchase::Stamina,
                             "ShopBuyVit",
                             "btnVitYes",
                             "btnVitClose",
                             "labelVitality",
                             "labelTip4",
                             VipRightKind::StaminaPurchases,
                             VipTipsKind::StaminaPurchases,
                             &ShopData::GetStaminaBuyedNum,
                             &ShopData::GetDiamondConsumeForBuyVitality,
                             &ShopData::GetBuyVitalityExchangeVitalityValue};

/// Trades diamonds for gold or stamina, at a price that rises with each purchase of the day.
class TradeDialog : public Dialog {
protected:
    // Handler names are built from the layout's name, so "ShopBuyGold" gives
    // "pressedShopBuyGoldYes", "pressedShopBuyGoldNo" and "pressedShopBuyGoldClose". The virtual
    // sent() and leave() are reached only from presses, when the derived object is complete; a
    // direct call in this constructor would run the base versions.
    explicit TradeDialog(const Trade& trade) : Dialog(trade.layout), trade_(trade) {
        button(trade.closeButton).setDownSound("UI_close");
        bind(format("pressed%sYes", trade.layout), [this] { buy(); });
        for (const char* answer : {"No", "Close"}) {
            bind(format("pressed%s%s", trade.layout, answer), [this] {
                playSound("UI_close");
                leave();
            });
        }
        refresh();
    }

    // Runs just after a request has gone out.
    virtual void sent() {}
    virtual void leave() { dismiss(); }

    int purchases() const { return (shops().*trade_.count)(); }
    int nextPrice() const { return (shops().*trade_.price)(purchases() + 1); }
    int lastGain() const { return (shops().*trade_.gain)(purchases()); }

    void refresh() {
        const int made = purchases();
        showUnlessZero("labelDiamond", nextPrice());
        showUnlessZero(trade_.gainLabel, (shops().*trade_.gain)(made + 1));
        // Without a count, the button and the tips keep the state they have.
        if (made == countUnknown) return;
        // With 3 purchases made and a VIP limit of 10 this reads "3/10". The button goes by
        // purchaseCap instead: at the VIP limit but below 50 it stays visible, so that buy() can
        // answer with the VIP tips.
        label("labelBuyNum").setText(format("%d/%d", made, dailyLimit()));
        node(trade_.yesButton).setVisible(made < purchaseCap);
        node("nodeTipsBelowCap").setVisible(made < purchaseCap);
        node(trade_.tipAtCap).setVisible(made >= purchaseCap);
        if (made >= purchaseCap) reflow();
    }

    // A zero leaves the label's present text alone.
    void showUnlessZero(std::string_view outlet, int value) {
        if (value != 0) label(outlet).setText(value);
    }

private:
    static ShopData& shops() { return *kivDocInfo; }
    int dailyLimit() const { return vipRight(trade_.right); }

    void buy() {
        // The limit comes before the price, so a player at the limit gets the VIP tips even when
        // diamonds are short too. An equal count is already refused: a limit of 3 lets purchases
        // go out at counts 0, 1 and 2.
        if (dailyLimit() <= purchases()) {
            playSound("UI_error");
            showDialog(CreateGeneralVipTips(trade_.vipTips));
            dismissAtOnce();
        } else if (nextPrice() <= kivDocInfo->GetAccountDiamond()) {
            playSound("UI_duihuan");
            // The request names the ordinal of the purchase, the same one that nextPrice() was
            // asked about. No balance or count is changed here.
            kivSocket->SendBuyGoldStaminaInfo(purchases() + 1, trade_.kind);
            sent();
        } else {
            playSound("UI_entershop");
            dismissAtOnce();
            openRecharge();
        }
    }

    // A reference, so the record must outlive the dialog; goldTrade and staminaTrade last as long
    // as the program.
    const Trade& trade_;
};

/// Stays open for further purchases. Yes stays enabled, but its press gate holds a second press until the reply: the
/// same purchase would be asked for, and paid, twice.
class BuyGoldDialog final : public TradeDialog {
public:
    BuyGoldDialog() : TradeDialog(goldTrade) {
        listen(event::buyGoldSuccess, [this] { bought(); });
    }

private:
    void bought() {
        if (closing()) return;
        refresh();
        const int crit = kivDocInfo->GetGoldBuyedBonus();
        // A bonus of 3 on a gain of 20000 plays "Crit3" and shows 60000. A bonus of 1 plays "buy1"
        // and shows the plain gain; one outside 1 to 5 also plays "buy1" but leaves GoldNum as it
        // was.
        const bool known = crit >= 1 && crit <= highestCrit;
        play(known && crit > 1 ? format("Crit%d", crit) : "buy1");
        if (known) showUnlessZero("GoldNum", lastGain() * crit);

        const FrameAnimationPtr coins = GetCacheAnimation("duang_ui_t_djs_1.plist", "duang_ui_t_djs_", 29);
        coins->delay = 1.0 / 30;
        // The animation of the previous purchase may still be running on this sprite, and both
        // would then set its frames.
        sprite("spriteEffect").stopActions();
        sprite("spriteEffect").run(act::animate(*coins));
    }
};

class BuyStaminaDialog final : public TradeDialog {
public:
    explicit BuyStaminaDialog(StaminaOffer mode) : TradeDialog(staminaTrade) {
        std::string tip = language(5333);
        // Only the last percent sign gives way to the price, so a price of 50 puts "50" in its
        // place. A text without one is shown unchanged.
        const auto place = tip.rfind('%');
        if (place != std::string::npos) tip.replace(place, 1, format("%d", nextPrice()));
        for (const char* outlet : {"labelTip1", "labelTip2", "labelTip3"}) label(outlet).setText(tip);
        node("labelTip1").setVisible(mode == StaminaOffer::Asked);
        node("nodeRanShort").setVisible(mode == StaminaOffer::RanShort);
        listen(event::buyStaminaSuccess, [this] { bought(); });
    }

private:
    // refresh() changes only whether the button is visible, so it does not undo this.
    void sent() override { button("btnVitYes").setEnabled(false); }
    void leave() override { dismissShowing3D(*this); }

    void bought() {
        if (closing()) return;
        playSound("UI_reward_appear");
        refresh();
        showUnlessZero("labelSumVitality", lastGain());
        dismissShowing3D(*this, 0.5, "buy");
    }
};

}  // namespace

NodePtr CreateShopBuyGoldLayer() { return makeNode<BuyGoldDialog>(); }

NodePtr CreateShopBuyVitLayer(StaminaOffer mode) { return makeNode<BuyStaminaDialog>(mode); }

}  // namespace kiv
