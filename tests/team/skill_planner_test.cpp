/*
 * Checks the planner that raises several skills at once. Opening its dialog applies the plan to
 * the local data straight away, so the holdings read while it is open are already the planned
 * ones. "Yes" sends them; "no", closing, a refusal or leaving the page must put the earlier state
 * back. The tests therefore take a snapshot before the dialog opens and compare later ones with
 * it.
 */
#include "client/screen.h"
#include "client/team/rules.h"
#include "client/team/team.h"
#include "support/gear.h"

namespace kiv {
namespace {

// What a plan can change: gold, materials and skill levels. The defaulted comparison covers all
// three, so a rollback that misses one of them fails the test.
struct SkillHoldings {
    int gold = 0;
    std::vector<int> materials;
    std::vector<int> levels;
    bool operator==(const SkillHoldings&) const = default;
};

// Reads the live data at the moment of the call. Levels follow the order of allSkillSlots, so
// levels[0] belongs to the first slot there.
SkillHoldings skillHoldings() {
    SkillHoldings held{kivDocInfo->GetAccountGold()};
    for (ItemId item = 87; item <= 89; ++item) held.materials.push_back(kivDocInfo->GetItemAmountByType(item));
    for (const SkillSlot slot : allSkillSlots)
        held.levels.push_back(kivDocInfo->GetSkillLevel(kivDocInfo->GetBattleSkillDbid(slot)));
    return held;
}

void openPlanner(Game& game) {
    openPage(game, PageId::Skills);
    game.tap("btnAKey");
    game.wait(0.3);
    // A failed ASSERT ends this helper but not the test that called it; the caller goes on with
    // its next line.
    ASSERT_TRUE(game.shows("TeamSkillAkeyUpTip"));
}

TEST(SkillPlanner, NoChangesNothingAndYesRaisesThePlannedLevels) {
    Game game;
    game.set("gold 40000");
    const SkillHoldings before = skillHoldings();
    openPlanner(game);
    game.tap("TeamSkillAkeyUpTip/btnNo");
    game.wait(0.3);
    EXPECT_EQ(skillHoldings(), before);
    EXPECT_EQ(kivDocInfo->GetSkillUpListAmount(), 0);

    openPlanner(game);
    // Taken while the dialog is open and unanswered, since the plan has already been applied by
    // then. The price shown must equal the gold that is missing.
    const SkillHoldings planned = skillHoldings();
    const int rows = game.count("TeamSkillAkeyUpTip/SkillAkeyUpAtt");
    EXPECT_GT(rows, 0);
    std::string gold = game.text("labelGoldCostNum");
    std::erase(gold, ',');
    EXPECT_EQ(std::stoi(gold), before.gold - planned.gold);
    game.tap("TeamSkillAkeyUpTip/btnYes");
    game.until("EquipStrAkeyUpSucce");
    EXPECT_EQ(game.count("EquipStrAkeyUpSucce/SkillAkeyUpAtt"), rows);
    EXPECT_TRUE(globals.IsKeySkillUp);
    game.tap(canvasCenter);
    EXPECT_FALSE(globals.IsKeySkillUp);
    EXPECT_EQ(skillHoldings(), planned);
    EXPECT_EQ(game.text("nodeSkill1/SkillUiNum"), std::to_string(planned.levels[0]));
    // The restart shows that the levels were really sent and kept, and not just left in local
    // memory.
    game.restart(Driver::Start::Home);
    EXPECT_EQ(skillHoldings(), planned);
}

TEST(SkillPlanner, EachPassRaisesTheSlotsInOrderWithWhatIsLeft) {
    Game game;
    // At these levels the next level of each slot costs the same, so the gold covers three levels in all.
    for (const char* knob : {"skill 2 5", "skill 3 5", "skill 4 5"}) game.set(knob);
    selectOwnCharacter();
    const int perLevel = nextSkillStep(kivDocInfo->GetBattleSkillDbid(2)).gold;
    const int fourth = nextSkillStep(kivDocInfo->GetBattleSkillDbid(3)).gold;
    game.set(format("gold %d", 2 * perLevel + fourth));
    planSkillUpgrade();
    const SkillHoldings planned = skillHoldings();
    EXPECT_EQ(planned.levels[0], 6);
    EXPECT_EQ(planned.levels[1], 6);
    // The third slot may stop at 5 or go on to 6. The queue has to match either way, with one
    // entry for each level above the starting 3 * 5 = 15: levels 6, 6, 5 give 2, and 6, 6, 6 give
    // 3.
    EXPECT_GE(planned.levels[2], 5);
    EXPECT_EQ(kivDocInfo->GetSkillUpListAmount(), planned.levels[0] + planned.levels[1] + planned.levels[2] - 15);
}

TEST(SkillPlanner, ASkillOfAnUnknownKindIsPricedAsTheChecksPriceIt) {
    Game game;
    for (const char* knob : {"skill 2 5", "skill 3 5", "skill 4 5"}) game.set(knob);
    // Gives each skill a kind that is none of the known ones. The plan must then charge the price
    // of kind 2: gold for exactly one such level raises the first slot to 6 and leaves nothing for
    // the others.
    game.pin<&SkillData::GetSkillActiveEnergy>([](SkillId) { return SkillSlot{5}; });
    selectOwnCharacter();
    const int nextLevel = kivDocInfo->GetSkillLevelupCost(2, 6);
    ASSERT_GT(nextLevel, 0);
    game.set(format("gold %d", nextLevel));
    planSkillUpgrade();
    const SkillHoldings planned = skillHoldings();
    EXPECT_EQ(planned.gold, 0);
    EXPECT_EQ(planned.levels, (std::vector<int>{6, 5, 5}));
}

// Cancelling must work even after "yes" has been sent but not answered. The loop builds a new Game
// for each way of cancelling, so both start from the same state.
TEST(SkillPlanner, WhileYesIsUnansweredNoAndCloseStillRollBackAndTheReplyIsNoLongerTheDialogs) {
    for (const char* cancel : {"TeamSkillAkeyUpTip/btnNo", "pressedTeamSkillAkeyUpTipClose"}) {
        SCOPED_TRACE(cancel);
        Game game;
        game.set("gold 40000");
        const SkillHoldings before = skillHoldings();
        openPlanner(game);
        game.set("hold");
        game.tap("TeamSkillAkeyUpTip/btnYes");
        EXPECT_FALSE(game.enabled("TeamSkillAkeyUpTip/btnYes"));
        EXPECT_TRUE(globals.IsKeySkillUp);
        game.wait(0.2);
        game.tap(cancel);
        game.wait(0.3);
        EXPECT_FALSE(game.shows("TeamSkillAkeyUpTip"));
        EXPECT_EQ(game.logged("sound UI_close"), 1);
        EXPECT_FALSE(globals.IsKeySkillUp);
        EXPECT_EQ(skillHoldings(), before);
        EXPECT_EQ(kivDocInfo->GetSkillUpListAmount(), 0);

        // The reply now arrives for a dialog that has gone. It must not open the success window,
        // and the request must not be sent a second time.
        game.set("release");
        game.wait(0.5);
        EXPECT_FALSE(game.shows("EquipStrAkeyUpSucce"));
        EXPECT_EQ(game.logged("request SendCharSkillUpInfo"), 1);
    }
}

// A refused request closes more than the dialog: the game returns to the home page with the reason
// shown and the whole plan undone.
TEST(SkillPlanner, ARefusalLeadsHomeWithEverythingBack) {
    Game game;
    game.set("gold 40000");
    const SkillHoldings before = skillHoldings();
    openPlanner(game);
    game.set("refuse");
    game.tap("TeamSkillAkeyUpTip/btnYes");
    game.until("MainHome");
    EXPECT_TRUE(game.shows("GeneralNoCompleted"));
    EXPECT_FALSE(globals.IsKeySkillUp);
    EXPECT_EQ(skillHoldings(), before);
}

TEST(SkillPlanner, APlannerLeftUnansweredPutsTheLevelsAndTheEarlierListBack) {
    Game game;
    game.set("gold 40000");
    const SkillHoldings before = skillHoldings();
    openPlanner(game);
    // A level that the panel queued before stays queued.
    kivDocInfo->SetSkillUpList(kivDocInfo->GetBattleSkillDbid(2), 0);
    game.tap("TeamSkillAkeyUpTip/btnNo");
    game.wait(0.3);
    kivDocInfo->SetSkillUpList(kivDocInfo->GetBattleSkillDbid(2), 1);
    showDialog(CreateTeamSkillAkeyUpTip());
    game.wait(0.3);
    // Leaves by changing the page, so neither button is pressed. The rollback has to happen all
    // the same, and it must bring back the one queued entry from before instead of emptying the
    // list.
    game.page(raw(PageId::Home));
    game.wait(0.3);
    EXPECT_EQ(skillHoldings(), before);
    EXPECT_EQ(kivDocInfo->GetSkillUpListAmount(), 1);
    kivDocInfo->SetSkillUpList({}, 0);
}

TEST(SkillPlanner, APlanThatRaisesNoSkillClosesUpWhereItsRowsWouldStand) {
    for (const bool rises : {false, true}) {
        SCOPED_TRACE(rises ? "raising" : "raising nothing");
        Game game;
        // With no gold the plan is empty. The dialog still opens, but without the area for its
        // rows.
        game.set(rises ? "gold 40000" : "gold 0");
        openPage(game, PageId::Skills);
        showDialog(CreateTeamSkillAkeyUpTip());
        game.wait(0.3);
        ASSERT_TRUE(game.shows("TeamSkillAkeyUpTip"));
        EXPECT_EQ(game.shows("rowArea"), rises);
    }
}

}  // namespace
}  // namespace kiv
