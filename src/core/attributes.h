#pragma once

namespace kiv {

/// An attribute as screens show it. Kind k is index k - 1 of the attribute snapshot; main attributes of equipment
/// are kinds 1 to 7, random and suit attributes 1 to 14.
enum class AttrKind {
    None = 0,
    PhysicalAttack,
    MagicAttack,
    PhysicalDefence,
    MagicDefence,
    Tenacity,
    Hp,
    Fatal,
    Strength,
    Intelligence,
    Dexterity,
    Stamina,
    Crit,
    Perfect,
    Excellent,
    Bolt,
    ResBolt,
    Dark,
    ResDark,
    Thunder,
    ResThunder,
    Freeze,
    ResFreeze,
    Fire,
    ResFire,
    Wind,
    ResWind,
};

inline constexpr int attrKindCount = 26;
/// The attribute snapshot holds every kind and then the battle power.
inline constexpr int snapshotSize = attrKindCount + 1;

/// Crit, perfect and excellent are shown in percent.
constexpr bool isRate(AttrKind kind) { return kind >= AttrKind::Crit && kind <= AttrKind::Excellent; }

/// The attribute code of the core's stats tables; `ChangeAttandPicutre` turns it into an `AttrKind`.
using GameStatsId = int;

struct AttrValue {
    AttrKind kind = AttrKind::None;
    double value = 0;
    bool operator==(const AttrValue&) const = default;
};

struct StatsValue {
    GameStatsId code = 0;
    double value = 0;
    bool operator==(const StatsValue&) const = default;
};

}  // namespace kiv
