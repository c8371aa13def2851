/*
 * Keeps the owned pieces and what is worn, and works out what they are worth. Each figure has a
 * confirmed value in `pieces_` or `worn_`, and some have a local copy above it that setters write
 * and getters prefer; request handlers change the confirmed value and drop the copy. Pieces of
 * other players live in `foreign_`, and `any` looks through both stores, so the getters need not
 * tell them apart. Power and outfit totals all pass through `mainBonus` and `attributesOf`.
 */
#include <algorithm>

#include "core/events.h"
#include "standin/enhancement.h"
#include "standin/equipment/tables.h"
#include "standin/friends.h"
#include "standin/system.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

constexpr int firstForeignDbid = 900001;
constexpr int firstStarWithPrefix = 3;
/// What the ids of a piece's attributes carry while it is not identified.
constexpr int unidentifiedOffset = 100000;

}  // namespace

void Piece::serialize(Archive& a) {
    // The ranges are those of the highest star, not of the piece's own, so they bound a loaded
    // value only roughly.
    a("dbid", dbid)("id", id)("level", level, {1, Equipment::levelCap(Equipment::maxStar)})("exp", exp, countRange);
    a("strengthen", strengthen, {0, Equipment::strengthenCap(Equipment::maxStar)})("locked", locked);
    a("new", isNew)("identified", identified)("prefix", prefix)("attributes", attributes)("pending", pending);
}

// Local copies, shown pieces and the last listing are not saved. The prefix check needs `tables_`
// to be loaded before a save is read; 0 means no prefix, and the others count from 1, so the
// table's size is itself a valid value.
void Equipment::serialize(Archive& a) {
    a("pieces", pieces_)("worn", worn_)("next", nextDbid_, countRange);
    if (!a.reading()) return;
    for (const Piece& piece : pieces_)
        expectWithin("a piece's prefix", piece.prefix, {0, std::ssize(tables_->prefixes)});
}

// The order of the draws matters: `pieceOf` seeds its generator with the dbid, so an added or
// moved draw changes the pieces that other players wear. Suit pieces, the polish lessons and
// anything below three stars get no prefix, and for them no chance is drawn.
Piece Equipment::roll(EquipDbid dbid, EquipId id, Random& random) const {
    const int star = templateOf(id).star;
    Piece piece;
    piece.dbid = dbid;
    piece.id = id;
    piece.attributes = rollAttributes(star, random);
    if (star >= firstStarWithPrefix && templateOf(id).suit == SuitColour::None && id < polishLesson(RoleId::Warrior) &&
        random.chance(0.6)) {
        piece.prefix = random.between(1, static_cast<int>(tables_->prefixes.size()));
    }
    return piece;
}

// An unknown id returns a null dbid and uses up no number. Numbers only rise, which keeps
// `pieces_` sorted for the binary search in `find`. Growing the vector may move it, so pointers
// from `find` or `edit` must not be held across this call.
EquipDbid Equipment::add(EquipId id) {
    if (!templates_.contains(id)) return {};
    Piece& piece = pieces_.emplace_back(roll(EquipDbid(nextDbid_++), id, world.random("equipment")));
    piece.isNew = true;
    // One star means no random attributes, so there is nothing to identify.
    piece.identified = piece.attributes.empty();
    return piece.dbid;
}

bool Equipment::remove(EquipDbid dbid) {
    return !isWorn(dbid) && std::erase_if(pieces_, [&](const Piece& piece) { return piece.dbid == dbid; }) > 0;
}

// Relies on `pieces_` being sorted by dbid; a piece inserted out of order could be missed.
const Piece* Equipment::find(EquipDbid dbid) const {
    const auto found = std::ranges::lower_bound(pieces_, dbid, {}, &Piece::dbid);
    return found != pieces_.end() && found->dbid == dbid ? &*found : nullptr;
}

