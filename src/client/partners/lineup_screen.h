#pragma once

#include <array>

#include "client/partners/deploy_panel.h"
#include "client/partners/partner_grid.h"
#include "engine/layout/layout.h"

namespace kiv {

/// The four battle slots over a grid of the idle partners, with the panel that swaps one for another. The partner
/// team page and the deploy popup are both this, and say how they differ.
class LineupScreen : public Layout {
protected:
    struct Style {
        const char* layout;
        /// In the order of `PartnerType`.
        std::array<const char*, 4> slotHandlers;
        const char* oneKeyHandler;
        /// The grid goes on with the partners that can still be summoned.
        bool listsMissing;
        float thumbTop;
        float thumbBottom;
        Ease flightEase;
        /// How long the flying tiles rest before the screen is redrawn.
        double flightRest;
    };

    explicit LineupScreen(const Style& style);

    /// The button of a slot that is open to the player was pressed. `partner` is none for an empty slot.
    virtual void pressSlot(PartnerDbid partner) = 0;
    /// The lineup has changed and is drawn anew.
    virtual void passTutorialStep() = 0;

    /// A highlighted slot is lit and the others are dimmed.
    void drawSlots(PartnerType highlighted = PartnerType::None);
    void drawGrid(PartnerType filter, bool staggered = false);
    void drawOneKeyGlow();
    void drawAdvanceHints();

private:
    void highlight(PartnerType type);
    void togglePanel();
    void placePanel(const PartnerGrid::Cell& cell, PartnerPanelMode mode);
    void closePanel();
    void finishDeploy();
    Handle<Node> fly(PartnerDbid partner, Vec2 gridPoint, bool intoSlot);
    void refresh();
    void returnFromLevelUp();

    Style style_;
    bool versusOpen_;
    Handle<PartnerGrid> grid_;
    Handle<Node> panel_;
    /// Whose panel is open in the grid; none while it is closing.
    PartnerDbid opened_;
    Handle<Node> leavingTile_;
};

}  // namespace kiv
