#pragma once

#include "core/ids.h"
#include "core/skills.h"
#include "core/vip.h"

/// What waits for the selected character and the account. Every check reads the game core afresh and changes nothing.
namespace kiv {

/// 20, 40, 60, 80 or 100 by the career's tier; 20 for an unknown career.
int careerLevelCap(CareerId career);
/// The fifth tier, after which there is no job change.
bool isFinalCareer(CareerId career);

inline constexpr int jobChangeMaterials = 3;
/// How much is held of a job change's material 0, 1 or 2. The last may be paid in diamonds.
int heldJobChangeMaterial(CareerId career, int index);

bool CheckRoleChangeJob();
/// The experience items held would bring a level.
bool CheckRoleLevelUpInfo();
/// The character stands at its career's cap, so more experience would be wasted.
bool CheckExpMaxNoSweep();

enum class SkillCheck { NoSkill = 0, Ready = 1, GoldShort = 2, ItemShort = 3, LevelShort = 4 };

/// A skill that is short of several things counts as `GoldShort`.
SkillCheck CheckTheSkillUpInfo(SkillDbid skill);
/// Some battle skill can be levelled.
bool CheckSkillLevelUp();
/// The lowest code among the battle skills. One that is short of several things does not count here.
SkillCheck CheckSkillLevelUpDetailInfo();

/// Some activity has a reward to claim.
bool CheckActivityFinish();
/// Some mail is unread.
bool CheckHaveGift();
/// A free diamond summon or a ticket is at hand.
bool CheckSummonHaveFree();
/// Some co-op double challenge can still be fought today.
bool CheckContinueDoubleBattleOpen();

enum class DailyChallenge { Money = 1, Partner = 2 };

DailyChallenge CheckTodayIsMoneyorPartner();
/// The tutorial still keeps the quick-task panel open.
bool NeedQuickTaskOpen();

/// The value of a right at the player's VIP level; 0 when it is not granted.
int vipRight(VipRightKind kind);

}  // namespace kiv
