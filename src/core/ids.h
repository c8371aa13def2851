#pragma once

#include <array>
#include <compare>

#include "engine/base/id.h"

namespace kiv {

using EquipDbid = Id<struct EquipDbidTag>;      ///< An owned piece of equipment.
using EquipId = Id<struct EquipIdTag>;          ///< An equipment template.
using ItemDbid = Id<struct ItemDbidTag>;        ///< An owned item stack.
using PartnerDbid = Id<struct PartnerDbidTag>;  ///< An owned partner.
using CardKeyUid = Id<struct CardKeyUidTag>;    ///< A partner kind at one star grade.
using PartnerId = Id<struct PartnerIdTag>;      ///< A partner kind.

using ItemId = int;      ///< An item template. Equipment templates share this space without colliding.
using CastleUid = int;   ///< A stage. Campaign stages are ordered by id.
using CareerId = int;    ///< 1 to 15: three classes of five tiers.
using LanguageId = int;  ///< A text of the current language.
using TimeHHMM = int;    ///< Hours * 100 + minutes.
using TimeHHMMSS = int;  ///< Hours * 10000 + minutes * 100 + seconds.
using ServerDate = int;  ///< Two-digit year * 10000 + month * 100 + day.

/// The two-number record of the core's getters; each getter says what x and y mean.
template <class T>
struct PairOf {
    T x{};
    T y{};
    bool operator==(const PairOf&) const = default;
};
using Pair = PairOf<int>;
using PairF = PairOf<double>;

enum class RoleId { None = 0, Warrior = 1, Mage = 2, Archer = 3 };
inline constexpr std::array allRoles{RoleId::Warrior, RoleId::Mage, RoleId::Archer};

enum class EquipPart { None = 0, Weapon = 1, Head = 2, Body = 3, OffHand = 4, Ring = 5, Necklace = 6 };
inline constexpr std::array allEquipParts{EquipPart::Weapon,  EquipPart::Head, EquipPart::Body,
                                          EquipPart::OffHand, EquipPart::Ring, EquipPart::Necklace};

enum class PartnerType { None = 0, Attack = 1, Enhance = 2, Disturb = 3, Versus = 4 };
inline constexpr std::array allPartnerTypes{PartnerType::Attack, PartnerType::Enhance, PartnerType::Disturb,
                                            PartnerType::Versus};

enum class CastleCatalog {
    None = 0,
    Normal = 1,
    Elite = 2,
    WorldChallenge1 = 4,
    Versus = 8,
    WorldChallenge2 = 11,
    WorldChallenge3 = 12,
    Trial1 = 13,
    Trial2 = 14,
    Trial3 = 15,
    WorldBoss = 16,
    SevenStage = 17,
    DoubleElite = 18,
    Trial4 = 19,
    VersusSecond = 20,
    DoubleChallenge = 21,
};

/// An inclusive run of item ids that serve one purpose.
struct ItemRange {
    ItemId first;
    ItemId last;
    constexpr bool contains(ItemId id) const { return id >= first && id <= last; }
};

namespace item {
inline constexpr ItemId gold = 1;
inline constexpr ItemId diamonds = 5;
inline constexpr ItemId sweepTicket = 29;
inline constexpr ItemRange resources{1, 8};
inline constexpr ItemRange staminaItems{18, 20};
inline constexpr ItemRange badges{25, 28};
inline constexpr ItemRange strengthenMaterials{30, 63};
inline constexpr ItemRange expStones{59, 63};
inline constexpr ItemRange roleExp{64, 67};
inline constexpr ItemRange candies{69, 72};
inline constexpr ItemRange summonTickets{73, 74};
inline constexpr ItemRange vipExp{90, 93};
}  // namespace item

namespace castle {
inline constexpr CastleUid firstElite = 601;
inline constexpr CastleUid firstWorldChallenge = 1000;
inline constexpr CastleUid opening = 10001;
inline constexpr CastleUid endless = 20000;
inline constexpr CastleUid firstTrial = 20001;
inline constexpr CastleUid worldBoss = 30000;
inline constexpr CastleUid firstSevenStage = 31001;
inline constexpr CastleUid doubleElite = 32000;
inline constexpr CastleUid firstDoubleChallenge = 32010;
inline constexpr CastleUid versus = 40000;
inline constexpr CastleUid versusSecond = 40010;
}  // namespace castle

}  // namespace kiv
