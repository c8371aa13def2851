/*
 * Reads the player's mailbox from the game core and splits it into letters and gifts, by whether a
 * mail has attachments. The lists are copies: marking and deleting here change only them, until
 * initData() reads the core again. The core's mails are counted from 0, while list positions and
 * uid count from 1.
 */
#include "client/mvc/modules/gift/gift_model.h"

#include "client/mvc/modules/gift/gift.h"
#include "client/screen.h"

namespace kiv {
namespace {

int mailValue(int index, std::string_view field, int attachment = 0) {
    return kivDocInfo->GetGiftValueInt(MailBoxKind::Player, index, field, attachment);
}

std::string mailText(int index, std::string_view field) {
    return g_getContent(kivDocInfo->GetGiftValueString(MailBoxKind::Player, index, field));
}

RewardLines attachmentsOf(int index) {
    std::vector<Pair> rewards;
    for (int attachment = 1; attachment <= mailValue(index, "reward_num"); ++attachment) {
        Pair reward{mailValue(index, "RewardItemId", attachment), mailValue(index, "RewardItemNum", attachment)};
        // For this item the second number is a row of the recharge table, not an amount. Both
        // lookups use it before reward is overwritten.
        if (reward.x == item::rechargeGoods) {
            reward = {kivDocInfo->GetShopValueInt("shop_itemid", shopTable::recharge, reward.y),
                      kivDocInfo->GetShopValueInt("shop_item_num", shopTable::recharge, reward.y)};
        }
        rewards.push_back(reward);
    }
    RewardLines lines = GetItemInfoByItemInfo(rewards);
    for (RewardLine& line : lines) line.dbid = kivDocInfo->GetEquipDbidById(EquipId(line.itemId));
    return lines;
}

}  // namespace

int GiftNum() {
    int unread = 0;
    // Counts over the whole mailbox in the core, so listLimit does not cap the result.
    for (int index = 0; index < mailValue(0, "MailNum"); ++index) unread += mailValue(index, "MailIHasRead") == 0;
    return unread;
}

void GiftModel::initData() {
    letters_.clear();
    gifts_.clear();
    for (int index = 0; index < mailValue(0, "MailNum"); ++index) {
        std::vector<MailEntry>& list = mailValue(index, "reward_num") > 0 ? gifts_ : letters_;
        // Goes on rather than stopping, because the other list may still have room.
        if (std::ssize(list) == listLimit) continue;
        list.push_back({index + 1, mailText(index, "title"), mailValue(index, "mail_id"), mailText(index, "content"),
                        mailValue(index, "MailIHasRead") != 0, attachmentsOf(index)});
    }
}

const MailEntry* GiftModel::getItemData(MailTab tab, int position) const {
    const std::vector<MailEntry>& list = getGiftItems(tab);
    return position >= 1 && position <= std::ssize(list) ? &list[position - 1] : nullptr;
}

std::optional<int> GiftModel::getMailIndex(int mailId) const {
    const auto found = std::ranges::find(letters_, mailId, &MailEntry::id);
    if (found == letters_.end()) return std::nullopt;
    return static_cast<int>(found - letters_.begin()) + 1;
}

void GiftModel::setMailHasRead(int mailId) {
    if (const auto position = getMailIndex(mailId)) letters_[*position - 1].isRead = true;
}

std::optional<int> GiftModel::deleteMail(int mailId) {
    // Once the list is cleared the search below finds nothing, so deleting all returns no
    // position.
    if (mailId == allMails) letters_.clear();
    const auto position = getMailIndex(mailId);
    if (position) letters_.erase(letters_.begin() + *position - 1);
    return position;
}

bool GiftModel::isNew(MailTab tab) const {
    // An empty letter list counts as read, so it is not new.
    return tab == MailTab::Gifts ? !gifts_.empty() : !std::ranges::all_of(letters_, &MailEntry::isRead);
}

RewardLines GiftModel::getRewardItems(int mailId) const {
    RewardLines all;
    for (const MailEntry& gift : gifts_) {
        // A single gift's rewards are read again from the core at the place noted earlier: uid 4
        // is index 3.
        if (gift.id == mailId) return attachmentsOf(gift.uid - 1);
        if (mailId == allMails) all.insert(all.end(), gift.rewardItems.begin(), gift.rewardItems.end());
    }
    return mergeRewardLines(all);
}

}  // namespace kiv