// Drops the local level, experience and strengthen level even if the piece is not owned, but
// leaves the local lock alone.
Piece* Equipment::edit(EquipDbid dbid) {
    localLevels_.forget(dbid);
    localExp_.forget(dbid);
    localStrengthen_.forget(dbid);
    return const_cast<Piece*>(find(dbid));
}

void Equipment::forgetLocal() {
    localLevels_.forgetAll();
    localExp_.forgetAll();
    localStrengthen_.forgetAll();
}

// An owned piece goes before a shown one. The fallback has id 0, which leads `templateOf` to the
// all-zero template, so getters can chain without null checks.
const Piece& Equipment::any(EquipDbid dbid) const {
    static const Piece none;
    if (const Piece* owned = find(dbid)) return *owned;
    const auto shown = foreign_.find(dbid);
    return shown == foreign_.end() ? none : shown->second;
}

// The dbid is built from the player's place in the friends' list and the part, so each pair has
// its own number. A piece is rolled on the first request and then kept, even if the player's level
// changes later.
EquipDbid Equipment::pieceOf(const OtherPlayer& other, EquipPart part) {
    const std::vector<OtherPlayer>& players = friends().players();
    const auto place = std::ranges::find(players, other.accId, &OtherPlayer::accId) - players.begin();
    const EquipDbid dbid(firstForeignDbid + static_cast<int>(place * std::ssize(allEquipParts)) + raw(part) - 1);
    if (!foreign_.contains(dbid)) {
        // The same player always wears the same piece.
        Random random(raw(dbid));
        // Level 50 gives 50 / 12 = 4 plus 1 or 2, so five or six stars, with level 25 and
        // strengthen level 10 where the star's caps allow them.
        const int star = std::clamp(other.level / 12 + random.between(1, 2), 1, maxStar);
        Piece piece = roll(dbid, templateFor(other.role, part, star), random);
        piece.level = std::clamp(other.level / 2, 1, levelCap(star));
        piece.strengthen = std::min(other.level / 5, strengthenCap(star));
        show(std::move(piece));
    }
    return dbid;
}

EquipDbid Equipment::worn(RoleId role, EquipPart part) const {
    const auto found = worn_.find({role, part});
    return found == worn_.end() ? EquipDbid{} : found->second;
}

bool Equipment::isWorn(EquipDbid dbid) const {
    const EquipTemplate& piece = templateOf(any(dbid).id);
    // Without the test for null, a null dbid would match an empty slot and count as worn.
    return dbid && worn(piece.role, piece.part) == dbid;
}

EquipDbid Equipment::locallyWorn(RoleId role, EquipPart part) const {
    return localWorn_.get({role, part}, worn(role, part));
}

// The piece worn before needs no step of its own: it is back in the bag once the slot names
// another. The local choice is dropped so that the view follows the confirmed one.
void Equipment::wear(EquipDbid dbid) {
    Piece* piece = const_cast<Piece*>(find(dbid));
    if (!piece) return;
    const Slot slot{templateOf(piece->id).role, templateOf(piece->id).part};
    piece->isNew = false;
    worn_[slot] = dbid;
    localWorn_.forget(slot);
}

// Levels add a flat growth from level 2 on, and strengthening adds a percentage of the template's
// value, not of the levelled one. A main value of 200 with growth 5 at level 11 and 20 percent
// gives 50 + 40 = 90.
double Equipment::mainBonus(const Piece& piece) const {
    const EquipTemplate& row = templateOf(piece.id);
    if (!row.id) return 0;
    const double percent = enhancement().GetEquipIntensifyAddValue(row.role, row.suit != SuitColour::None, row.part,
                                                                   row.star, localStrengthen(piece));
    return row.growth * (localLevel(piece) - 1) + row.main.value * 0.01 * percent;
}

// The random attributes come as an argument so that the same sum serves the present ones, a
// pending polish result or none. While a piece is not identified they are left out, but its prefix
// counts.
Attributes Equipment::attributesOf(const Piece& piece, const std::vector<RandomAttrId>& random) const {
    Attributes sum;
    sum.add(templateOf(piece.id).main.kind, templateOf(piece.id).main.value + mainBonus(piece));
    for (const AttrValue gain : prefixAttributes(piece)) sum.add(gain);
    if (piece.identified) {
        for (const RandomAttrId id : random) sum.add(randomAttributeDetails(id));
    }
    return sum;
}

