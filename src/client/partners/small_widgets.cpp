/*
 * Builds three small parts of the partner screens: a row of a one-key result, a selection glow and
 * a hint line. Each creator loads a layout, starts the timeline its argument selects, fills the
 * outlets and hands the node over, keeping no state.
 */
#include "client/partners/partner_rules.h"
#include "client/partners/partner_tile.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/level_change.h"

namespace kiv {

NodePtr CreatePartnerAkeyUpAtt(int side, PartnerDbid partner, int oldLevel, int newLevel, int cap) {
    auto row = playing("PartnerAkeyUpAtt", side == 2 ? "Up2" : "Up1");
    row->label("labelUp1Max").setText(language(5501));
    // A row of another side stands empty.
    if (side != 1 && side != 2) return row;
    showLevelChange(row->label("labelLevel1"), row->label("labelLevel2"), row->label("labelUp1Max"), oldLevel, newLevel,
                    cap);
    // `orAttack` turns an unknown type into attack, because `createTileOfType` would return null
    // for it and the row would have no tile.
    row->node("nodeCard")
        .setChild(createTileOfType(orAttack(partnerType(partner)), PartnerTileMode::Owned, partner,
                                   partnerKind(partner), PartnerTileTouch::Inert));
    return row;
}

NodePtr CreatePartnerEquipLight(SelectionGlow kind) {
    auto glow = makeNode<Layout>("PartnerEquipLight");
    if (kind == SelectionGlow::Partner) glow->play("normal");
    if (kind == SelectionGlow::Equipment) glow->play("equip");
    glow->node("nodeup").setChild(CreateTeamMainGeneralLight());
    return glow;
}

// A kind that is neither hint leaves the label's text as the layout has it.
NodePtr createPartnerGoOutMarquee(TeamHint kind) {
    auto hint = playing("PartnerGoOutMarquee", "normal");
    if (kind == TeamHint::Partners) hint->label("labelMarquee").setText(language(5116));
    if (kind == TeamHint::Skills) hint->label("labelMarquee").setText(language(5701));
    return hint;
}

}  // namespace kiv
