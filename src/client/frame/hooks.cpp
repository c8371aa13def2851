/*
 * Implements hooks of `Client`, for the most part by showing a toast, dialog or scene, or by
 * forwarding to a free function of the same name in `kiv`. Widgets for the share layer go through
 * one helper, which copes with a missing layer. The two hooks that the chat screens need are free
 * functions, and the members forward to them so that both routes behave alike. Guide state lives
 * in `globals`, which the guide hooks read and write directly.
 */
#include "client/frame/hooks.h"

#include "client/client.h"
#include "client/home/home.h"
#include "client/login/login.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/social/social.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr TutorialFlag addFriendStep = 13;

// The shift is added to the position the widget was created with: one at {10, 5} moved by {0, 20}
// ends at {10, 25}. Without a share layer, or with a null widget, nothing is added.
void addToShareLayer(NodePtr widget, Vec2 shift) {
    Node* layer = kivDocInfo->getShareLayerNode();
    if (!layer || !widget) return;
    widget->setPosition(widget->position() + shift);
    layer->add(std::move(widget));
}

}  // namespace

void AddMatchFriendTipsForChatUI(int accountId, const std::string& name) {
    if (kivDocInfo->checkISInvitedFriend(FriendListKind::Any, accountId))
        return showStageToast(StageNoCompletedCode::AlreadyFriends);
    showDialog(createBattleAddFriendTips(accountId, name), DlgLayerZ + 1);
}

void addInvitedFailureTips() { showStageToast(StageNoCompletedCode::InvitationFailed); }

// Shifting by minus the centre means that a background placed at the canvas centre lands on the
// share layer's origin.
void Client::addResultBgMovie() { addToShareLayer(createBattleResultBG(), canvasCenter * -1); }

void Client::addShareGameLayer(int) {}

void Client::addWholePetNode(ItemId card) { addToShareLayer(createSettlementWholeCard(card), {0, 20}); }

void Client::addAccountTipayer() { showDialog(createGeneralIDTips2()); }

void Client::AddMatchFriendTipsForChatUI(int accountId, const std::string& name) {
    // The `kiv::` is needed: inside the member, the bare name would find the member itself and
    // recurse without end.
    kiv::AddMatchFriendTipsForChatUI(accountId, name);
}

void Client::AddMatchFriendTips() {
    if (isTutorialStep(addFriendStep)) {
        // In this tutorial step the offer gets a scene of its own, pushed over the running one, so
        // that popping it brings the player back to where they were.
        auto scene = makeNode<Scene>();
        // However the offer ends, it must not leave the player on an empty scene.
        scene->everyFrame([offer = Handle<Node>(scene->add(createBattleAddFriendTips()))] {
            // The handle tests false once the offer is gone. The pending check stops a second pop
            // while a scene change is already on its way.
            if (!offer && !director().sceneChangePending()) director().popScene();
        });
        director().pushScene(std::move(scene));
    } else {
        showDialog(createBattleAddFriendTips(), DlgLayerZ + 1);
    }
}

void Client::AddInviteFriendTips() {
    // An invitation that arrives during the guide or a battle is dropped here; the hook keeps no
    // note of it to show later.
    if (globals.IsInGuide || kivDocInfo->GetSceneType() == SceneType::Battle) return;
    // One popup presents the invitation; a closing one has hidden itself already.
    if (const Scene* scene = director().runningScene()) {
        for (const Node* child : scene->children()) {
            // Looks at direct children only and goes by the name, so the popup must keep exactly
            // this one.
            if (child->name() == "InvitedPopUp" && child->visible()) return;
        }
    }
    // An inviter level of -1 means that there is no invitation to show.
    if (kivDocInfo->getInfoBySelector(InfoSelector::InviterLevel) != -1) showDialog(createInvitedPopUp());
}

void Client::AddInvitedFriendMaxTips() { showStageToast(StageNoCompletedCode::InviteListFull); }

void Client::addInvitedFailureTips() { kiv::addInvitedFailureTips(); }

void Client::UpdateRedPointStatusData(int tab, bool allow) { kiv::UpdateRedPointStatusData(MainTab(tab), allow); }

void Client::initAllProductID() { kiv::initAllProductID(); }

void Client::route(const std::string& message) { brik::route(message); }

void Client::CreateGeneralErrorTips(const std::string& message) { kiv::CreateGeneralErrorTips(message); }

void Client::showMessage(const std::string& message) { createGeneralTextTips(message); }

ScenePtr Client::CreateBattleSettlementScene() { return kiv::CreateBattleSettlementScene(); }

ScenePtr Client::CreateChooseCampUIScene() { return kiv::CreateChooseCampUIScene(); }

NodePtr Client::createGuideLayer(Node& node, GuideStep step, float x, float y) {
    return kiv::createGuideLayer(node, step, x, y);
}

bool Client::GuideIsValid() { return globals.GuideIsValid; }

void Client::setGuideLayer(Node* layer) { globals.guideLayer = layer; }

void Client::endGuideSequence() {
    // Clearing this flag also lets `AddInviteFriendTips` show invitations again.
    globals.IsInGuide = false;
    globals.GuideSkillCard = false;
}

NodePtr Client::CreatSkipGuideInfo() { return kiv::CreatSkipGuideInfo(); }

}  // namespace kiv
