/*
 * Builds item and equipment icons, the currency bar and the mail box icon, and checks what they
 * draw and what a tap on them opens. Most tap tests put the widget at the canvas centre on a new
 * touch-swallowing layer and then tap that point, so a widget placed later lies over the earlier
 * ones. Data comes from scripted commands or from pinned getters and must be in place before an
 * icon is built, while dispatched events bring widgets already on show up to date.
 */
#include "client/widgets/icons.h"

#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/toasts.h"
#include "support/game.h"

namespace kiv {
namespace {

/// Shows one widget over a layer that keeps its touches from the page.
Node& place(NodePtr widget) {
    // Each call opens another layer. The centre is converted into the layer's own space, because a
    // node's position is relative to its parent.
    Node& stage = showDialog(createTouchSwallowLayer());
    Node& placed = stage.add(std::move(widget));
    placed.setPosition(stage.fromScene(canvasCenter));
    return placed;
}

EquipId weaponOfSet(int set) { return kivDocInfo->GetEquipRecommendUid(set, RoleId::Warrior, 1); }

// Four attempts that must stay silent share one check: a currency, an item marked untouchable, a
// drag of 12 points, and a tap while the fast-move flag is set. The tips would stay open, so a
// single look at the end covers all four.
TEST(DropIcon, OpensTipsOnlyForACleanTapOnATappableItem) {
    Game game;
    place(CreateDropIcon(itemDescriptor(item::diamonds)));
    game.tap(canvasCenter);
    place(CreateDropIcon(itemDescriptor(30), {.touchable = false}));
    game.tap(canvasCenter);
    place(CreateDropIcon(itemDescriptor(30)));
    game.drag(canvasCenter, canvasCenter + Vec2{12, 0});
    globals.IsEquipFastMove = true;
    game.tap(canvasCenter);
    EXPECT_FALSE(game.shows("GeneralTips"));

    // The icon is still the last one placed. That it opens now shows that the flag alone had kept
    // it quiet.
    globals.IsEquipFastMove = false;
    game.clearJournal();
    game.tap(canvasCenter);
    EXPECT_EQ(game.text("labelName"), "Iron Ore");
    EXPECT_FALSE(game.shows("btnGet") || game.shows("btnSale"));
    // The journal was cleared just before the tap, so this counts one tap's events.
    EXPECT_EQ(game.logged("event hide3D"), 1);
}

TEST(DropIcon, InADialogItIsNotDeafenedByAnEarlierDragOfThePage) {
    Game game;
    game.page(raw(PageId::BagAgain));
    game.drag(canvasCenter, canvasCenter + Vec2{0, 40});
    // Without the flag left over from the drag the rest would prove nothing, so the test stops
    // here if it is not set.
    ASSERT_TRUE(globals.IsEquipFastMove);
    // The order matters: the flag is set before the icon is placed and must not count. In the test
    // above it was set after placing, and there it does block the tap.
    place(CreateDropIcon(itemDescriptor(30)));
    game.tap(canvasCenter);
    EXPECT_TRUE(game.shows("GeneralTips"));
}

TEST(DropIcon, OnTheSevenStageScreenItsTipsGoToThatScreensCamera) {
    Game game;
    kivDocInfo->SetSceneType(SceneType::SevenStage);
    place(CreateDropIcon(itemDescriptor(30)));
    game.tap(canvasCenter);
    // The mask is read from a label inside the tips, so it has to reach the children and not just
    // the layout's root.
    EXPECT_EQ(game.layout("GeneralTips").node("labelName").cameraMask(), userCameraMask(5));
}

TEST(DropIcon, ATapBetweenTwoNeighboursOpensOneDialog) {
    Game game;
    Node& left = place(CreateDropIcon(itemDescriptor(30)));
    // The neighbour's centre is 54 points to the right, so the tap at 27 falls halfway, where both
    // icons may claim it.
    left.parent()->add(CreateDropIcon(itemDescriptor(31))).setPosition(left.position() + Vec2{54, 0});
    game.tap(canvasCenter + Vec2{27, 0});
    EXPECT_EQ(game.count("GeneralTips"), 1);
}

TEST(DropIcon, TheIconBuiltLastChoosesTheEquipmentView) {
    Game game;
    const ItemDescriptor owned = equipDescriptor(kivDocInfo->GetEquipIdByDbid(wornPiece(EquipPart::Weapon)));
    place(CreateDropIcon(owned, {.compareOnTap = true}));
    game.tap(canvasCenter);
    // The comparison dialog has to go first, or it would take the second tap in place of the icon
    // below.
    game.layout("UpTeamEquipChange").remove();

    // This icon is never shown and is dropped at once. Building it with the default options is
    // enough to change what the earlier icon opens, because the choice is shared by the icons and
    // not kept in each.
    CreateDropIcon(itemDescriptor(30));
    game.tap(canvasCenter);
    EXPECT_TRUE(game.shows("MapOutMainEquip"));
}

TEST(DropIcon, DrawsStarsAndGlowByGrade) {
    Game game;
    // The star counts come from the equipment data rather than from the list. Below four stars
    // neither glow shows, at exactly four the normal one does, and from five the better one takes
    // over.
    for (const int set : {29, 57, 85, 113, 169}) {
        const int stars = kivDocInfo->GetLocalEquipStar(weaponOfSet(set));
        const NodePtr node = CreateDropIcon(equipDescriptor(weaponOfSet(set)), {.glow = true});
        const auto& icon = dynamic_cast<Layout&>(*node);
        for (int star = 1; star <= 7; ++star)
            EXPECT_EQ(icon.node(format("EquipIconStar%d", star)).shown(), star <= stars);
        EXPECT_EQ(icon.node("spriteNormalEffect1").visible(), stars == 4);
        EXPECT_EQ(icon.node("spriteBetterEffect").visible(), stars >= 5);
    }
}

TEST(ShowEquipIcon, AsksTheColourWithThePlayersClassAndTheUnclampedGrade) {
    Game game;
    const EquipId weapon = weaponOfSet(29);
    // Eight stars must be passed to the colour lookup as 8, although the layout can light just
    // seven. Colour 3 picks frame 3, while 0 and -1 both fall back to frame 1. Level 0 leaves the
    // level text empty.
    const struct {
        int stars, level, colour;
        const char* frame;
        const char* levelText;  ///< The layout's own is empty.
    } cases[] = {{8, 0, 3, "ic_equip_box_3", ""}, {3, 12, 0, "ic_equip_box_1", "12"}, {3, 0, -1, "ic_equip_box_1", ""}};
    // The weapon is one recommended for a Warrior, so an Archer in the lookup can only have come
    // from the player.
    game.pin<&PlayerInfo::getCurrentPlayerRole>(RoleId::Archer);
    for (const auto& c : cases) {
        game.pin<&EquipmentData::GetLocalEquipStar>(c.stars);
        std::vector<std::pair<RoleId, int>> asked;
        // The pinned function refers to this round's list and case, so each round has to pin it
        // again before building an icon.
        game.pin<&EquipmentData::GetEquipColour>([&](RoleId role, bool, EquipPart, int star, int level) {
            asked.emplace_back(role, star);
            EXPECT_EQ(level, c.level);
            return c.colour;
        });
        const NodePtr node = CreateShowEquipIcon(weapon, c.level);
        const auto& icon = dynamic_cast<const Layout&>(*node);
        // Comparing the whole list also requires that the colour is asked exactly once per icon.
        EXPECT_EQ(asked, (std::vector<std::pair<RoleId, int>>{{RoleId::Archer, c.stars}}));
        const auto& frame = dynamic_cast<const Sprite&>(*icon.node("nodeShowIconFrame").children().at(0));
        EXPECT_TRUE(frame.pictureName().starts_with(c.frame)) << frame.pictureName();
        for (int star = 1; star <= 7; ++star)
            EXPECT_EQ(icon.node(format("EquipIconStar%d", star)).visible(), star <= std::min(c.stars, 7));
        EXPECT_EQ(icon.label("txtEquipLevel").text(), c.levelText);
    }
}

TEST(DropIcon, APartnerCardShowsItsGradeOrOneStar) {
    Game game;
    // The pinned effect makes item 30 count as a partner card, and its grade is then pinned for
    // each case.
    game.pin<&ItemData::GetItemEffectTypeandValue>(Pair{itemEffect::partnerCard, 1});
    // Grades outside 1 to 5 become one star at either end: 6 gives 1 and is not clamped to 5.
    const std::pair<int, int> cases[] = {{3, 3}, {5, 5}, {0, 1}, {6, 1}};
    for (const auto& [grade, shown] : cases) {
        game.pin<&PartnerData::GetCardStar>(grade);
        const NodePtr node = CreateDropIcon(itemDescriptor(30));
        const auto& icon = dynamic_cast<const Layout&>(*node);
        for (int star = 1; star <= 7; ++star)
            EXPECT_EQ(icon.node(format("EquipIconStar%d", star)).shown(), star <= shown) << grade;
        const auto& frame = dynamic_cast<const Sprite&>(*icon.node("nodeDorpIconFrame").children().at(0));
        const auto& plate = dynamic_cast<const Sprite&>(*icon.node("nodeDorpIconBg").children().at(0));
        EXPECT_EQ(frame.pictureName(), format("ic_card_box_%d.png", shown));
        EXPECT_EQ(plate.pictureName(), format("ic_card_baseplate_%d.png", shown));
    }
}

TEST(Icons, KeepANineDigitCountOnTheIcon) {
    Game game;
    // The drop icon is handed its count as text, but the pack icon reads it from the stack, so the
    // stack has to hold that many.
    game.set("item 30 999999999");
    const NodePtr icons[] = {CreateDropIcon(itemDescriptor(item::gold), {.count = "999999999"}),
                             CreatePackIcon(kivDocInfo->GetItemDbidById(30), 30)};
    for (const NodePtr& icon : icons) {
        const Rect box = icon->sceneBox();
        const Rect count = dynamic_cast<Layout&>(*icon).node("labelNum").sceneBox();
        // All nine digits must still be there, so the count has to fit by its size and not by
        // being cut short.
        EXPECT_EQ(dynamic_cast<Layout&>(*icon).label("labelNum").text(), "999999999");
        constexpr float frameInset = 1;  // The frame is drawn a point inside the icon's box.
        EXPECT_GE(count.x, box.x + frameInset);
        EXPECT_LE(count.right(), box.right() - frameInset);
    }
}

TEST(PackIcon, OpensWhatSuitsTheStack) {
    Game game;
    game.set("item 30 17");
    const ItemDbid ore = kivDocInfo->GetItemDbidById(30);
    ItemId picked = 0;
    // With a callback given, the tap hands over the item's id.
    place(CreatePackIcon(ore, 30, 0, [&](ItemId item, ItemDbid) { picked = item; }));
    EXPECT_EQ(game.text("PackIcon"), "17");
    game.tap(canvasCenter);
    EXPECT_EQ(picked, 30);

    game.clearJournal();
    // An empty stack id with a count of 4 is a picture only: the tap makes its click sound but
    // opens no tips.
    place(CreatePackIcon({}, 31, 4));
    game.tap(canvasCenter);
    EXPECT_EQ(game.logged("UI_click_pop"), 1);
    EXPECT_FALSE(game.shows("GeneralTips"));

    place(CreatePackIcon(kivDocInfo->GetItemDbidById(19), 19));
    game.tap(canvasCenter);
    EXPECT_TRUE(game.shows("UseVitalityTips"));

    // The same stack as at the start, but the Info mode keeps the sell button away even though the
    // player owns the item.
    place(CreatePackIcon(ore, 30, 2, {}, ItemTipsMode::Info));
    game.tap(canvasCenter);
    EXPECT_TRUE(game.shows("GeneralTips") && !game.shows("btnSale"));
}

TEST(PackIcon, ShowsNoGradeOfItsItem) {
    Game game;
    // One low and one high grade must both give the same frame.
    for (const int grade : {1, 5}) {
        game.pin<&ItemData::GetItemColour>(grade);
        const NodePtr icon = CreatePackIcon({}, 30, 2);
        EXPECT_EQ(dynamic_cast<const Layout&>(*icon).sprite("spriteFrame").pictureName(), "grade_1") << grade;
    }
}

TEST(CurrencyBar, FollowsTheAccountAndTheAttributePanel) {
    Game game;
    // Taken before anything changes, so the later check needs no fixed value for the normal
    // colour.
    const Color usual = game.node("labelEnergyNum1").color();
    // Only a value above the maximum changes the colour: 121 of 120 does, and 120 of 120 goes back
    // to the usual one.
    game.set("stamina 121");
    EXPECT_EQ(game.text("labelEnergyNum1") + game.text("labelEnergyNum2"), "121/120");
    EXPECT_EQ(game.node("labelEnergyNum1").color(), (Color{37, 206, 255}));
    game.set("stamina 120");
    EXPECT_EQ(game.node("labelEnergyNum1").color(), usual);

    game.set("diamonds 7");
    // The gold is written straight into the document, and the bar is compared after the event that
    // follows.
    kivDocInfo->SetAccountGold(1234);
    dispatch(event::skillLevelUp);
    EXPECT_EQ(game.text("labelCoinNum") + " " + game.text("labelDiamondNum"), "1234 7");

    // While the attribute panel is up the button must refuse the tap. The second event gives it
    // back.
    dispatch(event::teamAttributeUp);
    EXPECT_FALSE(game.tap("btnEnergyAdd"));
    dispatch(event::teamAttributeDown);
    game.tap("btnEnergyAdd");
    EXPECT_TRUE(game.shows("ShopBuyVit"));
}

TEST(MailBoxIcon, CarriesOneBadgeWhileMailIsUnread) {
    Game game;
    // The starting 9 is just what the caller passes in. From the first mail event on, the badge
    // shows the mail count, and at zero it empties and the jitter gives way to the normal
    // timeline.
    place(CreateIconBox("jitter", 9));
    EXPECT_EQ(game.text("IconBox"), "9");
    game.set("mails 2");
    dispatch(event::mail1Changed);
    EXPECT_EQ(game.text("IconBox"), "2");
    game.set("mails 0");
    dispatch(event::mail1Changed);
    EXPECT_EQ(game.text("IconBox"), "");
    EXPECT_EQ(game.layout("IconBox").lastTimeline(), "normal");
}

TEST(MailBoxIcon, TracesWhatItReadOnEachMailEvent) {
    Game game;
    place(CreateIconBox("normal", std::nullopt));
    game.set("mails 3");
    // The flag is global, so it is on for one event and off again before the next. Both events are
    // handled alike, yet only the first may leave its two lines.
    g_debug = true;
    dispatch(event::mail1Changed);
    g_debug = false;
    dispatch(event::mail1Changed);
    std::vector<std::string> traces;
    for (const std::string& line : game.messages()) {
        if (line.find("GiftNum() =") != std::string::npos || line.find("giftnum =") != std::string::npos)
            traces.push_back(line);
    }
    EXPECT_EQ(traces, (std::vector<std::string>{"giftModelClass.GiftNum() =3", "IconBox giftnum =3"}))
        << "two lines, and only while tracing is on";
}

}  // namespace
}  // namespace kiv
