#pragma once

#include "client/rank/parts.h"
#include "client/rank/rank.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {

/// The veteran on the rankings, reached from home through the ranking button, with the tutorial out of the way.
class RankGame : public Game {
public:
    explicit RankGame(Profile profile = Profile::Veteran) : Game(profile) { set("guide off"); }

    void openRankings() {
        page(raw(PageId::Home));
        EXPECT_TRUE(tap("pressedRank"));
        until("PlayerRank");
        wait(0.3);
    }

    /// Taps, and lets the reply arrive.
    void press(std::string_view name) {
        EXPECT_TRUE(tap(name)) << name;
        wait(0.3);
    }

    /// The page of the tab on show.
    Layout& tabPage() const { return dynamic_cast<Layout&>(*layout("PlayerRank").node("nodeList").children().at(0)); }
    TableView& table() const { return dynamic_cast<TableView&>(*tabPage().node("nodeList").childByTag(11)); }
    /// The cell of a row in view.
    Layout& cell(int row) const {
        Node* cell = table().cellAt(row);
        if (!cell) throw std::runtime_error(format("row %d is not in view", row));
        return dynamic_cast<Layout&>(*cell);
    }
    /// The first row, from the top, whose name is the player's own.
    int ownRow(RankListType list) const {
        const std::string name = kivPlayerInfo->getPlayerName();
        for (int row = 0; row < kivDocInfo->GetPlayerRankSize(list); ++row) {
            if (kivDocInfo->GetPlayerRankName(list, row) == name) return row;
        }
        return -1;
    }
    /// The first row that is not the player's nor a robot.
    int otherRow(RankListType list) const {
        const std::string name = kivPlayerInfo->getPlayerName();
        for (int row = 0; row < kivDocInfo->GetPlayerRankSize(list); ++row) {
            if (kivDocInfo->GetPlayerRankName(list, row) != name &&
                !isRobot(kivDocInfo->GetPlayerRankCharId(list, row)))
                return row;
        }
        return -1;
    }
    void tapRow(int row) {
        table().revealCell(row);
        frames(2);
        EXPECT_TRUE(tap(*table().cellAt(row))) << "row " << row;
        wait(0.3);
    }
};

}  // namespace kiv
