#pragma once

#include "client/partners/partners.h"

namespace kiv {

class Layout;

/// The tile of that type; none for an unknown type.
NodePtr createTileOfType(PartnerType type, PartnerTileMode mode, PartnerDbid partner, PartnerId kind,
                         PartnerTileTouch touch);

/// Shows the first `count` of a layout's five stars, whose outlets are `prefix` and a number.
void showPartnerStars(Layout& layout, std::string_view prefix, int count);
/// Puts the badge of an advance level into the holder. False, with the holder as it was, for a level without one.
bool showAdvanceBadge(Node& holder, int advance);

}  // namespace kiv
