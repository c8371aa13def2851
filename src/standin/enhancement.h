#pragma once

#include <vector>

#include "core/enhancement.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The cost tables of strengthening, levelling and polishing, and the requests that improve an owned piece.
class Enhancement : public Topic, public virtual EnhancementData, public virtual EnhancementRequests {
public:
    /// The caps of a piece by its star grade. A one-star piece can be neither strengthened nor levelled.
    static constexpr int strengthenCap(int star) { return star < 2 ? 0 : 5 * (star - 1); }
    static constexpr int levelCap(int star) { return star < 2 ? 1 : 10 * star; }

    explicit Enhancement(World& world) : Topic(world, "enhancement") {}

    /// Rises to 25 at level 5, 55 at 10, 130 at 20 and 225 at 30; a suit piece gains a fifth more.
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

private:
    bool strengthen(EquipDbid dbid);
    bool levelUp(EquipDbid dbid, const std::vector<ItemId>& stones);

    std::vector<ItemId> queuedStones_;
};

}  // namespace kiv::standin
