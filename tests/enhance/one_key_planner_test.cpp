/*
 * Drives the two one-key planners, for strengthening and for levelling up, and compares what the
 * game core holds before, during and after a plan. Opening a planner already simulates its plan in
 * the core, so a snapshot that holdings() takes while the dialog is up is the plan itself.
 * Cancelling, a refusal or a replaced page has to bring the first snapshot back, while Yes has to
 * leave the planned one. The first snapshot is therefore taken after the knobs are set and ahead
 * of opening the planner. The knobs hold, release and refuse steer the reply, which makes the time
 * between request and answer testable.
 */
#include <map>

#include "client/enhance/enhance.h"
#include "client/enhance/one_key_plans.h"
#include "client/screen.h"
#include "support/captions.h"

namespace kiv {
namespace {

/// What a planner may change, read from the game core.
struct Holdings {
    int gold = 0;
    std::vector<int> items;
    std::vector<int> strengthen;
    std::vector<int> levels;
    std::vector<int> exp;
    bool operator==(const Holdings&) const = default;
};

// Reads the core as it stands, a simulated plan included. Entry i of items belongs to item first +
// i, and entry i of the other three vectors to the i-th part of allEquipParts, so two snapshots
// should be compared only if they were taken with the same range.
Holdings holdings(ItemRange items) {
    Holdings held{kivDocInfo->GetAccountGold()};
    for (ItemId item = items.first; item <= items.last; ++item)
        held.items.push_back(kivDocInfo->GetItemAmountByType(item));
    for (const EquipPart part : allEquipParts) {
        const EquipDbid piece = wornPiece(part);
        held.strengthen.push_back(kivDocInfo->GetEquipIntensify(piece));
        held.levels.push_back(kivDocInfo->GetEquipLevel(piece));
        held.exp.push_back(kivDocInfo->GetTheEquipExp(piece));
    }
    return held;
}

// Drops the thousands commas first, since std::stoi stops at the first character that is no digit:
// "12,500" would otherwise read as 12. Text without a leading number makes it throw, which fails
// the test.
int shownNumber(Game& game, std::string_view outlet) {
    std::string text = game.text(outlet);
    std::erase(text, ',');
    return std::stoi(text);
}

// On return the plan is already simulated in the core, so a snapshot of the state before it must
// be taken ahead of this call.
void openStrengthenPlanner(Game& game) {
    game.page(raw(PageId::Strengthen));
    game.wait(0.3);
    game.tap("btnKeyStr");
    game.wait(0.3);
}

void openLevelUpPlanner(Game& game) {
    game.page(raw(PageId::EquipLevelUp));
    game.wait(0.3);
    game.tap("btnKeyUp");
    game.wait(0.3);
}

TEST(OneKeyStrengthen, NoPutsEverythingBackAndYesPaysWhatThePlannerShowedOnce) {
    Game game;
    for (const char* knob : {"gold 60000", "item 30 12", "item 31 12"}) game.set(knob);
    const Holdings before = holdings(item::strengthenMaterials);
    openStrengthenPlanner(game);
    ASSERT_TRUE(game.shows("TeamEquipAkeyStrTip"));
    // The dialog has not been answered yet, but the simulation already shows. Without this check
    // the comparison after No could pass on a planner that did nothing.
    EXPECT_NE(holdings(item::strengthenMaterials), before);
    game.tap("TeamEquipAkeyStrTip/btnNo");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("TeamEquipAkeyStrTip"));
    EXPECT_EQ(holdings(item::strengthenMaterials), before);

