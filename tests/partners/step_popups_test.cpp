/*
 * Tests the popup that asks before a partner's advance or star up, and the two result popups that
 * follow. btnYes sends SendPartnerIntensifyStarUp with 0 for an advance or 1 for a star up. A
 * grant replaces the question with a result, while a refusal leaves it open for another try.
 * Screens beneath follow by events: showCard3d when the question goes away,
 * closePartnerIntensifyStar when a result is tapped away. Knobs set the partner and its materials
 * first, since they decide whether a step is granted.
 */
#include "client/partners/partner_rules.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

constexpr const char* confirmation = "PartnerStarTips";
constexpr const char* advanceResult = "TeamPartnerAdvanceSucce";
constexpr const char* starResult = "TeamPartnerStarSucce";
/// The pieces of the attacker, a Frost Wolf.
constexpr const char* wolfPieces = "item 305";

PartnerDbid attacker() { return lineup().partner(PartnerType::Attack); }

/// Counts an event from now on.
struct Heard {
    // The listener captures `this`, so a Heard has to stay where it was built. `times` is declared
    // before `ticket`, so the count is ready before the first event can arrive and is still there
    // when the ticket goes.
    explicit Heard(std::string_view event) : ticket(director().listen(event, [this](const Event&) { ++times; })) {}
    int times = 0;
    ScopedTicket ticket;
};

/// The attacker at level 20 without an advance, and just the materials of its first.
void readyToAdvance(Game& game) {
    // A granted advance uses up all three stocks, and taking away a single item 32 is enough to
    // have it refused.
    for (const char* knob : {"partner 5 20 0", "item 30 10", "item 49 2", "item 32 3"}) game.set(knob);
}

/// As the details of the attacker ask for it.
void confirmOverDetails(Game& game) {
    showPartnerDetails(attacker());
    game.wait(0.4);
    game.tap("bthIntensify");
    game.wait(0.3);
    // A failed ASSERT returns from this helper only; the test that called it runs on.
    ASSERT_TRUE(game.shows(confirmation));
}

void confirm(Game& game, PartnerDbid partner, PartnerStepKind kind) {
    // Opened directly and not through the details, so that a test can pass an empty partner or a
    // kind outside the known ones.
    showDialog(CreatePartnerStarTips(partner, kind));
    game.wait(0.3);
    ASSERT_TRUE(game.shows(confirmation));
}

TEST(PartnerAdvance, FromASlotTheAdvanceIsConfirmedShownAndTheDetailsRedrawn) {
    Game game;
    readyToAdvance(game);
    game.page(raw(PageId::PartnerTeam));
    game.wait(1);
    game.tap("btnSlot1");
    game.wait(0.5);
    // Before the first advance the details show neither the experience nor a mark in
    // nodeIntensify. Both are checked again at the end, when they have to be there.
    EXPECT_FALSE(game.shows("TeamPartnerDetailsNew/txtExp"));
    EXPECT_TRUE(game.node("TeamPartnerDetailsNew/nodeIntensify").children().empty());

    game.tap("bthIntensify");
    game.wait(0.3);
    EXPECT_EQ(game.text("labelRed"), language(5090));
    EXPECT_EQ(game.text("labelWhite"), language(5092));
    // Listening starts only now, so events raised while the page and the details opened are not
    // counted.
    const Heard modelBack(event::showCard3d);
    game.tap("btnYes");
    game.until(advanceResult);
    game.wait(0.3);
    EXPECT_FALSE(game.shows(confirmation));
    EXPECT_EQ(modelBack.times, 1);
    EXPECT_EQ(game.logged(format("SendPartnerIntensifyStarUp(%d, 0)", raw(attacker()))), 1);
    EXPECT_EQ(kivDocInfo->GetCardIntensify(attacker()), 1);
    for (ItemId material : {30, 49, 32}) EXPECT_EQ(kivDocInfo->GetItemAmountByType(material), 0) << material;

    // Outlets ending in 1 show the state before the step, those ending in 2 the state after it.
    // The limit of 40 comes back below as txtSumLevel in the redrawn details.
    const std::vector<std::pair<const char*, const char*>> figures{
        {"labelIntensify1", "+0"},     {"labelIntensify2", "+1"},
        {"labelProbability1", "0%"},   {"labelProbability2", "5%"},
        {"labelLimit1", "20"},         {"labelLimit2", "40"},
        {"labelTips3", "Level limit"}, {"labelPartnerName", "Frost Wolf"},
    };
    for (const auto& [outlet, text] : figures) EXPECT_EQ(game.text(format("%s/%s", advanceResult, outlet)), text);
    EXPECT_EQ(game.node(advanceResult).cameraMask(), userCameraMask(camera::partnerDetails));

    const Heard closed(event::closePartnerIntensifyStar);
    game.tap(format("%s/Reck", advanceResult));
    game.wait(0.3);
    EXPECT_EQ(closed.times, 1);
    EXPECT_FALSE(game.shows(advanceResult));
    EXPECT_TRUE(game.shows("TeamPartnerDetailsNew/txtExp"));
    EXPECT_EQ(game.node("TeamPartnerDetailsNew/nodeIntensify").children().size(), 1u);
    EXPECT_EQ(game.text("TeamPartnerDetailsNew/txtSumLevel"), "40");
}

