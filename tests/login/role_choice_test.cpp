/*
 * Covers the choice of a class, from the wheel's arithmetic to the characters and scenes it leads
 * to, and then the faction and camp pages. The NewAccount fixture walks from the login to the
 * Warrior page, and its tests carry on from there, while the other screen tests open their page
 * directly or from the team page. Results are read back from the shared player and document state
 * as well as from the screen. Short waits after a page change let it settle before the next touch.
 */
#include "client/login/class_pages.h"
#include "client/login/login.h"
#include "client/login/wheel_geometry.h"
#include "client/mvc/config/maskword.h"
#include "client/mvc/config/name_tables.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(WheelGeometry, ScalesSnapsAndSteps) {
    // At 305 the wheel is 10 degrees short of badge 0's stop at 315 and 30 past badge 8's at 275.
    // The scale falls evenly from 1 to 0.7 over 40 degrees: 1 - 0.3 * 10 / 40 is 0.925 and 1 - 0.3
    // * 30 / 40 is 0.775. Badge 4 is further off and stays at 0.7.
    EXPECT_NEAR(wheel::badgeScale(0, 350 - 45), 0.925, 1e-4);
    EXPECT_NEAR(wheel::badgeScale(8, 350 - 45), 0.775, 1e-4);
    EXPECT_NEAR(wheel::badgeScale(4, 350 - 45), 0.7, 1e-4);

    // Nine stops lie 40 degrees apart, from -45 for stop 0. -25 is halfway to stop 1 and falls
    // back, while -24 goes on to -5.
    EXPECT_EQ(wheel::nearestStop(20 - 45), (wheel::Stop{0, -45}));
    EXPECT_EQ(wheel::nearestStop(21 - 45), (wheel::Stop{1, -5}));
    // From 299 the nearest stop is 0, given as 315 and not as the equal -45, so the wheel turns 16
    // degrees instead of almost a full round.
    EXPECT_EQ(wheel::nearestStop(344 - 45), (wheel::Stop{0, 315}));
    // true steps down by 40 degrees and false steps up. Past 315 the angle starts again, so 355 is
    // given as -5.
    EXPECT_EQ(wheel::neighbourStop(-45, true), (wheel::Stop{8, -85}));
    EXPECT_EQ(wheel::neighbourStop(315, false), (wheel::Stop{1, -5}));
    EXPECT_EQ(wheel::neighbourStop(275, false), (wheel::Stop{0, 315}));
}

class NewAccount : public testing::Test {
protected:
    // The game member is built before this body runs, although it is declared further down.
    NewAccount() {
        game.until("btnStart");
        game.tap("btnStart");
        game.until("ChoiceRoleWarrior");
        game.wait(0.6);
    }

    void enterName(std::string_view name) {
        game.tap("EditName");
        // Twelve backspaces empty the field of the proposed name. Without them the new text would
        // be added to the old.
        game.type(std::string(12, '\b'));
        game.type(name);
    }

    Game game{Profile::New, Driver::Start::Login};
};

TEST_F(NewAccount, CreatesAMageUnderTheProposedName) {
    game.tap("spriteLeftArrow");
    game.tap("pressedChoiceMage");
    // Read before confirming, because the field goes away with the page.
    const std::string name = game.text("EditName");
    game.wait(0.3);
    game.tap("pressedYes");
    game.untilGone("ChoiceRolePointer");
    EXPECT_EQ(kivPlayerInfo->getCurrentPlayerRole(), RoleId::Mage);
    EXPECT_EQ(kivPlayerInfo->getPlayerName(), name);
}

