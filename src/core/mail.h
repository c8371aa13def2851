#pragma once

#include <string>
#include <string_view>

#include "core/ids.h"

namespace kiv {

enum class MailBoxKind { Player = 1, GuildAward = 2, SevenStageChest = 3 };

namespace item {
/// As an attachment, this stands for a goods of the recharge table; the amount is then the goods' uid.
inline constexpr ItemId rechargeGoods = 198;
}  // namespace item

/// Mailboxes. Mails are counted from 0 and their attachments from 1; all boxes share one space of mail ids.
class MailData {
public:
    /// Fields: "MailNum" (of the box), "mail_id", "MailIHasRead", "reward_num", and for one attachment
    /// "RewardItemId" and "RewardItemNum".
    virtual int GetGiftValueInt(MailBoxKind box, int index, std::string_view field, int attachment = 0) = 0;
    /// Fields: "title" and "content". Both may be language-id markup.
    virtual std::string GetGiftValueString(MailBoxKind box, int index, std::string_view field) = 0;

protected:
    ~MailData() = default;
};

class MailRequests {
public:
    virtual void sendMailRead(int mailId) = 0;
    virtual void sendDeleteMail(int mailId) = 0;
    /// Claims a mail's attachments, or with 0 those of the player's whole box. The mails can still be read while
    /// "kiv_getGiftAwardSucc_event" is dispatched.
    virtual void sendGetGiftAward(int mailId) = 0;

protected:
    ~MailRequests() = default;
};

}  // namespace kiv
