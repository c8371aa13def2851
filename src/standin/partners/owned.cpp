// The partners that the player owns, and the battle slots.

#include <algorithm>

#include "core/events.h"
#include "core/levels.h"
#include "standin/characters.h"
#include "standin/enhancement.h"
#include "standin/items.h"
#include "standin/partners.h"
#include "standin/player.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

// Lies far above the kind numbers, which `GetCardLevel` relies on to tell a kind from a partner.
constexpr int firstDbid = 200001;

/// What a deployed partner adds to an attribute, for each point of its power.
struct Share {
    PartnerType type;
    AttrKind attribute;
    double perPower;
};
// A type may have several rows, and each applies to the full power: an Attack partner of 500 power
// adds 50 to both attacks.
constexpr std::array shares{
    Share{PartnerType::Attack, AttrKind::PhysicalAttack, 0.1},
    Share{PartnerType::Attack, AttrKind::MagicAttack, 0.1},
    Share{PartnerType::Enhance, AttrKind::Hp, 1.5},
    Share{PartnerType::Disturb, AttrKind::PhysicalDefence, 0.08},
    Share{PartnerType::Disturb, AttrKind::MagicDefence, 0.08},
    Share{PartnerType::Versus, AttrKind::Tenacity, 0.05},
    Share{PartnerType::Versus, AttrKind::Fatal, 0.05},
};

struct SeededPartner {
    int kind;
    int level;
    int advance;
    bool deployed;
};
// The four deployed rows are of four different types, so none pushes another out of its slot. The
// levels keep to the limit of their advance: 40 at advance 1, 20 at advance 0.
constexpr std::array<SeededPartner, 13> veteranPartners{{
    {5, 38, 1, true},
    {6, 34, 1, true},
    {15, 40, 1, true},
    {12, 25, 1, true},
    {13, 36, 1, false},
    {25, 20, 0, false},
    {1, 12, 0, false},
    {2, 15, 0, false},
    {10, 8, 0, false},
    {27, 18, 0, false},
    {3, 5, 0, false},
    {19, 1, 0, false},
    {4, 10, 0, false},
}};
/// {kind, pieces}: the first is enough to summon.
constexpr std::array<Pair, 5> veteranPieces{{{14, 22}, {8, 18}, {16, 12}, {18, 35}, {22, 6}}};

}  // namespace

// A partner never outgrows the highest character.
void OwnedPartner::serialize(Archive& a) {
    // The lowest star allowed depends on the kind's row, so `Partners::serialize` tests that once
    // the list is read.
    a("dbid", dbid)("kind", kind, {1, Partners::kindCount})("star", star, {1, topPartnerStar});
    a("level", level, {1, Characters::maxLevel})("exp", exp, countRange)("advance", advance, {0, topPartnerAdvance});
}

void Partners::serialize(Archive& a) {
    a("owned", owned_)("slots", slots_);
    // The checks matter only for data coming in. They look kinds up in `kinds_`, so `load` must
    // have run before a save is read.
    if (!a.reading()) return;
    for (const OwnedPartner& partner : owned_) {
        if (!row(partner.kind)) throw Error(format("there is no partner of kind %d", partner.kind));
        expectWithin("a partner's star", partner.star, {GetPartnerInitialStar(partner.kind), topPartnerStar});
    }
}

void Partners::seed(Profile profile) {
    if (profile != Profile::Veteran) return;
    for (const SeededPartner& seeded : veteranPartners) {
        // Appending to `owned_` may move its elements, so this reference must not be kept past the
        // next `obtain`.
        OwnedPartner& partner = obtain(PartnerId(seeded.kind));
        const PartnerType type = GetPartnerType(partner.kind);
        partner.level = seeded.level;
        // Two fifths of the way to the next level, multiplied first to lose less in the division:
        // level 38 needs 3602, so 7204 / 5 = 1440.
        partner.exp = GetPartnerLevelExp(type, partner.level) * 2 / 5;
        partner.advance = seeded.advance;
        if (seeded.deployed) slots_[type] = partner.dbid;
    }
    for (const Pair& pieces : veteranPieces) items().grant(pieceItem(PartnerId(pieces.x)), pieces.y);
}

