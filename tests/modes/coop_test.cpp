/*
 * Plays the co-op challenge screen and its stage popup through a scripted game and checks what
 * they show and send. CoopGame puts the game on the map page and opens either piece; a test then
 * taps outlets by name, waits out the animations, and reads texts, visibility and the journal of
 * sounds and requests. The stage chosen passes from popup to fight through globals.DefaultCastleId
 * and globals.EliteChooseIndex, so several tests read those directly. The openers clear the
 * journal last, so counts in a test cover only what happens after opening.
 */
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "support/game.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

/// Where a label's text itself lies on the canvas.
Rect inkOf(const Label& label) {
    const Rect box = label.sceneBox();
    const Size text = label.textSize();
    // Text wider than its box counts only up to the box: a text of 140 in a box of 100 is taken as
    // 100 wide. The height is not limited in this way.
    const float width = std::min(text.width, box.width);
    // In a box at x 10 that is 100 wide, a text of 40 starts at 10 when left aligned, at 70 when
    // right aligned and at 40 otherwise.
    const float x = label.align() == Align::Left    ? box.x
                    : label.align() == Align::Right ? box.right() - width
                                                    : box.center().x - width / 2;
    return {x, box.center().y - text.height / 2, width, text.height};
}

// The name serves twice: it tells the texts apart in a failure message, and it helps to recognise
// a caption that is drawn twice.
struct Mark {
    std::string name;
    Rect box;
};

/// The shown texts of a subtree.
void collectTexts(const Node& node, std::vector<Mark>& found) {
    // A hidden node ends the descent, so labels below it are left out even if their own visible
    // flag is set.
    if (!node.visible()) return;
    if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) {
        found.push_back({label->text(), inkOf(*label)});
    }
    for (const Node* child : node.children()) collectTexts(*child, found);
}

// The knobs are set before the map page is entered, so the map is built with them already in
// force. A knob set later reaches only what reads it after that.
class CoopGame : public Game {
public:
    explicit CoopGame(std::initializer_list<std::string_view> knobs = {}) {
        set("guide off");
        for (const std::string_view knob : knobs) set(knob);
        page(raw(PageId::Map));
    }

    // The waiting comes before the journal is cleared, so that whatever the opening itself logs is
    // dropped. The cast to a reference throws if the root is not a Layout.
    Layout& openScreen(DoubleChallengePage page = DoubleChallengePage::Coop) {
        Node& screen = globals.layerMapMain->add(createMapDoubleChallenge(page), UnderControlLayerZ);
        wait(0.3);
        clearJournal();
        return dynamic_cast<Layout&>(screen);
    }

    // Takes only a castle that has a popup: createMapDoublePOPUP gives null for others, such as
    // 32000 and 32019.
    Layout& openPopup(CastleUid castle) {
        Node& popup = showDialog(createMapDoublePOPUP(castle));
        wait(0.3);
        clearJournal();
        return dynamic_cast<Layout&>(popup);
    }

    // Reads the cards in container order from the scroll view that is the list's first child. The
    // list must be filled: on the random boss tab "nodelist" has no children, so the cards there
    // have to be asked for as "nodelist2".
    std::vector<Layout*> cards(std::string_view list = "nodelist") const {
        std::vector<Layout*> found;
        for (Node* card : dynamic_cast<ScrollView&>(*node(list).children().at(0)).container().children()) {
            // The pointer cast yields null for a child that is not a Layout, so the result has as
            // many entries as the container has children.
            found.push_back(dynamic_cast<Layout*>(card));
        }
        return found;
    }

    static TapArea& tapAreaOf(Layout& card) {
        for (Node* child : card.node("bg").children()) {
            if (auto* area = dynamic_cast<TapArea*>(child)) return *area;
        }
        throw std::runtime_error("the card has no tap area");
    }

    /// A point of the card's picture that lies off its button.
    static Vec2 pictureOf(Layout& card) { return card.node("SpriteMap").sceneBox().center() + Vec2{-60, 0}; }
};

