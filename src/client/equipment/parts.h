#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/equipment/equipment.h"
#include "client/widgets/badges.h"
#include "engine/layout/layout.h"

/// What the equipment screens share among themselves.
namespace kiv {

/// The attribute lists of a card hold this many lines.
inline constexpr int cardLines = 6;

/// How a piece compares with the one that the class being played wears in its slot. A piece of another class
/// compares as equal in everything.
CompareVerdict abilityVerdict(EquipDbid dbid);
CompareVerdict mainAttributeVerdict(EquipDbid dbid);
/// One verdict for each line; none for the random attributes of a piece that is not identified.
std::vector<CompareVerdict> randomAttributeVerdicts(EquipDbid dbid);
std::vector<CompareVerdict> prefixVerdicts(EquipDbid dbid);

/// Wears a piece locally and sends the request.
void wearPiece(EquipPart part, EquipDbid dbid);

/// The picture, badge, stars and frame that every icon of an owned piece has.
void drawPieceFace(Layout& icon, EquipId id, EquipDbid dbid);
/// Shows the holder with that arrow, or hides it for equals.
void setCompareArrow(Node& holder, CompareVerdict verdict);
/// Puts an attribute's name into a holder, starting at its origin.
void setAttributeName(Node& holder, const std::string& picture, int opacity = 255);

enum class EquipCardMode {
    Plain = 0,
    Worn = 1,
    Candidate = 2,
    ViewOnly = 3,
    EmptySlot = 4,
    OtherClass = 5,
    ChatLink = 6
};

/// A piece in full, 304 points wide around its origin and as tall as its outlet `card`. Without `lockEnabled` the
/// lock button stays as the layout has it.
std::unique_ptr<Layout> CreateUPEquipment(EquipId id, EquipDbid dbid, RoleId classBadge, EquipCardMode mode,
                                          std::optional<bool> lockEnabled = std::nullopt);
/// The card of a slot in which nothing is worn.
std::unique_ptr<Layout> createEmptySlotCard(EquipPart part);

}  // namespace kiv
