/*
 * Satisfies the equipment interface with bodies that ignore their arguments and return empty
 * lists, blank nodes or one fixed mode.
 */
#include "client/equipment/equipment.h"

namespace kiv {

std::vector<OwnedPiece> ownedPieces(RoleId, EquipPart) { return {}; }
// False for every pair is still a valid sort order, in which all pieces rank as equal.
bool bagOrder(const OwnedPiece&, const OwnedPiece&) { return false; }
NodePtr CreateMainEquipment(EquipId, EquipDbid, const EquipIconOptions&) { return makeNode<Node>(); }
NodePtr CreateEquipAttribute(int, int, AttributeLine) { return makeNode<Node>(); }
EquipCompareMode compareModeFor(EquipDbid) { return EquipCompareMode::ViewOnly; }
NodePtr CreateUpTeamEquipChange(EquipDbid, EquipCompareMode) { return makeNode<Node>(); }
NodePtr CreateEquipArrowNew2(ListArrow) { return makeNode<Node>(); }
NodePtr CreateAKeyChangeLayer(const std::vector<KeyChangeProposal>&) { return makeNode<Node>(); }
NodePtr CreateAttAddOpenTips(const std::vector<SetBonusChange>&) { return makeNode<Node>(); }

}  // namespace kiv
