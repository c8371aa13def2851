#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// What an id of the item space is, and so which buttons its tips offer.
enum class ItemType {
    Plain = 0,      ///< Obtainable and sellable.
    Equipment = 1,  ///< The id is an equipment template.
    Goods = 2,      ///< Obtainable and sellable.
    UsableGoods = 3,
    Usable = 4,
    Keepsake = 5,  ///< Obtainable only.
    PartnerPiece = 6,
};

/// The bag filter that an item falls under.
enum class ItemSortType { None = 0, Soul = 1, Equip = 2, Candy = 3, Function = 4, Exchange = 5 };

/// The x of `GetItemEffectTypeandValue`, with what its y holds.
namespace itemEffect {
inline constexpr int none = 0;
inline constexpr int stamina = 1;        ///< Stamina restored.
inline constexpr int vipExp = 2;         ///< VIP experience.
inline constexpr int diamondPrice = 3;   ///< What one costs when it is bought on the spot.
inline constexpr int membership = 4;     ///< Days; 0 for ever.
inline constexpr int partnerCard = 10;   ///< The partner's `CardKeyUid`.
inline constexpr int partnerPiece = 11;  ///< The partner's `CardKeyUid`.
}  // namespace itemEffect

/// One entry of a drop list: x is 0 for an equipment template and 1 for an item, y is the id.
using ItemDescriptor = Pair;
constexpr ItemDescriptor equipDescriptor(EquipId id) { return {0, raw(id)}; }
constexpr ItemDescriptor itemDescriptor(ItemId id) { return {1, id}; }

enum class SourceType {
    None = 0,
    Decompose = 4,
    NormalStage = 7,
    EliteStage = 8,
    ChallengeStage = 9,
    Shop = 17,
    Market = 18,
    Summon = 19,
    Activity1 = 20,
    Endless = 21,
    TrialStage = 22,
    StoneExchange = 23,
    WarriorExchange = 25,
    MageExchange = 26,
    ArcherExchange = 27,
    WorldBoss = 28,
    SevenStage = 29,
    Versus = 30,
    DoubleChallenge = 31,
    DoubleElite = 32,
    Activity4 = 33,
    Activity5 = 34,
};

/// One place where an item can be had.
struct ResourceGuide {
    SourceType x = SourceType::None;
    CastleUid y = 0;  ///< The stage, for the stage and world-boss sources.
    bool operator==(const ResourceGuide&) const = default;
};

/// The item table, currencies and the bag. Type, name, icon, colour and sources answer for equipment templates too.
class ItemData {
public:
    virtual ItemType GetItemType(ItemId item) = 0;
    virtual ItemSortType GetItemSortType(ItemId item) = 0;
    virtual std::string GetItemName(ItemId item) = 0;
    virtual std::string GetItemDescrible(ItemId item) = 0;
    virtual std::string GetItemIcon(ItemId item) = 0;
    /// The grade, 2 to 7, that colours the name.
    virtual int GetItemColour(ItemId item) = 0;
    /// The glow of a prize: 0 none, 1 normal, 2 better.
    virtual int GetItemDuang(ItemId item) = 0;
    /// Gold for one; 0 if it cannot be sold.
    virtual int GetItemSaleValue(ItemId item) = 0;
    /// {one of `itemEffect`, its value}.
    virtual Pair GetItemEffectTypeandValue(ItemId item) = 0;
    /// The equipment experience in one stone.
    virtual int GetItemExp(ItemId stone) = 0;
    /// The experience in one role experience item or partner candy.
    virtual int GetItemRoleExp(ItemId item) = 0;
    virtual int GetItemResourseGuideAmount(ItemId item) = 0;
    virtual ResourceGuide GetItemResourseGuide(ItemId item, int index) = 0;

    virtual int GetAccountGold() = 0;
    virtual int GetAccountDiamond() = 0;
    /// The currency of the versus shop.
    virtual int GetAccountCrystal() = 0;
    /// {stamina, the cap up to which it regenerates}; the first may exceed the second.
    virtual Pair GetAccountEnergy() = 0;

    /// The number of stacks in the bag; there is one for each item held.
    virtual int GetKnapsackItemAmount() = 0;
    virtual ItemDbid GetItemDbid(int index) = 0;
    virtual ItemDbid GetItemDbidById(ItemId item) = 0;
    virtual ItemId GetItemIdByDbid(ItemDbid stack) = 0;
    virtual int GetItemAmount(ItemDbid stack) = 0;
    /// How many are held; for a currency, its balance.
    virtual int GetItemAmountByType(ItemId item) = 0;

    /// Local setters.
    virtual void SetAccountGold(int gold) = 0;
    virtual void setLocalItemAmount(ItemId item, int amount) = 0;

protected:
    ~ItemData() = default;
};

enum class SellMode { Stack = 0, AllBadges = 1 };
enum class UseMode { One = 0, Counted = 1, AllVipExp = 2 };

class ItemRequests {
public:
    /// Answered by `event::itemSellSuccess`.
    virtual void sendSellItem(ItemDbid stack, int count, SellMode mode) = 0;
    /// Answered by `event::itemUseSuccess` or `event::itemUseFailure`.
    virtual void sendUseItemMessage(ItemId item, int count, UseMode mode) = 0;

protected:
    ~ItemRequests() = default;
};

}  // namespace kiv
