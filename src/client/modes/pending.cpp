/*
 * Answers these factories with a bare scene or node that has no layout or behaviour, whatever
 * argument is passed.
 */
#include "client/modes/modes.h"
#include "engine/engine.h"

namespace kiv {

ScenePtr CreateMapBattleMatchNetScene() { return makeNode<Scene>(); }
ScenePtr CreateBattleSettlementScene() { return makeNode<Scene>(); }
NodePtr CreateSettlementLevelUp(int) { return makeNode<Node>(); }
NodePtr createBattleResultBG() { return makeNode<Node>(); }
NodePtr createSettlementWholeCard(ItemId) { return makeNode<Node>(); }

}  // namespace kiv
