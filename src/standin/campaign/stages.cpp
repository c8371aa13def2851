// The stage tables, and the getters that read nothing else.

#include <algorithm>

#include "standin/campaign.h"
#include "standin/characters.h"
#include "standin/equipment.h"
#include "standin/items.h"
#include "standin/partners.h"

namespace kiv::standin {
namespace {

// Ids 1 to 28 belong to map 1, 29 to 56 to map 2, and so on. addCampaigns enforces this, and idOf
// relies on it to reach a map from a set.
constexpr int idsPerMap = 28;
constexpr int bossFigures = 12;
constexpr int bossMotionSet = 200;
// Indexed by map - 1, so a further map needs a further entry.
constexpr std::array levelLimits{0, 8, 16, 26, 36, 46};
// Indexed by difficulty, and multiplied with a stage's power: 1000 becomes 1500 at difficulty 1
// and 2200 at difficulty 2.
constexpr std::array difficultyFactors{1.0, 1.5, 2.2};
/// Partners of the kinds 1 to 28 come as pieces; the elite stages hand them out in turn.
constexpr int partnerKinds = 28;

// The set is capped because elite stages ask for the set of the next map, which the last map does
// not have. The part wraps round, so a slot of any size can be passed. item stays unset; idOf
// finds the piece for a role later.
Drop setPiece(int set, int part, int chance) {
    return {.chance = chance, .set = std::min(set, mapCount), .part = allEquipParts[part % allEquipParts.size()]};
}

/// The grade of a family of `grades` items that suits a map.
ItemId gradeOf(ItemId first, int grades, int map) {
    // With six maps and three grades, maps 1 and 2 get the first grade, 3 and 4 the second, 5 and
    // 6 the third. The cap keeps the result inside the family.
    return first + std::min((map - 1) * grades / mapCount, grades - 1);
}

// Uses map, position and dot, so these must be set before the call. The slot counts from 0 and
// rotates the supplies, so that stages next to each other drop different ones.
void stockNormal(Stage& stage) {
    const int map = stage.map;
    const int slot = stage.position - 1;
    const std::array<Drop, 4> supplies{{{gradeOf(59, 4, map), 2, 80},
                                        {gradeOf(87, 3, map), 1, 70},
                                        {gradeOf(69, 3, map), 2, 80},
                                        {gradeOf(64, 3, map), 1, 70}}};
    if (stage.dot == CastleDotDetail::Main) {
        // The remainders keep the two items within 30 to 38 and 9 to 17, shifting by one from slot
        // to slot.
        stage.drops = {setPiece(map, slot, 30), {30 + (slot + map - 1) % 9, 2, 70}, {9 + (slot + 2 * map) % 9, 1, 50}};
    }
    stage.drops.push_back(supplies[slot % supplies.size()]);
    // Three families of three grades start at 40, 43 and 46, and the slot chooses among them. Maps
    // 2 and 3 give the first grade, 4 and 5 the second, later ones the third. Map 1 is left out,
    // as its map / 2 - 1 would be -1 and point below the family.
    if (map >= 2) stage.drops.push_back({40 + slot % 3 * 3 + std::min(map / 2 - 1, 2), 1, 60});
    if (stage.position == stagesPerMap) {
        stage.drops.insert(stage.drops.end(),
                           {setPiece(map, 0, 25), supplies[0], supplies[2], {item::sweepTicket, 1, 50}});
    }
    stage.firstDrops = {setPiece(map, slot, 100), {item::diamonds, stage.position == stagesPerMap ? 100 : 20}};
    // The same supply that repeats may drop, so a first clear shows what the stage is good for.
    stage.firstDrops.push_back({supplies[slot % supplies.size()].item, 5});
    if (stage.position % 5 == 0) stage.firstDrops.push_back({item::sweepTicket, 5});
    // From the second map on, a partner joins whoever beats its last boss.
    constexpr std::array<int, mapCount> joiners{0, 10, 13, 19, 17, 18};
    if (const PartnerId joiner(joiners[map - 1]); joiner && stage.position == stagesPerMap) {
        stage.firstDrops.push_back({Partners::cardItem(joiner)});
    }
}

// The set comes from one map further on, which makes an elite stage a step ahead of the normal
// stage it was copied from.
void stockElite(Stage& stage) {
    const int slot = stage.position - 1;
    const int order = (stage.map - 1) * stagesPerMap + slot;
    // Counts through the whole elite campaign: orders 0 to 27 give the kinds 1 to 28, and order 28
    // starts again at 1.
    const ItemId piece = Partners::pieceItem(PartnerId(order % partnerKinds + 1));
    stage.drops = {setPiece(stage.map + 1, slot, 35),
                   {piece, 1, 60},
                   {49 + (slot + stage.map - 1) % 5 + (stage.map > 3 ? 5 : 0), 2, 70},
                   {75 + (slot / 2 + stage.map - 1) % 9, 2, 60}};
    if (stage.position % 5 == 0) stage.drops.push_back({stage.map > 3 ? 95 + order % 3 : 39, 1, 40});
    stage.firstDrops = {setPiece(stage.map + 1, slot, 100), {piece, 5}, {item::diamonds, 30}};
}

}  // namespace

// Names the fields that a table row may hold. Map, position, number, score star, time limit and
// first drops are absent, because they are worked out while the stages are loaded.
void Stage::serialize(Archive& a) {
    a("id", id)("catalog", catalog)("dot", dot)("front", front)("name", name)("description", description);
    a("boss", boss)("model", model)("stamina", stamina)("allowance", allowance)("level", level)("power", power);
    a("crushPower", crushPower)("exp", exp)("opens", opens)("closes", closes)("rota", rota)("drops", drops);
}

// Looks at one row by itself. Rules that need other rows or the item table are kept in
// addModeStages.
void Stage::check() const {
    if (id <= 0 || name.empty()) throw Error("a stage needs an id and a name");
    if (model < 0 || model > bossFigures) throw Error("there is no such boss figure");
    // openNow compares within a single day, so a window cannot run past midnight. Two zeros pass
    // and mean no window.
    if (closes < opens) throw Error("its window closes before it opens");
    for (const Drop& drop : drops) {
        // The comparison is true when both are given or neither is, so exactly one of item and set
        // must be positive.
        if ((drop.item > 0) == (drop.set > 0) || drop.amount < 1) throw Error("a drop is an item or a piece of a set");
    }
}

// The campaigns come first because a mode stage may name a campaign stage as its front, and
// addModeStages accepts only fronts that are already loaded.
void Campaign::load() {
    addCampaigns();
    addModeStages();
    declareKnobs();
}

void Campaign::addModeStages() {
    int number = 0;
    for (Stage& row : loadTable<Stage>("mode_stages.json")) {
        ++number;
        // Holds the row's number by value, so it has to be made after the count is raised.
        const auto require = [number](bool holds, std::string_view rule) {
            if (!holds) throw Error(format("tables/mode_stages.json, row %d: %s", number, rule));
        };
        const auto& before = catalogs_[row.catalog];
        require(!stages_.contains(row.id), "another stage has this id");
        // GetNextCastleUid searches these lists by halves, and placeFrontier compares ids, so both
        // need rising order.
        require(before.empty() || before.back() < row.id, "ids must rise within a catalogue");
        // A front from the same table must stand in an earlier row.
        require(row.front == 0 || stages_.contains(row.front), "there is no such front stage");
        for (const Drop& drop : row.drops)
            require(drop.set > 0 || items().exists(drop.item), "it drops an unknown item");
        // The list does not hold this row yet, so its size plus 1 is the position. It must be set
        // before addStage, which derives the time limit from it.
        row.position = row.number = static_cast<int>(before.size()) + 1;
        addStage(std::move(row));
    }
}

// The table holds what is written for the normal campaign. Its figures, and the elite campaign, follow by rule.
void Campaign::addCampaigns() {
    const auto rows = loadTable<Stage>("stages.json");
    const int count = mapCount * stagesPerMap;
    // The loop reads one row for each position on each map, and also looks a whole map ahead, so
    // the number of rows has to be exact.
    if (std::ssize(rows) != count)
        throw Error(format("tables/stages.json: %d rows where %d belong", rows.size(), count));

    int number = 0;
    for (int i = 0; i < count; ++i) {
        Stage normal = rows[i];
        normal.catalog = CastleCatalog::Normal;
        normal.map = i / stagesPerMap + 1;
        normal.position = i % stagesPerMap + 1;
        if (normal.position == 1) number = 0;
        // A side stage shares the number of the main stage before it: main, side, main gives 1, 1,
        // 2. The count starts again with each map.
        normal.number = normal.dot == CastleDotDetail::Main ? ++number : number;
        // Each stage is fronted by the row before it, which makes the campaign a single chain
        // across the maps.
        normal.front = i > 0 ? rows[i - 1].id : 0;
        // Comparing with front also demands rising ids, as front holds the previous id. For the
        // map, id 29 gives 28 / 28 + 1 = 2.
        if (normal.id <= normal.front || (normal.id - 1) / idsPerMap + 1 != normal.map) {
            throw Error(
                format("tables/stages.json, row %d: ids must rise, within the %d of their map", i + 1, idsPerMap));
        }
        normal.stamina = normal.dot == CastleDotDetail::Main ? 6 : 3;
        // Every fifth stage is limited to 5 attempts a day; 0 leaves the others without a limit.
        normal.allowance = normal.position % 5 == 0 ? 5 : 0;
        normal.levelLimit = levelLimits[normal.map - 1];
        normal.level = i + 1;

        // Copied before stockNormal runs, so the elite stage does not inherit the normal first
        // drops. Whatever is not overwritten below, such as map, position and level limit, is
        // shared.
        Stage elite = normal;
        elite.id = castle::firstElite + i;
        elite.catalog = CastleCatalog::Elite;
        elite.number = elite.position;
        elite.dot = CastleDotDetail::Main;
        // Elite ids are consecutive, so the previous stage is id - 1. The first one is fronted by
        // the normal stage with id 28, which frontier treats as the gate of the elite campaign.
        elite.front = i > 0 ? elite.id - 1 : idsPerMap;
        elite.boss = normal.boss.empty() ? "Dire Prowler" : normal.boss;
        elite.model = std::max(normal.model, 1);
        elite.stamina = 12;
        elite.allowance = 3;
        elite.level = normal.level + stagesPerMap;
        // Takes the power of the same position one map on. The last map has no such row and uses
        // its own power times 1.4.
        const int harder = i + stagesPerMap < count ? rows[i + stagesPerMap].power : normal.power * 7 / 5;
        // Adds 30 percent and rounds down to tens: 1234 gives 1604, then 1600.
        elite.power = harder * 13 / 10 / 10 * 10;
        // Clears the value copied from the normal stage.
        elite.crushPower = 0;

        stockNormal(normal);
        stockElite(elite);
        addStage(std::move(normal));
        addStage(std::move(elite));
    }
}

// The one way into both stages_ and catalogs_, which have to agree. level, position, map and
// catalog must be final by now, as the figures below come from them. Level 10, for example, gives
// a starScore of 3000 + 2000 = 5000.
void Campaign::addStage(Stage stage) {
    stage.starScore = 3000 + 200 * stage.level;
    stage.starHp = stage.catalog == CastleCatalog::Normal ? 50 : 60;
    // Only campaign stages have a map. The others run through 120, 150, 180 and 90 for the
    // positions 1 to 4, then repeat.
    stage.timeLimit = stage.map > 0 ? 300 : 90 + 30 * (stage.position % 4);
    // Read before the stage is moved into the map, after which its fields are no longer to be
    // relied on.
    const CastleUid id = stage.id;
    catalogs_[stage.catalog].push_back(id);
    stages_.emplace(id, std::move(stage));
}

// An unknown id yields one shared empty stage instead of an error, so the getters need no check.
// Callers who must tell the difference test for id 0.
const Stage& Campaign::stage(CastleUid castle) const {
    static const Stage none;
    const auto found = stages_.find(castle);
    return found == stages_.end() ? none : found->second;
}

ItemId Campaign::idOf(const Drop& drop, RoleId role) const {
    if (drop.set == 0) return drop.item;
    if (role == RoleId::None) role = RoleId::Warrior;
    // The lookup goes by a stage id, namely the first of the map after the set's number: set 3
    // gives 28 * 3 + 1 = 85, in map 4.
    return raw(equipment().GetEquipRecommendUid(idsPerMap * drop.set + 1, role, raw(drop.part)));
}

// The first value tells the kind: 0 for a piece of a set, 1 for an item. A piece is shown as the
// one for the current role, and an index out of range gives an empty pair.
Pair Campaign::describe(const std::vector<Drop>& drops, int index) const {
    if (index < 0 || index >= std::ssize(drops)) return {};
    return {drops[index].set > 0 ? 0 : 1, idOf(drops[index], characters().currentRole())};
}

std::vector<CastleUid> Campaign::stagesDropping(ItemId id) const {
    // Pieces are resolved for the role the equipment belongs to, so the answer does not depend on
    // the current role. First drops are not searched.
    const RoleId role = equipment().templateOf(EquipId(id)).role;
    std::vector<CastleUid> found;
    for (const auto& [castle, stage] : stages_) {
        if (std::ranges::any_of(stage.drops, [&](const Drop& drop) { return idOf(drop, role) == id; })) {
            found.push_back(castle);
        }
    }
    return found;
}

int Campaign::powerNeeded(CastleUid castle, CastleDifficulty difficulty) const {
    const Stage& row = stage(castle);
    const bool graded = row.catalog == CastleCatalog::Elite && difficulty >= 0 && difficulty < difficultyCount;
    // A difficulty out of range counts as factor 1 here, while GetCastleEliteDifficult answers 0.
    // The fraction is cut off.
    return static_cast<int>(row.power * (graded ? difficultyFactors[difficulty] : 1));
}

double Campaign::GetCastleEliteDifficult(CastleUid castle, CastleDifficulty difficulty) {
    if (stage(castle).id == 0 || difficulty < 0 || difficulty >= difficultyCount) return 0;
    return stage(castle).catalog == CastleCatalog::Elite ? difficultyFactors[difficulty] : 1;
}

CastleUid Campaign::GetCastleUid(CastleCatalog catalog, int map, int position) {
    // Gates name the stages of the first map by their ids.
    if (catalog == CastleCatalog::Normal && map == 1 && position > stagesPerMap) {
        // For map 1 a position past the last stage is taken as an id and returned without a
        // lookup. Ids above 28 belong to other maps and give 0.
        return position <= idsPerMap ? position : 0;
    }
    for (const CastleUid castle : catalogs_[catalog]) {
        if (stage(castle).map == map && stage(castle).position == position) return castle;
    }
    return 0;
}

int Campaign::GetCastleIndex(CastleCatalog catalog, int map, int positions, CastleUid castle) {
    const Stage& row = stage(castle);
    // positions is the highest position that counts; a stage beyond it, or of another map or
    // catalogue, gives -1.
    return row.id != 0 && row.catalog == catalog && row.map == map && row.position <= positions ? row.position : -1;
}

CastleUid Campaign::GetNextCastleUid(CastleUid castle, CastleDifficulty) {
    if (stage(castle).catalog == CastleCatalog::None) return 0;
    const auto& list = catalogs_[stage(castle).catalog];
    // Finds the first id above this one, which may lie in the next map. The last stage has no
    // successor and gives 0.
    const auto next = std::ranges::upper_bound(list, castle);
    return next == list.end() ? 0 : *next;
}

std::string Campaign::GetCastleOpenDesp(CastleUid castle) {
    // Goes through stage() twice: a stage without a front leads to id 0 and so to the empty stage,
    // which gives an empty text.
    const Stage& front = stage(stage(castle).front);
    if (front.id == 0) return {};
    return format("Clear %s %d-%d", front.catalog == CastleCatalog::Elite ? "elite stage" : "stage", front.map,
                  front.number);
}

std::string Campaign::GetCastleBossLayout(CastleUid castle) {
    return stage(castle).model > 0 ? format("stage_boss_%d", stage(castle).model) : "";
}

double Campaign::GetCastleBossScale(CastleUid castle) {
    const Stage& row = stage(castle);
    return row.model == 0 ? 0 : row.position == stagesPerMap ? 4.2 : 3.9;
}

int Campaign::GetCastlePMAttack(CastleUid castle, AttackKind kind) {
    // Whole-number division: a power of 4800 gives 300 for physical attacks and 200 for the rest.
    return stage(castle).power / (kind == AttackKind::Physical ? 16 : 24);
}

int Campaign::GetCastlePartnerAllow(CastleUid castle, int) {
    return stage(castle).catalog == CastleCatalog::WorldChallenge2 ? 0 : -1;
}

int Campaign::GetCastleSkillAllow(CastleUid castle, int) {
    return stage(castle).catalog == CastleCatalog::WorldChallenge3 ? 0 : -1;
}

CastleCatalog Campaign::GetCastleCatlog(CastleUid castle) { return stage(castle).catalog; }
// Asking for an unknown catalogue creates an empty list, which is why frontier tests for an empty
// list as well as a missing one.
int Campaign::GetCastleCountsByCatelog(CastleCatalog catalog) { return static_cast<int>(catalogs_[catalog].size()); }
int Campaign::GetCastleMapId(CastleUid castle) { return stage(castle).map; }
// The shown number, not the position: side stages of the normal campaign share theirs with a main
// stage.
int Campaign::GetCastleDotId(CastleUid castle) { return stage(castle).number; }
CastleDotDetail Campaign::GetCastleDotDetail(CastleUid castle) { return stage(castle).dot; }
CastleUid Campaign::GetCastleFrontId(CastleUid castle) { return stage(castle).front; }
std::string Campaign::GetCastleName(CastleUid castle) { return stage(castle).name; }
std::string Campaign::GetCastleDescription(CastleUid castle) { return stage(castle).description; }
std::string Campaign::GetCastleBossName(CastleUid castle) { return stage(castle).boss; }
int Campaign::GetModelActionId(const std::string& model) { return model.empty() ? 0 : bossMotionSet; }
PairF Campaign::GetBossOffset(CastleUid) { return {}; }
int Campaign::GetCastleLevelLimit(CastleUid castle) { return stage(castle).levelLimit; }
int Campaign::GetCastleCostStamina(CastleUid castle) { return stage(castle).stamina; }
int Campaign::GetCastleRecommendAbility(CastleUid castle) { return stage(castle).power; }
// Half the recommended power, whatever the difficulty.
int Campaign::GetIntoBattleMinAbility(CastleUid castle) { return stage(castle).power / 2; }
int Campaign::GetCastleNianYaAbility(CastleUid castle) { return stage(castle).crushPower; }
int Campaign::GetCastleStarScore(CastleUid castle) { return stage(castle).starScore; }
int Campaign::GetCastleStarHP(CastleUid castle) { return stage(castle).starHp; }
int Campaign::GetCastleLimitTime(CastleUid castle) { return stage(castle).timeLimit; }
TimeHHMM Campaign::GetCastleBeginTime(CastleUid castle) { return stage(castle).opens; }
TimeHHMM Campaign::GetCastleEndTime(CastleUid castle) { return stage(castle).closes; }
// The stage's own allowance, with 0 for no limit. VIP extras and spent attempts enter only in
// attemptsLeft.
int Campaign::GetCastleBattleAmount(CastleUid castle) { return stage(castle).allowance; }
int Campaign::GetCastleDropAmount(CastleUid castle) { return static_cast<int>(stage(castle).drops.size()); }
Pair Campaign::GetCastleDropUid(CastleUid castle, int index) { return describe(stage(castle).drops, index); }
int Campaign::GetCastleFirstDropAmount(CastleUid castle) { return static_cast<int>(stage(castle).firstDrops.size()); }
Pair Campaign::GetCastleFirstDropUid(CastleUid castle, int index) { return describe(stage(castle).firstDrops, index); }

}  // namespace kiv::standin