TEST(Coop, AWonCoopBattleBringsThePageBackWithAPlaceAndAScore) {
    CoopGame game({"battle win"});
    game.tap("pressedRandomBattle");
    game.wait(0.5);
    ASSERT_TRUE(game.shows("MapDoubleChallenge"));
    Layout& screen = game.layout("MapDoubleChallenge");
    // The button of the tab on show is the disabled one, so a disabled btnLianXu means that the
    // co-op tab is open.
    EXPECT_FALSE(screen.button("btnLianXu").enabled());
    EXPECT_TRUE(screen.node("txtRankOut").visible());
    EXPECT_FALSE(screen.node("txtRank1").visible());

    // The drag goes up by 180 to bring the lower rows into view, since the card picked next is not
    // at the top of the list.
    game.drag({160, 200}, {160, 380});
    game.wait(0.5);
    Layout* open = nullptr;
    for (Layout* card : game.cards()) {
        // There is no break, so the last open card wins. With open cards first and four of them
        // open, that is row 3, placed at y 840 - 420 - 70 = 350.
        if (!card->node("NodeLock").visible()) open = card;
    }
    ASSERT_NE(open, nullptr);
    game.tap(game.pictureOf(*open));
    game.wait(0.4);
    ASSERT_TRUE(game.shows("MapDoublePOPUP"));
    // The popup has just opened on the group's first difficulty, so one step to the right must
    // give index 1 and this castle plus 1.
    const CastleUid base = globals.DefaultCastleId;
    game.tap("pressedRightIndex");
    EXPECT_EQ(globals.EliteChooseIndex, 1);
    EXPECT_EQ(globals.DefaultCastleId, base + 1);
    game.clearJournal();
    game.tap("pressedFighting");
    // The second tap checks that an impatient player sends one request and not two; the count
    // below would be 2 otherwise.
    game.tap("pressedFighting");
    game.wait(1.2);
    EXPECT_EQ(game.logged(format("request SendGameFightStageInfo(%d, 1)", base + 1)), 1);
    game.until("Skip");
    game.tap("Skip");
    game.until("Map");
    game.wait(1);
    game.tap("Map");
    game.until("MapDoubleChallenge");
    game.wait(0.5);

    Layout& back = game.layout("MapDoubleChallenge");
    EXPECT_FALSE(back.button("btnLianXu").enabled());
    EXPECT_TRUE(back.node("txtRank1").visible());
    EXPECT_FALSE(back.node("txtRankOut").visible());
    EXPECT_GT(std::stoi(back.label("txtRank1").text()), 0);
    EXPECT_GT(std::stoi(back.label("txtScoreNumber").text()), 0);
    // Nobody was invited to this battle, so the mate's place holds a set text. With a mate it
    // holds the name, as the last test of the record buttons checks.
    EXPECT_EQ(back.label("txtOtherName").text(), language(5672));
}

TEST(Coop, OpenCardsComeFirstAndTheRandomBossStandsAlone) {
    CoopGame game;
    game.openScreen();
    const std::vector<Layout*> cards = game.cards();
    ASSERT_EQ(cards.size(), 6u);
    bool lockedSeen = false;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const bool locked = cards[i]->node("NodeLock").visible();
        // Once a locked card has been seen the flag stays set, so open, locked, open fails at the
        // third row while open, open, locked passes.
        EXPECT_FALSE(lockedSeen && !locked) << "an open card after a locked one, row " << i;
        lockedSeen = lockedSeen || locked;
        // Six rows of 140 fill a height of 840 from the top down, and each card sits in the middle
        // of its row: row 0 at 770, row 5 at 70.
        EXPECT_EQ(cards[i]->position(), (Vec2{155, 840 - 140 * static_cast<float>(i) - 70}));
    }
    game.tap("pressedSuiJi");
    game.wait(0.3);
    const std::vector<Layout*> random = game.cards("nodelist2");
    ASSERT_EQ(random.size(), 1u);
    EXPECT_TRUE(random[0]->node("NodeSuiJI").visible());
    EXPECT_FALSE(game.layout("MapDoubleChallenge").node("spPoint").visible());
    // Changing the tab empties the co-op list rather than just hiding it.
    EXPECT_EQ(game.node("nodelist").childCount(), 0);
}

