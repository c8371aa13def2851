/*
 * Tests the screen that feeds spare pieces to another piece for experience, together with the
 * fodder entries from which the pieces are chosen. showScreen puts up the screen, offer puts up an
 * entry, and choose taps it; the choice goes into a list kept by the core, from which the screen
 * predicts level, remaining experience and gold. The screen has to exist before a choice is made,
 * since the tests watch its labels change. One test calls the core directly to show that it
 * refuses unsuitable fodder by itself.
 */
#include "client/equipment/older_parts.h"
#include "driver/registry.h"
#include "support/gear.h"

namespace kiv {
namespace {

constexpr const char* toast = "GeneralNoCompleted";
/// Pieces in the bag that are not locked.
constexpr EquipDbid looseWeapon{100013};
constexpr EquipDbid looseBody{100018};
constexpr EquipDbid usedWeapon{100011};

// Asks whether the toast is up before reading its text. Looking for a part of the text allows for
// other words around the reason.
bool refusedWith(Game& game, LanguageId reason) {
    return game.shows(toast) && game.text(toast).find(language(reason)) != std::string::npos;
}

// The target and the empty choice are set before the screen is built. The list lives in the core,
// not in the screen, so choices left from an earlier screen would otherwise count here.
Layout& showScreen(Game& game, EquipDbid dbid) {
    kivDocInfo->SetEquipUpDbid(dbid);
    kivDocInfo->SetEquipChooseList(dbid, ExpListOp::Clear);
    NodePtr screen = CreateEquipmentStrUp(dbid);
    auto& shown = static_cast<Layout&>(*screen);
    showWidget(std::move(screen));
    game.frames(2);
    return shown;
}

// The node goes to the widget tree while the handle stays with the test, which later reaches the
// entry's buttons through it.
Handle<Layout> offer(Game& game, EquipDbid dbid) {
    FodderEntry entry = CreateEquipmentUp(dbid, FodderLook::Plain);
    showWidget(std::move(entry.node));
    game.frames(2);
    return entry.entry;
}

// The short wait lets the screen take in the choice before its prediction is read.
void choose(Game& game, const Handle<Layout>& entry) {
    game.tap(entry.get()->button("btnChoose"));
    game.wait(0.1);
}

/// A piece at level 3 with 40 experience, whose next levels need 100 and 150, and whose cap is 5. Each fodder piece
/// brings `fed`.
void pinFigures(Game& game, int fed, std::map<int, int> needs = {{4, 100}, {5, 150}}) {
    game.pin<&EquipmentData::GetEquipLevel>([](EquipDbid dbid) -> std::optional<int> {
        return dbid == gear::wornSuitHelm ? std::optional(3) : std::nullopt;
    });
    game.pin<&EquipmentData::GetTheEquipExp>([](EquipDbid dbid) -> std::optional<int> {
        return dbid == gear::wornSuitHelm ? std::optional(40) : std::nullopt;
    });
    // The table is captured by value because the pin is called after this function has returned. A
    // level missing from it needs 0.
    game.pin<&EnhancementData::GetEquipLevelUpNeedExp>(
        [needs](int level, int) -> std::optional<int> { return needs.contains(level) ? needs.at(level) : 0; });
    game.pin<&EquipmentData::GetEquipSumLevel>(5);
    game.pin<&EnhancementData::GetEquipExp>(fed);
}

TEST(OlderFeeding, PredictsTheLevelAndCostOfTheChosenPieces) {
    Game game;
    // The 40 held and the 60 fed make exactly 100, which pays for level 4 and leaves 0 of the 150
    // for level 5. The cost is 10 x 60 = 600 gold.
    pinFigures(game, 60);
    Layout& screen = showScreen(game, gear::wornSuitHelm);
    EXPECT_EQ(screen.label("labelExp").text(), "40/100");
    EXPECT_EQ(screen.label("labelUpGold").text(), "");
    const Handle<Layout> entry = offer(game, looseWeapon);
    choose(game, entry);
    EXPECT_EQ(screen.label("labelNextLevel").text(), "4");
    EXPECT_EQ(screen.label("labelExp").text(), "0/150");
    EXPECT_EQ(screen.label("labelUpGold").text(), "600");
    EXPECT_EQ(screen.lastTimeline(), "Up");
    // The shared sum includes the 40 the piece already had, unlike the gold, which is asked for
    // the fed 60 alone.
    EXPECT_EQ(globals.GSumExp, 100);

    game.tap(entry.get()->button("btnCancel"));
    game.wait(0.1);
    EXPECT_EQ(screen.label("labelNextLevel").text(), "3");
    EXPECT_EQ(screen.lastTimeline(), "NoUp");
    EXPECT_TRUE(screen.node("nodeExpYellow").children().front()->visible()) << "back at the present level";
}

TEST(OlderFeeding, StopsAtTheCapAndAsksTenGoldAPoint) {
    Game game;
    // Two pieces bring 300, so 340 in all. Levels 4 and 5 take 250 and the cap stops the rest, yet
    // the gold is asked for all 300 points: 3000.
    pinFigures(game, 150);
    Layout& screen = showScreen(game, gear::wornSuitHelm);
    choose(game, offer(game, looseWeapon));
    choose(game, offer(game, looseBody));
    EXPECT_EQ(screen.label("labelNextLevel").text(), "5");
    EXPECT_EQ(screen.label("labelExp").text(), "") << "no level lies beyond the cap";
    EXPECT_EQ(screen.label("labelUpGold").text(), "3000");

    // One gold short of the price. The refusal has to come before any request is sent.
    game.set("gold 2999");
    game.tap(screen.button("btnUpAdd"));
    EXPECT_TRUE(refusedWith(game, 5064));
    EXPECT_EQ(game.logged("request SendEquipLevelUpInfo"), 0);
}

TEST(OlderFeeding, ThePredictionStopsAtTheFirstLevelThatCannotBePaid) {
    Game game;
    // 100 cannot pay the 200 of level 4, so the cheaper level 5 is not reached either.
    pinFigures(game, 60, {{4, 200}, {5, 50}});
    Layout& screen = showScreen(game, gear::wornSuitHelm);
    choose(game, offer(game, looseWeapon));
    EXPECT_EQ(screen.label("labelNextLevel").text(), "3");
    EXPECT_EQ(screen.label("labelExp").text(), "100/200");
    EXPECT_EQ(screen.lastTimeline(), "NoUp");
}

TEST(OlderFeeding, RefusesAPieceAtItsCapBeforeAnEmptyChoice) {
    Game game;
    Layout& screen = showScreen(game, gear::wornSuitHelm);
    game.tap(screen.button("btnUpAdd"));
    EXPECT_TRUE(refusedWith(game, 5056));

    game.set("worn 2 50 0");
    // showScreen has cleared the choice, so both reasons to refuse hold here, and the cap is the
    // one that must be named.
    Layout& capped = showScreen(game, gear::wornSuitHelm);
    // Gives the first toast time to leave, so that the next check reads the new refusal.
    game.wait(2.5);
    game.tap(capped.button("btnUpAdd"));
    EXPECT_TRUE(refusedWith(game, 5061));
}

TEST(OlderFeeding, FeedingSpendsThePiecesAndGoldOnceAndRaisesTheLevel) {
    Game game;
    Layout& screen = showScreen(game, gear::wornSuitHelm);
    choose(game, offer(game, looseWeapon));
    choose(game, offer(game, looseBody));
    choose(game, offer(game, usedWeapon));
    // Added up before feeding, because the fodder's dbids lead to no template once the pieces are
    // spent.
    int exp = 0;
    for (const EquipDbid fodder : {looseWeapon, looseBody, usedWeapon})
        exp += kivDocInfo->GetEquipExp(kivDocInfo->GetEquipIdByDbid(fodder));
    const std::int64_t gold = kivDocInfo->GetAccountGold();
    const std::string predicted = screen.label("labelNextLevel").text();
    ASSERT_GT(std::stoi(predicted), 10);

    // Two taps in direct succession must still lead to one request and one payment; the journal
    // and the gold below check both.
    game.doubleTap(screen.button("btnUpAdd"), 0);
    game.wait(2.5);
    EXPECT_EQ(game.logged("request SendEquipLevelUpInfo"), 1);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold - 10 * exp);
    EXPECT_EQ(kivDocInfo->GetEquipIdByDbid(looseWeapon), EquipId{});
    EXPECT_EQ(kivDocInfo->GetEquipIdByDbid(usedWeapon), EquipId{});
    // The screen's label, the core's own level and the earlier prediction all have to agree.
    EXPECT_EQ(screen.label("labelNowLevel").text(), predicted);
    EXPECT_EQ(kivDocInfo->GetEquipLevel(gear::wornSuitHelm), std::stoi(predicted));
    // The choice is emptied after success, so that spent pieces are not counted towards the next
    // feeding, and the price goes blank with it.
    EXPECT_EQ(kivDocInfo->GetEquipChooseListAmount(), 0);
    EXPECT_EQ(screen.label("labelUpGold").text(), "");
}

// Goes round the screen with a worn weapon, a locked piece and the very piece to be raised. Each
// must survive, cost nothing and raise no success event.
TEST(OlderFeeding, TheCoreFeedsNoWornOrLockedPiece) {
    for (const EquipDbid fodder : {gear::wornWeapon, gear::lockedSuitBody, gear::wornSuitHelm}) {
        Game game;
        kivDocInfo->SetEquipChooseList(fodder, ExpListOp::Append);
        const std::int64_t gold = kivDocInfo->GetAccountGold();
        kivSocket->SendEquipLevelUpInfo(gear::wornSuitHelm);
        game.wait(0.2);
        EXPECT_EQ(game.logged("event equip_LevelupAdd_success_event"), 0) << raw(fodder);
        EXPECT_NE(kivDocInfo->GetEquipIdByDbid(fodder), EquipId{});
        EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);
    }
}

