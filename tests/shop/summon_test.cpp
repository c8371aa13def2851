/*
 * Checks summoning from the offer rules through the page, the chest and the partner reveal to the
 * again panel and the server's rewards. SummonGame prepares an account that must pay for its
 * draws, and a test then adds tickets, free draws or a fixed series of results. A draw started on
 * the page leads to the chest, then to one reveal for each partner not yet owned, and finally to
 * the panel with btnReturn and the again buttons. Replies can be held or refused to test what
 * happens between a press and its result.
 */
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/shop/summon_rules.h"
#include "engine/ui/particles.h"
#include "support/game.h"

namespace kiv {
namespace {

// Lies away from the buttons; tapping it skips the chest or moves on from a reveal.
constexpr Vec2 anywhere{160, 110};
/// The veteran owns the first partner and neither of the other two.
constexpr ItemId ownedCard = 401;
// Partners the account lacks, so drawing either one for the first time triggers a reveal.
constexpr ItemId newCard = 428;
constexpr ItemId otherNewCard = 426;

/// On the summon page, with no ticket and no free draw.
struct SummonGame : Game {
    // The knobs of a test are set after the defaults and so override them. The page is opened
    // last, which means it is built from the finished account.
    explicit SummonGame(std::initializer_list<std::string> knobs = {}) {
        // Items 73 and 74 are the tickets for one draw and for ten; the timers keep both free
        // draws closed.
        for (const char* knob : {"item 73 0", "item 74 0", "summon-timer gold 600", "summon-timer diamond 600"})
            set(knob);
        for (const std::string& knob : knobs) set(knob);
        page(raw(PageId::Summon));
    }

    /// A tap cuts the chest short once it has stood for a hundred frames; a reply may take a few more to come.
    void skipChest() {
        until("SummonChest");
        frames(120);
        tap(anywhere);
    }

