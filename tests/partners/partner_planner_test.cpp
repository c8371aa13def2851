/*
 * Tests the planner that spends the held candies on the fielded partners in one go. The plan is
 * applied to kivDocInfo as soon as its popup opens, so figures read while it is open are the
 * planned ones. Closing or a refusal takes them back, while a granted btnYes makes them last. The
 * tests therefore compare snapshots of the holdings taken before, during and after.
 */
#include "client/partners/partner_rules.h"
#include "client/partners/partners.h"
#include "client/screen.h"

namespace kiv {
namespace {

struct PartnerHoldings {
    std::vector<int> candies;
    std::vector<int> levels;
    std::vector<int> exp;
    // Two snapshots are equal only if every candy amount, level and experience value agrees,
    // position by position.
    bool operator==(const PartnerHoldings&) const = default;
};

PartnerHoldings partnerHoldings() {
    PartnerHoldings held;
    // The range includes its last id. Candies and partners are read in a fixed order, so an index
    // means the same one in every snapshot.
    for (ItemId candy = item::candies.first; candy <= item::candies.last; ++candy) {
        held.candies.push_back(kivDocInfo->GetItemAmountByType(candy));
    }
    for (const PartnerType type : allPartnerTypes) {
        held.levels.push_back(kivDocInfo->GetCardLevel(lineup().partner(type)));
        held.exp.push_back(kivDocInfo->GetCardExp(lineup().partner(type)));
    }
    return held;
}

void openPlanner(Game& game) {
    showDialog(CreateTeamPartnerGoOutLayer());
    game.wait(0.5);
    game.tap("pressedAKeyPartnerUpGo");
    game.wait(0.3);
    ASSERT_TRUE(game.shows("TeamPartnerAkeyUpTip"));
}

TEST(PartnerPlanner, CloseChangesNothingAndYesShowsARowForEachPartnerThatGained) {
    Game game;
    game.set("item 71 6");
    const PartnerHoldings before = partnerHoldings();
    openPlanner(game);
    game.tap("pressedTeamPartnerAkeyUpTipClose");
    game.wait(0.3);
    EXPECT_EQ(partnerHoldings(), before);
    // This reset has to be the last thing logged, so no other logged call may follow it on
    // closing.
    EXPECT_EQ(game.journal().back(), "SetAKeyAllInformation(1, 0, 0, 0, 0)");

    openPlanner(game);
    const PartnerHoldings planned = partnerHoldings();
    int gained = 0;
    // Each comparison adds 0 or 1, so this counts partners whose level rose. Levels 20, 18, 5
    // against 20, 15, 4 give 2. A partner that gained only experience is not counted and gets no
    // row.
    for (std::size_t i = 0; i < planned.levels.size(); ++i) gained += planned.levels[i] > before.levels[i];
    EXPECT_EQ(game.count("TeamPartnerAkeyUpTip/PartnerAkeyUpAtt"), gained);
    game.tap("TeamPartnerAkeyUpTip/btnYes");
    game.until("EquipStrAkeyUpSucce");
    EXPECT_EQ(game.count("EquipStrAkeyUpSucce/PartnerAkeyUpAtt"), gained);
    game.tap(canvasCenter);
    game.wait(0.3);
    EXPECT_EQ(partnerHoldings(), planned);
    // The plan has to outlast the running session as well.
    game.restart(Driver::Start::Home);
    EXPECT_EQ(partnerHoldings(), planned);
}

TEST(PartnerPlanner, TheLowestFieldedPartnerTakesTheLargestCandyOneLevelAtATime) {
    Game game;
    // Takes two partners out and empties the candy stock, so that only the attack and enhance
    // partners compete for the candies given below.
    for (const char* knob : {"undeploy 3", "undeploy 4", "item 69 0", "item 70 0", "item 71 0", "item 72 0"})
        game.set(knob);
    const PartnerDbid attack = lineup().partner(PartnerType::Attack);
    const PartnerDbid enhance = lineup().partner(PartnerType::Enhance);
    // With levels 10 and 8 the enhance partner stands lowest and has to be served first.
    game.set(format("partner %d 10", raw(partnerKind(attack))));
    game.set(format("partner %d 8", raw(partnerKind(enhance))));
    game.set("item 72 3");
    game.set("item 69 1");
    planPartnerLevelUp();
    // The largest candies go first, always to whoever stands lowest.
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(72), 0);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(69), 0);
    EXPECT_GT(kivDocInfo->GetCardLevel(enhance), 8);
    // How many steps go to this partner depends on how often it is the lower one, so one entry is
    // enough here. The candy entries below have exact counts, one for each candy spent: 3 and 1.
    EXPECT_EQ(game.logged(format("SetAKeyAllInformation(2, %d, 2, 0, 1)", raw(enhance))) > 0, true);
    EXPECT_EQ(game.logged("SetAKeyAllInformation(2, 0, 0, 72, 1)"), 3);
    EXPECT_EQ(game.logged("SetAKeyAllInformation(2, 0, 0, 69, 1)"), 1);
}

TEST(PartnerPlanner, ARefusalLeadsHomeAndNothingHeldShowsAShadedZero) {
    Game game;
    for (const char* knob : {"item 69 0", "item 70 0", "item 71 4", "item 72 0"}) game.set(knob);
    const PartnerHoldings before = partnerHoldings();
    openPlanner(game);
    // The first label belongs to item 69 and the third to item 71, so the stocks of 0 and 4 set
    // above read "0/0" and "4/4".
    EXPECT_EQ(game.text("TeamPartnerAkeyUpTip/labelCandyNum1"), "0/0");
    EXPECT_TRUE(game.node("TeamPartnerAkeyUpTip/spriteShade1").visible());
    EXPECT_EQ(game.text("TeamPartnerAkeyUpTip/labelCandyNum3"), "4/4");
    game.set("refuse");
    game.tap("TeamPartnerAkeyUpTip/btnYes");
    game.until("MainHome");
    EXPECT_TRUE(game.shows("GeneralNoCompleted"));
    EXPECT_EQ(partnerHoldings(), before);
}

TEST(PartnerPlanner, APlanThatRaisesNoPartnerClosesUpWhereItsRowsWouldStand) {
    for (const bool rises : {false, true}) {
        SCOPED_TRACE(rises ? "raising" : "raising nothing");
        // A new game for each pass keeps the plan and the stock of one pass out of the other. The
        // flag serves both as the setup and as the expected visibility of the row area.
        Game game;
        for (const char* knob : {"item 69 0", "item 70 0", "item 71 0", "item 72 0"}) game.set(knob);
        if (rises) game.set("item 71 6");
        game.page(raw(PageId::PartnerTeam));
        game.wait(0.3);
        showDialog(CreateTeamPartnerAkeyUpTip());
        game.wait(0.3);
        ASSERT_TRUE(game.shows("TeamPartnerAkeyUpTip"));
        EXPECT_EQ(game.shows("rowArea"), rises);
    }
}

}  // namespace
}  // namespace kiv
