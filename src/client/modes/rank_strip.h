#pragma once

#include <array>
#include <string_view>

#include "client/modes/modes.h"
#include "core/ranks.h"
#include "engine/layout/layout.h"

namespace kiv {

/// What a mode's top-three strip shows beside the names and scores of its list's first three rows.
struct TopThreeStyle {
    /// A layout with `labelName1` to `labelName3`, `labelScore1` to `labelScore3` and `labelGet1` to `labelGet3`.
    std::string_view layout;
    RankListType list;
    /// The reward labels' fixed texts, place by place; none for the versus ladder, whose rewards are computed.
    std::array<LanguageId, 3> rewards{};
    /// The versus ladder names its robots by language id, and pays crystals by place.
    bool ladder = false;
};

/// The top three of a ranking list, as it was received last.
NodePtr createTopThree(const TopThreeStyle& style);

}  // namespace kiv
