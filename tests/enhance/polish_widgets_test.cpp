/*
 * Builds the widgets and popups of equipment polishing, plus three help popups, and reads back
 * what they draw. A test starts a Game, puts it in a state with text commands such as
 * "polish-pending", shows a widget through its factory function and looks up its parts by outlet
 * name. Expected figures mostly come from kivDocInfo, the same data the widgets present, so the
 * two are compared instead of fixed numbers. Time matters: frames() and wait() must run before
 * checks on touches, closings and replies.
 */
#include "client/enhance/polish_widgets.h"
#include "client/enhance/enhance.h"
#include "client/enhance/enhanced_piece.h"
#include "support/captions.h"
#include "support/gear.h"

namespace kiv {
namespace {

// The cast is unchecked, so pass only widgets whose root node is a Layout.
Layout& shown(NodePtr widget) { return static_cast<Layout&>(showDialog(std::move(widget))); }

TEST(PolishAttribute, TheBarIsFullAtItsMaximumAndTheValueStaysBare) {
    Game game;
    struct Case {
        double value;
        double barMax;
        bool lit;
        const char* timeline;
        float percent;  ///< -1 for the full bar.
    };
    // The percentage is value / barMax: 30 of 120 gives 25. At 120 of 120, and also at 130 of 120,
    // the bar counts as full, so an overshoot never becomes a percentage above 100. The lit flag
    // only adds "Light" to the timeline's name.
    for (const Case& row : {Case{30, 120, false, "Normal", 25}, Case{30, 120, true, "NormalLight", 25},
                            Case{120, 120, false, "Full", -1}, Case{130, 120, true, "FullLight", -1}}) {
        Layout& widget = shown(CreatePolishAttribute(AttrKind::Crit, row.value, row.barMax, row.lit));
        EXPECT_EQ(widget.lastTimeline(), row.timeline);
        EXPECT_EQ(widget.label("txtExp").text(), format("%d", static_cast<int>(row.value))) << "no percent sign";
        // Exactly one of the two bars is visible: spriteBar when full, nodeBar while partly
        // filled.
        EXPECT_EQ(widget.node("spriteBar").visible(), row.percent < 0);
        EXPECT_EQ(widget.node("nodeBar").visible(), row.percent >= 0);
        if (row.percent >= 0) {
            EXPECT_FLOAT_EQ(static_cast<ProgressBar&>(*widget.node("nodeBar").children().at(0)).percent(), row.percent);
        }
        widget.remove();
    }
    // Hit points keep their fraction, and a large value is written out in full. A plain "%g" would
    // turn this one into 1.23457e+07.
    Layout& fraction = shown(CreatePolishAttribute(AttrKind::Hp, 12345678.5, 20000000));
    EXPECT_EQ(fraction.label("txtExp").text(), "12345678.5");
    // The last argument hides the value: although 30 is passed, the label stays empty and the
    // timeline is neither "Normal" nor "Full".
    Layout& sealed = shown(CreatePolishAttribute(AttrKind::Crit, 30, 120, false, true));
    EXPECT_EQ(sealed.lastTimeline(), "other");
    EXPECT_EQ(sealed.label("txtExp").text(), "");
}

/// The holders that a set of rows fills, in order.
std::vector<std::string> filledHolders(const Layout& widget, std::string_view family, int places) {
    // Holder names are the family plus a number from 1, so "nodeEven" with 6 places checks
    // nodeEven1 to nodeEven6. A holder counts as filled once it has a child.
    std::vector<std::string> filled;
    for (int place = 1; place <= places; ++place) {
        const std::string holder = format("%s%d", family, place);
        if (widget.node(holder).childCount() > 0) filled.push_back(holder);
    }
    return filled;
}

TEST(PolishComparison, RowsStandCentredInTheHoldersOfTheirOwnCount) {
    Game game;
    const EquipDbid weapon = gear::wornWeapon;
    game.set(format("polish-pending %d", weapon));
    const int count = kivDocInfo->GetRandomAttributeAmount(weapon);
    // The holders named below fit four rows only, so another count must stop the test here.
    ASSERT_EQ(count, 4);
    Layout& change = shown(CreateTeamEquipPolishAttChange(weapon, PolishChangeMode::Pending));
    EXPECT_EQ(change.lastTimeline(), "attribute6");
    // Four rows in six places leave (6 - 4) / 2 = 1 place free at either end, hence places 2 to 5.
    const std::vector<std::string> middle{"2", "3", "4", "5"};
    const auto named = [&](std::string_view family) {
        std::vector<std::string> names;
        for (const std::string& place : middle) names.push_back(format("%s%s", family, place));
        return names;
    };
    EXPECT_EQ(filledHolders(change, "nodeEven", 6), named("nodeEven"));
    EXPECT_EQ(filledHolders(change, "nodeEvenNew", 6), named("nodeEvenNew"));
    // An even count leaves the whole odd family unused.
    EXPECT_TRUE(filledHolders(change, "nodeSingular", 5).empty());
    // Place 3 lies within the filled places 2 to 5, so its first child exists.
    const auto& waiting = static_cast<Layout&>(*change.node("nodeEvenNew3").children().at(0));
    EXPECT_TRUE(waiting.lastTimeline().ends_with("Light")) << "the waiting rows are lit";
}

TEST(PolishComparison, ThePowerChangeIsBlueUnlessItFalls) {
    Game game;
    const EquipDbid weapon = gear::wornWeapon;
    game.set(format("polish-pending %d", weapon));
    const double now = kivDocInfo->GetEquipAbility(weapon);
    const double offered = kivDocInfo->GetEquipOtherAbility(weapon);
    Layout& change = shown(CreateTeamEquipPolishAttrATK(weapon));
    // Equal power counts as a gain, so the blue side shows a difference of 0.
    const bool gain = now <= offered;
    EXPECT_EQ(change.lastTimeline(), gain ? "BlueLight" : "redLight");
    // The figure is the size of the change, rounded down, without a sign. With 100 now and 112.7
    // offered it is 12; the other way round it is also 12, and only the separate sign differs.
    const std::string figure = format("%d", static_cast<int>(std::floor(gain ? offered - now : now - offered)));
    for (const char* outlet : gain ? std::array{"labelAbilityBlue1", "labelAbilityBlue2"}
                                   : std::array{"labelAbilityRed1", "labelAbilityRed2"}) {
        EXPECT_EQ(change.label(outlet).text(), figure) << outlet;
    }
    game.frames(1);
    // The falling sign is the typographic minus, not the ASCII hyphen, so the two must not be
    // swapped.
    EXPECT_EQ(captionsOfItsOwn(change), std::vector<std::string>{gain ? "+" : "−"}) << "its sign, and no caption";
}

TEST(PolishComparison, ThePreviewRollsWithoutChangingTheNextReroll) {
    // A new Game for each call gives both runs the same starting state. Their offers can then
    // differ only through the time spent on the preview, which must not use up the random draws of
    // the reroll.
    const auto rerollWith = [](double previewSeconds) {
        Game game;
        const EquipDbid weapon = gear::wornWeapon;
        const EnhancedPiece piece(weapon);
        // In the cost pair, x is the item to hold. Five of it and ample gold make sure that the
        // reroll is not turned down for its price.
        game.set(format("item %d 5",
                        kivDocInfo->GetEquipIdentifyCost(piece.star, piece.part, PolishCost::RerollMaterial).x));
        game.set("gold 500000");
        game.page(raw(PageId::Polish));
        const std::string before = game.text("TeamEquipPolishAttChange/nodeEvenNew1");
        game.wait(previewSeconds);
        if (previewSeconds > 1) EXPECT_NE(game.text("TeamEquipPolishAttChange"), before);
        kivSocket->SendEquipPolishInfo(weapon, PolishOp::Reroll);
        // The reply needs a few frames before the offered attributes can be read.
        game.frames(3);
        std::vector<RandomAttrId> offered;
        for (int i = 0; i < kivDocInfo->GetOtherRandomAttributeAmount(weapon); ++i) {
            offered.push_back(kivDocInfo->GetEquipOtherRandomAttribute(weapon, i));
        }
        return offered;
    };
    const auto quick = rerollWith(0);
    // Two empty lists would also be equal, so the comparison below proves something only if the
    // first run got an offer.
    EXPECT_FALSE(quick.empty());
    EXPECT_EQ(rerollWith(3), quick);
}

TEST(PolishSuccess, EveryTouchAfterItsFirstMomentClosesItAndSaysSo) {
    Game game;
    const EquipDbid weapon = gear::wornWeapon;
    // A finger already tapping as it appears does not close it unseen: its bounce is dropped.
    director().touchDown({10, 10});
    director().touchUp({10, 10});
    game.frames(1);
    showDialog(CreateTeamEquipPolishSucce(weapon));
    game.frames(1);
    const std::string rows = format("%d", kivDocInfo->GetRandomAttributeAmount(weapon));
    // The timeline is named after the number of rows, "4" for four attributes.
    EXPECT_EQ(game.layout("TeamEquipPolishSuccessAtt").lastTimeline(), rows);
    // This tap comes one frame after the popup appeared, which is still too early: nothing is
    // logged and the popup stays.
    director().touchDown({10, 10});
    director().touchUp({10, 10});
    game.frames(1);
    EXPECT_EQ(game.logged("Close_Polish_Success"), 0);
    EXPECT_TRUE(game.shows("TeamEquipPolishSucce"));
    game.wait(0.2);
    // The first touch starts the closing, but the popup goes on listening while it fades. Both
    // touches are therefore logged, giving a count of 2.
    for (int touch = 0; touch < 2; ++touch) {
        director().touchDown({10, 10});
        director().touchUp({10, 10});
    }
    game.frames(1);
    EXPECT_EQ(game.logged("Close_Polish_Success"), 2);
    game.wait(0.3);
    EXPECT_FALSE(game.shows("TeamEquipPolishSucce"));
}

TEST(PolishExchange, TheLayerGoesWhenTheResultIsSettled) {
    Game game;
    const EquipDbid weapon = gear::wornWeapon;
    game.set(format("polish-pending %d", weapon));
    showDialog(CreateTeamPolishExchangeLayer(weapon));
    game.wait(0.3);
    EXPECT_TRUE(game.shows("TeamPolishExchange/TeamEquipPolishReplace"));
    // Cancelling settles the pending offer: the layer closes and the offered attributes are gone
    // from the data as well.
    game.tap("btnCancel");
    game.frames(3);
    EXPECT_FALSE(game.shows("TeamPolishExchange"));
    EXPECT_EQ(kivDocInfo->GetOtherRandomAttributeAmount(weapon), 0);
}

TEST(HelpPopups, ListTheirRowsFromTheTopOfTheContent) {
    Game game;
    struct Case {
        NodePtr (*open)();
        const char* layout;
        std::size_t rows;
        const char* close;
        // Zero means that the popup is gone one frame after the tap; a positive value means that
        // it is still fading then.
        double closingSeconds;
    };
    for (const Case& help :
         {Case{CreateTeamEquipStrTips, "TeamEquipStrTips", 20, "pressedTeamEquipStrTipsClose", 0},
          Case{createPolishDetailsTips, "PolishDetailsTips", 12, "pressedPolishDetailsTipsClose", 0.2}}) {
        showDialog(help.open());
        game.wait(0.3);
        auto& list = static_cast<ScrollView&>(*game.layout(help.layout).node("nodeList").children().at(0));
        // Rows are 50 high, so 20 rows make a content of 1000 and 12 rows one of 600.
        const float height = 50 * static_cast<float>(help.rows);
        EXPECT_EQ(list.contentSize().height, height);
        EXPECT_EQ(list.size(), game.layout(help.layout).node("nodeList").size());
        const std::vector<Node*> rows = list.container().children();
        ASSERT_EQ(rows.size(), help.rows);
        // Positions count up from the bottom of the content. For 20 rows the first stands at 1000
        // - 90 = 910 and the last at 910 - 19 * 50 = -40; for 12 rows they are 510 and again -40.
        EXPECT_EQ(rows.front()->position(), Vec2(95, height - 90));
        EXPECT_EQ(rows.back()->position(), Vec2(95, -40));
        EXPECT_EQ(list.offset(), list.clamped({0, list.size().height - height})) << "it starts at the top";

        game.tap(Vec2(4, 4));
        EXPECT_TRUE(game.shows(help.layout)) << "a touch beside the panel reaches nothing beneath";
        game.tap(help.close);
        game.frames(1);
        EXPECT_EQ(game.shows(help.layout), help.closingSeconds > 0);
        game.wait(0.3);
        EXPECT_FALSE(game.shows(help.layout));
    }
}

TEST(HelpPopups, ASecondTapOnThePolishHelpsCloseFadesAndSoundsAgain) {
    Game game;
    showDialog(createPolishDetailsTips());
    game.wait(0.3);
    // Clearing the journal leaves only the sounds of the two taps to be counted.
    game.clearJournal();
    // The handle turns false once the popup is destroyed, so it can be tested where a plain
    // reference would dangle.
    const Handle<Layout> help(&game.layout("PolishDetailsTips"));
    game.doubleTap(game.node("pressedPolishDetailsTipsClose"), 6);
    EXPECT_EQ(game.logged("sound UI_close"), 2);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->lastTimeline(), "DisApproach");
    // The fade ends by the time of the first tap. Had the second tap restarted it, the popup would
    // still be here after this short wait.
    game.wait(0.1);
    EXPECT_FALSE(help) << "the first tap's time counts";
}

TEST(HelpPopups, ARowShowsItsItemInTheColourOfItsQuality) {
    Game game;
    struct Case {
        int key;
        ItemId item;
        std::string tip;
        Color colour;
    };
    // A row's key is not always its item. Keys 1 and 9 lead to items 74 higher and texts 12013 +
    // key; keys 10 and 12 lead to items 85 higher and texts 12032 + key. Keys 53 and 74 are the
    // items themselves and take the item's own description.
    for (const Case& row : {Case{1, 75, language(12014), {55, 255, 0}}, Case{9, 83, language(12022), {255, 255, 0}},
                            Case{10, 95, language(12042), {255, 255, 0}}, Case{12, 97, language(12044), {255, 126, 22}},
                            Case{53, 53, kivDocInfo->GetItemDescrible(53), {255, 20, 255}},
                            Case{74, 74, kivDocInfo->GetItemDescrible(74), {255, 20, 255}}}) {
        Layout& widget = shown(CreatePolishDetailsTipsAttribute(row.key));
        EXPECT_EQ(widget.lastTimeline(), "sun3");
        EXPECT_EQ(widget.label("labelName").text(), kivDocInfo->GetItemName(row.item)) << row.key;
        EXPECT_EQ(widget.label("labelName").color(), row.colour) << row.key;
        EXPECT_EQ(widget.label("labelTips").text(), row.tip) << row.key;
        EXPECT_EQ(widget.node("nodeItem").childCount(), 1) << row.key;
        widget.remove();
    }
    Layout& unknown = shown(CreatePolishDetailsTipsAttribute(99999));
    // An unknown key still yields a widget, with a black name. The extra parentheses keep the
    // macro from splitting the colour at its commas.
    EXPECT_EQ(unknown.label("labelName").color(), (Color{0, 0, 0}));
}

TEST(HelpPopups, TheLevelUpHelpShowsItsFiveRows) {
    Game game;
    game.page(raw(PageId::EquipLevelUp));
    game.tap("pressedTeamEquipUpQuestion");
    game.wait(0.3);
    Layout& help = game.layout("TeamEquipUpTips");
    for (int row = 1; row <= 5; ++row) {
        // Row 3, for example, takes its name from text 11003 and its tip from text 12003.
        EXPECT_EQ(help.label(format("labelName%d", row)).text(), language(11000 + row));
        EXPECT_EQ(help.label(format("labelTips%d", row)).text(), language(12000 + row));
    }
    game.tap("pressedTeamEquipUpTipsClose");
    game.frames(1);
    EXPECT_FALSE(game.shows("TeamEquipUpTips"));

    game.page(raw(PageId::Strengthen));
    game.tap("pressedTeamEquipStrQuestion");
    EXPECT_TRUE(game.shows("TeamEquipStrTips"));
}

}  // namespace
}  // namespace kiv
