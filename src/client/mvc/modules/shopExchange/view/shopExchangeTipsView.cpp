/*
 * Shows the selected row in a dialog where the player sets a count and confirms the exchange. The
 * model holds the count, the one-key switch and the plan; the buttons change these and then
 * redraw. init draws the figures for direct payment, and in one-key mode planAndShow writes the
 * plan's figures over them, so it has to run after init. Yes sends either the direct request or
 * the plan, according to the switch.
 */
#include "client/mvc/modules/shopExchange/view/shopExchangeTipsView.h"

#include "client/map/map.h"
#include "client/mvc/modules/shopExchange/view/shopExchangeItemView.h"
#include "client/screen.h"
#include "client/widgets/controls.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/rich_text.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr LanguageId ownedText = 5373;
constexpr LanguageId hintText = 5540;
constexpr LanguageId secondHintText = 5541;
constexpr LanguageId oneKeyText = 5750;
constexpr LanguageId notInOneKeyText = 5757;
constexpr TutorialFlag yesStep = 54;
constexpr TutorialFlag yesSetsFlag = 57;
constexpr int materialPlaces = 3;
constexpr float twoMaterialsApart = 30;
constexpr int detailZ = 999;
constexpr int sourceZ = 9999;
constexpr int richTextTag = 9201;

constexpr Color white{255, 255, 255};
constexpr Color red{255, 0, 0};

/// Puts a rich text where a label stands, in place of the one that an earlier fill put there.
void replaceWithRichText(Label& label, std::string_view text) {
    Node& parent = *label.parent();
    // The tag is shared by everything under the parent, so two labels there could not both be
    // replaced: the second would take away the first one's text.
    parent.removeChildByTag(richTextTag);
    std::unique_ptr<RichText> rich = createRichText(text);
    rich->setAnchor(label.anchor());
    rich->setPosition(label.position());
    parent.add(std::move(rich), label.zOrder(), richTextTag);
}

}  // namespace

shopExchangeTipsView::shopExchangeTipsView(shopExchangeModel& model) : Dialog("ShopExchangeTips"), model_(model) {
    // Draws the direct figures first; entering the scene may then switch to the plan.
    init(model_.getCurExchangeNum());

    bind("pressedExchangeTipsNo", [this] { dismissAtOnce(); });
    bind("onClickTipsClose", [this] { dismissAtOnce(); });
    bind("onClickExchangeAll", [this] { onClickExchangeAll(); });
    bind("onClickEquip", [this] { onClickEquip(); });
    bind("onClickMax", [this] { onClickMax(); });
    for (int place = 1; place <= materialPlaces; ++place) {
        // The place is captured by value, as the loop variable is gone by the time a button is
        // pressed.
        bind(format("pressedExchangeProp%d", place), [this, place] { onClickProp(place); });
    }
    bind("pressedExchangeTipsYes", [this] { onClickYes(); });
    // In one-key mode the count comes from the plan and cannot be stepped. The first callback of
    // each button then does nothing, and the one made here tells the player why.
    const auto refuseInOneKey = [this](bool up) {
        return [this, up] {
            if (model_.isExchangeAll()) return createGeneralTextTips(language(notInOneKeyText));
            step(up);
        };
    };
    stepWhileHeld(
        button("btnMinus"),
        [this] {
            if (!model_.isExchangeAll()) step(false);
        },
        refuseInOneKey(false));
    stepWhileHeld(
        button("btnAdd"),
        [this] {
            if (!model_.isExchangeAll()) step(true);
        },
        refuseInOneKey(true));

    listen(event::maxGuideInfo, [] { globals.guideLayer.remove(); });
    // Clears the shared handle when the dialog goes, so that it no longer refers to the guide
    // layer.
    onExit([] { globals.guideLayer = {}; });
    onEnter([this] {
        const ExchangeRow& row = model_.getItemData();
        // Leaves rows that can be paid directly, and rows that cannot be paid at all. What remains
        // is a stone that is short of a cost but passed the chain check.
        if (row.bEnoughExchangeNormal || !row.bEnoughExchange) return;
        // Only the chain can pay for this stone, so the dialog offers it at once.
        model_.setIsExchangeAll(true);
        button("btnExchangeAll").setSelected(true);
        planAndShow();
    });
}

void shopExchangeTipsView::refresh() {
    init(model_.getCurExchangeNum());
    // The direct figures would show one price while Yes sends the dearer plan.
    if (model_.isExchangeAll()) planAndShow();
}