TEST(Coop, ACardWithoutACostLabelIsBuiltAllTheSame) {
    CoopGame game;
    ProvidedLayouts provided;
    // Takes the outlet away from the cost label, so a lookup by that name finds nothing. This has
    // to come before openScreen, which builds the cards from the layout.
    provided.change("layouts/modes/coop/MapDoubleChaInfo.xml", R"(outlet="labelCost")", R"(name="elsewhere")");
    game.openScreen();
    ASSERT_FALSE(game.cards().empty());
    EXPECT_EQ(game.cards().front()->label("LabelCostTips").text(), language(5436));
}

TEST(Coop, TheFirstTapAfterADragOpensTheCard) {
    CoopGame game;
    game.openScreen();
    // Open cards come first: the last three groups every day, and one of the first three.
    Layout& first = *game.cards().at(0);
    Layout& second = *game.cards().at(1);
    // A locked second card would make the tap at the end prove nothing about drags.
    ASSERT_FALSE(second.node("NodeLock").visible());
    // A drag on one card marks them all, and the other's first tap must still count.
    const Vec2 start = game.pictureOf(first);
    game.drag(start, start + Vec2{0, -30});
    game.wait(0.6);
    // The drag ends on a card's picture, yet it must not count as a tap on it.
    EXPECT_FALSE(game.shows("MapDoublePOPUP"));
    game.tap(game.pictureOf(second));
    game.wait(0.4);
    EXPECT_TRUE(game.shows("MapDoublePOPUP"));
}

TEST(Coop, TheMarkerFollowsTheListAndNeverDividesByNothing) {
    // The offset is 0 at the list's lower end and area - content at its top, so -540 for a content
    // of 840 in an area of 300.
    struct Case {
        float offset, content, area, marker;
    };
    // At rest 400, on a bar of 280: the list's top puts it at rest, its lower end at rest - bar + 15.
    for (const Case& c : {Case{-540, 840, 300, 400},
                          {0, 840, 300, 135},
                          {-270, 840, 300, 275},
                          {10, 840, 300, 135},
                          {-900, 840, 300, 400},
                          {0, 900, 900, 135},
                          {-5, 900, 900, 400}}) {
        // Halfway, at -270 of -540, the row expects 400 - 280 + 15 + 280 / 2 = 275. The same sum
        // at the top would give 415, which is held at 400. Offsets outside the range, 10 and -900,
        // are held at the ends. With content and area both 900 there is no range to divide by, and
        // the sign of the offset picks the end.
        EXPECT_FLOAT_EQ(doubleChallengeMarkerY(c.offset, c.content, c.area, 400, 280), c.marker) << c.offset;
    }
}

TEST(Coop, TheCoopTabOpensOnlyPastTheTenthEliteStage) {
    for (const bool past : {false, true}) {
        // 610 is the last frontier that is refused and 611 the first that is let in, so the pair
        // pins the limit from both sides.
        CoopGame game({past ? "frontier 611" : "frontier 610"});
        // Starts on the other tab, so that the tap on the co-op tab is a real change.
        Layout& screen = game.openScreen(DoubleChallengePage::RandomBoss);
        game.tap("pressedLianXu");
        game.wait(0.2);
        EXPECT_EQ(!screen.button("btnLianXu").enabled(), past);
        // A refusal leaves the tab where it was and shows this text; when the tab opens, the text
        // must be absent.
        EXPECT_EQ(game.tree().find(language(21097)) != std::string::npos, !past);
    }
}

