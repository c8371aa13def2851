/*
 * Finds a co-op group by its card or by one of its castles, and condenses the player's ranking row
 * into a CoopRecord.
 */
#include "client/modes/coop_groups.h"

#include "client/screen.h"
#include "core/ranks.h"

namespace kiv {

const CoopGroup* coopGroupByIndex(int index) {
    for (const CoopGroup& group : coopGroups) {
        if (group.index == index) return &group;
    }
    return nullptr;
}

const CoopGroup* coopGroupOf(CastleUid castle) {
    for (const CoopGroup& group : coopGroups) {
        // Castle 32021 falls in 32020 to 32022, so it belongs to card 5; 32019 lies between two
        // groups and gives null.
        if (castle >= group.base && castle < group.base + idsPerGroup) return &group;
    }
    return nullptr;
}

CoopRecord coopRecord() {
    constexpr auto list = RankListType::DoubleChallenge;
    CoopRecord record{.place = kivDocInfo->GetMyRank(list), .name = kivPlayerInfo->getPlayerName()};
    if (record.place <= 0) return record;
    record.row = record.place - 1;
    const std::string first = kivDocInfo->GetPlayerRankName(list, record.row);
    record.firstOfRow = first == record.name;
    // The row leads with its first name: if that is not the player, it must be the partner.
    record.partner = record.firstOfRow ? kivDocInfo->GetPlayerRankValue5(list, record.row) : first;
    if (record.partner.empty()) record.partner = language(5672);
    record.score = std::max(kivDocInfo->GetPlayerRankValue(list, record.row), 0);
    return record;
}

}  // namespace kiv
