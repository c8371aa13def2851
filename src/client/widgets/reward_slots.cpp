/*
 * Places reward lines in the numbered slots of a three-slot layout. showRewardLines chooses the
 * timeline and the slots, then hands each line to fillRewardSlot, which either puts a picture into
 * the slot's own sprite or covers it with a node from createRewardIcon. Both depend on the picture
 * loading, but the text and the burst of light appear regardless.
 */
#include "client/widgets/reward_slots.h"

#include "client/screen.h"

namespace kiv {
namespace {

constexpr int slotCount = 3;

NodePtr createBurst(const RewardSlotStyle& style) {
    FrameAnimation frames = *GetCacheAnimation("duang_ui_t_lb_1.plist", "duang_ui_t_lb_1_", 19);
    frames.delay = style.burstDelay;
    frames.restoresPicture = false;
    auto burst = makeNode<Sprite>(frames.frames.front());
    burst->setScale(style.burstScale);
    burst->setAdditive(true);
    burst->run(act::animate(frames));
    return burst;
}

}  // namespace

NodePtr createRewardIcon(const RewardLine& line, const DropIconOptions& options) {
    if (line.itemIconName.empty() || !kivDocInfo->LoadSpritePlist(line.itemIconName)) return nullptr;
    if (line.itemType == ItemType::Equipment) return CreateShowEquipIcon(EquipId(line.itemId));
    if (item::resources.contains(line.itemId)) return makeNode<Sprite>(line.itemIconName, Size{38, 38});
    return CreateDropIcon(itemDescriptor(line.itemId), options);
}

void fillRewardSlot(Layout& view, int slot, const RewardLine& line, const RewardSlotStyle& style) {
    Sprite& picture = view.sprite(format("spIcon%d", slot));
    // A picture that cannot be loaded leaves the slot as the layout drew it.
    if (kivDocInfo->LoadSpritePlist(line.itemIconName)) {
        // The style's own rule comes first, so with pictureInSlot only equipment still gets a
        // separate icon. A currency also hides the decoration only when this branch is not taken.
        if (style.pictureInSlot && line.itemType != ItemType::Equipment) {
            if (line.itemType == ItemType::Plain) view.node(format("spAnim%d", slot)).hide();
            picture.setPicture(line.itemIconName);
        } else if (line.itemType != ItemType::Equipment && item::resources.contains(line.itemId)) {
            view.node(format("spAnim%d", slot)).hide();
            picture.setPicture(line.itemIconName);
        } else if (NodePtr icon = createRewardIcon(line)) {
            // The icon becomes a sibling of the hidden picture, so the picture's position is valid
            // for it unchanged.
            picture.hide();
            picture.parent()->add(std::move(icon), style.iconZ).setPosition(picture.position());
        }
    }
    view.label(format("lblDetail%d", slot)).setText(format("%s x %d", line.itemName, line.itemNum));
    view.node(format("nodeAnim%d", slot)).add(createBurst(style));
}

std::vector<int> showRewardLines(Layout& view, const RewardLines& lines, const RewardSlotStyle& style) {
    const int shown = std::min(static_cast<int>(lines.size()), slotCount);
    view.play(shown == 0 ? "GetAll" : format("get%d", shown));
    std::vector<int> slots;
    for (int i = 0; i < shown; ++i) {
        // Fewer than three lines fill the last slots: one line goes to slot 3, two go to slots 2
        // and 3.
        slots.push_back(slotCount - shown + 1 + i);
        fillRewardSlot(view, slots.back(), lines[i], style);
    }
    return slots;
}

}  // namespace kiv