TEST(PartnerAdvance, EveryWayOfClosingSendsNothingAndBringsTheModelBackOnce) {
    const std::vector<std::function<void(Game&)>> closings{
        [](Game& game) { game.tap("btnNo"); },
        [](Game& game) { game.tap("pressedPartnerStarTipsClosed"); },
        [](Game& game) {
            // A touch at this point closes the question, whereas the star result in a later test
            // stays open for the same touch.
            game.tap(Vec2{160, 30});
        },
    };
    for (std::size_t way = 0; way < closings.size(); ++way) {
        Game game;
        readyToAdvance(game);
        confirm(game, attacker(), PartnerStepKind::Advance);
        const Heard modelBack(event::showCard3d);
        closings[way](game);
        // The popup may still be on its way out, and this further tap must not bring the model
        // back a second time.
        game.tap("btnNo");
        game.wait(0.4);
        EXPECT_FALSE(game.shows(confirmation)) << way;
        EXPECT_EQ(modelBack.times, 1) << way;
        EXPECT_EQ(game.logged("SendPartnerIntensifyStarUp"), 0) << way;
    }
}

TEST(PartnerAdvance, ARefusalKeepsThePopupForAnotherTryAndADoubleTapPaysOnce) {
    Game game;
    readyToAdvance(game);
    confirmOverDetails(game);
    // Taken away only after the popup is open: 2 are left where 3 are needed, so the request does
    // go out and the refusal comes as its answer.
    game.set("item 32 2");
    game.tap("btnYes");
    game.wait(0.5);
    EXPECT_EQ(game.logged("event partner_intensify_failure_event"), 1);
    EXPECT_TRUE(game.shows(confirmation));
    EXPECT_FALSE(game.shows(advanceResult));
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Login);
    EXPECT_EQ(kivDocInfo->GetCardIntensify(attacker()), 0);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(30), 10);

    game.set("item 32 6");
    game.doubleTap(game.node("btnYes"), 0);
    game.until(advanceResult);
    // One entry is the refused try and one is the double tap. If both touches had sent a request,
    // there would be 3.
    EXPECT_EQ(game.logged("SendPartnerIntensifyStarUp"), 2);
    EXPECT_EQ(kivDocInfo->GetCardIntensify(attacker()), 1);
    // The price of 3 was taken once from 6.
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(32), 3);
}

TEST(PartnerAdvance, NoPartnerOrAnUnknownKindSendsNothing) {
    Game game;
    readyToAdvance(game);
    // The empty braces stand for no partner. The materials are in stock, so the missing partner
    // alone keeps the request from going out.
    confirm(game, {}, PartnerStepKind::Advance);
    game.tap("btnYes");
    game.wait(0.3);
    EXPECT_EQ(game.logged("SendPartnerIntensifyStarUp"), 0);
    game.tap("btnNo");
    game.wait(0.4);

    // An unknown kind gets a neutral question in place of the two known ones, and btnYes then
    // neither sends nor closes.
    confirm(game, attacker(), PartnerStepKind(3));
    EXPECT_EQ(game.text("labelRed"), caption("partnerStep.ask"));
    game.tap("btnYes");
    game.wait(0.3);
    EXPECT_EQ(game.logged("SendPartnerIntensifyStarUp"), 0);
    EXPECT_TRUE(game.shows(confirmation));
}

