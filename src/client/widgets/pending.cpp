/*
 * Gives a wide set of widget functions bodies that draw nothing and change nothing, so that
 * callers can link and run against them. Functions that return a node hand out a fresh empty one,
 * and those that return a value give its default: false, 0, an empty string, list or optional. The
 * three that return a reference throw instead. Arguments are ignored throughout, callbacks
 * included. A program may hold just one definition of each function, so a build takes it from here
 * or from another source, not from both.
 */
#include "client/widgets/badges.h"
#include "client/widgets/controls.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/markup.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/power_change.h"
#include "client/widgets/reward_line.h"
#include "client/widgets/rewards.h"
#include "client/widgets/rich_text.h"
#include "client/widgets/stage_rules.h"
#include "client/widgets/toasts.h"
#include "engine/engine.h"

namespace kiv {

// Value-initialised, so each read pointer is null and must not be called. The currentAttributes
// below returns zeros without touching this table.
const std::array<PlayerAttribute, playerAttributeCount> playerAttributes{};
NodePtr CreateIconNew(BadgeKind, const std::string&) { return makeNode<Node>(); }
void setBadge(Node&, bool, BadgeKind, const std::string&) {}
NodePtr CreateGeneralUnlock(LockState) { return makeNode<Node>(); }
NodePtr CreatCompareArrow(CompareVerdict) { return makeNode<Node>(); }
NodePtr CreateIconBox(std::string_view, std::optional<int>) { return makeNode<Node>(); }
NodePtr CreateTopAttribute() { return makeNode<Node>(); }
// A reference needs an object that outlives the call, and there is none to give, so this throws
// where its neighbours return something empty. A caller that does not catch the Error goes no
// further.
ScrollView& fillRowList(Node&, std::vector<NodePtr>, const RowListLayout&) {
    throw Error("fillRowList is not built yet");
}
// The action is dropped: holding the node down has no effect.
void addHoldToRepeat(Node&, std::function<void()>) {}
NodePtr CreateDropIcon(ItemDescriptor, const DropIconOptions&) { return makeNode<Node>(); }
ItemDescriptor descriptorOf(ItemId) { return {}; }
NodePtr CreateShowEquipIcon(EquipId, int) { return makeNode<Node>(); }
NodePtr CreatePackIcon(ItemDbid, ItemId, int, PackIconTap, ItemTipsMode) { return makeNode<Node>(); }
// The empty braces make a false here, and the node keeps the picture it had.
bool setPicture(Node&, const std::string&) { return {}; }
void setEquipBadge(Node&, EquipId) {}
void setEquipStars(const std::function<Node&(const std::string&)>&, int) {}
void setEquipFrame(Node&, Node&, int) {}
int equipFrameGrade(EquipId, int) { return {}; }
// Throws for want of a node to refer to, so the tap action is not attached either.
Node& addTapArea(Node&, std::function<void()>, float, float) { throw Error("addTapArea is not built yet"); }
NodePtr createGeneralTips(ItemId, ItemTipsMode, ItemDbid, bool, bool) { return makeNode<Node>(); }
NodePtr createGeneralSale(ItemId) { return makeNode<Node>(); }
NodePtr CreateTeamPartnerGetWay(ItemId) { return makeNode<Node>(); }
NodePtr CreateTeamPartnerGetWayInfo(SourceType, CastleUid) { return makeNode<Node>(); }
bool isMarkup(std::string_view) { return {}; }
// No runs at all, not one run with the plain text, so a caller that builds its text from the runs
// gets nothing to show.
std::vector<MarkupRun> parseMarkup(std::string_view) { return {}; }
NodePtr CreateDlgGeneralLayer() { return makeNode<Node>(); }
NodePtr CreateGeneralTips2(int) { return makeNode<Node>(); }
void CreateGeneralErrorTips(const std::string&) {}
NodePtr CreateGeneralNoticeTips() { return makeNode<Node>(); }
NodePtr CreateGeneralTips3(CastleUid) { return makeNode<Node>(); }
NodePtr CreateGeneralVipTips(VipTipsKind) { return makeNode<Node>(); }
NodePtr CreateGeneralRecoPoTips() { return makeNode<Node>(); }
NodePtr CreateGeneralTipNoAtk(int) { return makeNode<Node>(); }
NodePtr CreateGeneralTipNoExp(SweepMode, int) { return makeNode<Node>(); }
NodePtr createGeneralTipStarUp(StarUpTipKind) { return makeNode<Node>(); }
NodePtr createIconDetails() { return makeNode<Node>(); }
NodePtr CreateIconDetailsAttribute(int) { return makeNode<Node>(); }
// Stored and current figures are both all zero, which agrees with CheckPlayAttandAbility answering
// that nothing has changed.
PlayerAttributeSnapshot storedAttributes() { return {}; }
PlayerAttributeSnapshot currentAttributes() { return {}; }
// The list lacks even the closing entry for battle power, so a caller has to check for an empty
// list before it takes the last entry.
std::vector<AbilityChangeEntry> abilityChanges(const PlayerAttributeSnapshot&, const PlayerAttributeSnapshot&) {
    return {};
}
bool CheckPlayAttandAbility() { return {}; }
// Answers that nothing changed; no popup is shown and no new snapshot is stored.
bool showPowerChange(const PowerChangeOptions&) { return {}; }
void showPowerChangePopup(std::uint16_t) {}
NodePtr CreatAbilityChange(const PlayerAttributeSnapshot&) { return makeNode<Node>(); }
NodePtr CreateGeneralAtkUp(const std::vector<AbilityChangeEntry>&) { return makeNode<Node>(); }
NodePtr CreateGeneralAtkUpNumber(PowerColour, int) { return makeNode<Node>(); }
NodePtr CreateGeneralAtk(CardSide, RoleId) { return makeNode<Node>(); }
NodePtr CreateGeneralGetNewLayer(RewardLines, bool) { return makeNode<Node>(); }
NodePtr CreateGeneralGetNewIcon(const RewardLine&, int) { return makeNode<Node>(); }
// The callback is not run, so a step that waits for it does not follow.
void createGetNewSkillIcon(std::function<void()>) {}
NodePtr CreateGetVitality(int) { return makeNode<Node>(); }
NodePtr createGiftButton(int) { return makeNode<Node>(); }
NodePtr createSuccessLayer(const std::string&, Node*, bool) { return makeNode<Node>(); }
// Returns no lines, whatever it is given, so rewards passed through it are lost to the caller.
RewardLines mergeRewardLines(const RewardLines&) { return {}; }
// Made as a RichText because the return type promises one; a plain Node would not convert to it.
std::unique_ptr<RichText> createRichText(std::string_view, float, bool) { return makeNode<RichText>(); }
std::unique_ptr<RichText> createLiteralRichText(std::string_view, float, bool) { return makeNode<RichText>(); }
NodePtr createRichTextList(std::string_view, float, float) { return makeNode<Node>(); }
// This and levelLimitRefusal agree with each other: no stage counts as below the limit, and none
// gets a refusal.
bool belowLevelLimit(CastleUid) { return {}; }
std::optional<NoCompletedCode> levelLimitRefusal(CastleUid) { return {}; }
std::string attemptsText(CastleUid, int) { return {}; }
int shownStars(int) { return {}; }
std::string sourceModeIcon(SourceType) { return {}; }
int resetsToday(CastleUid) { return {}; }
NodePtr createGeneralNoCompleted(NoCompletedCode, int) { return makeNode<Node>(); }
NodePtr createGeneralNoCompletedForStage(StageNoCompletedCode) { return makeNode<Node>(); }
void createGeneralNoCompleted2(NoCompletedCode) {}
NodePtr createGeneralCompleted(FixedNoticeKind) { return makeNode<Node>(); }
// Throws like the other functions that return a reference, so a caller that centres a node has to
// be ready for the Error.
Node& showCentred(NodePtr, int) { throw Error("showCentred is not built yet"); }
void createGeneralTextTips(std::string) {}

}  // namespace kiv
