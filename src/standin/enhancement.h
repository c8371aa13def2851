#pragma once

#include <cstdint>
#include <vector>

#include "core/enhancement.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The cost tables of strengthening, levelling and polishing, and the requests that improve an owned piece.
class Enhancement : public Topic, public virtual EnhancementData, public virtual EnhancementRequests {
public:
    explicit Enhancement(World& world) : Topic(world, "enhancement") {}

    double GetEquipIntensifyAddValue(RoleId role, bool suit, EquipPart part, int star, int level) override;
    int getEquipIntensifyGold(RoleId role, bool suit, EquipPart part, int star, int level) override;
    Pair getEquipIntensifyMaterial(RoleId role, bool suit, EquipPart part, int star, int level, int index) override;
    int GetEquipLevelUpNeedExp(int level, int star) override;
    void SetItemExpList(ItemId stone, ExpListOp op) override;
    int GetItemExpListAmount() override;
    ItemId GetItemExpListId(int index) override;
    Pair GetEquipIdentifyCost(int star, EquipPart part, PolishCost cost) override;

    void SendEquipIntensifyStarUp(EquipDbid piece, EquipUpgrade upgrade) override;
    void SendEquipLevelUpInfo(EquipDbid piece) override;
    void SendEquipPolishInfo(EquipDbid piece, PolishOp op) override;

private:
    struct QueuedStone {
        ItemId item;
        /// Rises with every unit queued, which tells a request sent twice from a new one for the same kind of stones.
        std::int64_t serial;
    };

    bool strengthen(EquipDbid dbid);
    bool levelUp(EquipDbid dbid, const std::vector<QueuedStone>& stones);
    bool polish(EquipDbid dbid, PolishOp op);

    std::vector<QueuedStone> queuedStones_;
    std::int64_t lastQueued_ = 0;
    std::int64_t lastSpent_ = 0;
};

}  // namespace kiv::standin
