/*
 * Builds the small layouts used by the enhancement pages and fills their cost places. A cost row
 * asks for three materials, hands each to drawMaterial and then binds the buttons once. The two
 * halves are joined by the button's tag: drawMaterial stores the material there and the press
 * handler reads it.
 */
#include "client/enhance/page_widgets.h"

#include "client/screen.h"
#include "client/widgets/cost_labels.h"
#include "client/widgets/item_dialogs.h"

namespace kiv {

NodePtr CreateTeamEquipStrCircle(CircleColour colour) {
    return playing("TeamEquipStrCircle", colour == CircleColour::Blue ? "blue" : "green");
}

NodePtr CreatEquipArrowNew() { return playing("EquipArrowNew", "normal"); }

NodePtr CreatEquipArrow3() { return playing("EquipArrow3", "normal"); }

NodePtr CreateUpEquipMarquee2() {
    auto hint = makeNode<Layout>("UpEquipMarquee2");
    hint->label("label").setText(language(5255));
    return hint;
}

NodePtr CreateEquipUpCostIcon(ItemId item, CostIconLook look) {
    auto icon = makeNode<Layout>("EquipUpCostIcon");
    icon->play(look == CostIconLook::Minus ? "minus" : look == CostIconLook::Dark ? "dark" : "normal");
    setPicture(icon->node("nodePicture"), kivDocInfo->GetItemIcon(item));
    icon->button("btnMinus").setTag(item);
    icon->bind("peressedMinus", [item] {
        // Counts the stones from 1: the first of the range gives 1, the third gives 3.
        globals.EquipUpIndex = item - item::expStones.first + 1;
        dispatch(event::cancelUpItem);
    });
    return icon;
}

NodePtr CreateTeamEquipStrAdd(CostRowLook look, EquipPart part, int star, int level, bool suit) {
    constexpr int places = 3;
    constexpr int backgrounds = 10;
    const bool lit = look == CostRowLook::Light;
    const RoleId role = kivPlayerInfo->getCurrentPlayerRole();

    auto row = makeNode<Layout>("TeamEquipStrAdd");
    // Levels outside 1 to 10 keep the background that the layout has.
    if (level >= 1 && level <= backgrounds)
        setPicture(row->node("nodeBg"), format("ic_strengthen_under_bg_%d.png", level));
    row->play(lit ? "Light" : "Normal");
    for (int place = 1; place <= places; ++place) {
        // Places count from 1 but the material index from 0, so place 3 asks for index 2.
        const Pair material = kivDocInfo->getEquipIntensifyMaterial(role, suit, part, star, level, place - 1);
        drawMaterial(*row, place, material, lit ? CostIconLook::Normal : CostIconLook::Dark);
    }
    bindMaterialButtons(*row, places);
    return row;
}

void drawMaterial(Layout& layout, int place, Pair material, CostIconLook look) {
    const auto outlet = [place](std::string_view name) { return format("%s%d", name, place); };
    for (const char* name : {"spriteLine", "btnCost", "NodeCost", "NodeCostBg", "labelCost"}) {
        layout.node(outlet(name)).setVisible(material.x != 0);
    }
    // Set even for no material: the tag 0 makes the press handler open nothing, and replaces one
    // left from an earlier draw.
    layout.button(outlet("btnCost")).setTag(material.x);
    if (material.x == 0) return;

    layout.node(outlet("NodeCost")).setChild(CreateEquipUpCostIcon(material.x, look));
    setPicture(layout.node(outlet("NodeCostBg")), "ic_icon_under_black.png");
    showHeldAgainstCost(layout.label(outlet("labelCost")), material);
}

void bindMaterialButtons(Layout& layout, int count) {
    for (int place = 1; place <= count; ++place) {
        // The tag is read at the press, so a place can be redrawn with another material without
        // binding again.
        layout.bind(format("pressedCostButton%d", place), [](Button& sender) {
            playSound("UI_click_pop");
            if (sender.tag() > 0) showDialog(CreateTeamPartnerGetWay(sender.tag()));
        });
    }
}

}  // namespace kiv
