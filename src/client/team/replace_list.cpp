#include <algorithm>

#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/parts.h"
#include "client/team/rules.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

constexpr float cellWidth = 48;
constexpr Vec2 firstCell{40, 60};
constexpr float iconScale = 0.8f;
constexpr int cellsInView = 6;
constexpr int popupTag = 1;
constexpr int popupMask = 7;

bool isWorn(EquipDbid dbid) { return kivDocInfo->CheckEquipState(dbid) == 1; }

bool isSlot(EquipPart part) { return part >= EquipPart::Weapon && part <= EquipPart::Necklace; }

NodePtr rowIcon(EquipDbid dbid, bool tappable) {
    const bool worn = isWorn(dbid);
    return CreateMainEquipment(kivDocInfo->GetEquipIdByDbid(dbid), dbid,
                               {.tappable = tappable, .arrow = !worn, .worn = worn});
}

void showDetails(EquipDbid dbid) {
    playSound("UI_click_pop");
    selectOwnCharacter();
    showDialog(CreateUpTeamEquipChange(dbid, compareModeFor(dbid)));
}

/// The buttons that open over a piece of the row, or their going.
NodePtr CreateTeamMainEquip(EquipDbid dbid, bool opening) {
    auto popup = playing("TeamMainEquip", format("%s %s", isWorn(dbid) ? "Info" : "Equip", opening ? "App" : "Disapp"));
    popup->node("nodeEquip").setChild(rowIcon(dbid, false));
    popup->node("nodeLight").setChild(CreatePartnerEquipLight(SelectionGlow::Equipment));
    // Each button carries the piece that it acts on.
    const auto carried = [&popup, dbid](const char* outlet) {
        Node& button = popup->node(outlet);
        button.setTag(static_cast<int>(raw(dbid)));
        return [&button] { return EquipDbid(button.tag()); };
    };
    popup->bind("pressedEquipEquip", [piece = carried("btnEquip")] {
        removeGuideMask(popupMask);
        globals.IsKeyEquipChange = false;
        wearByHand(piece(), BonusCounts::Save);
    });
    popup->bind("pressedEquipInfo", [piece = carried("btnInfo")] {
        removeGuideMask(popupMask);
        showDetails(piece());
    });
    popup->bind("pressedEquipAllInfo", [piece = carried("btnSmall")] { showDetails(piece()); });
    popup->ignorePresses(!opening);
    return popup;
}

/// The pieces that the played class owns for one slot, in a row that scrolls sideways.
class ReplaceList final : public Layout {
public:
    explicit ReplaceList(EquipPart part) : Layout("TeamMainReplace"), part_(isSlot(part) ? part : EquipPart::Weapon) {
        play("normal");
        node("nodeLeft").setChild(CreateEquipArrowNew2(ListArrow::Left));
        node("nodeRight").setChild(CreateEquipArrowNew2(ListArrow::Right));
        BuildReplaceList();
        if (!isTutorialStep(wearPolishPieceStep)) openWornPieceSoon();

        listen(event::showEquipInfo, [this] { togglePopup(globals.ClickEquipIcon); });
        listen(event::equipDecomposeSuccess, [this] { BuildReplaceList(); });
    }

private:
    void BuildReplaceList() {
        open_ = {};
        globals.ClickEquipIcon = {};
        const RoleId role = kivPlayerInfo->getCurrentPlayerRole();
        std::vector<ReplaceCandidate> candidates;
        for (const OwnedPiece& piece : ownedPieces(role, part_))
            candidates.push_back(
                {piece, kivDocInfo->GetEquipAbility(piece.dbid), kivDocInfo->CheckEquipState(piece.dbid)});
        pieces_ = OrderReplaceCandidates(candidates, role);

        const int count = static_cast<int>(candidates.size());
        std::vector<NodePtr> icons;
        for (const OwnedPiece& piece : pieces_) icons.push_back(rowIcon(piece.dbid, true));
        // The row is one cell wider than every piece read, also those that the order leaves out.
        const int leftOut = count - static_cast<int>(pieces_.size());
        row_ = fillIconStrip(
            node("nodeList"), std::move(icons),
            {.firstIcon = firstCell, .pitch = cellWidth, .iconScale = iconScale, .spareIcons = 1 + leftOut});
        previousOffset_ = 0;
        node("nodeLeft").hide();
        node("nodeRight").setVisible(count > cellsInView);
        row_->onScroll([this, count] { showArrows(count); });
    }

    static Vec2 cellAt(int index) { return {firstCell.x + cellWidth * static_cast<float>(index), firstCell.y}; }

    /// Shows an arrow where the row goes on beyond the view, judged against the offset of the frame before.
    void showArrows(int count) {
        const float x = row_->offset().x;
        const float end = -static_cast<float>(count - cellsInView) * cellWidth;
        if (previousOffset_ < 0 && x >= 0) node("nodeLeft").hide();
        if (previousOffset_ >= -cellWidth && x < -cellWidth) node("nodeLeft").show();
        if (x < end) node("nodeRight").hide();
        if (x >= end && previousOffset_ < end) node("nodeRight").show();
        previousOffset_ = x;
    }

    void openWornPieceSoon() {
        for (const OwnedPiece& piece : pieces_) {
            if (!piece.worn) continue;
            after(0.05, [dbid = piece.dbid] {
                globals.ClickEquipIcon = dbid;
                dispatch(event::showEquipInfo);
            });
        }
    }

    void togglePopup(EquipDbid dbid) {
        const auto piece = std::ranges::find(pieces_, dbid, &OwnedPiece::dbid);
        if (piece == pieces_.end()) return;
        const bool opening = dbid != open_;
        open_ = opening ? dbid : EquipDbid{};
        row_->container().removeChildByTag(popupTag);
        Node& popup = row_->container().add(CreateTeamMainEquip(dbid, opening), 0, popupTag);
        popup.setPosition(cellAt(static_cast<int>(piece - pieces_.begin())));
        if (opening) {
            // A popup over a cell at the edge of the view would be cut off by it, its buttons out of reach.
            row_->reveal(static_cast<Layout&>(popup).node("btnEquip"), 0.15);
        } else {
            // The closing popup takes only itself away, never a popup opened over another piece meanwhile.
            popup.run(act::sequence({act::delay(0.2), act::removeSelf()}));
        }
    }

    EquipPart part_;
    std::vector<OwnedPiece> pieces_;
    Handle<ScrollView> row_;
    EquipDbid open_;
    float previousOffset_ = 0;
};

}  // namespace

NodePtr CreateTeamMainReplace(EquipPart part) { return makeNode<ReplaceList>(part); }

}  // namespace kiv
