#include "client/equipment/equipment.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {

NodePtr CreateAllBadgeSale(ItemId item) {
    auto row = makeNode<Layout>("AllBadgeSale");
    row->play("normal");
    setPicture(row->node("nodePic"), kivDocInfo->GetItemIcon(item));
    row->label("labelName").setText(kivDocInfo->GetItemName(item));
    row->label("labelNum").setText(kivDocInfo->GetItemAmountByType(item));

    // Badges and VIP experience items both come in four grades, of which the lowest is plain.
    constexpr std::array<Color, 3> betterGrades{{{55, 255, 72}, {13, 223, 255}, {236, 79, 255}}};
    for (const ItemRange grades : {item::badges, item::vipExp}) {
        if (grades.contains(item) && item != grades.first) {
            row->label("labelName").setColor(betterGrades[item - grades.first - 1]);
        }
    }
    return row;
}

}  // namespace kiv
