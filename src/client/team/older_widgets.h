#pragma once

#include <tuple>

#include "client/team/team.h"
#include "core/skills.h"
#include "engine/layout/layout.h"

/// Team widgets of the earlier layouts, which the current pages no longer place.
namespace kiv {

/// The emblems of the three classes on a vertical wheel, the played class in front with its career title. The wheel
/// selects nobody and sends nothing: a turn only dispatches "change_role_down" or "change_role_up".
NodePtr CreateTeamOccSwitch(RoleId role);
/// Shows the wheel at rest on the played class.
void setOccSwitchState(Layout& wheel);
/// Moves the emblems by a vertical offset during a drag; successive moves add up.
void MoveOccSwitch(Layout& wheel, float offset);
/// Ends a drag: at 5 points or more the wheel turns one class, otherwise it springs back.
void EndOccSwitch(Layout& wheel, float offset);
/// A flick turns the wheel one class in its direction, whatever its size.
void FastMoveOccSwitch(Layout& wheel, float offset);

/// The shade under a team panel.
NodePtr CreateTeamPanelShadow();

/// One owned skill with its level-up cost and an add button that raises it locally; `kind` indexes the level-up
/// tables. The row is also its own handle, for redrawing.
NodePtr CreateTeamSkill(SkillSlot kind, SkillDbid skill, SkillId id);
/// Redraws a row for the skill. `flag` 2 also shows the level-up badge.
void SetTeamSkillLevel(Layout& row, SkillDbid skill, int flag, SkillSlot kind);
/// Stage 1 shows the plain row, stage 2 the lit one.
void SetTeamSkillStage(Layout& row, int stage);

enum class SkillAddLook { Normal = 0, Ready = 1 };
/// The look of a row's add button.
NodePtr CreateTeamSkillAdd(SkillAddLook look);

}  // namespace kiv
