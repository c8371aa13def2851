#pragma once

#include <string>

#include "core/ids.h"

namespace kiv {

/// A social list. `Any` asks about no list in particular, where a getter allows it.
enum class FriendListKind { Any = -1, GuildMembers = 1, Friends = 2 };

enum class FriendPresence { Offline = 0, Online = 1, Busy = 2 };

inline constexpr int maxFriends = 100;
inline constexpr int maxInvitedPlayers = 5;

/// Friends and co-op invitations. Entries are counted from 0.
class FriendData {
public:
    /// Clears a list's invite and delete marks.
    virtual void initFriendList(FriendListKind kind) = 0;
    virtual int getFriendListSize(FriendListKind kind) = 0;
    virtual int getFriendAccID(FriendListKind kind, int index) = 0;
    virtual std::string getFriendListName(FriendListKind kind, int index) = 0;
    virtual int getFriendListLevel(FriendListKind kind, int index) = 0;
    virtual RoleId getFriendListJob(FriendListKind kind, int index) = 0;
    /// The entry's battle power.
    virtual int getFriendListCombat(FriendListKind kind, int index) = 0;
    virtual FriendPresence getFriendListState(FriendListKind kind, int index) = 0;

    virtual bool checkFriendCanInvited(FriendListKind kind, int index, CastleUid castle) = 0;
    /// Whether an entry carries an invite mark; with `Any`, whether the account `index` is already a friend.
    virtual bool checkISInvitedFriend(FriendListKind kind, int index) = 0;
    /// Flips an entry's invite mark and gives the mark that it now holds.
    virtual bool getInvitedFriendsState(FriendListKind kind, int index) = 0;
    /// Flips a friend's delete mark and gives the mark that it now holds.
    virtual bool getDeletedFriendsState(int index) = 0;
    virtual int getInvitedFriendListSize() = 0;
    virtual int getDeleteFriendListSize() = 0;

    /// Whether co-op invitations are open to the player; callers pass -1.
    virtual bool isUnLockInvited(int castle) = 0;
    /// 1 while that player's invitation can be answered; callers pass -1 for the stage.
    virtual int checkURLInvitedInfo(int castle, const std::string& inviterName) = 0;

protected:
    ~FriendData() = default;
};

enum class InvitationSetting { Refuse = 1, Accept = 2 };
enum class InvitationAnswer { AcceptPopup = 1, AcceptChatLink = 3 };

class FriendRequests {
public:
    /// Answered by "getFrientListEvent"; callers pass (1, true).
    virtual void SendGetFriendList(int kind, bool refresh) = 0;
    /// Adds a player as a friend; 0 is the teammate of the last co-op battle.
    virtual void SendAddMatchFriend(int accId) = 0;
    /// Removes the friends that carry a delete mark at the moment of the call.
    virtual void SendDeleteFriendsInfo() = 0;
    virtual void SendInvitedOpen(InvitationSetting setting) = 0;
    virtual void SendInvitedInfoBack(InvitationAnswer answer) = 0;
    /// Redeems a referral code: "getInViteCodeSuccess" or "getInViteCodeFailure".
    virtual void SendInviteCodeInfo(const std::string& code) = 0;

protected:
    ~FriendRequests() = default;
};

}  // namespace kiv
