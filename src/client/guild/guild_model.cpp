/*
 * Copies guild data out of kivDocInfo into plain lists and figures, then answers lookups and small
 * edits on those copies. A refill clears its list before reading, so pointers, references and
 * indices into the old rows do not outlive it. Two orders matter: applyListGuild has to be current
 * before setGuildList marks its rows, and setMyGuildInfo lowers the master flags before
 * setGuildMemberList raises them. topPlayerAcc_id is shared by setGuildMemberList and setRankInfo,
 * and whichever last finds a positive value wins. Rows are read from kivDocInfo from 0, while
 * getItemData, updateGuildListsData and getRankList count from 1.
 */
#include "client/guild/guild_model.h"

#include <algorithm>

#include "client/screen.h"

namespace kiv {
namespace {

bool holds(const std::vector<int>& list, int value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace

double guildExpPercent(int exp, int nextExp) {
    // Handled first because the division below needs a positive divisor.
    if (nextExp <= 0) return exp > 0 ? 100 : 0;
    // The cast comes before the division, which would otherwise drop the fraction: 50 of 200 gives
    // 25, not 0. The clamp holds surplus experience at the end of the bar, so 250 of 200 gives 100
    // instead of 125.
    return std::clamp(static_cast<double>(exp) / nextExp * 100, 0.0, 100.0);
}

GuildModel::GuildModel() {
    // Read ahead of everything else, since it decides whether the guild's own figures and award
    // are fetched at all.
    myGuildId = kivDocInfo->GetGuildInfo("myself_guild_id");
    bInGuild = myGuildId != 0;
    if (bInGuild) {
        setMyGuildInfo();
        setRankAward();
    }
    // The lists wait for the first reply; the figures, flags and top player read above stay.
    memberList.clear();
    applyList.clear();
    // Applications already pending are taken over from kivDocInfo, so the limit in
    // addApplyListGuild also counts those made before this model existed.
    for (int i = 0; i < kivDocInfo->GetApplyListNum(); ++i) applyListGuild.push_back(kivDocInfo->GetApplyGuildId(i));
    setGuildBossInfo();
}

// Raises the flag that isAllRankGot waits for and reads the rows in the same step. A type other
// than these two raises no flag, and setRankInfo returns at once for it.
void GuildModel::setGotRankState(RankListType type) {
    if (type == RankListType::GuildWorld) hasGotRankWorld = true;
    if (type == RankListType::GuildMembers) hasGotRankGuild = true;
    setRankInfo(type);
}

void GuildModel::setRankAward() {
    // Reset before the early return, so that without mail the model holds noMail and no items
    // rather than the previous award.
    mailId = noMail;
    itemArr.clear();
    if (kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "MailNum") <= 0) return;
    // The mail claimed and the rewards shown are those of the first mail.
    mailId = kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "mail_id");
    const int count = kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "reward_num");
    // Rewards inside the mail are numbered from 1, unlike the mail itself, which is number 0; with
    // a count of 2 the loop reads rewards 1 and 2.
    for (int k = 1; k <= count; ++k) {
        const int id = kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "RewardItemId", k);
        itemArr.push_back({id, kivDocInfo->GetGiftValueInt(MailBoxKind::GuildAward, 0, "RewardItemNum", k),
                           kivDocInfo->GetItemName(id)});
    }
}

GuildRecord GuildModel::getItemData(int index) const {
    // Index 1 is listData[0]. std::ssize is signed, so 0 and negative indices compare correctly
    // and fall through to the empty record. The caller gets a copy; changes go back through
    // updateGuildListsData.
    return index >= 1 && index <= std::ssize(listData) ? listData[index - 1] : GuildRecord{};
}

void GuildModel::updateGuildListsData(int index, const GuildRecord& record) {
    if (index >= 1 && index <= std::ssize(listData)) listData[index - 1] = record;
}

void GuildModel::setGuildList() {
    listData.clear();
    for (int i = 0; i < kivDocInfo->GetGuildNum(); ++i) {
        GuildRecord record{kivDocInfo->GetGuildId(i),       kivDocInfo->GetGuildName(i),
                           kivDocInfo->GetGuildLevel(i),    kivDocInfo->GetGuildExp(i),
                           kivDocInfo->GetGuildIntro(i),    kivDocInfo->GetGuildPower(i),
                           kivDocInfo->GetGuildMemCount(i), kivDocInfo->GetGuildMemMaxCount(i),
                           kivDocInfo->GetGuildRank(i),     kivDocInfo->GetGuildJoin(i)};
        // A snapshot of applyListGuild at this moment. Adding or deleting an application later
        // does not alter rows already built.
        record.isApply = isInApplyList(record.id);
        listData.push_back(std::move(record));
    }
}

bool GuildModel::isInApplyList(int guildId) const { return holds(applyListGuild, guildId); }

