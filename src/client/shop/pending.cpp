/*
 * Defines shop entry points that return empty nodes or an empty scene, and an initAllProductID()
 * that does nothing.
 */
#include "client/shop/shop.h"

namespace kiv {

NodePtr CreateShopBuyGoldLayer() { return makeNode<Node>(); }
NodePtr CreateShopBuyVitLayer(StaminaOffer) { return makeNode<Node>(); }
NodePtr createSummonMain(std::string_view) { return makeNode<Node>(); }
ScenePtr createSummonPartnerScene(ItemId, bool, bool) { return makeNode<Scene>(); }
void initAllProductID() {}

}  // namespace kiv
