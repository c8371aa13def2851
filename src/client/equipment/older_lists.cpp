/*
 * Builds the two older equipment scenes: a list of cards with worn pieces first, and a list of
 * detail cards in four groups under a slot filter. Each page collects the owned pieces, sorts them
 * into a field and gives a table view functions that make rows from that field by index. A tap on
 * a row leads to the strengthen page for the piece's slot. The filter button and the filtered page
 * share the global EquipButtonIndex, where a choice is stored as an offset plus the slot and read
 * back when the event arrives.
 */
#include <algorithm>
#include <tuple>

#include "client/enhance/enhance.h"
#include "client/equipment/older_parts.h"
#include "client/home/home.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"
#include "client/widgets/drop_down.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/power_change.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr float cardRowHeight = 100;
constexpr float rowGap = 6;
/// What the filtered list counts against; the bag's own limit is higher.
constexpr int listedCapacity = 100;
constexpr int mostProposals = 6;

/// The values of the global `EquipButtonIndex`, which holds the slot filter's state and its last choice.
namespace slotFilter {
inline constexpr int closed = 0;
inline constexpr int open = 1;
/// A choice is this plus its slot; 0 is every slot.
inline constexpr int chosen = 10;
}  // namespace slotFilter

// Relies on the slots lying next to each other in EquipPart, from Weapon to Necklace. None is
// outside the range and so means no filter.
bool isSlot(EquipPart part) { return part >= EquipPart::Weapon && part <= EquipPart::Necklace; }

/// The list that a filter makes current: every piece, or one slot of the class being played.
std::vector<OwnedPiece> listedPieces(EquipPart filter, RoleId played) {
    return isSlot(filter) ? ownedPieces(played, filter) : ownedPieces();
}

/// Leaves a list for the strengthen page of the tapped piece's slot.
void strengthenPiece(EquipDbid dbid) {
    openEnhancementOnRoot(CreateTeamEquipStrScene, kivDocInfo->GetEquipPart(kivDocInfo->GetEquipIdByDbid(dbid)));
}

/// Fills a row of a list: its card, over an area that takes a tap anywhere else on the row.
void fillRow(Node& row, NodePtr card, EquipDbid dbid) {
    // The row may be one the table is using again, so the old card and tap area go first;
    // otherwise the old piece would still react to taps.
    row.removeChildren();
    TapArea& area = row.emplace<TapArea>(row.size());
    area.setPosition(row.size().center());
    area.tapped = [dbid] {
        // The flag is read at the time of the tap, so a row made earlier still obeys its present
        // value.
        if (!globals.IsEquipFastMove) strengthenPiece(dbid);
    };
    // The card is added after the tap area and so lies over it, which lets the card's own buttons
    // come first.
    row.add(std::move(card)).setPosition(row.size().center());
}

NodePtr listRow(NodePtr card, Size size, EquipDbid dbid) {
    auto row = makeNode<Node>();
    row->setSize(size);
    row->setAnchor({0.5f, 0.5f});
    fillRow(*row, std::move(card), dbid);
    return row;
}

/// What both older scenes carry around their page.
ScenePtr sceneOf(NodePtr page) {
    auto scene = makeNode<Scene>();
    scene->add(std::move(page));
    scene->add(CreateMainUIControlsLayer(MainTab::Team, true), ControlLayerZ);
    addSceneOverlays(*scene);
    return scene;
}

void announceOlderScene(SceneType type) {
    globals.DefaultMainSceneId = MainTab::Team;
    globals.ActiveMainUIBtn = MainTab::Team;
    kivDocInfo->SetSceneType(type);
}

/// Every owned piece as an older card, worn ones first; the one-key change is offered on entry.
class EquipmentListPage final : public Page {
public:
    // The filter applies to the first list only; after a successful one-key change the page shows
    // every piece.
    explicit EquipmentListPage(EquipPart filter) : Page("TeamEquip") {
        button("btnEquipFunction").setDownSound("UI_click_pop");
        button("btnEquipPiece").setDownSound("UI_click_pop");
        node("nodeEquipTop").setChild(CreateTopAttribute());
        node("TeamEquipReturn").setChild(CreateTeamReturnLayer(TeamTab::Card));
        showList(filter);
        play("Equip");
        onTouch({.began = [](const Touch&) {
            logInfo("TeamEquip");
            return Claim::Swallow;
        }});
        bind("pressedPieceButton", [] { showDialog(CreateDlgGeneralLayer()); });
        bind("pressedFunctionButton", [] { showDialog(CreateDlgGeneralLayer()); });
        listen(event::autoEquipSuccess, [this] {
            showList(EquipPart::None);
            // The popup is built from storedAttributes() before setPlayerAttribute() runs. Keep
            // this order, so that it starts from the values held before that call.
            showCentred(CreatAbilityChange(storedAttributes()), DlgLayerZ);
            kivPlayerInfo->setPlayerAttribute();
        });
    }

