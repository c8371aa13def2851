/*
 * Draws one row of the exchange page from an ExchangeRow, and offers the drawing of goods and cost
 * icons to the exchange dialog as well. A cell can be filled again with another row, so init first
 * hides or resets what depends on the row and then shows what the new one needs. The icon helpers
 * likewise clear what an earlier call placed.
 */
#include "client/mvc/modules/shopExchange/view/shopExchangeItemView.h"

#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr float goodsScale = 0.8f;
constexpr int costPlaces = 3;
constexpr int fewestStarsShown = 3;
constexpr int mostStarsShown = 6;

void playStars(Layout& cell, int stars) {
    // Under 3 nothing is played, and higher values stop at 6: a value of 7 plays "6Star".
    if (stars < fewestStarsShown) return;
    cell.play(format("%dStar", std::min(stars, mostStarsShown)));
}

}  // namespace

void showExchangeGoods(Node& holder, const ExchangeRow& row, bool touchable) {
    holder.removeChildren();
    NodePtr icon;
    if (exchange::isSkillTable(row.type)) {
        if (kivDocInfo->LoadSpritePlist(row.itemIconName)) icon = makeNode<Sprite>(row.itemIconName);
    } else if (row.itemType == ItemType::Equipment) {
        icon = CreateShowEquipIcon(EquipId(row.itemId));
    } else {
        icon = CreateDropIcon(descriptorOf(row.itemId), {.count = format("%d", row.itemNum), .touchable = touchable});
    }
    // A skill picture that fails to load leaves no icon, and the holder stays empty.
    if (!icon) return;
    icon->setScale(goodsScale);
    holder.add(std::move(icon));
}

void showCostIcon(Sprite& icon, const ExchangeCost& cost) {
    Node& place = *icon.parent();
    place.removeChildByTag(exchangeCostIconTag);
    // An earlier equipment cost may have hidden this sprite.
    icon.show();
    if (cost.itemType == ItemType::Equipment) {
        icon.hide();
        NodePtr piece = CreateShowEquipIcon(EquipId(cost.type));
        piece->setPosition(icon.position());
        // Fits the piece to the width of the icon it covers: 60 wide over a piece of 120 gives a
        // scale of 0.5.
        piece->setScale(icon.size().width / piece->size().width);
        place.add(std::move(piece), icon.zOrder(), exchangeCostIconTag);
    } else if (kivDocInfo->LoadSpritePlist(cost.itemIconName)) {
        icon.setPicture(cost.itemIconName);
    }
}

shopExchangeItemView::shopExchangeItemView(const ExchangeRow& row, ShopTableId table)
    : baseView("ShopExchange", Place::AsLaidOut) {
    init(row, table);
}

void shopExchangeItemView::init(const ExchangeRow& row, ShopTableId table) {
    stopTimeline();
    // playStars plays nothing for low values, so the cell goes back to "normal" before each fill.
    play("normal");
    for (int place = 1; place <= costPlaces; ++place) node(format("nodeExchangeProp%d", place)).hide();

    const bool skill = exchange::isSkillTable(table);
    for (const char* status : {"spMask", "spTagMask", "spBought", "spLimit"}) node(status).hide();
    if (skill) {
        node("spLimit").show();
        for (const char* status : {"spMask", "spTagMask", "spBought"}) node(status).setVisible(row.spent());
    }
    // A spent row counts as closed in any table, though only skill tables show the bought marks
    // above.
    const bool open = row.bEnoughExchange && !row.spent();
    node("spCouldExchange").setVisible(open);
    node("nodeCouldExchange").setVisible(open);
    node("spNoExchange").setVisible(!open);

    label("lblPropName").setText(row.itemName);
    showExchangeGoods(node("nodeEquip"), row, false);
    if (!skill) playStars(*this, row.itemType == ItemType::Equipment ? row.equipStar : row.color);

    int place = 0;
    // Takes every cost in slot order, currencies included, and leaves out those beyond the third
    // place.
    for (const ExchangeCost& cost : row.propTb2) {
        if (++place > costPlaces) break;
        node(format("nodeExchangeProp%d", place)).show();
        label(format("lblPropNum%d", place)).setText(format("%d", cost.needNum));
        showCostIcon(sprite(format("spProp%d", place)), cost);
    }
}

}  // namespace kiv
