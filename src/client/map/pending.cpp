/*
 * Gives the map's entry points their plainest behaviour: factories hand back empty nodes, both
 * gates stand open, and the remaining calls do nothing, except behindClouds, which still runs its
 * action.
 */
#include "client/map/map.h"

namespace kiv {

// An empty node rather than null lets a caller place the result in a scene without a check.
NodePtr CreateMapMainScene() { return makeNode<Node>(); }
void SwitchMap(int) {}
void CheckMapGuideTriggers() {}
NodePtr CreateMapOutCloud(CloudKind) { return makeNode<Node>(); }
// The action runs a quarter of a second later on the owner's timer, never within the call itself.
void behindClouds(Node& owner, std::function<void()> act) { owner.after(0.25, std::move(act)); }
bool isCastleGateLocked(CastleCatalog, CastleUid) { return false; }
bool passesLevelGate(CastleUid, LevelGateOptions) { return true; }
NodePtr CreateMapPopupLayer() { return makeNode<Node>(); }
NodePtr CreateMapPopup2Layer() { return makeNode<Node>(); }
NodePtr CreateMapPOPUPsmallLayer() { return makeNode<Node>(); }
NodePtr CreateMapPopupEliteLayer(Node&, CastleDifficulty) { return makeNode<Node>(); }
void MapPOPUPisFromRUL(ChatMark) {}
void MapPopupEliteisFromRUL(ChatMark) {}
void DlgMapPopup(MapPopupKind) {}
NodePtr CreatMapCPDropArrow(ScrollArrow) { return makeNode<Node>(); }
NodePtr CreateBuySweepLayer(int, ItemId, EquipDbid) { return makeNode<Node>(); }
NodePtr createDropEquipLayer(EquipId) { return makeNode<Node>(); }
NodePtr CreateMapAtkGetwayTips(EquipId, int, EquipPart) { return makeNode<Node>(); }
NodePtr CreateEliteOpenLayer(EliteOpenKind) { return makeNode<Node>(); }

}  // namespace kiv
