/*
 * Draws one row of the task list and decides what the player can do with it. `rowStateOf` turns a
 * record into a timeline and an action; the constructor fills in texts and rewards, plays that
 * timeline and opens the one touch area that fits the action. The row does not act on a touch
 * itself but passes the action and the touch to `lifted`.
 */
#include "client/mvc/modules/task/view/taskItemView.h"

#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

constexpr float rewardIconWidth = 15;
constexpr float framedIconScale = 0.25f;
constexpr float rewardGap = 10;
constexpr float equipmentShift = 10;
constexpr float iconToCount = 20;

std::string countText(const RewardLine& reward) {
    return format(reward.itemType == ItemType::Plain ? "%d" : "X%d", reward.itemNum);
}

// Scales a picture to a width of 15 and keeps its proportions: one 60 wide gets 15 / 60 = 0.25.
// The floor of 1 prevents a division by zero for a picture without width.
NodePtr smallIcon(const std::string& picture) {
    auto icon = makeNode<Sprite>(picture);
    icon->setScale(rewardIconWidth / std::max(icon->size().width, 1.0f));
    return icon;
}

}  // namespace

// A reward taken already offers its claim as a ready one does, window or not; a state of no known kind offers nothing.
RowState rowStateOf(const TaskRecord& record) {
    if (record.ready() || record.taken()) return {"finished", RowAction::Claim};
    if (record.can_finish != TaskAwardState::Unfinished) return {};
    // Tested before `offersGo()`, so an unfinished task with a positive begin time offers nothing,
    // whatever `offersGo()` says.
    if (record.begin_time > 0) return {"NoStart"};
    return record.offersGo() ? RowState{"NoFinish", RowAction::Go} : RowState{"NoFinish2"};
}

taskItemView::taskItemView(const TaskRecord& record, std::function<void(RowAction, const Touch&)> lifted)
    : baseView("TeamMissionCell", Place::AsLaidOut) {
    setName(format("task%d", record.uid));  // By which the guide finds the row.
    const bool beyond = record.type == TaskKind::Beyond;
    // The texts of a Beyond task are format strings that take the player's name and score. Those
    // of other kinds are shown as they stand, so a percent sign in them stays as written.
    label("lblName").setText(beyond ? format(record.name, record.playerName) : record.name);
    label("lblDes").setText(beyond ? format(record.des, record.playerName, record.playerScore) : record.des);
    label(record.offersGo() ? "lblProgress1" : "lblProgress2")
        .setText(format("%d/%d", record.doneCount, record.totalCount));
    label("lblTime").setText(record.time_str);
    if (!record.icon.empty() && kivDocInfo->LoadSpritePlist(record.icon)) sprite("spPropIcon").setPicture(record.icon);
    showRewards(record.rewardItems);

    const RowState state = rowStateOf(record);
    if (!state.timeline.empty()) play(state.timeline);
    if (state.action == RowAction::None) return;

    TapArea& area = tapArea(state.action == RowAction::Go ? "btnGo" : "btnGetAward");
    area.show();
    area.began = [](const Touch&) { globals.GuideIsValid = true; };
    // `state` is captured by value because the handler runs long after the constructor has
    // returned; its `timeline` views a string literal, which lives on.
    area.ended = [lifted = std::move(lifted), state](const Touch& touch) { lifted(state.action, touch); };
}

// Puts the first reward into the layout's own icon and label, then builds the others to the right
// of it in the same strip.
void taskItemView::showRewards(const RewardLines& rewards) {
    if (rewards.empty()) return;
    Sprite& placeholder = sprite("spRewardIcon");
    Label& firstCount = label("lblPropNum");
    Node& strip = *placeholder.parent();

    const RewardLine& first = rewards.front();
    if (kivDocInfo->LoadSpritePlist(first.itemIconName)) {
        // An item that is no resource gets a framed icon in this first place alone; further on,
        // everything but equipment gets the small picture.
        if (first.itemType == ItemType::Equipment || !item::resources.contains(first.itemId)) {
            NodePtr icon = first.itemType == ItemType::Equipment ? CreateShowEquipIcon(EquipId(first.itemId))
                                                                 : CreateDropIcon(itemDescriptor(first.itemId));
            icon->setScale(framedIconScale);
            strip.add(std::move(icon)).setPosition(placeholder.position());
            placeholder.hide();
        } else {
            placeholder.setPicture(first.itemIconName);
            placeholder.setScale(rewardIconWidth / std::max(placeholder.size().width, 1.0f));
        }
    }
    firstCount.setText(countText(first));
    // `x` is the right edge of what has been laid out so far. It takes the first label's position
    // as the left edge of its text.
    float x = firstCount.position().x + firstCount.textSize().width;

    // With `x` at 100, the gap makes it 110, where a plain icon stands (equipment at 120); the
    // count starts at 130, and a count 25 wide leaves `x` at 155.
    for (auto reward = rewards.begin() + 1; reward != rewards.end(); ++reward) {
        x += rewardGap;
        // A reward whose picture does not load is left out together with its count, though its gap
        // remains.
        if (!kivDocInfo->LoadSpritePlist(reward->itemIconName)) continue;
        const bool equipment = reward->itemType == ItemType::Equipment;
        NodePtr icon = equipment ? CreateShowEquipIcon(EquipId(reward->itemId)) : smallIcon(reward->itemIconName);
        if (equipment) icon->setScale(framedIconScale);
        icon->setAnchor({0, 0.5f});
        strip.add(std::move(icon)).setPosition({equipment ? x + equipmentShift : x, placeholder.position().y});
        x += iconToCount;

        Label& count = strip.emplace<Label>();
        count.setStyle(firstCount.style());
        count.setColor(firstCount.color());
        count.setAlign(Align::Left);
        count.setText(countText(*reward));
        count.setAnchor({0, 0.5f});
        count.setPosition({x, placeholder.position().y});
        x += count.textSize().width;
    }
}

}  // namespace kiv
