/*
 * Opens the shop hub's scene and switches the pages inside it. An open request becomes a
 * shopMainModel, passes the VIP gate and gets a new scene with a page and a frame around it. The
 * frame's tabs call back into switchTo, which swaps the page within that scene. Pages are opened
 * through events, and their red-point reports reach the frame through this controller.
 */
#include "client/mvc/modules/modules.h"
#include "client/mvc/modules/shopMain/view/shopMainView.h"
#include "client/screen.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

constexpr int frameZ = -1;
constexpr int suitTabMaskTag = 6;
constexpr int stoneTabMaskTag = 7;
constexpr TutorialFlag suitTabStep = 54;

bool passesVipGate(const shopMainModel& page) {
    if (!needsHigherVip(page)) return true;
    showDialog(CreateGeneralVipTips(VipTipsKind::VipShop));
    return false;
}

/// The tutorial leads through two tabs of the exchange. False while it wants the other one.
bool passesGuide(const shopMainModel& page) {
    if (page.buyMainType != g_buyMainType::exchange) return true;
    if (page.secType == raw(g_exchangeType::suit)) {
        guidedPress(suitTabMaskTag);
        dispatch(event::exChangeGuideInfo);
    } else if (page.secType == raw(g_exchangeType::stone)) {
        // Refused before the mask is removed or the event goes out, so the guide stays as it was.
        if (isTutorialStep(suitTabStep) && guideHooksOn()) return false;
        removeGuideMask(stoneTabMaskTag);
        dispatch(event::exChangeGuideInfo);
    }
    return true;
}

void openPage(const shopMainModel& page, Node& scene, bool isInit) {
    switch (page.buyMainType) {
        case g_buyMainType::shop: return brik::send(g_Event.shop.open, ShopPageBody{scene}, page.table);
        case g_buyMainType::exchange:
            return brik::send(g_Event.shopExchange.open, ShopPageBody{scene, page.table, isInit}, page.secType);
        case g_buyMainType::recharge: return brik::send(g_Event.recharge.open, ShopPageBody{scene}, page.secType);
    }
}

// Finds the page by its tag, which must lie between buy and pvp. It returns right after the
// removal, so the loop never goes on over changed children.
void removePage(Node& scene) {
    for (Node* child : scene.children()) {
        if (child->tag() >= g_shopViewTag::buy && child->tag() <= g_shopViewTag::pvp) return child->remove();
    }
}

class ShopHubController final : public brik::Controller {
public:
    ShopHubController() {
        action(g_Event.shopMain.open, &ShopHubController::action_shopMain_open_);
        action(g_Event.shopMain.updateRedPoints, &ShopHubController::action_shopMain_updateRedPoints_);
    }

private:
    void action_shopMain_open_(const brik::ModuleNote& note) {
        const shopMainModel page = requestedPage(note.type.valueOr(g_buyMainType::shop), note.bodyAs<ShopHubBody>());
        const bool rechargeOpen = frame_ && frame_->mainPage() == g_buyMainType::recharge;
        if (page.buyMainType == g_buyMainType::recharge && rechargeOpen) return;
        // Tested before the scene is replaced, so a refused request leaves the player on the
        // current one.
        if (!passesVipGate(page)) return;

        ScenePtr hub = makeNode<Scene>();
        // The reference is taken before the pointer is moved into the director and serves for the
        // rest of the method.
        Scene& scene = *hub;
        director().replaceScene(std::move(hub));
        openPage(page, scene, true);
        frame_ =
            scene.add(makeNode<shopMainView>(page, scene, [this](const shopMainModel& to) { switchTo(to); }), frameZ);
    }

    void action_shopMain_updateRedPoints_(const brik::ModuleNote& note) {
        if (frame_) frame_->updateRedPoints(note.bodyAs<ShopRedPointsBody>());
    }

    void switchTo(const shopMainModel& page) {
        // The two gates do more than test: they may show a dialog or move the guide on. They
        // therefore come after the check that the frame is still there and running.
        if (!frame_ || !frame_->running() || !passesVipGate(page) || !passesGuide(page)) return;
        Scene& scene = *frame_->scene();
        // The old page goes before the new one opens, since removePage takes the first page it
        // meets and could otherwise hit the new one.
        removePage(scene);
        frame_->updateView(page);
        openPage(page, scene, false);
    }

    /// Of the hub opened last; it goes with that hub's scene.
    Handle<shopMainView> frame_;
};

}  // namespace

brik::ModuleParts shopMainModule() { return brik::partsOf<ShopHubController>(); }

}  // namespace kiv