    openStrengthenPlanner(game);
    const int shownGold = shownNumber(game, "labelGoldNum");
    const Holdings planned = holdings(item::strengthenMaterials);
    int rows = 0;
    for (std::size_t slot = 0; slot < allEquipParts.size(); ++slot) {
        // Adds 1 for a piece that the plan raises and that has two stars or more. A raised piece
        // of one star goes uncounted, as the success popup is expected to have no row for it.
        rows += planned.strengthen[slot] > before.strengthen[slot] &&
                kivDocInfo->GetEquipStar(wornPiece(allEquipParts[slot])) >= 2;
    }
    ASSERT_GE(rows, 2);
    // The reply is kept back so that the second Yes falls while the first request is still out;
    // one logged request shows that it was ignored.
    game.set("hold");
    game.tap("TeamEquipAkeyStrTip/btnYes");
    game.tap("TeamEquipAkeyStrTip/btnYes");
    game.set("release");
    game.until("EquipStrAkeyUpSucce");
    EXPECT_EQ(game.logged("request SendEquipAKeyStrengthenInfo"), 1);
    EXPECT_EQ(game.count("EquipStrAkeyUpSucce/EquipStrAkeyUpAtt"), rows);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), before.gold - shownGold);
    // The plan was simulated before it was paid, so an outcome equal to it shows that its cost was
    // not taken twice.
    EXPECT_EQ(holdings(item::strengthenMaterials), planned);

    game.tap(canvasCenter);
    game.restart(Driver::Start::Home);
    EXPECT_EQ(holdings(item::strengthenMaterials), planned);
}

TEST(OneKeyStrengthen, ThePiecesGoInTheirOrderEachAsFarAsItCan) {
    Game game;
    // Only the weapon's and the ring's metal is held, enough for three steps of one of them.
    for (ItemId item = item::strengthenMaterials.first; item <= item::strengthenMaterials.last; ++item) {
        game.set(format("item %d 0", item));
    }
    for (const char* knob : {"gold 900000", "worn 1 1 0", "worn 5 1 0", "item 30 9"}) game.set(knob);
    const Holdings before = holdings(item::strengthenMaterials);
    selectOwnCharacter();
    planStrengthenAll();
    const Holdings planned = holdings(item::strengthenMaterials);
    // The weapon comes first in allEquipParts and the ring stands at index 4. The weapon takes
    // three steps and uses up the nine metal, so nothing is left for the ring, even with gold to
    // spare; sharing the metal out would leave the weapon below 3.
    EXPECT_EQ(planned.strengthen[0], 3);
    EXPECT_EQ(planned.strengthen[4], 0);
    EXPECT_EQ(planned.items[0], 0);
    EXPECT_LT(planned.gold, before.gold);
    EXPECT_EQ(game.logged("SetAKeyAllInformation(1, 0, 0, 0, 0)"), 3);
    EXPECT_EQ(game.logged("SetAKeyAllInformation(3, 0, 0, 0, 0)"), 3);
    EXPECT_EQ(game.logged(format("SetAKeyAllInformation(2, %d, 1, 0, 1)", raw(wornPiece(EquipPart::Weapon)))), 3);
}

TEST(OneKeyStrengthen, ARefusalLeadsHomeAndALeftPlannerPutsItsPlanBack) {
    Game game;
    game.set("gold 90000");
    const Holdings before = holdings(item::strengthenMaterials);
    openStrengthenPlanner(game);
    game.set("refuse");
    game.tap("TeamEquipAkeyStrTip/btnYes");
    game.until("MainHome");
    EXPECT_TRUE(game.shows("GeneralNoCompleted"));
    EXPECT_TRUE(game.shows(language(5219)));
    EXPECT_EQ(holdings(item::strengthenMaterials), before);

    // A scene that replaces the page takes the planner with it, and its simulation.
    openStrengthenPlanner(game);
    // Guards the last comparison, which would hold trivially if this second opening had planned
    // nothing.
    ASSERT_NE(holdings(item::strengthenMaterials), before);
    game.page(raw(PageId::Home));
    game.wait(0.3);
    EXPECT_EQ(holdings(item::strengthenMaterials), before);
    EXPECT_EQ(game.journal().back(), "SetAKeyAllInformation(1, 0, 0, 0, 0)");
}

