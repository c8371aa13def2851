#include <algorithm>

#include "client/equipment/older_parts.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"
#include "client/widgets/lists.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

constexpr int columns = 5;
constexpr float cellSize = 60;
/// What the count names; the bag's own limit is higher.
constexpr int shownCapacity = 100;
constexpr int currencyBarZ = 500;

bool isSlot(EquipPart part) { return part >= EquipPart::Weapon && part <= EquipPart::Necklace; }

/// The pieces that the polish lesson hands to each class.
constexpr std::array polishLessonPieces{EquipId(9988), EquipId(9989), EquipId(9990)};

bool isPolishLesson(EquipId id) { return std::ranges::find(polishLessonPieces, id) != polishLessonPieces.end(); }

/// The pieces of the filter: the polish lesson's pieces first, as the core lists them, then the older lists' order.
std::vector<OwnedPiece> listed(EquipPart filter) {
    selectOwnCharacter();
    const RoleId played = kivPlayerInfo->getCurrentPlayerRole();
    std::vector<OwnedPiece> pieces = filter == EquipPart::None ? ownedPieces()
                                     : isSlot(filter)          ? ownedPieces(played, filter)
                                                               : ownedPieces(played, EquipPart::Weapon);
    std::vector<OwnedPiece> lessons;
    std::vector<OwnedPiece> rest;
    for (const OwnedPiece& piece : pieces) (isPolishLesson(piece.id) ? lessons : rest).push_back(piece);
    for (const OwnedPiece& piece : olderListOrder(std::move(rest), played)) lessons.push_back(piece);
    return lessons;
}

/// The older bag page: every piece of the filter as an icon that opens its card.
class OlderBagPage final : public Page {
public:
    explicit OlderBagPage(EquipPart filter) : Page("UpTeamEquip") {
        node("nodeEquipTop").add(CreateTopAttribute(), currencyBarZ);
        showGrid(filter);
        label("labelPaoMaDeng").setText(language(5261));
        label("labelEquipSum").setText(language(5253));
        watchEquipFastMove(*this);
        bind("pressedUpTeamEquipQuestion", [] {
            playSound("UI_error");
            showDialog(createIconDetails());
        });
        bind("pressedUpTeamEquipBack", [] {
            playSound("UI_close");
            mountPage(CreateTeamMainScene());
        });
        announce(MainTab::Team, SceneType::EquipDetail);
        kivSocket->ProcessPoolMessage();
    }

private:
    void showGrid(EquipPart filter) {
        pieces_ = listed(filter);
        TableView& grid = table("nodeEquipList");
        grid.setBounce(true);
        grid.setSource({.count = static_cast<int>(pieces_.size()),
                        .cell = {cellSize, cellSize},
                        .columns = columns,
                        .make = [this](int index) {
                            const OwnedPiece& piece = pieces_[index];
                            return CreateMainEquipment(piece.id, piece.dbid,
                                                       {.tappable = true, .arrow = !piece.worn, .worn = piece.worn});
                        }});
        label("labelEquipNum")
            .setText(format("%d/%d", kivDocInfo->GetEquipAmount(RoleId::None, EquipPart::None, 0), shownCapacity));
        // The polish lesson holds the list still while it points at its piece.
        const bool lesson = isTutorialStep(wearPolishPieceStep) &&
                            CheckThePolishEquip(kivPlayerInfo->getCurrentPlayerRole()) == Whereabouts::InBag;
        grid.setScrollEnabled(!lesson);
    }

    std::vector<OwnedPiece> pieces_;
};

}  // namespace

NodePtr CreateUpTeamEquipScene(EquipPart filter) { return makeNode<OlderBagPage>(filter); }
NodePtr CreateUpEquipMarquee() { return makeNode<Layout>("UpEquipMarquee"); }

}  // namespace kiv
