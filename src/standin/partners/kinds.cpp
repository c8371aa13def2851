// The partner tables: what is true of a kind, a card or a type, whoever owns it.

#include <algorithm>

#include "standin/partners.h"

namespace kiv::standin {
namespace {

/// A card above its kind's initial grade has the key grade * 100 + kind.
constexpr int keysPerGrade = 100;
constexpr int levelsPerAdvance = 20;
// With four advance steps this is 20 * (4 + 1) = 100.
constexpr int topLevel = levelsPerAdvance * (topPartnerAdvance + 1);

/// By star grade, from 1.
constexpr std::array<int, topPartnerStar> piecesToSummon{10, 20, 30, 50, 80};
// Grade 1 holds 0, which is also what `GetCardNextStarPiece` answers for an unknown kind or a star
// out of range.
constexpr std::array<int, topPartnerStar> piecesForStar{0, 20, 40, 80, 150};
constexpr std::array<int, topPartnerStar> basePower{80, 140, 220, 320, 450};
/// The figure of each advance level, from 0, in tenths of a percent.
constexpr std::array<int, topPartnerAdvance + 1> advanceFigures{0, 50, 125, 200, 300};

/// By advance level, from 0. A step costs a common material, a shard and a rarer material.
constexpr std::array<std::array<Pair, partnerAdvanceMaterials>, topPartnerAdvance> advanceCosts{{
    {{{30, 10}, {49, 2}, {32, 3}}},
    {{{32, 10}, {51, 4}, {34, 3}}},
    {{{34, 15}, {53, 6}, {39, 2}}},
    {{{39, 8}, {55, 8}, {57, 3}}},
}};

// A plain range test, so it relies on the type enumerators running from Attack to Versus with no
// other value between them.
bool isType(PartnerType type) { return type >= PartnerType::Attack && type <= PartnerType::Versus; }

std::string plain(std::string_view text) { return format("<cl=1 fs=1 fn=1 con=%s>", text); }

/// Markup for a sentence, with the '%' of its figure left standing between the segments.
std::string aroundFigure(std::string_view sentence) {
    // Needs a '%' in the sentence. Without one, `find` gives npos, npos + 1 wraps to 0, and the
    // whole sentence would come out twice.
    const auto place = sentence.find('%');
    return plain(sentence.substr(0, place)) + "%" + plain(sentence.substr(place + 1));
}

}  // namespace

void PartnerKind::serialize(Archive& a) {
    a("name", name)("icon", icon)("star", star)("skill", skill)("skillIcon", skillIcon)("effect", effect);
    a("figure", figure)("figurePerLevel", figurePerLevel);
}

void PartnerKind::check() const {
    if (name.empty() || icon.empty() || skill.empty()) throw Error("a partner needs a name, an icon and a skill");
    // The star, less one, indexes `piecesToSummon` and `basePower`, so a grade out of range would
    // read outside those arrays.
    if (star < 1 || star > topPartnerStar) throw Error("the star grade is out of range");
    // `aroundFigure` and `skillEffect` both cut the sentence at its first '%'; a second one would
    // stay in the text, and with none there is nowhere to put the figure.
    if (std::count(effect.begin(), effect.end(), '%') != 1) throw Error("the effect needs one place for its figure");
}

void Partners::load() {
    kinds_ = loadTable<PartnerKind>("partners.json");
    // The piece and card item ranges and `GetAllPartnerAmount` are built on `kindCount`, so a
    // table of another length would leave items without a partner or partners without items.
    if (kinds_.size() != kindCount) throw Error(format("tables/partners.json needs %d rows", kindCount));
    declareKnobs();
}

// Kinds count from 1, so kind 1 is the first row, and 0 or 29 gives null. The getters below turn
// that null into 0, an empty string or None, which lets callers pass an unknown kind or card.
const PartnerKind* Partners::row(PartnerId kind) const {
    return raw(kind) >= 1 && raw(kind) <= std::ssize(kinds_) ? &kinds_[raw(kind) - 1] : nullptr;
}

// Key 407 splits into grade 4 and kind 7. A key below 100 has grade 0 and stands for the kind at
// its initial star. With five grades, 607 is refused even though kind 7 exists.
const PartnerKind* Partners::row(CardKeyUid card) const {
    return raw(card) / keysPerGrade <= topPartnerStar ? row(PartnerId(raw(card) % keysPerGrade)) : nullptr;
}

// A partner still at its kind's initial star gets the initial card, and one raised further gets a
// graded key: kind 7, starting at 2 stars and now at 4, has key 407. A partner not owned gives an
// empty key, for which `row` finds nothing.
CardKeyUid Partners::GetCardKeyUid(PartnerDbid partner) {
    const OwnedPartner* found = find(partner);
    if (!found) return {};
    if (found->star == GetPartnerInitialStar(found->kind)) return initialCard(found->kind);
    return CardKeyUid(found->star * keysPerGrade + raw(found->kind));
}

PartnerId Partners::GetPartnerId(CardKeyUid card) { return PartnerId(row(card) ? raw(card) % keysPerGrade : 0); }

PartnerType Partners::GetCardType(CardKeyUid card) { return GetPartnerType(GetPartnerId(card)); }

// A key without a grade divides to 0, so the maximum falls back to the row's own star. For a kind
// that starts at 2 stars, key 7 gives 2 and key 407 gives 4.
int Partners::GetCardStar(CardKeyUid card) {
    return row(card) ? std::max(row(card)->star, raw(card) / keysPerGrade) : 0;
}

std::string Partners::GetCardName(CardKeyUid card) { return row(card) ? row(card)->name : ""; }

int Partners::GetPartnerStatsAbility(CardKeyUid card) { return row(card) ? basePower[GetCardStar(card) - 1] : 0; }

std::string Partners::GetCardSkillIcon(CardKeyUid card) { return row(card) ? row(card)->skillIcon : ""; }

std::string Partners::GetCardSkillName(CardKeyUid card) { return row(card) ? row(card)->skill : ""; }

// Follows from the kind's number alone, not from the table: kind 1 gives 2, kind 3 gives 4 and
// kind 4 gives 1.
int Partners::GetCardSkillType(CardKeyUid card) {
    constexpr int skillKinds = 4;
    return row(card) ? raw(GetPartnerId(card)) % skillKinds + 1 : 0;
}

std::string Partners::GetPartnerStarDes(CardKeyUid card) {
    if (!row(card)) return "";
    const int star = GetCardStar(card);
    // The top grade must leave here, as the next line reads the entry one past the present grade.
    // At 2 stars that line gives 220 - 140 = 80.
    if (star >= topPartnerStar) return plain("Five stars: it shines at its brightest.");
    return plain(format("The next star adds %d power.", basePower[star] - basePower[star - 1]));
}

std::string Partners::GetCardSkillDes(CardKeyUid card) { return row(card) ? aroundFigure(row(card)->effect) : ""; }

std::string Partners::GetCardSkillUpDes(CardKeyUid card) {
    return row(card) ? aroundFigure(" grows by % with each level.") : "";
}

double Partners::GetCardGameStats(CardKeyUid card) { return row(card) ? row(card)->figure : 0; }

double Partners::GetCardLvGameStats(CardKeyUid card) { return row(card) ? row(card)->figurePerLevel : 0; }

std::string Partners::GetCardModel(CardKeyUid card) {
    return row(card) ? format("partner_%d", GetPartnerId(card)) : "";
}

float Partners::GetCardScale(CardKeyUid card) { return row(card) ? 1 : 0; }

// Every motion of a known card gets the same pair.
Pair Partners::GetCardModelAction(CardKeyUid card, int) { return row(card) ? Pair{0, 59} : Pair{}; }

float Partners::GetPartnerModelOffset(CardKeyUid) { return 0; }

int Partners::GetAllPartnerAmount() { return kindCount; }

// With four types, kind 6 takes index 5 % 4 = 1, the second type. Reordering `allPartnerTypes`
// would change the type of partners already owned and leave them in the wrong slots.
PartnerType Partners::GetPartnerType(PartnerId kind) {
    return row(kind) ? allPartnerTypes[(raw(kind) - 1) % allPartnerTypes.size()] : PartnerType::None;
}

std::string Partners::GetCardIcon(PartnerId kind) { return row(kind) ? row(kind)->icon : ""; }

RoleId Partners::GetCardRole(PartnerId kind) {
    return row(kind) ? allRoles[(raw(kind) - 1) % allRoles.size()] : RoleId::None;
}

int Partners::GetPartnerInitialStar(PartnerId kind) { return row(kind) ? row(kind)->star : 0; }

ItemId Partners::GetPartnerPieceId(PartnerId kind) { return row(kind) ? pieceItem(kind) : 0; }

// `kindOfItem` accepts cards as well, so the range is tested first: 315 gives kind 15, but card
// 415 gives none.
PartnerId Partners::GetPartnerIdByPieceId(ItemId piece) {
    return pieceItems.contains(piece) ? kindOfItem(piece) : PartnerId();
}

// Depends on the star that the kind starts with, not on the star of an owned partner: a kind of 3
// stars costs 30 pieces.
int Partners::GetPartnerCallPieceNum(PartnerId kind) { return row(kind) ? piecesToSummon[row(kind)->star - 1] : 0; }

// What `add` grants for a partner already owned, half the price of a summon: 15 pieces for a kind
// of 3 stars.
int Partners::GetPartnerPieceNum(PartnerId kind) { return GetPartnerCallPieceNum(kind) / 2; }

int Partners::GetCardNextStarPiece(PartnerId kind, int star) {
    return row(kind) && star >= 1 && star <= topPartnerStar ? piecesForStar[star - 1] : 0;
}

Pair Partners::GetPartnerIntensifyCost(PartnerId kind, int advance, int index) {
    // The top advance level has no further step, hence no cost.
    if (!row(kind) || advance < 0 || advance >= topPartnerAdvance) return {};
    if (index < 0 || index >= partnerAdvanceMaterials) return {};
    Pair cost = advanceCosts[advance][index];
    // Shards come in pairs of equal rarity; every other kind takes the second of the pair.
    constexpr int shard = 1;
    // For the first step, kind 5 keeps shard 49 and kind 6 takes 50.
    if (index == shard) cost.x += (raw(kind) - 1) % 2;
    return cost;
}

int Partners::GetPartnerIntensifyLvLimit(PartnerId kind, int advance) {
    return row(kind) && advance >= 0 && advance <= topPartnerAdvance ? levelsPerAdvance * (advance + 1) : 0;
}

int Partners::GetPartnerIntensifyDrop(PartnerId kind, int advance) {
    return row(kind) && advance >= 0 && advance <= topPartnerAdvance ? advanceFigures[advance] : 0;
}

std::string Partners::GetPartnerStarUpDes(CardKeyUid card) {
    return row(card) && GetCardStar(card) > GetPartnerInitialStar(GetPartnerId(card)) ? "Base power" : "";
}

// An empty description means that the star never rose. Past this test the star is at least 2, so
// `star - 2` stays inside the array; 3 stars give {140, 220}.
Pair Partners::GetPartnerStarUpAttNum(CardKeyUid card) {
    if (GetPartnerStarUpDes(card).empty()) return {};
    const int star = GetCardStar(card);
    return {basePower[star - 2], basePower[star - 1]};
}

// What it takes to leave a level: 30 + 18 + 2 = 50 at level 1, and 30 + 180 + 200 = 410 at level
// 10.
int Partners::GetPartnerLevelExp(PartnerType type, int level) {
    return isType(type) && level >= 1 && level <= topLevel ? 30 + 18 * level + 2 * level * level : 0;
}

// Level 1 adds nothing and level 40 adds 12 * 39 = 468. The clamp also turns the level 0 of a
// missing partner into 0 rather than -12.
int Partners::GetPartnerLevelAbility(PartnerType type, int level) {
    return isType(type) ? 12 * std::clamp(level - 1, 0, topLevel) : 0;
}

// The steps grow: 0, 120, 360, 720 and 1200 for advance levels 0 to 4.
int Partners::GetPartnerIntensifyAbility(PartnerType type, int advance) {
    return isType(type) && advance >= 0 && advance <= topPartnerAdvance ? 60 * advance * (advance + 1) : 0;
}

std::string Partners::GetPartnerIntensifyDes(PartnerType type, int advance) {
    if (!isType(type) || advance < 0) return "";
    if (advance >= topPartnerAdvance) return plain("This partner has reached its full potential.");
    // At advance 1 the gain is 360 - 120 = 240, and the new limit is 20 * 3 = 60.
    const int gain = GetPartnerIntensifyAbility(type, advance + 1) - GetPartnerIntensifyAbility(type, advance);
    return plain(format("Adds %d power and lifts the level limit to %d.", gain, levelsPerAdvance * (advance + 2)));
}

}  // namespace kiv::standin
