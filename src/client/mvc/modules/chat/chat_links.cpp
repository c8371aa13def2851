/*
 * Draws chat lines into rich text and carries out a tap on the links in them. addChatBody cuts a
 * message into segments and insertItem appends each one, giving a linked segment a callback into
 * followChatLink, which chooses the action by the segment's kind. The stage handlers run their
 * checks before they touch the scene, so a refused tap leaves the player where they were. One
 * shared switch, read at the moment of the tap, turns all links off together.
 */
#include "client/mvc/modules/chat/chat_links.h"

#include "client/equipment/equipment.h"
#include "client/frame/hooks.h"
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

/// Above the chat window and its pickers.
constexpr int cardZ = DlgLayerZ + 99999;

// Links work until setIsEnableClickLink(false) is called. Lines drawn earlier obey the change too,
// because the switch is not built into their callbacks.
struct LinkSwitch {
    bool on = true;
};

// A name is a link only when it belongs to another real account, so the player's own name, or one
// with account 0, stays plain text. A partner card is coloured but leads nowhere.
bool isLink(const ChatSplitItem& segment) {
    if (segment.type == ChatSegmentKind::PlayerName) return isOtherPlayer(segment.accId);
    return segment.type != ChatSegmentKind::Plain && segment.type != ChatSegmentKind::PartnerCard;
}

/// These checks tell the player why not, when they answer false.
bool isOthersCall(const ChatSplitItem& link) {
    // The comparison is by name because a stage segment carries its sender's name, while its accId
    // stays 0.
    const bool own = link.playerName == kivPlayerInfo->getPlayerName();
    if (own) createGeneralTextTips(language(5292));
    return !own;
}

/// A link's number comes from another player, and may name a stage of another kind, or none at all.
bool isStageOf(CastleCatalog catalog, CastleUid castle) {
    const bool fits = kivDocInfo->GetCastleCatlog(castle) == catalog;
    if (!fits) addInvitedFailureTips();
    return fits;
}

// The catalog is checked first, since the last uid belongs to one catalog and says nothing about a
// stage of another. If that last uid is 105, stage 105 passes and 106 is refused.
bool hasReached(CastleCatalog catalog, CastleUid castle) {
    if (!isStageOf(catalog, castle)) return false;
    const bool reached = kivDocInfo->GetCastleLastUid(catalog) >= castle;
    if (!reached) createGeneralTextTips(language(5291));
    return reached;
}

// Only the answer 1 counts as a standing invitation; any other shows the failure tip.
bool invitationStands(const ChatSplitItem& link) {
    const bool stands = kivDocInfo->checkURLInvitedInfo(-1, link.playerName) == 1;
    if (!stands) addInvitedFailureTips();
    return stands;
}

/// The scene of the map, which is built first unless it is on show.
Scene& mapScene() { return isMapShown() ? director().currentScene() : goToPage(PageId::Map); }

void addChatStr(std::string_view words, RichText& text, ChatChannel type) {
    constexpr Color red{255, 0, 0};
    text.addText(words, chatStyle(type == ChatChannel::Alert ? red : chatColor::white));
}

void openNormalStage(const ChatSplitItem& link, CastleUid castle) {
    // The chain stops at the first refusal, so the player sees the tip for one reason and not
    // several.
    if (!isOthersCall(link) || !hasReached(CastleCatalog::Normal, castle) || !invitationStands(link)) return;
    Scene& scene = mapScene();
    // The popup call is given no stage, so the choice is left in this global first. It is set
    // after mapScene(), so that a map built on the way cannot put another stage in its place.
    globals.DefaultCastleId = castle;
    scene.add(CreateMapPopupLayer(), DlgLayerZ);
    MapPOPUPisFromRUL(ChatMark::Invitation);
}

void openEliteStage(const ChatSplitItem& link, CastleUid castle) {
    // Only a link in a private line counts as an invitation and must still stand. Elsewhere the
    // same link merely shares the stage, and the popup is marked so.
    const bool invited = link.tagType == ChatChannel::Private;
    if (!isOthersCall(link) || !hasReached(CastleCatalog::Elite, castle) || (invited && !invitationStands(link))) {
        return;
    }
    Scene& scene = mapScene();
    globals.DefaultCastleId = castle;
    // Another player's digit may name a difficulty that the stage does not have.
    scene.add(CreateMapPopupEliteLayer(scene, std::min(linkedDifficulty(link.uid), difficultyCount - 1)), DlgLayerZ);
    MapPopupEliteisFromRUL(invited ? ChatMark::Invitation : ChatMark::StageLink);
}