void Partners::declareKnobs() {
    // Throws before `obtain` is reached, so a mistyped kind never becomes an owned partner.
    const auto kindIn = [this](const KnobArgs& args) {
        const PartnerId kind(args.number());
        if (!row(kind)) throw Error(format("no partner of kind %d", kind));
        return kind;
    };
    world.knob("partner", "KIND [LEVEL [ADVANCE [STAR]]]", [=, this](const KnobArgs& args) {
        // A kind not yet owned is created here. Arguments left out keep the partner's present
        // values.
        OwnedPartner& partner = obtain(kindIn(args));
        partner.level = std::clamp(args.numberOr(1, partner.level), 1, Characters::maxLevel);
        partner.advance = std::clamp(args.numberOr(2, partner.advance), 0, topPartnerAdvance);
        partner.star = std::clamp(args.numberOr(3, partner.star), GetPartnerInitialStar(partner.kind), topPartnerStar);
        // A level that the client set locally would otherwise go on hiding the new one.
        localLevels_.forget(partner.dbid);
    });
    world.knob("deploy", "KIND", [=, this](const KnobArgs& args) {
        const OwnedPartner& partner = obtain(kindIn(args));
        slots_[GetPartnerType(partner.kind)] = partner.dbid;
        localSlots_.forget(GetPartnerType(partner.kind));
    });
    world.knob("undeploy", "TYPE", [this](const KnobArgs& args) {
        slots_.erase(PartnerType(args.number()));
        localSlots_.forget(PartnerType(args.number()));
    });
}

// The pointer leads into `owned_` and goes stale once `obtain` appends a partner.
OwnedPartner* Partners::find(PartnerDbid partner) {
    const auto found = std::ranges::find(owned_, partner, &OwnedPartner::dbid);
    return found == owned_.end() ? nullptr : &*found;
}

OwnedPartner* Partners::find(PartnerId kind) {
    const auto found = std::ranges::find(owned_, kind, &OwnedPartner::kind);
    return found == owned_.end() ? nullptr : &*found;
}

bool Partners::owns(PartnerId kind) const { return std::ranges::count(owned_, kind, &OwnedPartner::kind) > 0; }

// Returns the partner already owned, or creates one at level 1 with its kind's initial star. The
// kind must be a valid one, as no check is made here.
OwnedPartner& Partners::obtain(PartnerId kind) {
    if (OwnedPartner* found = find(kind)) return *found;
    // Numbers follow from the count: after 13 partners the next is 200014. They stay unique only
    // while nothing is taken out of `owned_`.
    const PartnerDbid dbid(firstDbid + static_cast<int>(owned_.size()));
    owned_.push_back({.dbid = dbid, .kind = kind, .star = GetPartnerInitialStar(kind)});
    return owned_.back();
}

bool Partners::add(PartnerId kind) {
    if (!row(kind)) return false;
    // A duplicate turns into pieces. False therefore covers both this case and an unknown kind,
    // for which nothing is given.
    if (owns(kind)) {
        items().grant(pieceItem(kind), GetPartnerPieceNum(kind));
        return false;
    }
    obtain(kind);
    return true;
}

// The lower of two limits: with a highest character at level 35, a partner at advance 1 stops at
// 35 and not at 40. A partner not owned has cap 0.
int Partners::levelCap(PartnerDbid dbid) {
    const OwnedPartner* partner = find(dbid);
    if (!partner) return 0;
    return std::min(player().getHighestLevel(), GetPartnerIntensifyLvLimit(partner->kind, partner->advance));
}

