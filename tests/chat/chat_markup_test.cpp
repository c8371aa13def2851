/*
 * Checks both directions of chat links: composing turns chosen items in typed text into short tags
 * plus an item list, and splitting cuts a received line at those tags into coloured segments. The
 * tables also cover forged tags, unmatched items and invalid bytes.
 */
#include "client/mvc/modules/chat/chat_markup.h"

#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

const ChatLinkItem sword{ChatItemType::Equipment, 1207, "Old Sword", 3, 6};
// Shares its name with `sword` but not its link, so the tests can tell which of the two was used.
const ChatLinkItem twin{ChatItemType::Equipment, 1208, "Old Sword", 1, 2};
const ChatLinkItem potion{ChatItemType::Item, 35, "Red Potion", 2};

TEST(ChatMarkup, OnlyChosenItemsBecomeTagsAndTypedTagsAreStarred) {
    struct Case {
        std::string typed;
        std::vector<ChatLinkItem> chosen;
        std::string text;
        std::string items;
    };
    // Items are listed as "link,type" in the order of the text, not of choosing. Two swords of one
    // name serve two mentions in turn; the third stays text. Blanks become "*" before tags are
    // starred, so "$$$ _" counts as a tag. Starring repeats: "$$$$^^^^_" first becomes "$$$*_",
    // then "*". Invalid bytes go first, or "$^^\xff^^" would slip through.
    const Case cases[]{
        {"see <Old Sword> and {Red Potion}", {sword, potion}, "see*$$$*_*and*$^^^^", "1207,1-35,2"},
        {"{Red Potion}<Old Sword>", {sword, potion}, "$^^^^$$$*_", "35,2-1207,1"},
        {"<Old Swor{Red Potion}", {sword, potion}, "<Old*Swor$^^^^", "35,2"},
        {"<Old Sword><Old Sword><Old Sword>", {sword, twin}, "$$$*_$$$*_<Old*Sword>", "1207,1-1208,1"},
        {"<b>{c}&", {}, "<b>{c}*", ""},
        {"$^^__$_^_^$$#^^5354", {}, "***5354", ""},
        {"$$$ _", {}, "*", ""},
        {"$$$$^^^^_", {}, "*", ""},
        {"$^^\xff^^", {}, "*", ""},
    };
    for (const Case& c : cases) {
        const OutgoingLine line = composeChatLine(c.typed, c.chosen);
        EXPECT_EQ(line.text, c.text) << c.typed;
        EXPECT_EQ(line.items, c.items) << c.typed;
    }
}

TEST(ChatMarkup, AReceivedLineIsCutAtItsTags) {
    Game game;
    const auto stage = [](int link) { return ChatLinkItem{ChatItemType::Stage, link}; };
    const auto name = [](CastleUid castle) { return kivDocInfo->GetCastleName(castle); };
    struct Case {
        std::string text;
        std::vector<ChatLinkItem> items;
        std::string segments;  // Each as "text/colour/picture|".
        ChatChannel channel = ChatChannel::World;
    };
    // Tags take items by position. With one potion for two tags, the second tag vanishes, as does
    // a tag whose item is of another kind. The name tag "$_^_^" uses up no item. A stage link
    // without its last digit is the castle: 6032 belongs to 603.
    const Case cases[]{
        {"$$$*_!", {sword}, "6★/5/|Old Sword/3/|!/15/|"},
        {"5$ $$$$*_", {twin}, "5$ $/15/|Old Sword/1/|"},
        {"$_^_^ at $^^^_", {stage(6032)}, "Nyx/17/| at /15/|Elite 3 · " + name(603) + "/2/icon_chat_skull_3.png|"},
        {"$^^__", {stage(20)}, "Stage 1.a · " + name(2) + "/2/|"},
        {"$^___", {stage(320240)}, "Double challenge · " + name(32024) + "/2/ic_invite_ask_skull_2.png|"},
        {"$_^_^", {potion}, "对 Nyx/16/|", ChatChannel::Private},
        {"$^^^^a$^^^^b", {potion}, "Red Potion/2/|a/15/|b/15/|"},
        {"$$$*_a$^^^^", {potion, stage(70)}, "a/15/|"},
        {"$$$*_", {{ChatItemType::PartnerCard, 407, "Card", 4}}, "Card/4/|"},
        {"a\xff\x80z", {potion}, "az/15/|"},
    };
    for (const Case& c : cases) {
        std::string segments;
        for (const ChatSplitItem& segment : getContentSplit(c.text, c.channel, c.items, "Nyx", 7009)) {
            // Joins all segments into one text, so that a surplus or absent segment fails too.
            segments += format("%s/%d/%s|", segment.str, segment.color, segment.skull);
        }
        EXPECT_EQ(segments, c.segments) << c.text;
    }
}

}  // namespace
}  // namespace kiv