// Uses the local view throughout, so a change shows before it is confirmed. An empty slot counts
// as a piece with star 0 and strengthen level 0, which pulls both minimums down to 0.
Attributes Equipment::bonus(RoleId role, const Attributes& base) const {
    Attributes sum;
    std::map<SuitId, int> suitPieces;
    int lowestStar = maxStar;
    int lowestStrengthen = strengthenCap(maxStar);
    for (const EquipPart part : allEquipParts) {
        const Piece& piece = any(locallyWorn(role, part));
        sum += attributesOf(piece, piece.attributes);
        ++suitPieces[raw(templateOf(piece.id).suit)];
        lowestStar = std::min(lowestStar, templateOf(piece.id).star);
        lowestStrengthen = std::min(lowestStrengthen, localStrengthen(piece));
    }
    for (const auto& [suit, count] : suitPieces) {
        // Every two pieces of a suit open one more tier, and lower tiers still count: five pieces
        // give 5 / 2 = 2, so tiers 1 and 2 both add.
        for (int tier = 1; tier <= count / 2; ++tier) {
            for (const Pair& gain : suitTier(suit, tier)) sum.add(AttrKind{gain.x}, gain.y);
        }
    }
    // The percentages apply to the character's own values, so that a piece is always worth just its own power.
    for (int index = 0; index < outfitBonusCount; ++index) {
        const Tables::OutfitBonus& outfit = tables_->outfitBonuses[index];
        // The first `starBonusCount` entries are measured against the lowest star, the rest
        // against the lowest strengthen level. One weak piece therefore holds back the whole
        // outfit.
        if ((index < starBonusCount ? lowestStar : lowestStrengthen) < outfit.threshold) continue;
        for (const Pair& gain : outfit.gains)
            sum.add(kindOfStatsId(gain.x), base[kindOfStatsId(gain.x)] * 0.01 * gain.y);
    }
    return sum;
}

// Must run before `GetEquipDbid` or `GetEquipId` by index, which read the list it leaves; each
// call replaces that list. `None` stands for any class or part, and worn pieces are listed too.
int Equipment::GetEquipAmount(RoleId role, EquipPart part, int) {
    listed_.clear();
    for (const Piece& piece : pieces_) {
        const EquipTemplate& row = templateOf(piece.id);
        if ((role == RoleId::None || row.role == role) && (part == EquipPart::None || row.part == part)) {
            listed_.push_back(piece.dbid);
        }
    }
    return static_cast<int>(listed_.size());
}

EquipDbid Equipment::GetEquipDbid(int index) { return elementOr0(listed_, index); }

int Equipment::GetEquipNumByUid(EquipId id) { return static_cast<int>(std::ranges::count(pieces_, id, &Piece::id)); }

EquipDbid Equipment::GetEquipDbidById(EquipId id) {
    // Searches from the back, so of several equal pieces the newest is found.
    const auto found =
        std::find_if(pieces_.rbegin(), pieces_.rend(), [&](const Piece& piece) { return piece.id == id; });
    return found == pieces_.rend() ? EquipDbid{} : found->dbid;
}

double Equipment::GetEquipAbility(EquipDbid piece) { return attributesOf(any(piece), any(piece).attributes).power(); }

double Equipment::GetEquipOtherAbility(EquipDbid piece) { return attributesOf(any(piece), any(piece).pending).power(); }

// The difference between the power with and without random attributes. It is 0 for a piece that is
// not identified, as both sums are then the same.
double Equipment::GetEquipAttributeAbility(EquipDbid piece) {
    return GetEquipAbility(piece) - attributesOf(any(piece), {}).power();
}

