/*
 * Drives the dialogs in which a player looks at an item, sells it, uses it or sees what was
 * received. The tips are the hub: their buttons lead to the sale dialog, to a request or to
 * another screen, and the tests follow each path through the texts on show and the journal of
 * requests and events. Held counts are set by command before a dialog opens. Some tests then hold
 * back a reply, change the stock or leave the page while a dialog is still up.
 */
#include "client/widgets/item_dialogs.h"

#include "client/screen.h"
#include "client/widgets/rewards.h"
#include "support/game.h"

namespace kiv {
namespace {

/// Gives the player three of an item and opens its tips as the bag does.
void openTips(Game& game, ItemId item) {
    // The amount is set first, because the stack's database id is looked up from the item right
    // after it.
    game.set(format("item %d 3", item));
    showDialog(createGeneralTips(item, ItemTipsMode::Bag, kivDocInfo->GetItemDbidById(item)));
    game.wait(0.3);
    // Later counts in the journal begin after the opening, so a close must account for its own
    // events.
    game.clearJournal();
}

TEST(ItemTips, OfferWhatTheKindOfItemAllows) {
    // The second value is the text of the button row from left to right, so a button too many
    // fails as well as a missing one.
    const std::pair<ItemId, const char*> cases[] = {{9, "Sell Get"}, {30, "Sell Get"}, {59, "Sell Use"},
                                                    {110, "Use"},    {29, "Get"},      {305, "Get"}};
    Game game;
    for (const auto& [item, buttons] : cases) {
        openTips(game, item);
        EXPECT_EQ(game.text("rowActions"), buttons) << item;
        EXPECT_EQ(game.text("labelLocalNum"), "3");
        EXPECT_EQ(game.shows("nodeCoin"), kivDocInfo->GetItemSaleValue(item) > 0) << item;
        game.tap("btnClose");
        game.wait(0.3);
        EXPECT_EQ(game.logged("event show3D"), 1);
    }
    // Item 59 had a Use button and a held count in the loop above. Without a stack, and with both
    // flags set, it shows neither.
    showDialog(createGeneralTips(59, ItemTipsMode::Bag, {}, true, true));
    EXPECT_FALSE(game.shows("btnUse") || game.shows("labelLocalNum"));
}

TEST(ItemTips, EachButtonCarriesWhatItActsOn) {
    Game game;
    openTips(game, 59);
    const int stack = raw(kivDocInfo->GetItemDbidById(59));
    // Get and Sell carry the item's id, whereas Use carries the database id of the stack. Mixing
    // up the two would act on the wrong thing, so any new button must keep to the id its handler
    // expects.
    for (const auto& [outlet, tag] :
         std::vector<std::pair<const char*, int>>{{"btnGet", 59}, {"btnSale", 59}, {"btnUse", stack}})
        EXPECT_EQ(game.layout("GeneralTips").node(outlet).tag(), tag) << outlet;
    game.tap("btnSale");
    game.wait(0.3);
    // The sale's Yes button carries the item's id, yet the request below names the stack, so the
    // handler finds the stack from the item.
    EXPECT_EQ(game.node("btnGSaleYes").tag(), 59);
    game.tap("btnGSaleYes");
    EXPECT_EQ(game.logged(format("sendSellItem(%d, 1", stack)), 1);
}

TEST(ItemTips, AnItemWithoutAPriceOrARouteKeepsItsTips) {
    Game game;
    openTips(game, 405);
    game.tap("btnSale");
    EXPECT_FALSE(game.shows("GeneralSale"));
    // Use brings up a message over the tips, and the tips stay open beneath it.
    game.tap("btnUse");
    EXPECT_TRUE(game.shows("DlgGeneral") && game.shows("GeneralTips"));
}

TEST(ItemTips, UseLeadsToWhereTheItemIsSpent) {
    const std::pair<ItemId, const char*> cases[] = {
        {59, "TeamEquipStr"},   {95, "TeamEquipPolish"}, {64, "TeamMain"}, {72, "TeamPartnerGoOutNew"},
        {88, "TeamSkillGoOut"}, {91, "VipLevelUp"},      {94, "ShopMain"}, {105, "ShopMain"},
        {196, "ShopSale"}};
    Game game;
    for (const auto& [item, screen] : cases) {
        SCOPED_TRACE(item);
        // The previous round ended on another screen, so each one starts again from the home page.
        game.page(raw(PageId::Home));
        openTips(game, item);
        game.tap("btnUse");
        game.wait(0.3);
        EXPECT_TRUE(game.shows(screen));
        EXPECT_FALSE(game.shows("GeneralTips"));
        // The count of matching lines is compared with a condition: 1 is expected for item 91 and
        // 0 for the others, which only lead to a screen.
        EXPECT_EQ(game.logged("sendUseItemMessage(91, 3, 1)"), item == 91);
    }
}

TEST(ItemTips, UseIsRefusedWhileItsPlaceIsLocked) {
    const std::pair<ItemId, LanguageId> cases[] = {{59, 5078}, {75, 5222}, {110, 5617}};
    Game game;
    game.set("frontier 601");
    for (const auto& [item, reason] : cases) {
        openTips(game, item);
        game.tap("btnUse");
        EXPECT_TRUE(game.shows(language(reason))) << item;
        // A refused use leaves the tips open, so they are removed by hand before the next round
        // opens its own.
        game.layout("GeneralTips").remove();
    }
}

TEST(ItemTips, AStaminaItemShowsItsGainAndThenCloses) {
    Game game;
    openTips(game, 19);
    game.tap("btnUse");
    // The second tap comes while the gain of the first is on show and must spend nothing: of three
    // items two remain, and the gain still reads 50.
    game.tap("btnUse");
    EXPECT_EQ(game.text("labelVitalityNum") + " " + game.text("labelLocalNum"), "50 2");
    EXPECT_EQ(game.text("GetVitality"), "50") << "the gain is the amount alone";
    game.wait(0.8);
    EXPECT_FALSE(game.shows("GeneralTips"));
    EXPECT_EQ(kivDocInfo->GetAccountEnergy().x, 136);
}

TEST(ItemTips, ACardIsUsedOncePerReplyAndItsCountFollows) {
    Game game;
    openTips(game, item::monthCard);
    // A refused request must not lower the count, so it still reads 3.
    game.set("refuse");
    game.tap("btnUse");
    EXPECT_EQ(game.text("labelLocalNum"), "3");

    game.set("hold");
    game.tap("btnUse");
    // The reply to the first tap is being held back, so this one must send nothing. The journal
    // then has two requests, the refused one and the held one, and the count drops by one, from 3
    // to 2.
    game.tap("btnUse");
    game.set("release");
    game.wait(0.3);
    EXPECT_EQ(game.logged("sendUseItemMessage(199, 0, 0)"), 2);
    EXPECT_EQ(game.text("labelLocalNum"), "2");
}

TEST(ItemDialogs, BearIdsOfZeroAndEmptyLists) {
    Game game;
    // Building the icons is the whole check here: an id of zero, or a pair that matches no item,
    // must not throw.
    for (const ItemDescriptor nothing : {Pair{0, 0}, Pair{1, 0}, Pair{2, 30}}) CreateDropIcon(nothing, {.glow = true});
    CreateShowEquipIcon({});
    CreatePackIcon({}, 0);

    showDialog(createGeneralTips(0, ItemTipsMode::Bag));
    game.wait(0.3);
    game.tap("btnGet");
    game.tap("btnSale");
    EXPECT_FALSE(game.shows("TeamPartnerGetWay") || game.shows("GeneralSale"));

    // The dialogs are kept as functions, so each is built only when its turn comes. Each is paired
    // with the control that closes it.
    const std::pair<std::function<NodePtr()>, const char*> dialogs[] = {
        {[] { return createGeneralSale(0); }, "btnGSaleYes"},
        {[] { return CreateTeamPartnerGetWay(0); }, "pressedTeamPartnerGetWayClose"},
        {[] { return CreateGeneralGetNewLayer({}, true); }, "pressedSweepLayerClose"},
        {[] { return CreateGeneralGetNewLayer({RewardLine{}}); }, "pressedSweepLayerClose"}};
    game.clearJournal();
    for (const auto& [create, wayOut] : dialogs) {
        const Handle<Node> dialog = showDialog(create());
        game.wait(0.3);
        game.tap(wayOut);
        // The handle turns empty once its dialog is gone, which shows that the dialog really
        // closed.
        EXPECT_FALSE(dialog) << wayOut;
    }
    // The Yes button of a sale of item 0 is among the ways out, and it must not send anything
    // either.
    EXPECT_EQ(game.logged("request"), 0);
}

TEST(SellDialog, AHeldCounterEndsWithTheScene) {
    Game game;
    showDialog(createGeneralSale(30));
    game.wait(0.3);
    // The point is stored because the button will be gone by the time the finger lifts.
    const Vec2 plus = game.node("nodeAdd").sceneBox().center();
    director().touchDown(plus);
    game.wait(0.25);
    // The page changes while the button is held down. The repeating counter has to end with its
    // dialog, and the lift that follows must not reach it.
    game.page(raw(PageId::Home));
    director().touchUp(plus);
    game.wait(0.5);
    EXPECT_FALSE(game.shows("GeneralSale"));
    EXPECT_EQ(game.logged("sendSellItem"), 0);
}

TEST(SellDialog, CountsBetweenOneAndWhatIsHeld) {
    Game game;
    game.set("item 30 20");
    showDialog(createGeneralSale(30));
    game.wait(0.3);
    const auto count = [&] { return game.text("labelSaleNum"); };

    game.tap("nodeMinus");
    EXPECT_EQ(count(), "1");
    // The count starts at 1, and 0.55 seconds of holding adds six steps, giving 7. The total below
    // is then seven times the price.
    game.hold("nodeAdd", 0.55);
    EXPECT_EQ(count(), "7");
    EXPECT_EQ(game.text("labelTotalCoinNum"), format("%d", 7 * kivDocInfo->GetItemSaleValue(30)));

    director().touchDown(game.node("nodeAdd").sceneBox().center());
    game.frames(2);
    // A cancelled touch adds no step and must also stop the repeat. The half second afterwards
    // would show a counter still running.
    director().touchCancel();
    game.wait(0.5);
    EXPECT_EQ(count(), "7");

    // Max goes to the 20 held, and one more step must not go past it.
    game.tap("pressedGeneralSaleMax");
    game.tap("nodeAdd");
    EXPECT_EQ(count(), "20");

    // The stock vanishes while the dialog is open. Yes then has nothing to sell, so it closes the
    // dialog without a request.
    game.set("item 30 0");
    game.tap("btnGSaleYes");
    EXPECT_EQ(game.logged("sendSellItem"), 0);
    EXPECT_FALSE(game.shows("GeneralSale"));
}

TEST(ReceivedList, MergesOnlyWhenAsked) {
    Game game;
    // Gold comes twice with another item between. Unmerged, the order is kept with 2 and 3 apart;
    // merged, they become 5 at the place of the first.
    const RewardLines lines = GetItemInfoByItemInfo({{item::gold, 2}, {30, 1}, {item::gold, 3}});
    showDialog(CreateGeneralGetNewLayer(lines));
    EXPECT_EQ(game.text("nodeSweepList"), "GoldX2 Iron OreX1 GoldX3");
    showDialog(CreateGeneralGetNewLayer(lines, true));
    EXPECT_EQ(game.text("nodeSweepList"), "GoldX5 Iron OreX1");

    game.wait(0.3);
    game.tap("pressedSweepLayerClose");
    // Two lists were open, and closing takes away only the upper one.
    EXPECT_EQ(game.count("GeneralGetNew"), 1);
    EXPECT_EQ(game.logged("event CloseGetNew"), 1);
}

TEST(ReceivedList, AnIconWithoutItsPictureKeepsItsFrameButACurrencyShowsNone) {
    Game game;
    const ItemId weapon{raw(kivDocInfo->GetEquipRecommendUid(29, RoleId::Warrior, 1))};
    // Both picture lookups are pinned to a name that does not exist, so equipment and plain items
    // each meet a missing picture.
    game.pin<&ItemData::GetItemIcon>(std::string("no_such_picture"));
    game.pin<&EquipmentData::GetEquipIcon>(std::string("no_such_picture"));
    const RewardLines lines = GetItemInfoByItemInfo({{weapon, 1}, {item::gold, 5}, {30, 2}});
    const struct {
        int row;
        const char* icon;  ///< Nothing for an empty holder.
    } cases[] = {{0, "ShowEquipIcon"}, {1, nullptr}, {2, "DropIcon"}};
    for (const auto& c : cases) {
        // Even rows use style 1 and odd rows style 0, and each style puts its icon into a
        // different holder. Row 1 is therefore looked up in "nodeSprite2".
        const int style = c.row % 2 == 0 ? 1 : 0;
        const NodePtr row = CreateGeneralGetNewIcon(lines[c.row], style);
        const Node& holder = dynamic_cast<Layout&>(*row).node(style == 1 ? "nodeSprite" : "nodeSprite2");
        if (!c.icon) {
            EXPECT_TRUE(holder.children().empty()) << c.row;
            continue;
        }
        // The next line reads the first child, so an empty holder has to stop the test here.
        ASSERT_EQ(holder.children().size(), 1u) << c.row;
        const auto* icon = dynamic_cast<const Layout*>(holder.children().front());
        ASSERT_TRUE(icon) << c.row;
        EXPECT_EQ(icon->layoutName(), c.icon);
    }
}

TEST(Announcements, GoAtTheNextTouch) {
    Game game;
    int closed = 0;
    const Handle<Node> claim = showDialog(createGiftButton(7));
    showDialog(createSuccessLayer("Received", claim.get(), true));
    // This is the top layer, so it takes the first touch alone and the claim button survives. The
    // second touch ends the success layer and takes the claim button with it, without running the
    // callback again.
    createGetNewSkillIcon([&] { ++closed; });

    game.tap(canvasCenter);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(claim);
    game.tap(canvasCenter);
    EXPECT_FALSE(claim || game.shows("GiftIcon2"));
    EXPECT_EQ(closed, 1);

    showDialog(createGiftButton(7)).setPosition(canvasCenter);
    game.tap("btnGetAward");
    EXPECT_EQ(globals.WonderfulActivityUid, 7);
    EXPECT_EQ(game.logged("SendActivityReward(7)"), 1);
}

}  // namespace
}  // namespace kiv