TEST(OneKeyStrengthen, WhileThePlanIsOutTouchesWaitAndTheReplyClosesThePlanner) {
    Game game;
    game.set("gold 90000");
    openStrengthenPlanner(game);
    game.set("hold");
    game.tap("TeamEquipAkeyStrTip/btnYes");
    EXPECT_FALSE(game.enabled("TeamEquipAkeyStrTip/btnYes"));
    // A false from tap means that the button did not take the touch, so the plan cannot be
    // cancelled while its request is out.
    EXPECT_FALSE(game.tap("TeamEquipAkeyStrTip/btnNo"));
    game.set("release");
    game.wait(0.5);
    // Closing with No plays this sound, as the next test counts; its absence shows that the reply
    // closed the dialog.
    EXPECT_EQ(game.logged("sound UI_close"), 0);
    EXPECT_FALSE(game.shows("TeamEquipAkeyStrTip"));
    EXPECT_TRUE(game.shows("EquipStrAkeyUpSucce"));
    EXPECT_EQ(game.logged("request SendEquipAKeyStrengthenInfo"), 1);
}

TEST(OneKeyStrengthen, OnceClosingNothingWorksAndFourRowsScrollInAList) {
    Game game;
    for (const char* knob : {"gold 200000", "item 30 40", "item 31 40"}) game.set(knob);
    const Holdings before = holdings(item::strengthenMaterials);
    openStrengthenPlanner(game);
    auto& list = dynamic_cast<ScrollView&>(*game.node("nodeStrAttList").children().front());
    const std::vector<Node*> rows = list.container().children();
    ASSERT_EQ(rows.size(), 4u);
    // Room for the four rows plus one: 36 * 5 = 180. With y counted upwards, row 0 stands at 180 -
    // 36 = 144 and row 3 at 180 - 144 = 36.
    const float height = 36.0f * 5;
    EXPECT_EQ(list.contentSize().height, height);
    EXPECT_EQ(rows[0]->position(), Vec2(115, height - 36));
    EXPECT_EQ(rows[3]->position(), Vec2(115, height - 4 * 36));
    EXPECT_EQ(list.offset().y, list.size().height - height);
    EXPECT_EQ(dynamic_cast<Layout&>(*rows[0]).lastTimeline(), "Str2");

    game.tap("TeamEquipAkeyStrTip/btnNo");
    // No has started the closing, and this Yes follows without a wait, so the dialog may still be
    // there to be touched; it must send nothing.
    game.tap("TeamEquipAkeyStrTip/btnYes");
    game.wait(0.5);
    EXPECT_EQ(game.logged("request SendEquipAKeyStrengthenInfo"), 0);
    EXPECT_EQ(game.logged("sound UI_close"), 1);
    EXPECT_EQ(holdings(item::strengthenMaterials), before);
}

TEST(OneKeyStrengthen, WithNothingSpentTheCostListStaysAsLaidOut) {
    for (const bool spends : {false, true}) {
        Game game;
        game.set(spends ? "gold 200000" : "gold 0");
        for (const char* knob : {"item 30 40", "item 31 40"}) game.set(knob);
        game.page(raw(PageId::Strengthen));
        game.wait(0.3);
        showDialog(CreateTeamEquipAkeyStrTip());
        game.wait(0.3);
        ASSERT_TRUE(game.shows("TeamEquipAkeyStrTip"));
        EXPECT_EQ(game.shows("KeyStrIconList"), spends) << spends;
    }
}

TEST(OneKeyStrengthen, TheCostStripPlacesItsIconsAndArrows) {
    Game game;
    for (const char* knob : {"gold 900000", "item 30 60", "item 31 60", "item 49 30", "item 50 30"}) game.set(knob);
    openStrengthenPlanner(game);
    auto& list = dynamic_cast<ScrollView&>(*game.node("KeyStrIconList/nodeCostList").children().front());
    const std::vector<Node*> icons = list.container().children();
    // With six icons the limit below is -50 * (6 - 5) = -50, so offset 0 lies clear of it. With
    // five it would be 0, and the checks at offset 0 would sit on the edge itself.
    ASSERT_GE(icons.size(), 6u);
    EXPECT_EQ(icons.front()->position(), Vec2(20, 30));
    EXPECT_EQ(icons[1]->position().x - icons[0]->position().x, 40);
    EXPECT_EQ(list.contentSize().width, 40.0f * static_cast<float>(icons.size() + 1));
    Node& right = game.layout("KeyStrIconList").node("nodeRightArrow");
    Node& left = game.layout("KeyStrIconList").node("nodeLeftArrow");
    EXPECT_TRUE(right.visible());
    EXPECT_FALSE(left.visible());

    const float hideAt = -50.0f * static_cast<float>(icons.size() - 5);
    // One point beyond the limit, -51 for six icons, hides the right arrow. The arrows follow the
    // offset on a later frame, hence the frames before the checks.
    list.setOffset({hideAt - 1, 0});
    game.frames(2);
    EXPECT_FALSE(right.visible());
    EXPECT_TRUE(left.visible());
    list.setOffset({0, 0});
    game.frames(2);
    EXPECT_TRUE(right.visible());
    EXPECT_FALSE(left.visible());
}

