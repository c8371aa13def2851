#pragma once

#include <array>
#include <vector>

#include "client/equipment/equipment.h"
#include "client/widgets/reward_line.h"

/// What the decompose dialogs share: the returns of a piece and the bulk choice.
namespace kiv {

inline constexpr int decomposeSlots = 7;
/// The first five slots, and the gold, grow with the VIP right of decompose returns.
inline constexpr int raisedDecomposeSlots = 5;
/// Decomposing adds stacks, so it waits while the bag holds this many.
inline constexpr int decomposeBagLimit = 250;

/// What decomposing a piece gives back: each slot's {item, amount} and the gold, the bonus applied.
struct DecomposeReturns {
    std::array<Pair, decomposeSlots> slots;
    int gold = 0;
};
DecomposeReturns decomposeReturns(EquipDbid dbid);

enum class EmptyItems { Skip, Keep };
/// Adds each slot that gives something to the lines, summing an item that is listed already into its line.
void addReturnLines(RewardLines& lines, const DecomposeReturns& returns, EmptyItems empty);

/// The tag over the return slots of a single decompose.
NodePtr CreateDecomposeTips();

/// The bag is too full to decompose: the sound and the toast.
bool refusedForFullBag();

/// A bulk decompose's classes as one code, 0 for none and 7 for all three.
int DecomposeClassCode(bool warrior, bool mage, bool archer);

/// Star flags 1 to 7 take pieces of exactly that grade; flag 8 takes every grade.
inline constexpr int allStarsFlag = 8;
/// The pieces that a bulk decompose of the class code would take, in list order: unlocked and in the bag.
std::vector<OwnedPiece> decomposablePieces(int classCode);
/// How many of them the star flag takes.
int piecesOfStar(const std::vector<OwnedPiece>& pieces, int flag);

}  // namespace kiv
