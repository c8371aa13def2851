/*
 * Ranks the seeded players and the player, and answers row queries from the list last received.
 * SendGetRankList compiles a list, stores it in received_ under its type and then emits the reply
 * event; the row getters read only that copy, so later changes show after the next request. The
 * common path scores others with valueOf and the player with ownValue, which have to stay
 * comparable for each type, then inserts the player into the sorted rows.
 */
#include "standin/ranks.h"

#include <algorithm>

#include "core/events.h"
#include "standin/account.h"
#include "standin/battles.h"
#include "standin/campaign.h"
#include "standin/characters.h"
#include "standin/friends.h"
#include "standin/guilds.h"
#include "standin/player.h"

namespace kiv::standin {
namespace {

std::string_view replyTo(RankListType type) {
    switch (type) {
        case RankListType::SevenStagePasses: return event::stagePass;
        case RankListType::VersusTop: return event::vsRank;
        case RankListType::GuildWorld: return event::rankEventWorld;
        case RankListType::GuildMembers: return event::rankEventGuild;
        default: return event::playerRank;
    }
}

/// A seeded player's figure in a list; 0 keeps the player out of it.
int valueOf(const OtherPlayer& other, RankListType type) {
    // Fixed by the account id: id 47 gives 85 + 17 = 102.
    const int form = 85 + other.accId % 30;  // Per cent, so that the modes do not all share one order.
    switch (type) {
        case RankListType::Power: return other.power;
        case RankListType::WarriorPower:
        case RankListType::MagePower:
        // The class lists are numbered one above their roles, an offset that ownValue relies on
        // too.
        case RankListType::ArcherPower: return raw(other.role) == raw(type) - 1 ? other.power : 0;
        case RankListType::Level: return other.level;
        case RankListType::Endless:
        // The division comes first and drops the remainder: at a form of 102, power 10,300 gives
        // 25 * 102 = 2,550, and power below 400 gives 0, which leaves the row out.
        case RankListType::EndlessTop: return other.power / 400 * form;
        case RankListType::WorldBoss: return other.power / 10 * form;
        case RankListType::Versus:
        case RankListType::VersusTop: return other.power / 2000 * form;
        case RankListType::GuildWorld: return other.power;
        default: return 0;
    }
}

/// An endless run meets a boss at every step of this many points.
int bossesBeaten(int score) {
    constexpr int pointsPerBoss = 1500;
    return score / pointsPerBoss;
}

}  // namespace

int Ranks::ownValue(RankListType type) const {
    switch (type) {
        // The character being played, as the home page counts the player's power: the guild's list of the world is
        // the same list.
        case RankListType::Power:
        case RankListType::GuildWorld: return player().power();
        case RankListType::WarriorPower:
        case RankListType::MagePower:
        case RankListType::ArcherPower: return player().power(RoleId(raw(type) - 1));
        case RankListType::Level: return characters().highestLevel();
        case RankListType::Endless:
        case RankListType::EndlessTop: return campaign().GetCastleScore(castle::endless);
        case RankListType::Versus:
        case RankListType::VersusTop: return battles().GetVsRankScore();
        case RankListType::WorldBoss: return battles().worldBossDamage();
        default: return 0;
    }
}

Ranks::List Ranks::compile(RankListType type) const {
    if (type == RankListType::SevenStagePasses) return gatePasses();
    if (type == RankListType::DoubleChallenge) return coopPairs();
    if (type == RankListType::GuildMembers) return compileGuild();
    // Holds only while the equipment lists are numbered without a gap in the order of EquipPart,
    // Weapon being part 1.
    if (raw(type) >= raw(RankListType::Weapon) && raw(type) <= raw(RankListType::Necklace))
        return pieceList(EquipPart(raw(type) - raw(RankListType::Weapon) + 1));
    if (type == RankListType::EliteProgress || type == RankListType::SevenStageProgress) return progressList(type);
    List list;
    for (const OtherPlayer& other : friends().players()) {
        if (const int value = valueOf(other, type); value > 0) {
            list.rows.push_back({other.accId, other.name, other.role, other.level, value});
            if (type == RankListType::Endless) list.rows.back().extra = bossesBeaten(value);
        }
    }
    // Has to come before the sort, since the search below needs all rows in falling order.
    addRobots(list, type);
    std::ranges::stable_sort(list.rows, std::greater{}, &Row::value);
    if (const int value = ownValue(type); value > 0) {
        // Finds the first row below the player's value, so the player stands behind equals: with
        // 900, 700, 700, 500 and an own value of 700, the index is 3 and the place 4. A value of 0
        // adds no row and leaves ownPlace at 0.
        const auto place = std::ranges::upper_bound(list.rows, value, std::greater{}, &Row::value);
        list.ownPlace = static_cast<int>(place - list.rows.begin()) + 1;
        // Inserting invalidates the old iterator, so the place is worked out before and the
        // returned one is used after.
        const auto own = list.rows.insert(place, {account().accountId(), characters().playerName(),
                                                  characters().currentRole(), characters().level(), value});
        if (type == RankListType::Endless) own->extra = bossesBeaten(value);
    }
    return list;
}

/// The player's guild by power, the player among them.
Ranks::List Ranks::compileGuild() const {
    List list;
    for (const Guilds::Member& member : guilds().members()) {
        list.rows.push_back({member.accId, member.name, member.role, member.level, member.power});
    }
    std::ranges::stable_sort(list.rows, std::greater{}, &Row::value);
    // The player is looked up by account id after the sort, not inserted, as the members may
    // already hold that row.
    const auto own = std::ranges::find(list.rows, account().accountId(), &Row::charId);
    if (own != list.rows.end()) list.ownPlace = static_cast<int>(own - list.rows.begin()) + 1;
    return list;
}

void Ranks::SendGetRankPlayerInfo(RankDetail detail, int characterId, int code) {
    world.request("SendGetRankPlayerInfo", {detail, characterId, code}, [this, detail, characterId, code] {
        if (detail == RankDetail::Equipment) {
            // For equipment the last digit of the code is the part, so 23 asks for part 3; for
            // another player the code is a role, with 0 for their own.
            if (!showRankedPiece(characterId, EquipPart(code % 10))) return false;
            world.emit(event::otherEquipDetail);
            return true;
        }
        if (detail != RankDetail::Player) return false;
        if (characterId == account().accountId()) {
            player().setPlayerRole(characters().currentRole());
            otherRole_ = characters().currentRole();
        } else if (const OtherPlayer* other = friends().findPlayer(characterId)) {
            player().showOther(*other);
            otherRole_ = code != 0 ? RoleId(code) : other->role;
        } else {
            return false;
        }
        // otherRole_ is set by now, so a listener that calls GetOtherRole gets the role just
        // shown.
        world.emit(event::otherPlayerDetail);
        return true;
    });
}

int Ranks::GetPlayerRankSex(RankListType list, int row) { return rankRow(list, row).charId % 2; }

void Ranks::SendGetRankList(RankListType list) {
    world.request("SendGetRankList", {list}, [=, this] {
        received_[list] = compile(list);
        world.emit(replyTo(list));
        return true;
    });
}

/// A row for each seven-stage gate: how many players have passed it, the seeded ones by their power.
Ranks::List Ranks::gatePasses() const {
    List list;
    // The rows stay in gate order and carry no player: row 0 is the first gate, and ownPlace stays
    // 0.
    for (CastleUid gate = castle::firstSevenStage; gate < castle::firstSevenStage + 7; ++gate) {
        const int needed = campaign().stage(gate).power;
        int passed = campaign().passed(gate) ? 1 : 0;
        // Equal power passes: if 5,000 is needed, powers of 4,000, 5,000 and 8,000 add 2.
        for (const OtherPlayer& other : friends().players()) passed += other.power >= needed ? 1 : 0;
        list.rows.push_back({.value = passed});
    }
    return list;
}

const Ranks::Row& Ranks::rankRow(RankListType list, int row) const {
    // Stands in for a list not received or a row out of range, so the getters give zeros and an
    // empty name. A reference to a real row lasts only until its list is compiled again.
    static const Row none;
    const auto found = received_.find(list);
    return found != received_.end() && row >= 0 && row < std::ssize(found->second.rows) ? found->second.rows[row]
                                                                                        : none;
}

int Ranks::GetPlayerRankSize(RankListType list) { return static_cast<int>(received_[list].rows.size()); }
int Ranks::GetMyRank(RankListType list) { return received_[list].ownPlace; }
int Ranks::GetPlayerRankCharId(RankListType list, int row) { return rankRow(list, row).charId; }
std::string Ranks::GetPlayerRankName(RankListType list, int row) { return rankRow(list, row).name; }
int Ranks::GetPlayerRankValue(RankListType list, int row) { return rankRow(list, row).value; }
int Ranks::GetPlayerRankJob(RankListType list, int row) {
    const Row& found = rankRow(list, row);
    return found.piece ? raw(found.piece) : raw(found.role);
}
int Ranks::GetPlayerRankLevel(RankListType list, int row) { return rankRow(list, row).level; }

}  // namespace kiv::standin
