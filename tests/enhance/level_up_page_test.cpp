/*
 * Plays the level-up page through a simulated game: knobs set up stones, gold and worn pieces,
 * taps queue stones, and labels, account and request log are compared. A queued stone only changes
 * the preview; stones and gold are spent once the level-up request succeeds. The "hold" and
 * "release" knobs delay the reply, so that a test can act while a request is under way. The last
 * test checks the experience bar's sweeps without a game.
 */
#include "client/enhance/enhanced_piece.h"
#include "client/enhance/stone_queue.h"
#include "client/screen.h"
#include "client/widgets/cost_labels.h"
#include "client/widgets/experience_bar.h"
#include "support/task_list.h"

namespace kiv {
namespace {

constexpr const char* request = "SendEquipLevelUpInfo";
/// The third stone holds 200 experience.
constexpr ItemId keenStone = 61;
// A tap here queues one stone of the kind above, and lableCostNum3 shows its count.
constexpr const char* keenArea = "nodeCostRange3";

void openPage(Game& game) { game.page(raw(PageId::EquipLevelUp)); }

TEST(LevelUpPage, FromTheTaskStonesAreQueuedTakenBackAndSpent) {
    Game game;
    game.set("item 61 9");
    game.set("gold 10000");
    goToTask(game, "btnDaily", "Whet the blade");
    game.until("TeamEquipUp");

    for (int taps = 0; taps < 3; ++taps) game.tap(keenArea);
    EXPECT_EQ(game.text("lableCostNum3"), "3/9");
    game.tap("btnMinus");
    EXPECT_EQ(game.text("lableCostNum3"), "2/9");
    // Two stones of 200 experience at 10 gold a point cost 4000. Level 12 needs 390, so the 400
    // queued points lead to level 13 with 10 left over.
    EXPECT_EQ(game.text("labelGoldNum"), "4000");
    EXPECT_EQ(game.text("labelNowLevel"), "13");
    EXPECT_EQ(game.text("labelExp"), "10/420");
    // Kept before sending, because the result window must show the very figure the preview
    // promised.
    const std::string promised = game.text("labelNowAtt");

    game.tap("btnLevelUp");
    game.until("EquipStrUpSucce");
    EXPECT_EQ(game.text("labelLevel1"), "12");
    EXPECT_EQ(game.text("labelLevel2"), "13");
    EXPECT_EQ(game.text("LevelNum2"), promised);
    game.tap(canvasCenter);
    // With nothing queued the label shows just the stones owned, 9 - 2 = 7, instead of
    // queued/owned.
    EXPECT_EQ(game.text("lableCostNum3"), "7");
    EXPECT_EQ(game.text("labelExp"), "10/420");
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 6000);

