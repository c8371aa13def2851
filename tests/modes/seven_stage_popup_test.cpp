/*
 * Drives the popup of a single gate: what its Fight button sends or refuses, what it shows, and
 * how it gives way to the screen under it. A shared fixture passes gates 1 and 2, taps the third
 * and then empties the journal, so that a test counts only what its own taps cause. Knobs given to
 * the fixture are set before the map opens, while knobs set later reach a popup that is already
 * open. An accepted press acts only after about a second, hence the waits that add up to 1.1.
 */
#include "modes/seven_stage_game.h"

namespace kiv {
namespace {

/// The seven-stage screen with the popup of its third gate, which the veteran may fight.
class GatePopupGame : public SevenGame {
public:
    explicit GatePopupGame(std::initializer_list<std::string_view> knobs = {}) : SevenGame(knobs) {
        passGatesBefore(3);
        openScreen();
        tap("pressedStage3");
        wait(0.4);
        clearJournal();
    }
};

// The state changes behind an open popup, so the checks must read it at the press. An accepted
// press leaves the button disabled; a refusal leaves it enabled for another try.
TEST(SevenStagePopup, FightGoesByTheBagTheAllowanceAndTheStamina) {
    struct Case {
        std::vector<std::string_view> knobs;
        const char* request;  ///< Null when nothing is sent.
        std::string_view refusal;
        bool fightEnabled;
    };
    for (const Case& c : {
             // Two of three attempts are used, which leaves one, so the request goes out. With
             // three of three used, the next case is refused.
             Case{{"allowance 31003 3", "attempts 31003 2"}, "request SendGameFightStageInfo(31003, 0)", "", false},
             {{"allowance 31003 3", "attempts 31003 3"}, nullptr, "sound UI_error", true},
             // The bag comes first.
             {{"allowance 31003 3", "attempts 31003 3", "full-bag"}, nullptr, "sound UI_error", true},
             {{"stamina 0"}, nullptr, "sound UI_error", true},
             {{"power 100"}, nullptr, "sound UI_battle_enough", true},
         }) {
        GatePopupGame game;
        for (const std::string_view knob : c.knobs) game.set(knob);
        game.tap("pressedMapStagePopUpFighting");
        // Outlasts the delay between the press and its request; a shorter wait would find nothing
        // sent in the first case.
        game.wait(1.1);
        const std::string what = c.knobs.back().data();
        EXPECT_EQ(game.logged("request SendGameFightStageInfo"), c.request ? 1 : 0) << what;
        if (c.request) EXPECT_EQ(game.logged(c.request), 1) << what;
        if (!c.refusal.empty()) EXPECT_EQ(game.logged(c.refusal), 1) << what;
        EXPECT_EQ(game.enabled("btnFighting"), c.fightEnabled) << what;
    }
}

TEST(SevenStagePopup, ABagFullRefusalComesBeforeTheAttemptsRefusal) {
    GatePopupGame game({"allowance 31003 3", "attempts 31003 3", "full-bag"});
    game.tap("pressedMapStagePopUpFighting");
    game.wait(0.2);
    // Both refusals play the same error sound, so only the text on the screen tells which one came
    // first.
    EXPECT_NE(game.tree().find(language(5113)), std::string::npos);
    EXPECT_EQ(game.tree().find(language(5066)), std::string::npos);
}

// An allowance of 0 at the press leads to the match dialog, one of 3 to the fight request. The
// change half a second later falls inside the delay and must not alter that choice.
TEST(SevenStagePopup, TheAllowanceAtThePressDecidesWhatTheSecondAfterBrings) {
    struct Case {
        const char* atPress;
        const char* during;
        bool match;
    };
    for (const Case& c : {Case{"allowance 31003 0", "allowance 31003 3", true},
                          {"allowance 31003 0", nullptr, true},
                          {"allowance 31003 3", "allowance 31003 0", false}}) {
        GatePopupGame game({c.atPress});
        game.tap("pressedMapStagePopUpFighting");
        game.wait(0.5);
        if (c.during) game.set(c.during);
        // Fight stays held through the second, so that a second press starts nothing more.
        game.tap("pressedMapStagePopUpFighting");
        game.wait(0.6);
        EXPECT_EQ(game.shows("MapBattleMatchNet"), c.match) << c.atPress;
        EXPECT_EQ(game.logged("request SendGameFightStageInfo(31003, 0)"), c.match ? 0 : 1) << c.atPress;
        // One start sound for two taps shows that the second tap was ignored.
        EXPECT_EQ(game.logged("sound UI_zhandoukaishi"), 1) << c.atPress;
    }
}

TEST(SevenStagePopup, ShowsItsGateAndComparesPowerOnlyWhenADialogCloses) {
    GatePopupGame game;
    EXPECT_EQ(game.text("LabelCastleNumber"), "3");
    // The list counts from 0, so gate 3 is entry 2.
    EXPECT_EQ(game.text("LabelPassNumber"),
              std::to_string(kivDocInfo->GetPlayerRankValue(RankListType::SevenStagePasses, 2)));
    EXPECT_EQ(game.text("recommendAbility"), "");
    EXPECT_EQ(game.logged("sound UI_click_pop"), 0);
    game.tap("pressedSkillChangeSet");
    game.wait(0.3);
    EXPECT_EQ(game.logged("sound UI_click_pop"), 0);
    dispatch(event::show3D);
    EXPECT_EQ(game.text("recommendAbility"), std::to_string(kivDocInfo->GetCastleRecommendAbility(31003)));
    EXPECT_TRUE(game.shows("MapBattleSevenPOPUP/nodeArrow/CompareArrow"));

    // Written as they come, without rounding.
    game.pin<&PlayerInfo::getBattleAbility>(23581.5);
    dispatch(event::show3D);
    EXPECT_EQ(game.text("myAbility"), "23581.5");
}

TEST(SevenStagePopup, TheLastGateBorrowsThePictureOfTheSecond) {
    for (const int gate : {2, 7}) {
        SevenGame game;
        NodePtr popup = CreateMapStagePopUpLayer(director().currentScene(), gate, -1);
        Layout& layout = dynamic_cast<Layout&>(*popup);
        EXPECT_EQ(layout.sprite("stagemapImage").pictureName(), "ic_map_bt_stage_bg_2.png") << gate;
        // A count below 0 reaches the popup as it is.
        EXPECT_EQ(layout.label("LabelPassNumber").text(), "-1");
        // Building the popup already selects the castle, before any tap on Fight: gate 7 sets
        // nonePassed + 7.
        EXPECT_EQ(globals.DefaultCastleId, seven::nonePassed + gate);
    }
    SevenGame game;
    // A gate past the seventh gives no popup, so a caller has to expect null.
    EXPECT_EQ(CreateMapStagePopUpLayer(director().currentScene(), 8, 0), nullptr);
}

TEST(SevenStagePopup, ClosingBringsTheChestBack) {
    GatePopupGame game;
    EXPECT_FALSE(game.chest().visible());
    game.tap("pressedMapPoPClosed");
    game.frames(2);
    EXPECT_FALSE(game.shows("MapBattleSevenPOPUP"));
    EXPECT_TRUE(game.chest().visible());
    EXPECT_EQ(game.logged("sound UI_close"), 0);
}

}  // namespace
}  // namespace kiv
