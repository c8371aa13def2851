// The ranking lists of single pieces, of progress through the elite stages and the seven gates, and the arena's
// robots.

#include <algorithm>
#include <chrono>

#include "standin/account.h"
#include "standin/campaign.h"
#include "standin/characters.h"
#include "standin/equipment.h"
#include "standin/friends.h"
#include "standin/player.h"
#include "standin/ranks.h"

namespace kiv::standin {
namespace {

/// The arena's robots, which stand in the ladder beside the players. Their names are language references.
constexpr int firstRobot = 100000;
constexpr int robotCount = 6;
constexpr LanguageId firstRobotName = 700001;
constexpr int robotScores[robotCount]{1990, 1760, 1480, 1150, 820, 340};
constexpr int gateCount = 7;

ServerDate dateOf(int day) {
    using namespace std::chrono;
    const year_month_day date{sys_days{days{day}}};
    return int{date.year()} % 100 * 10000 + static_cast<int>(unsigned{date.month()} * 100 + unsigned{date.day()});
}

/// How long ago a seeded player set a record, so that some are fresh and some from earlier months.
int daysSinceRecord(const OtherPlayer& other) { return other.accId * 7 % 45; }

}  // namespace

Ranks::List Ranks::pieceList(EquipPart part) const {
    List list;
    const auto rowOf = [&](int charId, const std::string& name, RoleId role, int level, EquipDbid dbid) {
        Row row{charId, name, role, level, static_cast<int>(equipment().GetEquipAbility(dbid))};
        row.piece = equipment().GetEquipIdByDbid(dbid);
        row.extra = equipment().GetEquipIntensify(dbid);
        return row;
    };
    for (const OtherPlayer& other : friends().players()) {
        list.rows.push_back(rowOf(other.accId, other.name, other.role, other.level, equipment().pieceOf(other, part)));
    }
    std::ranges::stable_sort(list.rows, std::greater{}, &Row::value);
    // The player's best piece of the slot, of whichever class.
    if (const EquipDbid own = player().getEquipDbidByUid(part)) {
        Row row = rowOf(account().accountId(), characters().playerName(), equipment().GetEquipRole(own),
                        characters().level(), own);
        const auto place = std::ranges::upper_bound(list.rows, row.value, std::greater{}, &Row::value);
        list.ownPlace = static_cast<int>(place - list.rows.begin()) + 1;
        list.rows.insert(place, std::move(row));
    }
    return list;
}

/// The elite list ranks by the furthest elite stage passed, the seven-stage list by the gates passed. Each row
/// carries the day of its record.
Ranks::List Ranks::progressList(RankListType type) const {
    const bool elite = type == RankListType::EliteProgress;
    std::vector<CastleUid> stages;
    if (elite) {
        for (CastleUid stage = castle::firstElite; campaign().stage(stage).id != 0; ++stage) stages.push_back(stage);
    } else {
        for (CastleUid gate = castle::firstSevenStage; gate < castle::firstSevenStage + gateCount; ++gate)
            stages.push_back(gate);
    }
    // A passed elite stage is ranked by its id, a seven-stage record by its count.
    const auto valueOf = [&](int passed) { return elite && passed > 0 ? castle::firstElite - 1 + passed : passed; };

    List list;
    for (const OtherPlayer& other : friends().players()) {
        const auto passed =
            std::ranges::count_if(stages, [&](CastleUid c) { return campaign().stage(c).power <= other.power; });
        if (passed == 0) continue;
        Row row{other.accId, other.name, other.role, other.level, valueOf(static_cast<int>(passed))};
        row.extra = dateOf(world.today() - daysSinceRecord(other));
        list.rows.push_back(std::move(row));
    }
    std::ranges::stable_sort(list.rows, std::greater{}, &Row::value);

    int passed = 0;
    while (passed < std::ssize(stages) && campaign().passed(stages[passed])) ++passed;
    if (passed > 0) {
        Row row{account().accountId(), characters().playerName(), characters().currentRole(), characters().level(),
                valueOf(passed)};
        row.extra = dateOf(world.today());
        const auto place = std::ranges::upper_bound(list.rows, row.value, std::greater{}, &Row::value);
        list.ownPlace = static_cast<int>(place - list.rows.begin()) + 1;
        list.rows.insert(place, std::move(row));
    }
    return list;
}

void Ranks::addRobots(List& list, RankListType type) const {
    if (type != RankListType::Versus && type != RankListType::VersusTop) return;
    for (int i = 0; i < robotCount; ++i) {
        list.rows.push_back({firstRobot + i, format("$$#^^%d", firstRobotName + i), allRoles[i % allRoles.size()],
                             30 - i * 3, robotScores[i]});
    }
}

bool Ranks::showRankedPiece(int characterId, EquipPart part) const {
    if (part < EquipPart::Weapon || part > EquipPart::Necklace) return false;
    EquipDbid dbid{};
    if (characterId == account().accountId()) {
        dbid = player().getEquipDbidByUid(part);
    } else if (const OtherPlayer* other = friends().findPlayer(characterId)) {
        dbid = equipment().pieceOf(*other, part);
    }
    if (!dbid) return false;
    Piece piece = equipment().any(dbid);
    piece.dbid = rankedPiece;
    piece.locked = piece.isNew = false;
    piece.pending.clear();
    equipment().show(std::move(piece));
    return true;
}

}  // namespace kiv::standin