TEST(OneKeyLevelUp, ARefusedPlanLeadsHomeWithEverythingAsBefore) {
    Game game;
    game.set("gold 900000");
    const Holdings before = holdings(item::expStones);
    openLevelUpPlanner(game);
    ASSERT_TRUE(game.shows("TeamEquipAkeyUpTip"));
    game.set("refuse SendEquipAKeyLevelUpInfo");
    // Keeps the refusal back long enough to see the flag raised while the request is out; the
    // refusal has to lower it again.
    game.set("hold");
    game.tap("TeamEquipAkeyUpTip/btnYes");
    EXPECT_TRUE(globals.IsKeySkillUp);
    game.set("release");
    game.until("MainHome");
    EXPECT_TRUE(game.shows(language(5219)));
    EXPECT_FALSE(globals.IsKeySkillUp);
    EXPECT_EQ(holdings(item::expStones), before);
}

TEST(OneKeyLevelUp, SixPassesFeedTheLargestAffordableStoneAndCancelResetsThePlan) {
    Game game;
    for (const char* knob : {"item 59 4", "item 60 0", "item 61 0", "item 62 0", "item 63 2"}) game.set(knob);
    // Feeding costs ten gold per point of experience. This pays for four stones of item 59 with
    // ten gold over, which does not reach for a stone of item 63.
    game.set(format("gold %d", 10 * kivDocInfo->GetItemExp(59) * 4 + 10));
    game.set("unwear 3");
    const Holdings before = holdings(item::expStones);
    openLevelUpPlanner(game);
    EXPECT_EQ(game.text("labelCandyNum1"), "4/4");
    EXPECT_EQ(game.text("labelCandyNum5"), "0/2");
    EXPECT_EQ(game.text("labelCandyNum2"), "0/0");
    EXPECT_EQ(game.node("TeamEquipAkeyUpTip/labelCandyNum2").color(), (Color{237, 17, 140}));
    EXPECT_TRUE(game.node("TeamEquipAkeyUpTip/spriteShade2").visible());
    EXPECT_EQ(game.logged("SetAKeyAllInformation(1, 0, 0, 0, 0)"), 6);
    EXPECT_EQ(game.logged("SetAKeyAllInformation(3, 0, 0, 0, 0)"), 6);
    EXPECT_EQ(game.logged("SetAKeyAllInformation(2, 0, 0, 59, 1)"), 4);
    EXPECT_EQ(game.logged("SetAKeyAllInformation(2, 0, 0, 63, 1)"), 0);

    // The planning has already logged the call with 1 six times; emptied here, the journal counts
    // just what the cancelling adds.
    game.clearJournal();
    game.tap("pressedTeamEquipAkeyUpTipClose");
    game.wait(0.3);
    EXPECT_EQ(holdings(item::expStones), before);
    EXPECT_EQ(game.logged("SetAKeyAllInformation(0, 0, 0, 0, 0)"), 1);
    EXPECT_EQ(game.logged("SetAKeyAllInformation(1, 0, 0, 0, 0)"), 1);
}

