/*
 * Builds the reward rows of an activity's body: rungs of a ladder, recharge tiers and VIP offers.
 * A row reads its state and rewards from kivDocInfo, fills its layout once and does not update
 * itself; the page makes new rows instead. While it is built it files its rewards in globals under
 * the entry's uid, and its button stores that uid before it sends the request, so that the page
 * knows what to show when the answer comes. Some of the helpers also serve the panels of the body.
 */
#include "client/mvc/helper/global_var.h"
#include "client/screen.h"
#include "client/tasks/activities.h"
#include "client/widgets/icons.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr int ladderSlots = 3;
constexpr float ladderIconScale = 0.65f;
constexpr int rechargeSlots = 3;
constexpr float rechargeIconScale = 1.0f / 3;
constexpr int offerSlotsShown = 4;
constexpr float offerIconScale = 0.5f;
/// Far more than any offer holds: a core that never answers with an empty slot cannot hold the row up for ever.
constexpr int mostOfferSlots = 64;
/// "shop_limit_type" of an offer for a VIP level and above.
constexpr int vipLimitType = 3;
constexpr int tipsOverDialogs = 99999;

// The raw value of the state is the place in `timelines`, so a list must follow the order of those
// values. A value beyond the list plays nothing; a negative one turns into a huge index and is
// refused as well.
template <std::size_t n>
void playState(Layout& row, TaskAwardState state, const std::array<const char*, n>& timelines) {
    const auto index = static_cast<std::size_t>(raw(state));
    if (index < timelines.size()) row.play(timelines[index]);
}

/// A row's height is that of its `nodeSize`.
void takeHeightOfSize(Layout& row) { row.setSize(row.node("nodeSize").size()); }

}  // namespace

// Recharge rows pass false for `withAmount` and write the amount in a label of their own. The
// callers scale the holder by the same value that they pass as `drawnAt`, so the two must change
// together.
NodePtr activityItemIcon(ItemId id, int amount, float drawnAt, bool withAmount) {
    DropIconOptions options{.drawnAt = drawnAt};
    if (withAmount) options.count = std::to_string(amount);
    return CreateDropIcon(descriptorOf(id), options);
}

RewardLine activityRewardLine(Pair reward) {
    return {.itemId = reward.x, .itemNum = reward.y, .itemName = kivDocInfo->GetItemName(reward.x)};
}

// Skips empty slots but reads on past them: items in slots 0 and 2 with slot 1 empty give two
// pairs, whereas offerLines() would stop at slot 1.
std::vector<Pair> filledRewards(int activity, int entry, int slots) {
    std::vector<Pair> filled;
    for (int slot = 0; slot < slots; ++slot) {
        const Pair reward = kivDocInfo->GetActivityRewardItem(activity, entry, slot);
        if (reward.x != 0) filled.push_back(reward);
    }
    return filled;
}

// `tenths` is the share that is left to pay: 8 on a price of 99 gives 79.2 and so 79, and 5 on 95
// gives 47.5 and so 48, as lround takes halves away from zero. The product is formed in double,
// which keeps it from overflowing an int.
int offerPrice(int listPrice, int tenths) {
    return static_cast<int>(std::lround(static_cast<double>(listPrice) * tenths / 10));
}

// The offer's items end at its first empty slot: reading as many slots as the table has goods would list and show
// empty items.
RewardLines offerLines(GoodsUid goods) {
    RewardLines lines;
    for (int slot = 0; slot < mostOfferSlots; ++slot) {
        const ItemId id = kivDocInfo->GetShopValueInt("shop_itemid", shopTable::vipOffers, goods, slot);
        if (id == 0) break;
        lines.push_back(
            activityRewardLine({id, kivDocInfo->GetShopValueInt("shop_item_num", shopTable::vipOffers, goods, slot)}));
    }
    return lines;
}

// Amounts are divided by the divisor before they are shown: 0.2 turns 60 into 300, and 1 leaves it
// at 60. Pairs of language and channel without a case of their own get a default RechargeUnit.
RechargeUnit rechargeUnit(g_lang language, ChannelCode channel) {
    constexpr ChannelCode taiwanDollars = 12;
    constexpr std::array yuanChannels{14, 28};
    const std::string yuan = "ic_activity_total_recharge_y_cn.png";
    switch (language) {
        case g_lang::tw:
            return channel == taiwanDollars ? RechargeUnit{0.2, "ic_activity_total_recharge_ntd.png"}
                                            : RechargeUnit{1, yuan};
        case g_lang::cn: return std::ranges::count(yuanChannels, channel) > 0 ? RechargeUnit{1, yuan} : RechargeUnit{};
        case g_lang::en: return {};
    }
    return {};
}

