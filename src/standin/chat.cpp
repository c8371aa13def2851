/*
 * Keeps the lines of each chat channel and answers questions about them by channel and index.
 * Seeded lines pass through lineOf and are stored silently by start, while a player's message goes
 * from sendChat through publish, which checks it and fills in the sender, to say, which stores and
 * announces it. The readers share lineAt and linkAt, which turn a bad index into an empty line or
 * link. Speakers in seeded lines must be known to friends, or lineOf throws.
 */
#include "standin/chat.h"

#include <algorithm>

#include "core/events.h"
#include "standin/account.h"
#include "standin/campaign.h"
#include "standin/characters.h"
#include "standin/equipment.h"
#include "standin/friends.h"
#include "standin/guilds.h"
#include "standin/items.h"
#include "standin/partners.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

// The frontier must lie beyond this stage before publish accepts a message: 10 is still refused,
// 11 passes.
constexpr CastleUid lastSilentStage = 10;
// In the order of the channel numbers, as say looks a name up by number minus one.
constexpr std::array channelNames{"world", "match", "guild", "friends"};

// Knobs and table rows pass through here, so a number outside the channels throws before it can
// serve as an index in say.
ChatChannel channelOf(int number) {
    if (number < 1 || number > std::ssize(allChatChannels)) throw Error("the channels are 1 to 4");
    return ChatChannel(number);
}

}  // namespace

/// A line of the seeded conversation.
struct Chat::Row {
    // A link shows one thing. If several fields are set, lineOf takes the stage first, then the
    // partner card, then the item; with none of them set it falls back to the worn piece.
    struct LinkRow {
        ItemId item = 0;
        PartnerId partnerCard;
        EquipPart worn = EquipPart::None;  ///< What the speaker wears there.
        int stage = 0;
        void serialize(Archive& a) { a("item", item)("partnerCard", partnerCard)("worn", worn)("stage", stage); }
    };

    ChatChannel channel = ChatChannel::None;
    std::string from;
    std::string text;
    std::vector<LinkRow> links;
    bool seasoned = false;

    void serialize(Archive& a) {
        a("channel", channel)("from", from)("text", text)("links", links)("seasoned", seasoned);
    }
    void check() const { channelOf(raw(channel)); }
};

void Chat::load() {
    world.knob("chat", "CHANNEL FROM TEXT", [this](const KnobArgs& args) {
        const Row row{channelOf(args.number()), args.word(1), args.rest(2), {}, false};
        say(row.channel, lineOf(row));
    });
    world.knob("chat-empty", "CHANNEL", [this](const KnobArgs& args) { lines_[channelOf(args.number())].clear(); });
    world.knob("chat-lines", "N [CHANNEL] (fills a channel up to N lines, unannounced)", [this](const KnobArgs& args) {
        const ChatChannel channel = channelOf(args.numberOr(1, raw(ChatChannel::World)));
        const auto& speakers = friends().players();
        for (int n = GetChatNum(channel) + 1; n <= args.number(); ++n) {
            const std::string text = format("Line %d%s", n, n % 3 ? "" : ", and a longer one that needs a second row");
            lines_[channel].push_back(lineOf({channel, speakers[n % speakers.size()].name, text, {}, false}));
        }
    });
}

// Relies on seasoned_, so the flag must be seeded or read from the save before this runs. The
// lines go in directly, without the events that say would emit.
void Chat::start() {
    for (const Row& row : loadTable<Row>("chat_lines.json")) {
        if (seasoned_ || !row.seasoned) lines_[row.channel].push_back(lineOf(row));
    }
}

Chat::Line Chat::lineOf(const Row& row) {
    const OtherPlayer* speaker = friends().findPlayer(row.from);
    if (!speaker) throw Error(format("no player is called %s", row.from));
    Line line{row.channel, row.text, speaker->name, speaker->accId, {}, 0, {}};
    // A seeded private line is addressed to the player, so the recipient comes from the account
    // and not from the table.
    if (row.channel == ChatChannel::Private) {
        line.to = characters().playerName();
        line.toAccId = account().player_acc_id();
    }
    for (const Row::LinkRow& link : row.links) {
        if (link.stage) {
            line.links.push_back({ChatItemType::Stage, link.stage});
            // Making the line has an effect beyond chat: the speaker's offer for this stage is
            // registered with friends.
            friends().offerByLink(speaker->accId, link.stage);
        } else if (link.partnerCard) {
            line.links.push_back({ChatItemType::PartnerCard, Partners::cardItem(link.partnerCard)});
        } else if (link.item) {
            line.links.push_back({ChatItemType::Item, link.item});
        } else {
            line.links.push_back({ChatItemType::Equipment, raw(equipment().pieceOf(*speaker, link.worn))});
        }
    }
    return line;
}

