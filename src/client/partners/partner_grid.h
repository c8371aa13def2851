#pragma once

#include <optional>
#include <vector>

#include "core/ids.h"
#include "engine/ui/scroll_view.h"

namespace kiv {

/// Where the rows of a grid lie.
struct GridSpacing {
    /// From the top of the content down to the first row.
    float topMargin;
    /// From where the next row of owned partners would lie to the divider, and to the first row below that.
    float divider;
    float missingRow;
};

struct GridContent {
    std::vector<PartnerDbid> owned;
    /// Without a list, not even the divider is drawn.
    std::optional<std::vector<PartnerId>> missing = {};
};

/// How far a grid that is `scrolled` points from its top moves on to show the panel of the tile at `index`.
float scrollToShowPanel(float scrolled, int index);

/// Partner tiles, four to a row: the owned ones, a divider, and the ones still to be summoned.
class PartnerGrid final : public ScrollView {
public:
    struct Cell {
        PartnerDbid partner;
        int index;
        Vec2 position;
    };

    /// A staggered grid lays its tiles one after another.
    PartnerGrid(Size view, const GridContent& content, GridSpacing spacing, bool staggered = false);

    /// None for a partner whose tile is not laid.
    std::optional<Cell> cellOf(PartnerDbid partner) const;
    void showPanelOf(const Cell& cell);

private:
    void layOwned(Cell cell);
    void layMissing(PartnerId kind, Vec2 position);
    void inTurn(int turn, std::function<void()> lay);

    std::vector<Cell> cells_;
};

/// Shows the new partner, after a summon from a tile has been granted.
void revealSummonedPartner();
/// Opens the one-key level-up planner, or says why not.
void offerOneKeyLevelUp();

}  // namespace kiv
