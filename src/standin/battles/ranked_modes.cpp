// The modes whose battles rank the player: the arena's ladder, today's world boss, and the endless tower's run.

#include "core/client_entries.h"
#include "engine/engine.h"
#include "standin/battles/stagehand.h"
#include "standin/campaign.h"
#include "standin/items.h"
#include "standin/player.h"
#include "standin/ranks.h"
#include "standin/system.h"

namespace kiv::standin {
namespace {

constexpr int secondsPerDay = 86400;
constexpr int arenaFightsAWeek = 50;
constexpr int pointsForAWin = 24;
constexpr int pointsForAStreak = 4;  ///< For each win before this one in a row.
constexpr int pointsForALoss = 12;
constexpr int crystalsForAWin = 30;
constexpr int crystalsForALoss = 10;
constexpr int worldBossHp = 40'000'000;
/// What the rest of the realm takes off the boss in an hour.
constexpr int othersPerHour = 1'200'000;
constexpr int wavesForABreakOff = 2;
constexpr int scorePerWave = 250;

constexpr CastleUid worldBosses[] = {castle::worldBoss, castle::worldBoss + 1, castle::worldBoss + 2};

// Both windows of the arena share one ladder, one streak and one weekly count.
bool isDuel(CastleCatalog catalog) {
    return catalog == CastleCatalog::Versus || catalog == CastleCatalog::VersusSecond;
}

}  // namespace

void Battles::Ladder::serialize(Archive& a) {
    a("score", score)("lastPlace", lastPlace)("streak", streak)("week", week)("fights", fights);
}

void Battles::WorldBossDay::serialize(Archive& a) { a("day", day)("damage", damage)("lost", lost); }

void Battles::declareModeKnobs() {
    world.knob("ladder", "SCORE [STREAK [LAST-PLACE]]", [this](const KnobArgs& args) {
        ladder_.score = std::max(args.number(), 0);
        ladder_.streak = std::max(args.numberOr(1, 0), 0);
        ladder_.lastPlace = args.numberOr(2, 0);
    });
    world.knob("boss-hp", "HIT-POINTS", [this](const KnobArgs& args) {
        WorldBossDay& boss = worldBossToday();
        boss.lost = worldBossHp - std::clamp(args.number(), 0, worldBossHp) - boss.damage;
    });
}

int Battles::GetVsNowRank() { return ranks().livePlace(RankListType::Versus); }

// The count belongs to ladder_.week, so in a new week it reads as 0 although the stored figure
// stays until settleMode records the next duel.
int Battles::GetArenaWeekNow() { return ladder_.week == world.today() / 7 ? ladder_.fights : 0; }

int Battles::GetArenaWeekMax() { return arenaFightsAWeek; }

Battles::WorldBossDay& Battles::worldBossToday() {
    // The record is renewed on first use in a new day, so code that reads worldBoss_ directly
    // could see an earlier day's damage.
    if (worldBoss_.day != world.today()) worldBoss_ = {.day = world.today()};
    return worldBoss_;
}

int Battles::GetWorldBossRemainTime() {
    for (const CastleUid boss : worldBosses) {
        if (!campaign().GetChallengeCastleCanGetIn(boss)) continue;
        // Turns HHMM into seconds of the day: 1230 gives 12 * 3600 + 30 * 60 = 45000.
        const auto seconds = [](TimeHHMM time) { return time / 100 * 3600 + time % 100 * 60; };
        const auto now = static_cast<int>(world.now() % secondsPerDay);
        // Before the opening the answer is 0, as it is after the close; the first boss that can be
        // entered decides.
        if (now < seconds(campaign().GetCastleBeginTime(boss))) return 0;
        return std::max(seconds(campaign().GetCastleEndTime(boss)) - now, 0);
    }
    return 0;
}

int Battles::GetWorldBossHp() {
    const WorldBossDay& boss = worldBossToday();
    // Only full hours count: at 14:59 the others have taken 14 * 1,200,000 = 16,800,000. By 23:00
    // that comes to 27,600,000, so the hourly loss alone cannot bring the boss down.
    const auto hours = static_cast<int>(world.now() % secondsPerDay / 3600);
    return std::max(worldBossHp - boss.damage - boss.lost - hours * othersPerHour, 0);
}

int Battles::worldBossDamage() { return worldBossToday().damage; }

bool Battles::modeRefuses(CastleUid castle) {
    return campaign().stage(castle).catalog == CastleCatalog::WorldBoss && GetWorldBossHp() <= 0;
}

void Battles::settleMode(Entry entry, const Fight& fight) {
    const CastleCatalog catalog = campaign().stage(entry.castle).catalog;
    if (isDuel(catalog)) {
        // Read before the score changes, to keep the place held before this fight.
        ladder_.lastPlace = GetVsNowRank();
        const bool won = fight.outcome.won();
        // The streak still counts only earlier wins here: a score of 100 after two wins becomes
        // 100 + 24 + 4 * 2 = 132. A loss cannot go below 0: 5 points become 0.
        ladder_.score = won ? ladder_.score + pointsForAWin + pointsForAStreak * ladder_.streak
                            : std::max(ladder_.score - pointsForALoss, 0);
        ladder_.streak = won ? ladder_.streak + 1 : 0;
        // The reset comes before the increment, so the first duel of a week counts as 1.
        if (const int week = world.today() / 7; ladder_.week != week) {
            ladder_.week = week;
            ladder_.fights = 0;
        }
        ++ladder_.fights;
        items().grant(resource::crystals, won ? crystalsForAWin : crystalsForALoss);
    } else if (catalog == CastleCatalog::WorldBoss) {
        // Each blow tells, won or lost; a won fight lands all of them.
        const int blows = fight.outcome.won() ? 10 : 4;
        // Capped at what the boss has left. Below that cap, a power of 100,000 deals 1,000,000 for
        // a win and 400,000 for a loss.
        worldBossToday().damage += std::min(player().power() * blows, GetWorldBossHp());
    }
}

void Battles::breakOffEndless() {
    if (!inBattle()) return;
    endlessWave_ += wavesForABreakOff;
    // Uses the wave already raised: from wave 10 the run reaches 12 and gains 250 * 12 = 3000.
    endlessScore_ += scorePerWave * endlessWave_;
    stage_->floor.reset();
    world.changed();
    world.client().ToMapScene();
}

}  // namespace kiv::standin