// The channel must be a real one, since its number minus one indexes two arrays. The line is
// stored before the events, so a listener that reads the channel at once finds it.
void Chat::say(ChatChannel channel, Line line) {
    lines_[channel].push_back(std::move(line));
    world.emit(event::newMessage, channelNames[raw(channel) - 1]);
    world.emit(event::goodluckNotices[raw(channel) - 1]);
}

// Asking about an unused channel creates its empty list in the map, which is why the readers are
// not const.
int Chat::GetChatNum(ChatChannel channel) { return static_cast<int>(lines_[channel].size()); }

// The reference points into the channel's list and holds only until that list next grows or is
// cleared.
const Chat::Line& Chat::lineAt(ChatChannel channel, int index) {
    static const Line none;
    return index >= 0 && index < GetChatNum(channel) ? lines_[channel][index] : none;
}

// A bad line index has no links, so the item test alone covers both indices.
Chat::Link Chat::linkAt(ChatChannel channel, int index, int item) {
    return item >= 0 && item < GetChatItemNum(channel, index) ? lineAt(channel, index).links[item] : Link{};
}

int Chat::GetChatData(std::string_view key, ChatChannel channel, int index) {
    const Line& line = lineAt(channel, index);
    return key == "accid" ? line.fromAccId : key == "to_accid" ? line.toAccId : 0;
}

int Chat::GetChatItemNum(ChatChannel channel, int index) {
    return static_cast<int>(lineAt(channel, index).links.size());
}

ChatItemType Chat::GetChatItemType(ChatChannel channel, int index, int item) {
    return linkAt(channel, index, item).type;
}

int Chat::GetChatItemUid(ChatChannel channel, int index, int item) { return linkAt(channel, index, item).uid; }

void Chat::sendChat(int channel, const std::string& myName, const std::string& title, const std::string& text,
                    const std::string& itemList) {
    world.request("sendChat", {channel, myName, title, text, itemList}, [this, channel, text, itemList] {
        const auto where = ChatChannel(channel);
        // Guild lines need a guild. Private ones are refused here because they need a recipient,
        // which the other overload takes.
        const bool member = where == ChatChannel::Guild && guilds().mine();
        if (where != ChatChannel::World && where != ChatChannel::Match && !member) return false;
        return publish(where, {where, text, {}, 0, {}, 0, {}}, itemList);
    });
}

void Chat::sendChat(int channel, const std::string& myName, const std::string& targetName, const std::string& text,
                    const std::string& itemList, int targetAccId, int myAccId) {
    const auto whisper = [this, channel, text, itemList, targetAccId] {
        // The recipient is found by account id, and the stored name comes from that player, not
        // from the targetName passed in.
        const OtherPlayer* target = friends().findPlayer(targetAccId);
        if (channel != privateLine || !target) return false;
        return publish(ChatChannel::Private, {ChatChannel::Private, text, {}, 0, target->name, targetAccId, {}},
                       itemList);
    };
    world.request("sendChat", {channel, myName, targetName, text, itemList, targetAccId, myAccId}, whisper);
}

// One bad entry in itemList refuses the whole message, as say is reached only after the loop has
// accepted them all.
bool Chat::publish(ChatChannel channel, Line line, const std::string& itemList) {
    if (line.text.empty() || campaign().frontier(CastleCatalog::Normal) <= lastSilentStage) return false;
    // The sender is whoever is logged in, whatever the request claims, and may show only what is really theirs.
    line.from = characters().playerName();
    line.fromAccId = account().player_acc_id();
    for (const std::string& entry : itemList.empty() ? std::vector<std::string>{} : split(itemList, "-")) {
        // Entries are joined by "-" and each is a uid, a comma and a type: "501,2-7,2" names uids
        // 501 and 7, both of type 2.
        const std::vector<std::string> fields = split(entry, ",");
        if (fields.size() != 2) return false;
        const Link link{ChatItemType(parseWhole(fields[1]).value_or(0)),
                        static_cast<int>(parseWhole(fields[0]).value_or(0))};
        // A player can show only equipment and items. Stage and partner card links occur in seeded
        // lines but are refused here.
        const bool owned = link.type == ChatItemType::Equipment
                               ? equipment().find(EquipDbid(link.uid)) != nullptr
                               : link.type == ChatItemType::Item && items().count(link.uid) > 0;
        if (!owned) return false;
        line.links.push_back(link);
    }
    say(channel, std::move(line));
    tasks().progress(Deed::Chat);
    return true;
}

}  // namespace kiv::standin
