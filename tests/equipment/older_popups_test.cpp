/*
 * Tests the popups and panels around equipment: the star-up result, the reward list, the
 * comparison of two pieces and the tip, with what each shows and which taps close it. Figures come
 * either from a real star-up done by the core or from getters pinned before the popup is built.
 * The two tests at the end give empty ids to the screens and to the core, and expect empty
 * answers, no request to feed and no gold spent.
 */
#include "client/equipment/older_parts.h"
#include "client/frame/helpers.h"
#include "core/enhancement.h"
#include "driver/registry.h"
#include "support/gear.h"

namespace kiv {
namespace {

// Names are matched by case: "star", "estar" and "Estar" are three separate rows of the same
// popup, each numbered from 1.
int shownOf(const Layout& screen, std::string_view prefix, int size) {
    int shown = 0;
    for (int i = 1; i <= size; ++i) shown += screen.node(format("%s%d", prefix, i)).visible() ? 1 : 0;
    return shown;
}

/// A two-star weapon worn, fully levelled and strengthened, and starred up by the core.
EquipDbid starUpAWeapon(Game& game) {
    for (const char* knob : {"wear 1 2", "worn 1 20 5"}) game.set(knob);
    const EquipDbid dbid = wornPiece(EquipPart::Weapon);
    // The core has to do the star-up first, because the popup asks it for the template the piece
    // had before. The dbid stays the same while the template behind it changes, so the caller can
    // go on using it.
    kivSocket->SendEquipIntensifyStarUp(dbid, EquipUpgrade::StarUp);
    game.wait(0.1);
    return dbid;
}

TEST(StarUpSuccess, ShowsThePieceBeforeAndAfterAndClosesOnATapOfItsPanel) {
    Game game;
    const EquipDbid dbid = starUpAWeapon(game);
    const EquipId before = kivDocInfo->GetBeforeStarEquipId();
    ASSERT_EQ(kivDocInfo->GetLocalEquipStar(before), 2);
    ASSERT_EQ(kivDocInfo->GetEquipStar(dbid), 3);
    showDialog(CreateEquipStarSucce(dbid));
    game.wait(0.5);
    EXPECT_EQ(game.text("labelName1"), kivDocInfo->GetEquipName(before));
    EXPECT_EQ(game.text("labelLevel"), "25") << "a three-star cap of 30, less 5";
    Layout& popup = game.layout("EquipStarSucce");
    // The first two rows show the two stars from before, the third the three stars reached.
    EXPECT_EQ(shownOf(popup, "star", 5), 2);
    EXPECT_EQ(shownOf(popup, "estar", 5), 2);
    EXPECT_EQ(shownOf(popup, "Estar", 5), 3);

    // A tap in the corner misses the panel, so the popup stays and sends no event. The label lies
    // inside the panel, and a tap on it closes the popup and sends the event once.
    game.tap(Vec2{10, 10});
    game.wait(0.3);
    EXPECT_TRUE(game.shows("EquipStarSucce"));
    EXPECT_EQ(game.logged("event Close_Equip_StrUpStar"), 0);
    game.tap("labelLevel");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("EquipStarSucce"));
    EXPECT_EQ(game.logged("event Close_Equip_StrUpStar"), 1);
}

TEST(StarUpSuccess, TheThreeStarRowsFollowTheTableOfGrades) {
    struct Case {
        int grade;
        int star;
        int estar;
        int Estar;
    };
    // Grades 2 and 5 show one star fewer in the first two rows than in the third: 1, 1, 2 and 4,
    // 4, 5. Grade 0 shows one star everywhere, and 7 leaves four in the first row and one in each
    // of the others.
    for (const Case each : {Case{0, 1, 1, 1}, Case{2, 1, 1, 2}, Case{5, 4, 4, 5}, Case{7, 4, 1, 1}}) {
        Game game;
        game.pin<&EquipmentData::GetLocalEquipStar>(each.grade);
        // With no template from before there is no name to write, which the check of the label at
        // the end relies on.
        game.pin<&EnhancementData::GetBeforeStarEquipId>(EquipId{});
        showDialog(CreateEquipStarSucce(gear::betterWeapon));
        game.frames(2);
        Layout& popup = game.layout("EquipStarSucce");
        EXPECT_EQ(shownOf(popup, "star", 5), each.star) << each.grade;
        EXPECT_EQ(shownOf(popup, "estar", 5), each.estar) << each.grade;
        EXPECT_EQ(shownOf(popup, "Estar", 5), each.Estar) << each.grade;
        EXPECT_EQ(popup.label("labelName1").text(), "?") << "without a template before, the layout's own text stays";
    }
}

TEST(StarUpSuccess, TheGainedAttributeShowsItsValueWhateverItsKindAndItsNameForKindsUpToFourteen) {
    struct Case {
        int kind;
        double value;
        const char* shown;
        bool named;
    };
    // Kinds 3 and 14 get a name and 20 gets none, but the value appears for all three. It is not
    // rounded here: 2.5 keeps its fraction, and 40 is written without one.
    for (const Case each : {Case{3, 40, "40", true}, Case{14, 2.5, "2.5", true}, Case{20, 12.5, "12.5", false}}) {
        Game game;
        game.pin<&EquipmentData::GetLocalEquipStar>(3);
        game.pin<&EquipmentData::GetEquipRandomAttribute>(RandomAttrId{7});
        game.pin<&EquipmentData::GetRandomAttributeDetails>(AttrValue{AttrKind{each.kind}, each.value});
        showDialog(CreateEquipStarSucce(gear::betterWeapon));
        game.frames(2);
        Layout& popup = game.layout("EquipStarSucce");
        EXPECT_EQ(popup.label("labelAdd").text(), each.shown) << each.kind;
        // The name is a child added to nodeAtt, so an empty node means that no name was shown.
        EXPECT_EQ(popup.node("nodeAtt").children().empty(), !each.named) << each.kind;
    }
}

TEST(RewardList, FillsALineForEachItemAndGoesOnAnyTap) {
    for (const int count : {0, 1, 3}) {
        Game game;
        RewardLines lines = GetItemInfoByItemInfo({{29, 5}, {59, 12}, {item::gold, 2500}});
        // Cutting one list of three down to the wanted length keeps the first lines the same in
        // each case, and a count of 0 tests an empty list.
        lines.resize(count);
        showDialog(CreateEquipBackReward(lines));
        game.wait(0.5);
        Layout& popup = game.layout("EquipBackReward");
        // Three lines have a timeline of their own; one line and none share get1.
        EXPECT_EQ(popup.lastTimeline(), count == 3 ? "get3" : "get1");
        if (count > 0) EXPECT_EQ(popup.label("lblDetail1").text(), kivDocInfo->GetItemName(29) + "x5");
        // A line without an item must be blanked, or the layout's own text would show.
        EXPECT_EQ(popup.label("lblDetail2").text(), count == 3 ? kivDocInfo->GetItemName(59) + "x12" : "");
        // The corner is enough to close this popup, unlike the star-up result, which wants a tap
        // on its panel.
        game.tap(Vec2{10, 10});
        game.wait(0.3);
        EXPECT_FALSE(game.shows("EquipBackReward"));
    }
}

// The second argument takes the first place: its name is in labelName1 and its stars are the ones
// counted. Grade 9 is held at seven, -1 also shows seven, and 0 shows none.
TEST(TwoPieces, ShowTheSecondPieceFirstAndCountStarsUpToSeven) {
    struct Case {
        int grade;
        int shown;
    };
    for (const Case each : {Case{9, 7}, Case{-1, 7}, Case{0, 0}, Case{4, 4}}) {
        Game game;
        // Capturing by reference works because the case outlives the Game, which is made inside
        // the loop body. Only the second piece's template gets the pinned grade.
        game.pin<&EquipmentData::GetLocalEquipStar>([&](EquipId id) -> std::optional<int> {
            return id == kivDocInfo->GetEquipIdByDbid(gear::betterWeapon) ? std::optional(each.grade) : std::nullopt;
        });
        // Strengthen level 0 for the worn weapon must hide its frame, which is number 2 because
        // the first argument takes the second place.
        game.pin<&EquipmentData::GetEquipIntensify>([](EquipDbid dbid) -> std::optional<int> {
            return dbid == gear::wornWeapon ? std::optional(0) : std::nullopt;
        });
        showWidget(CreateKeyEquip(gear::wornWeapon, gear::betterWeapon));
        game.frames(2);
        Layout& panel = game.layout("KeyEquip");
        EXPECT_EQ(shownOf(panel, "EquipStar", 7), each.shown) << each.grade;
        EXPECT_EQ(panel.label("labelName1").text(),
                  kivDocInfo->GetEquipName(kivDocInfo->GetEquipIdByDbid(gear::betterWeapon)));
        EXPECT_TRUE(panel.node("IntensifyFrame1").visible());
        EXPECT_FALSE(panel.node("IntensifyFrame2").visible());
    }
}

TEST(TwoPieces, ATapOpensThePiecesTipAndADragDoesNot) {
    Game game;
    showWidget(CreateKeyEquip(gear::wornWeapon, gear::weakerWeapon));
    game.frames(2);
    const Vec2 icon = game.node("nodeIcon2").sceneBox().center();
    // The drag starts and ends at equal distances from the icon's centre and passes over it, so a
    // movement across the icon must not count as a tap.
    game.drag(icon + Vec2{-30, 0}, icon + Vec2{30, 0});
    game.wait(0.3);
    EXPECT_FALSE(game.shows("EquipTips"));

    // The panel's tap needs no more than a still finger, whatever a list elsewhere left in the drag flag.
    globals.IsEquipFastMove = true;
    game.tap(icon);
    game.wait(0.4);
    // Stops the test here if no tip opened, as the next check reads a label inside it.
    ASSERT_TRUE(game.shows("EquipTips"));
    EXPECT_EQ(game.text("EquipTips/labelName"),
              kivDocInfo->GetEquipName(kivDocInfo->GetEquipIdByDbid(gear::wornWeapon)));
    game.tap(Vec2{10, 10});
    game.wait(0.4);
    EXPECT_FALSE(game.shows("EquipTips"));
}

TEST(EquipTip, ShowsTheNamesOfUpToFourAttributesOrTheHint) {
    Game game;
    // Only the weaker weapon has attributes, three of them; any other piece has 0, which the
    // second half of the test needs for the hint.
    game.pin<&EquipmentData::GetRandomAttributeAmount>([](EquipDbid dbid) -> std::optional<int> {
        return dbid == gear::weakerWeapon ? std::optional(3) : std::optional(0);
    });
    game.pin<&EquipmentData::GetEquipRandomAttribute>([](EquipDbid, int index) -> std::optional<RandomAttrId> {
        // The index counts from 0 and the nodes from 1, so the id of 0 at index 1 empties
        // nodeAtt2. The places around it stay filled, and nodeAtt4 is empty because there are only
        // three attributes.
        return index == 1 ? std::optional<RandomAttrId>(0) : std::nullopt;
    });
    showDialog(createEquipTips(gear::weakerWeapon, kivDocInfo->GetEquipIdByDbid(gear::weakerWeapon)));
    game.wait(0.4);
    Layout& tip = game.layout("EquipTips");
    EXPECT_FALSE(tip.node("labelTip").visible());
    EXPECT_EQ(tip.node("nodeAtt1").children().size(), 1u);
    EXPECT_TRUE(tip.node("nodeAtt2").children().empty()) << "an id of 0 leaves its place empty";
    EXPECT_EQ(tip.node("nodeAtt3").children().size(), 1u);
    EXPECT_TRUE(tip.node("nodeAtt4").children().empty());
    EXPECT_EQ(tip.label("labelTrrNum").text(),
              format("%d", floored(kivDocInfo->GetEquipMainAttribute(gear::weakerWeapon).value)));

    // The button is checked by its click sound alone, which must be logged exactly once.
    game.tap("btnGet");
    game.wait(0.3);
    EXPECT_EQ(game.logged("sound UI_click_pop"), 1);

    showDialog(createEquipTips(gear::wornWeapon, kivDocInfo->GetEquipIdByDbid(gear::wornWeapon)));
    game.wait(0.4);
    // This piece is pinned to 0 attributes, so the hint takes the place of the names.
    EXPECT_TRUE(game.layout("EquipTips").node("labelTip").visible());
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

// Builds each card, popup and screen with empty ids, which must come up without a piece to read
// from. Then it taps whatever buttons they offer and checks that nothing was paid.
TEST(OlderScreens, APieceThatIsNotThereShowsEmptyAndRefusesOrSendsNothingThatPays) {
    Game game;
    // Read before anything is shown, so that a payment at any later step would show up in the
    // final comparison.
    const std::int64_t gold = kivDocInfo->GetAccountGold();
    showWidgets(CreateEquipment({}, {}), CreateUnEquipment({}, {}), CreateKeyEquip({}, {}),
                CreateEquipmentUp({}, FodderLook::Plain).node);
    showDialog(CreateEquipStarSucce({}));
    showDialog(createEquipTips({}, {}));
    game.wait(0.5);
    for (const OlderEnhanceMode mode :
         {OlderEnhanceMode::Level, OlderEnhanceMode::Strengthen, OlderEnhanceMode::Star}) {
        director().replaceScene(sceneAround(CreateEquipmentStr(mode, {})));
        game.wait(0.2);
        for (const char* button : {"btnLevelUp", "btnIntensify", "btnStarUp"}) {
            // Not every mode has to show all three buttons, so only those on screen are tapped.
            if (game.shows(button)) game.tap(button);
        }
    }
    director().replaceScene(sceneAround(CreateEquipmentStrUp({})));
    game.wait(0.2);
    game.tap("btnUpAdd");
    game.wait(0.3);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);
    EXPECT_EQ(game.logged("request SendEquipLevelUpInfo"), 0);
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

TEST(OlderScreens, TheCoreAnswersNothingForNoPieceAndNoTemplate) {
    Game game;
    EXPECT_EQ(kivDocInfo->GetEquipExp({}), 0);
    // A y of 0 is how the core says that a piece has no star-up ahead. The checks below expect it
    // for the tutorial's template and for the worn weapon too.
    EXPECT_EQ(kivDocInfo->GetStarUpId({}).y, 0);
    EXPECT_EQ(kivDocInfo->GetStarUpId(EquipId(9988)).y, 0) << "the tutorial's pieces do not rise";
    EXPECT_EQ(kivDocInfo->GetEquipStarUpLevel(EquipPart::None, 2), 0);
    EXPECT_EQ(kivDocInfo->GetEquipStarUpIntensify(EquipPart::Weapon, 0), 0);
    EXPECT_EQ(kivDocInfo->GetBeforeStarEquipId(), EquipId{});
    // The list is still empty, so both a negative index and the first one lie outside it and must
    // give an empty dbid. This has to be asked before anything is appended.
    EXPECT_EQ(kivDocInfo->GetEquipChooseListDbid(-1), EquipDbid{});
    EXPECT_EQ(kivDocInfo->GetEquipChooseListDbid(0), EquipDbid{});
    // An empty dbid is dropped on appending; otherwise it would count as a chosen piece.
    kivDocInfo->SetEquipChooseList(EquipDbid{}, ExpListOp::Append);
    EXPECT_EQ(kivDocInfo->GetEquipChooseListAmount(), 0);
    kivDocInfo->SetEquipChooseList(gear::weakerWeapon, ExpListOp::Append);
    kivDocInfo->SetEquipChooseList(gear::weakerWeapon, ExpListOp::Append);
    EXPECT_EQ(kivDocInfo->GetEquipChooseListAmount(), 1) << "a piece is chosen once";
    EXPECT_EQ(kivDocInfo->GetStarUpId(kivDocInfo->GetEquipIdByDbid(gear::wornWeapon)).y, 0) << "no star-up past five";
}

}  // namespace
}  // namespace kiv
