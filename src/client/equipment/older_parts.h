#pragma once

#include "client/equipment/parts.h"

/// What the older equipment screens share among themselves.
namespace kiv {

/// The star-up rule of the older panel: fewer than five stars, the level of the present star and the strengthen level
/// of the next.
bool meetsStarUpRules(EquipDbid dbid);
inline constexpr int olderTopStar = 5;

/// Shows the outlets `prefix`1 to `prefix``size` up to `count`, and hides the rest.
void showFirst(const Layout& screen, std::string_view prefix, int size, int count);

/// The older lists' order: worn pieces of the class being played by slot; its pieces in the bag by slot, higher stars
/// first, then lower levels; the bag's pieces of other classes by falling class, then likewise; and the worn pieces of
/// other classes by rising class and slot.
std::vector<OwnedPiece> olderListOrder(std::vector<OwnedPiece> pieces, RoleId played);

/// A number rounded down, as the older screens write it.
int floored(double value);

/// Replaces the holder's children by a bar of that picture, filled from the left.
ProgressBar& placeBar(Node& holder, const std::string& picture, float percent);

/// Opens an enhancement page on a slot in the root scene, which first becomes the running one, and leaves its Back
/// leading to the role page.
void openEnhancementOnRoot(NodePtr (*create)(EquipPart), EquipPart part);

}  // namespace kiv
