#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

Vec2 ringCentre(const Game& game) { return game.node("GuideMask/GuideCycleLight").toScene({}); }

/// Plays as a newcomer would: wherever the guide's hand points, and otherwise at the obvious button.
class Newcomer {
public:
    explicit Newcomer(int turnsOfTheWheel, std::uint64_t seed = 1)
        : game({.profile = Profile::New, .start = Game::Start::Login, .seed = seed}) {
        game.until("btnStart");
        game.tap("btnStart");
        game.until("ChoiceRoleWarrior");
        game.wait(0.6);
        for (int i = 0; i < turnsOfTheWheel; ++i) {
            game.tap("spriteLeftArrow");
            game.wait(0.5);
        }
        game.tap("btnChoose");
        game.wait(0.4);
        game.tap("pressedYes");
        game.until("StoryOutline");
    }

    /// False if the goal is not reached in a reasonable number of moves.
    bool playUntil(const std::function<bool()>& goal) {
        for (int moves = 0; moves < 600 && !goal(); ++moves) {
            game.wait(1);
            if (!goal()) move();
        }
        return goal();
    }

    bool playToTheEliteCampaign() {
        const bool arrived = playUntil([this] { return game.count("MapPopupElite") > 0; });
        game.wait(2);
        return arrived;
    }

    Game game;

private:
    bool tapFirstOf(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) {
            for (int match = 1; match <= game.count(name); ++match) {
                if (game.tap(format("%s#%d", name, match))) return true;
            }
        }
        return false;
    }

    void move() {
        if (game.count("GuideMask") > 0) {
            movesWithoutTheHand_ = 0;
            return game.tap(ringCentre(game));
        }
        if (game.count("GeneralAtkUp/plate") > 0) return;  // Worth reading.
        if (++movesWithoutTheHand_ % 2 == 1) return;       // The guide may be about to speak.
        // The arena's lesson only shows the way into it.
        if (tapFirstOf({"MapEliteOpen", "MapNewOpen", "btnStart", "GameNotice/btnBack", "btnReceive",
                        "AKeyChange/btnYes", "pressedWelcome", "exitContinue", "MapVSPOPUP/pressedVSClosed",
                        "BattleAddFriendTips/onClickRefreshYes", "GeneralGetNew/pressedSweepLayerClose"}))
            return;
        // New gear is put on at home.
        if (game.count("exitMap") > 0 && tapFirstOf({CheckKeyChangeEquip().empty() ? "exitMap" : "exitHome"})) return;
        if (tapFirstOf({"btnFighting", "btnReturn", "pressedPartnerClose", "MapOutAreaOne/btn"})) return;
        if (kivDocInfo->GetSceneType() != SceneType::Map && game.count("MainUIBtnBattle") > 0) {
            game.tap("MainUIBtnBattle");
        } else {
            game.tap(Vec2{4, 400});  // Story pages, banners and rewards go with a tap anywhere.
        }
    }

    int movesWithoutTheHand_ = 0;
};

CastleUid frontier() { return kivDocInfo->GetCastleLastUid(CastleCatalog::Normal); }

TEST(Tutorial, TheOpeningBattleBringsExperience) {
    Newcomer player(0);
    ASSERT_TRUE(player.playUntil([&] { return player.game.count("StandInResult") > 0; }));
    EXPECT_NE(player.game.text("StandInResult/exp"), "+0");
    EXPECT_GT(kivPlayerInfo->getExp(), 0);
}

TEST(Tutorial, ANewAccountFollowsTheHandToTheEndOfTheFirstMap) {
    for (int wheel = 0; wheel < 3; ++wheel) {
        SCOPED_TRACE(format("class %d of the wheel", wheel));
        Newcomer player(wheel, 1 + wheel);
        ASSERT_TRUE(player.playToTheEliteCampaign()) << frontier();
        EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(127));
        // The one-key strengthening step waits for a while before it is given up, as the forge is still shut.
        EXPECT_EQ(frontier(), 49);
        EXPECT_FALSE(globals.IsInGuide);

        // A step that is given up closes too, so see that each lesson was really taught.
        const Game& game = player.game;
        for (const char* pointer :
             {"first battle tab", "first stage", "first fight", "equip all", "task line", "gold chest", "diamond chest",
              "raise the skill", "summon the hound", "idle hound", "summon the ape", "idle ape", "summon the cat",
              "idle cat", "level-up task", "level the piece", "partner button", "elite switch"}) {
            EXPECT_EQ(game.logged(format("guide %s", pointer)), 1) << pointer;
        }
        for (const char* reply : {"SendCharSkillUpInfo", "SendEquipLevelUpInfo", "SendAddMatchFriend(0)"}) {
            EXPECT_EQ(game.logged(reply), 1) << reply;
        }
        EXPECT_EQ(game.logged("SendGameFightStageInfo(10001, 0)"), 1);
        EXPECT_EQ(game.logged("event summon_success_event"), 2);
        EXPECT_EQ(game.logged("sound UI_moshikaiqi"), 7)
            << "four modes, invitations, guilds and chapter 2 are announced once";
        EXPECT_EQ(kivDocInfo->GetCardUid(kivPlayerInfo->getAttackPartnerDbId()), PartnerId(25));
        EXPECT_EQ(kivDocInfo->GetCardUid(kivPlayerInfo->getDisturbPartnerDbId()), PartnerId(15));
    }
}