double Equipment::GetEquipMainAttributeAdd(EquipDbid piece, AttrKind kind) {
    return GetEquipMainAttribute(piece).kind == kind ? mainBonus(any(piece)) : 0;
}

RandomAttrId Equipment::GetEquipRandomAttribute(EquipDbid piece, int index) {
    const RandomAttrId id = elementOr0(any(piece).attributes, index);
    // An id of 0 gets no offset, so that an absent attribute still reads as 0.
    return id != 0 && !any(piece).identified ? id + unidentifiedOffset : id;
}

RandomAttrId Equipment::GetEquipOtherRandomAttribute(EquipDbid piece, int index) {
    return elementOr0(any(piece).pending, index);
}

std::string Equipment::GetEquipPreFixQualityText(LanguageId id) { return system().GetGeneralLanguage(id); }

int Equipment::GetEquipPreFixAmount(EquipDbid piece) { return static_cast<int>(prefixAttributes(any(piece)).size()); }

StatsValue Equipment::GetPreFixQuality(EquipDbid piece, int index) {
    const AttrValue gain = elementOr0(prefixAttributes(any(piece)), index);
    // Rates leave as fractions: a gain of 5 becomes 0.05.
    return {statsIdOf(gain.kind), isRate(gain.kind) ? gain.value / 100 : gain.value};
}

// This and the next three setters touch only the local copy, and only for owned pieces; the
// confirmed piece stays as it was. Local levels and strengthen levels feed `mainBonus`, so power
// and outfit totals follow at once.
void Equipment::SetEquipLock(EquipDbid piece, bool locked) {
    if (find(piece)) localLocks_.set(piece, locked);
}

void Equipment::SetEquipLevel(EquipDbid piece, int level) {
    if (find(piece)) localLevels_.set(piece, level);
}

void Equipment::SetTheEquipExp(EquipDbid piece, int exp) {
    if (find(piece)) localExp_.set(piece, exp);
}

void Equipment::SetEquipIntensify(EquipDbid piece, int level) {
    if (find(piece)) localStrengthen_.set(piece, level);
}

// The class must match exactly; `None` is no wildcard here, unlike in `GetEquipAmount`. The world
// is told only when a mark really changes.
void Equipment::SetAllEquipNew(RoleId role) {
    for (Piece& piece : pieces_) {
        if (!piece.isNew || templateOf(piece.id).role != role) continue;
        piece.isNew = false;
        world.changed();
    }
}

void Equipment::SendChangeEquipInfo(RoleId role, EquipPart part, EquipDbid piece) {
    const auto change = [=, this] {
        const Piece* owned = find(piece);
        if (!owned) return false;
        // The piece must fit the slot that was asked for, since `wear` takes the slot from the
        // template and not from the request.
        if (templateOf(owned->id).role != role || templateOf(owned->id).part != part) return false;
        wear(piece);
        tasks().progress(Deed::ChangeEquipment);
        world.emit(event::battleEquipChange);
        return true;
    };
    // The last callback drops the local choice, after which `locallyWorn` answers with the
    // confirmed piece again.
    world.request("SendChangeEquipInfo", {role, part, piece}, change, [=, this] { localWorn_.forget({role, part}); });
}

// Clears the new marks of the class and reports success even if there were none; `worn_` stays as
// it is.
void Equipment::SendAutoEquipInfo(RoleId role) {
    world.request("SendAutoEquipInfo", {role}, [=, this] {
        SetAllEquipNew(role);
        world.emit(event::autoEquipSuccess);
        return true;
    });
}

void Equipment::SendEquipLockInfo(EquipDbid piece, bool locked) {
    const auto lock = [=, this] {
        // Goes past `edit` on purpose of effect: a lock change keeps the local level, experience
        // and strengthen level.
        Piece* owned = const_cast<Piece*>(find(piece));
        if (!owned) return false;
        owned->locked = locked;
        localLocks_.forget(piece);
        return true;
    };
    world.request("SendEquipLockInfo", {piece, locked}, lock, [=, this] { localLocks_.forget(piece); });
}

}  // namespace kiv::standin
