#pragma once

#include "client/team/team.h"
#include "core/tutorial.h"
#include "engine/layout/layout.h"

/// The pieces of the team pages that no other folder builds.
namespace kiv {

/// The tutorial step that the role page announces and the Card tab completes.
inline constexpr TutorialFlag versusPartnerStep = 146;

/// Selects the class being played for the player service's getters, and returns it.
RoleId selectPlayedRole();

/// Runs `build` on the first frame on which `loaded` finds the core's icons ready, or else on `lastFrame`. The core's
/// background loading ends then, and again when the page leaves.
void awaitIcons(Node& page, int lastFrame, std::function<bool()> loaded, std::function<void()> build);

/// Mounts an enhancement page, without the main tab bar, whose Back leads to the role page.
void openEnhancementPage(NodePtr (*create)(EquipPart), EquipPart part);

/// The button that leads to the role wheel.
NodePtr CreateTeamMainChoose(RoleId role);
/// The row of the pieces that fit a slot.
NodePtr CreateTeamMainReplace(EquipPart part);
/// The strip of the six outfit bonuses.
NodePtr CreateTeamMainHide();
/// The character's level, power and attributes.
NodePtr CreateTeamAttribute(RoleId role);

/// The three battle skills, with the details and the level-up of one.
NodePtr CreateTeamSkillInfo();
/// The skills that may stand in a slot. `kept` is selected at first, if it is among them.
NodePtr CreateTeamSkillMiddleSkill(SkillSlot slot, SkillDbid kept);

}  // namespace kiv
