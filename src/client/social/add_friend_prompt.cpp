/*
 * Builds a dialog that shows a player's name and, on Yes, sends a friend request for the stored
 * account id. The constructor writes the teammate's name first, and setFriendInfo replaces it only
 * for a positive id, so without one the request goes out with id 0. A full friend list turns Yes
 * into a toast and, after a delay, the friend manager, while the prompt stays open.
 */
#include "client/guide/guide.h"
#include "client/screen.h"
#include "client/social/social.h"
#include "client/widgets/dialog.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr TutorialFlag addFriendStep = 13;
constexpr int removedByYesTag = 12;
constexpr double managerDelay = 1;

/// The tutorial waits on this prompt unless the player has skipped it.
bool tutorialHolds() { return isTutorialStep(addFriendStep) && (!globals.IsMainland || !kivDocInfo->GetSkipGuide()); }

/// Offers to add a player as a friend: the teammate of a co-op match, or a name tapped in the chat.
class BattleAddFriendTips final : public Dialog {
public:
    BattleAddFriendTips(int accountId, const std::string& name) : Dialog("BattleAddFriendTips") {
        label("Label1").setText(language(21054));
        label("Label2").setText(language(21055));
        label("Label3").setText(language(21053));
        label("Label4").setText(kivDocInfo->getStringBySelector(StringSelector::TeammateName));
        setFriendInfo(accountId, name);
        bind("onClickRefreshYes", [this] { onClickRefreshYes(); });
        // No is ignored while the tutorial holds the prompt.
        bind("onClickRefreshNo", [this] {
            if (!tutorialHolds()) dismissAtOnce();
        });
        bind("pressedRefreshClose", [this] { dismissAtOnce(); });
    }

    void setFriendInfo(int accountId, const std::string& name) {
        if (accountId <= 0) return;
        accID_ = accountId;
        label("Label4").setText(name);
    }

private:
    void onClickRefreshYes() {
        // Happens before the list check, so the tagged child goes even when the list is full.
        if (Scene* scene = director().runningScene()) scene->removeChildByTag(removedByYesTag);
        if (kivDocInfo->getFriendListSize(FriendListKind::Friends) >= maxFriends) {
            showStageToast(StageNoCompletedCode::FriendListFull, DlgLayerZ + 1);
            after(managerDelay, [] { showDialog(createGuildInviteManager(), DlgLayerZ + 1); });
            return;
        }
        kivSocket->SendAddMatchFriend(accID_);
        // Read before the flag is set, because the pop to level 1 below needs the answer from
        // before completion.
        const bool step = isTutorialStep(addFriendStep);
        if (step && tutorialHolds()) kivDocInfo->SetTutorialComplete(addFriendStep);
        dismissAtOnce();
        if (step) director().popToLevel(1);
    }

    int accID_ = 0;
};

}  // namespace

NodePtr createBattleAddFriendTips(int accountId, const std::string& name) {
    return makeNode<BattleAddFriendTips>(accountId, name);
}

}  // namespace kiv