    /// Offers the one-key change once the page stands on its scene.
    void offerChanges(Scene& scene) const {
        const std::vector<KeyChangeProposal> proposals = CheckKeyChangeEquip();
        // Nothing is offered without proposals, nor with more than six.
        if (!proposals.empty() && std::ssize(proposals) <= mostProposals)
            scene.add(CreateAKeyChangeLayer(proposals), DlgLayerZ);
    }

private:
    struct Row {
        EquipDbid dbid;
        EquipId id;
        bool worn;
    };

    void showList(EquipPart filter) {
        selectOwnCharacter();
        const RoleId played = kivPlayerInfo->getCurrentPlayerRole();
        std::vector<EquipDbid> worn;
        // Collects the dbids worn in the slots concerned: one for a slot filter, one for each slot
        // otherwise. A row counts as worn if its dbid is among them.
        for (const EquipPart part : allEquipParts) {
            if (!isSlot(filter) || part == filter) worn.push_back(wornPiece(part));
        }
        std::vector<Row> rows;
        for (const OwnedPiece& piece : listedPieces(filter, played)) {
            rows.push_back({piece.dbid, piece.id, std::ranges::find(worn, piece.dbid) != worn.end()});
        }
        // Worn pieces come first, then unworn ones of the class being played, then the rest.
        const auto group = [played](const Row& row) {
            if (row.worn) return 0;
            return kivDocInfo->GetEquipRole(row.dbid) == played ? 1 : 2;
        };
        // Within a group the smaller id comes first: worn 30, own 12 and another class's 5 stay in
        // that order, since the group outranks the id. The sort is not stable, so pieces equal in
        // both have no fixed order.
        std::ranges::sort(rows, {}, [&](const Row& row) { return std::pair(group(row), row.id); });
        // The field is filled before the table gets its source, because the functions below look
        // rows up in it by index. Its size must match the count given there.
        rows_ = std::move(rows);

        Node& holder = node("nodeList");
        auto& list = holder.setChild(makeNode<TableView>(holder.size()));
        const Size cell{holder.size().width, cardRowHeight};
        list.setSource({.count = static_cast<int>(rows_.size()),
                        .cell = cell,
                        .make = [this, cell](int index) { return listRow(cardFor(index), cell, rows_[index].dbid); },
                        .refill = [this](Node& row, int index) { fillRow(row, cardFor(index), rows_[index].dbid); }});
    }

    NodePtr cardFor(int index) const {
        const Row& row = rows_[index];
        return row.worn ? CreateEquipment(row.id, row.dbid) : CreateUnEquipment(row.id, row.dbid);
    }

    std::vector<Row> rows_;
};

/// Every piece as a detail card, in four groups, under a slot filter.
class FilteredListPage final : public Page {
public:
    explicit FilteredListPage(EquipPart filter) : Page("TeamWeapon") {
        // The page resets this global when it is built, whatever the filter.
        globals.IndexTeamWeanpon = EquipPart::None;
        showList(filter);
        node("TeamWeaponReturn").setChild(CreateTeamReturnLayer(TeamTab::Card));
        node("nodeEquipTop").setChild(CreateTopAttribute());
        node("nodeEquipButton").add(CreateEquipButton(filter), 1);
        bind("pressedTeamWeaponQuestion", [] {
            playSound("UI_error");
            showDialog(createIconDetails());
        });
        listen(event::onClickedEquipButton, [this] {
            // Taking the offset off turns 13 into slot 3 and 10 into no filter. The closed and
            // open states, 0 and 1, become negative and are ignored, so opening the menu does not
            // rebuild the list.
            const int chosen = globals.EquipButtonIndex - slotFilter::chosen;
            if (chosen >= 0 && chosen <= static_cast<int>(allEquipParts.size())) showList(EquipPart{chosen});
        });
    }

private:
    void showList(EquipPart filter) {
        selectOwnCharacter();
        const RoleId played = kivPlayerInfo->getCurrentPlayerRole();
        std::vector<OwnedPiece> pieces = listedPieces(filter, played);
        // The star is filled in here because olderListOrder() sorts by it.
        for (OwnedPiece& piece : pieces) piece.star = kivDocInfo->GetEquipStar(piece.dbid);
        // The number is taken before olderListOrder() removes pieces that are neither worn nor in
        // the bag.
        label("labelEquipNum").setText(format("%d/%d", std::ssize(pieces), listedCapacity));
        pieces_ = olderListOrder(std::move(pieces), played);

        Node& holder = node("nodeList");
        auto& list = holder.setChild(makeNode<TableView>(holder.size()));
        const Size cell{holder.size().width, cardHeight() + rowGap};
        list.setBounce(true);
        list.setSource({.count = static_cast<int>(pieces_.size()), .cell = cell, .make = [this, cell](int index) {
                            const OwnedPiece& piece = pieces_[index];
                            return listRow(CreateUPEquipment(piece.id, piece.dbid, piece.role, EquipCardMode::Plain),
                                           cell, piece.dbid);
                        }});
    }

