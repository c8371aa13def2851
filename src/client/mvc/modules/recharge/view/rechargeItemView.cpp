/*
 * Draws one recharge row into a cell whose layout depends on the tab. The constructor draws it
 * once, and `rechargeView` calls `init` on the same cell after a purchase. So `init` has to set
 * each mark to shown or hidden, not just show it, or marks of the earlier state would remain.
 */
#include "client/mvc/modules/recharge/view/rechargeItemView.h"

#include "client/screen.h"
#include "client/widgets/rich_text.h"

namespace kiv {

rechargeItemView::rechargeItemView(const RechargeRow& row, RechargeTab tab)
    : baseView(tab == RechargeTab::Normal ? "ShopSaleDiamond" : "RechargeSaleInfo", Place::AsLaidOut), tab_(tab) {
    init(row);
}

void rechargeItemView::init(const RechargeRow& row) {
    label("lblName").setText(row.name);
    // If the picture cannot be loaded, the sprite keeps the one it has.
    if (kivDocInfo->LoadSpritePlist(row.icon)) sprite("spIcon").setPicture(row.icon);
    showBonus(row.bonusName);
    label("lblPrice").setText(priceText(row));
    label("lblPrice").setColor(*g_colorType(1));

    const bool counted = row.buylimittime == RechargeLimit::Count;
    node("spLimit").setVisible(counted);
    node("sp_recommend").setVisible(row.buylimittime == RechargeLimit::FirstBonus);
    node("spBgAlpha").setVisible(holdsCard(row));
    // A held card gets both this mark and the one above; a row bought for good gets only this one.
    node("spBought").setVisible(holdsCard(row) || boughtForGood(row));

    if (tab_ == RechargeTab::Normal) {
        // The two cards show no diamond number.
        label("lblDiaNum").setVisible(row.itemId != item::monthCard && row.itemId != item::foreverCard);
        label("lblDiaNum").setText(row.itemNum);
        if (row.itemId == item::foreverCard) label("lblTips").setText(language(5494));
    } else {
        const bool gift = tab_ == RechargeTab::Gift;
        node("spBgRed").setVisible(!gift);
        // A gift is green if its purchases are counted and blue otherwise; an offer is red and
        // gets none of the gift marks.
        node("spBgGreen").setVisible(gift && counted);
        node("spBgBlue").setVisible(gift && !counted);
        node("spBgGreenAlpha").setVisible(gift && atCountLimit(row));
        node("spSoldOut").setVisible(gift && atCountLimit(row));
        node("spBgBlueAlpha").setVisible(gift && boughtForGood(row));
    }
    play("1");
}

void rechargeItemView::showBonus(const std::string& markup) {
    const Node& place = node("lblGive");
    // Takes away the line of the previous drawing, which would otherwise stay under the new one.
    place.parent()->removeChildByTag(g_viewTag::generalTag);
    Node& line = place.parent()->add(createRichText(markup, 0, true), 0, g_viewTag::generalTag);
    line.setAnchor({0, 0.5});
    line.setPosition(place.position() - Vec2{line.size().width / 2, 0});
}

}  // namespace kiv
