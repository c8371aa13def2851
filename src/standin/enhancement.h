#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/enhancement.h"
#include "standin/topic.h"

namespace kiv::standin {

/// One entry of a one-key plan: its target and the materials spent on it, in the order recorded.
struct PlanEntry {
    int dbid = 0;
    int slot = 0;
    std::vector<Pair> lines;
};

/// The entries of a one-key plan, in the order recorded.
using OneKeyBatchPlan = std::vector<PlanEntry>;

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
    RandomAttrId GetPoilshRandomAttribute(EquipPart part, int star) override;
    AttrValue GetRandomAttributeMax(EquipPart part, int star, RandomAttrId id) override;
    void SetAKeyAllInformation(OneKeyPlanOp op, int dbid, int slot, ItemId item, int count) override;

    int GetEquipExp(EquipId id) override;
    void SetEquipChooseList(EquipDbid piece, ExpListOp op) override;
    int GetEquipChooseListAmount() override { return static_cast<int>(chosen_.size()); }
    EquipDbid GetEquipChooseListDbid(int index) override;
    void SetEquipUpDbid(EquipDbid piece) override { fed_ = piece; }
    EquipDbid GetEquipUpDbid() override { return fed_; }
    void SetCancelEquipUpDbid(EquipDbid piece) override { unchosen_ = piece; }
    EquipDbid GetCancelEquipUpDbid() override { return unchosen_; }
    int GetEquipStarUpLevel(EquipPart part, int star) override;
    int GetEquipStarUpIntensify(EquipPart part, int star) override;
    ItemDescriptor GetStarUpId(EquipId id) override;
    EquipId GetBeforeStarEquipId() override { return beforeStarUp_; }

    void SendEquipIntensifyStarUp(EquipDbid piece, EquipUpgrade upgrade) override;
    void SendEquipLevelUpInfo(EquipDbid piece) override;
    void SendEquipPolishInfo(EquipDbid piece, PolishOp op) override;
    void SendEquipAKeyStrengthenInfo() override;
    void SendEquipAKeyLevelUpInfo() override;

    /// The entries of the plan recorded since it was last cleared that name a target.
    OneKeyBatchPlan recordedPlan() const;
    /// Sends a copy of the plan as a one-key request. Before either reply, the local copies of gold (if `gold`), of
    /// the items in `items` and of the targets give way to the confirmed values; the busy indicator shows meanwhile.
    /// `replay` carries the plan out on the confirmed state, all or nothing.
    void sendBatch(std::string_view name, ItemRange items, bool gold,
                   std::function<bool(const OneKeyBatchPlan&)> replay,
                   std::function<void(const OneKeyBatchPlan&)> forgetTargets, std::string_view failure);

private:
    struct QueuedStone {
        ItemId item;
        /// Rises with every unit queued, which tells a request sent twice from a new one for the same kind of stones.
        std::int64_t serial;
    };

    bool strengthen(EquipDbid dbid);
    bool levelUp(EquipDbid dbid, const std::vector<QueuedStone>& stones);
    bool feed(EquipDbid dbid, const std::vector<EquipDbid>& fodder);
    /// Adds experience to a piece, carries its levels up to its cap, and announces it.
    void raiseLevel(EquipDbid dbid, int exp, std::string_view reply);
    bool starUp(EquipDbid dbid);
    bool polish(EquipDbid dbid, PolishOp op);
    bool strengthenAll(const OneKeyBatchPlan& plan);
    bool levelUpAll(const OneKeyBatchPlan& plan);
    void forgetPieces(const OneKeyBatchPlan& plan);

    std::vector<QueuedStone> queuedStones_;
    std::int64_t lastQueued_ = 0;
    std::int64_t lastSpent_ = 0;
    /// Entries as recorded, the last one perhaps still open.
    OneKeyBatchPlan plan_;
    int batchesOut_ = 0;

    /// The older level-up: the pieces chosen to be fed, each once, the piece that they feed and the one taken off last.
    std::vector<EquipDbid> chosen_;
    EquipDbid fed_;
    EquipDbid unchosen_;
    EquipId beforeStarUp_;
};

}  // namespace kiv::standin
