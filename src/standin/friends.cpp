/*
 * Simulates the other players, the friend list and battle invitations. load creates the players in
 * file order and registers knobs; seed then looks up the veteran's friends by name, so it must run
 * after load. Friends and marks are stored as account ids, and screens address them by list kind
 * and position, which entry resolves. The Send methods put their changes in callbacks passed to
 * world.request, and most of these emit an event when they succeed. A waiting invitation leaves
 * the queue when it is dismissed or when its battle has been joined.
 */
#include "standin/friends.h"

#include <algorithm>

#include "core/client_entries.h"
#include "core/events.h"
#include "core/system.h"
#include "standin/battles.h"
#include "standin/campaign.h"
#include "standin/guilds.h"

namespace kiv::standin {
namespace {

// An account id is this number plus the player's place in players_, so that list must keep its
// order.
constexpr int firstAccount = 7001;
constexpr CastleUid firstCoopStage = 13;

// Derives everything from the place, so a given name list produces the same players each time.
// Place 0 has level 62 and place 10 has 58, and no level falls below 5.
OtherPlayer seededPlayer(std::string name, int place) {
    constexpr int careersPerRole = 5;
    constexpr int levelsPerCareer = 20;
    OtherPlayer player;
    player.accId = firstAccount + place;
    player.name = std::move(name);
    player.role = allRoles[(place + 1) % allRoles.size()];
    player.level = std::max(62 - place * 9 / 20, 5);
    // Each class has a block of five careers, with a new one every 20 levels: class 2 at level 62
    // gives 5 + 3 + 1 = 9.
    player.career = (raw(player.role) - 1) * careersPerRole + (player.level - 1) / levelsPerCareer + 1;
    // Place 0 gets 40080 and place 10 gets 33872. The last term adds 0 to 22, so that the numbers
    // look less regular.
    player.power = 1200 + (120 - place) * (120 - place) * 27 / 10 + place * 37 % 23;
    // Busy is tested first: place 4 matches both conditions and is busy, not offline.
    player.presence = place % 7 == 4   ? FriendPresence::Busy
                      : place % 3 == 1 ? FriendPresence::Offline
                                       : FriendPresence::Online;
    return player;
}

}  // namespace

void Friends::load() {
    for (std::string& playerName : loadTable<std::string>("player_names.json")) {
        // The size before the append is the new player's place, which keeps account ids and
        // positions in step.
        players_.push_back(seededPlayer(std::move(playerName), static_cast<int>(players_.size())));
    }
    world.knob("invitation", "STAGE [DIFFICULTY] [FROM]", [this](const KnobArgs& args) {
        const OtherPlayer& from = named(args.count() > 2 ? args.word(2) : "Mira");
        if (setting_ == InvitationSetting::Refuse) return;
        // Stage and difficulty share one number: stage 13 with difficulty 1 is 131.
        // SendInvitedInfoBack splits it again, so the difficulty must be a single digit.
        invitations_.push_back({from.accId, args.number() * 10 + args.numberOr(1, 0)});
        world.emit(event::addInvited);
    });
    world.knob("invite", "NAME (marks a friend for the next battle)", [this](const KnobArgs& args) {
        inviteMarks_.insert({FriendListKind::Friends, named(args.word()).accId});
    });
    world.knob("friends", "COUNT (adds the last players, or drops the newest friends)", [this](const KnobArgs& args) {
        const auto wanted = static_cast<std::size_t>(std::clamp(args.number(), 0, maxFriends));
        // Goes backwards through the players and skips those who are friends already. If the
        // players run out first, the list stays shorter than wanted.
        for (auto player = players_.rbegin(); player != players_.rend() && friends_.size() < wanted; ++player) {
            if (std::ranges::count(friends_, player->accId) == 0) friends_.push_back(player->accId);
        }
        // New friends are appended, so cutting the end drops the newest. The min prevents resize
        // from padding the list with zero ids.
        friends_.resize(std::min(friends_.size(), wanted));
    });
    world.knob("friend-offer", "NAME", [this](const KnobArgs& args) {
        // Must be set before the tip opens, because invitationText reads the name from it.
        teammate_ = named(args.word()).accId;
        world.client().AddMatchFriendTips();
    });
}

void Friends::seed(Profile profile) {
    if (profile != Profile::Veteran) return;
    for (const char* friendName : {"Mira", "Thorne", "Lyra", "Nyx", "Darius", "Wren", "Astrid", "Rhea"}) {
        friends_.push_back(named(friendName).accId);
    }
}

// Turns the id back into a place: 7003 is place 2. Ids below the first account, including 0 for
// nobody, give null.
const OtherPlayer* Friends::findPlayer(int accId) const {
    const int place = accId >= firstAccount ? accId - firstAccount : -1;
    return place >= 0 && place < std::ssize(players_) ? &players_[place] : nullptr;
}

const OtherPlayer* Friends::findPlayer(std::string_view playerName) const {
    const auto found = std::find_if(players_.begin(), players_.end(), [&](auto& p) { return p.name == playerName; });
    return found == players_.end() ? nullptr : &*found;
}

// For names that must exist: a miss throws, where findPlayer returns null.
const OtherPlayer& Friends::named(const std::string& playerName) const {
    if (const OtherPlayer* found = findPlayer(playerName)) return *found;
    throw Error(format("no player is called %s", playerName));
}

// Takes the first mark in the set's own order, which need not be the latest one made.
const OtherPlayer* Friends::invitedPlayer() const {
    return inviteMarks_.empty() ? nullptr : findPlayer(inviteMarks_.begin()->second);
}

// Returns a copy. Guild members without a guild, and kinds other than these two, give an empty
// list.
std::vector<int> Friends::accounts(FriendListKind kind) const {
    if (kind == FriendListKind::Friends) return friends_;
    std::vector<int> members;
    if (const auto* guild = guilds().mine(); guild && kind == FriendListKind::GuildMembers) {
        for (const auto& member : guild->members) members.push_back(member.first);
    }
    return members;
}

// A bad position or an unknown account gives a shared placeholder with account 0, which callers
// test for. Positions refer to the list as it is now, so they shift when a friend is removed.
const OtherPlayer& Friends::entry(FriendListKind kind, int index) const {
    static const OtherPlayer nobody{0, "", RoleId::None, 0, 0, 0, FriendPresence::Offline};
    const std::vector<int> list = accounts(kind);
    const OtherPlayer* found = index >= 0 && index < std::ssize(list) ? findPlayer(list[index]) : nullptr;
    return found ? *found : nobody;
}

// Clears the invite marks of this kind alone; those made in another list stay.
void Friends::initFriendList(FriendListKind kind) {
    std::erase_if(inviteMarks_, [kind](const auto& mark) { return mark.first == kind; });
    if (kind == FriendListKind::Friends) deleteMarks_.clear();
}

// Busy players can be invited; offline ones cannot. The stage plays no part.
bool Friends::checkFriendCanInvited(FriendListKind kind, int index, CastleUid) {
    const OtherPlayer& player = entry(kind, index);
    return player.accId != 0 && player.presence != FriendPresence::Offline;
}

// Toggles the mark and returns the new state. Erasing comes first, so a mark can still be removed
// when the limit is reached. The limit counts the marks of all lists together.
bool Friends::getInvitedFriendsState(FriendListKind kind, int index) {
    const OtherPlayer& player = entry(kind, index);
    if (player.accId == 0) return false;
    const std::pair mark{kind, player.accId};
    if (inviteMarks_.erase(mark) == 0) {
        if (std::ssize(inviteMarks_) >= maxInvitedPlayers) {
            world.later(0, [this] { world.client().AddInvitedFriendMaxTips(); });
            return false;
        }
        inviteMarks_.insert(mark);
    }
    world.later(0, [this] { world.emit(event::getInvitedNumber); });
    return inviteMarks_.contains(mark);
}

// Toggles like getInvitedFriendsState, but without a limit.
bool Friends::getDeletedFriendsState(int index) {
    const int account = entry(FriendListKind::Friends, index).accId;
    if (account == 0) return false;
    if (deleteMarks_.erase(account) == 0) deleteMarks_.insert(account);
    world.later(0, [this] { world.emit(event::getDeletedNumber); });
    return deleteMarks_.contains(account);
}

void Friends::SendGetFriendList(int kind, bool refresh) {
    world.request("SendGetFriendList", {kind, refresh}, [this] {
        world.emit(event::getFrientList);
        return true;
    });
}

void Friends::SendAddMatchFriend(int accId) {
    // Account 0 stands for the current teammate. It is resolved now, so a later change of
    // teammate_ does not affect this request.
    const int account = accId == 0 ? teammate_ : accId;
    world.request("SendAddMatchFriend", {accId}, [this, account] {
        // Unknown players, existing friends and a full list are refused without changing anything.
        if (!findPlayer(account) || std::ranges::count(friends_, account) > 0) return false;
        if (std::ssize(friends_) >= maxFriends) return false;
        friends_.push_back(account);
        world.emit(event::getFrientList);
        return true;
    });
}

void Friends::SendDeleteFriendsInfo() {
    // The marks are taken now: the screen clears them before the answer.
    const std::set<int> leaving = deleteMarks_;
    world.request("SendDeleteFriendsInfo", {}, [this, leaving] {
        if (leaving.empty()) return false;
        std::erase_if(friends_, [&](int account) { return leaving.contains(account); });
        // Matches by account alone, so a mark made for the same player in the guild list goes too.
        std::erase_if(inviteMarks_, [&](const auto& mark) { return leaving.contains(mark.second); });
        world.emit(event::getFrientList);
        return true;
    });
}

void Friends::SendInviteCodeInfo(const std::string& code) {
    world.request(
        "SendInviteCodeInfo", {code},
        [this, code] {
            static const std::set<std::string> known{"KIV2026", "FRIENDS", "LYRA77"};
            // Each known code works once; a repeat fails just like an unknown code.
            if (!known.contains(code) || redeemedCodes_.contains(code)) return false;
            redeemedCodes_.insert(code);
            world.emit(event::getInViteCodeSuccess);
            return true;
        },
        [this] { world.emit(event::getInViteCodeFailure); });
}

int Friends::getFriendListSize(FriendListKind kind) { return static_cast<int>(accounts(kind).size()); }

bool Friends::checkISInvitedFriend(FriendListKind kind, int index) {
    // For this kind the index is an account id, not a position, and the answer tells whether that
    // account is a friend.
    if (kind == FriendListKind::Any) return std::count(friends_.begin(), friends_.end(), index) > 0;
    return inviteMarks_.contains({kind, entry(kind, index).accId});
}

bool Friends::isUnLockInvited(int) { return campaign().frontier(CastleCatalog::Normal) >= firstCoopStage; }

// Remembers the offer for SendInvitedInfoBack and returns 1, or returns 0 if there is none. The
// offer stays in linkOffers_ until its battle is joined.
int Friends::checkURLInvitedInfo(int, const std::string& inviterName) {
    const OtherPlayer* inviter = findPlayer(inviterName);
    const auto offer = linkOffers_.find(inviter ? inviter->accId : 0);
    if (offer == linkOffers_.end()) return 0;
    followedLink_ = {offer->first, offer->second};
    return 1;
}

// Reads or acts on the oldest waiting invitation, depending on the selector. Without a known
// inviter the level is -1 and the role 0, and neither action does anything, so an empty queue is
// never popped.
int Friends::invitationSelector(int selector) {
    const Invitation waiting = invitations_.empty() ? Invitation{} : invitations_.front();
    const OtherPlayer* inviter = findPlayer(waiting.accId);
    switch (InfoSelector(selector)) {
        case InfoSelector::InviterLevel: return inviter ? inviter->level : -1;
        case InfoSelector::InviterRole: return inviter ? raw(inviter->role) : 0;
        case InfoSelector::InvitedStage: return waiting.stageLink;
        case InfoSelector::InvitationsRefused: return setting_ == InvitationSetting::Refuse;
        case InfoSelector::PresentInvitation:
            if (inviter) world.client().AddInviteFriendTips();
            return 0;
        case InfoSelector::DismissInvitation:
            if (inviter) invitations_.pop_front();
            return 0;
        default: return 0;
    }
}

std::string Friends::invitationText(int selector) const {
    const int inviter = invitations_.empty() ? 0 : invitations_.front().accId;
    const OtherPlayer* found =
        findPlayer(StringSelector(selector) == StringSelector::InviterName ? inviter : teammate_);
    return found ? found->name : "";
}

// The setting changes when the request is answered. Refusing stops the invitation knob from adding
// more, but leaves waiting invitations in the queue.
void Friends::SendInvitedOpen(InvitationSetting setting) {
    world.request("SendInvitedOpen", {setting}, [this, setting] {
        setting_ = setting;
        return true;
    });
}

void Friends::SendInvitedInfoBack(InvitationAnswer answer) {
    const auto accept = [this, answer] {
        const bool byLink = answer == InvitationAnswer::AcceptChatLink;
        // A chat link uses the offer stored by checkURLInvitedInfo; other answers take the front
        // of the queue. The choice is made when the callback runs, not when the request is sent.
        const Invitation taken = byLink ? followedLink_ : invitations_.empty() ? Invitation{} : invitations_.front();
        const OtherPlayer* host = findPlayer(taken.accId);
        if (!host) return false;
        // 131 splits into stage 13 and difficulty 1. The invitation is removed only after joining
        // succeeds, so a failed attempt leaves it in place.
        if (!battles().joinInvitation(*host, taken.stageLink / 10, taken.stageLink % 10, byLink)) return false;
        if (byLink) {
            linkOffers_.erase(taken.accId);
            followedLink_ = {};
        } else {
            invitations_.pop_front();
        }
        return true;
    };
    world.request("SendInvitedInfoBack", {answer}, accept);
}

}  // namespace kiv::standin
