/*
 * Defines the equipment templates and answers questions about them: caps, base values, looks,
 * random attributes, prefixes, suits and recommended sets. loadTemplates reads the JSON tables,
 * derives a template for each line, star and allowed suit, then copies some of them under special
 * ids. Later lookups go through templateOf or elementOr0, which return an empty value for an
 * unknown id or index, so callers need no range checks of their own. Attribute strength starts as
 * battle power per star and is divided by powerWeight to get the value for a kind.
 */
#include <algorithm>
#include <cmath>

#include "engine/ui/particles.h"
#include "standin/equipment/tables.h"
#include "standin/partners.h"

namespace kiv::standin {
namespace {

/// The battle power of a plain piece's main attribute, by star grade, and the most that a random one can have.
constexpr std::array<int, Equipment::maxStar> mainPower{120, 200, 320, 480, 700, 1000, 1400};
// A zero means that the grade has no random attributes; rollAttribute stops on it.
constexpr std::array<int, Equipment::maxStar> randomPower{0, 16, 64, 192, 512, 512, 512};
constexpr double suitAdvantage = 1.1;
constexpr double growthPerLevel = 0.025;
constexpr int firstSuitStar = 2;
constexpr int firstStarWithSparks = 5;

/// A random attribute's id is its kind times this, plus its value.
constexpr int attributeIdStep = 6000;

/// The stats code of each attribute, in the order of `AttrKind`.
constexpr std::array<GameStatsId, attrKindCount> statsIds{53, 55, 54, 56, 10, 57, 9,  5,  7,  6,  8,  13, 14,
                                                          15, 24, 25, 26, 27, 22, 23, 37, 38, 16, 17, 20, 21};

struct RecommendedSet {
    int set;
    const char* name;
    int star;
    SuitColour suit;
};
constexpr std::array<RecommendedSet, 6> recommendedSets{{{29, "Wayfarer's Kit", 2, SuitColour::None},
                                                         {57, "Journeyman's Gear", 3, SuitColour::None},
                                                         {85, "Frostguard Set", 3, SuitColour::Blue},
                                                         {113, "Veteran's Arms", 4, SuitColour::None},
                                                         {141, "Emberfall Set", 5, SuitColour::Red},
                                                         {169, "Legend's Regalia", 6, SuitColour::None}}};

// Returns a pointer into the constant table, or null for an unknown set number.
const RecommendedSet* recommended(int set) {
    const auto found = std::ranges::find(recommendedSets, set, &RecommendedSet::set);
    return found == recommendedSets.end() ? nullptr : &*found;
}

}  // namespace

// Kinds count from 1 and the table from 0, so kind 1 gives 53. A kind outside the table gives a
// zero code.
GameStatsId statsIdOf(AttrKind kind) { return elementOr0(statsIds, raw(kind) - 1); }

// Reverses statsIdOf by searching the same table: code 10 is at index 4 and gives kind 5. Codes
// must stay unique there, or the later kind could not be found.
AttrKind kindOfStatsId(GameStatsId code) {
    const auto found = std::ranges::find(statsIds, code);
    return found == statsIds.end() ? AttrKind::None : AttrKind{static_cast<int>(found - statsIds.begin()) + 1};
}

// Packs star, class, suit and slot into decimal digits: a plain four-star piece for class 1 and
// slot 2 is 4102. The star is clamped, and a suited piece starts at two stars. Class and slot are
// not checked, so the id may have no template.
EquipId Equipment::templateFor(RoleId role, EquipPart part, int star, SuitColour suit) {
    // The tens tell plain pieces (0) from the suits (3 and 4); the tutorial's pieces lie between and beyond.
    const bool plain = suit == SuitColour::None;
    const int grade = std::clamp(star, plain ? 1 : firstSuitStar, maxStar);
    return EquipId(1000 * grade + 100 * raw(role) + 10 * (plain ? 0 : 2 + raw(suit)) + raw(part));
}

// The size checks come first because the suits are indexed directly below. The lines must be
// defined before the variants, which copy finished templates.
void Equipment::loadTemplates() {
    tables_ = std::make_shared<Tables>();
    if (tables_->suits.size() != 2) throw Error("tables/equipment_suits.json needs the red and the blue suit");
    if (tables_->outfitBonuses.size() != outfitBonusCount) throw Error("tables/outfit_bonuses.json needs 6 rows");

    const auto define = [this](const Tables::Line& line, int star, SuitColour suit, std::string name) {
        // A suited three-star piece has 320 * 1.1 = 352 power. With a weight of 2 its main value
        // would be 176, and its growth per level 4.4, rounded to 4. Growth is taken from the value
        // after rounding.
        const double power = mainPower[star - 1] * (suit == SuitColour::None ? 1 : suitAdvantage);
        const double value = std::round(power / powerWeight(line.main));
        const EquipId id = templateFor(line.role, line.part, star, suit);
        templates_[id] = {id,
                          line.role,
                          line.part,
                          star,
                          suit,
                          std::move(name),
                          format("%s_%d.png", line.icon, star),
                          {line.main, value},
                          std::round(value * growthPerLevel)};
    };
    for (const Tables::Line& line : tables_->lines) {
        for (int star = 1; star <= maxStar; ++star) {
            define(line, star, SuitColour::None, line.names[star - 1]);
            // templateFor would raise a suited one-star piece to two stars, giving it the id of
            // the real two-star piece.
            if (star < firstSuitStar) continue;
            for (const SuitColour suit : {SuitColour::Red, SuitColour::Blue}) {
                define(line, star, suit, tables_->suits[raw(suit) - 1].name + " " + line.noun);
            }
        }
    }

    // Copies a template under another id, keeping its class, slot, star and values. The digits of
    // such an id need not match them: 7064 is a body piece. Read these facts from the template,
    // not from the id.
    const auto variant = [this](EquipId id, EquipId like, std::string name) {
        EquipTemplate special = templateOf(like);
        special.id = id;
        special.name = std::move(name);
        templates_[id] = std::move(special);
    };
    // The outfit in which the class choice can show a warrior. Nothing drops it.
    for (const auto& [id, part] : {std::pair{7004, EquipPart::Weapon},
                                   {7184, EquipPart::OffHand},
                                   {7064, EquipPart::Body},
                                   {7094, EquipPart::Head}}) {
        const EquipId like = templateFor(RoleId::Warrior, part, maxStar);
        variant(EquipId(id), like, "Parade " + templateOf(like).name);
    }
    variant(decomposeLesson, templateFor(RoleId::Warrior, EquipPart::Head, 2), "Dented Helm");
    for (const RoleId role : allRoles) {
        const EquipId like = templateFor(role, EquipPart::Weapon, 3);
        variant(polishLesson(role), like, "Sealed " + templateOf(like).name);
    }
}

// Unknown ids give a shared empty template, whose id tests as false. Callers use that to tell
// whether a template exists.
const EquipTemplate& Equipment::templateOf(EquipId id) const {
    static const EquipTemplate none;
    const auto found = templates_.find(id);
    return found == templates_.end() ? none : found->second;
}

// One star allows level 1, two stars 20 and five stars 50; zero or less gives 0.
int Equipment::levelCap(int star) { return star < 2 ? std::max(star, 0) : 10 * star; }

// An override wins whenever it is present, even if it is 0.
int Equipment::levelCapOf(EquipId id) const {
    const auto set = levelCaps_.find(id);
    return set != levelCaps_.end() ? set->second : levelCap(templateOf(id).star);
}

// Five steps for each star above the first: 0 at one star, 5 at two and 20 at five.
int Equipment::strengthenCap(int star) { return star < 2 ? 0 : 5 * (star - 1); }

// A known template has a value for its main attribute alone; other kinds give 0.
double Equipment::base(EquipId id, AttrKind kind) const {
    // Template ids start above the partner kinds, so the older partner sheet can ask with a card uid.
    if (!templateOf(id).id) return partners().cardAttribute(PartnerId(raw(id)), kind);
    return templateOf(id).main.kind == kind ? templateOf(id).main.value : 0;
}

// Unlike base, this does not hand unknown ids on to the partner sheet.
double Equipment::growth(EquipId id, AttrKind kind) const {
    return templateOf(id).main.kind == kind ? templateOf(id).growth : 0;
}

int Equipment::GetEquipColour(RoleId, bool, EquipPart, int star, int strengthen) {
    // One-star pieces are grey; the grade rises with the stars, and once more with the last strengthen step.
    static constexpr std::array<int, maxStar> grades{1, 2, 3, 3, 4, 5, 5};
    const int grade = elementOr0(grades, star - 1);
    // A five-star piece rises from grade 4 to 5 at step 20, and six stars are already at the top.
    // One-star pieces are excluded because their cap of 0 would count as reached at once.
    return star > 1 && grade > 0 && strengthen >= strengthenCap(star) ? std::min(grade + 1, grades.back()) : grade;
}

std::string Equipment::GetEquipModel(EquipId id) {
    static constexpr std::array classes{"warrior", "mage", "archer"};
    static constexpr std::array parts{"weapon", "head", "body", "offhand"};
    const EquipTemplate& piece = templateOf(id);
    // Slots beyond the four named above have no model, so they give an empty string, as an unknown
    // id does. The check also keeps the array indexes below in range.
    if (!piece.id || raw(piece.part) > std::ssize(parts)) return {};
    return format("hero_%s_%s_%d", classes[raw(piece.role) - 1], parts[raw(piece.part) - 1], piece.star);
}

// The action number is the weapon's class number; other slots and unknown ids give 0.
int Equipment::GetEquipMotionAction(EquipId weapon) {
    return templateOf(weapon).part == EquipPart::Weapon ? raw(templateOf(weapon).role) : 0;
}

std::string Equipment::GetEquipBindSkeleton(EquipId id) {
    return templateOf(id).part == EquipPart::Weapon && templateOf(id).star >= firstStarWithSparks ? "weapon" : "";
}

// Depends on GetEquipBindSkeleton for the rule, so sparks exist exactly where there is a bone to
// bind them to. The caller owns the returned node.
std::unique_ptr<Node> Equipment::GetEquipCreateBindEffectStatus(EquipId id) {
    if (GetEquipBindSkeleton(id).empty()) return nullptr;
    return makeNode<Particles>(format("weapon_sparks_%d", templateOf(id).star));
}

// Kind 3 with value 250 becomes 18250. Values are held to 0 to 5999, since a larger one would run
// into the next kind's ids.
RandomAttrId Equipment::randomAttribute(AttrKind kind, int value) {
    return raw(kind) * attributeIdStep + std::clamp(value, 0, attributeIdStep - 1);
}

// Undoes randomAttribute: 18250 / 6000 is kind 3, and the remainder is 250. Id 0 and kinds past
// Excellent give an empty result.
AttrValue Equipment::randomAttributeDetails(RandomAttrId id) {
    const AttrKind kind{id / attributeIdStep};
    if (kind <= AttrKind::None || kind > AttrKind::Excellent) return {};
    return {kind, static_cast<double>(id % attributeIdStep)};
}

int Equipment::randomAttributeMax(AttrKind kind, int star) {
    // The cast drops the fraction; the small addition keeps a quotient that falls just under a
    // whole number from losing one.
    return static_cast<int>(elementOr0(randomPower, star - 1) / powerWeight(kind) + 1e-6);
}

// Returns 0, without drawing from the generator, for a star that has no random power. Otherwise it
// picks a kind, then a share of that kind's maximum.
RandomAttrId Equipment::rollAttribute(int star, Random& random) {
    if (elementOr0(randomPower, star - 1) == 0) return 0;
    // Low grades cannot afford a whole percent of a rate.
    const AttrKind last = randomAttributeMax(AttrKind::Crit, star) > 0 ? AttrKind::Excellent : AttrKind::Stamina;
    const AttrKind kind{random.between(1, raw(last))};
    const double luck = random.unit();
    // Squaring the luck favours low values. A luck of 0.5 gives a share of 0.3625, so a maximum of
    // 80 yields 29. The floor of 1 below keeps a small maximum from rounding to nothing.
    const double share = 0.15 + 0.85 * luck * luck;
    return randomAttribute(kind, std::max(1, static_cast<int>(std::lround(share * randomAttributeMax(kind, star)))));
}

// Rolls one line fewer than the stars, so five stars give four. Each line is drawn on its own, and
// a kind can repeat.
std::vector<RandomAttrId> Equipment::rollAttributes(int star, Random& random) {
    std::vector<RandomAttrId> rolled;
    for (int line = 1; line < star; ++line) rolled.push_back(rollAttribute(star, random));
    return rolled;
}

std::vector<AttrValue> Equipment::prefixAttributes(const Piece& piece) const {
    const int star = templateOf(piece.id).star;
    std::vector<AttrValue> gains;
    for (const AttrKind kind : elementOr0(tables_->prefixes, piece.prefix - 1).kinds) {
        // Each gain is worth 8% of the plain main power: 56 at five stars, or 28 for a kind of
        // weight 2. The suit advantage is not applied, and prefix 0 gives no gains.
        gains.push_back({kind, std::max(1.0, std::round(elementOr0(mainPower, star - 1) * 0.08 / powerWeight(kind)))});
    }
    return gains;
}

std::string Equipment::GetEquipPreFixText(int prefix) { return elementOr0(tables_->prefixes, prefix - 1).text; }

// Suit and tier count from 1. Either one out of range gives an empty list, which is shared and
// outlives the call.
const std::vector<Pair>& Equipment::suitTier(SuitId suit, int tier) const {
    return elementOr0(elementOr0(tables_->suits, suit - 1).tiers, tier - 1);
}

LanguageId Equipment::GetEquipGroupAttName(SuitId suit) { return elementOr0(tables_->suits, suit - 1).nameId; }

// The index counts from 0, unlike suit and tier. Past the last gain the result is 0, the id for no
// attribute.
RandomAttrId Equipment::GetSuitAttDetail(SuitId suit, int tier, int index) {
    const Pair gain = elementOr0(suitTier(suit, tier), index);
    return randomAttribute(AttrKind{gain.x}, gain.y);
}

int Equipment::GetStarStrAddValue(OutfitBonusId bonus) {
    return elementOr0(tables_->outfitBonuses, bonus - 1).threshold;
}

// The bonus number counts from 1 and the index from 0; a miss in either gives a zero pair.
Pair Equipment::GetStarStrAddInfo(OutfitBonusId bonus, int index) {
    return elementOr0(elementOr0(tables_->outfitBonuses, bonus - 1).gains, index);
}

std::string Equipment::GetEquipRecommendSetName(int set, RoleId) {
    return recommended(set) ? recommended(set)->name : "";
}

EquipId Equipment::GetEquipRecommendUid(int set, RoleId role, int piece) {
    const RecommendedSet* row = recommended(set);
    if (!row || piece < 1 || piece > std::ssize(allEquipParts)) return {};
    // Looks the composed id up, so a class without such a piece yields an empty id instead of one
    // that leads nowhere. For class 1, set 113 and piece 2 give 4102.
    return templateOf(templateFor(role, EquipPart{piece}, row->star, row->suit)).id;
}

}  // namespace kiv::standin
