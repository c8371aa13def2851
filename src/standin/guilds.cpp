/*
 * Decides every guild request against local state and answers the client's guild getters from it.
 * The player is kept apart from a guild's member map, in `myGuildId_` and `myPosition_`, so
 * counts, power sums and member rows add the player separately. Each request hands `world.request`
 * a closure that looks its guild up again, checks the rules, changes the records and returns false
 * to refuse. Replies leave snapshots behind for the getters by index: `listed_` holds guild ids
 * and `members_` holds finished rows. `load()` has to fill the guild table before `seed()` deals
 * players into it.
 */
#include "standin/guilds.h"

#include <algorithm>
#include <cctype>

#include "core/events.h"
#include "core/mail.h"
#include "standin/account.h"
#include "standin/characters.h"
#include "standin/friends.h"
#include "standin/mail.h"
#include "standin/player.h"

namespace kiv::standin {
namespace {

constexpr int pendingLimit = 3;
// This and `noticeLimit` are measured with `characterCount`, so they limit characters and not
// bytes.
constexpr int nameLimit = 6;
constexpr int noticeLimit = 80;
constexpr int foundedCapacity = 20;
constexpr int foundedApplicants = 3;
constexpr int expPerLevel = 500;
constexpr int dailyStaminaSpread = 120;

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 only continuation bytes
// have. A two-byte letter such as C3 A9 therefore counts once.
int characterCount(std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Works byte by byte. The cast to unsigned char is needed because `std::tolower` is undefined for
// negative values, which the bytes of non-ASCII text can be where char is signed.
std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

bool holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

// Positions run from 1 to 4 and a lower number stands higher, which is why rights are compared
// with `<=`.
bool isRank(GuildPosition position) { return raw(position) >= 1 && raw(position) <= 4; }

}  // namespace

// Returns a pointer so that one lookup serves both reading in `GetGuildInfo` and writing in
// `setGuildInfo`. An unknown key or an index outside the array gives null; `atk_role` ignores the
// index.
int* Guilds::Lineup::field(std::string_view key, int index) {
    const auto within = [index](auto& list) { return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr; };
    if (key == "atk_role") return &role;
    if (key == "atk_skill") return within(skills);
    if (key == "atk_pet") return within(partners);
    return nullptr;
}

void Guilds::load() {
    guilds_ = loadTable<Guild>("guilds.json");
    bosses_ = loadTable<Boss>("guild_bosses.json");
    world.knob("guild", "ID (0 for none) [POSITION 1-4]", [this](const KnobArgs& args) {
        // The id is stored first because `myGuild()` looks up by it. An id that matches no guild
        // is then reset to 0, with the position None.
        myGuildId_ = args.number();
        Guild* guild = myGuild();
        if (!guild) myGuildId_ = 0;
        myPosition_ = guild ? GuildPosition(std::clamp(args.numberOr(1, 4), 1, 4)) : GuildPosition::None;
        // The player is not in the member map, so a master found there would be a second one and
        // has to step down.
        if (guild && myPosition_ == GuildPosition::Master) {
            for (auto& [accId, position] : guild->members) {
                if (position == GuildPosition::Master) position = GuildPosition::ViceMaster;
            }
        }
        if (guild) withdrawAll();
    });
    world.knob("guild-applicants", "N (players who apply to the player's guild)", [this](const KnobArgs& args) {
        Guild* guild = myGuild();
        if (!guild) return;
        guild->applicants.clear();
        const auto& players = friends().players();
        // The players are sorted strongest first, so counting from the end picks the weakest: N =
        // 2 among 10 players takes indexes 9 and 8. The old applicants were cleared above, so N
        // replaces them rather than adding to them.
        for (int n = 0; n < args.number() && n < std::ssize(players); ++n) {
            guild->applicants.push_back(players[players.size() - 1 - n].accId);
        }
    });
    world.knob("guild-kick", "(the player is expelled by the master)", [this](const KnobArgs&) {
        Guild* guild = myGuild();
        if (!guild) return;
        // These two fields are the whole of the player's membership, so the guild's own record
        // needs no change.
        myGuildId_ = 0;
        myPosition_ = GuildPosition::None;
        world.emit(event::kickedSucc);
    });
    world.knob("guild-award", "(a rank award arrives)", [this](const KnobArgs&) { postRankAward(); });
}

// Bosses are left out because `load()` reads them from their table, and the draft because
// `start()` copies it from the lineup. The two snapshots are not saved either.
void Guilds::serialize(Archive& a) {
    a("guilds", guilds_)("mine", myGuildId_)("position", myPosition_)("applied", applied_)("lineup", lineup_);
}

// Relies on the guild table and the player list being filled already, with at least two guilds and
// three players for the fixed indexes below.
void Guilds::seed(Profile profile) {
    // The players are dealt out like cards, so the first of each guild is its strongest.
    const auto& players = friends().players();
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The deal starts at the last guild but one and wraps round: with 5 guilds, player 0 goes
        // to index 3, player 1 to index 4 and player 2 to index 0. A player whose turn falls on a
        // full guild is passed over and stays without one.
        Guild& guild = guilds_[(i + guilds_.size() - 2) % guilds_.size()];
        if (memberCount(guild) >= guild.capacity) continue;
        const int place = static_cast<int>(guild.members.size()) + 1;
        // The order of arrival gives the position: the first gets 1, the second 2, and so on until
        // the number reaches Member, which all later ones get.
        guild.members[players[i].accId] = GuildPosition(std::min(place, raw(GuildPosition::Member)));
    }
    // The weakest players of the last guild knock at the doors of the first two.
    for (int n = 1; n <= 2; ++n) guilds_[0].applicants.push_back(players[players.size() - n].accId);
    guilds_[1].applicants.push_back(players[players.size() - 3].accId);
    if (profile != Profile::Veteran) return;
    // The guild has to be set before `postRankAward()`, which does nothing for a player without
    // one.
    myGuildId_ = guilds_.front().id;
    myPosition_ = GuildPosition::Senior;
    postRankAward();
}

void Guilds::newDay() {
    if (mine()) postRankAward();
}

void Guilds::postRankAward() {
    if (!mine()) return;
    const int own = player().power();
    // The place is taken among all players, not within the guild. Only strictly stronger ones
    // count, so a tie goes to the player: with 500 against 700, 500 and 300 the place is 2.
    const int place = 1 + static_cast<int>(std::ranges::count_if(
                              friends().players(), [own](const OtherPlayer& other) { return other.power > own; }));
    // The awards add up, so first place receives 100 diamonds and the gold, places 2 to 10 receive
    // 100 diamonds, and the rest 30.
    std::vector<Pair> rewards = {{item::diamonds, place <= 10 ? 100 : 30}};
    if (place == 1) rewards.push_back({item::gold, 50000});
    mail().post(MailBoxKind::GuildAward, "Battle god award", format("Your place: %d", place), std::move(rewards));
}

// Null both for id 0, which means no guild, and for an id that is no longer in the table.
const Guilds::Guild* Guilds::mine() const {
    const auto found = std::ranges::find(guilds_, myGuildId_, &Guild::id);
    return myGuildId_ == 0 || found == guilds_.end() ? nullptr : &*found;
}

// The pointer leads into `guilds_`, so founding or disbanding a guild can invalidate it. That is
// why the requests capture ids and search again when they run.
Guilds::Guild* Guilds::find(int guildId) {
    const auto found = std::ranges::find(guilds_, guildId, &Guild::id);
    return guildId == 0 || found == guilds_.end() ? nullptr : &*found;
}

// With 19 accounts in the map and the player in the guild this gives 20, so a capacity of 20
// counts as full.
int Guilds::memberCount(const Guild& guild) const {
    return static_cast<int>(guild.members.size()) + (guild.id == myGuildId_ ? 1 : 0);
}

// An account that `findPlayer` does not know adds nothing to the sum.
int Guilds::powerOf(const Guild& guild) const {
    int sum = guild.id == myGuildId_ ? player().power() : 0;
    for (const auto& [accId, position] : guild.members) {
        if (const OtherPlayer* other = friends().findPlayer(accId)) sum += other->power;
    }
    return sum;
}

// Equal powers are settled by the lower id, so no two guilds share a rank. With powers 900 for id
// 1 and 700 for both ids 2 and 3, the ranks are 1, 2 and 3. Every call sums the power of all
// guilds afresh.
int Guilds::rankOf(const Guild& guild) const {
    const int power = powerOf(guild);
    int place = 1;
    for (const Guild& other : guilds_) {
        const int theirs = powerOf(other);
        if (theirs > power || (theirs == power && other.id < guild.id)) ++place;
    }
    return place;
}

int Guilds::GetMyGuildNextExp() { return mine() ? mine()->level * expPerLevel : 0; }

std::vector<Guilds::Member> Guilds::members() const {
    std::vector<Member> rows;
    const Guild* guild = mine();
    if (!guild) return rows;
    Member self{account().accountId(), characters().playerName(), characters().currentRole(), characters().level()};
    for (const RoleId role : {RoleId::Warrior, RoleId::Mage, RoleId::Archer}) {
        // Role numbers start at 1 and the array at 0, hence the subtraction.
        self.powers[raw(role) - 1] = player().power(role);
    }
    self.power = player().power();
    self.position = myPosition_;
    rows.push_back(self);
    for (const auto& [accId, position] : guild->members) {
        const OtherPlayer* other = friends().findPlayer(accId);
        if (!other) continue;
        Member row{accId, other->name, other->role, other->level};
        row.powers[raw(other->role) - 1] = other->power;
        // Another player has just one stored power, so a second class is made up at three fifths
        // of it. The remainder picks the next slot and wraps: role 1 fills slots 0 and 1, role 3
        // fills slots 2 and 0. A power of 1000 gives 1000 and 600, and the third slot stays 0.
        row.powers[raw(other->role) % 3] = other->power * 3 / 5;
        row.power = other->power;
        row.position = position;
        rows.push_back(row);
    }
    // The sort is stable and the player's row was added first, so the player stands ahead of a
    // member with equal position and power.
    std::ranges::stable_sort(rows, [](const Member& a, const Member& b) {
        return a.position != b.position ? raw(a.position) < raw(b.position) : a.power > b.power;
    });
    return rows;
}

// Takes a fresh snapshot, so that an index means the same row to all the `memberAt` getters until
// the snapshot is next replaced or cleared.
int Guilds::GetGuildMemberNum() {
    members_ = members();
    return static_cast<int>(members_.size());
}

// Fills the snapshot on first use if it is empty. An index outside it gives a shared blank row
// with account 0 and position None. The reference must not be kept across a refresh of `members_`.
const Guilds::Member& Guilds::memberAt(int index) const {
    static const Member none{0, "", RoleId::Warrior, 0, {}, 0, GuildPosition::None};
    if (members_.empty()) members_ = members();
    return index >= 0 && index < std::ssize(members_) ? members_[index] : none;
}

int Guilds::GetMyGuildMemberCost_stamina(int index) {
    const int accId = memberAt(index).accId;
    // Made up from the account and the day, so it holds still within a day and changes with the
    // next. Account 10 on day 3 gives (370 + 33) % 120 = 43. A blank row gives 0.
    return accId == 0 ? 0 : (accId * 37 + world.today() * 11) % dailyStaminaSpread;
}

// Zero stands for no applicant, whether there is no guild or the index is out of range.
int Guilds::applicantAt(int index) const {
    const Guild* guild = mine();
    return guild && index >= 0 && index < std::ssize(guild->applicants) ? guild->applicants[index] : 0;
}

int Guilds::GetGuildApplyNum() { return mine() ? static_cast<int>(mine()->applicants.size()) : 0; }
int Guilds::GetMyGuildApplyACC_ID(int index) { return applicantAt(index); }

std::string Guilds::GetMyGuildApplyName(int index) {
    const OtherPlayer* other = friends().findPlayer(applicantAt(index));
    return other ? other->name : "";
}

int Guilds::GetMyGuildApplyPower(int index) {
    const OtherPlayer* other = friends().findPlayer(applicantAt(index));
    return other ? other->power : 0;
}

// `listed_` keeps ids rather than pointers, so a guild disbanded since the last reply comes back
// as null and the getters fall back to their defaults.
const Guilds::Guild* Guilds::listedAt(int index) const {
    if (index < 0 || index >= std::ssize(listed_)) return nullptr;
    const auto found = std::ranges::find(guilds_, listed_[index], &Guild::id);
    return found == guilds_.end() ? nullptr : &*found;
}

GuildJoinMode Guilds::GetGuildJoin(int index) {
    return listedAt(index) ? listedAt(index)->join : GuildJoinMode::AtOnce;
}

int Guilds::GetApplyGuildId(int index) { return index >= 0 && index < std::ssize(applied_) ? applied_[index] : 0; }

// Touches only the client's record. The applications that count towards the limit are the entries
// in the guilds' `applicants`, which `sendJoinGuild` writes.
void Guilds::AddApplyGuildId(int guildId) {
    if (guildId != 0 && !holds(applied_, guildId)) applied_.push_back(guildId);
    world.changed();
}

void Guilds::DeleteApplyInfo(int guildId) {
    std::erase(applied_, guildId);
    world.changed();
}

// Holding position 2 where 3 is needed passes, holding 4 does not. The `isRank` test keeps out a
// value outside 1 to 4 that might otherwise compare as high enough.
bool Guilds::hasRight(GuildPosition needed) const {
    return mine() && isRank(myPosition_) && raw(myPosition_) <= raw(needed);
}

// Clears both sides together: the entries in every guild and the client's record of them.
void Guilds::withdrawAll() {
    for (Guild& guild : guilds_) std::erase(guild.applicants, account().accountId());
    applied_.clear();
}

// For the player only the two membership fields change, and the early return keeps the account out
// of the member map. The callers have already made sure that the player is in no guild.
void Guilds::enter(Guild& guild, int accId, GuildPosition position) {
    if (accId == account().accountId()) {
        withdrawAll();
        myGuildId_ = guild.id;
        myPosition_ = position;
        return;
    }
    // Taking the account out of every guild first keeps it in at most one, even when an applicant
    // already belongs elsewhere. The insertion has to follow the loop, which would otherwise erase
    // it again.
    for (Guild& each : guilds_) {
        each.members.erase(accId);
        std::erase(each.applicants, accId);
    }
    guild.members[accId] = position;
}

// Guild data

int Guilds::GetGuildInfo(std::string_view key, int i, int j) {
    if (key == "myself_guild_id") return myGuildId_;
    // The draft is asked before the boss checks, so these keys work without a guild too. A bad
    // index for them falls through and ends in 0.
    if (const int* value = draft_.field(key, i)) return *value;
    // Without a guild the count is 0, so the range check below returns before `mine()` is
    // dereferenced for `is_open`.
    const int bossCount = mine() ? static_cast<int>(bosses_.size()) : 0;
    if (key == "num") return bossCount;
    if (i < 0 || i >= bossCount) return 0;
    const Boss& boss = bosses_[i];
    if (key == "map_id") return boss.stage;
    if (key == "is_open") return mine()->level >= boss.level;
    if (key == "hp") return boss.hp;
    if (key == "drop_item_num") return static_cast<int>(boss.drops.size());
    if (key == "item_id") return j >= 0 && j < std::ssize(boss.drops) ? boss.drops[j].x : 0;
    if (key == "item_num") return j >= 0 && j < std::ssize(boss.drops) ? boss.drops[j].y : 0;
    // The remaining keys need the damage table, which is built anew on each call. It depends only
    // on the members and the boss, so separate queries agree on the row order while the guild is
    // unchanged.
    const std::vector<DamageRow> rows = damage(i);
    if (key == "player_num") return static_cast<int>(rows.size());
    // Ignores `j`, so it has to be answered before `j` is checked against the rows.
    if (key == "rank") {
        const auto own = std::ranges::find(rows, account().accountId(), &DamageRow::accId);
        return own == rows.end() ? 0 : static_cast<int>(own - rows.begin()) + 1;
    }
    if (j < 0 || j >= std::ssize(rows)) return 0;
    if (key == "player_score") return rows[j].score;
    if (key == "player_rank") return j + 1;
    if (key == "player_id") return rows[j].accId;
    return 0;
}

std::string Guilds::GetGuildInfoStringValue(std::string_view key, int i, int j) {
    if (key == "my_guild_name") return mine() ? mine()->name : "";
    if (key != "player_name" || !mine() || i < 0 || i >= std::ssize(bosses_)) return "";
    const std::vector<DamageRow> rows = damage(i);
    return j >= 0 && j < std::ssize(rows) ? rows[j].name : "";
}

// Changes only the draft; the stored lineup waits for `sendGuildAtk`. Unknown keys, bad indexes
// and roles outside 1 to 3 are ignored.
void Guilds::setGuildInfo(std::string_view key, int value, int i) {
    if (key == "atk_role" && (value < 1 || value > 3)) return;
    if (int* field = draft_.field(key, i)) *field = value;
}

/// The members who fought a boss, by damage. The stronger the boss, the fewer of them have had a go.
std::vector<Guilds::DamageRow> Guilds::damage(int boss) const {
    std::vector<DamageRow> rows;
    int place = 0;
    for (const Member& member : members()) {
        // The increment stands first so that every member takes up a place, the player included.
        // For boss 0 the divisor is 2 and places 1, 3 and 5 are left out. The player's own row is
        // exempt, so `rank` finds it.
        if (++place % (boss + 2) == 1 && member.accId != account().accountId()) continue;
        // The score falls as the boss index rises, and the account remainder sets equal powers
        // apart. Power 900 and account 100 give 2700 + 3 against boss 0, and 1800 + 3 against boss
        // 3.
        rows.push_back({member.accId, member.name, member.power * (9 - boss) / 3 + member.accId % 97});
    }
    std::ranges::stable_sort(rows, std::greater{}, &DamageRow::score);
    return rows;
}

// Requests

void Guilds::list(std::vector<int> ids, std::string_view reply) {
    // Sorts by rank, best first. `find` is dereferenced without a check, so callers pass only ids
    // of existing guilds.
    std::ranges::stable_sort(ids, {}, [this](int id) { return rankOf(*find(id)); });
    listed_ = std::move(ids);
    // Comes after `listed_` is replaced, so that whoever handles the event reads the new list.
    world.emit(reply);
}

void Guilds::sendGetMyGuildInfo() {
    world.request("sendGetMyGuildInfo", {}, [this] {
        members_ = members();
        world.emit(event::getGuildnfoSucc);
        return true;
    });
}

void Guilds::sendGetGuildList() {
    world.request("sendGetGuildList", {}, [this] {
        std::vector<int> all;
        for (const Guild& guild : guilds_) all.push_back(guild.id);
        list(std::move(all), event::getGuildListSucc);
        return true;
    });
}

void Guilds::sendSearchGuild1(int guildId) {
    world.request("sendSearchGuild1", {guildId}, [this, guildId] {
        // An unknown id still succeeds, with an empty list as the reply.
        list(find(guildId) ? std::vector{guildId} : std::vector<int>{}, event::searchGuildSucc);
        return true;
    });
}

void Guilds::sendSearchGuild2(const std::string& nameOrId) {
    world.request("sendSearchGuild2", {nameOrId}, [this, wanted = lowered(nameOrId)] {
        std::vector<int> found;
        for (const Guild& guild : guilds_) {
            // A name matches on any part, ignoring case, but an id only as a whole: "12" finds
            // guild 12 and a guild named "Top12", but not guild 112.
            if (lowered(guild.name).find(wanted) != std::string::npos || std::to_string(guild.id) == wanted) {
                found.push_back(guild.id);
            }
        }
        list(std::move(found), event::searchGuildSucc);
        return true;
    });
}

void Guilds::sendCreateGuild(const std::string& name) {
    world.request("sendCreateGuild", {name}, [this, name] {
        const int length = characterCount(name);
        // Refuses a player who already has a guild, and a name that is empty, longer than 6
        // characters or contains a space.
        if (mine() || length < 1 || length > nameLimit || name.find(' ') != std::string::npos) return false;
        if (std::ranges::any_of(guilds_, [&](const Guild& g) { return lowered(g.name) == lowered(name); })) {
            return false;
        }
        Guild founded;
        // One above the highest id in use, so it cannot clash with an existing guild: 1, 2 and 5
        // lead to 6.
        founded.id = std::ranges::max(guilds_, {}, &Guild::id).id + 1;
        founded.name = name;
        founded.capacity = foundedCapacity;
        founded.join = GuildJoinMode::OnApproval;
        guilds_.push_back(founded);
        // Taken after `push_back`, which may move the whole vector. `founded` was copied in, so
        // later changes have to go through this reference.
        Guild& guild = guilds_.back();
        enter(guild, account().accountId(), GuildPosition::Master);
        // Word goes round: a few of the weakest players ask to join at once.
        const auto& players = friends().players();
        for (int n = 0; n < foundedApplicants && n < std::ssize(players); ++n) {
            guild.applicants.push_back(players[players.size() - 1 - n].accId);
        }
        world.emit(event::createGuildSucc);
        return true;
    });
}

void Guilds::sendJoinGuild(int guildId) {
    world.request("sendJoinGuild", {guildId}, [this, guildId] {
        Guild* guild = find(guildId);
        const int self = account().accountId();
        if (mine() || !guild || memberCount(*guild) >= guild->capacity) return false;
        // A second application to the same guild is refused, whatever its join mode is now.
        if (holds(guild->applicants, self)) return false;
        if (guild->join == GuildJoinMode::AtOnce) {
            enter(*guild, self, GuildPosition::Member);
            members_ = members();
            world.emit(event::joinGuildSucc);
            world.emit(event::getGuildnfoSucc);
            return true;
        }
        const auto pending =
            std::ranges::count_if(guilds_, [self](const Guild& g) { return holds(g.applicants, self); });
        // Counts the guilds where the player is waiting, so a fourth application is refused while
        // three are open. Guilds that admit at once have returned above and are not held to this
        // limit.
        if (pending >= pendingLimit) return false;
        guild->applicants.push_back(self);
        // The same event as for immediate entry; only entry is followed by `getGuildnfoSucc`.
        world.emit(event::joinGuildSucc);
        return true;
    });
}

void Guilds::sendCancelJoinGuild(int guildId) {
    world.request("sendCancelJoinGuild", {guildId}, [this, guildId] {
        Guild* guild = find(guildId);
        // Fails when there was nothing to withdraw. The client's own record is left to
        // `DeleteApplyInfo`.
        return guild && std::erase(guild->applicants, account().accountId()) > 0;
    });
}

void Guilds::sendLeaveGuild(int guildId) {
    world.request("sendLeaveGuild", {guildId}, [this, guildId] {
        Guild* guild = myGuild();
        if (!guild || guild->id != guildId) return false;
        // A master hands the guild over before leaving it, unless nobody is left to take it.
        if (myPosition_ == GuildPosition::Master && !guild->members.empty()) return false;
        myGuildId_ = 0;
        myPosition_ = GuildPosition::None;
        // A guild without other members disappears with the player. `guild` dangles after the
        // erase, so it must not be used below this line.
        if (guild->members.empty()) std::erase_if(guilds_, [guildId](const Guild& g) { return g.id == guildId; });
        // Drops the old rows, so that `memberAt` does not go on serving the guild just left.
        members_.clear();
        world.emit(event::quitGuildSucc);
        return true;
    });
}

void Guilds::acceptJoinGuild(int guildId, int accId) {
    world.request("acceptJoinGuild", {guildId, accId}, [this, guildId, accId] {
        Guild* guild = myGuild();
        if (!guild || guild->id != guildId || !hasRight(GuildPosition::Senior)) return false;
        // Only someone who has applied can be admitted, and room is checked now because it may
        // have run out since the application.
        if (!holds(guild->applicants, accId) || memberCount(*guild) >= guild->capacity) return false;
        enter(*guild, accId, GuildPosition::Member);
        return true;
    });
}

void Guilds::rejectJoinGuild(int guildId, int accId) {
    world.request("rejectJoinGuild", {guildId, accId}, [this, guildId, accId] {
        Guild* guild = myGuild();
        if (!guild || guild->id != guildId || !hasRight(GuildPosition::Senior)) return false;
        return std::erase(guild->applicants, accId) > 0;
    });
}

void Guilds::sendMoveOutGuild(int guildId, int accId) {
    world.request("sendMoveOutGuild", {guildId, accId}, [this, guildId, accId] {
        Guild* guild = myGuild();
        if (!guild || guild->id != guildId || !hasRight(GuildPosition::ViceMaster)) return false;
        // The player is not in this map, so an attempt to expel oneself ends as not found.
        const auto found = guild->members.find(accId);
        // Nobody expels a member of the same or a higher position.
        if (found == guild->members.end() || raw(found->second) <= raw(myPosition_)) return false;
        guild->members.erase(found);
        world.emit(event::kickGuildSucc);
        return true;
    });
}

void Guilds::sendChangePosGuild(int accId, GuildPosition position) {
    // A confirm sends one request per member, the sender's own demotion perhaps first: all are judged by the
    // position that the sender held when they were sent.
    world.request("sendChangePosGuild", {accId, position}, [this, accId, position, sender = myPosition_] {
        Guild* guild = myGuild();
        if (!guild || !isRank(position)) return false;
        const bool self = accId == account().accountId();
        // Points at wherever the position is stored, so the checks and the final assignment are
        // the same for the player and for others.
        GuildPosition* held = self ? &myPosition_ : nullptr;
        if (!self) {
            const auto found = guild->members.find(accId);
            if (found == guild->members.end()) return false;
            held = &found->second;
        }
        // Asking for the position already held succeeds before rights are looked at. When a master
        // promotes another and then demotes himself to vice master, the first request has already
        // done the second's work, and the second still succeeds.
        if (*held == position) return true;
        // A vice master may only move others between Senior and Member, and so cannot change his
        // own position either.
        if (sender == GuildPosition::ViceMaster) {
            const auto senior = [](GuildPosition p) {
                return p == GuildPosition::Senior || p == GuildPosition::Member;
            };
            if (!senior(*held) || !senior(position)) return false;
        } else if (sender != GuildPosition::Master) {
            return false;
        }
        // The former master must step down before the new position is written. Done the other way
        // round, the loop would demote the new master as well.
        if (position == GuildPosition::Master) {
            // One master at a time: the former one steps down to vice master.
            if (myPosition_ == GuildPosition::Master) myPosition_ = GuildPosition::ViceMaster;
            for (auto& [id, other] : guild->members) {
                if (other == GuildPosition::Master) other = GuildPosition::ViceMaster;
            }
        }
        *held = position;
        return true;
    });
}

void Guilds::sendChangeCheckGuild(GuildJoinMode mode) {
    world.request("sendChangeCheckGuild", {mode}, [this, mode] {
        Guild* guild = myGuild();
        if (!guild || !hasRight(GuildPosition::ViceMaster)) return false;
        if (mode != GuildJoinMode::AtOnce && mode != GuildJoinMode::OnApproval) return false;
        // Applicants already waiting stay in the list when the mode changes.
        guild->join = mode;
        return true;
    });
}

void Guilds::sendChangeNoticeGuild(const std::string& notice) {
    world.request("sendChangeNoticeGuild", {notice}, [this, notice] {
        Guild* guild = myGuild();
        if (!guild || !hasRight(GuildPosition::ViceMaster) || characterCount(notice) > noticeLimit) return false;
        guild->notice = notice;
        return true;
    });
}

void Guilds::sendGuildAtk(RoleId role, const std::array<int, 3>& skills, const std::array<PartnerDbid, 4>& partners) {
    world.request("sendGuildAtk", {role}, [this, role, skills, partners] {
        if (raw(role) < 1 || raw(role) > 3) return false;
        lineup_.role = raw(role);
        lineup_.skills = skills;
        for (std::size_t t = 0; t < partners.size(); ++t) lineup_.partners[t] = raw(partners[t]);
        // Brings the draft into line with what was stored, so that `GetGuildInfo` reads back the
        // lineup just sent.
        draft_ = lineup_;
        return true;
    });
}

}  // namespace kiv::standin