TEST(Coop, NoTwoTextsOfThePopupOverlapNorDoesTheResetButton) {
    // One castle from a group of three difficulties and one from a group of two.
    for (const CastleUid castle : {32012, 32021}) {
        SCOPED_TRACE(castle);
        CoopGame game;
        Layout& popup = game.openPopup(castle);
        std::vector<Mark> marks;
        collectTexts(popup, marks);
        marks.push_back({"the reset button", popup.node("btnReset").sceneBox()});
        // Without this floor an empty or nearly empty popup would pass, as there would be no pairs
        // to compare.
        ASSERT_GT(marks.size(), 10u);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            for (std::size_t j = i + 1; j < marks.size(); ++j) {
                // The selector draws its caption twice, a point apart, as a shadow.
                const bool drawnTwice =
                    marks[i].name == marks[j].name && (marks[i].box.center() - marks[j].box.center()).length() <= 1.5f;
                if (drawnTwice) continue;
                EXPECT_FALSE(marks[i].box.overlaps(marks[j].box)) << marks[i].name << " / " << marks[j].name;
            }
        }
    }
}

TEST(Coop, ThePopupOpensOnTheDifficultyOfItsCastle) {
    struct Case {
        CastleUid castle;
        CastleDifficulty difficulty;
        CastleUid selected;
        LanguageId text;
    };
    // 32012 is the third difficulty of the group at 32010. The group at 32020 has only two, so
    // 32022 names none of them and the popup falls back to the first, index 0 and castle 32020.
    for (const Case& c :
         {Case{32012, 2, 32012, 21095}, {32022, 0, 32020, 5738}, {32014, 1, 32014, 21094}, {32027, 1, 32027, 5739}}) {
        CoopGame game;
        game.openPopup(c.castle);
        EXPECT_EQ(globals.EliteChooseIndex, c.difficulty) << c.castle;
        EXPECT_EQ(globals.DefaultCastleId, c.selected) << c.castle;
        EXPECT_NE(game.tree().find(language(c.text)), std::string::npos) << c.castle;
        // Taking the index off the selected castle gives the group's first one, 32014 - 1 = 32013,
        // whose name stands for the whole group.
        EXPECT_EQ(game.text("LabelCastleName"), kivDocInfo->GetCastleName(c.selected - c.difficulty));
    }
    CoopGame game;
    // A castle that belongs to no group gets no popup at all, so callers must be ready for null.
    EXPECT_EQ(createMapDoublePOPUP(32000), nullptr);
    EXPECT_EQ(createMapDoublePOPUP(32019), nullptr);
}

TEST(Coop, TheArrowsStepThroughTheGroupsDifficulties) {
    struct Case {
        CastleUid base;
        const char* arrow;
        int presses;
        CastleUid selected;
    };
    // Both ends wrap round. From 32013, left goes to the third difficulty, 32015, and three steps
    // right come back to the start; in the pair 32023 and 32024 two steps do.
    for (const Case& c : {Case{32013, "pressedLeftIndex", 1, 32015},
                          {32013, "pressedRightIndex", 3, 32013},
                          {32023, "pressedRightIndex", 2, 32023},
                          {32023, "pressedLeftIndex", 1, 32024}}) {
        CoopGame game;
        game.openPopup(c.base);
        for (int i = 0; i < c.presses; ++i) game.tap(c.arrow);
        EXPECT_EQ(globals.DefaultCastleId, c.selected) << c.base << " " << c.arrow;
        EXPECT_EQ(game.logged("sound UI_xuanzeguanka"), c.presses);
        EXPECT_EQ(game.text("LabelCastleName"), kivDocInfo->GetCastleName(c.base));
    }
}

