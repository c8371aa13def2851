#pragma once

#include <deque>
#include <set>

#include "core/friends.h"
#include "standin/topic.h"

namespace kiv::standin {

/// One of the seeded players who people the rankings, the guilds and the chat.
struct OtherPlayer {
    int accId = 0;
    std::string name;
    RoleId role = RoleId::Warrior;
    int level = 1;
    CareerId career = 1;
    int power = 0;
    FriendPresence presence = FriendPresence::Offline;
};

/// The other players, the player's friends among them, and co-op invitations.
class Friends : public Topic, public virtual FriendData, public virtual FriendRequests {
public:
    explicit Friends(World& owner) : Topic(owner, "friends") {}

    void load() override;
    void serialize(Archive& a) override { a("friends", friends_)("invitations", setting_)("codes", redeemedCodes_); }
    void seed(Profile profile) override;

    /// Everyone else on the server, the strongest first. They never change.
    const std::vector<OtherPlayer>& players() const { return players_; }
    const OtherPlayer* findPlayer(int accId) const;
    const OtherPlayer* findPlayer(std::string_view playerName) const;

    /// The first player who carries an invite mark, if any.
    const OtherPlayer* invitedPlayer() const;
    void clearInviteMarks() { inviteMarks_.clear(); }
    /// Remembers whom the player has just fought beside, to offer as a friend.
    void setTeammate(int accId) { teammate_ = accId; }

    /// The selector queries about invitations: the numbers 1, 2, 4, 5, 6, 7, 10 and 16, and the texts 1 and 2.
    int invitationSelector(int selector);
    std::string invitationText(int selector) const;
    /// Makes a chat link to a stage (id * 10 + difficulty) answerable.
    void offerByLink(int accId, int stageLink) { linkOffers_[accId] = stageLink; }

    void initFriendList(FriendListKind kind) override;
    int getFriendListSize(FriendListKind kind) override;
    int getFriendAccID(FriendListKind kind, int index) override { return entry(kind, index).accId; }
    std::string getFriendListName(FriendListKind kind, int index) override { return entry(kind, index).name; }
    int getFriendListLevel(FriendListKind kind, int index) override { return entry(kind, index).level; }
    RoleId getFriendListJob(FriendListKind kind, int index) override { return entry(kind, index).role; }
    int getFriendListCombat(FriendListKind kind, int index) override { return entry(kind, index).power; }
    FriendPresence getFriendListState(FriendListKind kind, int index) override { return entry(kind, index).presence; }
    bool checkISInvitedFriend(FriendListKind kind, int index) override;
    bool checkFriendCanInvited(FriendListKind kind, int index, CastleUid castle) override;
    bool getInvitedFriendsState(FriendListKind kind, int index) override;
    bool getDeletedFriendsState(int index) override;
    int getInvitedFriendListSize() override { return static_cast<int>(inviteMarks_.size()); }
    int getDeleteFriendListSize() override { return static_cast<int>(deleteMarks_.size()); }
    bool isUnLockInvited(int castle) override;
    int checkURLInvitedInfo(int castle, const std::string& inviterName) override;
    void SendInvitedOpen(InvitationSetting setting) override;
    void SendInvitedInfoBack(InvitationAnswer answer) override;
    void SendGetFriendList(int kind, bool refresh) override;
    void SendAddMatchFriend(int accId) override;
    void SendDeleteFriendsInfo() override;
    void SendInviteCodeInfo(const std::string& code) override;

private:
    struct Invitation {
        int accId = 0;
        int stageLink = 0;
    };

    std::vector<int> accounts(FriendListKind kind) const;
    /// All zero for an index outside the list.
    const OtherPlayer& entry(FriendListKind kind, int index) const;
    const OtherPlayer& named(const std::string& playerName) const;

    std::vector<OtherPlayer> players_;
    std::vector<int> friends_;
    InvitationSetting setting_ = InvitationSetting::Accept;

    std::set<std::pair<FriendListKind, int>> inviteMarks_;  ///< List and account.
    std::set<int> deleteMarks_;                             ///< Accounts.
    std::set<std::string> redeemedCodes_;
    std::deque<Invitation> invitations_;
    std::map<int, int> linkOffers_;
    Invitation followedLink_;  ///< The chat link that was checked last, which is the one being answered.
    int teammate_ = 0;
};

}  // namespace kiv::standin
