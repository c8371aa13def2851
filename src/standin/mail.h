/*
 * Keeps the player's letters in one list per mailbox, with the letters and the last id saved
 * together as a single topic. Readers name a letter by box and position, while the read, delete
 * and claim requests carry only a mail id. Game code adds letters through `post`, and the client
 * learns of them on a later frame.
 */
#pragma once

#include "core/mail.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The three mailboxes.
class Mail : public Topic, public virtual MailData, public virtual MailRequests {
public:
    explicit Mail(World& owner) : Topic(owner, "mail") {}

    void load() override;
    void serialize(Archive& a) override { a("boxes", boxes_)("lastId", lastId_, countRange); }
    void seed(Profile profile) override;

    /// Delivers a mail with its attachments, each {id, amount}, and tells the client on a later frame.
    void post(MailBoxKind box, std::string title, std::string content, std::vector<Pair> rewards = {});

    int GetGiftValueInt(MailBoxKind box, int index, std::string_view field, int attachment) override;
    std::string GetGiftValueString(MailBoxKind box, int index, std::string_view field) override;
    void sendMailRead(int mailId) override;
    void sendDeleteMail(int mailId) override;
    void sendGetGiftAward(int mailId) override;

private:
    struct Letter {
        int id = 0;
        std::string title;
        std::string content;
        bool read = false;
        std::vector<Pair> rewards;
        void serialize(Archive& a) {
            a("id", id)("title", title)("content", content)("read", read)("rewards", rewards);
        }
    };
    using Box = std::vector<Letter>;

    // Letters lie in vectors, so a pointer to one holds only until its box gains or loses letters.
    const Letter* letterAt(MailBoxKind box, int index);
    void file(MailBoxKind box, Letter letter);
    bool claim(MailBoxKind box, int mailId);
    void announce(MailBoxKind box);

    std::map<MailBoxKind, Box> boxes_;
    int lastId_ = 0;
};

}  // namespace kiv::standin
