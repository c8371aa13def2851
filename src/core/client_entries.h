#pragma once

#include <memory>
#include <string>

#include "core/ids.h"
#include "core/tutorial.h"

namespace kiv {

class Node;
class Scene;

/// Everything of the client that the game core may call. Each entry runs in full on every call.
class ClientEntries {
public:
    /// The start-up entry: binds the services, loads the framework and shows the login. Run once.
    virtual void startUp() = 0;

    // Scene switches: where the player goes when the core leaves a scene of its own.

    virtual void ToGameLoginScene() = 0;
    virtual void ToChoiceRoleScene() = 0;
    /// Presets the faction and changes no scene.
    virtual void ToChooseCampScene() = 0;
    virtual void ToChooseStoryScene() = 0;
    virtual void ToMainScene() = 0;
    virtual void ToEquipEnhance() = 0;
    virtual void ToSkillUp() = 0;
    /// The map, with the list or popup that the last selected stage belongs to.
    virtual void ToMapScene() = 0;
    /// The map with the popup of the last selected stage.
    virtual void ToMapPopReplayScene() = 0;
    /// The map with the popup of the stage after the last selected one.
    virtual void ToMapPopReplayNextScene() = 0;
    /// The match scene of the stage that `GetMapIdforShow()` names, after the partner show.
    virtual void ToMapBattleMatchNet() = 0;
    virtual void ToPartnerUp() = 0;
    virtual void ToSummerPartner() = 0;
    virtual void ToShop() = 0;
    /// Back from the skill demonstration to the details of the partner shown.
    virtual void ToTeamPartnerDetails() = 0;

    // Hooks: each shows one widget in its place.

    /// The result backdrop, on `getShareLayerNode()`.
    virtual void addResultBgMovie() = 0;
    /// Shows nothing.
    virtual void addShareGameLayer(int value) = 0;
    /// The whole picture of a partner that dropped, on `getShareLayerNode()`.
    virtual void addWholePetNode(ItemId card) = 0;
    /// The notice that the account was logged in elsewhere.
    virtual void addAccountTipayer() = 0;
    virtual void AddMatchFriendTipsForChatUI(int accountId, const std::string& name) = 0;
    /// Offers the teammate of the match just ended as a friend.
    virtual void AddMatchFriendTips() = 0;
    /// The popup of the waiting co-op invitation, unless a tutorial sequence or a battle runs.
    virtual void AddInviteFriendTips() = 0;
    virtual void AddInvitedFriendMaxTips() = 0;
    virtual void addInvitedFailureTips() = 0;
    /// Marks a tab, and refreshes the task page and the quick-task panel: due after every change of a task.
    virtual void UpdateRedPointStatusData(int tab, bool allow) = 0;
    /// Registers the channel's store products through `initProductID`.
    virtual void initAllProductID() = 0;
    /// Calls a module's service by a JSON message {"act": "module.method", "param": ...}.
    virtual void route(const std::string& message) = 0;

    // Screens that the core places itself.

    /// Shows the error dialog in place of any earlier one.
    virtual void CreateGeneralErrorTips(const std::string& message) = 0;
    /// A short floating text, for what the core has to tell the player.
    virtual void showMessage(const std::string& message) = 0;
    /// The summary of a won campaign stage.
    virtual std::unique_ptr<Scene> CreateBattleSettlementScene() = 0;
    virtual std::unique_ptr<Scene> CreateChooseCampUIScene() = 0;

    // The forced tutorial.

    /// A mask that lets touches through only around (x, y), in the coordinates of `node`'s scene. The core adds it
    /// at the scene's origin, under the tag by which the guided screen removes it. Any former mask is removed.
    virtual std::unique_ptr<Node> createGuideLayer(Node& node, GuideStep step, float x, float y) = 0;
    /// True from the moment a guided control reports its press until the touch ends or the mask leaves.
    virtual bool GuideIsValid() = 0;
    /// Names the node that guided buttons remove when they look for no tag.
    virtual void setGuideLayer(Node* layer) = 0;
    /// Says that no scripted sequence runs any more, for a step that the core closes itself.
    virtual void endGuideSequence() = 0;
    /// The button that leaves the tutorial for good.
    virtual std::unique_ptr<Node> CreatSkipGuideInfo() = 0;

protected:
    ~ClientEntries() = default;
};

}  // namespace kiv
