#pragma once

#include <array>
#include <optional>

#include "core/attributes.h"
#include "core/enhancement.h"
#include "core/levels.h"

namespace kiv {

class Node;

/// The figures of an owned piece that its enhancement turns on, as the game core has them at this moment.
struct EnhancedPiece {
    explicit EnhancedPiece(EquipDbid piece);

    bool atStrengthenCap() const { return strengthen >= strengthenCap; }
    bool atLevelCap() const { return progress.level >= levelCap; }

    /// The whole part of the main attribute: now, at another level, and at another strengthen level.
    int value() const { return valueAtLevel(progress.level); }
    int valueAtLevel(int level) const;
    int valueAtStrengthen(int level) const;

    /// What the next strengthen step costs.
    int stepGold() const;
    std::array<Pair, strengthenMaterialsPerStep> stepMaterials() const;

    /// The experience that leads from a level to the next.
    int needAfter(int level) const;
    /// Where that much more experience would bring it.
    LevelProgress PredictEquipLevel(int addedExp) const;

    EquipDbid dbid;
    EquipId id;
    EquipPart part;
    int star;
    bool suit;
    LevelProgress progress;
    int levelCap;
    int strengthen;
    int strengthenCap;
    AttrKind attribute;
    /// The main attribute with what level and strengthening add to it.
    double exactValue;
};

/// The slot that the enhancement pages show. A value that names no slot means the weapon's.
EquipPart selectedSlot();
/// The piece worn there, if any.
std::optional<EnhancedPiece> selectedPiece();

/// Puts the picture that names a main attribute into the holder; any other attribute leaves it as it is.
void showAttributeName(Node& holder, AttrKind attribute);

}  // namespace kiv
