// The double challenge's ranking, of pairs, and the details of a ranked player.

#include <algorithm>

#include "core/events.h"
#include "standin/account.h"
#include "standin/battles.h"
#include "standin/campaign.h"
#include "standin/characters.h"
#include "standin/friends.h"
#include "standin/ranks.h"

namespace kiv::standin {
namespace {

// Both ends count, so coopPairs looks through 19 stage ids for the player's best run.
constexpr CastleUid firstCoop = castle::firstDoubleChallenge;
constexpr CastleUid lastCoop = firstCoop + 18;
// An index from 0 into the list of players, not a place in the ranking: the player there is shown
// without a teammate, whatever the score.
constexpr std::size_t lonePlayer = 17;

}  // namespace

void Ranks::load() {
    world.knob("coop-row", "first|second", [this](const KnobArgs& args) {
        if (args.word() != "first" && args.word() != "second") throw Error("the player stands first or second");
        playerSecondInPair_ = args.word() == "second";
    });
}

/// Each seeded player is ranked with the next one as teammate; the player by the best co-op run, with the partner of
/// the last battle if there was one.
Ranks::List Ranks::coopPairs() const {
    List list;
    const std::vector<OtherPlayer>& others = friends().players();
    for (std::size_t i = 0; i < others.size(); ++i) {
        const OtherPlayer& other = others[i];
        const OtherPlayer& second = others[(i + 1) % others.size()];
        // Whole-number arithmetic from left to right: a power of 8000 and an accId of 47 give 200
        // * 97 / 100 = 194. A power under 40 gives 0, which the next line leaves out.
        const int score = other.power / 40 * (90 + other.accId % 20) / 100;
        // With a single player, the wrap-around makes that player their own teammate, so the row
        // is dropped. An empty list never enters the loop, which keeps the remainder above from
        // dividing by zero.
        if (score <= 0 || second.accId == other.accId) continue;
        // One seeded run was fought without a teammate.
        const bool lone = i == lonePlayer;
        list.rows.push_back({other.accId, other.name, other.role, other.level, score, lone ? "" : second.name,
                             lone ? 0 : second.accId});
    }
    // Highest score first, ties in the order of the players' list; the binary search below relies
    // on this order.
    std::ranges::stable_sort(list.rows, std::greater{}, &Row::value);

    int best = 0;
    for (CastleUid castle = firstCoop; castle <= lastCoop; ++castle)
        best = std::max(best, campaign().GetCastleScore(castle));
    if (best > 0) {
        const OtherPlayer* partner = battles().teammate();
        // Finds the first row with a lower score, so the player stands after equals: a best of 200
        // among 300, 200, 200, 100 gets place 4. The place is counted before the insertion, which
        // invalidates the iterator.
        const auto place = std::ranges::upper_bound(list.rows, best, std::greater{}, &Row::value);
        list.ownPlace = static_cast<int>(place - list.rows.begin()) + 1;
        if (partner && playerSecondInPair_) {
            list.rows.insert(place, {partner->accId, partner->name, partner->role, partner->level, best,
                                     characters().playerName(), account().accountId()});
        } else {
            list.rows.insert(place,
                             {account().accountId(), characters().playerName(), characters().currentRole(),
                              characters().level(), best, partner ? partner->name : "", partner ? partner->accId : 0});
        }
    }
    return list;
}

int Ranks::GetPlayerRankValueIndex(RankListType list, int row, int index) {
    if (index != 0) return 0;
    return list == RankListType::DoubleChallenge ? rankRow(list, row).secondId : rankRow(list, row).extra;
}

std::string Ranks::GetPlayerRankValue5(RankListType list, int row) { return rankRow(list, row).secondName; }

}  // namespace kiv::standin
