/*
 * Gives the screens one shared set of names for the events they send each other, so that sender
 * and listener use the same constant and a mistyped one fails to compile. The constants are
 * `inline`, so the header can be included in many source files without a separate definition. Each
 * view refers to a string literal, which lasts as long as the program, so a view may be kept. No
 * two constants hold the same text.
 */
#pragma once

#include <string_view>

/// What screens dispatch to each other. The game core neither sends nor hears these.
namespace kiv::event {

// 3D models hide while a dialog covers them
inline constexpr std::string_view hide3D = "hide3D";
inline constexpr std::string_view show3D = "show3D";
// The text begins with a capital S, unlike the constant and unlike `show3D`. Comparing string
// views is case-sensitive, so a retyped literal can easily miss.
inline constexpr std::string_view show3DInvite = "Show3DInvite";
inline constexpr std::string_view showCard3d = "show_card_3d";

// Shared dialogs
inline constexpr std::string_view closeNoAtk = "Close_No_Atk";
inline constexpr std::string_view closeGetNew = "CloseGetNew";
/// The player closed the item-source popup.
inline constexpr std::string_view closeResourseGetWay = "Close_Resourse_GetWay";
/// Tells every item-source popup to go.
inline constexpr std::string_view closeGetWayLayer = "Close_GetWay_Layer";

// Tutorial
inline constexpr std::string_view skipGuideInfo = "Skip_Guide_Info";
inline constexpr std::string_view eliteGuide = "eliteGuide";
inline constexpr std::string_view closeEliteOpen = "CloseEliteOpen";
inline constexpr std::string_view guideToBattle = "GuideToBattle";
inline constexpr std::string_view guideDownload = "guideDownload";
// The text cannot be worked out from the constant's name: here it has underscores and an added
// `_event`, while its neighbours are written in other styles.
inline constexpr std::string_view guideChanged = "guide_changed_event";
inline constexpr std::string_view exChangeGuideInfo = "ExChangeGuideInfo";
// Differs from `exChangeGuideInfo` only in its last word, yet it is a separate event.
inline constexpr std::string_view exChangeGuideAgant = "ExChangeGuideAgant";
inline constexpr std::string_view maxGuideInfo = "MaxGuideInfo";

// Login and home
inline constexpr std::string_view tencentLoginCallBack = "TencentLoginCallBack";
inline constexpr std::string_view dailyBonus = "DailyBonusEvent";
inline constexpr std::string_view closeVipLevel = "CloseVipLevel";

// Battle modes
inline constexpr std::string_view closeSevenBoxes = "CloseSevenBoxes";
inline constexpr std::string_view haveMoved = "HaveMovedEvent";

// Team and bag
inline constexpr std::string_view teamAttributeUp = "team_attribute_up";
inline constexpr std::string_view teamAttributeDown = "team_attribute_down";
// Separate from `atkChangeRole` below, whose text has a prefix of its own.
inline constexpr std::string_view changeRoleUp = "change_role_up";
inline constexpr std::string_view changeRoleDown = "change_role_down";
inline constexpr std::string_view showEquipInfo = "show_equip_info";
inline constexpr std::string_view aKeyButton = "AKeyButton";
inline constexpr std::string_view chooseEquipType = "choose_equip_type";
inline constexpr std::string_view chooseItemType = "choose_item_type";
inline constexpr std::string_view returnItemEquipGoods = "Return_Item_Equip_Goods";

// Skills
inline constexpr std::string_view skillLevelUp = "skill_level_up";
inline constexpr std::string_view clickOtherMiddle = "Click_Other_Middle";
inline constexpr std::string_view showSkillIllustrate = "show_skill_illustrate";

// Equipment and its enhancement
inline constexpr std::string_view onClickedEquipButton = "On_Clicked_Equip_Button";
inline constexpr std::string_view chooseEquipUp = "choose_equip_up_event";
inline constexpr std::string_view cancelChooseEquipUp = "cancel_choose_equip_up_event";
// Easily confused with `chooseEquipUp`: the same words in another order, and a different event.
inline constexpr std::string_view chooseUpEquipment = "choose_up_equipment";
inline constexpr std::string_view chooseEquipmentPolish = "choose_equipment_polish";
inline constexpr std::string_view cancelUpItem = "cancel_up_item";
inline constexpr std::string_view equipExpaddSuccess = "equip_expadd_success_event";
inline constexpr std::string_view closeEquipStrUp = "Close_Equip_StrUp";
// `closeEquipStrUp` is the beginning of this text, so the two must be compared whole; a prefix
// match would take one for the other.
inline constexpr std::string_view closeEquipStrUpStar = "Close_Equip_StrUpStar";
inline constexpr std::string_view closePolishSuccess = "Close_Polish_Success";

// Partners
inline constexpr std::string_view showCardEquip = "show_card_equip";
inline constexpr std::string_view choosePartnerType = "choose_partner_type";
inline constexpr std::string_view closePartnerLevelUp = "Close_Partner_LevelUp";
inline constexpr std::string_view closePartnerIntensifyStar = "Close_Partner_IntensifyStar";

// The guild-war lineup
inline constexpr std::string_view atkChangeRole = "kiv_atk_change_role";
inline constexpr std::string_view atkChangeSkill = "kiv_atk_change_skill";
// The three `kiv_atk_` texts differ only in their last word.
inline constexpr std::string_view atkChangePet = "kiv_atk_change_pet";
/// Carries the chosen skill's dbid.
inline constexpr std::string_view changeSkillShow = "ChangeSkillShowEvent";

// Tasks and sign-in
inline constexpr std::string_view openQuickTaskState = "OpenQuickTaskState";
inline constexpr std::string_view getQuickTaskReward = "GetQuickTaskReward";
// The spelling is part of the key: a literal written any other way names another event.
inline constexpr std::string_view closeTackUi = "close_tack_ui";
inline constexpr std::string_view closeWeekLogin = "close_week_login";

}  // namespace kiv::event
