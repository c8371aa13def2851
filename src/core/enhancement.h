#pragma once

#include <string>

#include "core/attributes.h"
#include "core/equipment.h"
#include "core/ids.h"
#include "core/items.h"

namespace kiv {

inline constexpr int strengthenMaterialsPerStep = 4;
inline constexpr int goldPerEquipExp = 10;

/// A change to the list of stones, or of pieces, that the next level-up spends.
enum class ExpListOp { Clear = 0, Append = 1, Remove = 2 };
enum class OneKeyPlanOp { Clear = 0, Open = 1, Line = 2, Close = 3 };
enum class EquipUpgrade { Strengthen = 0, StarUp = 1 };
enum class PolishCost { RerollMaterial = 0, RerollGold = 1, IdentifyMaterial = 2, IdentifyGold = 3 };
enum class PolishOp { Identify = 1, Keep = 2, Cancel = 3, Reroll = 4 };

/// Strengthening, levelling and polishing, and the one-key plan.
class EnhancementData {
public:
    /// The percentage that a strengthen level adds to the main attribute's base, all steps up to it together.
    virtual double GetEquipIntensifyAddValue(RoleId role, bool suit, EquipPart part, int star, int level) = 0;
    /// The gold of the step up to `level`.
    virtual int getEquipIntensifyGold(RoleId role, bool suit, EquipPart part, int star, int level) = 0;
    /// Material 0 to 3 of that step: {item, count}, item 0 for none.
    virtual Pair getEquipIntensifyMaterial(RoleId role, bool suit, EquipPart part, int star, int level, int index) = 0;

    /// The experience that leads to `level` from the one below; 0 where there is no such step.
    virtual int GetEquipLevelUpNeedExp(int level, int star) = 0;
    /// The stones queued for `SendEquipLevelUpInfo`, one entry per unit. Queuing changes no count.
    virtual void SetItemExpList(ItemId stone, ExpListOp op) = 0;
    virtual int GetItemExpListAmount() = 0;
    virtual ItemId GetItemExpListId(int index) = 0;

    /// The older level-up feeds pieces to a piece: the experience in one, the pieces chosen, the piece that is fed,
    /// and the piece last taken off the list.
    virtual int GetEquipExp(EquipId id) = 0;
    virtual void SetEquipChooseList(EquipDbid piece, ExpListOp op) = 0;
    virtual int GetEquipChooseListAmount() = 0;
    virtual EquipDbid GetEquipChooseListDbid(int index) = 0;
    virtual void SetEquipUpDbid(EquipDbid piece) = 0;
    virtual EquipDbid GetEquipUpDbid() = 0;
    virtual void SetCancelEquipUpDbid(EquipDbid piece) = 0;
    virtual EquipDbid GetCancelEquipUpDbid() = 0;

    /// A star-up asks for this level, looked up at the piece's star, and this strengthen level, at the next star.
    virtual int GetEquipStarUpLevel(EquipPart part, int star) = 0;
    virtual int GetEquipStarUpIntensify(EquipPart part, int star) = 0;
    /// y is the template that a star-up leads to, or 0.
    virtual ItemDescriptor GetStarUpId(EquipId id) = 0;
    /// The template that the piece of the latest star-up had before.
    virtual EquipId GetBeforeStarEquipId() = 0;

    /// An attribute that a re-roll of such a piece could give: a new draw at each call, for show only.
    virtual RandomAttrId GetPoilshRandomAttribute(EquipPart part, int star) = 0;
    /// The highest value that such a piece can have in the attribute's kind.
    virtual AttrValue GetRandomAttributeMax(EquipPart part, int star, RandomAttrId id) = 0;
    /// {item, count} for a material and {1, amount} for gold; x is 0 where there is no such cost.
    virtual Pair GetEquipIdentifyCost(int star, EquipPart part, PolishCost cost) = 0;

    /// Records a line of the one-key plan. A `Line` with a dbid (a piece's or a partner's) and its slot names the
    /// open entry's target; one with dbid 0 adds a material.
    virtual void SetAKeyAllInformation(OneKeyPlanOp op, int dbid, int slot, ItemId item, int count) = 0;

protected:
    ~EnhancementData() = default;
};

class EnhancementRequests {
public:
    /// A strengthen step is answered by "equip_intensify_success_event" and then "kiv_money_event"; a refusal by
    /// "kiv_money_event" alone. A star-up, which costs nothing, is answered by "equip_starup_success_event", and a
    /// refusal by nothing.
    virtual void SendEquipIntensifyStarUp(EquipDbid piece, EquipUpgrade upgrade) = 0;
    /// Spends the queued stones ("equip_levelup_success_event") or else the chosen pieces
    /// ("equip_LevelupAdd_success_event"). A queued unit is spent once: a double tap sends the same queue twice, and
    /// the core refuses the second request if it granted the first.
    virtual void SendEquipLevelUpInfo(EquipDbid piece) = 0;
    /// Answered, in the order of `PolishOp`, by "equip_identify_success_event", "identify_comfirm_success_event",
    /// "identify_cancel_success_event" or "reidentify_success_event". An op in the wrong state is dropped.
    virtual void SendEquipPolishInfo(EquipDbid piece, PolishOp op) = 0;
    /// Sends the one-key plan: "intensify_batch_success_event" or "intensify_batch_failure_event".
    virtual void SendEquipAKeyStrengthenInfo() = 0;
    /// Sends the one-key plan: "inject_batch_success_event", "inject_batch_addexp_event" or
    /// "inject_batch_failure_event".
    virtual void SendEquipAKeyLevelUpInfo() = 0;

protected:
    ~EnhancementRequests() = default;
};

}  // namespace kiv
