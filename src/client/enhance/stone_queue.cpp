/*
 * Sums over the game core's queue, which holds one entry per stone, afresh on each call.
 */
#include "client/enhance/stone_queue.h"

#include "client/frame/globals.h"

namespace kiv {
namespace {

template <class Worth>
int sumOverQueue(const Worth& worth) {
    int sum = 0;
    for (int i = kivDocInfo->GetItemExpListAmount(); i-- > 0;) sum += worth(kivDocInfo->GetItemExpListId(i));
    return sum;
}

}  // namespace

int queuedCount(ItemId stone) {
    return sumOverQueue([stone](ItemId queued) { return queued == stone ? 1 : 0; });
}

int queuedExp() {
    return sumOverQueue([](ItemId queued) { return kivDocInfo->GetItemExp(queued); });
}

void clearStoneQueue() { kivDocInfo->SetItemExpList(0, ExpListOp::Clear); }

bool canQueueStone(const EnhancedPiece& piece, ItemId stone) {
    // With three held and three queued the answer is no. The last stone may overshoot, as the cap
    // is tested before it is added.
    return queuedCount(stone) < kivDocInfo->GetItemAmountByType(stone) &&
           piece.PredictEquipLevel(queuedExp()).level < piece.levelCap;
}

}  // namespace kiv
