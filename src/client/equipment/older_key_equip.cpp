/*
 * Shows two pieces of equipment side by side and opens a detail dialog for the one that is tapped.
 * The comparison layout fills both columns through one function, and each button carries its
 * piece's dbid in its tag. A tap on the button or on the area added around it ends in openTip(),
 * which looks up the id and shows the dialog. The dialog reads the piece when it is built and
 * closes by its button or by a touch outside its frame.
 */
#include "client/equipment/older_parts.h"
#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

constexpr int starPlaces = 7;
constexpr int attributePlaces = 4;
constexpr double closeDelay = 0.2;
constexpr float tapAreaSize = 58;

/// A star grade outside 0 to 7 shows all seven.
int starsShown(int star) { return star < 0 || star > starPlaces ? starPlaces : star; }

/// One piece's picture, main attribute and the names of its random attributes.
class EquipTip final : public Dialog {
public:
    EquipTip(EquipDbid dbid, EquipId id) : Dialog("EquipTips") {
        play("source");
        node("nodePicture").setChild(CreateMainEquipment(id, dbid));
        label("labelName").setText(kivDocInfo->GetEquipName(id));
        const AttrValue main = kivDocInfo->GetEquipMainAttribute(dbid);
        // The picture's name is built from the kind, so it is asked for only with a main
        // attribute, and set only if its sprite sheet loads.
        if (isMainAttribute(main.kind)) {
            const std::string picture = format("ic_strengthen_attrib_text%d.png", main.kind);
            if (kivDocInfo->LoadSpritePlist(picture)) setAttributeName(node("nodeMainAtt"), picture);
        }
        label("labelTrrNum").setText(floored(main.value));
        drawAttributes(dbid);

        bind("pressedEquipTipsGet", [] {
            playSound("UI_click_pop");
            showDialog(CreateDlgGeneralLayer());
        });
        bind("pressedEquipTipsClose", [this] {
            playSound("UI_close");
            dismiss(closeDelay);
        });
        // A touch outside closes the dialog after the same delay as the button, but without the
        // closing sound.
        onTouchOutside([this] { dismiss(closeDelay, {}); }, "nodeEquipTipsReck");
    }

private:
    void drawAttributes(EquipDbid dbid) {
        // No attributes show the hint label, and 1 to 4 hide it and draw icons. Any other count
        // changes nothing.
        const int count = kivDocInfo->GetRandomAttributeAmount(dbid);
        if (count == 0) node("labelTip").show();
        if (count < 1 || count > attributePlaces) return;
        node("labelTip").hide();
        for (int index = 0; index < count; ++index) {
            const RandomAttrId attribute = kivDocInfo->GetEquipRandomAttribute(dbid, index);
            // An empty place is skipped without moving the later ones up: if index 1 is empty,
            // index 2 still goes to nodeAtt3.
            if (attribute == 0) continue;
            const AttrKind kind = kivDocInfo->GetRandomAttributeDetails(attribute).kind;
            if (kind == AttrKind::None) continue;
            const std::string picture = format("ic_equip_icon_attrib%d.png", kind);
            if (kivDocInfo->LoadSpritePlist(picture)) setPicture(node(format("nodeAtt%d", index + 1)), picture);
        }
    }
};

/// Two pieces next to each other; the second one stands in the first column.
class KeyEquip final : public Layout {
public:
    KeyEquip(EquipDbid first, EquipDbid second) : Layout("KeyEquip") {
        // Each column has its own prefix for the star nodes, as both columns lie in one layout and
        // names must not meet.
        drawColumn(1, second, "EquipStar");
        drawColumn(2, first, "EquipIconStar");
        for (const int column : {1, 2}) {
            bind(format("pressedKeyEquipButton%d", column), [](Button& sender) { openTip(EquipDbid(sender.tag())); });
        }
    }

private:
    void drawColumn(int column, EquipDbid dbid, std::string_view stars) {
        const EquipId id = kivDocInfo->GetEquipIdByDbid(dbid);
        const int strengthen = kivDocInfo->GetEquipIntensify(dbid);
        label(format("labelName%d", column)).setText(kivDocInfo->GetEquipName(id));
        label(format("txtEquipLevel%d", column)).setText(kivDocInfo->GetEquipLevel(dbid));
        // Frame and number go together: a grade of 0 hides the frame and leaves the number unset.
        node(format("IntensifyFrame%d", column)).setVisible(strengthen > 0);
        if (strengthen > 0) label(format("txtIntensifyLevel%d", column)).setText(strengthen);
        showFirst(*this, stars, starPlaces, starsShown(kivDocInfo->GetLocalEquipStar(id)));
        // The icon is made only if its sprite sheet loads; otherwise the node is left as it is.
        if (const std::string icon = kivDocInfo->GetEquipIcon(id); kivDocInfo->LoadSpritePlist(icon))
            node(format("nodeIcon%d", column)).setChild(makeNode<Sprite>(icon));

        // The local variable has the name of the member function, so the call needs this->;
        // without it the name would mean the variable being declared.
        Button& button = this->button(format("btnEquip%d", column));
        button.setTag(raw(dbid));
        // The dbid is captured by value because the tap comes long after this call has returned.
        addTapArea(
            button, [dbid] { openTip(dbid); }, tapAreaSize, tapAreaSize, TapRule::Plain);
    }

    static void openTip(EquipDbid dbid) {
        playSound("UI_click_pop");
        showDialog(createEquipTips(dbid, kivDocInfo->GetEquipIdByDbid(dbid)));
    }
};

}  // namespace

NodePtr CreateKeyEquip(EquipDbid first, EquipDbid second) { return makeNode<KeyEquip>(first, second); }
NodePtr createEquipTips(EquipDbid dbid, EquipId id) { return makeNode<EquipTip>(dbid, id); }

}  // namespace kiv
