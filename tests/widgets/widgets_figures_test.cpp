/*
 * Pins down figures of the widgets that are easy to change by accident: layers, positions, scales,
 * touch areas and colours. Most tests build one widget, or open it on a screen, and compare named
 * nodes with stated numbers through a shared check. Where a value depends on the player or an
 * item, the getter behind it is pinned to a fixed result, so the figure follows from the test
 * alone. The numbers are written out here on purpose instead of being read from the code under
 * test, except where a shift from the layout is meant.
 */
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/icons.h"
#include "client/widgets/item_dialogs.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/power_change.h"
#include "client/widgets/toasts.h"
#include "client/widgets/yes_no_box.h"
#include "engine/render/fonts.h"
#include "engine/runtime.h"
#include "support/figures.h"

namespace kiv {
namespace {

TEST(WidgetsFigures, ToastsAndBoxesStandAtTheirStatedLayers) {
    struct Case {
        const char* name;
        std::function<void()> show;
        const char* layout;
        std::initializer_list<Figure> figures;
    };
    // The first three cases show the same layout by three different calls, and the layer is what
    // tells them apart: 99999, that much above the dialogs, or level with the dialogs. A toast
    // raised by the wrong call would look the same but could lie under another widget.
    const Case cases[] = {
        {"module toast",
         [] { createGeneralNoCompleted2(NoCompletedCode::BagFull); },
         "GeneralNoCompleted",
         {{"GeneralNoCompleted", "z", 99999}, {"GeneralNoCompleted", "x", 160}, {"GeneralNoCompleted", "y", 284}}},
        {"screen toast",
         [] { ShowNoCompleted(NoCompletedCode::BagFull); },
         "GeneralNoCompleted",
         {{"GeneralNoCompleted", "z", DlgLayerZ + 99999}}},
        {"stage toast",
         [] { showStageToast(StageNoCompletedCode::SevenStagePreviousFirst); },
         "GeneralNoCompleted",
         {{"GeneralNoCompleted", "z", DlgLayerZ}}},
        {"yes/no box",
         [] { createGeneralTipsYesNo("Leave?", {}); },
         "GeneralTipsYesNo",
         {{"GeneralTipsYesNo", "z", 999}}},
        {"error box",
         [] { CreateGeneralErrorTips("lost"); },
         "GeneralErrorTips",
         {{"GeneralErrorTips", "z", 100000}, {"GeneralErrorTips", "tag", 99999}}},
        {"floating text",
         [] { createGeneralTextTips("Saved"); },
         "GeneralTextTips",
         {{"GeneralTextTips", "z", 99999999},
          {"GeneralTextTips", "x", 160},
          {"GeneralTextTips", "anchorX", 0.5},
          {"GeneralTextTips", "anchorY", 0.5}}},
    };
    for (const Case& c : cases) {
        Game game;
        c.show();
        // Not every widget is on the scene as soon as its call returns, so the check allows up to
        // a second for it to appear.
        game.until(c.layout, 1);
        checkFigures(game, c.name, c.figures);
    }
}

TEST(WidgetsFigures, AFloatingTextRisesFiftyPointsInASecond) {
    Game game;
    createGeneralTextTips("Saved");
    game.until("Saved", 1);
    const Node& line = game.node("GeneralTextTips");
    const float start = line.position().y;
    game.wait(0.5);
    // Half a second at fifty points a second gives 25. The tolerance covers the frames by which
    // the wait can miss the exact moment.
    EXPECT_NEAR(line.position().y - start, 25, 1.5);
}

TEST(WidgetsFigures, TheErrorLineFollowsItsPrefixDirectlyInAFaceThatHasIt) {
    Game game;
    CreateGeneralErrorTips("lost");
    EXPECT_EQ(game.text("lblError"), "[内部测试提示框]lost");
    // Checks each character of the prefix by itself. A font without one of them would draw a
    // substitute, and the text comparison above would not notice.
    for (const char32_t code : std::u32string_view(U"内部测试提示框")) {
        const Fonts::Metrics& drawn = runtime().fonts().metrics(code, false);
        EXPECT_EQ(drawn.face, Fonts::Face::Wide) << static_cast<int>(code);
        EXPECT_EQ(drawn.code, code) << "drawn as itself, not as a stand-in";
    }
}

TEST(WidgetsFigures, ThePowerCardHoldsItsEmblemAsStated) {
    Game game;
    for (const CardSide side : {CardSide::Left, CardSide::Right}) {
        auto card = CreateGeneralAtk(side, RoleId::Archer);
        // The two sides are separate sets of nodes, the right one with names ending in 1, and both
        // must carry the same figures.
        const char* holder = side == CardSide::Left ? "nodePvPLevel" : "nodePvPLevel1";
        const char* level = side == CardSide::Left ? "labelLevelTip" : "labelLevelTip1";
        const char* name = side == CardSide::Left ? "playerName" : "playerName1";
        checkFigures(dynamic_cast<Layout&>(*card), holder,
                     {{holder, "turnX", 90},
                      {holder, "globalZ", -120},
                      {holder, "camera", 7},
                      {holder, "model.scale", 4},
                      {level, "camera", 2},
                      {name, "camera", 2},
                      {name, "outline", 1}});
    }
}

TEST(WidgetsFigures, ThePowerDigitsMoveHalfADigitForEachOneMissing) {
    Game game;
    // Read from the untouched layout, so that the test states only the shift and not the place.
    const float laidOut = Layout("GeneralAtkUpNumber").node("nodeBLUE").position().x;
    // The layout has room for six digits, and each missing one moves the row by 9.5: for 9 that is
    // 5 x 9.5 = 47.5, for 12345 it is 9.5. Six digits stay in place, and seven do not push the row
    // the other way.
    for (const auto& [power, shift] : {std::pair{9, 47.5}, {12345, 9.5}, {123456, 0.0}, {1234567, 0.0}}) {
        game.pin<&PlayerInfo::getBattleAbility>(power);
        auto number = CreateGeneralAtkUpNumber(PowerColour::Blue, 0);
        checkFigures(dynamic_cast<Layout&>(*number), std::to_string(power), {{"nodeBLUE", "x", laidOut - shift}});
    }
}

TEST(WidgetsFigures, IconsTakeTapsAboveEverythingInTheirStatedArea) {
    Game game;
    constexpr ItemId ironOre = 30;
    const NodePtr drop = CreateDropIcon(itemDescriptor(ironOre));
    const NodePtr pack = CreatePackIcon(ItemDbid(7), ironOre, 3, {}, ItemTipsMode::Info);
    // Both icons must offer the same touch area, above their other nodes, with the item's number
    // as its tag.
    for (const auto& [icon, area] : {std::pair{drop.get(), "btnDropIconClicked"}, {pack.get(), "btnPackIconClicked"}}) {
        checkFigures(dynamic_cast<const Layout&>(*icon), area,
                     {{area, "z", 999}, {area, "width", 58}, {area, "height", 58}, {area, "tag", ironOre}});
    }
    EXPECT_EQ(dynamic_cast<const Layout&>(*pack).node("btnPackIconClicked").name(), "7,2")
        << "the stack and the tips mode";

    // For a partner card the holder keeps its scale of 1, and picture, background and frame are
    // each reduced to 0.87 inside their holders.
    constexpr ItemId partnerCard = 412;
    const NodePtr card = CreateDropIcon(itemDescriptor(partnerCard));
    checkFigures(dynamic_cast<const Layout&>(*card), "partner card",
                 {{"nodeIcon", "scale", 1},
                  {"nodeIcon", "child.scale", 0.87},
                  {"nodeDorpIconBg", "child.scale", 0.87},
                  {"nodeDorpIconFrame", "child.scale", 0.87}});
}

TEST(WidgetsFigures, TheSourceListLiesOverItsHolder) {
    Game game;
    game.open("widgets/TeamPartnerGetWay");
    // The list is a child of the holder node, and this is its layer within that holder.
    checkFigures(game, "item sources", {{"TeamPartnerGetWay/nodeList", "child.z", 100}});
}

TEST(WidgetsFigures, TheAttributeHelpPlacesItsSectionsAsStated) {
    Game game;
    showDialog(createIconDetails());
    game.wait(0.5);
    const auto& view = dynamic_cast<const ScrollView&>(*game.node("nodeList").children().at(0));
    // The sections below are placed by hand within this content, so its size, the starting offset
    // and the three positions have to be changed together.
    EXPECT_EQ(view.contentSize(), (Size{200, 480}));
    EXPECT_EQ(view.offset(), (Vec2{0, -200}));
    const std::vector<Node*> sections = view.container().children();
    ASSERT_EQ(sections.size(), 3u);
    const Vec2 stated[] = {{100, 430}, {100, 250}, {100, 120}};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(sections[i]->position(), stated[i]) << "section " << i + 1;
        // Each section keeps clear of the next one and of the content's edges.
        const Node& section = *sections[i];
        // A node's position is where its anchor lies, so the left and bottom edges are found by
        // taking off the anchor's share of the size.
        const float left = section.position().x - section.anchor().x * section.size().width;
        const float bottom = section.position().y - section.anchor().y * section.size().height;
        EXPECT_GE(left, 0) << "section " << i + 1;
        EXPECT_LE(left + section.size().width, 200) << "section " << i + 1;
        EXPECT_LE(bottom + section.size().height, 480) << "section " << i + 1;
        // The bottom of a section may not go below the position of the next: the first must end at
        // 250 or higher, the second at 120. The last one only has to stay above 0.
        EXPECT_GE(bottom, i + 1 < sections.size() ? stated[i + 1].y : 0) << "section " << i + 1;
    }
    EXPECT_TRUE(game.shows(language(5404)));
}

TEST(WidgetsFigures, NamedColoursHold) {
    Game game;
    // 120 of 100 puts the stamina above its cap, which is the case that has a colour of its own.
    game.pin<&ItemData::GetAccountEnergy>(Pair{120, 100});
    const NodePtr bar = CreateTopAttribute();
    const Layout& top = dynamic_cast<const Layout&>(*bar);
    EXPECT_EQ(top.node("labelEnergyNum1").color(), (Color{37, 206, 255})) << "stamina above its cap";
    EXPECT_EQ(top.label("labelEnergyNum2").text(), "/100");

    constexpr ItemId ironOre = 30;
    // Grades 2 to 7 each have their own colour. The grades just outside, 1 and 8, must come out
    // black.
    const std::pair<int, Color> grades[] = {{2, {55, 255, 0}},   {3, {17, 224, 255}}, {4, {170, 132, 255}},
                                            {5, {252, 20, 255}}, {6, {255, 255, 0}},  {7, {252, 126, 22}},
                                            {1, {0, 0, 0}},      {8, {0, 0, 0}}};
    for (const auto& [grade, colour] : grades) {
        // Pinning the grade lets one item stand for all of them; the popup is then created anew,
        // since it colours the name as it is built.
        game.pin<&ItemData::GetItemColour>(grade);
        const NodePtr popup = CreateTeamPartnerGetWay(ironOre);
        EXPECT_EQ(dynamic_cast<const Layout&>(*popup).node("labelItemName").color(), colour) << "grade " << grade;
    }
}

}  // namespace
}  // namespace kiv
