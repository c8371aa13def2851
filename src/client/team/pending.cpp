/*
 * Answers the team factories with empty nodes, so that a caller has something to mount although it
 * shows nothing and has no outlets.
 */
#include "client/team/team.h"

namespace kiv {

NodePtr CreateTeamMainScene() { return makeNode<Node>(); }
NodePtr CreateTeamItemScene(BagTab) { return makeNode<Node>(); }
NodePtr CreateTeamSkillGoOutNew() { return makeNode<Node>(); }
NodePtr CreateTeamSkillGoOutLayer() { return makeNode<Node>(); }
NodePtr CreateSkillUi(SkillDbid) { return makeNode<Node>(); }
NodePtr CreateTeamReturnLayer(TeamTab) { return makeNode<Node>(); }
NodePtr CreateTeamMainLight(SlotGlow) { return makeNode<Node>(); }
NodePtr CreateTeamMainGeneralLight() { return makeNode<Node>(); }
NodePtr CreateTeamItemEquipScreen() { return makeNode<Node>(); }
NodePtr CreateTeamItemScreen() { return makeNode<Node>(); }
// Ignores both arguments, so filtering keeps every item.
bool passesKindFilter(ItemId, int) { return true; }

}  // namespace kiv