    game.wait(3);
    game.tap("btnBack");
    EXPECT_TRUE(game.shows("TeamMain"));
}

TEST(LevelUpPage, TheFiguresOfThePanel) {
    struct Figure {
        const char* outlet;
        std::string text;
        std::optional<Color> colour;  ///< Only where a colour of its own is stated.
    };
    // Each failure names its outlet, since the figures share these two lines. The colour is
    // compared only where a figure states one.
    const auto check = [](Game& game, const std::vector<Figure>& figures) {
        Layout& page = game.layout("TeamEquipUp");
        for (const Figure& figure : figures) {
            EXPECT_EQ(page.label(figure.outlet).text(), figure.text) << figure.outlet;
            if (figure.colour) EXPECT_EQ(page.node(figure.outlet).color(), *figure.colour) << figure.outlet;
        }
    };
    constexpr Color white{255, 255, 255};
    constexpr Color red{230, 0, 0};
    Game game;
    game.set("item 61 9");
    game.set("gold 2000");
    openPage(game);
    check(game, {{"labelLv", language(5499)},
                 {"labelMax", language(5501)},
                 {"labelMaxDown", language(5501)},
                 {"labelGoldNum", "0", white},
                 {"lableCostNum3", "9"}});

    game.tap(keenArea);
    // The price equals the gold owned, which still counts as enough; the second stone makes it
    // 4000 against 2000 and turns the label red.
    check(game, {{"labelGoldNum", "2000", white}, {"lableCostNum3", "1/9"}});
    game.tap(keenArea);
    check(game, {{"labelGoldNum", "4000", red}, {"lableCostNum3", "2/9"}});
    game.tap("btnMinus");
    game.tap("btnMinus");
    check(game, {{"labelGoldNum", "0", white}});
}

TEST(LevelUpPage, TakingBackAStoneFromALevelReachedExactlyRunsTheBarBackFromFull) {
    Game game;
    for (const char* knob : {"item 59 4", "item 60 3", "item 61 1"}) game.set(knob);
    openPage(game);
    const EnhancedPiece weapon(wornPiece(EquipPart::Weapon));
    ASSERT_EQ(weapon.progress.exp, 0);
    ASSERT_EQ(weapon.needAfter(weapon.progress.level), 390) << "a keen, three fine and four dull stones reach it";
    // 200 + 3 * 50 + 4 * 10 = 390, exactly what the level needs, so the page must show the next
    // level with 0 experience.
    for (const char* area : {"nodeCostRange3", "nodeCostRange2", "nodeCostRange2", "nodeCostRange2", "nodeCostRange1",
                             "nodeCostRange1", "nodeCostRange1", "nodeCostRange1"}) {
        game.tap(area);
    }
    ASSERT_EQ(game.text("labelNowLevel"), format("%d", weapon.progress.level + 1));
    ASSERT_EQ(game.text("labelExp"), format("0/%d", weapon.needAfter(weapon.progress.level + 1)));

    // Three kinds of stone are queued, so the path picks the minus button of the first kind.
    // Taking back 10 points drops the piece to the level before.
    game.tap("nodeEquipCost1/btnMinus");
    EXPECT_EQ(game.text("labelNowLevel"), format("%d", weapon.progress.level));
    // It starts full and runs back to 380 of 390, rather than from empty.
    EXPECT_GE(game.layout("TeamEquipUp").bar("nodeExpYellow").percent(), 100.0f * 380 / 390);
}

TEST(LevelUpPage, AHeldStoneFeedsEverFasterUntilNoneIsLeft) {
    Game game;
    game.set("item 59 400");
    openPage(game);
    game.hold("nodeCostRange1", 1.05);
    EXPECT_EQ(queuedCount(59), 11);
    game.wait(1);
    // The finger is up, so the count must not go on growing.
    EXPECT_EQ(queuedCount(59), 11);

    // At the pace of the first second, ten more seconds would add only about 105 stones. Reaching
    // 400 takes a growing pace, and the count has to stop at what is owned.
    game.hold("nodeCostRange1", 10);
    EXPECT_EQ(game.text("lableCostNum1"), "400/400");
}

TEST(LevelUpPage, TheQueueStopsAtTheCapAndShowsThePriceThatIsPaid) {
    Game game;
    game.set("wear 1 2");
    game.set("worn 1 19 0");
    game.set("item 62 5");
    game.set("gold 10100");
    openPage(game);
    // Two small stones and one large one give 2 * 10 + 1000 = 1020 experience, which costs 10200.
    // That reaches the cap, so the second large stone is not queued.
    for (const char* area : {"nodeCostRange1", "nodeCostRange1", "nodeCostRange4", "nodeCostRange4"}) game.tap(area);
    EXPECT_EQ(game.text("lableCostNum4"), "1/5");
    EXPECT_EQ(game.text("labelGoldNum"), "10200");
    EXPECT_EQ(game.node("labelGoldNum").color(), costShort);

    // One small stone less still reaches the cap and costs 10100, exactly the gold owned.
    // Experience beyond the cap is paid for too, so the price shown must match the one taken.
    game.tap("nodeEquipCost1/btnMinus");
    EXPECT_TRUE(game.shows("labelMax"));
    game.tap("btnLevelUp");
    game.until("EquipStrUpSucce");
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 0);
    game.tap(canvasCenter);
    EXPECT_TRUE(game.shows("labelMaxDown"));
    game.tap("nodeCostRange1");
    EXPECT_EQ(queuedExp(), 0);
    game.set("gold 500");
    EXPECT_EQ(game.text("labelGoldNum"), " ") << "nothing more to pay at the cap";
}

TEST(LevelUpPage, NothingIsSentWithoutStonesOrGold) {
    Game game;
    game.set("item 63 0");
    // One gold short of the 2000 that a single keen stone costs.
    game.set("gold 1999");
    openPage(game);
    game.tap("btnLevelUp");
    EXPECT_TRUE(game.shows(language(5056)));

    game.tap("btnCost5");
    EXPECT_TRUE(game.shows("TeamPartnerGetWay"));

    openPage(game);
    game.tap(keenArea);
    // Counted after the stone is queued, so that the one node added can only come from the button.
    // The queue must survive the failed attempt.
    const int siblings = director().currentScene().childCount();
    game.tap("btnLevelUp");
    EXPECT_EQ(director().currentScene().childCount(), siblings + 1);
    EXPECT_EQ(game.logged(request), 0);
    EXPECT_EQ(queuedCount(keenStone), 1);
    // The colour has to follow the account while the page stays open; the queue is not touched in
    // between.
    game.set("gold 2000");
    EXPECT_EQ(game.node("labelGoldNum").color(), costCovered);
}

