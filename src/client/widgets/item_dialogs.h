#pragma once

#include "client/widgets/icons.h"

namespace kiv {

/// One item with its description and, in the bag's mode, Get, Sale and Use.
NodePtr createGeneralTips(ItemId item, ItemTipsMode mode, ItemDbid stack = {}, bool hideButtons = false,
                          bool hideCount = false);
NodePtr createGeneralSale(ItemId item);
/// Where an item can be had, with a way to each place.
NodePtr CreateTeamPartnerGetWay(ItemId item);
NodePtr CreateTeamPartnerGetWayInfo(SourceType type, CastleUid target);

}  // namespace kiv
