#include "client/widgets/rewards.h"

#include "client/screen.h"
#include "client/widgets/lists.h"
#include "client/widgets/reward_slots.h"

namespace kiv {
namespace {

constexpr float rowHeight = 60;
/// Half a row more shows that a long list goes on.
constexpr float tallestList = 4.5f * rowHeight;

RewardLines withDecomposeExtras(RewardLines lines) {
    for (int i = 0; i < kivDocInfo->GetDecomposeExtraItemAmount(); ++i) {
        const auto [item, amount] = kivDocInfo->GetDecomposeExtraItem(i);
        lines.push_back({.itemId = item, .itemNum = amount, .itemName = kivDocInfo->GetItemName(item)});
    }
    return lines;
}

/// Reads as "GoldX500", the amount set apart by its colour alone.
NodePtr nameAndAmount(const RewardLine& line) {
    auto text = makeNode<RichText>(180);
    text->addText(line.itemName, {.size = 12, .bold = true, .color = palette::text});
    text->addText(format("X%d", line.itemNum), {.size = 12, .bold = true, .color = palette::title});
    return text;
}

/// Only a currency's bare picture needs its picture to load: the equipment and drop icons draw their frames, badges
/// and stars without one.
NodePtr receivedIcon(ItemId item) {
    if (kivDocInfo->GetItemType(item) == ItemType::Equipment) return CreateShowEquipIcon(EquipId(item));
    if (item::resources.contains(item)) {
        const std::string picture = kivDocInfo->GetItemIcon(item);
        return createRewardIcon({.itemId = item, .itemIconName = picture, .itemType = ItemType::Plain});
    }
    return CreateDropIcon(itemDescriptor(item), {.touchable = false});
}

class ReceivedList final : public Dialog {
public:
    explicit ReceivedList(const RewardLines& lines) : Dialog("GeneralGetNew") {
        playSound("UI_reward_appear");
        play("Normal");
        std::vector<NodePtr> rows;
        for (const RewardLine& line : lines)
            rows.push_back(CreateGeneralGetNewIcon(line, rows.size() % 2 == 0 ? 1 : 0));
        fitListHolder(*this, node("nodeSweepList"), rowHeight * std::max<float>(1, std::ssize(rows)), tallestList);
        fillRowList(node("nodeSweepList"), std::move(rows),
                    {.rowHeight = rowHeight, .rowX = 125, .top = rowHeight, .spareRows = 1});
        bind("pressedSweepLayerClose", [this] {
            playSound("UI_close");
            dispatch(event::closeGetNew);
            dismissAtOnce();
        });
    }
};

/// Stays until the next touch ends.
class Announcement final : public Dialog {
public:
    Announcement(std::string_view layout, std::string_view timeline, std::function<void()> closed) : Dialog(layout) {
        play(timeline);
        onTapAnywhere([this, closed = std::move(closed)] {
            dismissAtOnce();
            if (closed) closed();
        });
    }
};

}  // namespace

RewardLines mergeRewardLines(const RewardLines& lines) {
    RewardLines merged;
    for (const RewardLine& line : lines) {
        const auto first = std::find_if(merged.begin(), merged.end(),
                                        [&](const RewardLine& seen) { return seen.itemId == line.itemId; });
        if (first == merged.end()) {
            merged.push_back({.itemId = line.itemId, .itemNum = line.itemNum, .itemName = line.itemName});
        } else {
            first->itemNum += line.itemNum;
        }
    }
    return merged;
}

NodePtr CreateGeneralGetNewLayer(RewardLines lines, bool merge) {
    if (merge) lines = mergeRewardLines(withDecomposeExtras(std::move(lines)));
    return makeNode<ReceivedList>(lines);
}

NodePtr CreateGeneralGetNewIcon(const RewardLine& line, int style) {
    auto row = makeNode<Layout>("GeneralGetNewIcon");
    if (style != 0 && style != 1) return row;
    row->play(style == 1 ? "GetIcon1" : "GetIcon2");
    row->node(style == 1 ? "labelDetail" : "labelDetail2").setChild(nameAndAmount(line));

    // Callers need to fill only a line's id, amount and name.
    Node& holder = row->node(style == 1 ? "nodeSprite" : "nodeSprite2");
    holder.removeChildren();
    if (NodePtr icon = receivedIcon(line.itemId)) holder.add(std::move(icon));
    return row;
}

void createGetNewSkillIcon(std::function<void()> onClose) {
    showDialog(makeNode<Announcement>("GetNewSkillIcon", "get3", std::move(onClose)), DlgLayerZ + 1);
}

NodePtr CreateGetVitality(int amount) {
    auto effect = makeNode<Layout>("GetVitality");
    effect->label("labelVitalityNum").setText(amount);
    return effect;
}

NodePtr createGiftButton(int uid) {
    auto claim = makeNode<Layout>("GiftGetButton");
    // Each press claims; the press guard keeps a bounce from claiming twice before the reply.
    claim->bind("onClickGetAward", [uid] {
        logInfo("onClickGetAward");
        if (uid == 0) return;
        globals.WonderfulActivityUid = uid;
        // A row's claim that got no answer must not show its rewards for this one.
        globals.RewardUid = -1;
        kivSocket->SendActivityReward(uid);
    });
    return claim;
}

NodePtr createSuccessLayer(const std::string& text, Node* node, bool removeNode) {
    const Handle<Node> alsoGoes(removeNode ? node : nullptr);
    auto receipt = makeNode<Announcement>("GiftIcon2", "GetAll", [alsoGoes] { alsoGoes.remove(); });
    receipt->label("word").setText(text);
    return receipt;
}

}  // namespace kiv
