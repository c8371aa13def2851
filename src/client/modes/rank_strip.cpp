/*
 * Fills a top-three strip from the ranking list held by kivDocInfo, and shows the player's own
 * place beside such a list. List rows count from 0 while label names and places count from 1. A
 * score of 0 or less is shown as a blank, and so is the ladder's reward for it.
 */
#include "client/modes/rank_strip.h"

#include "client/modes/match_cards.h"
#include "client/modes/modes.h"
#include "client/screen.h"

namespace kiv {

NodePtr createTopThree(const TopThreeStyle& style) {
    auto strip = makeNode<Layout>(style.layout);
    strip->play("normal");
    for (int row = 0; row < 3; ++row) {
        const std::string name = kivDocInfo->GetPlayerRankName(style.list, row);
        strip->label(format("labelName%d", row + 1)).setText(style.ladder ? matchedPlayerName(name) : name);
        const int value = kivDocInfo->GetPlayerRankValue(style.list, row);
        Label& score = strip->label(format("labelScore%d", row + 1));
        Label& reward = strip->label(format("labelGet%d", row + 1));
        score.setText(value > 0 ? format("%d", value) : std::string(" "));
        if (!style.ladder) {
            reward.setText(language(style.rewards[row]));
        } else {
            reward.setText(value > 0 ? format("%d", ConvertScoreAndCrystal(value, row + 1)) : std::string(" "));
        }
    }
    return strip;
}

// With a limit of 100, rank 37 shows 37 and hides `out`; rank 150, or 0 for no rank, shows 100
// with `out` visible.
void showOwnPlace(Label& place, Node& out, int rank, int limit) {
    const bool listed = rank > 0 && rank <= limit;
    place.setText(listed ? rank : limit);
    out.setVisible(!listed);
}

}  // namespace kiv
