#pragma once

#include <array>
#include <optional>

#include "client/widgets/reward_line.h"

namespace kiv {

/// The two lists of the mail box: mails without attachments, and mails with them.
enum class MailTab { Letters = 1, Gifts = 2 };

struct MailEntry {
    int uid = 0;  ///< Its place in the mailbox, from 1, when the lists were read.
    std::string tile;
    int id = 0;
    std::string content;
    bool isRead = false;
    RewardLines rewardItems;
};

/// The player's mailbox as last read from the game core. Positions in a list count from 1.
class GiftModel {
public:
    static constexpr int listLimit = 100;
    /// In the place of a mail id or a position: every mail of the list.
    static constexpr int allMails = 0;

    void initData();

    const std::vector<MailEntry>& getGiftItems(MailTab tab) const {
        return tab == MailTab::Letters ? letters_ : gifts_;
    }
    const MailEntry* getItemData(MailTab tab, int position) const;
    /// A letter's position.
    std::optional<int> getMailIndex(int mailId) const;
    void setMailHasRead(int mailId);
    /// Forgets a letter, and gives the position that it had; or forgets them all.
    std::optional<int> deleteMail(int mailId);
    /// Whether the tab holds something that waits for the player.
    bool isNew(MailTab tab) const;
    /// What a gift mail, or all of them together, has brought.
    RewardLines getRewardItems(int mailId) const;

private:
    std::vector<MailEntry> letters_;
    std::vector<MailEntry> gifts_;
};

}  // namespace kiv
