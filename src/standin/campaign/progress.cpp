// Frontiers, stars and attempts: what may be entered, and what a win changes.

#include <algorithm>
#include <bit>
#include <limits>

#include "standin/campaign.h"
#include "standin/characters.h"
#include "standin/equipment.h"
#include "standin/items.h"
#include "standin/mail.h"
#include "standin/tasks.h"
#include "standin/vip.h"

namespace kiv::standin {
namespace {

/// Repeating a stage brings no piece that the player holds this many times, so that farming cannot fill the bag.
constexpr int copiesFromRepeats = 2;

// Stage ids that seed hands to placeFrontier, so the stages below them count as passed. With 28
// ids to a map, 135 lies in map 5: (135 - 1) / 28 + 1 = 5. The campaign stages that seed edits by
// hand must lie below these values, or they would be passed beyond the frontier.
constexpr CastleUid veteranFrontier = 135;
constexpr CastleUid veteranEliteFrontier = 633;
/// So much stamina, spent on repeats of a stage, brings the experience of that stage's level.
constexpr int staminaPerLevel = 60;
// Percentage points added to a drop's own chance for each step of difficulty: a drop of 60 has 90
// at difficulty 2.
constexpr int dropChancePerDifficulty = 15;

bool isCampaign(CastleCatalog catalog) { return catalog == CastleCatalog::Normal || catalog == CastleCatalog::Elite; }

/// What a win on a stage counts as, and the VIP right that adds attempts to it.
struct ModeRules {
    std::optional<Deed> deed;
    std::optional<VipRightKind> extraAttempts;
};

// A mode without an entry gets empty rules: its wins advance no task and VIP adds no attempts. The
// endless stage is matched by id, after the switch has found nothing for its catalogue.
ModeRules rulesOf(const Stage& stage) {
    using enum CastleCatalog;
    switch (stage.catalog) {
        case Normal: return {Deed::NormalStage};
        case Elite: return {Deed::EliteStage};
        case WorldChallenge1:
        case WorldChallenge2:
        case WorldChallenge3: return {Deed::WorldChallenge, VipRightKind::ExtraWorldChallenge};
        case Trial1:
        case Trial2:
        case Trial3:
        case Trial4: return {Deed::Trial, VipRightKind::ExtraTrial};
        case WorldBoss: return {Deed::WorldBoss};
        case SevenStage: return {Deed::SevenStage};
        case DoubleElite:
        case DoubleChallenge: return {Deed::CoopBattle};
        case Versus:
        case VersusSecond: return {Deed::Versus};
        case None: break;
    }
    return stage.id == castle::endless ? ModeRules{Deed::Endless, VipRightKind::ExtraEndless} : ModeRules{};
}

/// A best score that falls short of the stage's score star, as one must where that star was not won.
int scoreWithout(const Stage& stage, int score) { return std::max(1, std::min(score, stage.starScore - 1)); }

int starsIn(CastleStarMask mask) { return std::popcount(static_cast<unsigned>(mask)); }

/// The slot of a record that a difficulty is kept in. Only elite stages have more than one.
int slotOf(const Stage& stage, CastleDifficulty difficulty) {
    // An elite difficulty outside the range is moved to the nearest slot, so the result can index
    // stars directly.
    return stage.catalog == CastleCatalog::Elite ? std::clamp(difficulty, 0, difficultyCount - 1) : 0;
}

}  // namespace

// The stages themselves are left out, since load builds them anew from the tables. What the knobs
// change in stages_ is therefore not kept, while changes to records_ and today_ are.
void Campaign::serialize(Archive& a) {
    a("records", records_)("today", today_);
    a("lastSelected", lastSelected_)("lastDifficulty", lastDifficulty_)("lastFought", lastFought_);
}

// placeFrontier must come first, because it fills the records that the lists below then weaken.
// Run later, it would skip those stages as already passed, but the score read for 111, 134 and 629
// would not be there yet.
void Campaign::seed(Profile profile) {
    if (profile != Profile::Veteran) return;
    placeFrontier(CastleCatalog::Normal, veteranFrontier);
    placeFrontier(CastleCatalog::Elite, veteranEliteFrontier);
    // A few stars are left to win.
    for (const CastleUid castle : {54, 82, 109, 133, 618, 627, 632})
        records_[castle].stars[0] = star::cleared | star::score;
    // These lack the score star, so their score has to fall below starScore. For 134,
    // placeFrontier had set 37 * (134 % 23) = 703 above it, and scoreWithout brings that down to
    // starScore - 1.
    for (const CastleUid castle : {111, 134, 629}) {
        records_[castle].stars[0] = star::cleared;
        records_[castle].score = scoreWithout(stage(castle), records_[castle].score);
    }
    for (const CastleUid castle : {1000, 1001, 1002, 20001, 20002, 31001, 31002, castle::endless}) {
        records_[castle] = {{star::all}, stage(castle).starScore + 450};
    }
    lastSelected_ = lastFought_ = veteranFrontier - 1;
}

// Drops the day's attempts, wins and resets together. Stars and best scores live in records_ and
// stay.
void Campaign::newDay() { today_.clear(); }

// A page is built within one frame, and may ask more than once.
void Campaign::update() {
    // The flag goes out only after someone has read it. Until then it waits, however many updates
    // pass.
    if (showNewSeen_) showNew_ = showNewSeen_ = false;
}

// The assignment is meant: reading the flag also notes that it was seen, which lets the next
// update clear it. Further calls before that update get the same answer.
bool Campaign::GetShowNew() { return showNewSeen_ = showNew_; }

void Campaign::declareKnobs() {
    const auto known = [this](const KnobArgs& args) -> const Stage& {
        // stage() answers an unknown id with an empty stage, whose id is 0. Checking here keeps
        // the knobs from creating records for stages that do not exist.
        if (stage(args.number()).id == 0) throw Error("there is no such stage");
        return stage(args.number());
    };
    world.knob("frontier", "STAGE", [=, this](const KnobArgs& args) {
        const Stage& target = known(args);
        if (!isCampaign(target.catalog) && target.catalog != CastleCatalog::SevenStage)
            throw Error("it has no frontier");
        // The elite frontier reads 0 until its gate, the normal stage with id 28, is passed.
        // Moving the normal frontier to the start of map 2 passes that gate, and without this the
        // elite frontier would go on reading 0 whatever its records say.
        if (target.catalog == CastleCatalog::Elite && frontier(CastleCatalog::Elite) == 0) {
            placeFrontier(CastleCatalog::Normal, GetCastleUid(CastleCatalog::Normal, 2, 1));
        }
        placeFrontier(target.catalog, target.id);
    });
    world.knob("stars", "STAGE MASK [DIFFICULTY]", [=, this](const KnobArgs& args) {
        const Stage& target = known(args);
        const CastleStarMask stars = args.number(1) & star::all;
        const int slot = slotOf(target, args.numberOr(2, 0));
        Record& kept = records_[target.id];
        // The mask replaces the old one, so this knob can take stars away, which a win cannot.
        kept.stars[slot] = stars;
        const bool scoreStar = std::ranges::any_of(kept.stars, [](CastleStarMask mask) { return mask & star::score; });
        // Keeps score and stars in step: 0 without stars, at least starScore with a score star in
        // some slot, and otherwise from 1 to starScore - 1. With a starScore of 3200 and a score
        // of 4000, losing the star leaves 3199. Zero matters most, as recordWin takes it to mean
        // that the stage was not yet cleared.
        kept.score = kept.stars == Record{}.stars ? 0
                     : scoreStar                  ? std::max(kept.score, target.starScore)
                                                  : scoreWithout(target, kept.score);
    });
    world.knob("attempts", "STAGE USED", [=, this](const KnobArgs& args) {
        const int used = std::max(args.number(1), 0);
        today_[known(args).id].attempts = used;
    });
    // An allowance of 0 lifts the daily limit instead of closing the stage; see attemptsLeft.
    world.knob("allowance", "STAGE ATTEMPTS", [=, this](const KnobArgs& args) {
        const int allowance = std::max(args.number(1), 0);
        stages_[known(args).id].allowance = allowance;
    });
    world.knob("stage-cost", "STAGE STAMINA",
               [=, this](const KnobArgs& args) { stages_[known(args).id].stamina = std::max(args.number(1), 0); });
    world.knob("stage-power", "STAGE RECOMMENDED [CRUSH (0: never)]", [=, this](const KnobArgs& args) {
        Stage& target = stages_[known(args).id];
        target.power = std::max(args.number(1), 0);
        target.crushPower = std::max(args.numberOr(2, target.crushPower), 0);
    });
    world.knob("stage-drops", "STAGE [ITEM AMOUNT ...] (each drops for sure)", [=, this](const KnobArgs& args) {
        Stage& target = stages_[known(args).id];
        target.drops.clear();
        // Argument 0 is the stage, and pairs follow from 1. With no pairs the stage is left with
        // no drops.
        for (int i = 1; i + 1 < args.count(); i += 2) {
            if (!items().exists(args.number(i))) throw Error(format("there is no item %d", args.number(i)));
            target.drops.push_back({.item = args.number(i), .amount = args.number(i + 1)});
        }
    });
    // Both times are written as hours * 100 + minutes. A closing time of 0 removes the window.
    world.knob("window", "STAGE OPENS CLOSES", [=, this](const KnobArgs& args) {
        Stage& target = stages_[known(args).id];
        target.opens = args.number(1);
        target.closes = args.number(2);
    });
    world.knob("resets", "STAGE BOUGHT", [=, this](const KnobArgs& args) {
        const int bought = std::max(args.number(1), 0);
        today_[known(args).id].resets = bought;
    });
}

// Makes the given stage the first one not passed. Records from it upward are erased, and those
// below that are not passed get full stars in slot 0. Stages passed earlier keep their own record.
// This relies on ids rising within a catalogue.
void Campaign::placeFrontier(CastleCatalog catalog, CastleUid castle) {
    for (const CastleUid id : catalogs_[catalog]) {
        if (id >= castle) {
            records_.erase(id);
        } else if (!passed(id)) {
            // The remainder merely varies the scores: stage 30 gets 37 * 7 = 259 above its
            // starScore.
            records_[id] = {{star::all}, stage(id).starScore + 37 * (id % 23)};
        }
    }
}

// Looks up without inserting, so that asking about an unplayed stage leaves no entry in the saved
// records. A missing entry reads as a record without stars.
Campaign::Record Campaign::record(CastleUid castle) const {
    const auto found = records_.find(castle);
    return found == records_.end() ? Record{} : found->second;
}

Campaign::DayRecord Campaign::dayRecord(CastleUid castle) const {
    const auto found = today_.find(castle);
    return found == today_.end() ? DayRecord{} : found->second;
}

// Slot 0 alone decides. An elite stage won only at a higher difficulty does not count as passed
// and does not move the frontier.
bool Campaign::passed(CastleUid castle) const { return record(castle).stars[0] != 0; }

// Gives the first stage not passed, or the last stage once all are passed. The result is 0 when
// the catalogue is empty or its gate is closed, and as ids are positive, unlocked then admits no
// campaign stage.
CastleUid Campaign::frontier(CastleCatalog catalog) const {
    const auto found = catalogs_.find(catalog);
    if (catalog == CastleCatalog::None || found == catalogs_.end() || found->second.empty()) return 0;
    const auto& list = found->second;
    // The front of the catalogue's first stage is the gate to the whole list. The normal campaign
    // has 0 there and is open from the start.
    if (const CastleUid gate = stage(list.front()).front; gate != 0 && !passed(gate)) return 0;
    const auto open = std::ranges::find_if(list, [this](CastleUid castle) { return !passed(castle); });
    return open == list.end() ? list.back() : *open;
}

int Campaign::GetCastleAllStarsByMapId(int map, CastleCatalog catalog) {
    int total = 0;
    for (const CastleUid castle : catalogs_[catalog]) {
        if (stage(castle).map == map) total += starsIn(record(castle).stars[0]);
    }
    return total;
}

// Campaign stages open by comparing ids: with the frontier at 135, stage 135 is open and 136 is
// not. Stages of other modes look at their own front stage only, and the empty stage is refused by
// its id.
bool Campaign::unlocked(const Stage& stage) const {
    if (isCampaign(stage.catalog)) return stage.id <= frontier(stage.catalog);
    return stage.id != 0 && (stage.front == 0 || passed(stage.front));
}

bool Campaign::openNow(const Stage& stage) const {
    // rota.x is the length of a cycle in days and rota.y the day in it: {7, 3} opens when today %
    // 7 is 3. An x of 0 means no rota, and must be tested first to avoid dividing by zero.
    if (stage.rota.x > 0 && world.today() % stage.rota.x != stage.rota.y) return false;
    const auto minutes = static_cast<int>(world.now() / 60 % (24 * 60));
    // Turns minutes of the day into the form of the window's times: 875 minutes become 14 * 100 +
    // 35 = 1435. The closing minute itself still counts as open.
    const TimeHHMM time = minutes / 60 * 100 + minutes % 60;
    return stage.closes == 0 || (time >= stage.opens && time <= stage.closes);
}

int Campaign::attemptsLeft(const Stage& stage) const {
    // The largest int stands for no limit, so callers can compare against the result without a
    // special case.
    if (stage.allowance == 0) return std::numeric_limits<int>::max();
    const auto extra = rulesOf(stage).extraAttempts;
    return stage.allowance + (extra ? vip().right(*extra) : 0) - dayRecord(stage.id).attempts;
}

// An empty string means that entry is allowed. Nothing is paid or counted here; the first rule
// that fails gives the answer. An unknown castle already fails the first test, as the empty stage
// is not unlocked.
std::string Campaign::entryRefusal(CastleUid castle, CastleDifficulty difficulty, int times) const {
    const Stage& target = stage(castle);
    const bool graded = target.catalog == CastleCatalog::Elite || target.catalog == CastleCatalog::DoubleChallenge;
    if (!unlocked(target) || difficulty < 0 || difficulty >= (graded ? difficultyCount : 1)) {
        return "That stage is not open to you yet.";
    }
    if (characters().highestLevel() < target.levelLimit) return format("You need level %d.", target.levelLimit);
    if (!openNow(target)) return "That stage is closed at this time.";
    if (times < 1 || times > attemptsLeft(target)) return "No attempts are left today.";
    // Without a daily limit, times can be as large as an int allows, so the product is formed in
    // 64 bits.
    if (items().count(resource::stamina) < std::int64_t{target.stamina} * times) return "Not enough stamina.";
    return {};
}

std::string Campaign::GetChallengeEnterDesp(CastleUid castle) {
    const Stage& target = stage(castle);
    if (openNow(target)) return {};
    if (target.rota.x == 0) return format("Opens at %d:%02d", target.opens / 100, target.opens % 100);
    // Adding rota.x keeps the left side of % from going negative. For {7, 3} with today % 7 at 5,
    // this is (3 - 5 + 7) % 7 = 5 days.
    const int days = (target.rota.y - world.today() % target.rota.x + target.rota.x) % target.rota.x;
    return days == 1 ? "Opens tomorrow" : format("Opens in %d days", days);
}

// Makes no check of its own: entryRefusal is the place where stamina and attempts are tested, and
// it has to be asked beforehand.
void Campaign::spendAttempt(CastleUid castle) {
    items().pay({{resource::stamina, stage(castle).stamina}});
    ++today_[castle].attempts;
}

void Campaign::beginAttempt(CastleUid castle, CastleDifficulty difficulty) {
    spendAttempt(castle);
    lastFought_ = castle;
    SetCastleLastSelect(castle, difficulty);
}

// The order matters. The old frontier and the first clear have to be read before the record
// changes, since both are derived from it. The spoils then depend on that saved answer, which
// holds for the stage as a whole: a first win at a second difficulty is no first clear.
Spoils Campaign::recordWin(CastleUid castle, CastleDifficulty difficulty, CastleStarMask stars, int score) {
    const Stage& won = stage(castle);
    const CastleUid before = frontier(won.catalog);
    Record& kept = records_[castle];
    const bool firstClear = kept.score == 0;
    // Stars are added to those already won, so a poorer win takes none away.
    kept.stars[slotOf(won, difficulty)] |= (stars & star::all) | star::cleared;
    // The floor of 1 marks the stage as cleared even if the win scored 0; otherwise the next win
    // would be paid as a first clear again.
    kept.score = std::max({kept.score, score, 1});
    ++today_[castle].wins;
    if (isCampaign(won.catalog) && frontier(won.catalog) != before) {
        showNew_ = true;
        // If an earlier flag had been read in this frame, the next update would clear the new one
        // with it.
        showNewSeen_ = false;
    }
    world.changed();
    const Spoils spoils = grantSpoils(won, slotOf(won, difficulty), firstClear);
    if (const auto deed = rulesOf(won).deed) tasks().progress(*deed);
    return spoils;
}

// difficulty is a slot here, already limited by slotOf, so stages outside the elite campaign
// arrive with 0.
Spoils Campaign::grantSpoils(const Stage& stage, CastleDifficulty difficulty, bool firstClear) {
    const auto withBonus = [&](int amount, VipRightKind perMille) {
        // The difficulties 0, 1 and 2 pay 1, 1.5 and 2 times the amount, then the VIP bonus
        // applies. With 900 at difficulty 1 and a right of 100 per mille: 900 * 3 / 2 = 1350, and
        // 1350 * 1100 / 1000 = 1485.
        return amount * (2 + difficulty) / 2 * std::int64_t{1000 + vip().right(perMille)} / 1000;
    };
    // First clears alone bring a level for each stage of the normal campaign.
    const int levelExp = characters().GetLevelSumExp(stage.level);
    const bool milestone = firstClear && stage.catalog == CastleCatalog::Normal;
    Spoils spoils;
    // A figure from the table comes first. Otherwise a repeat at 6 stamina brings 6 / 60, a tenth
    // of levelExp. A first clear of an elite stage is also paid by stamina.
    const int exp = stage.exp > 0 ? stage.exp : milestone ? levelExp : levelExp * stage.stamina / staminaPerLevel;
    spoils.exp = static_cast<int>(withBonus(exp, VipRightKind::ExpBonus));
    spoils.gold = static_cast<int>(withBonus((300 + 60 * stage.level) * (firstClear ? 3 : 1), VipRightKind::GoldBonus));

    Random& random = world.random("drops");
    // A seven-stage gate keeps its items in the chest behind it, which the player opens on the gates' screen.
    std::vector<Pair> chest;
    for (const Drop& drop : firstClear && !stage.firstDrops.empty() ? stage.firstDrops : stage.drops) {
        // Each drop is rolled by itself on 1 to 100, both included, so a chance of 100 cannot
        // miss.
        if (random.between(1, 100) > drop.chance + dropChancePerDifficulty * difficulty) continue;
        const ItemId id = idOf(drop, characters().currentRole());
        if (stage.catalog == CastleCatalog::SevenStage && drop.set == 0) {
            chest.push_back({id, drop.amount});
        } else if (drop.set > 0) {
            // First clears ignore the limit on copies, so a promised piece is handed over even to
            // a player who holds several.
            if (!firstClear && equipment().GetEquipNumByUid(EquipId(id)) >= copiesFromRepeats) continue;
            spoils.pieces.push_back(equipment().add(EquipId(id)));
        } else if (id == item::gold) {
            // Added after the bonus was worked out, so difficulty and VIP do not raise gold that
            // comes as a drop.
            spoils.gold += drop.amount;
        } else {
            spoils.items.push_back({id, drop.amount});
        }
    }
    items().grant(spoils.items);
    items().grant({{item::gold, spoils.gold}, {resource::experience, spoils.exp}});
    if (!chest.empty()) {
        mail().post(MailBoxKind::SevenStageChest, format("The chest of the %s", stage.name), stage.description, chest);
    }
    return spoils;
}

void Campaign::SetCastleLastSelect(CastleUid castle, CastleDifficulty difficulty) {
    lastSelected_ = castle;
    lastDifficulty_ = difficulty;
    world.changed();
}

// A difficulty out of range reads as no stars, unlike slotOf, which would move it to a
// neighbouring slot.
CastleStarMask Campaign::GetCastleCompleteEliteStar(CastleUid castle, CastleDifficulty difficulty) {
    return difficulty >= 0 && difficulty < difficultyCount ? record(castle).stars[difficulty] : 0;
}

CastleUid Campaign::GetCastleLastUid(CastleCatalog catalog) { return frontier(catalog); }
CastleUid Campaign::GetCastleLastUid() { return lastFought_; }
// A closed catalogue has frontier 0 and thus the empty stage; the floor of 1 still gives a map to
// show.
int Campaign::GetCastleLastMapUid(CastleCatalog catalog) { return std::max(stage(frontier(catalog)).map, 1); }
int Campaign::GetCastleUnLockInfo(CastleUid castle) { return unlocked(stage(castle)) ? 1 : 0; }
// The difficulty plays no part: a stage opens at all of them together.
int Campaign::GetCastleUnLockInfo(CastleUid castle, CastleDifficulty) { return GetCastleUnLockInfo(castle); }
bool Campaign::GetChallengeCastleCanGetIn(CastleUid castle) {
    const Stage& target = stage(castle);
    // A world boss is the day's, whatever the hour: its own window is counted down apart.
    if (target.catalog == CastleCatalog::WorldBoss)
        return target.rota.x == 0 || world.today() % target.rota.x == target.rota.y;
    return target.id != 0 && openNow(target);
}
CastleStarMask Campaign::GetCastleCompleteStar(CastleUid castle) { return record(castle).stars[0]; }
int Campaign::GetCastleScore(CastleUid castle) { return record(castle).score; }
int Campaign::GetCastleBattledNumber(CastleUid castle) { return dayRecord(castle).attempts; }
// Counts wins, which recordWin adds, whereas GetCastleBattledNumber counts attempts, which are
// spent whether or not a win follows.
int Campaign::GetCastleAttackTimes(CastleUid castle) { return dayRecord(castle).wins; }
int Campaign::GetCastleResetTimes(CastleUid castle) { return dayRecord(castle).resets; }
CastleUid Campaign::GetCastleLastSelectUid() { return lastSelected_; }
CastleDifficulty Campaign::GetCastleLastDifficult() { return lastDifficulty_; }

}  // namespace kiv::standin
