/*
 * Fills the result layout from a finished ResultSheet and passes the player's choice of exit to
 * the leave callback. Every exit in exitNames is bound, but only those the sheet lists are
 * visible. presentPartner swaps the sheet for a partner's introduction, and back again once the
 * player has pressed.
 */
#include <algorithm>

#include "engine/engine.h"
#include "standin/battles/scenes.h"

namespace kiv::standin {
namespace {

constexpr std::size_t mostPrizesShown = 5;
constexpr float prizeStep = 50;

/// Each exit has the button "exit" + name, which calls "leave" + name.
constexpr std::pair<BattleExit, const char*> exitNames[] = {
    {BattleExit::Map, "Map"},
    {BattleExit::Home, "Home"},
    {BattleExit::Continue, "Continue"},
    {BattleExit::Again, "Again"},
    {BattleExit::Next, "Next"},
    {BattleExit::Summary, "Summary"},
    {BattleExit::Strengthen, "Strengthen"},
    {BattleExit::Skills, "Skills"},
    {BattleExit::Partners, "Partners"},
    {BattleExit::Summon, "Summon"},
};

void showPrizes(Node& holder, const std::vector<ResultSheet::Prize>& prizes) {
    const int count = static_cast<int>(std::min(prizes.size(), mostPrizesShown));
    for (int i = 0; i < count; ++i) {
        Layout& icon = holder.emplace<Layout>("StandInPrize");
        // Centres the row on the holder: three prizes stand at -50, 0 and 50.
        icon.setX(prizeStep * (static_cast<float>(i) - static_cast<float>(count - 1) / 2));
        // The last place becomes a count when the prizes do not fit: of 8, four are shown and the
        // fifth place reads +4.
        if (i == count - 1 && prizes.size() > mostPrizesShown) {
            icon.label("more").setText(format("+%d", prizes.size() - i));
            continue;
        }
        icon.sprite("frame").setPicture(format("grade_%d", std::max(1, prizes[i].grade)));
        icon.sprite("icon").setPicture(prizes[i].icon);
        if (prizes[i].amount > 1) icon.label("amount").setText(format("x %d", prizes[i].amount));
    }
}

}  // namespace

ResultPanel::ResultPanel(const ResultSheet& sheet, std::function<void(BattleExit)> leave) : Layout("StandInResult") {
    swallowTouches();
    const bool won = sheet.outcome.won();
    label("place").setText(sheet.place);
    node("spoils").setVisible(won);
    node("advice").setVisible(!won);
    label("score").setText(std::to_string(sheet.outcome.score));
    label("exp").setText(format("+%d", sheet.exp));
    label("gold").setText(format("+%d", sheet.gold));
    label("levelUp").setText(format(caption("standin.levelUp"), sheet.newLevel));
    node("levelUp").setVisible(sheet.newLevel > 0);
    node("prizeRow").setVisible(!sheet.prizes.empty());
    showPrizes(node("prizes"), sheet.prizes);
    // Bit n of the mask lights star n + 1, so a mask of 5 shows star1 and star3.
    for (int n = 0; n < 3; ++n) node(format("star%d", n + 1)).setVisible(sheet.outcome.stars >> n & 1);

    for (const auto& [exit, name] : exitNames) {
        node(format("exit%s", name)).setVisible(std::ranges::find(sheet.exits, exit) != sheet.exits.end());
        bind(format("leave%s", name), [this, leave, chosen = exit] {
            // Presses are shut off before the callback runs, which keeps leave to a single call.
            ignorePresses(true);
            leave(chosen);
        });
    }
    // Reads the visibility set in the loop above, so it must come after it; reflow then works with
    // the final visibility.
    node("replayRow").setVisible(node("exitAgain").visible());
    reflow();
    play(won ? "won" : "lost");
}

void ResultPanel::presentPartner(const std::string& name) {
    label("partnerName").setText(name);
    node("sheet").hide();
    node("partner").show();
    bind("pressedWelcome", [this] {
        // Removes whatever was added to the share layer last, so the partner's card must still be
        // the last child there, and the layer must not be empty.
        shareLayer().children().back()->remove();
        node("partner").hide();
        node("sheet").show();
        play("won");
    });
}

}  // namespace kiv::standin
