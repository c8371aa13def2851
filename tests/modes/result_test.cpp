/*
 * Checks what follows a battle: the pure rules for bars, difficulty and screenshots first, then
 * the result and summary screens with their rewards, level-ups and sharing. The fixture plays a
 * fight with a chosen outcome up to the settled result, and the tests walk on from there by
 * tapping. Account values are read before the fight and compared afterwards, so the screens are
 * checked against the real change. Other tests build a panel directly with pinned battle data to
 * reach cases that a normal fight would not produce.
 */
#include "client/UI/layouts/general_share.h"
#include "client/modes/modes.h"
#include "client/modes/result_panels.h"
#include "client/modes/result_rules.h"
#include "client/screen.h"
#include "support/game.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

// The arguments are the experience before, the gain, and what this level and the next one need.
// With 10, 140, 100 and 200 the bar starts at 10%, fills to 100% and goes on to (150 - 100) / 200
// = 25%. A gain of 900 stops at 100% of the second level, and a need of 0 counts as a full bar,
// not as a division by zero.
TEST(ResultRules, ThePartnerBarShowsAtMostOneLevel) {
    EXPECT_EQ(planExpBar(10, 40, 100, 200), (ExpBarPlan{10, 50}));
    EXPECT_EQ(planExpBar(10, 90, 100, 200), (ExpBarPlan{10, 100, 0}));
    EXPECT_EQ(planExpBar(10, 140, 100, 200), (ExpBarPlan{10, 100, 25}));
    EXPECT_EQ(planExpBar(10, 900, 100, 200), (ExpBarPlan{10, 100, 100}));
    EXPECT_EQ(planExpBar(10, 95, 100, 0), (ExpBarPlan{10, 100, 100}));
    EXPECT_EQ(planExpBar(0, 40, 0, 0), (ExpBarPlan{100, 100}));
}

// The second argument is the number of open difficulties, counted from 1, while a difficulty
// counts from 0. So 2 with two open becomes 1, the highest open one. With none open, or with a
// difficulty of 3, there is no answer; the 3 is not lowered to fit.
TEST(ResultRules, TheNextStageKeepsTheDifficultyAsFarAsItIsOpen) {
    EXPECT_EQ(difficultyForNextStage(2, 1), 0);
    EXPECT_EQ(difficultyForNextStage(2, 2), 1);
    EXPECT_EQ(difficultyForNextStage(2, 3), 2);
    EXPECT_EQ(difficultyForNextStage(0, 3), 0);
    EXPECT_EQ(difficultyForNextStage(0, 0), std::nullopt);
    EXPECT_EQ(difficultyForNextStage(3, 3), std::nullopt);
}

// A tall picture keeps its full width and is scaled by width, 350 / 540. A wide one is cut to
// 307.24 of 960 and scaled by height, 570 / 540. The left edge is half of what was cut plus 10:
// (960 - 307.24) / 2 + 10 = 336.38, and 10 where nothing is cut.
TEST(ResultRules, TheScreenshotIsCroppedToTheFrame) {
    const ScreenshotCrop tall = cropScreenshot({540, 960});
    EXPECT_EQ(tall.pixels, (Rect{10, 0, 540, 960}));
    EXPECT_FLOAT_EQ(tall.scale.x, 350.0f / 540);
    const ScreenshotCrop wide = cropScreenshot({960, 540});
    EXPECT_NEAR(wide.pixels.x, 336.38, 0.01);
    EXPECT_NEAR(wide.pixels.width, 307.24, 0.01);
    EXPECT_EQ(wide.scale, (Vec2{570.0f / 540, 570.0f / 540}));
}

class Result : public testing::Test {
protected:
    // The outcome has to be set before the scene starts the battle. The difficulty is not set, so
    // it stays what the globals hold, and the journal is not cleared, so counts add up over
    // several fights in one test.
    void fight(CastleUid stage, std::string_view outcome) {
        game.set(format("battle %s", outcome));
        globals.DefaultCastleId = stage;
        director().replaceScene(CreateMapBattleMatchNetScene());
        game.until("pressedSkip");
        game.tap("pressedSkip");
        game.until("StandInResult");
        game.wait(0.6);
    }

    Game game;
};

