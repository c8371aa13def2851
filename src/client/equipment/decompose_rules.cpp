/*
 * Works out what taking a piece apart gives back, and picks the owned pieces that a choice of
 * classes and stars covers. decomposeReturns looks up base amounts and raises them by the VIP
 * right; addReturnLines then folds the result into a list that several pieces can share.
 * decomposablePieces filters a copy of the owned pieces, and piecesOfStar counts within such a
 * list.
 */
#include "client/equipment/decompose.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int perMille = 1000;

/// The VIP right of decompose returns, in thousandths.
int decomposeBonus() {
    // A negative answer counts as no bonus, so a return never falls below its base amount.
    return std::max(kivDocInfo->GetVipBuySumTimes(kivDocInfo->GetVipLevel(), VipRightKind::DecomposeBonus), 0);
}

// The product is taken in 64 bits because it can pass the range of int before the division, which
// drops the fraction: 30 with a right of 150 gives 34500 / 1000 = 34.
int raised(int amount, int right) { return static_cast<int>(std::int64_t{amount} * (perMille + right) / perMille); }

}  // namespace

DecomposeReturns decomposeReturns(EquipDbid dbid) {
    const EquipId id = kivDocInfo->GetEquipIdByDbid(dbid);
    const RoleId role = kivDocInfo->GetEquipRoleLimit(id);
    const bool suit = kivDocInfo->GetEquipSuitId(id) > 0;
    const EquipPart part = kivDocInfo->GetEquipPart(id);
    const int star = kivDocInfo->GetLocalEquipStar(id);
    const int strengthen = kivDocInfo->GetEquipIntensify(dbid);
    const int right = decomposeBonus();

    DecomposeReturns returns;
    for (int slot = 0; slot < decomposeSlots; ++slot) {
        const Pair back = kivDocInfo->GetDecomposeBackIcon(role, suit, part, star, strengthen, slot);
        returns.slots[slot] = {back.x, slot < raisedDecomposeSlots ? raised(back.y, right) : back.y};
    }
    returns.gold = raised(kivDocInfo->GetDecomposeLvGold(role, suit, part, star, strengthen), right);
    return returns;
}

void addReturnLines(RewardLines& lines, const DecomposeReturns& returns, EmptyItems empty) {
    for (const auto [item, amount] : returns.slots) {
        if (amount <= 0 || (item <= 0 && empty == EmptyItems::Skip)) continue;
        lines.push_back({.itemId = item, .itemNum = amount, .itemName = kivDocInfo->GetItemName(item)});
    }
    // Merges the whole list, the caller's earlier lines included.
    lines = mergeRewardLines(lines);
}

bool refusedForFullBag() {
    if (kivDocInfo->GetKnapsackItemAmount() < decomposeBagLimit) return false;
    refuse(NoCompletedCode::BagFull);
    return true;
}

int DecomposeClassCode(bool warrior, bool mage, bool archer) {
    // By the number of classes chosen, then by which: one alone is its own number, two are named by the one left out.
    const int chosen = warrior + mage + archer;
    constexpr int all = 7;
    if (chosen == 3) return all;
    // Warrior and mage without archer give 4; mage and archer without warrior give 6.
    if (chosen == 2) return !archer ? 4 : !mage ? 5 : 6;
    if (chosen == 1) return warrior ? 1 : mage ? 2 : 3;
    return 0;
}

std::vector<OwnedPiece> decomposablePieces(int classCode) {
    std::vector<OwnedPiece> pieces = ownedPieces();
    std::erase_if(pieces, [classCode](const OwnedPiece& piece) {
        // What stays is in the bag, unlocked and of a class that the code takes.
        return piece.state != 0 || kivDocInfo->GetEquipLock(piece.dbid) ||
               !decomposeCodeTakes(classCode, kivDocInfo->GetEquipRoleLimit(piece.id));
    });
    return pieces;
}

int piecesOfStar(const std::vector<OwnedPiece>& pieces, int flag) {
    if (flag == allStarsFlag) return static_cast<int>(pieces.size());
    return static_cast<int>(std::ranges::count(pieces, flag, &OwnedPiece::star));
}

}  // namespace kiv
