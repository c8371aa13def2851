#pragma once

#include <vector>

#include "client/equipment/equipment.h"
#include "client/team/team.h"
#include "core/items.h"
#include "core/skills.h"

/// What the team pages decide. Nothing here draws.
namespace kiv {

struct ReplaceCandidate {
    OwnedPiece piece;
    double ability = 0;
    /// As the core reports it: 1 worn, 0 in the bag; a piece in neither state is not listed.
    int state = 0;
};

/// The row of the replace list: the tutorial's polish pieces, the worn piece, then the class's pieces in the bag.
/// The first of those stands first or second; the others follow it by falling power.
std::vector<OwnedPiece> OrderReplaceCandidates(const std::vector<ReplaceCandidate>& candidates, RoleId role);

/// The bag's pieces for a class filter: the tutorial's piece, the worn ones, then the rest.
std::vector<OwnedPiece> bagPieces(int filter);

/// What the next level of a skill takes.
struct SkillStep {
    int level = 0;
    int characterLevel = 0;
    int gold = 0;
    Pair material;  ///< {item, count}; item 0 for none.
};
SkillStep nextSkillStep(SkillDbid skill);
/// The same by the level-up tables of another kind.
SkillStep nextSkillStep(SkillDbid skill, SkillSlot kind);

enum class SkillRefusal { None, LevelTooLow, GoldShort, MaterialShort };
/// The first reason, in the order the player should hear of them, not to take the step.
SkillRefusal checkSkillStep(const SkillStep& step);
/// Takes the step on the core's local values and adds it to the list that `SendCharSkillUpInfo` sends.
void applySkillStep(SkillDbid skill, const SkillStep& step);

/// Raises the slotted skills on the local values, one level each per pass in slot order, for as long as the checks
/// allow and a pass raises something, and lists every level for `SendCharSkillUpInfo`.
void planSkillUpgrade();

/// The slot that a skill may stand in.
SkillSlot slotOfSkill(SkillDbid skill);
/// The played class's skills of a kind other than the one in its slot, by their location.
std::vector<SkillDbid> spareSkills(SkillSlot slot);
/// The text that names the skill which would fill a place (from 1) of the picker; 0 if it is filled or none is left.
LanguageId skillUnlockHint(SkillSlot kind, int place);

}  // namespace kiv
