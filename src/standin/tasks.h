#pragma once

#include "core/tasks.h"
#include "standin/topic.h"

namespace kiv::standin {

/// Something the player did that tasks count. What can be read from the state (levels, frontiers, battle power,
/// partners owned) needs no report.
enum class Deed {
    NormalStage,  ///< A win or a sweep; likewise for elite stages.
    EliteStage,
    WorldChallenge,
    Trial,
    Endless,
    SevenStage,
    WorldBoss,
    Versus,
    CoopBattle,
    Sweep,
    Summon,
    BuyGold,
    BuyStamina,
    ShopPurchase,
    MarketPurchase,
    Exchange,
    Recharge,  ///< In diamonds.
    UseItem,
    SellItem,
    ChangeEquipment,
    Decompose,
    Strengthen,
    EquipLevelUp,
    Polish,
    SkillLevelUp,
    RoleLevelUp,  ///< With experience items.
    JobChange,
    PartnerLevelUp,
    PartnerDeploy,
    Chat,
    SignIn,
    Share,
    Invite,
    Support,
    Download,
};

class Tasks : public Topic, public virtual TaskData, public virtual TaskRequests {
public:
    explicit Tasks(World& world) : Topic(world, "tasks") {}

    void progress(Deed deed, int amount = 1);
};

}  // namespace kiv::standin
