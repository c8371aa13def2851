/*
 * Draws one good as a cell. init chooses a face by table, label, sold-out state and currency,
 * plays its timeline and fills its labels, then sets the currency icon, the name and the item box.
 * It can run again on a cell already drawn, as the page does after a purchase. The item box and
 * the currency picture are drawn by free functions that the buy dialog uses too.
 */
#include "client/mvc/modules/shop/view/shopItemView.h"

#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr int boxIconTag = 1;
constexpr int boxCountTag = 3;
constexpr int boxButtonTag = 4;

/// One look of a cell: its timeline, and the labels that it shows.
struct Face {
    std::string_view timeline;
    std::string_view price;
    std::string_view note = {};
};

/// Each look comes in two, for gold and for any other currency.
struct Faces {
    Face gold;
    Face other;
};

constexpr Faces plain{{"normal", "goldNum_normal"}, {"normal", "diaNum_normal"}};
constexpr Faces promotion{{"Promotion1", "goldNum_promotion1", "orginPrice_Promotion1"},
                          {"Promotion2", "diamondNum_promotion2", "orginPrice_Promotion2"}};
constexpr Faces limited{{"Limited1", "goldNum_Limited1", "leftNum_Limited1"},
                        {"Limited2", "diamondNum_Limited2", "leftNum_Limited2"}};
constexpr Faces soldOut{{"SoldOut1", "goldNum_SoldOut1"}, {"SoldOut2", "diamondNum_SoldOut2"}};

}  // namespace

shopItemView::shopItemView(const ShopRow& row, ShopTableId table) : baseView("ShopSaleCommodity", Place::AsLaidOut) {
    init(row, table);
}

void shopItemView::init(const ShopRow& row, ShopTableId table) {
    const bool normalShop = table == shopTable::normal;
    const bool gold = row.moneyType == item::gold;
    const bool token = row.moneyType == tokenCurrency;
    const auto show = [&](const Face& face, int price, const std::string& note = {}) {
        play(face.timeline);
        // Both plain price labels are hidden before the face's own is shown, because for a plain
        // face that label is one of the two; the other order would hide it again.
        node("goldNum_normal").hide();
        node("diaNum_normal").hide();
        label(face.price).show();
        label(face.price).setText(price);
        if (!face.note.empty()) label(face.note).setText(note);
    };
    const auto byCurrency = [&](const Faces& faces) { return gold ? faces.gold : faces.other; };

    if (!normalShop) {
        // Outside the normal shop the row's label plays no part. The price is buyNeedMoney, which
        // for a market row just read is the list price.
        show(byCurrency(row.isSoldOut ? soldOut : plain), row.buyNeedMoney);
        for (const char* cover : {"spGray1", "spGray2", "sp_soldout_cu1", "sp_soldout_cu2"}) node(cover).hide();
    } else if (row.shopLabel == ShopLabel::Promotion) {
        // The discounted price is the main figure and the list price goes into the note: 250 at 8
        // tenths shows 200, with 250 beside the caption.
        show(byCurrency(promotion), row.realPrice, language(5392) + format("%d", row.moneyNum));
    } else if (row.shopLabel != ShopLabel::Limited) {
        // The token takes the gold price label here, but keeps its own icon below.
        show(gold || token ? plain.gold : plain.other, row.moneyNum);
    } else if (row.isSoldOut) {
        show(byCurrency(soldOut), row.realPrice);
    } else {
        // What is left, not what was bought: a count of purchases made under "Left:" reads as the wrong number.
        show(byCurrency(limited), row.realPrice, format("%d", row.leftNum));
    }

    node("sp_normal_gold").setVisible(gold);
    node("sp_normal_gold0001").setVisible(token);
    node("sp_normal_diamond").setVisible(!gold && !token);
    showShopCurrency(sprite("sp_normal_diamond"), table);
    label("shopName").setText(row.itemName);
    fillItemBox(nested("itemBox"), row);
}

void fillItemBox(Layout& box, const ShopRow& row) {
    // The box must hold a Button and a Label under these tags; a child of another type makes the
    // cast throw.
    dynamic_cast<Button&>(*box.childByTag(boxButtonTag)).setEnabled(false);
    Label& count = dynamic_cast<Label&>(*box.childByTag(boxCountTag));
    count.setText(row.itemNum);
    box.sprite("spFrame").setPicture(itemFrame(row.itemId));
    // A box can be filled more than once, so the earlier icon goes first, or the two would lie on
    // top of each other.
    box.removeChildByTag(boxIconTag);
    if (!kivDocInfo->LoadSpritePlist(row.itemIconName)) return;

    const bool equipment = row.itemType == ItemType::Equipment;
    count.setVisible(!equipment);
    box.node("spFrame").setVisible(!equipment);
    NodePtr icon = equipment ? CreateShowEquipIcon(EquipId(row.itemId)) : makeNode<Sprite>(row.itemIconName);
    icon->setPosition(box.size().center());
    // At -1 the icon is drawn behind those children of the box whose z is 0 or more.
    box.add(std::move(icon), -1, boxIconTag);
}

// Changes only the picture; callers decide whether the sprite is visible. For the remaining tables
// the picture stays as it is.
void showShopCurrency(Sprite& diamond, ShopTableId table) {
    if (shopTable::isVersus(table)) diamond.setPicture("icon_vs_dragon.png");
    if (table == shopTable::vip) diamond.setPicture("icon_Vshop_02.png");
}

}  // namespace kiv