TEST_F(Result, AWinWithALevelIsSummedUpAndLeadsToTheNextStage) {
    game.set("undeploy 1");
    game.set("partner 1 1");
    game.set("deploy 1");
    // Read after the slot has been filled again, so that it names the partner who will fight and
    // not the one taken out.
    const PartnerDbid partner = kivPlayerInfo->getAttackPartnerDbId();
    const int gold = kivDocInfo->GetAccountGold();
    fight(135, "win 3");
    EXPECT_TRUE(game.shows("BattleResultBG"));
    EXPECT_EQ(kivDocInfo->GetCastleCompleteStar(135), 3);
    const int partnerLevel = kivDocInfo->GetCardLevel(partner);
    // Without a gained level the checks on the level-up sign further down would prove nothing, so
    // the test stops here.
    ASSERT_GT(partnerLevel, 1);

    game.tap("leaveSummary");
    game.wait(0.4);
    EXPECT_EQ(game.text("labelNowLevel"), "LV45");
    // Compared as numbers, because as text "99" would sort after "100".
    EXPECT_LT(std::stoi(game.text("txtStrength")), std::stoi(game.text("txtStrengthAdd1")));
    EXPECT_FALSE(game.shows("NodeChange"));
    EXPECT_FALSE(game.tap("pressedMap")) << "the popup keeps touches outside it too";
    game.tap("noderect");
    EXPECT_FALSE(game.shows("SettlementLevelUpUI"));

    EXPECT_EQ(game.text("SettleCoin"), format("%d", kivDocInfo->GetAccountGold() - gold));
    EXPECT_EQ(game.layout("BattleSetStar").lastTimeline(), "Two");
    // A drop is drawn with one of two icon layouts, so both counts are needed to reach the number
    // of items.
    EXPECT_EQ(game.count("SettlementGood/PropIcon") + game.count("SettlementGood/EquipIcon"),
              kivDocInfo->GetBattleAllItemAmount());
    EXPECT_FALSE(game.shows("nodeWarriorLevel/SettlementLevelUp"));
    // The sign waits for the bar to finish. The partner's level is the same before and after, so
    // the animation shows a level that was already booked.
    game.wait(5);
    EXPECT_TRUE(game.shows("nodeWarriorLevel/SettlementLevelUp"));
    EXPECT_EQ(kivDocInfo->GetCardLevel(partner), partnerLevel);

    game.tap("pressedNext");
    EXPECT_EQ(globals.DefaultCastleId, 136);
    // The popup for stage 136 opens on top of the summary, which must still be there underneath.
    EXPECT_TRUE(game.shows("MapPOPUP"));
    EXPECT_TRUE(game.shows("BattleSettlement"));
}

TEST_F(Result, TheSummaryLightsStandAsStatedAndItsPlacesAreOptional) {
    director().replaceScene(CreateBattleSettlementScene());
    game.frames(2);
    EXPECT_EQ(game.node("spriteLight").zOrder(), 100);
    EXPECT_EQ(game.node("spritelizi").zOrder(), 0);

    ProvidedLayouts provided;
    // One change is made for each outlet, so the scene is built with all of these places missing
    // at once. It must still appear and lead back to the map.
    for (const char* outlet : {"spritePlume", "spriteLight", "nodeStar", "nodeBattleSettleCoin", "nodeGood1",
                               "nodeBattleSettleGood", "nodeBattleSettleCard"}) {
        provided.change("layouts/modes/BattleSettlement.xml", format("outlet=\"%s\"", outlet), R"(name="elsewhere")");
    }
    director().replaceScene(CreateBattleSettlementScene());
    game.frames(2);
    EXPECT_TRUE(game.shows("BattleSettlement"));
    game.tap("pressedMap");
    game.until("MapOutMainUI");
}

TEST_F(Result, NoDropIsSaidInTheSummarysOwnWords) {
    // No drop at all is forced by the pinned amount. The expected sentence is written out because
    // the panel's wording is what matters here.
    game.pin<&BattleData::GetBattleAllItemAmount>(0);
    const NodePtr panel = CreateSettlementGood();
    EXPECT_EQ(dynamic_cast<Layout&>(*panel).label("nodelablel").text(), "本关木有获得道具哦！");
}

