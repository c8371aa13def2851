#pragma once

#include <array>
#include <string>

#include "core/ids.h"

namespace kiv {

using SkillDbid = Id<struct SkillDbidTag>;  ///< An owned skill.
using SkillId = Id<struct SkillIdTag>;      ///< A skill template.

/// A battle-skill slot, 2 to 4. A skill's kind is the slot that it may stand in.
using SkillSlot = int;
inline constexpr std::array<SkillSlot, 3> allSkillSlots{2, 3, 4};

/// Any kind outside 2 to 4 counts as 2.
constexpr SkillSlot slotOfKind(int kind) {
    return kind < allSkillSlots.front() || kind > allSkillSlots.back() ? allSkillSlots.front() : kind;
}

/// Battle skills.
class SkillData {
public:
    /// The slots of the selected class. The setter is local; `SendBattleSkillInfo` confirms it.
    virtual SkillDbid GetBattleSkillDbid(SkillSlot slot) = 0;
    virtual void SetBattleSkill(SkillDbid skill, SkillSlot slot) = 0;
    /// Lists a class's owned skills of one kind for `GetSkillDbid`.
    virtual int GetSkillAmount(RoleId role, SkillSlot kind) = 0;
    virtual SkillDbid GetSkillDbid(int index) = 0;
    virtual SkillId GetSkillUid(SkillDbid skill) = 0;
    virtual int GetSkillLevel(SkillDbid skill) = 0;
    virtual void SetSkillLevel(SkillDbid skill, int level) = 0;

    virtual std::string GetSkillName(SkillId id) = 0;
    /// 0 for a skill without a description.
    virtual LanguageId GetSkillNewDescrible(SkillId id) = 0;
    virtual std::string GetSkillIcon(SkillId id) = 0;
    virtual std::string GetSkillDisplayPicture(SkillId id) = 0;
    /// The skill's kind.
    virtual SkillSlot GetSkillActiveEnergy(SkillId id) = 0;
    /// Its place among the skills of its kind.
    virtual int GetSkillLocation(SkillId id) = 0;
    virtual int GetSkillCD(SkillId id) = 0;
    /// Battle power per level.
    virtual double GetSkillAbility(SkillId id) = 0;
    /// Attribute 1 to 7 as {marker, base value}; markers 2 and 4 name the first and the second effect line.
    virtual Pair GetSkillAttribute(SkillId id, int attribute) = 0;
    /// What each level above 1 adds to it.
    virtual int GetSkillAttributeAdd(SkillId id, int attribute) = 0;

    /// What reaching `level` takes: a character level, gold and {item, amount} (item 0 for none).
    virtual int GetSkillLevelupCharLevel(SkillSlot kind, int level) = 0;
    virtual int GetSkillLevelupCost(SkillSlot kind, int level) = 0;
    virtual Pair GetSkillLevelupItem(SkillSlot kind, int level) = 0;

    /// The levels waiting for `SendCharSkillUpInfo`, one entry each: op 1 appends, op 0 empties the list.
    virtual void SetSkillUpList(SkillDbid skill, int op) = 0;
    virtual int GetSkillUpListAmount() = 0;
    virtual SkillDbid GetSkillUpListDbid(int index) = 0;
    /// The skill of the last level-up attempt.
    virtual void SetSkillLevelUpDbid(SkillDbid skill) = 0;
    virtual SkillDbid GetSkillLevelUpDbid() = 0;
    virtual void SetTemporarySkillDbid(SkillDbid skill) = 0;
    /// A slot through which one screen hands another the dbid of a skill or a piece.
    virtual void SetEquipChangeDbid(int dbid) = 0;
    virtual int GetEquipChangeDbid() = 0;

protected:
    ~SkillData() = default;
};

class SkillRequests {
public:
    /// "repeat_skill_up_event", or "repeat_skill_failure_event" with the true levels, gold and items put back.
    virtual void SendCharSkillUpInfo() = 0;
    /// Fills slots 2, 3 and 4 (0 leaves one as it is): "battle_skill_success_event".
    virtual void SendBattleSkillInfo(SkillDbid second, SkillDbid third, SkillDbid fourth) = 0;

protected:
    ~SkillRequests() = default;
};

}  // namespace kiv
