/*
 * Builds the veteran's starting gear and registers the knobs that change equipment while the
 * program runs. The seed tables describe pieces by class, slot, star and suit; templateFor turns
 * that into a template id, and a piece is rolled from it and appended to pieces_. Worn pieces also
 * go through wear, while carried ones get their identified and locked flags here. The knobs work
 * on the same pieces_, worn_ and levelCaps_ state, and draw from the world's "equipment" random
 * stream rather than the seed's own generator.
 */
#include <algorithm>

#include "standin/characters.h"
#include "standin/equipment.h"
#include "standin/items.h"

namespace kiv::standin {
namespace {

constexpr int bagPieces = 125;
constexpr int bagStacks = 250;

// The defaults describe a plain level 1 piece without strengthening, so a short row such as {mage,
// Head, 2} needs just class, slot and star.
struct SeededPiece {
    RoleId role;
    EquipPart part;
    int star;
    SuitColour suit = SuitColour::None;
    int level = 1;
    int strengthen = 0;
};

using enum EquipPart;
constexpr RoleId warrior = RoleId::Warrior;
constexpr RoleId mage = RoleId::Mage;
constexpr RoleId archer = RoleId::Archer;
constexpr SuitColour plain = SuitColour::None;

/// The veteran's necklace is all that keeps him from the second star bonus.
constexpr SeededPiece veteranWears[]{
    {warrior, Weapon, 5, plain, 12, 6},
    {warrior, Head, 5, SuitColour::Red, 10, 7},
    {warrior, Body, 5, SuitColour::Red, 14, 8},
    {warrior, OffHand, 5, SuitColour::Red, 8, 6},
    {warrior, Ring, 5, plain, 10, 5},
    {warrior, Necklace, 4, plain, 12, 5},
    {mage, Weapon, 2, plain, 4, 2},
    {mage, Head, 2},
    {mage, Body, 2},
    {mage, OffHand, 1},
};

constexpr SeededPiece veteranCarries[]{
    {warrior, Weapon, 4, plain, 15, 6},
    {warrior, Weapon, 6, plain, 6, 5},
    {warrior, Weapon, 3},
    {warrior, Weapon, 2},
    {warrior, Head, 4, plain, 8, 3},
    {warrior, Head, 3, SuitColour::Blue},
    {warrior, Body, 3, SuitColour::Blue, 9, 4},
    {warrior, Body, 2},
    {warrior, OffHand, 4},
    {warrior, OffHand, 1},
    {warrior, Ring, 3},
    {warrior, Ring, 5, SuitColour::Red},
    {warrior, Necklace, 2},
    {mage, Weapon, 3},
    {mage, Ring, 2},
    {mage, Necklace, 4, SuitColour::Blue},
    {archer, Weapon, 4},
    {archer, Head, 2},
    {archer, Body, 3},
    {archer, OffHand, 1},
};

}  // namespace

void Equipment::load() {
    loadTemplates();
    declareKnobs();
}

void Equipment::seed(Profile profile) {
    if (profile != Profile::Veteran) return;
    // The veteran's gear is the same whatever the run's seed.
    Random random;
    // Takes the next dbid and appends the piece. The reference points into pieces_, so finish with
    // it before the next call appends another.
    const auto give = [&](const SeededPiece& seeded) -> Piece& {
        const EquipId id = templateFor(seeded.role, seeded.part, seeded.star, seeded.suit);
        Piece& piece = pieces_.emplace_back(roll(EquipDbid(nextDbid_++), id, random));
        piece.level = seeded.level;
        piece.strengthen = seeded.strengthen;
        return piece;
    };
    for (const SeededPiece& seeded : veteranWears) wear(give(seeded).dbid);
    for (const SeededPiece& seeded : veteranCarries) {
        Piece& piece = give(seeded);
        // A piece that has been levelled counts as identified, as does one with no random
        // attributes to reveal. The other carried pieces stay unidentified.
        piece.identified = piece.attributes.empty() || seeded.level > 1;
        // Needs both a level above 1 and a suit: the blue level 9 body piece is locked, while the
        // plain level 15 weapon and the red level 1 ring are not.
        piece.locked = seeded.level > 1 && seeded.suit != plain;
    }
}

void Equipment::declareKnobs() {
    // Reads slot, star, suit and class from arguments 0 to 3, with a plain suit and the current
    // class as defaults. templateFor clamps the star but not the slot or class, so the id is
    // checked before use.
    const auto named = [this](const KnobArgs& args) {
        const RoleId role{args.numberOr(3, raw(characters().currentRole()))};
        const EquipId id = templateFor(role, EquipPart{args.number()}, args.number(1), SuitColour{args.numberOr(2, 0)});
        if (!isTemplate(raw(id))) throw Error("there is no such piece");
        return id;
    };
    const auto wornIn = [this](const KnobArgs& args) -> Piece& {
        Piece* piece = edit(worn(characters().currentRole(), EquipPart{args.number()}));
        if (!piece) throw Error("nothing is worn in that slot");
        return *piece;
    };
    // Brings count() to the wanted number, dropping pieces from the back or adding random ones.
    // Walking the index downwards means a removal does not shift the pieces still to be visited,
    // and the loop ends even if a piece stays.
    const auto fillTo = [this](int wanted) {
        for (std::size_t i = pieces_.size(); i > 0 && count() > wanted; --i) remove(pieces_[i - 1].dbid);
        Random& random = world.random("equipment");
        while (count() < wanted) {
            const RoleId role = random.pick(allRoles);
            const EquipPart part = random.pick(allEquipParts);
            const int star = random.between(1, maxStar);
            // Draws of 0 or below all become plain, which makes suits rarer; 1 and 2 pick a suit.
            // A suited one-star draw comes out with two stars, because templateFor raises it.
            add(templateFor(role, part, star, SuitColour{std::max(0, random.between(-3, 2))}));
            // Relies on add having put the new piece last.
            pieces_.back().isNew = false;
        }
    };

    // The helper lambdas are captured by copy, since a knob can run after declareKnobs has
    // returned and its locals are gone.
    world.knob("piece", "SLOT STAR [SUIT] [CLASS]", [=, this](const KnobArgs& args) { add(named(args)); });
    world.knob("template-cap", "ID LEVEL (no higher than its star's)", [this](const KnobArgs& args) {
        const EquipId id(args.number());
        if (!isTemplate(raw(id))) throw Error("there is no such template");
        // Stores an override that levelCapOf prefers to the star's own cap. For a four-star
        // template, 99 is stored as 40 and -1 as 0.
        levelCaps_[id] = std::clamp(args.number(1), 0, levelCap(templateOf(id).star));
    });
    world.knob("template", "ID", [this](const KnobArgs& args) {
        if (!add(EquipId(args.number()))) throw Error("there is no such template");
    });
    world.knob("wear", "SLOT STAR [SUIT] [CLASS]", [=, this](const KnobArgs& args) { wear(add(named(args))); });
    world.knob("unwear", "SLOT", [=, this](const KnobArgs& args) {
        // wornIn throws on an empty slot before anything changes. The key comes from the template,
        // and both worn maps must lose it; the piece itself stays in pieces_.
        const EquipTemplate& piece = templateOf(wornIn(args).id);
        worn_.erase({piece.role, piece.part});
        localWorn_.forget({piece.role, piece.part});
    });
    world.knob("worn", "SLOT LEVEL STRENGTHEN", [=, this](const KnobArgs& args) {
        Piece& piece = wornIn(args);
        const int star = templateOf(piece.id).star;
        // The limits follow the star, not a template-cap override: a four-star piece takes levels
        // 1 to 40 and strengthen steps 0 to 15.
        piece.level = std::clamp(args.number(1), 1, levelCap(star));
        piece.strengthen = std::clamp(args.number(2), 0, strengthenCap(star));
        piece.exp = 0;
    });
    world.knob("polish-pending", "DBID", [this](const KnobArgs& args) {
        Piece* piece = edit(EquipDbid(args.number()));
        if (!piece) throw Error("that piece is not owned");
        piece->identified = true;
        // Puts the new roll beside the current attributes without replacing them. A one-star piece
        // gets an empty roll.
        piece->pending = rollAttributes(templateOf(piece->id).star, world.random("equipment"));
    });
    world.knob("pieces", "COUNT", [=](const KnobArgs& args) { fillTo(args.number()); });
    world.knob("full-bag", "", [=, this](const KnobArgs&) {
        fillTo(bagPieces);
        // Badges and VIP experience would greet every visit to the goods with an offer, and cards are no stacks.
        for (ItemId id = item::resources.last + 1; id < 1000 && items().GetKnapsackItemAmount() < bagStacks; ++id) {
            // Items already held keep their amounts.
            if (!items().exists(id) || items().count(id) > 0) continue;
            if (item::badges.contains(id) || item::vipExp.contains(id)) continue;
            // Amounts run from 1 to 40 by id: 120 gives 1 and 159 gives 40. The loop's condition
            // counts the stacks again after each grant, so it stops once the bag is full.
            if (items().GetItemEffectTypeandValue(id).x != itemEffect::partnerCard) items().grant(id, 1 + id % 40);
        }
    });
}

}  // namespace kiv::standin
