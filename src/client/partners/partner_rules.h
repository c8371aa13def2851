#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/widgets/refusals.h"
#include "core/ids.h"
#include "engine/base/geometry.h"

/// What the partner screens decide alike. Slots are reached only through `lineup()`.
namespace kiv {

bool isPartnerType(PartnerType type);
/// Where one of the four types is needed, any other value counts as attack.
PartnerType orAttack(PartnerType type);

/// The type that `PartnerIndex` narrows the lists to; `None`, for all, also while the filter is unfolded.
PartnerType partnerFilter();
/// The owned partners that stand in no slot, by type and then by card.
std::vector<PartnerDbid> idlePartners(PartnerType filter);
/// The kinds up to `lastKind` that the player does not own, by rising id.
std::vector<PartnerId> missingKinds(PartnerType filter, int lastKind);

/// The versus slot opens past elite stage 2-1.
bool isVersusSlotOpen();
/// The partner stands at a level cap that an advance would lift.
bool awaitsAdvance(int level, int advance);
bool hasPiecesToSummon(PartnerId kind);
/// Why the one-key level-up has nothing to offer, if so.
std::optional<NoCompletedCode> oneKeyLevelUpRefusal();

/// The colour of a partner's name by its star grade.
Color partnerNameColour(int star);

/// Feeds the candies on the local values, the largest first and one level gain per entry, to the fielded partner of
/// the lowest level below its cap, until the candies run out or all are capped, and records the plan.
void planPartnerLevelUp();

/// Puts the partner into the slot of its type, and asks the game core to confirm it.
void deployPartner(PartnerDbid partner);

/// A figure in tenths of a percent, in its shortest form: 120 is "12%" and 125 "12.5%".
std::string percentOfTenths(int tenths);

/// Replaces the last '%' of a skill's markup by a segment that shows the figure.
std::string withFigure(std::string_view markup, double figure);

}  // namespace kiv
