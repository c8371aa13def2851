#pragma once

#include "client/enhance/page_widgets.h"
#include "client/enhance/slot_column.h"
#include "client/frame/page.h"

namespace kiv {

/// What the pages that improve a worn piece share: the currency bar, the slot column, the swipes and arrows that
/// turn from one to another, and the ways out.
class EnhancePage : public Page {
protected:
    enum class Side { Left, Right };

    EnhancePage(std::string_view layout, SceneType type, EquipPart slot);

    /// A swipe to that side, or a touch that began on its arrow, has ended.
    virtual void turnPage(Side side) = 0;

    void drawSlotColumn(SlotColumnMode mode);
    /// Hides the figures and the costs of an empty slot, which draws nothing.
    void showPanels(bool pieceWorn);

    /// A reply names no piece, and another slot may have been chosen before it comes, so the page keeps the piece that
    /// it sent. A reply that it did not await is taken for the selected piece.
    void awaitReplyFor(EquipDbid piece) { awaited_ = piece; }
    EquipDbid takeAnsweredPiece();

    static void goToPolishPage();
    static void goToStrengthenPage();
    static void goToBag();
    /// Opens the dialog that sells the badges held or, without any, the one that buys gold.
    static void offerGold();

private:
    struct TurnMarks {
        bool left = false;
        bool right = false;
        bool swiped = false;
    };

    void watchTurns();

    TurnMarks marks_;
    EquipDbid awaited_;
};

/// Leaves for the stage in `ReturnBackIndex`, with its popup open on the map, or without one for the role page.
void returnFromEnhancement();

}  // namespace kiv