NodePtr createActivityCell(int activity, int entry, ActivityUiType type) {
    auto row = makeNode<Layout>("WonderfulActivityCell");
    const TaskAwardState state = kivDocInfo->GetTaskIfCanGetAward(kivDocInfo->GetActivityTaskId(activity, entry));
    playState(*row, state, std::array{"received", "receiveUnable", "receiveEnable"});
    const int uid = kivDocInfo->GetActivityUid(activity, entry);
    row->setName(format("activityEntry%d", uid));
    // The tag carries the uid to pressedReceive, which reads it back from the pressed button.
    row->button("btnReceive").setTag(uid);
    row->label("title").setText(kivDocInfo->GetActivityFinishDes(activity, entry));
    const bool even = entry % 2 == 0;
    // Stripes the list: rows 0, 2 and 4 lose their background under ProgressLadder, rows 1, 3 and
    // 5 under Ladder.
    if ((type == ActivityUiType::ProgressLadder && even) || (type == ActivityUiType::Ladder && !even)) {
        row->node("bg").hide();
    }

    for (int slot = 0; slot < ladderSlots; ++slot) {
        const Pair reward = kivDocInfo->GetActivityRewardItem(activity, entry, slot);
        if (reward.x == 0) continue;
        Node& holder = row->node(format("icon%d", slot));
        holder.setChild(activityItemIcon(reward.x, reward.y, ladderIconScale));
        holder.setScale(ladderIconScale);
    }
    // Filed whether or not the rung can be claimed yet, and replaced each time the row is built.
    globals.RewardItems[uid] = GetItemInfoByItemInfo(filledRewards(activity, entry, ladderSlots));

    row->bind("pressedReceive", [](Button& sender) {
        // Set before the request goes out, because the page looks the rewards up by it when the
        // answer arrives.
        globals.RewardUid = sender.tag();
        // A second press before the answer would claim the rung twice: the common guard holds it.
        kivSocket->SendActivityReward(sender.tag());
    });
    return row;
}

NodePtr createActivityRechargeAtt(int activity, int entry, ActivityUiType) {
    auto row = makeNode<Layout>("WonderfulActivityRechargeAtt");
    for (int slot = 1; slot <= rechargeSlots; ++slot) row->node(format("nodeProp%d", slot)).hide();
    row->label("lblStrProgress").setText(language(5388));

    const TaskId task = kivDocInfo->GetActivityTaskId(activity, entry);
    const TaskAwardState state = kivDocInfo->GetTaskIfCanGetAward(task);
    const int needed = kivDocInfo->GetTaskTotalCount(task);
    const int charged = kivDocInfo->GetDayCharge();

    const RechargeUnit unit = rechargeUnit(g_sysLang, kivDocInfo->getInfoBySelector(InfoSelector::Channel));
    // The layout's own symbol stays when the unit has none or its picture cannot be loaded.
    if (row->find("spSymbol") && !unit.symbol.empty() && kivDocInfo->LoadSpritePlist(unit.symbol)) {
        row->sprite("spSymbol").setPicture(unit.symbol);
    }
    // Picture and label share this conversion, so their amounts agree: 60 with a divisor of 0.2
    // reads 300 in the label and asks for ic_activity_total_recharge_300.png.
    const auto inUnits = [&unit](int amount) { return static_cast<int>(amount / unit.divisor); };
    const std::string amountPicture = format("ic_activity_total_recharge_%d.png", inUnits(needed));
    if (kivDocInfo->LoadSpritePlist(amountPicture)) row->sprite("spRechargeNum").setPicture(amountPicture);
    // A tier that is reached reads as full, never as more than it asks.
    row->label("lblProgress").setText(format("%d/%d", inUnits(needed <= charged ? needed : charged), inUnits(needed)));
    playState(*row, state, std::array{"got", "normal", "get"});

    for (int slot = 0; slot < rechargeSlots; ++slot) {
        const Pair reward = kivDocInfo->GetActivityRewardItem(activity, entry, slot);
        if (reward.x == 0) continue;
        Node& holder = row->node(format("nodeProp%d", slot + 1));
        holder.show();
        holder.setChild(activityItemIcon(reward.x, reward.y, rechargeIconScale, false));
        holder.setScale(rechargeIconScale);
        row->label(format("lblNum%d", slot + 1)).setText(format("x %d", reward.y));
    }

    const int uid = kivDocInfo->GetActivityUid(activity, entry);
    row->setName(format("activityEntry%d", uid));
    globals.RewardItems[uid] = GetItemInfoByItemInfo(filledRewards(activity, entry, rechargeSlots));
    // The body stacks rows by their size(), so the height must be set before the row is returned.
    takeHeightOfSize(*row);
    row->bind("onClickGetReward", [uid] {
        globals.RewardUid = uid;
        // A second press before the answer would claim the tier twice: the common guard holds it.
        kivSocket->SendActivityReward(uid);
    });
    row->bind("onClickGo", [] { openRecharge(); });
    return row;
}

