#pragma once

#include <string_view>

#include "core/ids.h"
#include "engine/scene/node.h"

// The shop hub itself is opened with the module event `g_Event.shopMain.open`.

namespace kiv {

/// Trades diamonds for gold.
NodePtr CreateShopBuyGoldLayer();

/// Why stamina is on offer, which only chooses the tips shown.
enum class StaminaOffer { RanShort = 1, Asked = 2 };
NodePtr CreateShopBuyVitLayer(StaminaOffer mode);

/// The summon page, which plays `timeline` once if one is named.
NodePtr createSummonMain(std::string_view timeline = {});

/// Presents the partner of a card or piece item. A tap leads to the partner team page when `fromPieces` is set, and
/// otherwise pops the scene. A `decomposed` card is shown turning into pieces.
ScenePtr createSummonPartnerScene(ItemId item, bool fromPieces, bool decomposed = false);

/// Registers the edition's store products with the game core.
void initAllProductID();

/// The highest star grade of equipment that the player can pay for in the exchange; 0 when there is none.
int CouldExchangeMaxEquip();

}  // namespace kiv
