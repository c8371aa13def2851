/*
 * Keeps letters in boxes by kind; the client reads them by index and acts on them by id. `file`
 * numbers and stores a letter, `post` also marks the world as changed and arranges the event, and
 * `announce` picks the event for a box. Attachments leave through `claim`, which grants them
 * before it removes their letters.
 */
#include "standin/mail.h"

#include <algorithm>

#include "core/events.h"
#include "standin/items.h"
#include "standin/shops.h"

namespace kiv::standin {
namespace {

// The form of a letter in the table. It has no id, since `file` gives one.
struct MailRow {
    std::string title;
    std::string content;
    std::vector<Pair> rewards;
    bool read = false;
    bool seasoned = false;  ///< Only the veteran has it.

    void serialize(Archive& a) {
        a("title", title)("content", content)("rewards", rewards)("read", read)("seasoned", seasoned);
    }
};

// For this item the second number is the uid of a recharge offer, not an amount, so the offer's
// own item and amount take its place.
Pair unwrapped(Pair reward, ShopData& shop) {
    if (reward.x != item::rechargeGoods) return reward;
    return {shop.GetShopValueInt("shop_itemid", shopTable::recharge, reward.y),
            shop.GetShopValueInt("shop_item_num", shopTable::recharge, reward.y)};
}

}  // namespace

void Mail::load() {
    world.knob("mail", "TEXT", [this](const KnobArgs& args) { post(MailBoxKind::Player, "A letter", args.rest()); });
    world.knob("mail-gift", "BOX ITEM AMOUNT [ITEM AMOUNT ...]", [this](const KnobArgs& args) {
        std::vector<Pair> rewards;
        for (int i = 1; i < args.count(); i += 2) rewards.push_back({args.number(i), args.number(i + 1)});
        // A box number outside 1 to 3 is moved to the nearest one, so 7 means box 3.
        post(MailBoxKind(std::clamp(args.number(), 1, 3)), "A gift", "With our compliments.", rewards);
    });
    world.knob("mails", "N (unread plain mails, in place of all others)", [this](const KnobArgs& args) {
        boxes_.clear();
        for (int n = 1; n <= args.number(); ++n) {
            // Uses `file` rather than `post`, so that N letters bring one event instead of N.
            file(MailBoxKind::Player, {0, format("Letter %d", n), "All is well.", false, {}});
        }
        announce(MailBoxKind::Player);
    });
}

void Mail::seed(Profile profile) {
    for (MailRow& row : loadTable<MailRow>("mails.json")) {
        if (row.seasoned && profile != Profile::Veteran) continue;
        file(MailBoxKind::Player, {0, row.title, row.content, row.read, row.rewards});
    }
}

void Mail::post(MailBoxKind box, std::string title, std::string content, std::vector<Pair> rewards) {
    file(box, {0, std::move(title), std::move(content), false, std::move(rewards)});
    world.changed();
    // The event is left to `later` instead of going out inside the caller's work. Chests of the
    // seven stages are filed without one.
    if (box != MailBoxKind::SevenStageChest) world.later(0, [this, box] { announce(box); });
}

// Replaces whatever id the letter came with. One counter serves all boxes, so an id names a single
// letter, which `sendGetGiftAward` relies on when it tries box after box.
void Mail::file(MailBoxKind box, Letter letter) {
    letter.id = ++lastId_;
    boxes_[box].push_back(std::move(letter));
}

void Mail::announce(MailBoxKind box) {
    switch (box) {
        case MailBoxKind::Player: return world.emit(event::mail1Changed);
        case MailBoxKind::GuildAward: return world.emit(event::guildAward);
        case MailBoxKind::SevenStageChest: return world.emit(event::deleteBoxMail);
    }
}

// The pointer holds only until the box next changes, as adding or erasing moves the letters.
const Mail::Letter* Mail::letterAt(MailBoxKind box, int index) {
    const Box& letters = boxes_[box];
    return index >= 0 && index < std::ssize(letters) ? &letters[index] : nullptr;
}

int Mail::GetGiftValueInt(MailBoxKind box, int index, std::string_view field, int attachment) {
    // Answered before the letter is looked up, so it works with any index and for an empty box.
    if (field == "MailNum") return static_cast<int>(boxes_[box].size());
    const Letter* letter = letterAt(box, index);
    if (!letter) return 0;
    if (field == "mail_id") return letter->id;
    if (field == "MailIHasRead") return letter->read;
    if (field == "reward_num") return static_cast<int>(letter->rewards.size());
    // Letters are counted from 0 but attachments from 1: attachment 1 is `rewards[0]`, and 0 gives
    // nothing.
    if (attachment < 1 || attachment > std::ssize(letter->rewards)) return 0;
    if (field == "RewardItemId") return letter->rewards[attachment - 1].x;
    if (field == "RewardItemNum") return letter->rewards[attachment - 1].y;
    return 0;
}

std::string Mail::GetGiftValueString(MailBoxKind box, int index, std::string_view field) {
    const Letter* letter = letterAt(box, index);
    if (letter && field == "title") return letter->title;
    if (letter && field == "content") return letter->content;
    return {};
}

void Mail::sendMailRead(int mailId) {
    world.request("sendMailRead", {mailId}, [this, mailId] {
        for (Letter& letter : boxes_[MailBoxKind::Player]) {
            if (letter.id != mailId) continue;
            letter.read = true;
            announce(MailBoxKind::Player);
            return true;
        }
        return false;
    });
}

void Mail::sendDeleteMail(int mailId) {
    world.request("sendDeleteMail", {mailId}, [this, mailId] {
        // A letter with attachments is not deleted here; it goes when they are claimed.
        const auto deletable = [mailId](const Letter& letter) { return letter.id == mailId && letter.rewards.empty(); };
        if (std::erase_if(boxes_[MailBoxKind::Player], deletable) == 0) return false;
        announce(MailBoxKind::Player);
        return true;
    });
}

void Mail::sendGetGiftAward(int mailId) {
    world.request("sendGetGiftAward", {mailId}, [this, mailId] {
        // A full bag blocks only the player's box. The other two are tried regardless, but need a
        // definite id, as 0 stands for all letters of the player's box.
        if (!items().bagFull() && claim(MailBoxKind::Player, mailId)) return true;
        return mailId != 0 && (claim(MailBoxKind::GuildAward, mailId) || claim(MailBoxKind::SevenStageChest, mailId));
    });
}

// Gathers the rewards of one letter, or of all for id 0, and answers false when there are none,
// which lets the caller try the next box. Letters without attachments stay.
bool Mail::claim(MailBoxKind box, int mailId) {
    std::set<int> claimed;
    std::vector<Pair> rewards;
    for (const Letter& letter : boxes_[box]) {
        if (letter.rewards.empty() || (mailId != 0 && letter.id != mailId)) continue;
        claimed.insert(letter.id);
        for (Pair reward : letter.rewards) rewards.push_back(unwrapped(reward, shops()));
    }
    if (claimed.empty()) return false;

    // Granted from a copy after the loop has ended, so a letter filed in the meantime cannot
    // disturb the walk through the box.
    items().grant(rewards);
    world.emit(event::getGiftAwardSucc);  // The client reads the attachments back now, so they go only afterwards.
    // Removes by id instead of clearing the box, so letters that came in during the grant or the
    // event are kept.
    std::erase_if(boxes_[box], [&](const Letter& letter) { return claimed.contains(letter.id); });
    announce(box);
    return true;
}

}  // namespace kiv::standin
