#pragma once

#include "core/ids.h"
#include "core/system.h"
#include "engine/scene/node.h"

namespace kiv {

/// The partner team page: the four battle slots over the idle and the summonable partners.
NodePtr CreateTeamPartnerGoOutNewLayer();
/// The partner collection page.
NodePtr CreateTeamPartnerScene();
/// The popup that changes the deployed partners before a battle. It dispatches "show3D" as it closes.
NodePtr CreateTeamPartnerGoOutLayer();

/// One partner's details. For a partner that is not owned, `partner` is none and `card` its `initialCard`.
/// It borrows its cameras from the scene of `parent`. Closing it sets the scene type to `restore`.
NodePtr CreateTeamPartnerDetailsNew(Node& parent, PartnerDbid partner, CardKeyUid card, SceneType restore);
/// Opens the details of an owned partner over the running scene.
void showPartnerDetails(PartnerDbid partner);

enum class PartnerTileMode { Owned = 1, PiecesShort = 2, Summonable = 3, Highlighted = 4 };
enum class PartnerTileTouch { Inert, Tappable };

/// A partner's tile, 60 points square around its origin. One that is not owned has its pieces line below that.
NodePtr CreateKivCardAttack(PartnerTileMode mode, PartnerDbid partner, PartnerId kind, PartnerTileTouch touch);
NodePtr CreateKivCardEnhance(PartnerTileMode mode, PartnerDbid partner, PartnerId kind, PartnerTileTouch touch);
NodePtr CreateKivCardDisturb(PartnerTileMode mode, PartnerDbid partner, PartnerId kind, PartnerTileTouch touch);
NodePtr CreateKivCardVs(PartnerTileMode mode, PartnerDbid partner, PartnerId kind, PartnerTileTouch touch);
/// The inert tile of an owned partner, by the creator of its type; none if it has no type.
NodePtr createPartnerTile(PartnerDbid partner, PartnerTileMode mode = PartnerTileMode::Owned);

/// A partner's row of a one-key result. Rows alternate between `side` 1 and 2.
NodePtr CreatePartnerAkeyUpAtt(int side, PartnerDbid partner, int oldLevel, int newLevel, int cap);

enum class SelectionGlow { Partner = 1, Equipment = 2 };
/// The glow under a selected tile or equipment cell.
NodePtr CreatePartnerEquipLight(SelectionGlow kind);

enum class TeamHint { Partners = 1, Skills = 2 };
/// A one-line hint, around its origin.
NodePtr createPartnerGoOutMarquee(TeamHint kind);

/// The type filter, and the hint line of the partner lists.
NodePtr CreateTeamPartnerScreen();
NodePtr createTeamPartnerMarquee();
/// Feeds candies to a partner.
NodePtr CreateTeamPartnerLevelUp(PartnerDbid partner);
/// The one-key level-up planner of the deployed partners.
NodePtr CreateTeamPartnerAkeyUpTip();

enum class PartnerStepKind { Advance = 1, StarUp = 2 };
/// Asks before an advance or a star-up, sends it, and gives way to its result once it is granted. It dispatches
/// "show_card_3d" as it closes.
NodePtr CreatePartnerStarTips(PartnerDbid partner, PartnerStepKind kind);
/// The result of a granted advance: the figures of the advance level before it and of the one reached.
NodePtr CreateTeamPartnerAdvanceSucce(PartnerDbid partner);
/// The result of a granted star-up: the stars before it and after, and the attribute that it raised.
NodePtr CreateTeamPartnerStarSucce(PartnerDbid partner);

}  // namespace kiv