TEST(LevelUpPage, ADoubleTapSpendsTheQueueOnceAndARefusedQueueCanBeSentAgain) {
    Game game;
    game.set("item 61 9");
    game.set("gold 10000");
    openPage(game);
    game.tap(keenArea);
    game.set("refuse");
    game.tap("btnLevelUp");
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 10000);

    // The reply is held back, so the second tap comes while the first request is still waiting.
    // The log then holds two requests: the refused one and a single one for both taps.
    game.set("hold");
    game.tap("btnLevelUp");
    game.tap("btnLevelUp");
    game.set("release");
    game.wait(0.5);
    EXPECT_EQ(game.logged(request), 2);
    EXPECT_EQ(game.count("EquipStrUpSucce"), 1);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(keenStone), 8);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 8000);

    // Another stone goes through after the success, so the guard against double taps must have
    // been lifted again.
    game.tap(canvasCenter);
    game.tap(keenArea);
    game.tap("btnLevelUp");
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 6000);
}

TEST(EnhancePages, ALateReplyAnnouncesThePieceThatWasSentAndNotTheSlotChosenSince) {
    for (PageId page : {PageId::EquipLevelUp, PageId::Strengthen}) {
        Game game;
        game.page(raw(page));
        // Read before sending, because the ring is chosen before the reply arrives. The name must
        // come from the piece that was sent.
        const std::string weapon = kivDocInfo->GetEquipName(kivDocInfo->GetEquipIdByDbid(wornPiece(EquipPart::Weapon)));
        if (page == PageId::EquipLevelUp) game.tap(keenArea);
        game.set("hold");
        game.tap(page == PageId::EquipLevelUp ? "btnLevelUp" : "btnEquipStr");
        game.tap("btnRing");
        game.set("release");
        game.until("EquipStrUpSucce");
        EXPECT_EQ(game.text("EquipStrUpSucce/labelName"), weapon);
    }
}

TEST(LevelUpPage, AnotherSlotOrAOneKeyLevelUpEmptiesTheQueue) {
    Game game;
    openPage(game);
    game.tap(keenArea);
    game.tap("btnRing");
    EXPECT_EQ(queuedExp(), 0);

    // A one-key level-up that raises a piece: the queue is gone once its result is put away.
    game.tap(keenArea);
    game.tap("btnKeyUp");
    game.wait(0.3);
    game.tap("TeamEquipAkeyUpTip/btnYes");
    game.wait(0.5);
    // Either result window will do; what matters is the queue after it is put away.
    ASSERT_TRUE(game.shows("EquipStrAkeyUpSucce") || game.shows("EquipStrUpSucce"));
    game.tap(Vec2{160, 300});
    game.wait(0.3);
    EXPECT_EQ(queuedExp(), 0);
    EXPECT_FALSE(game.shows("btnMinus"));
}

TEST(LevelUpPage, ACancelledTouchQueuesNothingAndTurnsNoPage) {
    Game game;
    openPage(game);
    for (const char* start : {keenArea, "RightArrow"}) {
        director().touchDown(game.node(start).sceneBox().center());
        game.frames(2);
        // The touch ends by cancelling instead of lifting, once on a stone and once on the arrow,
        // and neither may act on it, not even after half a second.
        director().touchCancel();
        game.wait(0.5);
    }
    game.tap(Vec2(160, 250));
    EXPECT_EQ(queuedExp(), 0);
    EXPECT_TRUE(game.shows("TeamEquipUp"));

    // An ordinary tap on the same arrow does turn the page, which shows that the cancelled touch
    // had a working target.
    game.tap("RightArrow");
    EXPECT_TRUE(game.shows("TeamEquipStr"));
}

TEST(ExperienceBar, SweepsOnceForEachLevelPassed) {
    using Sweeps = std::vector<PairOf<float>>;
    EXPECT_EQ(barSweeps({3, 10}, {3, 40}), (Sweeps{{10, 40}}));
    // Level 3 fills from 10 to 100, level 4 runs through whole, and level 5 stops at 40. On the
    // way down the sweeps are mirrored, each new level starting from 100.
    EXPECT_EQ(barSweeps({3, 10}, {5, 40}), (Sweeps{{10, 100}, {0, 100}, {0, 40}}));
    EXPECT_EQ(barSweeps({5, 40}, {3, 10}), (Sweeps{{40, 0}, {100, 0}, {100, 10}}));
    // With 0 as the second argument there is nothing to divide by, and the bar counts as full
    // whatever the experience.
    EXPECT_EQ(barPoint({20, 700}, 0).percent, 100);
}

}  // namespace
}  // namespace kiv