TEST(Tutorial, ARestartInMidLessonFindsTheWayBack) {
    Newcomer player(0);
    ASSERT_TRUE(player.playUntil([] { return isTutorialStep(6); }));
    player.game.wait(1);
    player.game.restart();
    ASSERT_TRUE(player.playUntil([] { return isTutorialStep(12); }));
    EXPECT_EQ(player.game.logged("guide diamond chest"), 1);
    EXPECT_EQ(frontier(), 4);

    // While no guided step runs, a ring only hints: on the tab, and then on the hero.
    player.game.set("guide done");
    player.game.frames(2);
    player.game.page(raw(PageId::Home));
    ASSERT_TRUE(player.playUntil([&] { return !player.game.shows("AKeyChange"); }));
    player.game.until("MainUIBtnBattle/GuideCycleLight");
    player.game.tap("MainUIBtnBattle");
    player.game.until("MapOutAreaOne/GuideCycleLight");
    EXPECT_EQ(player.game.count("GuideMask"), 0);
    player.game.tap(player.game.node("MapOutAreaOne/GuideCycleLight").toScene({}));
    player.game.until("MapPOPUP");
}

TEST(Tutorial, EveryLaterLessonEndsAndLeavesNoSequenceRunning) {
    Newcomer player(0);
    ASSERT_TRUE(player.playToTheEliteCampaign());
    player.game.tap("MapPopupElite/pressedMapPoPClosed");
    for (const char* knob :
         {"career 5", "level 90", "power 36000", "stamina 999", "frontier 168", "stars 168 7", "frontier 633"}) {
        player.game.set(knob);
    }
    ASSERT_TRUE(player.playUntil([] { return kivDocInfo->GetCheckPoint(58); }));
    player.game.wait(1);
    player.game.page(raw(PageId::Home));
    EXPECT_FALSE(globals.IsInGuide);
    EXPECT_EQ(player.game.count("GuideMask"), 0);
    for (const char* pointer : {"forge", "last way home", "wear", "team tab for versus", "versus button"}) {
        EXPECT_EQ(player.game.logged(format("guide %s", pointer)), 1) << pointer;
    }
    EXPECT_EQ(player.game.logged("SendEquipIntensifyStarUp"), 2);
    EXPECT_EQ(CheckThePolishEquip(kivPlayerInfo->getCurrentPlayerRole()), Whereabouts::Worn);
    for (const TutorialFlag last : {16, 31, 37, 41, 59, 66, 73, 80, 86, 94, 104, 108, 121, 133, 138, 162, 171, 191}) {
        EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(last)) << last;
    }
}

/// The veteran, put back on one step.
void startStep(Game& game, TutorialFlag step) {
    game.set(format("step %d", step));
    game.set("guide on");
}

TEST(Tutorial, TheHandWaitsForTheVictoryToBeSeen) {
    Newcomer player(0);
    ASSERT_TRUE(player.playUntil([] { return isTutorialStep(3); }));
    player.game.until("exitHome");
    EXPECT_EQ(player.game.count("GuideMask"), 0);
    player.game.until("GuideMask");
    EXPECT_TRUE(player.game.node("exitHome").sceneBox().contains(ringCentre(player.game)));
}

TEST(Tutorial, TheMaskLetsOnlyTheGoldSummonThrough) {
    Game game;
    game.page(raw(PageId::Summon));
    startStep(game, 5);
    game.until("GuideHand");
    EXPECT_TRUE(game.node("btnGoldOne").sceneBox().contains(ringCentre(game)));

    EXPECT_FALSE(game.tap("btnDiamondOne"));
    game.tap("MainUIBtnHome");
    EXPECT_EQ(globals.ActiveMainUIBtn, MainTab::Summon);

    game.tap(ringCentre(game));
    EXPECT_EQ(game.logged("SendSummonReward(1)"), 1);
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(5));
    EXPECT_EQ(game.count("GuideMask"), 0);
}

