/*
 * Builds the bag's two filter menus from one DropDown class, each described by a DropDownKind that
 * lists its buttons and their values. Both menus work on the same global, EquipGoodIndex, and
 * differ in the event they name. The bag page answers that event by reading the global and listing
 * its grid again.
 */
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/drop_down.h"

namespace kiv {
namespace {

// Shared by both menus, so each layout needs timelines with these names.
constexpr std::array<const char*, 3> looks{"normal", "app", "disapp"};

}  // namespace

// The class buttons use the role values themselves as filters. The bag page accepts a value above
// classClosed and up to allClasses, so a new class filter must fall in that range.
NodePtr CreateTeamItemEquipScreen() {
    return makeNode<DropDown>(DropDownKind{"TeamItemEquipScreen",
                                           "pressedTeamEquipChoose",
                                           &Globals::EquipGoodIndex,
                                           bagFilter::classClosed,
                                           bagFilter::classOpen,
                                           false,
                                           event::chooseEquipType,
                                           looks,
                                           {{"onClickedTeamEquipWarrior", raw(RoleId::Warrior)},
                                            {"onClickedTeamEquipMaster", raw(RoleId::Mage)},
                                            {"onClickedTeamEquipArcher", raw(RoleId::Archer)},
                                            {"onClickedTeamEquipAll", bagFilter::allClasses}}});
}

// The bag page accepts values from soul to allKinds, so a new kind must lie between them. The
// range must stay apart from the class filters, because the shared global does not tell which menu
// set it.
NodePtr CreateTeamItemScreen() {
    return makeNode<DropDown>(DropDownKind{"TeamItemScreen",
                                           "pressedTeamItemChoose",
                                           &Globals::EquipGoodIndex,
                                           bagFilter::kindClosed,
                                           bagFilter::kindOpen,
                                           false,
                                           event::chooseItemType,
                                           looks,
                                           {{"onClickedTeamItemSoul", bagFilter::soul},
                                            {"onClickedTeamItemEquip", bagFilter::equip},
                                            {"onClickedTeamItemCandy", bagFilter::candy},
                                            {"onClickedTeamItemChange", bagFilter::change},
                                            {"onClickedTeamItemFunction", bagFilter::function},
                                            {"onClickedTeamItemAll", bagFilter::allKinds}}});
}

}  // namespace kiv
