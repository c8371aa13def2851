/*
 * Shows the model's selected good and its price, and lets the player step the count where the
 * table allows it. The buttons change the model first and updateView then draws from it, so the
 * dialog keeps no count of its own. A good must stay selected while the dialog is open, since the
 * row is used without a test for null. Yes only runs the callback, which decides whether the
 * dialog goes.
 */
#include "client/mvc/modules/shop/view/shopBuyView.h"

#include "client/mvc/modules/shop/view/shopItemView.h"
#include "client/screen.h"
#include "client/widgets/controls.h"

namespace kiv {
namespace {

constexpr int questionMarks = 5;
/// By `AttrKind`, from 1.
constexpr std::array mainAttributeIcons{"spritePD", "spriteMD", "spriteDPD", "spriteDMD",
                                        "spriteTD", "spriteHP", "spriteFD"};

}  // namespace

shopBuyView::shopBuyView(shopModel& model, std::function<void()> confirm) : Dialog("ShopBuy"), model_(model) {
    const ShopRow& row = *model.getCurShopItemData();
    const bool several = sellsSeveral(model.type());
    const bool equipment = row.itemType == ItemType::Equipment;

    node("nodeStepper").setVisible(several);
    label("lblBuyNumWord").setVisible(!several);
    label("lblBuyNumWord").setText(format(language(5374), model.getBuyNum()));
    fillItemBox(nested("itemBox"), row);
    node("lblPropGot").hide();
    label("lblStrGotNum").setText(format(language(5373), row.itemAmount));
    label("lblName").setText(row.itemName);
    label("lblDes").setText(row.des);
    node("lblDes").setVisible(!equipment);
    node("nodeBuyNum").setVisible(!equipment);
    node("nodeEquip").setVisible(equipment);
    if (equipment) showEquipment(EquipId(row.itemId));
    reflow();
    showPrice(row);
    updateView();

    stepWhileHeld(button("btnAdd"), [this] { onClickAdd(); });
    stepWhileHeld(button("btnMinus"), [this] { onClickMinus(); });
    bind("onClickYes", std::move(confirm));
    bind("onClickNo", [this] { dismissAtOnce(); });
    bind("pressedClose", [this] { dismissAtOnce(); });
}

void shopBuyView::onClickAdd() {
    // At its bound the model refuses the step, and nothing needs drawing.
    if (model_.addBuyNum()) updateView();
}

void shopBuyView::onClickMinus() {
    if (model_.minusBuyNum()) updateView();
}

void shopBuyView::showPrice(const ShopRow& row) {
    const bool gold = row.moneyType == item::gold;
    play(gold ? "Approach2" : "Approach");
    node("coinNode").setVisible(gold);
    node("daimondNode").setVisible(!gold);
    // One price shows one currency's icon: the token's for the token, the diamond's for any other.
    node("sp_normal_gold0001").setVisible(row.moneyType == tokenCurrency);
    node("sp_normal_diamond").setVisible(row.moneyType != tokenCurrency);
    showShopCurrency(sprite("sp_normal_diamond"), model_.type());
}

void shopBuyView::showEquipment(EquipId equipment) {
    const int star = kivDocInfo->GetLocalEquipStar(equipment);
    // One mark stands for each star above the first: 4 stars show 3 marks and 6 show 5. Below 2
    // stars or above 6 there are no marks, and labelTip appears instead.
    const int marks = star >= 2 && star - 1 <= questionMarks ? star - 1 : 0;
    label("labelMayTrr").setVisible(star != 0);
    label("labelMayTrr").setText(format("随机X%d", star - 1));
    node("labelTip").setVisible(marks == 0);
    for (int mark = 1; mark <= questionMarks; ++mark) node(format("Question%d", mark)).setVisible(mark <= marks);

    const AttrValue main = kivDocInfo->GetEquipMainAttributeByUid(equipment);
    int kind = 0;
    // The kind is matched by counting from 1, so the order of the array matters; a kind outside 1
    // to 7 hides all the icons.
    for (const char* icon : mainAttributeIcons) node(icon).setVisible(++kind == raw(main.kind));
    label("labelTrrNum").setText(static_cast<int>(std::floor(main.value)));
}

void shopBuyView::updateView() {
    const ShopRow& row = *model_.getCurShopItemData();
    label("lblBuyNum").setText(model_.getBuyNum());
    // The choice of label has to agree with showPrice, which shows the coin node for gold and the
    // diamond node otherwise. The amount is the total for the chosen count.
    label(row.moneyType == item::gold ? "lblCoinNum" : "lblDiamondNum").setText(row.buyNeedMoney);
}

}  // namespace kiv