TEST_F(NewAccount, NamesAreRefusedHereAndByTheServer) {
    game.tap("btnChoose");
    game.wait(0.3);
    enterName("");
    game.tap("pressedYes");
    // An empty name is turned down without a message, unlike the names below.
    EXPECT_FALSE(game.shows("GeneralNoCompleted"));
    // The last of these ends in a zero-width space, which cannot be seen on the screen but must
    // still be refused.
    for (const char* name : {"Two words", "a&b", "<b>", "Mira\u200b"}) {
        enterName(name);
        game.tap("pressedYes");
        EXPECT_TRUE(game.shows(language(5135))) << name;
        // The message has to be gone before the next name, or it would pass for that name's
        // refusal.
        game.untilGone("GeneralNoCompleted");
    }
    EXPECT_EQ(game.logged("createPlayerCharacter"), 0);

    // The field keeps six of the seven characters and drops the line break.
    enterName("一二三四五六七\n");
    EXPECT_EQ(game.text("EditName"), "一二三四五六");

    enterName("Mira");
    game.tap("pressedYes");
    // This name passes the page's own checks and is refused by the server, so the text shown is
    // the one the socket last received.
    EXPECT_NE(game.text("txtInfo"), "");
    EXPECT_EQ(game.text("txtInfo"), kivSocket->GetLastInfoMsg());

    enterName("Longshanks");
    game.tap("pressedYes");
    game.untilGone("ChoiceRolePointer");
    EXPECT_EQ(kivPlayerInfo->getPlayerName(), "Longshanks");
}

TEST_F(NewAccount, EveryProposalFitsAndMayBeSent) {
    for (const std::string_view prefix : NamePrefixConfig()) {
        for (const std::string_view suffix : NameSuffixConfig()) {
            const std::string name = std::string(prefix).append(suffix);
            // size() counts bytes, so at three UTF-8 bytes each no more than two Chinese
            // characters fit. All pairs are tried, since the dice may draw any of them.
            ASSERT_TRUE(name.size() <= 6 && !findMaskWord(name) && kivDocInfo->IsValidUserNameString(name)) << name;
        }
    }
}

TEST_F(NewAccount, TheDiceProposeANewNameEachSecond) {
    game.tap("btnChoose");
    game.wait(0.3);
    const auto drawAt = [this](std::int64_t time) {
        director().setWallClock(time);
        game.tap("pressedChangeName");
        return game.text("EditName");
    };
    const std::string first = drawAt(1000);
    EXPECT_NE(drawAt(1001), first);
    // Going back to 1000 brings back the first name, so the proposal depends on the second and not
    // on how often the dice were tapped.
    EXPECT_EQ(drawAt(1000), first);
}

TEST_F(NewAccount, ConfirmingTwiceBeforeALateReplyMakesOneCharacter) {
    game.tap("btnChoose");
    game.wait(0.3);
    // With the reply held, the second Yes and the No both fall while the first request is still
    // open.
    game.set("hold createPlayerCharacter");
    game.tap("pressedYes");
    game.tap("pressedYes");
    game.tap("pressedNo");
    game.set("release");
    game.untilGone("ChoiceRolePointer");
    game.wait(1);
    EXPECT_FALSE(kivPlayerInfo->setPlayerRole(RoleId::Mage));
    EXPECT_NE(kivDocInfo->GetSceneType(), SceneType::Home) << "the story comes first";
}

TEST_F(NewAccount, OnlyADragAlongTheRimTurnsTheWheel) {
    // A drag straight across, one straight outwards from the corner and a plain tap must all leave
    // the Warrior chosen.
    game.drag({20, 100}, {200, 100});
    game.drag({60, 60}, {140, 140});
    game.tap(Vec2{60, 60});
    game.wait(0.4);
    EXPECT_EQ(globals.CreateRoleType, RoleId::Warrior);

    // Both ends lie about 175 units from the corner (0, 0), so this drag follows an arc. It covers
    // some 26 degrees, more than half of a 40 degree step, so the wheel goes on to the next stop.
    game.drag({90, 150}, {146, 94});
    EXPECT_TRUE(game.shows("ChoiceRoleMaster"));
    game.wait(0.4);
    for (const char* page : {"ChoiceRoleWarrior", "ChoiceRoleArcher", "ChoiceRoleMaster"}) {
        game.tap("spriteRightArrow");
        // The classes come round in a circle of three. A count of 1 right after the tap shows that
        // the old page does not linger beside the new one.
        EXPECT_EQ(game.count(page), 1);
        game.wait(0.4);
    }
    EXPECT_EQ(game.count("btnChoose"), 1);
}