TEST(PartnerStarUp, AGrantedStarUpShowsTheNewGradeAndClosesOnlyOnItsPanel) {
    Game game;
    // The last number is the star, so this step leads from 2 to 3.
    game.set("partner 5 30 1 2");
    game.set(format("%s 40", wolfPieces));
    // The key changes with the star, so a key read before a star up no longer matches the card
    // afterwards.
    const CardKeyUid before = kivDocInfo->GetCardKeyUid(attacker());
    confirm(game, attacker(), PartnerStepKind::StarUp);
    EXPECT_EQ(game.text("labelRed"), language(5091));
    game.tap("btnYes");
    game.until(starResult);
    EXPECT_EQ(game.logged(format("SendPartnerIntensifyStarUp(%d, 1)", raw(attacker()))), 1);
    EXPECT_NE(kivDocInfo->GetCardKeyUid(attacker()), before);
    // The 40 pieces were exactly the price of this step.
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(305), 0);

    for (int star = 1; star <= 5; ++star) {
        // The two names differ only in the case of their first letter: Estar shows the new grade
        // and estar the old one. For the step from 2 to 3, star 3 is visible in the first row
        // only.
        EXPECT_EQ(game.shows(format("%s/Estar%d", starResult, star)), star <= 3) << star;
        EXPECT_EQ(game.shows(format("%s/estar%d", starResult, star)), star <= 2) << star;
    }
    EXPECT_EQ(game.node(format("%s/labelPartnerName", starResult)).color(), (Color{17, 224, 255}));
    EXPECT_EQ(game.text(format("%s/labelAttName", starResult)), "Base power");
    EXPECT_EQ(game.text(format("%s/labelAtt1", starResult)), "140");
    EXPECT_EQ(game.text(format("%s/labelAtt2", starResult)), "220");
    EXPECT_EQ(game.text(format("%s/labelStarNumNew", starResult)), language(5458));

    const Heard closed(event::closePartnerIntensifyStar);
    game.tap(Vec2{160, 30});
    game.wait(0.3);
    EXPECT_TRUE(game.shows(starResult));
    EXPECT_EQ(closed.times, 0);
    // A second touch before it has gone tells the screens beneath again.
    game.doubleTap(game.node(format("%s/Reck", starResult)), 2);
    game.wait(0.3);
    EXPECT_FALSE(game.shows(starResult));
    // Each touch of the double tap raises the event, so whatever listens to it has to cope with
    // hearing it twice for one result.
    EXPECT_EQ(closed.times, 2);
}

TEST(PartnerStarUp, EitherConfirmationShowsTheResultOfTheStepGrantedAndTheTopGradeIsRefused) {
    Game game;
    confirm(game, attacker(), PartnerStepKind::Advance);
    // Raised by hand, without a request. The popup was opened for an advance, yet the star result
    // has to appear, so the event decides which result is shown and not the kind asked for.
    dispatch(event::partnerStarupSuccess);
    game.wait(0.3);
    EXPECT_TRUE(game.shows(starResult));
    EXPECT_FALSE(game.shows(confirmation));
    EXPECT_FALSE(game.shows(advanceResult));
    game.tap(format("%s/Reck", starResult));
    game.wait(0.3);

    // Five is the top star. The 500 pieces rule out a shortage as the reason for the refusal, and
    // none of them may be spent.
    game.set("partner 5 30 1 5");
    game.set(format("%s 500", wolfPieces));
    confirm(game, attacker(), PartnerStepKind::StarUp);
    game.tap("btnYes");
    game.wait(0.5);
    EXPECT_EQ(game.logged("event partner_starup_failure_event"), 1);
    EXPECT_TRUE(game.shows(confirmation));
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(305), 500);
}

TEST(PartnerRules, RatesInTenthsOfAPercentAreWrittenShortest) {
    // 125 tenths are 12.5 percent. A decimal of zero is dropped, so 120 gives "12%", while 5 keeps
    // its leading zero as "0.5%".
    const std::vector<std::pair<int, std::string>> cases{{120, "12%"}, {125, "12.5%"}, {0, "0%"}, {5, "0.5%"}};
    for (const auto& [tenths, text] : cases) EXPECT_EQ(percentOfTenths(tenths), text) << tenths;
}

}  // namespace
}  // namespace kiv