void shopExchangeTipsView::planAndShow() {
    model_.exchangeAll();
    const std::optional<int> count = model_.plan().count;
    // No count means that the gold ran out before the target was reached; the direct figures stay
    // on show.
    if (!count) return;
    // A count of 0 is not stored, so the model keeps its earlier one while the preview shows 0/0.
    if (*count > 0) model_.setCurExchangeNum(*count);
    AllExchangePreview();
}

void shopExchangeTipsView::init(int count) {
    const ExchangeRow& row = model_.getItemData();
    const bool skill = exchange::isSkillTable(row.type);
    label("lblStrHint1").setText(language(hintText));
    label("lblStrHint2").setText(language(secondHintText));
    node("lblStrHint1").hide();
    node("lblStrHint2").hide();
    if (Node* hint = find("nodeHint")) {
        hint->removeChildren();
        std::unique_ptr<RichText> rich = createRichText(language(hintText), hint->size().width, true);
        rich->setAnchor({0.5, 0.5});
        rich->setPosition(hint->size().center());
        hint->add(std::move(rich));
    }

    label("lblBuyNum").setText(format("%d/%d", count, row.maxExchangeNum));
    label("lblAllExchange").setText("");
    // Only a stone row puts this text back further down, so the one from an earlier fill has to go
    // for every row.
    label("lblAllExchange").parent()->removeChildByTag(richTextTag);
    node("btnExchangeAll").hide();
    node("nodeBtn").setVisible(!skill);
    const bool stone = exchange::isStoneTable(row.type);
    node("nodeAllExchange").setVisible(stone);
    reflow();
    if (stone) {
        replaceWithRichText(label("lblAllExchange"), language(oneKeyText));
        node("btnExchangeAll").show();
    }

    showCurrency(row, count);
    label("lblName").setText(row.itemName);
    label("lblStrGotNum").setText(format(language(ownedText), row.itemAmount));
    node("labelLocalNum").hide();
    showExchangeGoods(node("nodeEquip"), row, true);
    showMaterials(row, count);
}

void shopExchangeTipsView::showCurrency(const ExchangeRow& row, int count) {
    node("nodeCurrency").setVisible(row.has_currency);
    if (!row.has_currency) return;
    node("spGold").setVisible(row.moneyType == item::gold);
    node("spDiamond").setVisible(row.moneyType == item::diamonds);
    Label& value = label("lblValue");
    // With a count the price is for all of it: 900 held, 200 each and a count of 3 read "900/600".
    // At 0 the price of one is shown, so 150 held reads "150/200" in red.
    if (count != 0) {
        value.setText(format("%d/%d", row.total_currency, row.currency * count));
        value.setColor(white);
    } else {
        value.setText(format("%d/%d", row.total_currency, row.currency));
        value.setColor(row.total_currency >= row.currency ? white : red);
    }
}

void shopExchangeTipsView::showMaterials(const ExchangeRow& row, int count) {
    // Keeps the materials as drawn, so that onClickProp answers for what the player sees even if
    // the model's rows change.
    materials_ = row.propTb;
    for (int place = 1; place <= materialPlaces; ++place) node(format("nodeExchangeProp%d", place)).hide();
    const int shown = std::min(static_cast<int>(materials_.size()), materialPlaces);
    for (int place = 1; place <= shown; ++place) {
        const ExchangeCost& material = materials_[place - 1];
        Node& holder = node(format("nodeExchangeProp%d", place));
        holder.show();
        label(format("lblPropName%d", place)).setText(material.itemName);
        Label& amount = label(format("lblPropNum%d", place));
        // With 10 held and 4 needed, a count of 2 reads "10/8", and a count of 0 falls back to the
        // need of one exchange, "10/4".
        amount.setText(count == 0 ? format("%d/%d", material.itemAmount, material.needNum)
                                  : format("%d/%d", material.itemAmount, material.needNum * count));
        // Red and the shade mean that not even one exchange is covered; the chosen count does not
        // matter here.
        const bool shortOfOne = material.itemAmount < material.needNum;
        amount.setColor(shortOfOne ? red : white);
        node(format("spriteShade%d", place)).setVisible(shortOfOne);
        showCostIcon(sprite(format("spProp%d", place)), material);
    }
    // One material stands in the middle and two either side of it; three keep their places.
    static constexpr std::array laidOutX{-70.0f, 0.0f, 70.0f};
    // All three places are set on each fill, which undoes the shift made for a row with fewer
    // materials.
    for (int place = 1; place <= materialPlaces; ++place) {
        float x = laidOutX[place - 1];
        if (shown == 1) x = 0;
        if (shown == 2) x = place == 1 ? -twoMaterialsApart : twoMaterialsApart;
        node(format("nodeExchangeProp%d", place)).setX(x);
    }
}

