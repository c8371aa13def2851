/*
 * Draws the parts that two partner detail screens share, writing to the outlets of the sheet
 * passed in. Nothing is remembered here, so a screen must call again after a change. An empty
 * partner id stands for a partner not owned, and the card then says what to show. The last two
 * functions leave the sheet's contents alone: one deploys, the other switches to the demonstration
 * scene.
 */
#include "client/partners/detail_sheet.h"

#include "client/partners/partner_rules.h"
#include "client/partners/partner_tile.h"
#include "client/screen.h"
#include "client/widgets/cost_labels.h"
#include "client/widgets/experience_bar.h"
#include "client/widgets/icons.h"
#include "client/widgets/rich_text.h"

namespace kiv {

int sheetLevel(PartnerDbid partner) { return partner ? kivDocInfo->GetCardLevel(partner) : 1; }
int sheetAdvance(PartnerDbid partner) { return partner ? kivDocInfo->GetCardIntensify(partner) : 0; }

void showSheetMarkup(Node& holder, const std::string& markup, float width) {
    RichText& text = holder.setChild(createRichText(markup, width));
    text.setAnchor({0, 1});
    text.setPosition({0, holder.size().height});
}

void drawSheetTitle(Layout& sheet, PartnerDbid partner, CardKeyUid card) {
    const int star = kivDocInfo->GetCardStar(card);
    // A star count out of range is shown as 1, not moved to the nearest end: if `topPartnerStar`
    // were 5, 6 would stay 6 but 7 would become 1.
    showPartnerStars(sheet, "Star", star < 1 || star > topPartnerStar + 1 ? 1 : star);
    sheet.label("labelPartnerName").setText(kivDocInfo->GetCardName(card));
    showAdvanceBadge(sheet.node("nodeIntensify"), sheetAdvance(partner));
}

void drawSheetLevel(Layout& sheet, PartnerDbid partner, CardKeyUid card) {
    if (partner) selectOwnCharacter();
    const int level = sheetLevel(partner);
    // A partner not owned is measured as level 1 against the player's highest level.
    const int cap = partner ? GlobalPartnerMaxLevel(partner) : kivPlayerInfo->getHighestLevel();
    const bool atCap = level >= cap;
    sheet.label("txtCurrentLevel").setText(level);
    sheet.label("txtSumLevel").setText(cap);

    const int exp = partner ? kivDocInfo->GetCardExp(partner) : 0;
    const int need = kivDocInfo->GetPartnerLevelExp(kivDocInfo->GetCardType(card), level);
    sheet.label("txtExp").setText(format("%d/%d", exp, need));
    // Below the cap an owned partner shows the figures and the moving bar, at the cap the full bar
    // alone. One not owned gets neither bar, but still the figures while level 1 is below the cap.
    sheet.node("txtExp").setVisible(!atCap);
    sheet.bar("nodeBarLevel").setPercent(barPoint({level, exp}, need).percent);
    sheet.node("nodeBarLevel").setVisible(partner && !atCap);
    sheet.node("SpriteBarLevel").setVisible(partner && atCap);
}

void drawSheetAdvanceCosts(Layout& sheet, PartnerDbid partner, CardKeyUid card) {
    const int advance = sheetAdvance(partner);
    const bool atTop = advance >= topPartnerAdvance;
    sheet.node("labelIntMax").setVisible(atTop);
    if (!partner) kivDocInfo->SpriteNormalToGray(sheet.node("spriteIntensify"));
    for (int place = 1; place <= partnerAdvanceMaterials; ++place) {
        const auto outlet = [place](std::string_view name) { return format("%s%d", name, place); };
        // Outlets count from 1 and costs from 0, so `NodeCost1` shows cost 0. `cost.x` is the
        // item, and 0 means that this place needs no material.
        const Pair cost = kivDocInfo->GetPartnerIntensifyCost(kivDocInfo->GetPartnerId(card), advance, place - 1);
        for (const char* name : {"NodeCost", "NodeCostBg", "labelCost"})
            sheet.node(outlet(name)).setVisible(cost.x != 0);
        sheet.button(outlet("btncost")).setEnabled(cost.x != 0);
        if (cost.x == 0) continue;

        // The item travels in the tag, from which the press handler learns what to look up.
        sheet.button(outlet("btncost")).setTag(cost.x);
        setPicture(sheet.node(outlet("NodeCost")), kivDocInfo->GetItemIcon(cost.x));
        setPicture(sheet.node(outlet("NodeCostBg")), "ic_icon_under_black.png");
        showHeldAgainstCost(sheet.label(outlet("labelCost")), cost);
    }
}

void deployFromDetails(PartnerDbid partner) {
    playSound("UI_choice");
    // Taken after the deployment, the snapshot could already hold the new attributes, and no
    // change would show.
    kivPlayerInfo->setPlayerAttribute();
    deployPartner(partner);
}

void demonstratePartnerSkill(Layout& screen, PartnerDbid partner) {
    playSound("UI_click_pop");
    const PartnerType slot = orAttack(partnerType(partner));
    globals.PartnerSkillDbid = partner;
    // Must precede `setPartner`, which overwrites the slot; afterwards the partner that stood
    // there could no longer be read from it.
    globals.NowPartnerDbid = lineup().partner(slot);
    lineup().setPartner(slot, partner);
    // Keeps a second press from starting the demonstration again before the scene has changed.
    screen.ignorePresses(true);
    director().replaceScene(gameCore->createTalDemoScene(demoTypeOf(slot), lineup().getCurrentPlayerRole()));
}

}  // namespace kiv