// The order of the tests decides the answer when several apply: with three applications pending,
// asking again for one of them gives TooMany, not AlreadyPending. Only Added changes anything, and
// it writes to both this list and kivDocInfo to keep them in step.
ApplyResult GuildModel::addApplyListGuild(int guildId, int memberCount, int capacity) {
    if (std::ssize(applyListGuild) >= applicationLimit) return ApplyResult::TooMany;
    if (capacity <= memberCount) return ApplyResult::Full;
    if (isInApplyList(guildId)) return ApplyResult::AlreadyPending;
    applyListGuild.push_back(guildId);
    kivDocInfo->AddApplyGuildId(guildId);
    return ApplyResult::Added;
}

void GuildModel::deleteApplyListGuild(int guildId) {
    if (guildId == 0) {
        // kivDocInfo is told of each id while the list still holds them; clearing first would
        // leave nothing to go through.
        for (const int id : applyListGuild) kivDocInfo->DeleteApplyInfo(id);
        applyListGuild.clear();
        return;
    }
    const auto found = std::ranges::find(applyListGuild, guildId);
    // An id that is not pending ends here, so kivDocInfo is not asked to delete it.
    if (found == applyListGuild.end()) return;
    applyListGuild.erase(found);
    kivDocInfo->DeleteApplyInfo(guildId);
}

// Null when the account is not in the list. The pointer leads into memberList itself, so writes
// through it change the model, and it must not be kept across a refill or deleteGuildMember.
GuildMemberRecord* GuildModel::getMemberData(int accId) {
    const auto found = std::ranges::find(memberList, accId, &GuildMemberRecord::acc_id);
    return found == memberList.end() ? nullptr : &*found;
}

void GuildModel::updateGuildMemberData(const GuildMemberRecord& record) {
    // The whole record is overwritten, isMyself included, so the caller has to supply every field.
    // myPosition and the master flags are not derived again from it.
    if (GuildMemberRecord* found = getMemberData(record.acc_id)) *found = record;
}

void GuildModel::deleteGuildMember(int accId) {
    const auto found = std::ranges::find(memberList, accId, &GuildMemberRecord::acc_id);
    if (found != memberList.end()) memberList.erase(found);
}

bool GuildModel::hasMaster() const {
    return std::ranges::any_of(memberList, [](const auto& m) { return m.position == GuildPosition::Master; });
}

// Rebuilds the members and, in the same pass, finds the player's own row and the strongest member.
// With trackTop false the search has no effect on topPlayerAcc_id.
void GuildModel::setGuildMemberList(bool trackTop) {
    memberList.clear();
    myPosition = GuildPosition::None;
    const int me = kivDocInfo->player_acc_id();
    std::optional<int> candidate;
    // Starting at 0 with a strict comparison means that members without a positive power are never
    // candidates, and that the earlier of two equals stays.
    int best = 0;
    for (int i = 0; i < kivDocInfo->GetGuildMemberNum(); ++i) {
        GuildMemberRecord record{kivDocInfo->GetMyGuildMemberName(i),     kivDocInfo->GetMyGuildMemberPower(i),
                                 kivDocInfo->GetMyGuildMemberPower1(i),   kivDocInfo->GetMyGuildMemberPower2(i),
                                 kivDocInfo->GetMyGuildMemberPower3(i),   kivDocInfo->GetMyGuildMemberCost_stamina(i),
                                 kivDocInfo->GetMyGuildMemberPosition(i), kivDocInfo->GetMyGuildACC_ID(i)};
        // A member counts by the best single figure, not the sum: 10, 40 and 20 count as 40 and
        // beat 30, 30 and 30.
        const int strongest = std::max({record.power1, record.power2, record.power3});
        if (strongest > best) {
            best = strongest;
            candidate = record.acc_id;
        }
        if (record.acc_id == me) {
            // The two flags are only raised here, never lowered; setMyGuildInfo does that before
            // its call.
            if (record.position == GuildPosition::Master) isGuildMaster = true;
            if (record.position == GuildPosition::ViceMaster) isGuildViceMaster = true;
            myPosition = record.position;
            record.isMyself = true;
        }
        memberList.push_back(std::move(record));
    }
    // Without a candidate the previous top player is kept.
    if (trackTop && candidate) topPlayerAcc_id = candidate;
}

void GuildModel::setMyGuildInfo() {
    myGuildName = kivDocInfo->GetGuildInfoStringValue("my_guild_name");
    myGuildId = kivDocInfo->GetGuildInfo("myself_guild_id");
    myGuildLevel = kivDocInfo->GetMyGuildLevel();
    myGuildExp = kivDocInfo->GetMyGuildExp();
    myGuildNextExp = kivDocInfo->GetMyGuildNextExp();
    // Needs the experience and next-level figures assigned just above.
    percent = guildExpPercent(myGuildExp, *myGuildNextExp);
    myGuildIntro = kivDocInfo->GetMyGuildIntro();
    myGuildPower = kivDocInfo->GetMyGuildPower();
    myGuildMemCout = kivDocInfo->GetMyGuildMemCount();
    myGuildMaxCount = kivDocInfo->GetMyGuildMemMaxCount();
    myGuildJoin = kivDocInfo->GetMyGuildJoin();
    myGuildRank = kivDocInfo->GetMyGuildRank();
    bInGuild = myGuildId != 0;
    // Lowered before the member list is read, so a player who has lost the position does not keep
    // the flag from an earlier reply.
    isGuildMaster = false;
    isGuildViceMaster = false;
    setGuildMemberList(true);
    bHasApplyPlayer = kivDocInfo->GetGuildApplyNum() > 0;
    applyList.clear();
    for (int i = 0; i < kivDocInfo->GetGuildApplyNum(); ++i) {
        applyList.push_back({kivDocInfo->GetMyGuildApplyName(i), kivDocInfo->GetMyGuildApplyPower(i),
                             kivDocInfo->GetMyGuildApplyACC_ID(i)});
    }
}