    // The reveal does not take a tap at once, hence the wait.
    void passReveal() {
        until("SummonPartner");
        wait(0.8);
        tap(anywhere);
    }
};

TEST(SummonRules, ATicketComesBeforeAFreeDrawAndThatBeforeThePrice) {
    using enum SummonKind;
    struct Case {
        std::string knob;
        SummonKind asked, kind;
        int price;
        SummonKind again;
        int againPrice;
    };
    SummonGame game;
    // Each case adds to the ones before it.
    for (const Case& c : std::vector<Case>{
             {"gold 0", GoldOne, GoldOne, 10000, GoldOne, 10000},
             {"summon-timer gold 0", GoldOne, GoldOne, 0, GoldOne, 10000},
             {"gold 0", GoldTen, GoldTen, 90000, GoldTen, 90000},
             {"free-summons 0", GoldOne, GoldOne, 10000, GoldOne, 10000},
             {"gold 0", TicketOne, DiamondOne, 288, DiamondOne, 288},
             {"summon-timer diamond 0", TicketOne, DiamondOne, 0, DiamondOne, 0},
             {"gold 0", DiamondOne, DiamondOne, 0, DiamondOne, 288},
             {"gold 0", TicketTen, DiamondTen, 2590, DiamondTen, 2590},
             {"item 73 1", TicketOne, TicketOne, 0, TicketOne, 0},
             {"item 74 1", DiamondTen, TicketTen, 0, DiamondTen, 2590},
         }) {
        SCOPED_TRACE(format("%s, kind %d", c.knob, c.asked));
        game.set(c.knob);
        // The asked kind only supplies the chest and the count; currentOffer then chooses how the
        // draw is paid for. This is how DiamondTen turns into TicketTen once item 74 is there.
        const SummonOffer offer = currentOffer(listedOffer(c.asked).chest, listedOffer(c.asked).count);
        EXPECT_EQ(std::pair(offer.kind, offer.price), std::pair(c.kind, c.price));
        // The repeat follows its own rule: after GoldOne or DiamondOne it costs the full price
        // even while a free draw is open, but after TicketOne without a ticket it may be free.
        // After DiamondTen it stays a diamond draw, although a ticket is at hand.
        EXPECT_EQ(std::pair(againOffer(c.asked).kind, againOffer(c.asked).price), std::pair(c.again, c.againPrice));
    }
}

TEST(Summon, TenDiamondDrawsRevealEachNewPartnerAndReturn) {
    // The ten results hold partners at entries 2, 4, 7 and 10. Entry 4 is already owned and entry
    // 10 repeats entry 2, which leaves two reveals, at 2 and 7.
    SummonGame game({format("draws 30 %d 31 %d 32 33 %d 34 35 %d", newCard, ownedCard, otherNewCard, newCard)});
    const int diamonds = kivDocInfo->GetAccountDiamond();
    game.page(raw(PageId::Home));
    game.tap("Summon");
    game.until("SummonMain");
    game.wait(0.5);
    game.tap("btnDiamondTen");
    game.tap(anywhere);
    EXPECT_FALSE(game.shows("SummonCard")) << "too early to skip";
    game.skipChest();

    game.passReveal();
    // The entries come out one after another, so right after the first reveal entry 2 stands while
    // entry 4 is still to come.
    EXPECT_TRUE(game.shows("nameLabel2"));
    EXPECT_FALSE(game.shows("nameLabel4"));
    game.passReveal();
    game.until("btnReturn");
    EXPECT_EQ(game.logged("UI_huobanzhengka"), 2) << "duplicates get no reveal";
    EXPECT_EQ(game.logged("UI_viplevelup"), 0);
    for (int entry = 1; entry <= 10; ++entry) EXPECT_TRUE(game.shows(format("nameLabel%d", entry)));
    EXPECT_EQ(game.text("labelZBBNum"), "15");

    game.wait(0.3);
    game.tap("btnReturn");
    EXPECT_TRUE(game.shows("SummonMain"));
    EXPECT_EQ(kivDocInfo->GetAccountDiamond(), diamonds - 2590);
}

// The prices stand as written, without grouping, and the revealed partner's model is turned 80 degrees about x.
TEST(Summon, PricesAndTheRevealHoldTheirStatedFigures) {
    SummonGame game({"gold 0", "diamonds 0"});
    for (const auto& [outlet, text] : std::vector<std::pair<std::string, std::string>>{{"goldLabelOne", "10000"},
                                                                                       {"goldLabelTen", "90000"},
                                                                                       {"diamondLabelOne", "288"},
                                                                                       {"diamondLabelTen", "2590"}})
        EXPECT_EQ(game.text(outlet), text) << outlet;

    game.open("SummonPartner");
    const Vec3 turn = game.node("nodeModel").rotation3D();
    EXPECT_EQ(std::tuple(turn.x, turn.y, turn.z), std::tuple(80.0f, 0.0f, 0.0f));
    // Its holders only stand the figure up as the turn expects it: a quarter about x, nothing about y or z.
    Vec3 held{};
    // Starts at the parent, leaving the model's own 80 degrees out of the sum. Adding angles like
    // this gives the real combined turn only as long as the holders turn about a single axis;
    // together with the model, -90 and 80 leave -10 about x.
    for (const Node* holder = game.node("nodeModel").parent(); holder; holder = holder->parent()) {
        held = held + holder->rotation3D();
    }
    EXPECT_EQ(std::tuple(held.x, held.y, held.z), std::tuple(-90.0f, 0.0f, 0.0f));
}

TEST(Summon, TheChestSceneHoldsNoParticles) {
    SummonGame game({"gold 20000"});
    game.tap("btnGoldOne");
    game.until("SummonChest");
    // Walks the whole tree below a node and counts it too. It is a std::function because a lambda
    // held in auto could not call itself by name here.
    std::function<int(const Node&)> particles = [&](const Node& node) {
        int found = dynamic_cast<const Particles*>(&node) ? 1 : 0;
        for (const Node* child : node.children()) found += particles(*child);
        return found;
    };
    EXPECT_EQ(particles(director().currentScene()), 0);
}

TEST(Summon, TheFreeGoldDrawOpensOnTheTickAndCostsNothing) {
    // Without gold the draw can only succeed if it is free, and the timer set to 3 runs out while
    // the page is open.
    SummonGame game({"gold 0", "summon-timer gold 3", "draws 30"});
    EXPECT_EQ(game.text("goldLabelOne"), "10000");
    EXPECT_TRUE(game.text("goldFreeTime").starts_with("00:00:0"));
    game.until("Free", 4);
    EXPECT_EQ(game.text("goldFreeTimes"), "Free today: 5/5");

    game.tap("btnGoldOne");
    game.until("btnReturn");
    EXPECT_EQ(game.logged("SetSummonResetTime(0)"), 1);
    EXPECT_EQ(game.logged("UI_viplevelup"), 1);
    EXPECT_EQ(game.text("nameLabel"), "Iron Ore");
    EXPECT_FALSE(game.shows("nodeZBB"));
    // The draw uses up one of the five free ones and starts the timer anew.
    EXPECT_EQ(kivDocInfo->GetSummonLeftTimes(SummonTimer::Gold), 4);
    EXPECT_GT(kivDocInfo->GetSummonResetTime(SummonTimer::Gold), 0);
}

TEST(Summon, ARefusedPressSendsNothingAndCompletesNoLesson) {
    struct Case {
        std::string knob, other, button, answer;
    };
    // The balances are one short of 10000 and 2590. Item 25 decides which answer missing gold
    // gets, a ticket for one draw does not help with ten, and a full bag stops even a free draw.
    for (const Case& c : std::vector<Case>{
             {"gold 9999", "item 25 0", "btnGoldOne", "ShopBuyGold"},
             {"gold 9999", "item 25 1", "btnGoldOne", "EquipSellTips"},
             {"diamonds 2589", "item 73 1", "btnDiamondTen", "GeneralTips2"},
             {"full-bag", "summon-timer gold 0", "btnGoldOne", "GeneralNoCompleted"},
         }) {
        SCOPED_TRACE(c.knob);
        // Starting on step 5 lets the last check show that a refused press does not advance the
        // tutorial.
        SummonGame game({c.knob, c.other, "step 5"});
        game.tap(c.button);
        EXPECT_TRUE(game.shows(c.answer));
        EXPECT_EQ(game.logged("SendSummonReward"), 0);
        EXPECT_TRUE(game.enabled(c.button));
        EXPECT_TRUE(isTutorialStep(5));
    }
}

TEST(Summon, OnlyOneDrawIsOutAtATime) {
    SummonGame game({"draws 30 31", "hold"});
    game.tap("btnGoldOne");
    // With the first reply held back, the other button must not accept a tap.
    EXPECT_FALSE(game.tap("btnDiamondTen"));
    game.set("release");
    game.skipChest();
    game.wait(0.4);

    game.set("hold");
    game.tap("goldAgain");
    game.tap("goldAgain");
    // One draw from the page and one from the panel: the second tap on goldAgain adds nothing.
    EXPECT_EQ(game.logged("SendSummonReward"), 2);

    // The reply finds the player back on the page, which shows it all the same.
    game.tap("btnReturn");
    game.set("release");
    game.skipChest();
    EXPECT_EQ(game.text("nameLabel"), kivDocInfo->GetItemName(31));
}

TEST(Summon, ARefusedDrawAgainLeavesTheAgainButtonWorking) {
    SummonGame game({"draws 30 31"});
    game.tap("btnGoldOne");
    game.skipChest();
    game.until("btnReturn");
    game.wait(0.4);
    // The first draw is removed from the journal, so the 2 expected below are the refused repeat
    // and the one after it.
    game.clearJournal();
    game.set("refuse");
    game.tap("goldAgain");
    game.wait(0.3);
    game.set("hold");
    game.tap("goldAgain");
    EXPECT_EQ(game.logged("SendSummonReward"), 2);
}

TEST(Summon, ARefusedDrawLeavesAWayOnAndAReplyWithoutResultsHarmsNothing) {
    SummonGame game({"refuse"});
    game.tap("btnGoldTen");
    // Leaving the page and coming back must bring the buttons into use again after a draw that got
    // no success reply.
    game.tap("Home");
    game.wait(0.5);
    game.tap("Summon");
    game.until("SummonMain");
    game.wait(0.5);
    EXPECT_TRUE(game.enabled("btnGoldTen"));

    // The success event arrives with no rewards behind it, and the chest must still run through to
    // a panel that can be left.
    game.set("event summon_success_event");
    game.skipChest();
    game.until("btnReturn");
    game.wait(0.3);
    game.tap("btnReturn");
    EXPECT_TRUE(game.shows("SummonMain"));
}

TEST(Summon, DrawingAgainBeforeARevealDoesNotLoseTheReply) {
    SummonGame game({format("draws %d 31", newCard)});
    game.tap("btnGoldOne");
    game.skipChest();
    game.wait(0.4);
    // The repeat is pressed while the first draw's partner still awaits its reveal. The wait of 4
    // gives that reveal time to come up before the held reply is let go.
    game.set("hold");
    game.tap("goldAgain");
    game.wait(4);
    game.set("release");
    game.skipChest();
    EXPECT_EQ(game.text("nameLabel"), kivDocInfo->GetItemName(31));
}

TEST(Summon, TheLastTicketLeavesTheFreeDrawForTheAgainPanel) {
    // With no diamonds at all, the two draws can only be paid for by the ticket and then by the
    // free draw.
    SummonGame game({"item 73 1", "summon-timer diamond 0", "diamonds 0", "draws 30 31"});
    game.tap("btnDiamondOne");
    EXPECT_EQ(game.logged("SendSummonReward(8)"), 1);
    game.skipChest();
    game.wait(0.4);
    EXPECT_EQ(game.text("diamondLabel"), "Free");
    game.tap("diamondAgain");
    game.skipChest();
    // The free draw is now spent, so the panel asks the full price and the timer runs again.
    EXPECT_EQ(game.text("diamondLabel"), "288");
    EXPECT_GT(kivDocInfo->GetSummonResetTime(SummonTimer::Diamond), 0);
}

TEST(Summon, TheTutorialsDrawCompletesItsStepAndRevealsNobody) {
    SummonGame game({"step 6", "flag 7 0", format("draws %d", newCard)});
    // The step completes on the press itself, before the chest has been seen.
    game.tap("btnDiamondOne");
    EXPECT_TRUE(isTutorialStep(7));
    game.skipChest();
    game.wait(4);
    // The drawn partner is new and would be revealed in an ordinary draw; the wait makes sure a
    // late reveal would be noticed.
    EXPECT_EQ(game.logged("UI_huobanzhengka"), 0);
    EXPECT_TRUE(game.tap("btnReturn"));
}

TEST(PartnerReveal, FromPiecesItLeadsToThePartnerTeam) {
    Game game;
    const ItemId pieces = newCard - 100;
    // The y of the item's effect names the card these pieces belong to, from which the expected
    // name and stars are taken.
    const CardKeyUid card(kivDocInfo->GetItemEffectTypeandValue(pieces).y);
    director().replaceScene(createSummonPartnerScene(pieces, true, true));
    game.wait(2);
    EXPECT_EQ(game.text("cardName"), kivDocInfo->GetCardName(card));
    for (int star = 1; star <= 5; ++star) {
        // Checks both directions: a card with three stars must show stars 1 to 3 and hide 4 and 5.
        EXPECT_EQ(game.shows(format("star%d", star)), star <= kivDocInfo->GetCardStar(card));
    }
    EXPECT_FALSE(game.shows("pieceNum"));
    game.tap(anywhere);
    EXPECT_TRUE(game.shows("TeamPartnerGoOutNew"));
}

TEST(SummonServer, EveryDiamondTenHoldsAPartner) {
    Game game;
    for (int round = 0; round < 12; ++round) {
        // Exactly one draw's price. The balance of 0 then proves that this round was carried out,
        // so the rewards counted below are not those of the round before.
        game.set("diamonds 2590");
        kivSocket->SendSummonReward(SummonKind::DiamondTen);
        game.frames(3);
        ASSERT_EQ(kivDocInfo->GetAccountDiamond(), 0);
        int partners = 0;
        for (int entry = 1; entry <= 10; ++entry) {
            const ItemId reward = kivDocInfo->GetSummonReward(entry).x;
            EXPECT_NE(kivDocInfo->GetItemName(reward), "");
            partners += kivDocInfo->GetItemEffectTypeandValue(reward).x == itemEffect::partnerCard;
        }
        // Repeated over twelve rounds because the rewards are drawn at random and a single lucky
        // round would prove little.
        EXPECT_GE(partners, 1);
    }
}

}  // namespace
}  // namespace kiv
