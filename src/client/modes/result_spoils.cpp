/*
 * Builds the spoils of a battle: the experience and gold, the drops, and the icon of a single
 * item. The number of drops decides the arrangement: a text for none, centred slots for one to
 * four, and an icon strip for more. dropIcon() makes the icon for a drop, and its callers must
 * handle the null it returns for an unknown kind.
 */
#include "client/equipment/equipment.h"
#include "client/modes/result_panels.h"
#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

constexpr int equipmentDrop = 0;
constexpr int itemDrop = 1;
constexpr float iconScale = 0.75f;

/// The slots that one to four drops stand in, so that they are centred.
const std::vector<const char*> fixedSlots[] = {
    {"3node2"},
    {"4node2", "4node3"},
    {"3node1", "3node2", "3node3"},
    {"4node1", "4node2", "4node3", "4node4"},
};

/// Nothing for a drop of an unknown kind.
NodePtr dropIcon(int index) {
    const auto [kind, record] = kivDocInfo->GetBattleItemDbid(index);
    if (kind != equipmentDrop && kind != itemDrop) return nullptr;
    // The meaning of the record depends on the kind: for equipment it identifies the piece, for an
    // item it is the battle record from which CreatePropIcon() reads the count.
    const EquipDbid piece(record);
    return kind == equipmentDrop ? CreateMainEquipment(kivDocInfo->GetEquipIdByDbid(piece), piece, {.tappable = true})
                                 : CreatePropIcon(record, kivDocInfo->GetBattleItemUid(index).y, PropSource::Battle);
}

}  // namespace

NodePtr CreateSettlementCoin() {
    auto panel = makeNode<Layout>("SettlementCoin");
    // Index 0 is the character; the partners' gains are read from 1 to 3.
    panel->label("SettleExp").setText(kivDocInfo->GetBattleGainExp(0));
    panel->label("SettleCoin").setText(kivDocInfo->GetBattlePlayerCoin());
    return panel;
}

NodePtr CreateSettlementGood() {
    auto panel = makeNode<Layout>("SettlementGood");
    const int count = kivDocInfo->GetBattleAllItemAmount();
    if (count <= 0) {
        panel->label("nodelablel").setText("本关木有获得道具哦！");
    } else if (count <= std::ssize(fixedSlots)) {
        // A drop of an unknown kind leaves its slot as laid out.
        for (int i = 0; i < count; ++i) {
            NodePtr icon = dropIcon(i);
            // The row is chosen by the count and the slot by the drop: the second of three drops
            // goes to fixedSlots[2][1], "3node2".
            if (icon) panel->node(fixedSlots[count - 1][i]).setChild(std::move(icon)).setScale(iconScale);
        }
    } else {
        std::vector<NodePtr> icons;
        // The others keep their places when one is of an unknown kind.
        for (int i = 0; i < count; ++i) {
            NodePtr icon = dropIcon(i);
            // A null must not reach the strip, so an empty node stands in for it.
            icons.push_back(icon ? std::move(icon) : makeNode<Node>());
        }
        fillIconStrip(panel->node("nodelist"), std::move(icons), {.iconScale = iconScale});
    }
    return panel;
}

NodePtr CreatePropIcon(int record, ItemId item, PropSource source) {
    auto icon = makeNode<Layout>("PropIcon");
    setPicture(icon->node("nodePicture"), kivDocInfo->GetItemIcon(item));
    // The source must match the record: Bag reads it as the id of a stack, Battle as a drop, and
    // the same number can mean different things in each.
    icon->label("labelNum")
        .setText(source == PropSource::Bag ? kivDocInfo->GetItemAmount(ItemDbid(record))
                                           : kivDocInfo->GetBattleItemAmount(record));
    icon->button("btnPropIconClicked").setDownSound("UI_click_pop");
    // The handler captures nothing and learns the item from the tag of the pressed button.
    icon->button("btnPropIconClicked").setTag(item);
    icon->bind("pressedPropIconClicked", [](Button& sender) {
        playSound("UI_click_pop");
        showDialog(createGeneralTips(sender.tag(), ItemTipsMode::Result));
    });
    return icon;
}

}  // namespace kiv
