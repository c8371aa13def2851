/*
 * Answers the two recharge events: one puts a recharge page into the node that the note carries,
 * the other shows the limited offer if one is running.
 */
#include "client/mvc/modules/modules.h"
#include "client/mvc/modules/recharge/recharge.h"
#include "client/mvc/modules/recharge/view/rechargeView.h"
#include "client/mvc/modules/shopMain/shopMain.h"
#include "client/screen.h"

namespace kiv {
namespace {

class RechargeController final : public brik::Controller {
public:
    RechargeController() {
        action(g_Event.recharge.open, &RechargeController::action_recharge_open_);
        action(g_Event.recharge.openLimit, &RechargeController::action_recharge_openLimit_);
    }

private:
    void action_recharge_open_(const brik::ModuleNote& note) {
        const Handle<Node> parent = note.bodyAs<ShopPageBody>().parent;
        // Nothing is built when the page's parent is gone.
        if (!parent) return;
        // A note without a type opens the normal tab.
        const bool gifts = note.type.valueOr(g_baseRechargeType::normal) == g_baseRechargeType::gift;
        Node& page = parent->add(makeNode<rechargeView>(gifts ? RechargeTab::Gift : RechargeTab::Normal), shopPageZ,
                                 g_shopViewTag::recharge);
        cleanUp_(page);
    }

    void action_recharge_openLimit_(const brik::ModuleNote& note) {
        // An offer runs only while it has both time left and a uid.
        const bool running =
            kivDocInfo->GetShopValueInt("limit_leftTime") > 0 && kivDocInfo->GetShopValueInt("limit_uid") > 0;
        if (running && !globals.IsInGuide) showLimitedOffer(note.type.valueOr(OfferOpening::Automatic));
    }

    FirstPageCleanUp cleanUp_;
};

}  // namespace

// There is a controller but no model here, as each `rechargeView` owns its `rechargeModel`.
brik::ModuleParts rechargeModule() { return brik::partsOf<RechargeController>(); }

}  // namespace kiv
