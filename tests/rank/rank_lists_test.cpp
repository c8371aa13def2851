/*
 * Covers what the ranking lists do with awkward data: places beyond the limit, empty lists,
 * missing classes, negative values, robots and replies that arrive late. Most tests pin a getter
 * of RankData before openRankings, because footers and cells are filled from those getters as
 * pages are built. The rest work on the list the game supplies and follow the table as it scrolls
 * or is tapped. Requests are read from the journal, where kind 2 asks for a player's details and
 * carries the row's character id and a class.
 */
#include "rank/rank_game.h"

namespace kiv {
namespace {

/// The footer of a list against a pinned place.
TEST(RankLists, TheFooterShowsThePlaceUpToItsLimitAndTheOutTextBeyond) {
    // The place and out names are the footer labels of the page; subTab stays empty where the tab
    // alone reaches the list.
    struct Case {
        std::string tab, subTab, place, out;
        int rank;
        std::string shown;
        bool listed;
    };
    // Beyond the limit the footer keeps showing the limit itself and adds the out text: place 101
    // on the power page reads "100". The places 0 and -1 count as unlisted too, though they are
    // smaller than the limit. It is 100 for power and 500 for level, gear and versus.
    for (const Case& c : std::vector<Case>{
             {"pressedAtk", "", "txtRank1", "txtOut1", 100, "100", true},
             {"pressedAtk", "", "txtRank1", "txtOut1", 101, "100", false},
             {"pressedAtk", "", "txtRank1", "txtOut1", 0, "100", false},
             {"pressedLevel", "", "txtRank", "txtOut", 500, "500", true},
             {"pressedLevel", "", "txtRank", "txtOut", 501, "500", false},
             {"pressedEquip", "", "txtRank21", "txtOut21", -1, "500", false},
             {"pressedStage", "pressedEndlessRank", "labelRankEndless", "labelEndlessOut", 320, "320", true},
             {"pressedVS", "", "labelMyRank", "labelOut", 0, "500", false},
         }) {
        RankGame game;
        // One value answers for every list, so the same pin serves whichever tab the case opens.
        game.pin<&RankData::GetMyRank>(c.rank);
        game.openRankings();
        game.press(c.tab);
        if (!c.subTab.empty()) game.press(c.subTab);
        Layout& page = game.tabPage();
        EXPECT_EQ(page.label(c.place).text(), c.shown) << c.tab << " " << c.rank;
        EXPECT_EQ(page.node(c.out).visible(), !c.listed) << c.tab << " " << c.rank;
        if (!c.listed) EXPECT_EQ(page.label(c.out).text(), language(5263));
    }
}

TEST(RankLists, RewardsAndCrystalsFollowThePlace) {
    // The three figures part ways past place 100. At 101 the power reward is gone, the endless one
    // is 10 and the crystals drop from 100 to 20; at 0 the endless reward is 0 while the crystals
    // stay at 20.
    for (const auto& [rank, reward, endless, crystals] : std::vector<std::tuple<int, std::string, std::string, int>>{
             {1, "450", "450", 500}, {100, "50", "50", 100}, {101, "---", "10", 20}, {0, "---", "0", 20}}) {
        RankGame game;
        game.pin<&RankData::GetMyRank>(rank);
        // The score is pinned apart from the place, and must be shown unchanged for all four
        // places.
        game.pin<&BattleData::GetVsRankScore>(1234);
        game.openRankings();
        EXPECT_EQ(game.text("diamond"), reward) << rank;
        game.press("pressedStage");
        game.press("pressedEndlessRank");
        EXPECT_EQ(game.tabPage().label("diamond").text(), endless) << rank;
        game.press("pressedVS");
        EXPECT_EQ(game.text("labelJiFeng"), "1234");
        EXPECT_EQ(game.text("labelLongJing"), format("%d", crystals)) << rank;
    }
}

TEST(RankLists, AnEmptyListShowsAnEmptyTableWithTheThumbAtItsTop) {
    RankGame game;
    game.pin<&RankData::GetPlayerRankSize>(0);
    game.openRankings();
    EXPECT_EQ(game.table().count(), 0);
    // Without rows there is nothing to scroll, and the thumb must rest at its page's top: 55 for
    // power, 85 for level.
    EXPECT_EQ(game.tabPage().node("scrollThumb").position().y, 55);
    game.press("pressedLevel");
    EXPECT_EQ(game.tabPage().node("scrollThumb").position().y, 85);
    // The footer's level comes from the player, not from the list, so it is there even when no row
    // is.
    EXPECT_EQ(game.text("txtCurrentLevel"), format("%d", kivPlayerInfo->getHighestLevel()));
}

TEST(RankLists, TheThumbFollowsTheTableFromItsTopToItsEnd) {
    RankGame game;
    game.openRankings();
    TableView& table = game.table();
    Node& thumb = game.tabPage().node("scrollThumb");
    EXPECT_EQ(thumb.position().y, 55);
    // Halfway between the two offsets the thumb should stand halfway along its track: (55 - 230) /
    // 2 = -87.5, give or take half a unit.
    table.setOffset({0, (table.minOffset().y + table.maxOffset().y) / 2});
    game.frames(1);
    EXPECT_NEAR(thumb.position().y, (55 - 230) / 2.0, 0.5);
    table.scrollTo(Edge::Bottom);
    game.frames(1);
    EXPECT_EQ(thumb.position().y, -230);
}

TEST(RankLists, TheTableKeepsTheListItWasBuiltFromUntilItsReply) {
    RankGame game;
    game.openRankings();
    // Both are taken from the power list before the change of tab, as that is the list the tapped
    // row will still belong to.
    const int row = game.otherRow(RankListType::Power);
    const int id = kivDocInfo->GetPlayerRankCharId(RankListType::Power, row);
    game.set("hold SendGetRankList");
    game.press("clickMagic");  // Its reply is still on its way.
    // The global has moved on although the table has not. A tap that looked the row up through the
    // global would ask for a mage's id instead of the one in view.
    ASSERT_EQ(globals.PlayerRankType, RankListType::MagePower);
    game.clearJournal();
    game.tapRow(row);
    EXPECT_EQ(game.logged(format("SendGetRankPlayerInfo(2, %d, 0)", id)), 1);
    game.set("release");
    game.wait(0.3);
    EXPECT_EQ(game.table().count(), kivDocInfo->GetPlayerRankSize(RankListType::MagePower)) << "the reply rebuilds it";
    ASSERT_TRUE(game.shows("PlayerRankPlayerDetail"));
    // The details that open after the rebuild still belong to the row tapped before it.
    EXPECT_EQ(game.text("playerName"), kivDocInfo->GetPlayerRankName(RankListType::Power, row));
}

TEST(RankLists, ACellInViewIsLeftAsItIsWhileTheTableScrolls) {
    RankGame game;
    game.openRankings();
    game.press("pressedVS");
    Node* first = game.table().cellAt(0);
    ASSERT_NE(first, nullptr);
    // A shift of 20 is less than the row height of 38, so the first row stays partly in view and
    // its cell must be the same object, neither replaced nor filled again.
    game.table().setOffset(game.table().offset() + Vec2{0, 20});
    game.frames(2);
    EXPECT_EQ(game.table().cellAt(0), first);
    EXPECT_EQ(game.cell(0).label("txtName").text(), language(700001)) << "a robot keeps its name";
}

TEST(RankLists, TheLevelListShowsAClassHeadAndBlanksANegativeValue) {
    RankGame game;
    // The row number doubles as the class, which brings in 0 and 4, values outside the three
    // classes; both must fall back to the warrior's head.
    game.pin<&RankData::GetPlayerRankJob>([](RankListType, int row) { return row; });
    // Row 0 gets a negative value and must stay blank, while row 1 gets 40 + 1 and shows "41".
    game.pin<&RankData::GetPlayerRankValue>([](RankListType, int row) { return row == 0 ? -5 : 40 + row; });
    game.openRankings();
    game.press("pressedLevel");
    for (const auto& [row, head] : std::vector<std::pair<int, std::string>>{
             {0, "WarriorHead"}, {1, "WarriorHead"}, {2, "MasterHead"}, {3, "ArcherHead"}, {4, "WarriorHead"}}) {
        Layout& cell = game.cell(row);
        // Checks the hidden heads as well as the shown one, so a cell with two heads at once
        // fails.
        for (const char* each : {"WarriorHead", "MasterHead", "ArcherHead"}) {
            EXPECT_EQ(cell.node(each).visible(), each == head) << row << " " << each;
        }
    }
    EXPECT_EQ(game.cell(0).label("LVAbility").text(), "");
    EXPECT_EQ(game.cell(1).label("LVAbility").text(), "41");
    EXPECT_FALSE(game.cell(2).find("txtRank")) << "only the cells from the fourth place on write their place";
    EXPECT_EQ(game.cell(3).label("txtRank").text(), "4");
}

TEST(RankLists, APairIsTheOwnRowWhenEitherNameIsThePlayersAndALonePlayerHasNoPartner) {
    RankGame game;
    const std::string own = kivPlayerInfo->getPlayerName();
    game.pin<&RankData::GetPlayerRankName>(
        [](RankListType, int row) { return row == 1 ? std::string("Kael") : std::string("Mira"); });
    // The name is captured by value: it is declared after the game and destroyed before it, so a
    // reference held by the pin would outlive it.
    game.pin<&RankData::GetPlayerRankValue5>([own](RankListType, int row) {
        return row == 1 ? own : row == 2 ? std::string() : std::string("Bram");
    });
    game.openRankings();
    game.press("pressedStage");
    game.press("pressedDoubleRank");
    // Only the second name of row 1 is the player's. Both names still take the own colour, as the
    // pair counts as one row.
    Layout& mine = game.cell(1);
    EXPECT_EQ(mine.label("firstName").color(), ownRowColor);
    EXPECT_EQ(mine.label("secondName").color(), ownRowColor);
    EXPECT_TRUE(mine.node("nodeLight").visible());
    EXPECT_FALSE(game.cell(0).node("nodeLight").visible());
    // Row 2 has an empty partner name, which is replaced by a text instead of being left blank.
    EXPECT_EQ(game.cell(2).label("secondName").text(), language(5672));
}

TEST(RankLists, TheLevelListAsksForTheTappedRowsClass) {
    RankGame game;
    game.openRankings();
    game.press("pressedLevel");
    const int row = game.otherRow(RankListType::Level);
    const int id = kivDocInfo->GetPlayerRankCharId(RankListType::Level, row);
    const int role = kivDocInfo->GetPlayerRankJob(RankListType::Level, row);
    game.clearJournal();
    game.tapRow(row);
    // Unlike the power list, which sends 0 as the last figure, the level list sends the class of
    // the row.
    EXPECT_EQ(game.logged(format("SendGetRankPlayerInfo(2, %d, %d)", id, role)), 1);
    constexpr std::array timelines{"WarriorEject", "MasterEject", "ArcherEject"};
    // Class 1 picks the first timeline. A class outside 1 to 3 makes at() throw, so it cannot pass
    // unnoticed.
    EXPECT_EQ(game.layout("PlayerRankPlayerDetail").lastTimeline(), timelines.at(role - 1));
}

TEST(RankLists, ALevelRowWithoutAClassShowsAWarriorWhicheverClassTheCoreLoaded) {
    RankGame game;
    // The row says no class while the loaded player says mage. The popup has to follow the row,
    // where 0 stands for a warrior, and ignore the other.
    game.pin<&RankData::GetPlayerRankJob>([](RankListType, int) { return 0; });
    game.pin<&RankData::GetOtherRole>([] { return RoleId::Mage; });
    game.openRankings();
    game.press("pressedLevel");
    game.tapRow(game.otherRow(RankListType::Level));
    EXPECT_EQ(game.layout("PlayerRankPlayerDetail").lastTimeline(), "WarriorEject");
}

TEST(RankLists, OnlyTheVersusListLeavesItsRobotsUnasked) {
    RankGame game;
    // These ids fall in the robots' range, so all rows are robots. The elite list still asks for
    // row 1 by its id 100001, while the versus list sends nothing for the same id.
    game.pin<&RankData::GetPlayerRankCharId>([](RankListType, int row) { return 100000 + row; });
    game.openRankings();
    game.press("pressedStage");
    game.clearJournal();
    game.tapRow(1);
    EXPECT_EQ(game.logged("SendGetRankPlayerInfo(2, 100001, 0)"), 1);
    game.takeWarnings();
    game.press("pressedVS");
    game.clearJournal();
    game.tapRow(1);
    EXPECT_EQ(game.logged("SendGetRankPlayerInfo"), 0);
}

TEST(RankLists, ADoubleTapOnARowOpensOnePopup) {
    RankGame game;
    game.openRankings();
    const int row = game.otherRow(RankListType::Power);
    // The row is brought into view and two frames pass, as in tapRow, so that its cell exists when
    // it is dereferenced.
    game.table().revealCell(row);
    game.frames(2);
    game.doubleTap(*game.table().cellAt(row), 0);
    game.wait(0.5);
    EXPECT_EQ(game.count("PlayerRankPlayerDetail"), 1);
}

}  // namespace
}  // namespace kiv
