/*
 * Lays a scrolling grid of partner tiles, and holds the reveal after a summon and the way into the
 * one-key planner. The constructor works out the content height from the row counts, then places
 * the tiles downwards from the top, at once or by timer. Owned tiles that could be made are noted
 * in cells_, which cellOf searches; showPanelOf takes such a cell and glides the view by what
 * scrollToShowPanel gives.
 */
#include "client/partners/partner_grid.h"

#include "client/partners/partner_rules.h"
#include "client/partners/partner_tile.h"
#include "client/screen.h"
#include "client/shop/shop.h"

namespace kiv {
namespace {

constexpr int columns = 4;
constexpr float firstColumnX = 55;
constexpr float columnWidth = 70;
constexpr float ownedRowHeight = 70;
constexpr float missingRowHeight = 90;
constexpr float spareHeight = 70;
constexpr double staggerSeconds = 0.025;
constexpr double scrollSeconds = 0.3;
constexpr const char* dividerPicture = "ic_partner_sleep_div_cn.png";

// Rounds up, so 5 tiles take 2 rows and none take 0.
int rowsFor(std::size_t tiles) { return static_cast<int>((tiles + columns - 1) / columns); }

Vec2 tilePosition(int index, float firstRowY, float rowHeight) {
    const int row = index / columns;
    return {firstColumnX + columnWidth * (index % columns), firstRowY - rowHeight * row};
}

}  // namespace

// Up to 70 points from the top, row 0 returns to the very top, row 1 stays and later rows move on
// by 80. Further down the top row is derived: at 170 points, 100 lie beyond the first row, so
// topRow is 2; rows up to 2 move back by 80, row 3 stays, and later rows move on.
float scrollToShowPanel(float scrolled, int index) {
    constexpr float step = 80;
    const int row = index / columns;
    const float beyond = scrolled - ownedRowHeight;
    if (beyond <= 0) return row >= 2 ? step : row == 0 ? -scrolled : 0;
    if (std::fmod(beyond, step) == 0) return 0;
    const int topRow = static_cast<int>(beyond / step) + 1;
    return row >= topRow + 2 ? step : row <= topRow ? -step : 0;
}

PartnerGrid::PartnerGrid(Size view, const GridContent& content, GridSpacing spacing, bool staggered)
    : ScrollView(view) {
    const std::vector<PartnerId> missing = content.missing.value_or(std::vector<PartnerId>());
    const float ownedHeight = ownedRowHeight * rowsFor(content.owned.size());
    const float height = ownedHeight + missingRowHeight * rowsFor(missing.size()) + spareHeight;
    const float firstRowY = height - spacing.topMargin;
    const float belowOwned = firstRowY - ownedHeight;
    setContentSize({view.width, height});
    // With y pointing up, this shows the top: a content of 600 points in a view of 400 starts at
    // -200. showPanelOf subtracts the same amount, so that it counts 0 there.
    setOffset({0, view.height - height});

    const int ownedCount = static_cast<int>(content.owned.size());
    for (int i = 0; i < ownedCount; ++i) {
        const Cell cell{content.owned[i], i, tilePosition(i, firstRowY, ownedRowHeight)};
        // Turns run 0, 1, 3, 4 and so on, so the third tile waits 0.075 seconds. The cell is
        // copied into the callback, since the loop has moved on by then.
        inTurn(staggered ? (i < 2 ? i : i + 1) : 0, [=, this] { layOwned(cell); });
    }
    // An empty list of missing kinds still gets the divider; only an absent one does without.
    if (content.missing && kivDocInfo->LoadSpritePlist(dividerPicture)) {
        container().emplace<Sprite>(dividerPicture).setPosition({canvasCenter.x, belowOwned + spacing.divider});
    }
    for (int i = 0; i < std::ssize(missing); ++i) {
        const Vec2 position = tilePosition(i, belowOwned + spacing.missingRow, missingRowHeight);
        inTurn(staggered ? ownedCount + i : 0, [=, this, kind = missing[i]] { layMissing(kind, position); });
    }
}

void PartnerGrid::inTurn(int turn, std::function<void()> lay) {
    // Turn 0 is laid before the constructor goes on, so an unstaggered grid has its cells complete
    // once built, while a staggered one gains them over time.
    if (turn == 0) return lay();
    after(turn * staggerSeconds, std::move(lay));
}

void PartnerGrid::layOwned(Cell cell) {
    NodePtr tile = createTileOfType(partnerType(cell.partner), PartnerTileMode::Owned, cell.partner,
                                    partnerKind(cell.partner), PartnerTileTouch::Tappable);
    if (!tile) return;
    container().add(std::move(tile)).setPosition(cell.position);
    cells_.push_back(cell);
}

void PartnerGrid::layMissing(PartnerId kind, Vec2 position) {
    const PartnerTileMode mode = hasPiecesToSummon(kind) ? PartnerTileMode::Summonable : PartnerTileMode::PiecesShort;
    NodePtr tile = createTileOfType(kivDocInfo->GetPartnerType(kind), mode, {}, kind, PartnerTileTouch::Tappable);
    if (tile) container().add(std::move(tile)).setPosition(position);
}

std::optional<PartnerGrid::Cell> PartnerGrid::cellOf(PartnerDbid partner) const {
    const auto found = std::ranges::find(cells_, partner, &Cell::partner);
    return found == cells_.end() ? std::nullopt : std::optional(*found);
}

void PartnerGrid::showPanelOf(const Cell& cell) {
    const float scrolled = offset().y - (size().height - contentSize().height);
    if (const float distance = scrollToShowPanel(scrolled, cell.index); distance != 0) {
        // Held within the ends: a glide past them stays there, with empty rows in view, until the next drag.
        setOffset(clamped(offset() + Vec2(0, distance)), scrollSeconds);
    }
}

void revealSummonedPartner() { director().replaceScene(createSummonPartnerScene(globals.CallPartnerItemId, true)); }

void offerOneKeyLevelUp() {
    // The check comes before the dialog is made, because the planner's constructor already spends
    // candies and raises levels in the local data.
    if (const auto refusal = oneKeyLevelUpRefusal()) return refuse(*refusal);
    playSound("UI_click_pop");
    kivPlayerInfo->setPlayerAttribute();
    showDialog(CreateTeamPartnerAkeyUpTip());
}

}  // namespace kiv