bool GuildModel::deleteApplyPlayer(int accId) {
    if (accId == 0) {
        applyList.clear();
        return true;
    }
    const auto found = std::ranges::find(applyList, accId, &GuildApplicant::acc_id);
    if (found == applyList.end()) return false;
    applyList.erase(found);
    return true;
}

void GuildModel::setRankInfo(RankListType type) {
    if (type != RankListType::GuildWorld && type != RankListType::GuildMembers) return;
    // A reference, so that clearing, filling and sorting below work on the model's own list.
    std::vector<GuildRankRow>& rows = type == RankListType::GuildWorld ? rankList_world : rankList_guild;
    rows.clear();
    for (int i = 0; i < kivDocInfo->GetPlayerRankSize(type); ++i) {
        rows.push_back({kivDocInfo->GetPlayerRankCharId(type, i), kivDocInfo->GetPlayerRankName(type, i),
                        kivDocInfo->GetPlayerRankLevel(type, i), kivDocInfo->GetPlayerRankSex(type, i),
                        kivDocInfo->GetPlayerRankJob(type, i), kivDocInfo->GetPlayerRankValue(type, i)});
    }
    if (type == RankListType::GuildWorld) {
        const int place = kivDocInfo->GetMyRank(type);
        // A place of 0 or less means no place and becomes 101, which sorts behind the first
        // hundred.
        battleGodRank = place > 0 ? place : unrankedPlace;
        return;
    }
    std::optional<int> top;
    int best = 0;
    for (const GuildRankRow& row : rows) {
        if (row.rankValue > best) {
            best = row.rankValue;
            top = row.char_id;
        }
    }
    // Largest value first; stable, so rows with equal values keep the order in which they were
    // read. The world list returned above and stays in its received order.
    std::ranges::stable_sort(rows, std::greater{}, &GuildRankRow::rankValue);
    if (top) topPlayerAcc_id = top;
}

const std::vector<GuildRankRow>& GuildModel::getRankListData(RankListType type) const {
    // Static, so the returned reference stays valid after the call for a type that has no list.
    static const std::vector<GuildRankRow> none;
    if (type == RankListType::GuildWorld) return rankList_world;
    if (type == RankListType::GuildMembers) return rankList_guild;
    return none;
}

void GuildModel::setGuildBossInfo() {
    bossInfoList.clear();
    const int me = kivDocInfo->player_acc_id();
    for (int i = 0; i < kivDocInfo->GetGuildInfo("num"); ++i) {
        GuildBossRecord boss;
        boss.map_id = kivDocInfo->GetGuildInfo("map_id", i);
        boss.name = kivDocInfo->GetCastleName(CastleUid(boss.map_id));
        boss.is_open = kivDocInfo->GetGuildInfo("is_open", i) != 0;
        boss.hp = kivDocInfo->GetGuildInfo("hp", i);
        boss.rank = kivDocInfo->GetGuildInfo("rank", i);
        for (int j = 0; j < kivDocInfo->GetGuildInfo("drop_item_num", i); ++j) {
            boss.drops_items.push_back(
                {kivDocInfo->GetGuildInfo("item_id", i, j), kivDocInfo->GetGuildInfo("item_num", i, j)});
        }
        for (int j = 0; j < kivDocInfo->GetGuildInfo("player_num", i); ++j) {
            GuildDamageRow row{kivDocInfo->GetGuildInfoStringValue("player_name", i, j),
                               kivDocInfo->GetGuildInfo("player_score", i, j),
                               kivDocInfo->GetGuildInfo("player_rank", i, j)};
            // The player's own damage row overrides the rank read for the boss: if that was 0 and
            // the row says 4, the boss shows 4. Without such a row the first value stands.
            if (kivDocInfo->GetGuildInfo("player_id", i, j) == me) boss.rank = row.rank;
            boss.player_items.push_back(std::move(row));
        }
        bossInfoList.push_back(std::move(boss));
    }
}

std::vector<GuildDamageRow> GuildModel::getRankList(int bossIndex) const {
    return bossIndex >= 1 && bossIndex <= std::ssize(bossInfoList) ? bossInfoList[bossIndex - 1].player_items
                                                                   : std::vector<GuildDamageRow>{};
}

}  // namespace kiv