TEST_F(Result, ALevelIsAnnouncedOnlyAfterTheBattleThatBroughtIt) {
    fight(135, "win");
    ASSERT_EQ(kivPlayerInfo->getLevel(), 46);
    // The level gained in the first fight stays on the account while the second is played, so a
    // summary that only compared against an old level would announce it again.
    game.tap("leaveAgain");
    game.set("undeploy 2");
    fight(1, "win");
    game.tap("leaveSummary");
    game.wait(0.4);
    EXPECT_EQ(game.layout("SettlementCard").bar("nodeMBar").percent(), 0) << "nobody fought in that slot";
    EXPECT_FALSE(game.shows("SettlementLevelUpUI"));

    game.tap("pressedAgain");
    game.wait(0.4);
    game.tap("pressedFighting");
    game.until("StandInResult");
    // The journal still holds the request from the fight on stage 1 above, so the repeated fight
    // makes it two.
    EXPECT_EQ(game.logged("SendGameFightStageInfo(1, 0)"), 2);
}

TEST_F(Result, ALossCostsOnlyStaminaAndTheAttempt) {
    const int gold = kivDocInfo->GetAccountGold();
    game.set("power 100");
    // The outcome is left to the fight itself, with the power set low enough to lose it.
    fight(135, "auto");
    EXPECT_TRUE(game.shows("Defeat"));
    EXPECT_FALSE(game.shows("leaveSummary"));
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);
    EXPECT_EQ(kivDocInfo->GetCastleLastUid(CastleCatalog::Normal), 135);
    EXPECT_EQ(kivDocInfo->GetCastleBattledNumber(135), 1);
    game.tap("leaveAgain");
    EXPECT_TRUE(game.shows("MapPOPUP"));
}

TEST_F(Result, APartnerThatDroppedIsShownFirst) {
    game.set("frontier 140");
    fight(140, "win");
    EXPECT_TRUE(game.shows("SettlementWholeCard"));
    // The card covers the way out: the button for the map appears once the player has welcomed the
    // partner.
    EXPECT_FALSE(game.shows("leaveMap"));
    game.tap("pressedWelcome");
    EXPECT_FALSE(game.shows("SettlementWholeCard"));
    EXPECT_TRUE(game.shows("BattleResultBG"));
    game.wait(0.4);
    game.tap("leaveSummary");
    game.tap("noderect");

    ASSERT_EQ(kivDocInfo->GetBattleAllItemAmount(), 5) << "enough to need the list";
    auto& list = static_cast<ScrollView&>(*game.node("nodelist").children().front());
    // The list is 50 wide for each item plus 50, so 5 items give 300. The icons stand at 30 plus
    // 50 times their index, which puts the last one at 230.
    EXPECT_EQ(list.contentSize().width, 300);
    EXPECT_EQ(list.container().children().back()->position(), Vec2(230, 30));
    // The drag starts on the same list whose icon is tapped afterwards, so the pair shows that one
    // touch is told from the other.
    game.drag({250, 160}, {100, 160});
    game.wait(1);
    EXPECT_FALSE(game.shows("GeneralTips")) << "a drag is no tap";
    game.tap("btnPropIconClicked");
    EXPECT_TRUE(game.shows("GeneralTips"));
}

TEST_F(Result, AnEndlessRunKeepsACheckpointOnlyWhenCutShort) {
    game.set("fight 20000");
    // The restart breaks off the run and must leave a wave to return to. Once the run reaches its
    // result that wave is back at 0, and the result offers no second try.
    game.restart(Driver::Start::Home);
    EXPECT_GT(kivDocInfo->GetEndlessCheckWave(), 0);
    game.set("fight 20000");
    game.until("StandInResult");
    EXPECT_EQ(kivDocInfo->GetEndlessCheckWave(), 0);
    EXPECT_FALSE(game.shows("leaveAgain"));
}

TEST_F(Result, TheRecommendedPowerAlwaysWins) {
    game.set("stamina 120");
    // The power is set to exactly what the stage recommends and the outcome is left open, so the
    // fight itself has to be won. It must be won in all four rounds.
    game.set(format("power %d", kivDocInfo->GetCastleRecommendAbility(10)));
    for (int i = 0; i < 4; ++i) {
        fight(10, "auto");
        EXPECT_TRUE(game.shows("Victory"));
        game.tap("leaveHome");
    }
}

