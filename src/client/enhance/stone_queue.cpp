#include "client/enhance/stone_queue.h"

#include "client/frame/globals.h"

namespace kiv {
namespace {

constexpr float full = 100;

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
    return queuedCount(stone) < kivDocInfo->GetItemAmountByType(stone) &&
           piece.PredictEquipLevel(queuedExp()).level < piece.levelCap;
}

BarPoint barPoint(LevelProgress progress, int need) {
    return {progress.level, need > 0 ? std::min(full, full * progress.exp / need) : full};
}

std::vector<PairOf<float>> barSweeps(BarPoint from, BarPoint to) {
    const float end = to.level > from.level ? full : 0;
    std::vector<PairOf<float>> sweeps(std::abs(to.level - from.level) + 1, {full - end, end});
    sweeps.front().x = from.percent;
    sweeps.back().y = to.percent;
    return sweeps;
}

}  // namespace kiv