TEST(OneKeyLevelUp, TooLittleGoldForTheCheapestStoneIsRefusedInPlace) {
    Game game;
    game.set("item 59 3");
    game.set(format("gold %d", 10 * kivDocInfo->GetItemExp(59) - 1));
    game.page(raw(PageId::EquipLevelUp));
    showDialog(CreateTeamEquipAkeyUpTip());
    game.wait(0.3);
    game.tap("TeamEquipAkeyUpTip/btnYes");
    EXPECT_TRUE(game.shows("GeneralNoCompleted"));
    EXPECT_EQ(game.logged("request SendEquipAKeyLevelUpInfo"), 0);
    EXPECT_TRUE(game.enabled("TeamEquipAkeyUpTip/btnYes"));
}

TEST(OneKeyLevelUp, ExperienceWithoutALevelShowsNoPopupButTheRedrawnPage) {
    Game game;
    for (const char* knob : {"item 59 1", "item 60 0", "item 61 0", "item 62 0", "item 63 0", "gold 900000"}) {
        game.set(knob);
    }
    openLevelUpPlanner(game);
    game.tap("TeamEquipAkeyUpTip/btnYes");
    game.wait(0.5);
    // One small stone adds experience but no level, so the event is logged and the flag cleared
    // without the success popup.
    EXPECT_EQ(game.logged("event equip_expadd_success_event"), 1);
    EXPECT_FALSE(game.shows("EquipStrUpSucce"));
    EXPECT_FALSE(globals.IsKeySkillUp);
    EXPECT_EQ(game.text("lableCostNum1"), "0");
}

TEST(OneKeyPlanners, NameWhatTheyCostOnlyByTheirIcons) {
    struct Case {
        const char* planner;
        void (*open)(Game&);
        const char* title;
    };
    for (const Case& each : {Case{"TeamEquipAkeyStrTip", openStrengthenPlanner, "planner.strengthenTitle"},
                             Case{"TeamEquipAkeyUpTip", openLevelUpPlanner, "planner.levelUpTitle"}}) {
        Game game;
        each.open(game);
        ASSERT_TRUE(game.shows(each.planner)) << each.planner;
        const Layout& dialog = game.layout(each.planner);
        EXPECT_EQ(captionsOfItsOwn(dialog, dialog.node("panel")), std::vector<std::string>{caption(each.title)})
            << each.planner << ": its title alone";
    }
}

TEST(OneKeyPlanners, APlanThatRaisesNothingClosesUpWhereItsRowsWouldStand) {
    struct Case {
        const char* planner;
        PageId page;
        NodePtr (*create)();
        std::vector<const char*> raising;
    };
    // Opened straight over their pages: the pages' own buttons open no plan that raises nothing.
    const std::vector<Case> cases{
        {"TeamEquipAkeyStrTip",
         PageId::Strengthen,
         CreateTeamEquipAkeyStrTip,
         {"gold 200000", "item 30 40", "item 31 40"}},
        {"TeamEquipAkeyUpTip", PageId::EquipLevelUp, CreateTeamEquipAkeyUpTip, {"gold 900000", "item 63 3"}},
    };
    for (const Case& each : cases) {
        // From the foot of the opening words to the top of Yes.
        std::map<bool, float> reach;
        for (const bool rises : {false, true}) {
            SCOPED_TRACE(format("%s %s", each.planner, rises ? "raising" : "raising nothing"));
            Game game;
            game.set("gold 0");
            if (rises) {
                for (const char* knob : each.raising) game.set(knob);
            }
            game.page(raw(each.page));
            game.wait(0.3);
            showDialog(each.create());
            game.wait(0.3);
            // A failed ASSERT leaves the test at once, so the subtraction below is not reached
            // with an entry missing, which the map would fill in as 0.
            ASSERT_TRUE(game.shows(each.planner));
            EXPECT_EQ(game.shows("rowArea"), rises);
            reach[rises] = game.node("labelTip1").sceneBox().y - game.node("btnYes").sceneBox().top();
        }
        // The 172 points of rows are gone, and nothing else.
        EXPECT_NEAR(reach[true] - reach[false], 172, 16) << each.planner;
    }
}

}  // namespace
}  // namespace kiv