TEST(Coop, FightCountsDownTheCostOfTheDifficultyChosenThenByTheCoopTimeline) {
    // The second difficulty gets a cost of its own, 20 against 10 for the first, so the test can
    // tell which one is charged. The huge power keeps the warning about weak players out of the
    // way.
    CoopGame game({"stage-cost 32011 20", "power 99000000"});
    Layout& popup = game.openPopup(32010);
    EXPECT_EQ(game.text("LabelCost"), "10");
    game.tap("pressedRightIndex");
    ASSERT_EQ(globals.DefaultCastleId, 32011);
    game.tap("pressedFighting");
    EXPECT_EQ(game.text("labelCostEnergy"), "-20");
    EXPECT_EQ(popup.lastTimeline(), "out sweep");
    // LabelCost keeps the first difficulty's 10 even after the step to the right; only the amount
    // that flies off follows the choice.
    EXPECT_EQ(game.text("LabelCost"), "10");
}

TEST(Coop, ClosesWithoutASound) {
    CoopGame game;
    game.openPopup(32010);
    game.tap("pressedMapPoPClosed");
    game.wait(0.4);
    EXPECT_FALSE(game.shows("MapDoublePOPUP"));
    // The endless popup does log this sound when it is closed by its own pressedMapPoPClosed.
    EXPECT_EQ(game.logged("sound UI_close"), 0);
}

TEST(Coop, PowerIsWeighedAgainstTheWholeProductOfTheDifficulty) {
    CoopGame game;
    game.pin<&CampaignData::GetCastleEliteDifficult>(1.0005);
    const int needed = kivDocInfo->GetCastleRecommendAbility(32010);
    // The cast drops the fraction, which leaves the player less than one point short. For a need
    // of 3001 the product is 3002.5005 and the power 3002: cutting the product to a whole number
    // would make them equal and hide the warning. The test needs a product with a fraction.
    game.set(format("power %d", static_cast<int>(needed * 1.0005)));
    game.openPopup(32010);
    game.tap("pressedFighting");
    EXPECT_EQ(game.logged("sound UI_battle_enough"), 1) << "just short of " << needed * 1.0005;
}

TEST(Coop, AnInvitationLinkIsAnsweredOnlyWithRoomInTheBag) {
    // The two knobs separate the conditions: a full bag stops the answer with an error sound,
    // while an empty stamina does not stop it.
    for (const char* knob : {"full-bag", "stamina 0"}) {
        CoopGame game({knob});
        addDoubleChallengeLayer(32010, raw(ChatMark::Invitation));
        game.wait(0.3);
        ASSERT_TRUE(game.shows("MapDoublePOPUP"));
        game.clearJournal();
        game.tap("pressedFighting");
        game.wait(0.2);
        const bool bagFull = std::string_view(knob) == "full-bag";
        EXPECT_EQ(game.logged("request SendInvitedInfoBack(3)"), bagFull ? 0 : 1) << knob;
        EXPECT_EQ(game.logged("sound UI_error"), bagFull ? 1 : 0) << knob;
    }
}

TEST(Coop, TheEntryWaitsForTheTenthEliteStageAndMovesToTheMap) {
    {
        CoopGame game({"frontier 609"});
        addDoubleChallengeLayer(32010, 1);
        game.wait(0.3);
        EXPECT_FALSE(game.shows("MapDoublePOPUP"));
    }
    {
        CoopGame game({"frontier 610"});
        // 610 is enough for the entry, though the screen's co-op tab still refuses there. What
        // stops this call is the castle, which has no popup.
        addDoubleChallengeLayer(32000, 1);
        game.wait(0.3);
        EXPECT_FALSE(game.shows("MapDoublePOPUP"));
        // Called from the home page, the entry has to change to the map first and open the popup
        // there, hence the longer wait.
        game.page(raw(PageId::Home));
        addDoubleChallengeLayer(32021, 1);
        game.wait(1);
        EXPECT_TRUE(game.shows("MapOutMainUI"));
        EXPECT_TRUE(game.shows("MapDoublePOPUP"));
        EXPECT_EQ(globals.DefaultCastleId, 32021);
    }
}

