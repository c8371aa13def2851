#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "client/widgets/reward_line.h"
#include "core/equipment.h"
#include "core/tutorial.h"
#include "engine/scene/node.h"

namespace kiv {

class Label;
class Layout;
struct KeyChangeProposal;
struct SetBonusChange;

/// An owned piece, as the lists sort it.
struct OwnedPiece {
    EquipDbid dbid;
    EquipId id;
    bool worn = false;
    EquipPart part = EquipPart::None;
    RoleId role = RoleId::None;
    int level = 0;
    int star = 0;
    /// As the core reports it: 1 worn, 0 in the bag.
    int state = 0;
};
/// A copy of the core's list for a class and a slot; `None` means all.
std::vector<OwnedPiece> ownedPieces(RoleId role = RoleId::None, EquipPart part = EquipPart::None);
/// Lowest star first, then by slot, class and level.
bool bagOrder(const OwnedPiece& left, const OwnedPiece& right);

struct EquipIconOptions {
    bool tappable = false;
    /// Compares the piece with the one worn in its slot.
    bool arrow = false;
    bool worn = false;
    bool locked = false;
    bool hideLevel = false;
    /// Replaces what a tap does by default: opening the piece's card or, on the role page, choosing it.
    std::function<void(EquipDbid)> onTap = {};
};
/// The icon of an owned piece, 52 points square around its origin.
NodePtr CreateMainEquipment(EquipId id, EquipDbid dbid, const EquipIconOptions& options = {});

/// Fills the six outlets `nodeEquipWeapon` to `nodeEquipNeck` with what the class being played wears, and hides
/// those of empty slots.
void ShowSlotIcons(Layout& screen);

/// The tutorial step that an Equip button completes.
inline constexpr TutorialFlag wearPolishPieceStep = 136;

enum class BonusCounts { Keep, Save };
/// What an Equip button does: wears the piece locally and asks the core to confirm it, unless a polish result waits.
void wearByHand(EquipDbid dbid, BonusCounts counts);

/// A fraction in whole per cent, rounded down.
int wholePercent(double fraction);

/// How an outfit bonus's gain is drawn.
enum class GainLook { Active, Inactive, Lost };
/// Puts the name of the bonus's attribute `index` into the holder, and its percentage into the label.
void showOutfitGain(Node& holder, Label& value, OutfitBonusId bonus, int index, GainLook look);

enum class AttributeLine { Unidentified = 0, Random = 1, SuitActive = 2, SuitInactive = 3, Prefix = 4 };
/// One attribute as its name and value, 84 by 14 points around its origin. `source` is the number of a piece's dbid
/// for a random or prefix attribute, and the attribute's id for a suit's.
NodePtr CreateEquipAttribute(int source, int index, AttributeLine mode);

enum class EquipCompareMode { Candidate = 1, OtherClass = 2, Worn = 3, ViewOnly = 4, ChatLink = 5 };
/// The mode that suits a piece of the player's own.
EquipCompareMode compareModeFor(EquipDbid dbid);
/// The popup with a piece's card and, for a candidate, that of the worn piece.
NodePtr CreateUpTeamEquipChange(EquipDbid dbid, EquipCompareMode mode);

enum class ListArrow { Right = 1, Left = 2 };
NodePtr CreateEquipArrowNew2(ListArrow direction);

// The older equipment screens, which no other screen opens yet.

/// The cards of the older equipment list: a worn piece, and a piece in the bag, with a button that wears it.
NodePtr CreateEquipment(EquipId id, EquipDbid dbid);
NodePtr CreateUnEquipment(EquipId id, EquipDbid dbid);
/// The crit, excellence, pick-up range and light of the character being played.
NodePtr CreatEquipmentAttribute();
/// Celebrates the latest star-up of a piece, until a tap on its panel.
NodePtr CreateEquipStarSucce(EquipDbid dbid);
/// Up to three received items, until a tap anywhere.
NodePtr CreateEquipBackReward(const std::vector<RewardLine>& lines);
/// An arrow that bobs upward.
NodePtr CreatEquipArrow();
/// Two owned pieces side by side, each of which opens its tip when tapped.
NodePtr CreateKeyEquip(EquipDbid first, EquipDbid second);
NodePtr createEquipTips(EquipDbid dbid, EquipId id);
enum class OlderEnhanceMode { Level = 1, Strengthen = 2, Star = 3 };
/// The older panel that levels, strengthens (up to level 5) or stars up one piece.
NodePtr CreateEquipmentStr(OlderEnhanceMode mode, EquipDbid dbid);
/// The light behind a piece that can gain a star.
NodePtr CreatUpEquipLight();

/// The older level-up, which feeds chosen pieces to the piece recorded by `SetEquipUpDbid`, at 10 gold a point.
NodePtr CreateEquipmentStrUp(EquipDbid dbid);
/// A piece that can be chosen to be fed, or taken off the choice again. The handle reaches the entry for its stage.
struct FodderEntry {
    NodePtr node;
    Handle<Layout> entry;
};
enum class FodderLook { Plain = 1, Three = 2, Five = 3 };
FodderEntry CreateEquipmentUp(EquipDbid dbid, FodderLook look);
/// Stages 1 to 5; any other, or an entry that is gone, does nothing.
void SetEquipmentUpStage(const Handle<Layout>& entry, int stage);

/// The older equipment scenes: every owned piece as a card, worn ones first, and the list in four groups with its slot
/// filter. `None` lists every slot of every class; a slot lists that slot of the class being played.
ScenePtr CreateTeamEquipScene(EquipPart filter);
ScenePtr CreateTeamWeaponScene(EquipPart filter);
/// The slot filter, which announces each choice by "On_Clicked_Equip_Button".
NodePtr CreateEquipButton(EquipPart filter);
/// The older bag page, for the root scene: every piece with `None`, one slot of the class being played, or for any
/// other value its weapons.
NodePtr CreateUpTeamEquipScene(EquipPart filter);
/// A line of hints that runs across.
NodePtr CreateUpEquipMarquee();

/// Offers to wear the proposals of `CheckKeyChangeEquip`. It stays until "auto_equip_success_event".
NodePtr CreateAKeyChangeLayer(const std::vector<KeyChangeProposal>& proposals);
/// Announces each outfit bonus opened or lost, then the change of power. It is drawn around its origin.
NodePtr CreateAttAddOpenTips(const std::vector<SetBonusChange>& changes);

/// Puts a card into a popup's holder and returns the card's height.
float placeEquipCard(Layout& popup, const char* holder, std::unique_ptr<Layout> card);
/// Centres a popup's `header` and cards of that height on the canvas, shrinking its `stack` when they are taller, and
/// returns where the cards start.
float placeCardHeader(Layout& popup, float cards);

enum class RankedCardMode { Worn = 1, Ranked = 2, Alone = 3, EmptySlot = 4 };
/// A card of the ranking's equipment popup: no lock and no actions, and the set of the piece alone. A ranked piece
/// carries arrows against what the class being played wears. For an empty slot, `id` is the slot's number.
std::unique_ptr<Layout> CreatePlayerRankEquipment(EquipId id, EquipDbid dbid, RoleId classBadge, RankedCardMode mode);

NodePtr CreateAKeyDecomposeLayer();
NodePtr createEquipDecompose(EquipDbid dbid);
/// Sells every badge held.
NodePtr CreateEquipSellTips();
/// A row with an item's icon, name and amount.
NodePtr CreateAllBadgeSale(ItemId item);

}  // namespace kiv
