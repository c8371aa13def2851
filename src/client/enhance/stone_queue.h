#pragma once

#include <vector>

#include "client/enhance/enhanced_piece.h"

/// The experience stones that the next level-up spends. The game core holds the queue; nothing here keeps a copy.
namespace kiv {

int queuedCount(ItemId stone);
int queuedExp();
/// What the queue costs, the experience past the cap included.
inline int queuedGold() { return goldPerEquipExp * queuedExp(); }
void clearStoneQueue();

/// Whether one more of a stone may be queued for the piece. The gold held plays no part.
bool canQueueStone(const EnhancedPiece& piece, ItemId stone);

/// A place on the experience bar.
struct BarPoint {
    int level = 0;
    float percent = 0;
};
/// A need of 0 gives a full bar.
BarPoint barPoint(LevelProgress progress, int need);

/// The fills {from, to} that take the bar from one place to another, one for each level that it passes through.
std::vector<PairOf<float>> barSweeps(BarPoint from, BarPoint to);

}  // namespace kiv
