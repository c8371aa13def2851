/*
 * Answers the creators of the partner pages, popups, tiles and small widgets with a bare node that
 * has no layout, children or handlers. The arguments are unnamed because none is read, and no game
 * state is touched. A caller can add the result to its scene as usual, but nothing appears and no
 * event comes from it.
 */
#include "client/partners/partners.h"

namespace kiv {

NodePtr CreateTeamPartnerGoOutNewLayer() { return makeNode<Node>(); }
NodePtr CreateTeamPartnerScene() { return makeNode<Node>(); }
NodePtr CreateTeamPartnerGoOutLayer() { return makeNode<Node>(); }
NodePtr CreateTeamPartnerDetailsNew(PartnerDbid, CardKeyUid, SceneType) { return makeNode<Node>(); }
NodePtr CreateKivCardAttack(PartnerTileMode, PartnerDbid, PartnerId, PartnerTileTouch) { return makeNode<Node>(); }
NodePtr CreateKivCardEnhance(PartnerTileMode, PartnerDbid, PartnerId, PartnerTileTouch) { return makeNode<Node>(); }
NodePtr CreateKivCardDisturb(PartnerTileMode, PartnerDbid, PartnerId, PartnerTileTouch) { return makeNode<Node>(); }
NodePtr CreateKivCardVs(PartnerTileMode, PartnerDbid, PartnerId, PartnerTileTouch) { return makeNode<Node>(); }
NodePtr createPartnerTile(PartnerDbid, PartnerTileMode) { return makeNode<Node>(); }
NodePtr CreatePartnerAkeyUpAtt(int, PartnerDbid, int, int, int) { return makeNode<Node>(); }
NodePtr CreatePartnerEquipLight(SelectionGlow) { return makeNode<Node>(); }
NodePtr createPartnerGoOutMarquee(TeamHint) { return makeNode<Node>(); }

}  // namespace kiv
