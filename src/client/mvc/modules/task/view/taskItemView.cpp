#include "client/mvc/modules/task/view/taskItemView.h"

#include "client/screen.h"
#include "client/widgets/icons.h"
#include "client/widgets/request_guard.h"

namespace kiv {
namespace {

constexpr float rewardIconWidth = 15;
constexpr float framedIconScale = 0.3f;
constexpr float iconToCount = 10;
constexpr float countToIcon = 15;

/// Only the first reward, when it is no currency, gets a frame and shows its details on a tap.
NodePtr rewardIcon(const RewardLine& reward, bool first) {
    if (!kivDocInfo->LoadSpritePlist(reward.itemIconName)) return nullptr;
    NodePtr framed;
    if (reward.itemType == ItemType::Equipment) {
        framed = CreateShowEquipIcon(EquipId(reward.itemId));
    } else if (first && !item::resources.contains(reward.itemId)) {
        framed = CreateDropIcon(itemDescriptor(reward.itemId));
    }
    if (!framed) return makeNode<Sprite>(reward.itemIconName, Size{rewardIconWidth, rewardIconWidth});
    framed->setScale(framedIconScale);
    return framed;
}

}  // namespace

RowState rowStateOf(const TaskRecord& record) {
    if (record.ready()) return {"finished", RowAction::Claim};
    if (record.taken()) return {"finished"};
    if (record.begin_time > 0) return {"NoStart"};
    return record.offersGo() ? RowState{"NoFinish", RowAction::Go} : RowState{"NoFinish2"};
}

taskItemView::taskItemView(const TaskRecord& record, std::function<void(RowAction, const Touch&)> lifted)
    : baseView("TeamMissionCell", Place::AsLaidOut) {
    setName(format("task%d", record.uid));  // By which the guide finds the row.
    const bool beyond = record.type == TaskKind::Beyond;
    label("lblName").setText(beyond ? format(record.name, record.playerName) : record.name);
    label("lblDes").setText(beyond ? format(record.des, record.playerName, record.playerScore) : record.des);
    label(record.offersGo() ? "lblProgress1" : "lblProgress2")
        .setText(format("%d/%d", record.doneCount, record.totalCount));
    label("lblTime").setText(record.time_str);
    if (!record.icon.empty() && kivDocInfo->LoadSpritePlist(record.icon)) sprite("spPropIcon").setPicture(record.icon);
    showRewards(record.rewardItems);

    const RowState state = rowStateOf(record);
    play(state.timeline);
    node("lblStrCouldGetAward").setVisible(record.ready());
    node("nodeTaken").setVisible(record.taken());
    if (state.action == RowAction::None) return;

    TapArea& area = tapArea(state.action == RowAction::Go ? "btnGo" : "btnGetAward");
    area.show();
    area.began = [](const Touch&) { globals.GuideIsValid = true; };
    area.ended = [lifted = std::move(lifted), state](const Touch& touch) { lifted(state.action, touch); };
    if (state.action == RowAction::Claim) guardRequests(area);
}

void taskItemView::showRewards(const RewardLines& rewards) {
    Node& strip = node("nodeRewards");
    const Label& sample = label("lblPropNum");
    float x = 0;
    for (const RewardLine& reward : rewards) {
        const bool first = &reward == &rewards.front();
        NodePtr icon = rewardIcon(reward, first);
        if (!icon && !first) continue;
        if (icon) strip.add(std::move(icon)).setX(x);

        Label& count = first ? label("lblPropNum") : strip.emplace<Label>();
        count.setStyle(sample.style());
        count.setColor(sample.color());
        const bool bare = reward.itemType == ItemType::Plain || item::resources.contains(reward.itemId);
        count.setText(format(bare ? "%d" : "X%d", reward.itemNum));
        count.setAnchor({0, 0.5});
        count.setPosition({x + iconToCount, 0});
        x += iconToCount + count.textSize().width + countToIcon;
    }
}

}  // namespace kiv
