#pragma once

#include <string>
#include <string_view>

#include "core/ids.h"
#include "engine/layout/layout.h"

namespace kiv {

/// The user flags of a match scene's two cameras.
inline constexpr int matchBackgroundCamera = 1;
inline constexpr int matchForegroundCamera = 2;

/// Whether the player has invited anyone to the fight of `DefaultCastleId`.
bool isInvitingMatch();

/// Shows one of the outlets `spriteRed`, `spriteBlue` and `spriteYellow`, each with that ending, for a class.
void showClassColour(Layout& layout, RoleId role, std::string_view ending = {});

enum class OtherName { AsGiven, Expanded };
/// Fills the other side's card (`playerOtherName`, `OtherLevel`, `OtherValue`, `node3DOtherModel`) with the summoning
/// and whoever the player getters are switched to, which they then stay; the figure fades in. Its emblem is the
/// caller's. A raised figure stands among the card's parts, else behind them.
void fillOtherCard(Layout& card, OtherName naming, bool raised);

/// The card of the character being played.
NodePtr CreateMapBattleMatchOwn();

enum class PartnerSlot { Searching = 1, NoPartner = 2, Found = 3 };
/// The other side of the match. `Found` leaves the player getters switched to the partner.
NodePtr CreateMapBattleMatchRein(PartnerSlot state);

NodePtr createMapBattleMatchMarquee();
/// Kind 2 announces a duel, any other a joint fight.
NodePtr createMapBattleMatchWord(int kind);

}  // namespace kiv
