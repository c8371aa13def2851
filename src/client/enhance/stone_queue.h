#pragma once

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

}  // namespace kiv