TEST(Coop, ARecordButtonAsksForTheRankedPlayer) {
    CoopGame game({"battle win"});
    game.openPopup(32020);
    game.tap("pressedFighting");
    game.until("Skip");
    game.tap("Skip");
    game.until("Map");
    game.wait(1);
    game.tap("Map");
    game.until("MapDoubleChallenge");
    game.wait(0.5);
    game.clearJournal();
    game.tap("pressedMyBattle");
    game.wait(0.3);
    EXPECT_EQ(game.logged("sound UI_click_pop"), 1);
    // The player fought alone and is the first of the row, so the request carries the account id
    // together with the current role.
    EXPECT_EQ(game.logged(format("request SendGetRankPlayerInfo(2, %d, %d)", kivDocInfo->player_acc_id(),
                                 raw(kivPlayerInfo->getCurrentPlayerRole()))),
              1);
    EXPECT_EQ(game.logged("event kiv_other_player_detail_event"), 1);
    EXPECT_EQ(globals.PlayerRankType, RankListType::DoubleChallenge);
    ASSERT_TRUE(game.shows("PlayerRankPlayerDetail"));
    EXPECT_EQ(game.text("playerName"), kivPlayerInfo->getPlayerName());
    // This tap closes only the details; the challenge screen below must remain.
    game.tap(Vec2{160, 284});
    EXPECT_FALSE(game.shows("PlayerRankPlayerDetail"));
    EXPECT_TRUE(game.shows("MapDoubleChallenge"));
}

TEST(Coop, TheRecordButtonsOpenThePersonBesideThemWhicheverOfThePairThePlayerIs) {
    for (const std::string_view stands : {"first", "second"}) {
        SCOPED_TRACE(stands);
        CoopGame game({"battle win", "invite Mira", format("coop-row %s", stands)});
        game.openPopup(32020);
        game.tap("pressedFighting");
        game.until("Skip", 30);
        game.tap("Skip");
        game.until("Map");
        game.wait(1);
        // After a battle with a mate this dialog may come up, and it has to go before the Map
        // button is tapped.
        if (game.shows("BattleAddFriendTips")) game.tap("pressedRefreshClose");
        game.tap("Map");
        game.until("MapDoubleChallenge");
        game.wait(0.5);

        constexpr auto list = RankListType::DoubleChallenge;
        // Ranks count from 1 and rows from 0, so rank 3 is row 2. A rank of 0 gives -1, which the
        // next line rejects before it is used as a row.
        const int row = kivDocInfo->GetMyRank(list) - 1;
        ASSERT_GE(row, 0);
        const bool first = kivDocInfo->GetPlayerRankName(list, row) == kivPlayerInfo->getPlayerName();
        ASSERT_EQ(first, stands == "first");
        // The row keeps its first player under the char id and the second under value index 0, so
        // the mate is read from the place that the player does not hold.
        const int mate =
            first ? kivDocInfo->GetPlayerRankValueIndex(list, row, 0) : kivDocInfo->GetPlayerRankCharId(list, row);
        EXPECT_EQ(game.text("txtName"), kivPlayerInfo->getPlayerName());
        EXPECT_EQ(game.text("txtOtherName"), "Mira");

        // The first of the row is asked for with the class that the row gives, the second with none.
        const auto ask = [&](std::string_view button, int id, int job) {
            // Clearing here makes the count belong to this button alone, as both buttons send the
            // same kind of request.
            game.clearJournal();
            game.tap(button);
            game.wait(0.3);
            EXPECT_EQ(game.logged(format("request SendGetRankPlayerInfo(2, %d, %d)", id, job)), 1) << button;
            // The other player's details go with a tap anywhere.
            if (game.shows("PlayerRankPlayerDetail")) game.tap(Vec2{160, 300});
            game.wait(0.5);
        };
        const int role = raw(kivPlayerInfo->getCurrentPlayerRole());
        ask("pressedMyBattle", kivDocInfo->player_acc_id(), first ? role : 0);
        ask("pressedOtherBattle", mate, first ? 0 : kivDocInfo->GetPlayerRankJob(list, row));
    }
}

}  // namespace
}  // namespace kiv
