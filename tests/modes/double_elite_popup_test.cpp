/*
 * Checks the popup of a pair of elite stages that take turns by the time of day. The fixture gives
 * each stage its window, and openAt sets the server's clock, builds the popup and waits until the
 * reply has arrived. After that the popup counts on by itself, and the tests read the chosen
 * stage, the time at which the next turn begins, the attempts left and whether a fight is let
 * through.
 */
#include "modes/mode_game.h"

namespace kiv {
namespace {

constexpr CastleUid early = castle::doubleElite, late = castle::doubleElite + 1;

class DoubleElite : public testing::Test {
protected:
    // The windows are 12:00 to 14:00 for the early stage and 20:00 to 22:00 for the late one.
    void SetUp() override {
        game.set("window 32000 1200 1400");
        game.set("window 32001 2000 2200");
    }

    /// Opened at that time of day, once its clock has been answered.
    void openAt(std::string_view time) {
        // The clock must be set first, because the popup asks for the time while it is being
        // built.
        game.set(format("clock %s", time));
        game.page(raw(PageId::Map));
        // Clears what an earlier opening left behind, so a stage found here afterwards was chosen
        // by this popup.
        globals.DefaultCastleId = 0;
        showDialog(CreateMapDoubeElitePOPUPLayer(director().currentScene()));
        game.wait(0.3);
        game.clearJournal();
    }

    ModeGame game;
};

TEST_F(DoubleElite, TheTurnAndTheWindowFollowTheClock) {
    struct Case {
        const char* time;
        CastleUid current;
        const char* nextBegins;
        bool open;
    };
    // A turn lasts until the other window begins, not until its own one ends. At 15:00 the early
    // stage is still current though closed, and at 10:00 the late one still is from the evening
    // before.
    for (const Case& at : {Case{"13:00", early, "20:00", true},
                           {"15:00", early, "20:00", false},
                           {"20:00", late, "12:00", true},
                           {"10:00", late, "12:00", false}}) {
        openAt(at.time);
        EXPECT_EQ(globals.DefaultCastleId, at.current) << at.time;
        EXPECT_EQ(game.text("LabelTimeFresh"), at.nextBegins) << at.time;
        game.press("pressedDoubeEliteFighting");
        EXPECT_EQ(game.refused(NoCompletedCode::OutsideOpeningTime), !at.open) << at.time;
        game.wait(0.8);
        EXPECT_EQ(game.shows("MapBattleMatchNet"), at.open) << at.time;
    }
}

TEST_F(DoubleElite, TheTickHandsTheTurnOverWhileNameAndBossStay) {
    // One attempt used on the late stage only, so the change from 3/3 to 2/3 shows that the count
    // follows the turn.
    game.set("attempts 32001 1");
    openAt("19:59:55");
    EXPECT_EQ(game.logged("SendInfoGetServerLocalTime"), 0);  // Sent as the popup was built.
    const std::string name = game.text("LabelCastleName");
    EXPECT_EQ(game.layout("MapDoubeElitePOPUP").find("bossName"), nullptr);
    EXPECT_EQ(game.text("leftTimes"), "3/3");
    // The popup's clock goes from 19:59:55 past 20:00:00, with no new reply from the server.
    game.wait(6);
    EXPECT_EQ(globals.DefaultCastleId, late);
    EXPECT_EQ(game.text("LabelTimeFresh"), "12:00");
    EXPECT_EQ(game.text("leftTimes"), "2/3");
    EXPECT_TRUE(game.layout("MapDoubeEliteReward").node("SpriteGeted1").visible());
    EXPECT_EQ(game.text("LabelCastleName"), name);

    // Another reply sets the clock again and starts no second tick.
    game.set("clock 13:00:05");
    kivSocket->SendInfoGetServerLocalTime();
    game.wait(0.2);
    EXPECT_EQ(globals.DefaultCastleId, early);
    // The server's time moves but no reply is sent. Had the popup read it, three seconds would
    // have carried it past 20:00 and to the late stage.
    game.set("clock 19:59:58");
    game.wait(3);
    EXPECT_EQ(globals.DefaultCastleId, early);  // The popup's own clock stands near 13:00:08.
}

TEST_F(DoubleElite, AttemptsAndMarksNeverRefuse) {
    struct Case {
        int fought;
        const char* left;
        const char* marks;
    };
    // The marks fill from the left, one per battle. A fourth battle leaves the count at 0/3 rather
    // than below zero and shows no marks at all.
    for (const Case& day :
         {Case{1, "2/3", "100"}, {2, "1/3", "110"}, {3, "0/3", "111"}, {4, "0/3", "000"}, {0, "3/3", "000"}}) {
        game.set(format("attempts 32000 %d", day.fought));
        openAt("13:00");
        EXPECT_EQ(game.text("leftTimes"), day.left);
        std::string marks;
        for (const char* mark : {"SpriteGeted1", "SpriteGeted2", "SpriteGeted3"})
            marks += game.layout("MapDoubeEliteReward").node(mark).visible() ? "1" : "0";
        EXPECT_EQ(marks, day.marks) << day.fought;
        EXPECT_EQ(game.count("btnDropIconClicked"), 6);
    }
    game.press("pressedDoubeEliteFighting");
    game.wait(0.8);
    EXPECT_TRUE(game.shows("MapBattleMatchNet"));
}

TEST_F(DoubleElite, ShowsTheEliteStageReachedAndGivesTheCameraBack) {
    game.set("frontier 615");
    openAt("13:00");
    // The frontier 615 is shown as stage 15.
    EXPECT_EQ(game.text("labelNowCastle"), "15");
    EXPECT_EQ(ModeGame::cameraDepth(), 10);
    game.press("pressedDoubeEliteClosed");
    EXPECT_EQ(ModeGame::cameraDepth(), -101);
}

TEST_F(DoubleElite, AFullBagIsRefused) {
    game.set("full-bag");
    openAt("13:00");
    game.press("pressedDoubeEliteFighting");
    EXPECT_TRUE(game.refused(NoCompletedCode::BagFull));
    // The wait covers the delay before the match scene, so a start that was merely late would be
    // caught.
    game.wait(1);
    EXPECT_FALSE(game.shows("MapBattleMatchNet"));
}

}  // namespace
}  // namespace kiv
