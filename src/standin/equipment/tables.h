#pragma once

#include "standin/equipment.h"

namespace kiv::standin {

/// The stats code of an attribute, and the attribute of a code.
GameStatsId statsIdOf(AttrKind kind);
AttrKind kindOfStatsId(GameStatsId code);

struct Equipment::Tables {
    /// A class's piece for one slot, through all its star grades.
    struct Line {
        RoleId role = RoleId::None;
        EquipPart part = EquipPart::None;
        std::string noun;  ///< What follows a suit's name.
        std::string icon;
        AttrKind main = AttrKind::None;
        std::array<std::string, maxStar> names;

        void serialize(Archive& a) {
            a("role", role)("part", part)("noun", noun)("icon", icon)("main", main)("names", names);
        }
        void check() const {
            if (role == RoleId::None || part == EquipPart::None) throw Error("a line needs a class and a slot");
            if (main < AttrKind::PhysicalAttack || main > AttrKind::Fatal) throw Error("main attributes are 1 to 7");
        }
    };

    struct Suit {
        std::string name;
        LanguageId nameId = 0;
        std::array<std::vector<Pair>, 3> tiers;  ///< {kind, value} for two, four and six pieces.

        void serialize(Archive& a) { a("name", name)("nameId", nameId)("tiers", tiers); }
        void check() const {
            for (const std::vector<Pair>& tier : tiers) {
                for (const Pair& gain : tier) {
                    if (gain.x < 1 || gain.x > raw(AttrKind::Excellent)) throw Error("suit attributes are 1 to 14");
                }
            }
        }
    };

    struct Prefix {
        std::string text;
        std::vector<AttrKind> kinds;

        void serialize(Archive& a) { a("text", text)("kinds", kinds); }
        void check() const {
            for (const AttrKind kind : kinds) {
                if (raw(kind) < 1 || raw(kind) > attrKindCount) throw Error("no such attribute");
            }
        }
    };

    struct OutfitBonus {
        int threshold = 0;
        std::vector<Pair> gains;  ///< {stats code, percent}.

        void serialize(Archive& a) { a("threshold", threshold)("gains", gains); }
    };

    std::vector<Line> lines = loadTable<Line>("equipment.json");
    std::vector<Suit> suits = loadTable<Suit>("equipment_suits.json");
    std::vector<Prefix> prefixes = loadTable<Prefix>("equipment_prefixes.json");
    std::vector<OutfitBonus> outfitBonuses = loadTable<OutfitBonus>("outfit_bonuses.json");
};

/// An element by index; all zero outside the list.
template <class List>
const typename List::value_type& elementOr0(const List& list, int index) {
    static const typename List::value_type none{};
    return index >= 0 && index < std::ssize(list) ? list[index] : none;
}

}  // namespace kiv::standin