NodePtr createActivityVipAtt(int activity, int entry, ActivityUiType) {
    auto row = makeNode<Layout>("WonderfulActivityVipAtt");
    for (int slot = 1; slot <= offerSlotsShown; ++slot) row->node(format("nodeProp%d", slot)).hide();
    row->label("lblStrOrginPrice").setText(language(5392));
    row->label("lblStrNowPrice").setText(language(5393));
    row->label("lblStrCouldBuy").setText(language(5391));

    const GoodsUid goods = kivDocInfo->GetActivityShop_uid(activity, entry);
    const auto value = [goods](std::string_view field) {
        return kivDocInfo->GetShopValueInt(field, shopTable::vipOffers, goods);
    };
    const int listPrice = value("shop_money_value");
    const int needLevel = value("shop_limit_Value");
    if (value("shop_limit_type") == vipLimitType) {
        const std::string badge = format("ic_vip_lv_cn_%d.png", needLevel);
        if (kivDocInfo->LoadSpritePlist(badge)) row->sprite("spVipLevel").setPicture(badge);
        row->label("lblVipLevel").setText(needLevel);
    }
    // Worked out once: the price on the label is also the one that the buy handler compares with
    // the player's diamonds.
    const int price = offerPrice(listPrice, value("shop_onsale"));
    row->label("lblOrignPrice").setText(listPrice);
    row->label("lblRealPrice").setText(price);

    const int uid = kivDocInfo->GetActivityUid(activity, entry);
    row->setName(format("activityEntry%d", uid));
    RewardLines lines = offerLines(goods);
    // The row has room for four items, but the whole list is filed below: of six items four are
    // drawn and six are kept for the dialog after the purchase.
    for (int slot = 1; slot <= std::min<int>(offerSlotsShown, std::ssize(lines)); ++slot) {
        const RewardLine& line = lines[static_cast<std::size_t>(slot - 1)];
        Node& holder = row->node(format("nodeProp%d", slot));
        holder.show();
        holder.setChild(activityItemIcon(line.itemId, line.itemNum, offerIconScale));
        holder.setScale(offerIconScale);
    }
    // Moved after the loop, which still refers to the lines.
    globals.WonderfulActivityItems[uid] = std::move(lines);

    row->node("spBought").hide();
    row->node("btnBuy").hide();
    // One purchase is enough to put the mark in place of the button.
    row->node(value("buy_times") > 0 ? "spBought" : "btnBuy").show();
    takeHeightOfSize(*row);
    row->bind("onClickBuy", [uid, goods, needLevel, price] {
        // The VIP level is checked first, then the diamonds. Either refusal returns before the uid
        // is stored, so a purchase that was not sent leaves no new uid behind for the page to
        // show.
        if (kivDocInfo->GetVipLevel() < needLevel) {
            createGeneralTextTips(kivDocInfo->GetGeneralLanguage(5395));
            return;
        }
        if (price > kivDocInfo->GetAccountDiamond()) {
            showDialog(CreateGeneralTips2(1), DlgLayerZ + tipsOverDialogs);
            return;
        }
        globals.WonderfulActivityUid = uid;
        // A second press before the answer would buy the offer twice: the common guard holds it.
        kivSocket->sendShopBuyMessage(shopTable::vipOffers, goods, 1);
    });
    return row;
}

}  // namespace kiv
