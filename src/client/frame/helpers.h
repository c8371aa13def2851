#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/widgets/refusals.h"
#include "client/widgets/reward_line.h"
#include "engine/scene/node.h"

namespace kiv {

/// Shows the refusal toast of that code over everything.
void ShowNoCompleted(NoCompletedCode code);
/// The error sound and that toast: how a screen refuses.
void refuse(NoCompletedCode code);
/// Stamina is short: offers the best stamina item held, or else a purchase.
void AddVitalityTips();

/// One reward line for each {id, amount}.
RewardLines GetItemInfoByItemInfo(const std::vector<Pair>& rewards);
/// An empty layer that swallows every touch.
NodePtr createTouchSwallowLayer();

/// Stands for any day outside the current month.
inline constexpr int daysBeyondThisMonth = 31;
/// The days since a ranking record was set.
int CountTimeRankForEliteandBattle(ServerDate date);
/// The versus reward for a rank. The score plays no part.
int ConvertScoreAndCrystal(int score, int rank);
/// The number of the picture that names an attribute.
int ChangeAttandPicutre(int gameStatsId);
/// The pieces between separators, empty ones included; nothing for an empty separator.
std::optional<std::vector<std::string>> SExplode(std::string_view separator, std::string_view text);

}  // namespace kiv