    /// Every plain card is as tall as the first.
    float cardHeight() const {
        if (pieces_.empty()) return 0;
        // A card is built just to be measured and is dropped on return. An empty list has nothing
        // to measure, so its height is 0 and the cell is only the gap.
        const auto card = CreateUPEquipment(pieces_[0].id, pieces_[0].dbid, pieces_[0].role, EquipCardMode::Plain);
        return card->node("card").size().height;
    }

    // Must stay in step with the table, whose rows are made from it by index when they are needed.
    std::vector<OwnedPiece> pieces_;
};

}  // namespace

std::vector<OwnedPiece> olderListOrder(std::vector<OwnedPiece> pieces, RoleId played) {
    // A piece that is neither worn nor in the bag belongs to none of the groups.
    std::erase_if(pieces, [](const OwnedPiece& piece) { return piece.state != 0 && piece.state != 1; });
    // The groups are worn by the own class, own class in the bag, other classes in the bag and
    // worn by other classes.
    const auto key = [played](const OwnedPiece& piece) {
        const bool own = piece.role == played;
        const int group = piece.worn ? (own ? 0 : 3) : (own ? 1 : 2);
        const bool inBag = group == 1 || group == 2;
        // Other classes run from the highest number down in the bag and from the lowest up among
        // worn pieces. For class 2, the bag lists class 3 before class 1, and the worn group lists
        // class 1 before class 3.
        const int classKey = group == 2 ? -raw(piece.role) : group == 3 ? raw(piece.role) : 0;
        // In the bag, pieces of one class and slot go by star downwards, then by level upwards: 5
        // stars at level 7, 4 stars at level 2, 4 stars at level 9. Worn pieces put 0 in both
        // places, so star and level do not affect their order.
        return std::tuple(group, classKey, piece.part, inBag ? -piece.star : 0, inBag ? piece.level : 0);
    };
    std::ranges::sort(pieces, {}, key);
    return pieces;
}

ScenePtr CreateTeamEquipScene(EquipPart filter) {
    auto page = makeNode<EquipmentListPage>(filter);
    // The reference is taken before the page is moved into the scene. It stays valid because the
    // scene then owns the page.
    EquipmentListPage& shown = *page;
    ScenePtr scene = sceneOf(std::move(page));
    // The offer is a layer of its own on the scene, not a child of the page, so it has to wait
    // until the scene exists.
    shown.offerChanges(*scene);
    announceOlderScene(SceneType::EquipDetail);
    kivSocket->ProcessPoolMessage();
    return scene;
}

ScenePtr CreateTeamWeaponScene(EquipPart filter) {
    ScenePtr scene = sceneOf(makeNode<FilteredListPage>(filter));
    announceOlderScene(SceneType::Weapon);
    return scene;
}

NodePtr CreateEquipButton(EquipPart filter) {
    // Each option's value is the offset plus its slot number, which is what the filtered page
    // takes apart again. A new slot needs an option here and a caption below, both at its number.
    auto dropDown = makeNode<DropDown>(DropDownKind{"EquipButton",
                                                    "pressedMainButton",
                                                    &Globals::EquipButtonIndex,
                                                    slotFilter::closed,
                                                    slotFilter::open,
                                                    true,
                                                    event::onClickedEquipButton,
                                                    {"Normal", "Hit", "DisAppear"},
                                                    {{"pressedAllButton", slotFilter::chosen, 5554},
                                                     {"pressedWeaponButton", slotFilter::chosen + 1, 5425},
                                                     {"pressedHeadButton", slotFilter::chosen + 2, 5426},
                                                     {"pressedBodyButton", slotFilter::chosen + 3, 5427},
                                                     {"pressedOffhandButton", slotFilter::chosen + 4, 5428},
                                                     {"pressedRingButton", slotFilter::chosen + 5, 5429},
                                                     {"pressedNeckButton", slotFilter::chosen + 6, 5430}},
                                                    "labelMainButton"});
    // Until the first choice the toggle names the filter in the older screen's own script; another value leaves
    // the toggle as laid out.
    static constexpr std::array firstCaptions{"全部", "武器", "头饰", "服装", "宝物", "戒指", "项链"};
    // Clears a choice left by an earlier visit, so that the new menu starts closed.
    globals.EquipButtonIndex = slotFilter::closed;
    // The test keeps the index within the seven captions; at() would throw for a value beyond
    // them.
    if (filter == EquipPart::None || isSlot(filter))
        dropDown->label("labelMainButton").setText(firstCaptions.at(raw(filter)));
    return dropDown;
}

}  // namespace kiv
