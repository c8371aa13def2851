/*
 * Draws the battle slots over a grid of idle partners and keeps both in step with the player's
 * taps and with the events that report their results. The constructor only binds buttons and
 * listeners; the first drawing is left to the deriving class. A tapped partner opens a panel
 * inside the grid, and a finished swap flies two tiles between slot and grid before everything is
 * redrawn. Which partner is meant travels through `globals` rather than through the events, so
 * those fields must be set before the event is sent.
 */
#include "client/partners/lineup_screen.h"

#include "client/partners/partner_rules.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/widgets/lists.h"
#include "client/widgets/power_change.h"

namespace kiv {
namespace {

/// In the order of `PartnerType`.
constexpr std::array tileHolders{"nodeAttack", "nodeEnhance", "nodeDisturb", "nodeVS"};
constexpr GridSpacing gridSpacing{.topMargin = 65, .divider = 30, .missingRow = -20};
// How long a panel in its disappearing mode stays in the tree before it removes itself.
constexpr double panelClosingSeconds = 0.2;
constexpr double flightSeconds = 0.2;
// A tile is drawn at full size in the grid and at this scale in a slot, so both flights run
// between 1 and 0.8.
constexpr float flightSlotScale = 0.8f;

// The type's number ends the outlet's name: "spriteLight" with the type numbered 2 gives
// "spriteLight2".
std::string slotOutlet(std::string_view name, PartnerType type) { return format("%s%d", name, type); }

/// Those that can be summoned now come first.
std::vector<PartnerId> kindsToSummon(PartnerType filter) {
    std::vector<PartnerId> kinds = missingKinds(filter, kivDocInfo->GetAllPartnerAmount());
    // The partition must be stable to keep the order within both groups: kinds 3, 5, 8, 9 with
    // enough pieces for 5 and 9 become 5, 9, 3, 8.
    std::stable_partition(kinds.begin(), kinds.end(), hasPiecesToSummon);
    return kinds;
}

}  // namespace

// Whether the versus slot is open is read once, here; the slot's handler and its black cover both
// go by this stored answer for as long as the screen lives.
LineupScreen::LineupScreen(const Style& style) : Layout(style.layout), style_(style), versusOpen_(isVersusSlotOpen()) {
    play("normal");
    // Forgets a partner remembered from before, so that `returnFromLevelUp` does not open a panel
    // for one that was not raised from this screen.
    globals.ClickPartnerLevel = {};
    kivPlayerInfo->setPlayerAttribute();
    swallowTouches();
    watchEquipFastMove(*this);

    for (PartnerType type : allPartnerTypes) {
        // Types are numbered from 1 and the handlers from 0, hence the subtraction. The lineup is
        // read at the press, not at the binding, so `pressSlot` gets whoever stands in the slot by
        // then.
        bind(style.slotHandlers[raw(type) - 1], [this, type] {
            if (type != PartnerType::Versus || versusOpen_) pressSlot(lineup().partner(type));
        });
    }
    bind(style.oneKeyHandler, [this] {
        globals.GuideIsValid = true;
        // A leaving tile may still be in flight when the button is pressed, so it is taken away at
        // once instead of waiting for its own removal. The grid's panel needs its own closing,
        // since `highlight` touches only the slots.
        leavingTile_.remove();
        closePanel();
        highlight(PartnerType::None);
        offerOneKeyLevelUp();
    });

    listen(event::changePartnerSuccess, [this] { finishDeploy(); });
    listen(event::closeEquipStrUp, [this] { refresh(); });
    listen(event::showCardEquip, [this] { togglePanel(); });
    for (auto name : {event::choosePartnerType, event::partnerSummonFialure}) {
        listen(name, [this] { drawGrid(partnerFilter()); });
    }
    listen(event::cardBatchSuccess, [this] {
        drawGrid(partnerFilter());
        drawOneKeyGlow();
        drawAdvanceHints();
    });
    listen(event::partnerSummonSuccess, [this] {
        drawGrid(partnerFilter());
        revealSummonedPartner();
    });
    for (auto name : {event::partnerLevelupSuccess, event::closePartnerIntensifyStar}) {
        listen(name, [this] { returnFromLevelUp(); });
    }
}

// With `None` no slot is either lit or dimmed. With the type numbered 2, slot 2 gets its light and
// slots 1, 3 and 4 their grey cover.
void LineupScreen::drawSlots(PartnerType highlighted) {
    for (PartnerType type : allPartnerTypes) {
        const PartnerDbid partner = lineup().partner(type);
        const bool lit = type == highlighted;
        Node& holder = node(tileHolders[raw(type) - 1]);
        // An empty slot is cleared as well: once a demo's restore has emptied it, it would show the partner gone.
        holder.removeChildren();
        if (NodePtr tile = createPartnerTile(partner, lit ? PartnerTileMode::Highlighted : PartnerTileMode::Owned)) {
            holder.add(std::move(tile));
        }
        node(slotOutlet("spriteLight", type)).setVisible(lit);
        node(slotOutlet("spriteGray", type)).setVisible(highlighted != PartnerType::None && !lit);
    }
    for (const char* outlet : {"spritePvpBlack", "spritePvpLable"}) node(outlet).setVisible(!versusOpen_);
}

// Besides relighting the slots it empties the holders that `returnFromLevelUp` fills with an info
// panel, which `drawSlots` alone leaves in place.
void LineupScreen::highlight(PartnerType type) {
    drawSlots(type);
    for (PartnerType slot : allPartnerTypes) node(slotOutlet("nodePartnerEquip", slot)).removeChildren();
}

void LineupScreen::drawGrid(PartnerType filter, bool staggered) {
    // The panel is a child of the old grid's container, so it is closed before that grid is
    // replaced. This also resets `opened_`; a caller that wants the panel back must place it again
    // in the new grid.
    closePanel();

    GridContent content{idlePartners(filter)};
    if (style_.listsMissing) content.missing = kindsToSummon(filter);
    Node& area = node("nodeCardList");
    PartnerGrid& grid = area.setChild(makeNode<PartnerGrid>(area.size(), content, gridSpacing, staggered));
    grid_ = grid;

    label("labelPartnerSumNum").setText(language(5250));
    label("labelPartnerNum")
        .setText(format("%d/%d", kivDocInfo->GetCardAmount(filter), kivDocInfo->GetAllPartnerAmount()));
    node("scrollThumb").setY(style_.thumbTop);
    // The last argument is the thumb's whole travel: a top of 400 and a bottom of 100 give 300.
    followScroll(grid, node("scrollThumb"), style_.thumbTop - style_.thumbBottom);
}

void LineupScreen::drawOneKeyGlow() {
    const bool due = CheckEquipingPartnerInfo() == DeployedLevels::CanLevel;
    setStreamer(sprite("spriteAKeyRedDot"), due, "duang_ui_yjsj_", 19, 0.05);
}

void LineupScreen::drawAdvanceHints() {
    for (PartnerType type : allPartnerTypes) {
        const PartnerDbid partner = lineup().partner(type);
        // The test for an empty slot comes first, so level and advance are not asked for when
        // there is no partner.
        const bool due =
            partner && awaitsAdvance(kivDocInfo->GetCardLevel(partner), kivDocInfo->GetCardIntensify(partner));
        node(slotOutlet("nodeImproveTips", type)).setVisible(due);
        label(slotOutlet("LabelImproveTips", type)).setText(language(5732));
    }
}

void LineupScreen::togglePanel() {
    const PartnerDbid tapped = globals.ClickPartnerHead;
    // There may be no grid yet, and the tapped partner may have no cell in the one shown; the tap
    // is then ignored.
    const auto cell = grid_ ? grid_->cellOf(tapped) : std::nullopt;
    if (!cell) return;

    // A second tap on the same partner swaps the open panel for one in its disappearing mode.
    // `placePanel` leaves `opened_` empty in that mode, so a third tap opens the panel again even
    // before the closing one is gone.
    if (tapped == opened_) {
        highlight(PartnerType::None);
        placePanel(*cell, PartnerPanelMode::EquipDisappearing);
        panel_->run(act::sequence({act::delay(panelClosingSeconds), act::removeSelf()}));
        return;
    }
    highlight(partnerType(tapped));
    placePanel(*cell, PartnerPanelMode::EquipAppearing);
    grid_->showPanelOf(*cell);
}

void LineupScreen::placePanel(const PartnerGrid::Cell& cell, PartnerPanelMode mode) {
    closePanel();
    // Above the tiles, those still to be laid included.
    constexpr int panelTag = 1;
    panel_ = grid_->container().add(CreateTeamPartnerEquip(cell.partner, mode), 1, panelTag);
    // `finishDeploy` undoes this shift by asking the panel for its point at the same offset, which
    // is how it finds the tile's place again. Both must use the same constant.
    panel_->setPosition(cell.position - deployPanelTileOffset);
    if (mode == PartnerPanelMode::EquipAppearing) opened_ = cell.partner;
}

// Panel and `opened_` are cleared together, so no partner counts as open without a panel. It is
// also called when nothing is open.
void LineupScreen::closePanel() {
    panel_.remove();
    opened_ = {};
}

void LineupScreen::finishDeploy() {
    // Both globals are emptied as they are read, on the early return as well, so that a later
    // event cannot take up this swap's partners again.
    const PartnerDbid leaving = std::exchange(globals.NowPartnerDbid, {});
    const PartnerDbid entering = std::exchange(globals.ClickPartnerHead, {});
    // A late reply may find the panel closed, or moved on to a partner that was not deployed; the slot has changed
    // all the same, and without a redraw the screen would go on showing the partner who left it.
    if (!panel_ || CheckPartnerIsBattle(entering) == PartnerType::None) {
        drawSlots();
        drawGrid(PartnerType::None);
        drawOneKeyGlow();
        drawAdvanceHints();
        return;
    }

    // Has to be worked out while the panel still exists, because the next line removes it.
    const Vec2 gridPoint = fromScene(panel_->toScene(deployPanelTileOffset));
    closePanel();
    leavingTile_ = fly(leaving, gridPoint, false);
    fly(entering, gridPoint, true);
    // Waits as long as the tiles live: with a rest of 0.3 seconds both last 0.2 + 0.3 = 0.5
    // seconds, and the redraw then puts the real tiles in place of the flying ones.
    after(flightSeconds + style_.flightRest, [this] { refresh(); });
}

// Returns an empty handle when no tile can be made for the partner. The slot's end of the flight
// comes from the partner's own type, so it is also right for a partner who has already left the
// lineup.
Handle<Node> LineupScreen::fly(PartnerDbid partner, Vec2 gridPoint, bool intoSlot) {
    NodePtr made = createPartnerTile(partner);
    if (!made) return {};
    const Vec2 slotPoint = fromScene(node(slotOutlet("node", partnerType(partner))).toScene({}));
    // The partner that leaves its slot flies as tag 1, the one that enters it as tag 2.
    Node& tile = add(std::move(made), DlgLayerZ, intoSlot ? 2 : 1);
    tile.setPosition(intoSlot ? gridPoint : slotPoint);
    tile.setScale(intoSlot ? 1 : flightSlotScale);
    tile.run(act::sequence({
        act::spawn({act::scaleTo(flightSeconds, intoSlot ? flightSlotScale : 1),
                    act::eased(style_.flightEase, act::moveTo(flightSeconds, intoSlot ? slotPoint : gridPoint))}),
        act::delay(style_.flightRest),
        act::removeSelf(),
    }));
    return tile;
}

void LineupScreen::refresh() {
    drawSlots();
    drawGrid(partnerFilter());
    showPowerChange();
    drawOneKeyGlow();
    drawAdvanceHints();
    passTutorialStep();
}

// A raised partner who is deployed gets an info panel at its slot; one whose panel was open in the
// grid gets that panel back. The closing `drawSlots` drops any highlight but leaves the info panel
// alone.
void LineupScreen::returnFromLevelUp() {
    if (const PartnerDbid raised = globals.ClickPartnerLevel) {
        if (const PartnerType slot = CheckPartnerIsBattle(raised); slot != PartnerType::None) {
            node(slotOutlet("nodePartnerEquip", slot))
                .setChild(CreateTeamPartnerEquip(raised, PartnerPanelMode::InfoAppearing));
        }
        if (raised == opened_) {
            // Redrawing resets `opened_`, but `raised` is a copy and still names the partner. The
            // cell is looked up afresh because the old one belonged to the replaced grid.
            drawGrid(partnerFilter());
            if (const auto cell = grid_->cellOf(raised)) placePanel(*cell, PartnerPanelMode::EquipAppearing);
        }
    }
    drawOneKeyGlow();
    drawSlots();
    drawAdvanceHints();
}

}  // namespace kiv