void Partners::addExp(PartnerDbid dbid, int exp) {
    OwnedPartner* partner = find(dbid);
    if (!partner || exp <= 0) return;
    const int cap = levelCap(dbid);
    const PartnerType type = GetPartnerType(partner->kind);
    // The price of a level is asked for each level in turn: 60 experience on a fresh partner pays
    // the 50 of level 1 and leaves 10 at level 2, if the cap allows.
    const LevelProgress reached = carryLevels({partner->level, addedCount(partner->exp, exp)}, cap,
                                              [&](int level) { return GetPartnerLevelExp(type, level); });
    partner->level = reached.level;
    partner->exp = reached.exp;
    // The getters prefer the local copies, so both must go or the old figures would still show.
    localLevels_.forget(dbid);
    localExp_.forget(dbid);
}

std::string Partners::skillEffect(PartnerDbid partner) {
    const PartnerKind* kind = row(GetCardUid(partner));
    if (!kind) return "";
    // Uses the level as the client sees it, local copy included. A figure of 10 with 0.5 for each
    // level reads 20 at level 20.
    const double figure = kind->figure + GetCardLevel(partner) * kind->figurePerLevel;
    std::string sentence = kind->effect;
    return sentence.replace(sentence.find('%'), 1, format("%.0f", figure));
}

PartnerDbid Partners::confirmedSlot(PartnerType type) const {
    const auto found = slots_.find(type);
    return found == slots_.end() ? PartnerDbid() : found->second;
}

// The player's pending choice wins until it is forgotten; after that the confirmed slot shows
// again.
PartnerDbid Partners::slot(PartnerType type) const { return localSlots_.get(type, confirmedSlot(type)); }

void Partners::setSlot(PartnerType type, PartnerDbid partner) { localSlots_.set(type, partner); }

// Base power by star, plus level, plus advance: 3 stars, level 20 and advance 1 make 220 + 228 +
// 120 = 568. An empty or unknown id gives 0 in each part, so `bonus` needs no test for empty
// slots.
int Partners::power(PartnerDbid partner) {
    const CardKeyUid card = GetCardKeyUid(partner);
    const PartnerType type = GetCardType(card);
    return GetPartnerStatsAbility(card) + GetPartnerLevelAbility(type, GetCardLevel(partner)) +
           GetPartnerIntensifyAbility(type, GetCardIntensify(partner));
}

// Reads `slot`, not `confirmedSlot`, so a lineup still waiting for its answer already counts.
PartnerBonus Partners::bonus() {
    PartnerBonus sum;
    for (PartnerType type : allPartnerTypes) sum.power += power(slot(type));
    for (const Share& share : shares)
        sum.attributes[raw(share.attribute) - 1] += share.perPower * power(slot(share.type));
    return sum;
}

// Fills `listed_`, which `GetCardDbid` then reads by index from 0. Ask for the amount first, and
// again after switching type, since each call replaces the list. None lists every type.
int Partners::GetCardAmount(PartnerType type) {
    listed_.clear();
    for (const OwnedPartner& partner : owned_) {
        if (type == PartnerType::None || GetPartnerType(partner.kind) == type) listed_.push_back(partner.dbid);
    }
    return static_cast<int>(listed_.size());
}

PartnerDbid Partners::GetCardDbid(int index) {
    return index >= 0 && index < std::ssize(listed_) ? listed_[index] : PartnerDbid();
}

PartnerDbid Partners::GetPartnerDbidByItemId(ItemId piece) {
    const OwnedPartner* found = find(GetPartnerIdByPieceId(piece));
    return found ? found->dbid : PartnerDbid();
}

PartnerId Partners::GetCardUid(PartnerDbid partner) { return find(partner) ? find(partner)->kind : PartnerId(); }

int Partners::GetCardLevel(PartnerDbid partner) {
    if (!find(partner)) {
        // The older sheet asks with a kind in place of the partner; dbids never fall among the kinds.
        const OwnedPartner* ofKind = find(PartnerId(raw(partner)));
        // The second call passes a dbid that is known to exist, so it goes no deeper and still
        // honours the local level.
        return ofKind ? GetCardLevel(ofKind->dbid) : 0;
    }
    return localLevels_.get(partner, find(partner)->level);
}

