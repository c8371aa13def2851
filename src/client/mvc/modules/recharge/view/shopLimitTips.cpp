#include "client/mvc/modules/recharge/recharge.h"
#include "client/mvc/modules/recharge/recharge_m.h"
#include "client/mvc/modules/recharge/view/rechargeItemView.h"
#include "client/screen.h"
#include "client/widgets/dialog.h"
#include "client/widgets/rich_text.h"
#include "client/widgets/running_line.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr int popupZ = 999999;
constexpr LanguageId leftTimeCaption = 5769;
constexpr LanguageId boughtText = 5369;
constexpr float tipStart = 320;
constexpr double afterTimeline = 1.0 / 60;
constexpr int secondsPerHour = 3600;
constexpr int secondsPerMinute = 60;

std::string shownKey(GoodsUid uid) { return format("kiv_limit_uid_%d", uid); }

/// The running limited-time offer, over whatever scene runs. It closes itself when the time is up.
class shopLimitTips final : public Dialog {
public:
    explicit shopLimitTips(GoodsUid uid) : Dialog("ShopLimitTips"), uid_(uid) {
        onTapAnywhere([this] {
            if (ready_) closeView();
        });
        bind("onClickBuyLimit", [this] { onClickBuyLimit(); });
        bind("onClickLimitClose", [this] { closeView(); });
        onEnter([this] { entered(); });
        // However it goes, the offer shown is marked: read anew here, a bought offer has ended and would leave no mark.
        onExit([uid = uid_] { settings().set(shownKey(uid), true); });
    }

private:
    void entered() {
        label("lblStrLeftTime").setText(language(leftTimeCaption));
        label("lblLeftTime").setText("");
        countDown_ = every(1, [this] { tick(); });

        const RechargeRow* row = model_.getItemData(1);
        Node& tips = node("nodeTips");
        tips.show();
        Node& tip = tips.add(createRichText(row ? row->tipsStr : "", 0, true));
        tip.setAnchor({0, 0.5});
        tip.setY(tips.size().height / 2);
        runLine(tip, tipStart, tipStart);

        listen(event::itemBuySucc, [this] { onBuySucc(); });
        listen(event::itemBuyFailure, [this] { model_.endPurchase(); });
        play("in");
        after(timelineLength("in") + afterTimeline, [this] {
            Node& content = node("nodeContent");
            content.removeChildren();
            if (const RechargeRow* row = model_.getItemData(1)) {
                auto& cell = content.add(makeNode<rechargeItemView>(*row, RechargeTab::Offer));
                cell.setPosition(content.size().center());
                // The cell's own button is a control of the popup: a tap on it buys nothing and closes nothing.
                cell.button("button").onPress([] {});
            }
            ready_ = true;
        });
    }

    void tick() {
        const int seconds = kivDocInfo->GetShopValueInt("limit_leftTime");
        if (seconds <= 0) {
            countDown_.cancel();
            return closeView();
        }
        label("lblLeftTime")
            .setText(format("%02d:%02d:%02d", seconds / secondsPerHour, seconds % secondsPerHour / secondsPerMinute,
                            seconds % secondsPerMinute));
    }

    void onClickBuyLimit() {
        playSound("UI_click");
        // A press while the store is still busy with the last one would start a second real purchase.
        model_.buyAsIs(1);
    }

    void onBuySucc() {
        playSound("UI_reward_appear");
        model_.endPurchase();
        createGeneralTextTips(language(boughtText));
        closeView();
    }

    void closeView() {
        if (!closing()) dismiss(timelineLength("out") + afterTimeline, "out");
    }

    GoodsUid uid_;
    rechargeModel model_{RechargeTab::Offer};
    Ticket countDown_;
    bool ready_ = false;
};

}  // namespace

void showLimitedOffer(OfferOpening opening) {
    const GoodsUid uid = getLimitUid();
    if (opening == OfferOpening::Automatic && settings().getBool(shownKey(uid))) return;
    if (kivDocInfo->GetShopValueInt("limit_leftTime") <= 0 || kivDocInfo->GetShopValueInt("limit_uid") <= 0) return;
    if (globals.IsInGuide) return;
    Scene* scene = director().runningScene();
    if (!scene || scene->childByTag(g_viewTag::limitBuyTag)) return;
    // This edition may not sell the offer at all; then there is nothing to show or to buy.
    if (rechargeModel(RechargeTab::Offer).getItemsNum() == 0) return;
    scene->add(makeNode<shopLimitTips>(uid), popupZ, g_viewTag::limitBuyTag);
}

}  // namespace kiv
