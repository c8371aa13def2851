#pragma once

#include <vector>

#include "core/equipment.h"

/// What can be done with the equipment right now. Every check reads the game core afresh and changes nothing.
namespace kiv {

/// The kinds that a piece's main attribute can be: physical attack to fatal.
constexpr bool isMainAttribute(AttrKind kind) { return kind >= AttrKind::PhysicalAttack && kind <= AttrKind::Fatal; }
/// A template's base value of a main attribute kind, and its gain per level; 0 for any other kind.
double mainAttributeBase(EquipId id, AttrKind kind);
double mainAttributeGrowth(EquipId id, AttrKind kind);

/// Whether a catalogue's frontier lies beyond the stage at that place.
bool hasPassedStage(CastleCatalog catalog, int map, int position);
/// Strengthening opens past elite stage 1-1, polishing past 1-2.
bool isStrengthenOpen();
bool isPolishOpen();

enum class StrengthenCheck { AtCap = 0, Ready = 1, MaterialShort = 2, GoldShort = 3 };

bool CheckEquipLevelUp(EquipDbid piece);
/// Prices the step with the current class, whatever the piece's.
StrengthenCheck CheckEquipStrengthen(EquipDbid piece);
/// The piece is unidentified and both costs of identifying it are owned.
bool CheckEquipIdentify(EquipDbid piece);

/// Always false: levelling worn pieces lights no red dot.
bool CheckEquipingLevelUp();
bool CheckEquipingStrengthen();
bool CheckEquipingIdentify();
/// The first worn slot whose polish result awaits a decision, or `None`.
EquipPart CheckEquipingOtherAttribute();
/// The worn slot to improve first, or `None`.
EquipPart CheckEquipingLevelRecommend();
EquipPart CheckEquipingStrRecommend();
/// The slot that a page opens on when those checks name none.
constexpr EquipPart orWeapon(EquipPart slot) { return slot == EquipPart::None ? EquipPart::Weapon : slot; }
/// Why nothing worn can be strengthened: `GoldShort` or `MaterialShort`.
StrengthenCheck CheckEquipingStrengthenDetailInfo();

enum class EnhanceKind { LevelUp = 1, Strengthen = 2 };
enum class OutfitRoom { NothingCounts = 0, BelowCap = 1, AllAtCap = 2 };

/// Whether any worn piece above one star is still below its cap, whatever the price.
OutfitRoom CheckAllEquipUpStrInfo(EnhanceKind kind);

/// A better new piece for one slot.
struct KeyChangeProposal {
    EquipDbid Bdbid;  ///< The better piece.
    double Bability = 0;
    EquipDbid Idbid;  ///< The piece worn now, if any.
    double Iability = 0;
    EquipPart I = EquipPart::None;
};

/// In slot order.
std::vector<KeyChangeProposal> CheckKeyChangeEquip();
/// Some worn piece has a stronger rival in the bag, new or not.
bool CheckIsReplaceEquip();

enum class Whereabouts { NotOwned = 0, InBag = 1, Worn = 2 };

/// The piece that the decompose tutorial points at.
inline constexpr EquipId decomposeTutorialEquip{2122};

/// Where the class's piece for the polish tutorial is.
Whereabouts CheckThePolishEquip(RoleId role);
/// Always false: that tutorial asks `CheckIsHaveThisEquip` alone.
bool CheckTheDecomposeEquip(RoleId role);
bool CheckIsHaveThisEquip(EquipId id, Whereabouts where);
int CountEquipingSuitAmount(SuitId suit);

/// An outfit bonus that was opened or lost.
struct SetBonusChange {
    enum class Kind { Opened = 1, Lost = 2 };

    Kind Type = Kind::Opened;
    OutfitBonusId Id = 0;
    bool operator==(const SetBonusChange&) const = default;
};

/// How many worn pieces reach each of the bonuses 1 to 6. A bonus is active when all six do.
std::array<int, outfitBonusCount> countOutfitBonuses();
/// Stores those counts, before a request that may change them.
void SaveAllEquipInfo();
/// What has changed since: the opened bonuses, then the lost ones, each by rising id.
std::vector<SetBonusChange> CheckIsAttAddInfo();

}  // namespace kiv