TEST_F(Result, ADropOfAnUnknownKindKeepsItsPlaceAndMovesNoOther) {
    // The drop at index 1 gets a kind the panel does not know, while the others count as gold.
    game.pin<&BattleData::GetBattleItemDbid>([](int index) { return index == 1 ? Pair{2, 0} : Pair{1, 0}; });
    game.pin<&BattleData::GetBattleItemUid>(Pair{0, item::gold});
    game.pin<&BattleData::GetBattleAllItemAmount>(3);
    auto row = CreateSettlementGood();
    const auto& slots = dynamic_cast<Layout&>(*row);
    // Icons go by the index of the drop and not by how many were drawn. If the unknown one were
    // skipped in the count, the third icon would move into the middle slot.
    EXPECT_TRUE(slots.node("3node2").children().empty());
    for (const char* slot : {"3node1", "3node3"}) {
        ASSERT_EQ(slots.node(slot).children().size(), 1u) << slot;
        EXPECT_EQ(slots.node(slot).children().at(0)->scale(), 0.75f) << slot;
    }

    game.pin<&BattleData::GetBattleAllItemAmount>(6);
    auto strip = CreateSettlementGood();
    const auto& list = dynamic_cast<ScrollView&>(*dynamic_cast<Layout&>(*strip).node("nodelist").children().front());
    EXPECT_EQ(list.contentSize().width, 350);
    // The third entry stands at 30 + 2 * 50 = 130, so the unknown drop still takes up an entry in
    // the list. Had it been dropped, the entry at this place would stand at 180.
    EXPECT_EQ(list.container().children().at(2)->position(), Vec2(130, 30));
    EXPECT_EQ(list.container().children().back()->position(), Vec2(280, 30));
}

TEST_F(Result, TheLevelUpNamesTheNextTitleAtACap) {
    game.open("SettlementLevelUpUI");
    // Title 4 comes next for the player as the game starts. With career 5 there is no further
    // title, so the label for the next one has to be hidden instead of showing an old text.
    EXPECT_EQ(game.text("labelNextTitle1"), kivDocInfo->getCurrentTitle(4));
    game.tap("noderect");
    game.set("career 5");
    game.open("SettlementLevelUpUI");
    EXPECT_EQ(game.text("labelNowTitle1"), kivDocInfo->getCurrentTitle(5));
    EXPECT_FALSE(game.shows("labelNextTitle1"));
}

TEST_F(Result, TheWholeCardBearsAnItemWithoutAPicture) {
    // Returns a string of its own, because the card it reads from is gone at the end of the
    // statement.
    const auto pictureOf = [](ItemId card) -> std::string {
        return static_cast<Layout&>(*createSettlementWholeCard(card)).sprite("SpritePetImage").pictureName();
    };
    EXPECT_TRUE(pictureOf(402).starts_with("partner_card_2_w"));
    // An id of 0 falls back to the same picture as gold, so the card is built even without a
    // usable item.
    EXPECT_EQ(pictureOf(0), pictureOf(item::gold));
    EXPECT_EQ(std::ranges::count(game.messages(), "pet_icon=partner_card_2"), 1);

    // An item without an icon still writes its line.
    game.clearJournal();
    game.pin<&ItemData::GetItemIcon>(std::string());
    // The expected picture comes from an untouched layout: with no icon the card keeps the one it
    // was laid out with.
    EXPECT_EQ(pictureOf(402), Layout("SettlementWholeCard").sprite("SpritePetImage").pictureName());
    EXPECT_EQ(game.messages(), std::vector<std::string>{"pet_icon="});
}

TEST_F(Result, SharingWaitsThenPreviewsAndCloses) {
    showDialog(makeNode<GeneralShare>());
    // A tap right after opening takes no picture. After 2 seconds the button works, and a refused
    // capture must leave it usable for the next try.
    game.tap("pressedShare");
    EXPECT_EQ(game.logged("getCaptureScreen"), 0);
    game.wait(2);
    game.set("refuse getCaptureScreen");
    game.tap("pressedShare");
    EXPECT_FALSE(game.shows("GeneralSharePhoto"));

    game.tap("pressedShare");
    game.wait(1.1);
    EXPECT_FALSE(game.shows("captureScreen"));
    EXPECT_FALSE(game.node("imageNode").children().back()->size().empty());
    EXPECT_TRUE(kivDocInfo->GetUseCrypto());
    game.tap("ImageShareButton");
    EXPECT_FALSE(game.shows("GeneralSharePhoto"));

    game.tap("pressedShare");
    // The event reports the end of sharing and closes the preview and the dialog beneath it,
    // whereas the button above closes the preview alone.
    game.set("event shareImageBackEvent");
    EXPECT_FALSE(game.shows("GeneralSharePhoto"));
    EXPECT_FALSE(game.shows("GeneralShare"));
}

}  // namespace
}  // namespace kiv
