/*
 * Answers yes-or-no and which-one questions about the selected character and the account by
 * combining fresh reads of `kivDocInfo`, `kivPlayerInfo` and `lineup()`. Nothing is cached here,
 * so an answer holds only until the game core changes. Career checks rest on `tierOf`, which folds
 * the career ids into five tiers. Skill checks share `checkNextLevel`, and its callers differ in
 * how they treat a skill that lacks several things at once.
 */
#include "client/frame/role_checks.h"

#include <algorithm>
#include <optional>

#include "client/frame/globals.h"
#include "client/frame/item_checks.h"
#include "client/frame/lineup.h"
#include "client/mvc/modules/gift/gift.h"

namespace kiv {
namespace {

constexpr int careerCount = 15;
constexpr int careerTiers = 5;
constexpr int levelsPerTier = 20;
constexpr ItemRange paidInDiamonds{5, 8};
constexpr TutorialFlag quickTasksLearnt = 57;

// Careers come in runs of five, one id per tier: career 7 gives (7 - 1) % 5 + 1 = 2, and career 15
// gives 5. An id outside 1 to 15 counts as tier 1.
int tierOf(CareerId career) { return career < 1 || career > careerCount ? 1 : (career - 1) % careerTiers + 1; }

/// The one thing that the skill's next level lacks, `Ready` when it lacks none, and nothing when it lacks several.
std::optional<SkillCheck> checkNextLevel(SkillDbid skill, SkillSlot kind) {
    const int target = kivDocInfo->GetSkillLevel(skill) + 1;
    const Pair material = kivDocInfo->GetSkillLevelupItem(kind, target);
    const bool goldShort = kivDocInfo->GetSkillLevelupCost(kind, target) > kivDocInfo->GetAccountGold();
    // An item id of 0 means that the level needs no material, so nothing can be short.
    const bool itemShort = material.x != 0 && !holdsCost(material);
    const bool levelShort = kivDocInfo->GetSkillLevelupCharLevel(kind, target) > kivPlayerInfo->getLevel();

    // The three flags add up as 0 or 1. Past this line at most one is set, so the order of the
    // tests below does not matter.
    if (goldShort + itemShort + levelShort > 1) return std::nullopt;
    if (goldShort) return SkillCheck::GoldShort;
    if (itemShort) return SkillCheck::ItemShort;
    return levelShort ? SkillCheck::LevelShort : SkillCheck::Ready;
}

}  // namespace

int careerLevelCap(CareerId career) { return tierOf(career) * levelsPerTier; }

bool isFinalCareer(CareerId career) { return tierOf(career) == careerTiers; }

int heldJobChangeMaterial(CareerId career, int index) {
    const ItemId material = kivDocInfo->getChangeJobMaterial(career, index).x;
    // Only the last index can turn to the diamond balance, and only for an id in `paidInDiamonds`.
    // The same id at index 0 or 1 is counted as an ordinary item.
    if (index == jobChangeMaterials - 1 && paidInDiamonds.contains(material)) return kivDocInfo->GetAccountDiamond();
    return kivDocInfo->GetItemAmountByType(material);
}

bool CheckRoleChangeJob() {
    const CareerId career = kivPlayerInfo->getCurrentCareer();
    // The final tier is ruled out first, so no required level or material is looked up for it.
    if (isFinalCareer(career) || kivPlayerInfo->getLevel() < kivDocInfo->getChangeJobNeedLevel(career)) return false;
    for (int i = 0; i < jobChangeMaterials; ++i) {
        if (heldJobChangeMaterial(career, i) < kivDocInfo->getChangeJobMaterial(career, i).y) return false;
    }
    return true;
}

bool CheckRoleLevelUpInfo() {
    const std::int64_t pool = heldRoleExp();
    const int level = kivPlayerInfo->getLevel();
    if (pool <= 0 || level >= careerLevelCap(kivPlayerInfo->getCurrentCareer())) return false;
    // The pool is 64 bits wide, so the sum below is too. With 1000 needed, 700 earned and 300 in
    // the pool, the answer is true; a need of 0 gives false.
    const int need = kivDocInfo->GetLevelSumExp(level);
    return need != 0 && need <= kivPlayerInfo->getExp() + pool;
}

// Only the exact cap counts, whereas `CheckRoleLevelUpInfo` also stops above it.
bool CheckExpMaxNoSweep() { return kivPlayerInfo->getLevel() == careerLevelCap(kivPlayerInfo->getCurrentCareer()); }

SkillCheck CheckTheSkillUpInfo(SkillDbid skill) {
    if (!skill) return SkillCheck::NoSkill;
    // The slot kind, which selects the cost tables, is derived from the skill's active energy, so
    // the skill need not be in the lineup.
    const SkillSlot kind = slotOfKind(kivDocInfo->GetSkillActiveEnergy(kivDocInfo->GetSkillUid(skill)));
    return checkNextLevel(skill, kind).value_or(SkillCheck::GoldShort);
}

bool CheckSkillLevelUp() {
    return std::ranges::any_of(allSkillSlots, [](SkillSlot slot) {
        return CheckTheSkillUpInfo(lineup().GetBattleSkillDbid(slot)) == SkillCheck::Ready;
    });
}

SkillCheck CheckSkillLevelUpDetailInfo() {
    if (!lineup().canLevelSkills()) return SkillCheck::NoSkill;
    std::optional<SkillCheck> lowest;
    for (SkillSlot slot : allSkillSlots) {
        const SkillDbid skill = lineup().GetBattleSkillDbid(slot);
        const auto state = skill ? checkNextLevel(skill, slot) : std::nullopt;
        // The enum's numbers serve as the ranking: with one slot `LevelShort` (4) and another
        // `ItemShort` (3), the result is `ItemShort`. Renumbering `SkillCheck` would change which
        // one wins.
        if (state && (!lowest || *state < *lowest)) lowest = state;
    }
    return lowest.value_or(SkillCheck::NoSkill);
}

bool CheckActivityFinish() {
    // Activities are numbered from 1, so the count itself is the last valid number.
    for (int activity = 1; activity <= kivDocInfo->GetActivityNum(); ++activity) {
        if (kivDocInfo->CheckActivityHasCanFinishTask(activity)) return true;
    }
    return false;
}

bool CheckHaveGift() { return GiftNum() > 0; }

bool CheckSummonHaveFree() {
    return kivDocInfo->GetSummonResetTime(SummonTimer::Diamond) <= 0 || holdsCost({item::summonTickets.first, 1}) ||
           holdsCost({item::summonTickets.last, 1});
}

bool CheckContinueDoubleBattleOpen() {
    constexpr int groups = 3;
    constexpr int groupSize = 3;
    for (int group = 0; group < groups; ++group) {
        const CastleUid first = castle::firstDoubleChallenge + group * groupSize;
        // The first stage of a group decides entry for all three. The groups start at offsets 0, 3
        // and 6 from `firstDoubleChallenge`.
        if (!kivDocInfo->GetChallengeCastleCanGetIn(first)) continue;
        for (CastleUid stage = first; stage < first + groupSize; ++stage) {
            if (kivDocInfo->GetCastleBattleAmount(stage) > kivDocInfo->GetCastleBattledNumber(stage)) return true;
        }
    }
    return false;
}

DailyChallenge CheckTodayIsMoneyorPartner() {
    const CastleUid moneyStage = kivDocInfo->GetCastleUid(CastleCatalog::WorldChallenge2, 0, 1);
    // Only the money stage is asked about; `Partner` is the answer whenever it cannot be entered.
    return kivDocInfo->GetChallengeCastleCanGetIn(moneyStage) ? DailyChallenge::Money : DailyChallenge::Partner;
}

int vipRight(VipRightKind kind) { return kivDocInfo->GetVipBuySumTimes(kivDocInfo->GetVipLevel(), kind); }

bool NeedQuickTaskOpen() { return !kivDocInfo->GetIsTutorialComplete(quickTasksLearnt); }

}  // namespace kiv
