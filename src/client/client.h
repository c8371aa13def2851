#pragma once

#include <memory>

#include "core/client_entries.h"
#include "core/game_core.h"

namespace kiv {

/// The client as the application and the game core see it. It starts from fresh state, and one exists at a time;
/// the engine and the core outlive it. Its end is the end of every scene.
class Client final : public ClientEntries {
public:
    explicit Client(GameCore& core);
    ~Client();
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void startUp() override;

    void ToGameLoginScene() override;
    void ToChoiceRoleScene() override;
    void ToChooseCampScene() override;
    void ToChooseStoryScene() override;
    void ToMainScene() override;
    void ToEquipEnhance() override;
    void ToSkillUp() override;
    void ToMapScene() override;
    void ToMapPopReplayScene() override;
    void ToMapPopReplayNextScene() override;
    void ToMapBattleMatchNet() override;
    void ToPartnerUp() override;
    void ToSummerPartner() override;
    void ToShop() override;
    void ToTeamPartnerDetails() override;

    void addResultBgMovie() override;
    void addShareGameLayer(int value) override;
    void addWholePetNode(ItemId card) override;
    void addAccountTipayer() override;
    void AddMatchFriendTipsForChatUI(int accountId, const std::string& name) override;
    void AddMatchFriendTips() override;
    void AddInviteFriendTips() override;
    void AddInvitedFriendMaxTips() override;
    void addInvitedFailureTips() override;
    void UpdateRedPointStatusData(int tab, bool allow) override;
    void initAllProductID() override;
    void route(const std::string& message) override;

    void CreateGeneralErrorTips(const std::string& message) override;
    void showMessage(const std::string& message) override;
    std::unique_ptr<Scene> CreateBattleSettlementScene() override;
    std::unique_ptr<Scene> CreateChooseCampUIScene() override;

    std::unique_ptr<Node> createGuideLayer(Node& node, GuideStep step, float x, float y) override;
    bool GuideIsValid() override;
    void setGuideLayer(Node* layer) override;
    void endGuideSequence() override;
    std::unique_ptr<Node> CreatSkipGuideInfo() override;
};

}  // namespace kiv
