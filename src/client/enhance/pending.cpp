/*
 * Returns empty nodes from three factory functions, whatever slot or rows they are given.
 */
#include "client/enhance/enhance.h"

namespace kiv {

NodePtr CreateTeamEquipStrScene(EquipPart) { return makeNode<Node>(); }
NodePtr CreateTeamEquipUpScene(EquipPart) { return makeNode<Node>(); }
NodePtr CreateEquipStrAkeyUpSucce(OneKeyResultKind, const std::vector<OneKeyLevelChange>&) { return makeNode<Node>(); }

}  // namespace kiv
