/*
 * Shows the mail pages and the award view. The mail samples go through the game's own controls,
 * starting with pressedMail, while the award samples build their view from a list of rewards and
 * need no mail.
 */
#include "client/mvc/modules/gift/gift.h"

#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

// The taps follow the opening of the mail in the given order; with an empty list the page stays as
// it opened.
std::function<void(Driver&)> mailAfter(std::vector<std::string> taps) {
    return [taps](Driver& game) {
        game.tap("pressedMail");
        for (const std::string& name : taps) game.tap(name);
    };
}

// The rewards are turned into item data when the sample runs, not while the table is being built.
std::function<void(Driver&)> award(std::vector<Pair> rewards) {
    return [rewards](Driver&) { showDialog(createGiftAwardView(GetItemInfoByItemInfo(rewards))).swallowTouches(); };
}

const ScreenSamples samples("gift",
                            {
                                {"GiftMain", mailAfter({})},
                                {"GiftMainGifts", mailAfter({"onClickGift"})},
                                {"GiftMainEmpty",
                                 [](Driver& game) {
                                     // mailAfter takes no knobs, so this sample sets the mail
                                     // count itself, before the page opens.
                                     game.set("mails 0");
                                     game.tap("pressedMail");
                                 }},
                                {"GiftDetail", mailAfter({"btnDetail"})},
                                {"GiftDetailMarkup", mailAfter({"btnDetail#2"})},
                                {"GiftAwardOne", award({{item::diamonds, 50}}), Profile::Veteran, 1.2},
                                {"GiftAwardThree", award({{item::gold, 250000}, {item::sweepTicket, 5}, {2122, 1}}),
                                 Profile::Veteran, 1.2},
                            });

}  // namespace
}  // namespace kiv
