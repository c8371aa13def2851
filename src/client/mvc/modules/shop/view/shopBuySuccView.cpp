/*
 * Shows the goods received in the middle slot of a gift dialog, with a timeline chosen by purchase
 * mode, and goes at a tap anywhere.
 */
#include "client/mvc/modules/shop/shop.h"
#include "client/screen.h"
#include "client/widgets/reward_slots.h"

namespace kiv {
namespace {

constexpr int middleSlot = 3;

class shopBuySuccView final : public Dialog {
public:
    shopBuySuccView(const RewardLine& received, PurchaseMode mode) : Dialog("GiftIcon2") {
        fillRewardSlot(*this, middleSlot, received, {.burstScale = 2.5, .burstDelay = 1.0 / 12, .pictureInSlot = true});
        play(mode == PurchaseMode::Purchase ? "buynormal" : "Enchange");
        onTapAnywhere([this] { dismissAtOnce(); });
    }
};

}  // namespace

NodePtr createShopBuySuccView(int count, RewardLine good, PurchaseMode mode) {
    // Three purchases of 5 show 15. The line is a copy, so the caller's amount stays.
    good.itemNum *= count;
    return makeNode<shopBuySuccView>(good, mode);
}

}  // namespace kiv