// The link's number plays no part here: the gate is the player's own progress in the elite stages.
void openDoubleElite(const ChatSplitItem& link) {
    if (!isOthersCall(link)) return;
    if (!hasPassedStage(CastleCatalog::Elite, 1, 2)) return ShowNoCompleted(NoCompletedCode::DoubleLocked);
    Scene& scene = mapScene();
    scene.add(CreateMapDoubeElitePOPUPLayer(scene), DlgLayerZ);
}

// A call in the match channel opens without an invitation, while a private one must have one that
// stands. In any other channel a tap does nothing and shows no tip.
void openCoopStage(const ChatSplitItem& link, CastleUid castle) {
    if (link.tagType == ChatChannel::Match) {
        if (isStageOf(CastleCatalog::DoubleChallenge, castle))
            addDoubleChallengeLayer(castle, raw(ChatMark::StageLink));
    } else if (link.tagType == ChatChannel::Private && invitationStands(link)) {
        if (isStageOf(CastleCatalog::DoubleChallenge, castle))
            addDoubleChallengeLayer(castle, raw(ChatMark::Invitation));
    }
}

}  // namespace

void setIsEnableClickLink(bool enabled) { shared<LinkSwitch>().on = enabled; }
bool isEnableClickLink() { return shared<LinkSwitch>().on; }

TextStyle chatStyle(Color color, bool link) {
    constexpr float linkLine = 2;
    return {.size = 12, .color = color, .underline = link, .underlineWidth = linkLine};
}

void insertItem(const ChatSplitItem& segment, RichText& text) {
    const std::optional<Color> color = g_colorType(segment.color);
    if (!color) return;
    if (isLink(segment)) {
        // The callback keeps its own copy of the segment, because the list it comes from is gone
        // once addChatBody returns, long before a tap.
        text.addText(segment.str, chatStyle(*color, true), [segment] { followChatLink(segment); });
    } else {
        text.addText(segment.str, chatStyle(*color));
    }
    // A picture that cannot be loaded is left out, and the text before it still works as a link.
    if (!segment.skull.empty() && kivDocInfo->LoadSpritePlist(segment.skull)) text.addPicture(segment.skull, {14, 14});
}

void addChatBody(RichText& text, const ChatMessage& message, ChatChannel channel, int senderAccId) {
    // Without items the text is drawn whole and its tags are not cut. Its colour follows the
    // message's own type, not the channel on show.
    if (message.chatItems.empty()) return addChatStr(message.content, text, message.chatType);
    for (const auto& segment :
         getContentSplit(message.content, channel, message.chatItems, message.fromChat, senderAccId)) {
        insertItem(segment, text);
    }
}

void followChatLink(const ChatSplitItem& link) {
    // The kind is tested again because this function can also be called directly, with a segment
    // that was never drawn as a link.
    if (!isEnableClickLink() || !isLink(link)) return;
    // The last digit is the difficulty: 201012 is stage 20101 at difficulty 2. For equipment and
    // items the quotient means nothing, and their cases use the whole uid.
    const CastleUid castle = linkedStage(link.uid);
    switch (link.type) {
        case ChatSegmentKind::Equipment:
            showDialog(CreateUpTeamEquipChange(EquipDbid(link.uid), EquipCompareMode::ChatLink), cardZ);
            return;
        case ChatSegmentKind::Item:
            showDialog(createGeneralTips(link.uid, ItemTipsMode::Info, {}, true, true), cardZ);
            return;
        case ChatSegmentKind::EliteStage: return openEliteStage(link, castle);
        case ChatSegmentKind::DoubleElite: return openDoubleElite(link);
        case ChatSegmentKind::NormalStage: return openNormalStage(link, castle);
        case ChatSegmentKind::CoopCall: return openCoopStage(link, castle);
        case ChatSegmentKind::PlayerName: return AddMatchFriendTipsForChatUI(link.accId, link.str);
        default: return;
    }
}

}  // namespace kiv
