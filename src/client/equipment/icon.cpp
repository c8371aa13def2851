/*
 * Draws the small icon of a piece and fills the six worn slots with such icons.
 * CreateMainEquipment puts the shared face from drawPieceFace under the marks that its options ask
 * for, and ShowSlotIcons reuses it with default options. A tap runs the caller's handler or,
 * without one, pressedEquipIconClicked.
 */
#include "client/equipment/parts.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr int bagIconMask = 9;

void pressedEquipIconClicked(EquipDbid dbid) {
    guidedPress(bagIconMask);
    playSound("UI_click_pop");
    if (!dbid) return;
    if (kivDocInfo->GetSceneType() == SceneType::Team) {
        // The event is sent without the piece, so the choice has to be stored before the dispatch.
        globals.ClickEquipIcon = dbid;
        dispatch(event::showEquipInfo);
    } else {
        showDialog(CreateUpTeamEquipChange(dbid, compareModeFor(dbid)));
    }
}

}  // namespace

void drawPieceFace(Layout& icon, EquipId id, EquipDbid dbid) {
    setEquipBadge(icon.node("nodeRole"), id);
    setEquipStars(icon, kivDocInfo->GetLocalEquipStar(id));
    setEquipFrame(icon.node("nodeEquipIconBg"), icon.node("nodeEquipIconFrame"),
                  equipFrameGrade(id, kivDocInfo->GetEquipIntensify(dbid)));
    setPicture(icon.node("nodeIcon"), kivDocInfo->GetEquipIcon(id));
}

void setCompareArrow(Node& holder, CompareVerdict verdict) {
    // Equal hides the holder and builds no arrow, which is also how CreateMainEquipment turns the
    // arrow off.
    holder.setVisible(verdict != CompareVerdict::Equal);
    if (holder.visible()) holder.setChild(CreatCompareArrow(verdict));
}

NodePtr CreateMainEquipment(EquipId id, EquipDbid dbid, const EquipIconOptions& options) {
    auto icon = makeNode<Layout>("EquipIcon");
    icon->play("normal");
    drawPieceFace(*icon, id, dbid);
    icon->node("spriteEquipIng").setVisible(options.worn);
    icon->node("SpriteLock").setVisible(options.locked);
    setCompareArrow(icon->node("nodeArrow"), options.arrow ? abilityVerdict(dbid) : CompareVerdict::Equal);

    const int strengthen = kivDocInfo->GetEquipIntensify(dbid);
    const bool atCap = kivDocInfo->GetEquipSumIntensify(dbid) <= strengthen;
    icon->node("labelMax").setVisible(atCap);
    // A level of 0 writes no text, and at the cap labelMax stands in for the number.
    if (!atCap && strengthen > 0) icon->label("txtEquipLevel").setText(strengthen);
    icon->node("nodeLevel").setVisible(!options.hideLevel);

    if (options.tappable) {
        // Copied, because the tap area runs it after the caller's options may be gone.
        const std::function<void(EquipDbid)> onTap = options.onTap ? options.onTap : pressedEquipIconClicked;
        Node& button = icon->node("btnEquipIconClicked");
        button.setTag(raw(dbid));
        addTapArea(button, [onTap, dbid] { onTap(dbid); });
    }
    return icon;
}

void ShowSlotIcons(Layout& screen) {
    // Ordered by slot number, so slot 1 takes the first name.
    static constexpr std::array outlets{"nodeEquipWeapon",  "nodeEquipHead", "nodeEquipBody",
                                        "nodeEquipOffHand", "nodeEquipRing", "nodeEquipNeck"};
    // Needed before wornPiece, which is asked by slot alone.
    selectOwnCharacter();
    for (const EquipPart part : allEquipParts) {
        Node& holder = screen.node(outlets[raw(part) - 1]);
        const EquipDbid worn = wornPiece(part);
        holder.setVisible(static_cast<bool>(worn));
        if (worn) holder.setChild(CreateMainEquipment(kivDocInfo->GetEquipIdByDbid(worn), worn));
    }
}

}  // namespace kiv
