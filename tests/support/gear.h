#pragma once

#include "client/screen.h"
#include "support/game.h"

namespace kiv {

/// Some of the veteran's pieces.
namespace gear {
inline constexpr EquipDbid wornWeapon{100001};
inline constexpr EquipDbid wornSuitHelm{100002};
inline constexpr EquipDbid weakerWeapon{100011};
inline constexpr EquipDbid betterWeapon{100012};
inline constexpr EquipDbid lockedSuitBody{100017};
inline constexpr EquipDbid unidentifiedRing{100021};
inline constexpr EquipDbid mageWeapon{100024};
}  // namespace gear

/// The tap area of a piece's icon under a node; null if there is none. The icon's own button carries the piece too,
/// but takes no touches.
inline Node* findPieceIcon(const Node& root, EquipDbid dbid) {
    for (Node* child : root.children()) {
        if (child->tag() == raw(dbid) && dynamic_cast<const TapArea*>(child)) return child;
        if (Node* found = findPieceIcon(*child, dbid)) return found;
    }
    return nullptr;
}

inline void tapPiece(Game& game, EquipDbid dbid) {
    const Node* icon = findPieceIcon(*director().runningScene(), dbid);
    ASSERT_NE(icon, nullptr) << "no icon of " << raw(dbid);
    game.tap(*icon);
    game.wait(0.3);
}

/// Opens a root page and lets it finish building.
inline void openPage(Game& game, PageId page) {
    game.page(raw(page));
    game.wait(1);
}

}  // namespace kiv
