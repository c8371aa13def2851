#pragma once

#include <string>

#include "core/ids.h"
#include "core/skills.h"

namespace kiv {

/// Character levels and careers.
class CharacterData {
public:
    /// The experience that completes a level; 0 when there is no next one.
    virtual int GetLevelSumExp(int level) = 0;
    /// Remembers a class's level before a request that may raise it.
    virtual void SetRoleUnUpLevel(RoleId role, int level) = 0;
    /// What a class has of each base attribute from its level alone.
    virtual double GetStrengthAdd(int level, RoleId role) = 0;
    virtual double GetDexterityAdd(int level, RoleId role) = 0;
    virtual double GetIntelligenceAdd(int level, RoleId role) = 0;
    virtual double GetStaminaAdd(int level, RoleId role) = 0;

    /// The experience items waiting for a character's or a partner's level-up request: op 1 appends one use, op 0
    /// empties the list.
    virtual void SetRoleExpAddItemList(ItemId item, int op) = 0;
    virtual int GetRoleExpAddListAmount() = 0;
    virtual ItemId GetRoleExpAddListId(int index) = 0;

    virtual std::string getCurrentTitle(CareerId career) = 0;
    /// The emblem model of career `index` + 1; empty when there is none.
    virtual std::string getChangeJobIconModel(int index) = 0;
    /// What leaving a career for the next one takes and brings. A material (index 0 to 2) is {item, amount}.
    virtual int getChangeJobNeedLevel(CareerId career) = 0;
    virtual Pair getChangeJobMaterial(CareerId career, int index) = 0;
    virtual SkillId getChangeJobNextSkill(CareerId career) = 0;
    virtual int GetChangeJobImprove(CareerId career) = 0;

    /// The {first, last} frame of a motion, {0, 0} when absent. Motion 2 idles, 3 and 4 show off; emblems (set 80)
    /// have 1 and 5.
    virtual Pair GetMotionAction(int set, int motion) = 0;

protected:
    ~CharacterData() = default;
};

class CharacterRequests {
public:
    /// Makes an existing character the one being played.
    virtual void SendChangePlayerRole(RoleId role, bool notify) = 0;
    /// Spends the waiting experience items: "item_use_success_event" or "item_use_failure_event".
    virtual void SendRoleLevelUpInfo(RoleId role) = 0;
    /// Leaves `career` for the next one: "char_change_job_success_event".
    virtual void SendChangeJobInfo(int slot, CareerId career) = 0;

protected:
    ~CharacterRequests() = default;
};

}  // namespace kiv
