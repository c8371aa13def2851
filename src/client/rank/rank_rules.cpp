/*
 * Holds the rules and conversions that the ranking pages and cells share: rewards by place, the
 * age of a record, the seven-stage progress and the codes for a ranked piece. The functions keep
 * no state; some read the core through kivDocInfo at the moment of the call.
 */
#include <array>
#include <span>

#include "client/frame/helpers.h"
#include "client/modes/modes.h"
#include "client/rank/parts.h"
#include "client/screen.h"

namespace kiv {
namespace {

// Bands must stand in rising order of last place, since the first that fits wins. In topHundred,
// place 7 passes 1, 2 and 3 and stops at 10, which pays 100.
struct RewardBand {
    int lastPlace;
    const char* reward;
};

/// The first band that holds the place; "" when none does.
std::string rewardFor(int place, std::span<const RewardBand> bands) {
    if (place < 1) return {};
    for (const RewardBand& band : bands) {
        if (place <= band.lastPlace) return band.reward;
    }
    return {};
}

constexpr std::array<RewardBand, 5> topHundred{{{1, "450"}, {2, "300"}, {3, "150"}, {10, "100"}, {100, "50"}}};
/// The endless list pays a little down to its last place.
constexpr std::array<RewardBand, 6> endlessBands{
    {{1, "450"}, {2, "300"}, {3, "150"}, {10, "100"}, {100, "50"}, {500, "10"}}};

constexpr int firstRobotId = 100000;
constexpr int classCodeBase = 100;
constexpr int gateCount = 7;

}  // namespace

std::string powerReward(int place) {
    const std::string reward = rewardFor(place, topHundred);
    return reward.empty() ? "---" : reward;
}

std::string endlessReward(int place) {
    const std::string reward = rewardFor(place, endlessBands);
    return reward.empty() ? "0" : reward;
}

std::string recordAge(ServerDate date) {
    const int days = CountTimeRankForEliteandBattle(date);
    if (days == 0) return language(5620);
    // Tested before the count is written, so only 1 to just under the limit appears as a number of
    // days.
    if (days >= daysBeyondThisMonth) return language(5622);
    return format("%d", days) + language(5621);
}

std::string versusName(const std::string& name) { return matchedPlayerName(name); }

// Walks down from the last gate to the highest one with a score and returns its number, from 0 to
// 7. If the third gate is the highest scored, the result is 3; with no score it is 0.
int sevenStageReached() {
    CastleUid reached = castle::firstSevenStage - 1;
    for (CastleUid gate = kivDocInfo->GetCastleLastUid(CastleCatalog::SevenStage); gate >= castle::firstSevenStage;
         --gate) {
        if (kivDocInfo->GetCastleScore(gate) > 0) {
            reached = gate;
            break;
        }
    }
    if (reached >= castle::firstSevenStage + gateCount) reached = castle::firstSevenStage - 1;
    return reached - (castle::firstSevenStage - 1);
}

RoleId rankedPieceClass(EquipId piece) {
    const RoleId role = piece ? kivDocInfo->GetEquipRoleLimit(piece) : RoleId::Warrior;
    return role >= RoleId::Warrior && role <= RoleId::Archer ? role : RoleId::Warrior;
}

// Class 2 and part 3 give 100 + 20 + 3 = 123. The part must stay below 10 or it would run into the
// class digit.
int rankedPieceCode(RoleId role, EquipPart part) { return classCodeBase + raw(role) * 10 + raw(part); }

bool isRobot(int characterId) { return characterId >= firstRobotId; }

}  // namespace kiv