TEST(FodderEntries, ShowTheirPieceAndTakeTheirOwnStage) {
    Game game;
    // Two attributes fill the first two places, so the third shows the line still to be identified
    // and the fourth stays empty. The cap pinned at 0 is shown as 5.
    game.pin<&EquipmentData::GetRandomAttributeAmount>(2);
    game.pin<&EquipmentData::GetEquipSumLevel>(0);
    const Handle<Layout> first = offer(game, looseWeapon);
    const Handle<Layout> second = offer(game, looseBody);
    EXPECT_EQ(first.get()->label("EquipedSumLevel").text(), "/5");
    EXPECT_EQ(first.get()->node("nodeAtt3").children().size(), 1u) << "the line still to be identified";
    EXPECT_TRUE(first.get()->node("nodeAtt4").children().empty());

    // A stage reaches only the entry whose handle is given, so the second keeps its look. Stage 9
    // changes nothing, and for the empty handle the call only has to return.
    SetEquipmentUpStage(first, 5);
    EXPECT_EQ(first.get()->lastTimeline(), "EquipChose2");
    EXPECT_EQ(second.get()->lastTimeline(), "EquipChose");
    SetEquipmentUpStage(second, 9);
    EXPECT_EQ(second.get()->lastTimeline(), "EquipChose");
    SetEquipmentUpStage({}, 1);
}

}  // namespace
}  // namespace kiv