void shopExchangeTipsView::AllExchangePreview() {
    const ExchangePlan& plan = model_.plan();
    const int count = plan.count.value_or(0);
    label("lblBuyNum").setText(format("%d/%d", count, count));
    // With nothing to make, the price and material lines keep the direct figures that init wrote.
    if (count == 0) return;
    // The gold of the whole chain, lower steps included, and not the target's own price times the
    // count.
    label("lblValue").setText(format("%d/%d", kivDocInfo->GetAccountGold(), plan.allCostGold));
    const ExchangeRow& row = model_.getItemData();
    // The first material's line takes its own need: the last slot's need would belong to another material.
    const int need = row.propTb.empty() ? 0 : row.propTb.front().needNum;
    // Counts the material as it stands after the chain has made it. With 1 held, 5 made, a need of
    // 3 and a count of 2, the line reads "6/6".
    label("lblPropNum1").setText(format("%d/%d", plan.allItemNum, need * count));
    // showMaterials may have painted this line red, since it compares with the account alone.
    label("lblPropNum1").setColor(white);
}

void shopExchangeTipsView::step(bool up) {
    // The model refuses a step past 1 or past the maximum, and then nothing is redrawn.
    if (up ? model_.addBuyNum() : model_.minusBuyNum()) init(model_.getCurExchangeNum());
}

void shopExchangeTipsView::onClickMax() {
    if (model_.isExchangeAll()) return createGeneralTextTips(language(notInOneKeyText));
    globals.GuideIsValid = true;
    globals.guideLayer.remove();
    model_.maxBuyNum();
    init(model_.getCurExchangeNum());
}

void shopExchangeTipsView::onClickExchangeAll() {
    const bool on = !model_.isExchangeAll();
    model_.setIsExchangeAll(on);
    button("btnExchangeAll").setSelected(on);
    if (on) {
        planAndShow();
    } else {
        // Selecting the same row again sets the count back to 1 or 0, because the plan's count can
        // be higher than direct payment allows.
        model_.setSelectedIndex(model_.selectedIndex());
        init(model_.getCurExchangeNum());
    }
}

void shopExchangeTipsView::onClickEquip() {
    const ExchangeRow& row = model_.getItemData();
    // A skill row has no item popup.
    if (exchange::isSkillTable(row.type)) return;
    add(row.itemType == ItemType::Equipment ? createDropEquipLayer(EquipId(row.itemId))
                                            : createGeneralTips(row.itemId, ItemTipsMode::Info, {}, true, true),
        detailZ);
}

void shopExchangeTipsView::onClickProp(int place) {
    if (place > std::ssize(materials_)) return;
    const ExchangeCost& material = materials_[place - 1];
    // Enough for one exchange opens the item's details; less than that opens the ways to get it.
    NodePtr popup = material.bEnough ? createGeneralTips(material.type, ItemTipsMode::Info, {}, true, true)
                                     : CreateTeamPartnerGetWay(material.type);
    // Hangs on the dialog's parent, so it is not taken away together with the dialog.
    parent()->add(std::move(popup), sourceZ);
}

void shopExchangeTipsView::onClickYes() {
    if (isTutorialStep(yesStep)) kivDocInfo->SetTutorialComplete(yesSetsFlag);
    globals.GuideIsValid = true;
    globals.guideLayer.remove();
    if (!model_.isExchangeAll()) {
        // Nothing was sent, so the dialog stays open under the notice.
        if (!model_.sendDirect()) return createGeneralNoCompleted2(NoCompletedCode::ExchangeNoMaterial);
        return dismissAtOnce();
    }
    switch (model_.sendPlan()) {
        case shopExchangeModel::PlanSent::Sent: return dismissAtOnce();
        case shopExchangeModel::PlanSent::Refused:
            // Here the dialog closes as well, since the plan cannot give the selected row.
            dismissAtOnce();
            return createGeneralNoCompleted2(NoCompletedCode::ExchangeNoMaterial);
        case shopExchangeModel::PlanSent::Empty:
            // An empty plan leaves the dialog open, and the notice appears only when the row does
            // not count as exchangeable either.
            if (!model_.getItemData().bEnoughExchange) createGeneralNoCompleted2(NoCompletedCode::ExchangeNoMaterial);
            return;
    }
}

}  // namespace kiv
