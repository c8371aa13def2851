#pragma once

#include <array>
#include <string>

#include "core/ids.h"

namespace kiv {

/// A boss of the double challenge's co-op page, whose difficulties are consecutive castles from its base.
struct CoopGroup {
    int index;  ///< Of its card: 1 to 3 and 5 to 7; 4 is the timed double-elite card.
    CastleUid base;
    int difficulties;
    /// The names of the difficulties on the selector.
    std::array<LanguageId, 3> texts;
};

inline constexpr std::array<CoopGroup, 6> coopGroups{{
    {1, 32010, 3, {21093, 21094, 21095}},
    {2, 32013, 3, {21093, 21094, 21095}},
    {3, 32016, 3, {21093, 21094, 21095}},
    {5, 32020, 2, {5738, 5739, 5739}},
    {6, 32023, 2, {5738, 5739, 5739}},
    {7, 32026, 2, {5738, 5739, 5739}},
}};
/// Each group owns three ids, even one with two difficulties.
inline constexpr int idsPerGroup = 3;

/// Null outside the table.
const CoopGroup* coopGroupByIndex(int index);
/// The group whose three ids hold the castle; null for any other.
const CoopGroup* coopGroupOf(CastleUid castle);

/// The player's line in the double challenge's ranking (list 111), as last received.
struct CoopRecord {
    int place = 0;  ///< 0 or less: not ranked.
    int row = -1;
    std::string name;
    /// The teammate of the player's best run; "---" when not ranked.
    std::string partner = "---";
    int score = 0;
    /// The player is the row's first name, whose details the first record button asks for.
    bool firstOfRow = true;
};
CoopRecord coopRecord();

}  // namespace kiv
