/*
 * Gives each notification of the game core a compile-time name, so that a listener refers to a
 * constant and a mistyped name fails to compile instead of silently waiting for a text that is
 * never sent. The constants hold only text: subscribing, dispatching and the state behind an event
 * live elsewhere, and a listener reads that state through the data interfaces once the event
 * arrives. Many of them answer a call of the request interfaces, and some requests have several
 * possible answers, so a screen has to listen for every outcome that it must react to. The texts
 * follow no common prefix or suffix and cannot be derived from the constant names. One array at
 * the chat group lets code pick an event by number.
 */
#pragma once

#include <array>
#include <string_view>

/// What the game core dispatches: replies and changes of state. The state has changed before its event arrives,
/// and an event carries no text unless it says so.
namespace kiv::event {

// Login and account
inline constexpr std::string_view gotServerItems = "kiv_gotServerItems";
inline constexpr std::string_view gotServerItemsFailed = "kiv_gotServerItems_failed";
inline constexpr std::string_view sdkLoginSucc = "kiv_sdk_login_succ";
inline constexpr std::string_view sdkLoginFailure = "kiv_sdk_login_failure";
inline constexpr std::string_view gameLoginFailure = "kiv_game_login_failure";
inline constexpr std::string_view addAccountType = "addAccountTypeEvent";
/// The new character was refused; `GetLastInfoMsg` says why.
inline constexpr std::string_view createCharInfo = "kiv_create_char_info";

// Unpacking of the first-run packages
inline constexpr std::string_view eventListenerCnDownloadSucc = "eventListener_cn_download_succ";
inline constexpr std::string_view eventListenerCnDownloadFailed = "eventListener_cn_download_failed";
inline constexpr std::string_view eventListenerCnUncompressSucc = "eventListener_cn_uncompress_succ";

// Clock
inline constexpr std::string_view getTime = "get_time_event";
inline constexpr std::string_view getServerTime = "get_server_time_event";
inline constexpr std::string_view getHourTime = "get_hour_time_event";

// Sharing
inline constexpr std::string_view captureScreen = "captureScreenEvent";
inline constexpr std::string_view captureScreenFailure = "captureScreenFailureEvent";
inline constexpr std::string_view shareGameInfo = "shareGameInfoEvent";
inline constexpr std::string_view shareImageBack = "shareImageBackEvent";
inline constexpr std::string_view inviteGameInfo = "inviteGameInfoEvent";

// Currencies and the bag
inline constexpr std::string_view money = "kiv_money_event";
inline constexpr std::string_view diamonds = "kiv_diamonds_event";
inline constexpr std::string_view stamina = "kiv_stamina_event";
inline constexpr std::string_view itemSellSuccess = "item_sell_success_event";
// Answers `SendRoleLevelUpInfo`, which spends the list filled by `SetRoleExpAddItemList`.
// Characters and partners share that one list, so entries left over from one screen would count
// towards the other's request unless op 0 empties it first.
inline constexpr std::string_view itemUseSuccess = "item_use_success_event";
// The other answer to the same request. A screen that listens for the success alone never learns
// that the items were not spent.
inline constexpr std::string_view itemUseFailure = "item_use_failure_event";

// Characters and skills
inline constexpr std::string_view level = "kiv_level_event";
inline constexpr std::string_view charChangeJobSuccess = "char_change_job_success_event";
inline constexpr std::string_view battleSkillSuccess = "battle_skill_success_event";
inline constexpr std::string_view repeatSkillUp = "repeat_skill_up_event";
inline constexpr std::string_view repeatSkillFailure = "repeat_skill_failure_event";

// Equipment
inline constexpr std::string_view battleEquipChange = "battle_equip_change_event";
// Answers `SendAutoEquipInfo`, which only clears the class's new marks. The change of a single
// slot is confirmed separately, by `SendChangeEquipInfo` and `battleEquipChange`.
inline constexpr std::string_view autoEquipSuccess = "auto_equip_success_event";
// `GetDecomposeExtraItem` describes the latest reply only, so read the extras while handling this
// event, before another decompose replaces them.
inline constexpr std::string_view equipDecomposeSuccess = "equip_decompose_success_event";
// Answers `SendAKeyDecomposeInfo`, whose class code `decomposeCodeTakes` explains. With code 5 the
// excluded class is 7 - 5 = 2, so roles 1 and 3 are taken and role 2 is kept.
inline constexpr std::string_view aKeyDecomposeSuccess = "AKey_decompose_success_event";
// Answers `SendEquipLevelUpInfo` when no stones were queued and the chosen pieces were spent
// instead. The same request with queued stones ends in `equipLevelupSuccess`, so a screen that
// offers both ways needs both listeners.
inline constexpr std::string_view equipLevelupAddSuccess = "equip_LevelupAdd_success_event";
/// The list of pieces chosen as material changed as a whole.
inline constexpr std::string_view buttonAllEquip = "Button_All_Equip_Event";

// Enhancement
inline constexpr std::string_view equipIntensifySuccess = "equip_intensify_success_event";
// A refused star-up sends no event at all, so input that is locked until this one arrives would
// stay locked. A strengthen step differs: `money` follows its success and also comes alone on a
// refusal, which makes `money` the end of the step in both cases.
inline constexpr std::string_view equipStarupSuccess = "equip_starup_success_event";
// The queued stones were spent. After a double tap the second request carries the same queue and
// is refused if the first was granted, so do not count on one event per tap.
inline constexpr std::string_view equipLevelupSuccess = "equip_levelup_success_event";
// Answers `PolishOp::Identify`. Like the other three polish events it stays away when the op does
// not fit the piece's state, because such an op is dropped.
inline constexpr std::string_view equipIdentifySuccess = "equip_identify_success_event";
// Answers `PolishOp::Reroll`, which is value 4 although it stands second here; do not map ops to
// events by this order. The new result then waits beside the old one, readable through
// `GetEquipOtherRandomAttribute`, until Keep or Cancel settles it.
inline constexpr std::string_view reidentifySuccess = "reidentify_success_event";
inline constexpr std::string_view identifyComfirmSuccess = "identify_comfirm_success_event";
inline constexpr std::string_view identifyCancelSuccess = "identify_cancel_success_event";
// Strengthening and levelling in bulk send the same recorded plan through two requests. This event
// and the next belong to `SendEquipAKeyStrengthenInfo`, the three inject events to
// `SendEquipAKeyLevelUpInfo`.
inline constexpr std::string_view intensifyBatchSuccess = "intensify_batch_success_event";
inline constexpr std::string_view intensifyBatchFailure = "intensify_batch_failure_event";
inline constexpr std::string_view injectBatchSuccess = "inject_batch_success_event";
// A third outcome beside success and failure, which the strengthening batch does not have. Code
// copied from there would miss it.
inline constexpr std::string_view injectBatchAddexp = "inject_batch_addexp_event";
inline constexpr std::string_view injectBatchFailure = "inject_batch_failure_event";

// Partners
inline constexpr std::string_view changePartnerSuccess = "change_partner_success_event";
inline constexpr std::string_view partnerSummonSuccess = "partner_summon_success_event";
inline constexpr std::string_view partnerSummonFialure = "partner_summon_fialure_event";
inline constexpr std::string_view partnerLevelupSuccess = "partner_levelup_success_event";
inline constexpr std::string_view partnerLevelupFailure = "partner_levelup_failure_event";
inline constexpr std::string_view partnerIntensifySuccess = "partner_intensify_success_event";
inline constexpr std::string_view partnerIntensifyFailure = "partner_intensify_failure_event";
inline constexpr std::string_view partnerStarupSuccess = "partner_starup_success_event";
inline constexpr std::string_view partnerStarupFailure = "partner_starup_failure_event";
inline constexpr std::string_view cardBatchSuccess = "card_batch_success_event";
inline constexpr std::string_view cardBatchAddexp = "card_batch_addexp_event";
inline constexpr std::string_view cardBatchFailure = "card_batch_failure_event";

// Stages and battles
inline constexpr std::string_view sweepSuccess = "sweep_success_event";
inline constexpr std::string_view resetMapSuccess = "reset_map_success";
inline constexpr std::string_view resetMapNoDiamond = "reset_map_noDiamond";
/// A teammate or an opponent has been matched.
inline constexpr std::string_view netBattlePlay = "Net_Battle_Play";
/// The invitation that the player accepted is about to be fought.
inline constexpr std::string_view battlePrepare = "battle_prepare";

// Rankings
inline constexpr std::string_view playerRank = "PlayerRankEvent";
inline constexpr std::string_view vsRank = "VSRankEvent";
inline constexpr std::string_view stagePass = "StagePassEvent";
inline constexpr std::string_view rankEventWorld = "kiv_RankEvent_world";
inline constexpr std::string_view rankEventGuild = "kiv_RankEvent_guild";
inline constexpr std::string_view otherPlayerDetail = "kiv_other_player_detail_event";
inline constexpr std::string_view otherEquipDetail = "kiv_other_equip_detail_event";

// Shops and summoning
inline constexpr std::string_view itemBuySucc = "kiv_item_buy_succ";
inline constexpr std::string_view itemBuyFailure = "kiv_item_buy_failure";
inline constexpr std::string_view itemRefreshSucc = "kiv_item_refresh_succ";
inline constexpr std::string_view itemAutoRefreshSucc = "kiv_item_auto_refresh_succ";
inline constexpr std::string_view buyGoldSuccess = "buy_gold_success_event";
inline constexpr std::string_view buyStaminaSuccess = "buy_stamina_success_event";
inline constexpr std::string_view summonSuccess = "summon_success_event";
inline constexpr std::string_view closeSummon = "Close_Summon";

// Tasks, activities and sign-in
inline constexpr std::string_view taskDone = "kiv_task_done";
inline constexpr std::string_view getActivityRewardSucc = "kiv_getActivityRewardSucc_event";
inline constexpr std::string_view getWeekRewardSucc = "kiv_getWeekRewardSucc_event";
inline constexpr std::string_view activeCode = "kiv_active_code";
// Not the same text as `eventListenerCnUncompressSucc` of the first-run packages, so a listener
// for one does not hear the other.
inline constexpr std::string_view uncompressSucc = "kiv_uncompress_succ";
/// Carries the megabytes downloaded.
inline constexpr std::string_view taskDownload = "kiv_task_download";
/// Carries the progress of unpacking.
inline constexpr std::string_view downloadDecompress = "kiv_download_decompress";

// Chat
/// Carries the channel's name.
inline constexpr std::string_view newMessage = "kiv_newMessage";
// The number is the `ChatChannel` value, so this one belongs to `World` (1) and sits at index 0 of
// `goodluckNotices`; `Match` (2) gives index 1, which is `goodluckNotice2`.
inline constexpr std::string_view goodluckNotice1 = "kiv_goodluck_notice_1";
inline constexpr std::string_view goodluckNotice2 = "kiv_goodluck_notice_2";
inline constexpr std::string_view goodluckNotice3 = "kiv_goodluck_notice_3";
// Belongs to `Private` (4), at the last index, 3. `Notice` (5) would give index 4 and `None` (0)
// index -1, both outside the array, so index it only with the values in `allChatChannels`.
inline constexpr std::string_view goodluckNotice4 = "kiv_goodluck_notice_4";
/// The four above, by chat channel - 1.
inline constexpr std::array goodluckNotices{goodluckNotice1, goodluckNotice2, goodluckNotice3, goodluckNotice4};

// Mail
inline constexpr std::string_view mail1Changed = "kiv_mail1_changed_event";
inline constexpr std::string_view getGiftAwardSucc = "kiv_getGiftAwardSucc_event";
inline constexpr std::string_view deleteBoxMail = "Delete_BoxMail_event";

// Friends and invitations
inline constexpr std::string_view getFrientList = "getFrientListEvent";
inline constexpr std::string_view getInvitedNumber = "getInvitedNumberEvent";
inline constexpr std::string_view getDeletedNumber = "getDeletedNumberEvent";
inline constexpr std::string_view addInvited = "AddInvitedEvent";
inline constexpr std::string_view getInViteCodeSuccess = "getInViteCodeSuccess";
inline constexpr std::string_view getInViteCodeFailure = "getInViteCodeFailure";

// Guilds
inline constexpr std::string_view getGuildListSucc = "kiv_getGuildList_succ";
inline constexpr std::string_view searchGuildSucc = "kiv_searchGuild_succ";
inline constexpr std::string_view getGuildnfoSucc = "kiv_getGuildnfo_succ";
inline constexpr std::string_view getGuildBossInfoSucc = "kiv_getGuildBossInfo_succ";
inline constexpr std::string_view createGuildSucc = "kiv_createGuild_succ";
inline constexpr std::string_view joinGuildSucc = "kiv_joinGuild_succ";
inline constexpr std::string_view quitGuildSucc = "kiv_quitGuild_succ";
inline constexpr std::string_view kickGuildSucc = "kiv_kickGuild_succ";
inline constexpr std::string_view kickedSucc = "kiv_kicked_succ";
inline constexpr std::string_view guildAward = "kiv_guild_award_event";

}  // namespace kiv::event
