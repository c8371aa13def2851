#pragma once

#include "core/ids.h"
#include "core/skills.h"
#include "engine/scene/node.h"

namespace kiv {

class Layout;

/// The role page: the character in its gear, its six slots and its attributes.
NodePtr CreateTeamMainScene();

enum class BagTab { Equipment = 1, Goods = 2 };
/// The bag page.
NodePtr CreateTeamItemScene(BagTab tab);

/// The skill page, and the same panel as a popup, which dispatches "show3D" as it closes.
NodePtr CreateTeamSkillGoOutNew();
NodePtr CreateTeamSkillGoOutLayer();
/// A skill's icon with its level, 52 points square around its origin.
NodePtr CreateSkillUi(SkillDbid skill);

enum class SkillPageArrow { Next = 1, Previous = 2 };
/// A page arrow for the skill picker, which has only one page so far.
NodePtr CreateTeamSkillArrow(SkillPageArrow direction);

enum class TeamTab { Role = 1, Card = 2, Skill = 3 };
/// The tab bar of the three team pages, 304 by 30 points around its origin. The pages put it at (160, 514).
NodePtr CreateTeamReturnLayer(TeamTab current);

enum class TeamTabKind { Role = 1, Skill = 2, Card = 3, Item = 4 };
/// What lies over a tab: its glyph, the notice, and the light of the current tab. No bar has an item tab so far.
NodePtr CreateTeamReturnButton(TeamTabKind kind, bool notice, bool current);

enum class SlotGlow { Chosen = 1, ChosenSuit = 2, Other = 3, OtherSuit = 4 };
/// The glows behind an equipment icon, around their origin.
NodePtr CreateTeamMainLight(SlotGlow kind);
NodePtr CreateTeamMainGeneralLight();

/// The values of the global `EquipGoodIndex`, which holds the state and the choice of both bag filters.
namespace bagFilter {
inline constexpr int classClosed = 0;  ///< 1 to 3 choose that class.
inline constexpr int allClasses = 4;
inline constexpr int classOpen = 5;
inline constexpr int kindClosed = 10;
inline constexpr int soul = 11;
inline constexpr int equip = 12;
inline constexpr int candy = 13;
inline constexpr int change = 14;
inline constexpr int function = 15;
inline constexpr int allKinds = 16;
inline constexpr int kindOpen = 17;
}  // namespace bagFilter

/// The class filter and the kind filter: a toggle of 92 by 30 points around the origin, whose list opens upwards.
/// A choice is announced by "choose_equip_type" or "choose_item_type".
NodePtr CreateTeamItemEquipScreen();
NodePtr CreateTeamItemScreen();

struct BagStack {
    ItemDbid dbid;
    ItemId item = 0;
};
/// The bag's stacks for a kind filter, by item id.
std::vector<BagStack> bagStacks(int filter);

/// Raises the character's level with experience items.
NodePtr CreateLevelUpExp();
/// The job-change dialog, which draws its emblems with a camera of the scene of `place`, or of `place` itself.
NodePtr CreateTeamTransferLayer(Node& place);
/// The scene that celebrates the new career after a job change.
ScenePtr CreateTeamTransferSucceScene(CareerId career);
/// The one-key skill planner, and a skill's row of its result.
NodePtr CreateTeamSkillAkeyUpTip();
NodePtr CreateSkillAkeyUpAtt(int style, SkillDbid skill, int oldLevel, int newLevel, int cap);

/// The attribute figures of the character that the player service answers for now: the main ones (power, hit points,
/// attacks, defences and the four stats), or the rates in per cent and the elements.
enum class CharacterFigures { Main, Secondary };
void showCharacterFigures(Layout& screen, CharacterFigures figures);

}  // namespace kiv