int Partners::GetCardBattleAbility(PartnerId kind) {
    const OwnedPartner* partner = find(kind);
    return partner ? power(partner->dbid) : 0;
}

// Works for any owned partner, deployed or not, while `bonus` counts the slots. An Enhance partner
// of 300 power shows 450 for Hp, and 0 for the attributes that its type doesn't feed.
double Partners::cardAttribute(PartnerId kind, AttrKind attribute) {
    const OwnedPartner* partner = find(kind);
    if (!partner) return 0;
    double sum = 0;
    for (const Share& share : shares) {
        if (share.attribute == attribute && share.type == GetPartnerType(kind))
            sum += share.perPower * power(partner->dbid);
    }
    return sum;
}

int Partners::GetCardExp(PartnerDbid partner) { return find(partner) ? localExp_.get(partner, find(partner)->exp) : 0; }

int Partners::GetCardIntensify(PartnerDbid partner) { return find(partner) ? find(partner)->advance : 0; }

// Touches only the local copy. The confirmed level in `owned_` changes through `addExp`, `feed` or
// a knob, which then drop this copy.
void Partners::SetCardLevel(PartnerDbid partner, int level) { localLevels_.set(partner, level); }

void Partners::SetCardExp(PartnerDbid partner, int exp) { localExp_.set(partner, exp); }

// Checks the whole lineup before writing a slot, so one misfit leaves all of them as they were.
bool Partners::deploy(const std::vector<Deployment>& lineup) {
    const auto fits = [this](const Deployment& entry) {
        // An empty id fits everywhere and clears the slot. A partner not owned has type None and
        // so fails for any real slot.
        return !entry.partner || GetPartnerType(GetCardUid(entry.partner)) == entry.type;
    };
    if (!std::ranges::all_of(lineup, fits)) return false;
    for (const Deployment& entry : lineup) slots_[entry.type] = entry.partner;
    restoreSlots(lineup);
    tasks().progress(Deed::PartnerDeploy);
    // Sent last, so that listeners already read the new slots.
    world.emit(event::changePartnerSuccess);
    return true;
}

// Serves both outcomes: after success `slot` falls back to the new confirmed partner, after
// failure to the previous one.
void Partners::restoreSlots(const std::vector<Deployment>& lineup) {
    for (const Deployment& entry : lineup) localSlots_.forget(entry.type);
}

void Partners::SendChangeCardInfo(PartnerDbid attack, PartnerDbid enhance, PartnerDbid disturb) {
    // Held by value and copied into both callbacks, which therefore don't depend on this call's
    // arguments.
    const std::vector<Deployment> lineup{
        {PartnerType::Attack, attack}, {PartnerType::Enhance, enhance}, {PartnerType::Disturb, disturb}};
    world.request(
        "SendChangeCardInfo", {attack, enhance, disturb}, [=, this] { return deploy(lineup); },
        [=, this] { restoreSlots(lineup); });
}

// Names only the Versus slot, so the other three stay untouched.
void Partners::SendChangePVPCardInfo(PartnerDbid versus) {
    const std::vector<Deployment> lineup{{PartnerType::Versus, versus}};
    world.request(
        "SendChangePVPCardInfo", {versus}, [=, this] { return deploy(lineup); }, [=, this] { restoreSlots(lineup); });
}

void Partners::SendCallNewPartnerInfo(PartnerId kind) {
    const auto summon = [=, this] {
        // Paying comes last in the chain, so an unknown kind or a partner already owned costs no
        // pieces. Unlike `add`, a summon refuses a duplicate.
        if (!row(kind) || owns(kind) || !items().pay({{pieceItem(kind), GetPartnerCallPieceNum(kind)}})) return false;
        obtain(kind);
        world.emit(event::partnerSummonSuccess);
        return true;
    };
    world.request("SendCallNewPartnerInfo", {kind}, summon, [this] { world.emit(event::partnerSummonFialure); });
}

}  // namespace kiv::standin

