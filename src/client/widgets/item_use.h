#pragma once

#include "core/ids.h"

namespace kiv {

/// What the Use button of an item's tips does.
enum class ItemUse {
    Nothing,
    Consume,
    VipExperience,
    Strengthen,
    Polish,
    RoleLevelUp,
    PartnerTeam,
    Skills,
    Exchange,
    TicketExchange,
    VipShop,
    Recharge,
};

ItemUse itemUseOf(ItemId item);

/// What one of the three stamina items restores.
int staminaIn(ItemId item);

/// Spends the item, or takes the player to where it is spent. True if the tips should now go.
bool useItem(ItemId item);

}  // namespace kiv
