#include "client/mvc/modules/chat/chat_markup.h"

#include "client/mvc/config/maskword.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr std::array linkTags{g_equipTag, g_propTag, g_eiteTag, g_random_eiteTag, g_nameTag, g_normalTag, g_helpTag};

constexpr int stageColor = 2;
constexpr int plainColor = 15;
constexpr int privateNameColor = 16;
constexpr int nameColor = 17;
/// Lesser equipment is named without its stars.
constexpr int fewestStarsMarked = 5;

std::string withoutBrokenBytes(std::string_view text) {
    std::string whole;
    for (const std::string& character : g_getStringTable(text)) whole += character;
    return whole;
}

/// The co-op stages come in groups of three difficulties, from 32010 and from 32020.
int coopDifficulty(CastleUid castle) {
    const bool known = castle >= castle::firstDoubleChallenge && castle < castle::firstDoubleChallenge + 20;
    return known && castle % 10 < 9 ? castle % 10 % 3 + 1 : 3;
}

std::string stageNumber(CastleUid castle) {
    const CastleDotDetail detail = kivDocInfo->GetCastleDotDetail(castle);
    const char* suffix = detail == CastleDotDetail::SubA ? ".a" : detail == CastleDotDetail::SubB ? ".b" : "";
    return format("%d%s", kivDocInfo->GetCastleDotId(castle), suffix);
}

class Splitter {
public:
    Splitter(ChatChannel channel, const std::string& sender) : channel_(channel), sender_(sender) {}

    void addPlain(std::string_view text) {
        if (!text.empty()) add(ChatSegmentKind::Plain, std::string(text), plainColor, 0);
    }

    void addName(int accId) {
        const bool whispered = channel_ == ChatChannel::Private && isOtherPlayer(accId);
        const std::string name = whispered ? std::string(privateLinePrefix) + sender_ : sender_;
        add(ChatSegmentKind::PlayerName, name, whispered ? privateNameColor : nameColor, 0).accId = accId;
    }

    void addLink(std::string_view tag, const ChatLinkItem& item) {
        if (tag == g_equipTag) {
            addEquipment(item);
        } else if (tag != g_propTag) {
            addStage(tag, item.uid);
        } else if (!item.name.empty()) {
            add(ChatSegmentKind::Item, item.name, item.color, item.uid);
        }
    }

    std::vector<ChatSplitItem> segments;

private:
    ChatSplitItem& add(ChatSegmentKind kind, std::string text, int color, int uid) {
        segments.push_back({kind, std::move(text), color, uid, channel_, sender_});
        return segments.back();
    }

    void addEquipment(const ChatLinkItem& item) {
        const bool card = item.itemType == ChatItemType::PartnerCard;
        // Another player's tag may stand for an item of another kind, whose link would open a card of no piece.
        if (!card && item.itemType != ChatItemType::Equipment) return;
        const ChatSegmentKind kind = card ? ChatSegmentKind::PartnerCard : ChatSegmentKind::Equipment;
        if (item.star && (card || *item.star >= fewestStarsMarked)) {
            add(kind, format("%d★", *item.star), card ? item.color : *item.star - 1, item.uid);
        }
        add(kind, item.name, item.color, item.uid);
    }

    void addStage(std::string_view tag, int link) {
        const CastleUid castle = linkedStage(link);
        const std::string name = kivDocInfo->GetCastleName(castle);
        if (tag == g_eiteTag) {
            add(ChatSegmentKind::EliteStage, format(language(5301), castle % 100, name), stageColor, link).skull =
                format("icon_chat_skull_%d.png", linkedDifficulty(link) + 1);
        } else if (tag == g_helpTag) {
            add(ChatSegmentKind::CoopCall, format(language(5671), name), stageColor, link).skull =
                format("ic_invite_ask_skull_%d.png", coopDifficulty(castle));
        } else if (tag == g_normalTag) {
            add(ChatSegmentKind::NormalStage, format(language(5670), stageNumber(castle), name), stageColor, link);
        } else {
            add(ChatSegmentKind::DoubleElite, language(5219), stageColor, link);
        }
    }

    ChatChannel channel_;
    const std::string& sender_;
};

/// A typed tag or language mark would be read by every receiver as a link or a stored text, so it is starred like a
/// banned word. Starring can itself form a tag, so it goes on until nothing changes.
std::string harmless(std::string_view typed) {
    std::string text = starMaskWords(typed);
    for (std::size_t length = std::string::npos; length != text.size();) {
        length = text.size();
        for (const std::string_view tag : linkTags) text = replaceAll(text, tag, "*");
        text = replaceAll(text, g_languageIdTag, "*");
    }
    return text;
}

}  // namespace

bool isOtherPlayer(int accId) { return accId > 0 && accId != kivDocInfo->player_acc_id(); }

std::vector<ChatSplitItem> getContentSplit(std::string_view text, ChatChannel channel,
                                           const std::vector<ChatLinkItem>& items, const std::string& senderName,
                                           int senderAccId) {
    const std::string whole = withoutBrokenBytes(text);
    std::string_view rest = whole;
    Splitter splitter(channel, senderName);
    auto item = items.begin();
    for (std::size_t at = 0; (at = rest.find('$', at)) != std::string_view::npos;) {
        const auto tag = std::ranges::find(linkTags, rest.substr(at, g_equipTag.size()));
        if (tag == linkTags.end()) {
            ++at;
            continue;
        }
        splitter.addPlain(rest.substr(0, at));
        if (*tag == g_nameTag) {
            splitter.addName(senderAccId);
        } else if (item != items.end()) {
            splitter.addLink(*tag, *item++);
        }
        rest.remove_prefix(std::exchange(at, 0) + tag->size());
    }
    splitter.addPlain(rest);
    return std::move(splitter.segments);
}

std::string linkSpan(const ChatLinkItem& item) {
    return format(item.itemType == ChatItemType::Equipment ? "<%s>" : "{%s}", item.name);
}

OutgoingLine composeChatLine(std::string_view typed, std::vector<ChatLinkItem> chosen) {
    // Each tag takes the next item, so a typed bracket or a pick deleted from the line would move every later link
    // onto the wrong item: only the spans of chosen items still in the line become tags, in the line's order.
    // Receivers drop broken bytes, which could otherwise hide a typed tag from the starring.
    const std::string whole = withoutBrokenBytes(typed);
    std::string_view rest = whole;
    const auto placeOf = [&rest](const ChatLinkItem& item) { return rest.find(linkSpan(item)); };
    OutgoingLine line;
    while (!chosen.empty()) {
        const auto next = std::ranges::min_element(chosen, {}, placeOf);
        const std::size_t at = placeOf(*next);
        if (at == std::string_view::npos) break;
        line.text += harmless(rest.substr(0, at));
        line.text += next->itemType == ChatItemType::Equipment ? g_equipTag : g_propTag;
        line.items += format("%s%d,%d", line.items.empty() ? "" : "-", next->uid, next->itemType);
        rest.remove_prefix(at + linkSpan(*next).size());
        chosen.erase(next);
    }
    line.text += harmless(rest);
    return line;
}

}  // namespace kiv