namespace kiv::standin {

// Plays the meals through on copies, then pays, then writes the results. Every refusal comes
// before the first write, so a failed feed changes neither partners nor candies.
bool Partners::feed(const std::vector<std::pair<PartnerDbid, std::vector<Pair>>>& meals, bool& rose) {
    std::map<PartnerDbid, LevelProgress> reached;
    std::vector<Pair> costs;
    for (const auto& [dbid, candies] : meals) {
        const OwnedPartner* partner = find(dbid);
        if (!partner) return false;
        const int cap = levelCap(dbid);
        const PartnerType type = GetPartnerType(partner->kind);
        // A partner named in several meals goes on from where the earlier one left it, not from
        // its stored level.
        LevelProgress progress = reached.contains(dbid) ? reached[dbid] : LevelProgress{partner->level, partner->exp};
        for (const Pair candy : candies) {
            if (!item::candies.contains(candy.x) || candy.y <= 0) return false;
            for (int fed = 0; fed < candy.y; ++fed) {
                // Tested before each single candy. The candy that brings the partner to its cap is
                // accepted, and one more refuses the whole batch.
                if (progress.level >= cap) return false;
                progress.exp += items().GetItemRoleExp(candy.x);
                progress = carryLevels(progress, cap, [&](int level) { return GetPartnerLevelExp(type, level); });
            }
            costs.push_back(candy);
        }
        reached[dbid] = progress;
    }
    // One payment for all the meals, made only after each of them has passed.
    if (!items().pay(costs)) return false;
    rose = false;
    for (const auto& [dbid, progress] : reached) {
        OwnedPartner& partner = *find(dbid);
        // Compared before the level is overwritten, and true if at least one partner gained a
        // level.
        rose = rose || progress.level > partner.level;
        partner.level = progress.level;
        partner.exp = progress.exp;
        localLevels_.forget(dbid);
        localExp_.forget(dbid);
    }
    return true;
}

void Partners::SendPartnerLevelUpInfo(PartnerDbid partner) {
    std::vector<Pair> candies;
    // The selection is read now, when the player sends, and not when the request is carried out.
    // Each entry stands for one candy.
    for (const ItemId candy : characters().pendingExpItems()) candies.push_back({candy, 1});
    const auto levelUp = [=, this] {
        bool rose = false;
        // An empty selection is refused here, as `feed` has no candy to object to in an empty
        // meal.
        if (candies.empty() || !feed({{partner, candies}}, rose)) return false;
        tasks().progress(Deed::PartnerLevelUp);
        // Sent even if only the experience grew; `rose` matters only to the batch below.
        world.emit(event::partnerLevelupSuccess);
        return true;
    };
    world.request("SendPartnerLevelUpInfo", {partner}, levelUp, [this] { world.emit(event::partnerLevelupFailure); });
}

void Partners::SendPartnerAKeyLevelUpInfo() {
    // The targets need not stand in a confirmed slot: the guild-war lineup names its own.
    const auto levelUpAll = [this](const OneKeyBatchPlan& plan) {
        std::vector<std::pair<PartnerDbid, std::vector<Pair>>> meals;
        for (const PlanEntry& entry : plan) meals.emplace_back(PartnerDbid(entry.dbid), entry.lines);
        bool rose = false;
        if (!feed(meals, rose)) return false;
        // An empty plan is no level-up and doesn't count towards the tasks.
        if (!plan.empty()) tasks().progress(Deed::PartnerLevelUp);
        // Tells a batch in which some partner gained a level from one that only added experience.
        world.emit(rose ? event::cardBatchSuccess : event::cardBatchAddexp);
        return true;
    };
    // Drops the local levels and experience of all partners, not just those of the plan, so
    // everything shows its confirmed state again.
    const auto forgetTargets = [this](const OneKeyBatchPlan&) {
        localLevels_.forgetAll();
        localExp_.forgetAll();
    };
    enhancement().sendBatch("SendPartnerAKeyLevelUpInfo", item::candies, false, levelUpAll, forgetTargets,
                            event::cardBatchFailure);
}

}  // namespace kiv::standin