TEST(RoleChoice, TheWheelsTouchAreaHoldsBothArrowsButNotTheChooseButton) {
    Game game;
    game.open("ChoiceRoleWarrior");
    const Rect area = game.node("nodeTouchRect").sceneBox();
    // For upright rectangles, two opposite corners inside the area mean that the whole arrow is
    // inside.
    for (const Rect arrow : {Rect{150, 0, 65, 65}, Rect{0, 120, 90, 90}}) {
        EXPECT_TRUE(area.contains({arrow.x, arrow.y}) && area.contains({arrow.right(), arrow.top()}));
    }
    EXPECT_FALSE(area.overlaps(game.node("btnChoose").sceneBox()));
}

TEST(RoleChoice, ALaterClassTakesThePlayersName) {
    Game game;
    game.page(raw(PageId::Team));
    game.tap("pressedChangeRole");
    game.until("ChoiceRoleWarrior");
    game.wait(0.6);
    // The drag of the wheel test run backwards, so it turns to the Archer instead of the Mage.
    game.drag({146, 94}, {90, 150});
    game.tap("pressedChoiceArcher");
    game.untilGone("ChoiceRolePointer");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Team);
    EXPECT_EQ(kivPlayerInfo->getCurrentPlayerRole(), RoleId::Archer);
    EXPECT_EQ(kivPlayerInfo->getCharName(), "Aldric");
}

TEST(RoleChoice, SwitchesToACharacterThatExistsUnlessTheLineupAsks) {
    Game game;
    game.open("ChoiceRoleMaster");
    globals.g_atking = true;
    game.tap("btnChoose");
    // While g_atking is set, the choice goes only into the guild's atk_role, the player's own
    // class stays, and the page remains open for the second tap.
    EXPECT_EQ(kivDocInfo->GetGuildInfo("atk_role"), raw(RoleId::Mage));
    EXPECT_EQ(kivPlayerInfo->getCurrentPlayerRole(), RoleId::Warrior);

    globals.g_atking = false;
    game.tap("btnChoose");
    game.untilGone("ChoiceRolePointer");
    EXPECT_EQ(game.logged("SendChangePlayerRole(2, 1)"), 1);
    EXPECT_EQ(kivPlayerInfo->getLevel(), 12);
}

TEST(RoleChoice, TheFixedWarriorWearsFourPieces) {
    Game game;
    const NodePtr stand = makeNode<Node>();
    LoadWarriorModel(*stand, {});
    EXPECT_EQ(stand->childCount(), 4);
}

TEST(Camp, TheFactionChoiceStartsTheOpeningBattle) {
    Game game;
    // A faction already set survives the tap: 1 stays 1. From 0 the same tap gives 2.
    for (const auto& [before, after] : {std::pair{1, 1}, {0, 2}}) {
        kivPlayerInfo->SetFaction(before);
        game.open("ChooseCampUI");
        game.tap(Vec2{240, 240});
        game.tap("pressedNext");
        EXPECT_EQ(kivPlayerInfo->GetFaction(), after);
        game.until("Continue");
        game.wait(0.4);
        game.tap("Continue");
        EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Home);
    }
}

TEST(Camp, TurnsTheChampionFirstTouchedAndLeavesByTheTabBar) {
    Game game;
    game.open("CampMainUI");
    EXPECT_EQ(game.text("txtLeftLevel"), std::to_string(kivPlayerInfo->getLevel() + 1));
    // The drag begins over the left champion and ends past the middle of the 320 wide scene. The
    // one first touched keeps it and turns a degree per unit, 45 + 60, while the right one stays
    // at -45.
    game.drag({140, 160}, {200, 160});
    EXPECT_NEAR(game.node("nodeModelLeft").rotation3D().y, 45 + 60, 0.01);
    EXPECT_EQ(game.node("nodeModelRight").rotation3D().y, -45);

    game.tap("Bag");
    game.untilGone("CampMainUI");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Bag);
}

}  // namespace
}  // namespace kiv
