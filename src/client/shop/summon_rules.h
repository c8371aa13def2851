#pragma once

#include <string>

#include "core/summons.h"
#include "engine/scene/node.h"

namespace kiv {

inline constexpr ItemId singleTicket = item::summonTickets.first;
inline constexpr ItemId tenTicket = item::summonTickets.last;

/// The tutorial's lesson: a draw from each chest, and then the way back.
namespace summonStep {
inline constexpr TutorialFlag goldDraw = 5;
inline constexpr TutorialFlag diamondDraw = 6;
inline constexpr TutorialFlag afterDraws = 7;
}  // namespace summonStep

/// A draw as it is on offer now.
struct SummonOffer {
    SummonKind kind = SummonKind::None;
    SummonTimer chest = SummonTimer::Gold;
    int count = 1;
    ItemId ticket = 0;  ///< What pays in the place of a price.
    int price = 0;      ///< In the chest's currency.
    bool free = false;
};

/// A kind at its full price.
SummonOffer listedOffer(SummonKind kind);
/// What a button of the summon page offers: a held ticket first, then an open free draw, then the price.
SummonOffer currentOffer(SummonTimer chest, int count);
/// What the draw scene offers after a draw of that kind.
SummonOffer againOffer(SummonKind drawn);
std::string priceText(const SummonOffer& offer);

enum class SummonCheck { Go, BagFull, GoldShort, DiamondsShort };
SummonCheck checkSummon(const SummonOffer& offer);
/// False, with the player told why and any dialog added to `parent`, when the draw cannot be made.
bool passesSummonCheck(const SummonOffer& offer, Node& parent);

/// Sends the draw and remembers it, since its reply does not say what it answers.
void sendSummon(const SummonOffer& offer);
/// Of kind `None` before the first.
SummonOffer lastSummonSent();

/// The scene that opens the chest for the draw just made, and shows its results.
ScenePtr createSummonCardScene(SummonKind kind);
NodePtr createSummonResults(SummonKind kind);

}  // namespace kiv
