/*
 * Turns pieces of equipment into materials and gold. Both requests, one for a single piece and one
 * for a choice by star and class, filter confirmed pieces through `decomposable` and hand the
 * dbids to `decompose`, which does the paying and the removing. What a piece returns is worked out
 * by two getters that depend on their arguments alone, so a preview and a payment start from the
 * same figures. The finds of the latest run stay in `extras_`, to be read by index.
 */
#include <algorithm>

#include "core/events.h"
#include "standin/equipment.h"
#include "standin/items.h"
#include "standin/tasks.h"
#include "standin/vip.h"

namespace kiv::standin {
namespace {

constexpr int returnSlots = 7;
/// The first five slots grow with the VIP right, in thousandths.
constexpr int raisedSlots = 5;
constexpr int perMille = 1000;
/// Decomposing adds stacks, so a bag this full takes nothing more.
constexpr int bagStacks = 250;

// What a piece returns: strengthening ore by its star, shards and whetstones from two stars on, polishing materials,
// an essence of its class for each strengthen level, a star core from a suit piece and a badge from five stars on.
constexpr ItemRange ores{30, 35};
constexpr ItemRange shards{49, 53};
constexpr ItemRange whetstones{59, 63};
constexpr ItemRange polish{75, 83};
constexpr ItemId firstEssence = 36;
constexpr ItemId starCore = 39;
constexpr int firstBadgeStar = 5;

/// A piece's extras: now and then a sweep ticket turns up among its parts.
constexpr double extraChance = 0.25;
constexpr Pair extraFind{29, 1};

// A grade past the range stays at the last id and a negative one at the first: seven stars ask for
// ore 30 + 6 and get 35.
ItemId graded(ItemRange range, int grade) { return std::min(range.first + std::max(grade, 0), range.last); }

// The all-zero template fails here on its star, so an unknown piece returns neither items nor
// gold.
bool validKey(RoleId role, EquipPart part, int star, int strengthen) {
    return raw(role) >= 1 && raw(role) <= 3 && part >= EquipPart::Weapon && part <= EquipPart::Necklace && star >= 1 &&
           star <= Equipment::maxStar && strengthen >= 0;
}

}  // namespace

// Gives an item id and an amount, before the VIP bonus. Five stars at strengthen level 4 return 2
// + 5 + 2 = 9 of ore 34, 4 of shard 52, 2 of whetstone 60 and 4 essences.
Pair Equipment::GetDecomposeBackIcon(RoleId role, bool isSuit, EquipPart part, int star, int strengthen, int slot) {
    if (!validKey(role, part, star, strengthen)) return {};
    switch (slot) {
        case 0: return {graded(ores, star - 1), 2 + star + strengthen / 2};
        // One star yields a real id with amount 0, so a caller must check the amount as well as
        // the id.
        case 1: return {graded(shards, star - 2), star >= 2 ? star - 1 : 0};
        case 2: return star >= 2 ? Pair{graded(whetstones, (star - 2) / 2), 1 + star / 3} : Pair{};
        case 3: return star >= 3 ? Pair{graded(polish, star - 3 + raw(part) % 2), star - 2} : Pair{};
        case 4: return strengthen > 0 ? Pair{firstEssence + raw(role) - 1, strengthen} : Pair{};
        case 5: return isSuit ? Pair{starCore, 1} : Pair{};
        case 6: return star >= firstBadgeStar ? Pair{graded(item::badges, star - firstBadgeStar), 1} : Pair{};
        default: return {};
    }
}

int Equipment::GetDecomposeLvGold(RoleId role, bool isSuit, EquipPart part, int star, int strengthen) {
    if (!validKey(role, part, star, strengthen)) return 0;
    // Five stars at strengthen level 4 give 1000 + 400 = 1400, or 2800 from a suit piece.
    return (200 * star + 100 * strengthen) * (isSuit ? 2 : 1);
}

Pair Equipment::GetDecomposeExtraItem(int index) {
    return index >= 0 && index < std::ssize(extras_) ? extras_[index] : Pair{};
}

// The dbids must be owned, distinct and not worn: each is dereferenced and paid for without
// another check, and `remove` leaves a worn piece in place.
bool Equipment::decompose(const std::vector<EquipDbid>& chosen) {
    if (chosen.empty() || items().GetKnapsackItemAmount() >= bagStacks) return false;
    const int right = std::max(vip().GetVipBuySumTimes(vip().GetVipLevel(), VipRightKind::DecomposeBonus), 0);
    std::vector<Pair> gains;
    std::int64_t gold = 0;
    // Cleared only after the checks, so a refused call keeps the finds of the previous one.
    extras_.clear();
    Random& random = world.random("decompose");
    for (const EquipDbid dbid : chosen) {
        const Piece& piece = *find(dbid);
        const EquipTemplate& shape = templateOf(piece.id);
        const bool suit = shape.suit != SuitColour::None;
        for (int slot = 0; slot < returnSlots; ++slot) {
            const Pair back = GetDecomposeBackIcon(shape.role, suit, shape.part, shape.star, piece.strengthen, slot);
            // Rounded down for each piece and slot: with a right of 100, 9 ore become 9 * 1100 /
            // 1000 = 9, and two such pieces give 18, not 19.
            const int amount = slot < raisedSlots ? back.y * (perMille + right) / perMille : back.y;
            if (back.x > 0 && amount > 0) gains.push_back({back.x, amount});
        }
        gold += std::int64_t{GetDecomposeLvGold(shape.role, suit, shape.part, shape.star, piece.strengthen)} *
                (perMille + right) / perMille;
        if (random.chance(extraChance)) {
            // Finds merge into one entry, so three lucky pieces leave a single pair with amount 3.
            const auto same = std::ranges::find(extras_, extraFind.x, &Pair::x);
            same == extras_.end() ? extras_.push_back(extraFind) : void(same->y += extraFind.y);
        }
    }
    // Removal waits until all returns are summed, because erasing from `pieces_` moves its
    // elements and would spoil the references used above.
    for (const EquipDbid dbid : chosen) {
        remove(dbid);
        localLocks_.forget(dbid);
    }
    items().grant(gains);
    items().grant(extras_);
    // The sum is kept in 64 bits and capped here, so that a large batch cannot overflow the int.
    items().grant(item::gold, static_cast<int>(std::min<std::int64_t>(gold, std::numeric_limits<int>::max())));
    tasks().progress(Deed::Decompose, static_cast<int>(chosen.size()));
    items().flushCurrencyEvents();
    return true;
}

// Reads the confirmed lock, so a local `SetEquipLock` neither protects a piece nor frees it.
bool Equipment::decomposable(const Piece& piece) const { return !piece.locked && !isWorn(piece.dbid); }

void Equipment::SendEquipDecomposeInfo(EquipDbid piece) {
    world.request("SendEquipDecomposeInfo", {piece}, [=, this] {
        const Piece* owned = find(piece);
        if (!owned || !decomposable(*owned) || !decompose({piece})) return false;
        world.emit(event::equipDecomposeSuccess);
        return true;
    });
}

void Equipment::SendAKeyDecomposeInfo(std::array<bool, 7> stars, bool allStars, int classCode) {
    std::string flags;
    for (const bool star : stars) flags += star ? '1' : '0';
    world.request("SendAKeyDecomposeInfo", {flags, allStars, classCode}, [=, this] {
        std::vector<EquipDbid> chosen;
        for (const Piece& piece : pieces_) {
            const EquipTemplate& shape = templateOf(piece.id);
            // The flag for star 3 is `stars[2]`; the range check keeps a template with star 0 from
            // indexing before the array.
            const bool starChosen = allStars || (shape.star >= 1 && shape.star <= maxStar && stars[shape.star - 1]);
            if (decomposable(piece) && starChosen && decomposeCodeTakes(classCode, shape.role)) {
                // Collects dbids first, since `decompose` erases from the vector that this loop
                // walks.
                chosen.push_back(piece.dbid);
            }
        }
        if (!decompose(chosen)) return false;
        world.emit(event::aKeyDecomposeSuccess);
        return true;
    });
}

}  // namespace kiv::standin
