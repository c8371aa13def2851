/*
 * Answers small questions about a stage or a source from the player's data, such as level limits,
 * attempts left, stars, icons and resets. It only reads that data and keeps no state, so the
 * functions can be called in any order.
 */
#include "client/widgets/stage_rules.h"

#include "client/frame/globals.h"
#include "engine/base/format.h"

namespace kiv {

bool belowLevelLimit(CastleUid castle) {
    // Strictly below: with a limit of 20, level 20 is enough and 19 is not.
    return kivPlayerInfo->getHighestLevel() < kivDocInfo->GetCastleLevelLimit(castle);
}

// Looks at the map alone and not at the player's level, so callers ask `belowLevelLimit` first.
std::optional<NoCompletedCode> levelLimitRefusal(CastleUid castle) {
    switch (kivDocInfo->GetCastleMapId(castle)) {
        case 2: return NoCompletedCode::LevelLimitMap2;
        case 3: return NoCompletedCode::LevelLimitMap3;
        case 4: return NoCompletedCode::LevelLimitMap4;
        case 5: return NoCompletedCode::LevelLimitMap5;
        case 6: return NoCompletedCode::LevelLimitMap6;
        default: return std::nullopt;
    }
}

std::string attemptsText(CastleUid castle, int allowance) {
    // An allowance of 3 with one battle fought gives "2/3"; with five fought the difference of -2
    // is raised to 0 and gives "0/3".
    return format("%d/%d", std::max(0, allowance - kivDocInfo->GetCastleBattledNumber(castle)), allowance);
}

int shownStars(int mask) {
    // Compares the whole mask and does not count bits. Without `cleared` the other stars show
    // nothing: `score` alone gives 0, `cleared` with `score` gives 2.
    switch (mask) {
        case star::all: return 3;
        case star::cleared | star::score:
        case star::cleared | star::hitPoints: return 2;
        case star::cleared: return 1;
        default: return 0;
    }
}

std::string sourceModeIcon(SourceType type) {
    switch (type) {
        case SourceType::Decompose: return "ic_tips_tage_lv_decompose.png";
        case SourceType::NormalStage: return "ic_tips_tage_lv_normal.png";
        case SourceType::EliteStage: return "ic_tips_tage_lv_elite.png";
        case SourceType::ChallengeStage: return "ic_tips_tage_lv_boss.png";
        case SourceType::Shop:
        case SourceType::Market: return "ic_tips_tage_lv_shop.png";
        case SourceType::Summon: return "ic_tips_tage_lv_summon.png";
        case SourceType::Activity1:
        case SourceType::Activity4:
        case SourceType::Activity5: return "ic_tips_tage_lv_activity.png";
        case SourceType::Endless: return "ic_map_tage_lv_endless.png";
        case SourceType::TrialStage: return "ic_map_tage_lv_test.png";
        case SourceType::StoneExchange:
        case SourceType::WarriorExchange:
        case SourceType::MageExchange:
        case SourceType::ArcherExchange: return "ic_tips_tage_lv_exchange.png";
        case SourceType::WorldBoss: return "ic_map_tage_lv_boss_world.png";
        case SourceType::SevenStage: return "ic_map_tage_lv_bt.png";
        case SourceType::Versus: return "ic_map_tage_lv_vs.png";
        case SourceType::DoubleChallenge: return "ic_map_tage_lv_double1.png";
        case SourceType::DoubleElite: return "ic_map_tage_lv_double.png";
        default: return {};
    }
}

int resetsToday(CastleUid castle) {
    // Either versus id returns the sum of both, so 1 and 2 resets count as 3 whichever stage asks.
    // Limits and prices built on this are therefore common to the pair.
    if (castle != castle::versus && castle != castle::versusSecond) return kivDocInfo->GetCastleResetTimes(castle);
    return kivDocInfo->GetCastleResetTimes(castle::versus) + kivDocInfo->GetCastleResetTimes(castle::versusSecond);
}

}  // namespace kiv
