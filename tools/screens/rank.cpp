/*
 * Registers sample screens for the ranking lists, reached as a player would reach them, from the
 * home page through the ranking button. A single factory turns a list of taps and a list of knobs
 * into the function an entry runs, so most entries differ only in their data. The entry for the
 * player's own row builds on the plain list and then scrolls the table directly.
 */
#include "client/rank/rank.h"

#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

/// From home, through the ranking button, and on by taps.
std::function<void(Driver&)> rankings(std::vector<std::string> taps = {}, std::vector<std::string> knobs = {}) {
    // Both lists are copied into the returned function, which runs after the arguments of this
    // call have gone.
    return [=](Driver& game) {
        // Knobs go first, so that a changed character is already in place when the lists are
        // opened.
        for (const std::string& knob : knobs) game.set(knob);
        game.page(raw(PageId::Home));
        game.tap("pressedRank");
        // Waits for the layout itself, and the short pause after it lets the list settle before
        // the first tap.
        game.until("PlayerRank");
        game.wait(0.3);
        // The taps run in the order given, with a pause after each, because a later target may
        // exist only once an earlier tap has opened its tab. For example "pressedEquip" has to
        // come before "pressedRing".
        for (const std::string& name : taps) {
            game.tap(name);
            game.wait(0.4);
        }
    };
}

/// The battle-power list scrolled to the player's own row.
void ownRow(Driver& game) {
    rankings()(game);
    // The cast is to a reference, so if the child with tag 11 is of another type it throws
    // std::bad_cast and does not go on with a null table.
    auto& table = dynamic_cast<TableView&>(*game.layout("PlayerRankAtk").node("nodeList").childByTag(11));
    // Ranks count from 1 and cells from 0, so rank 1 reveals cell 0 and rank 37 reveals cell 36.
    table.revealCell(kivDocInfo->GetMyRank(RankListType::Power) - 1);
}

const ScreenSamples samples("rank", {
                                        {"PlayerRank", rankings()},
                                        {"PlayerRankOwnRow", ownRow},
                                        {"PlayerRankWarriors", rankings({"clickFighter"})},
                                        {"PlayerRankLV", rankings({"pressedLevel"})},
                                        {"PlayerRankEquip", rankings({"pressedEquip"})},
                                        {"PlayerRankEquipRing", rankings({"pressedEquip", "pressedRing"})},
                                        {"PlayerRankStage", rankings({"pressedStage"})},
                                        {"PlayerRankEndless", rankings({"pressedStage", "pressedEndlessRank"})},
                                        {"PlayerRankSevenGates", rankings({"pressedStage", "pressedBattleRank"})},
                                        {"PlayerRankDouble", rankings({"pressedStage", "pressedDoubleRank"})},
                                        {"PlayerRankVs", rankings({"pressedVS"})},
                                        {"PlayerRankRRule", rankings({"clickShowRule"})},
                                        {"PlayerRankPlayerDetail", rankings({"pressedLevel", "PlayerRankCell2"})},
                                        {"PlayerRankEquipOtherClass", rankings({"pressedEquip", "PlayerRankCell3"})},
                                        {"PlayerRankEquipCompare",
                                         rankings({"pressedEquip", "pressedRing", "PlayerRankCell1"}, {"character 2"})},
                                    });

}  // namespace
}  // namespace kiv