TEST(Tutorial, AStepThatCannotBeDoneIsGivenUp) {
    Game game;
    game.page(raw(PageId::Summon));
    game.set("full-bag");
    startStep(game, 5);
    for (int press = 0; press < 3; ++press) {
        game.until("GuideMask");
        game.tap(ringCentre(game));
    }
    game.frames(2);
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(5));
    EXPECT_EQ(game.logged("SendSummonReward"), 0);
}

TEST(Tutorial, AControlThatDoesNotReportItsPressCannotHoldThePlayer) {
    Game game;
    game.set("item 30 0");
    game.set("gold 0");
    game.page(raw(PageId::Strengthen));
    startStep(game, 132);
    for (int moves = 0; moves < 20 && isTutorialStep(132); ++moves) {
        game.wait(1);
        if (game.count("GuideMask") > 0) game.tap(ringCentre(game));
        for (const char* close : {"btnClose", "btnNo"}) {
            if (game.count(close) > 0) game.tap(close);
        }
    }
    EXPECT_FALSE(isTutorialStep(132));
    EXPECT_EQ(game.logged("guide strengthen"), 3);
    EXPECT_EQ(game.logged("SendEquipIntensifyStarUp"), 0);
}

TEST(Tutorial, TheFriendOfferOfStep13GivesBackTheSceneThatItCovered) {
    Game game;
    game.set("step 13");
    const Scene* home = director().runningScene();
    game.client().AddMatchFriendTips();
    game.wait(1);
    ASSERT_NE(director().runningScene(), home);
    game.tap("pressedRefreshClose");
    game.wait(1);
    EXPECT_EQ(director().runningScene(), home);
    EXPECT_TRUE(game.tap("MainUIBtnBattle"));
}

TEST(Tutorial, TheForgeIsFoundFromThePartnerPage) {
    Game game;
    game.page(raw(PageId::PartnerTeam));
    startStep(game, 132);
    for (const char* pointer : {"guide hero tab", "guide forge"}) {
        game.until("GuideMask");
        EXPECT_EQ(game.logged(pointer), 1);
        game.tap(ringCentre(game));
        game.wait(0.5);
        if (game.count("MapEliteOpen") > 0) game.tap(canvasCenter);
    }
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Strengthen);
}

TEST(Tutorial, OnTheWayToTheDeployTheTeamTabNoLongerSpeaksOfPieces) {
    // The pieces are spent by now, but the summon shares this pointer to the team.
    Game game;
    startStep(game, 30);
    game.until("GuideMask");
    EXPECT_EQ(game.logged("guide team tab for pieces"), 1);
    EXPECT_TRUE(game.node("MainUIBtnTeam").sceneBox().contains(ringCentre(game)));
    const std::string line = dynamic_cast<Label&>(game.node("labelContentRight")).text();
    EXPECT_EQ(line.find("pieces"), std::string::npos) << line;
    EXPECT_NE(line.find("partner"), std::string::npos) << line;
}

TEST(Tutorial, TheMaskStandsAsideForADialog) {
    Game game;
    startStep(game, 5);
    game.until("GuideMask");
    game.client().addAccountTipayer();
    game.wait(8);
    EXPECT_EQ(game.count("GuideMask"), 0);
    EXPECT_TRUE(isTutorialStep(5));
}

TEST(Tutorial, AClosedBannerDoesNotReturnAndTheCoreClosesTheStepBehindIt) {
    Game game;
    game.set("flag 107 0");
    startStep(game, 106);
    game.until("GuideMask");
    game.tap(ringCentre(game));
    game.until("MapEliteOpen");
    game.tap(canvasCenter);
    EXPECT_TRUE(isTutorialStep(107));
    game.wait(2);
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(107));

    game.restart(Game::Start::Home);
    game.page(raw(PageId::Map));
    EXPECT_EQ(game.count("MapEliteOpen"), 0);
    EXPECT_FALSE(globals.IsInGuide);
}

TEST(Tutorial, SkippingEndsTheMasksButNotTheBanners) {
    Game game;
    game.set("step 106");
    startStep(game, 5);
    game.until("GuideMask");
    game.set("guide skip");
    game.wait(1);
    EXPECT_EQ(game.count("GuideMask"), 0);
    EXPECT_FALSE(isTutorialStep(5));
    EXPECT_TRUE(isTutorialStep(106));
}

}  // namespace
}  // namespace kiv
