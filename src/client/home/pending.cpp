/*
 * Gives each of these home functions the least it can return: the ones that create something hand
 * back a new, empty node, so callers get a node and not null, and the others change nothing.
 */
#include "client/home/home.h"

namespace kiv {

NodePtr CreateMainHomeScene() { return makeNode<Node>(); }
NodePtr CreateMainUIControlsLayer(int, bool) { return makeNode<Node>(); }
void SetActiveMainUIBtn(int, bool) {}
void SetDefaultMainSceneId(int) {}
void UpdateRedPointStatusData(int, bool) {}
void UpdateRedPointStatusView(int) {}
NodePtr CreateMainHomeChat(int, bool) { return makeNode<Node>(); }
NodePtr CreateUseVitalityTips(ItemId) { return makeNode<Node>(); }
NodePtr CreateItemVipUse() { return makeNode<Node>(); }
NodePtr CreateVipLevelUp(int, int, int) { return makeNode<Node>(); }
NodePtr CreateVipTipTape(PrivilegeStyle, int, int, LanguageId) { return makeNode<Node>(); }

}  // namespace kiv
