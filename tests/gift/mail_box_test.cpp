/*
 * Plays through the mail box and the reward popup on a running client, with letters and gifts
 * supplied by text knobs such as "mails 2" or "mail-gift 1 1 300". The tests tap named buttons,
 * then compare labels, timelines and account balances, and count the logged requests to see what
 * was sent and how often. The knobs have to be set before the page is opened, unless a test wants
 * to see the open page react. Letters and gifts sit in two lists behind two tabs of the same page,
 * and both draw their rows with the GiftGet layout. The popup is also tested alone, with reward
 * lines built from pairs of item and amount.
 */
#include "client/mvc/modules/gift/gift.h"
#include "client/mvc/modules/gift/gift_model.h"
#include "client/screen.h"
#include "support/captions.h"
#include "support/figures.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

TEST(MailBox, ReadALetterClaimEverythingAndGoHome) {
    Game game;
    // Gold starts at 0, so the balance after the claim is the two gold rewards alone: 300 + 450 =
    // 750.
    for (const char* knob : {"mails 2", "mail-gift 1 1 300 29 2", "mail-gift 1 1 450", "gold 0"}) game.set(knob);
    game.tap("pressedMail");
    game.tap("btnDetail");
    EXPECT_EQ(game.logged("sendMailRead"), 0) << "a letter counts as read when it is closed";
    game.tap("onClickCloseTips");
    EXPECT_EQ(game.layout("GiftGet").lastTimeline(), "MailRead");
    // Opening and closing the letter a second time must send nothing, so the count stays at 1.
    game.tap("btnDetail");
    game.tap("onClickCloseTips");
    EXPECT_EQ(game.logged("sendMailRead"), 1);

    game.tap("onClickGift");
    EXPECT_EQ(game.text("lblNum"), "2/100");
    game.tap("onClickAllGet");
    game.wait(1);
    EXPECT_TRUE(game.shows("750")) << "equal rewards are summed";
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 750);
    game.tap("OK");
    game.wait(0.4);
    EXPECT_EQ(game.text("GiftMain/lblNum"), "0/100");
    EXPECT_TRUE(game.shows("nodeNoGift"));
    EXPECT_FALSE(game.shows("spRedPoint2"));

    game.tap("pressedGiftMainBack");
    EXPECT_TRUE(game.shows("MainHome"));
    EXPECT_TRUE(game.shows("MainUIControls"));
}

TEST(MailBox, ARowShowsNoWordOrIconOfItsOwnReadOrNot) {
    Game game;
    for (const char* knob : {"mails 1", "mail-gift 1 1 300"}) game.set(knob);
    game.tap("pressedMail");
    // Finds the row anew at each use, because the list may rebuild its rows when a letter is read
    // or the tab changes.
    const auto row = [&] { return &game.layout("GiftGet"); };
    EXPECT_EQ(row()->lastTimeline(), "MailUnRead");
    EXPECT_EQ(captionsOfItsOwn(*row()), std::vector<std::string>{}) << "unread";
    EXPECT_EQ(row()->node("nodePropItem").childCount(), 0) << "a plain letter shows no icon";
    game.tap("btnDetail");
    game.tap("onClickCloseTips");
    EXPECT_EQ(row()->lastTimeline(), "MailRead");
    EXPECT_EQ(captionsOfItsOwn(*row()), std::vector<std::string>{}) << "read";
    game.tap("onClickGift");
    // The same layout serves both tabs; its timeline tells an unread letter, a read one and a gift
    // apart.
    EXPECT_EQ(row()->lastTimeline(), "GiftJitter");
    EXPECT_EQ(captionsOfItsOwn(*row()), std::vector<std::string>{}) << "a gift";
}

TEST(MailBox, ALetterOpensByItsButtonAloneAndNotByTheRestOfItsRow) {
    Game game;
    game.set("mails 1");
    game.tap("pressedMail");
    game.wait(0.2);
    const Rect row = game.layout("GiftGet").sceneBox();
    // A point 60 from the row's left edge and at half its height, inside the row but away from its
    // button.
    game.tap(Vec2{row.x + 60, row.y + row.height / 2});
    game.wait(0.2);
    EXPECT_FALSE(game.shows("GiftDetail"));
    game.tap("btnDetail");
    EXPECT_TRUE(game.shows("GiftDetail"));
}

TEST(MailBox, AClaimPaysOnceAndNotIntoAFullBag) {
    Game game;
    // The second gift is the one under test, hence "#2" in the taps below. 125 pieces fill the
    // bag.
    for (const char* knob : {"mails 1", "mail-gift 1 1 5", "mail-gift 1 198 101", "pieces 125"}) game.set(knob);
    // What the gift pays is looked up in row 101 of the recharge table, the number that the gift
    // carries, so the test follows the table if its contents change.
    const ItemId goods = kivDocInfo->GetShopValueInt("shop_itemid", shopTable::recharge, 101);
    const int amount = kivDocInfo->GetShopValueInt("shop_item_num", shopTable::recharge, 101);
    const int before = kivDocInfo->GetItemAmountByType(goods);
    game.tap("pressedMail");
    game.tap("onClickGift");
    game.tap("btnGetAward#2");
    // The full bag is noticed before anything is sent, and the player gets a notice instead.
    EXPECT_EQ(game.logged("sendGetGiftAward"), 0);
    checkFigures(
        game, "full bag",
        {{"GeneralNoCompleted", "z", DlgLayerZ}, {"GeneralNoCompleted", "x", 160}, {"GeneralNoCompleted", "y", 284}});
    game.wait(2.5);

    game.set("pieces 30");
    // While the answer is held back, the second tap falls into a claim already under way. One
    // request and one success must come of the two taps.
    game.set("hold");
    game.tap("btnGetAward#2");
    game.tap("btnGetAward#2");
    game.set("release");
    game.wait(1);
    EXPECT_EQ(game.logged("sendGetGiftAward"), 1);
    EXPECT_EQ(game.logged("kiv_getGiftAwardSucc_event"), 1);
    // If the table gave 0, the check of the new amount would pass without any payment.
    EXPECT_GT(amount, 0);
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(goods), before + amount);
    EXPECT_TRUE(game.shows(kivDocInfo->GetItemName(goods)));
}

TEST(MailBox, DeletingAllAsksWhileALetterIsUnreadAndSparesTheGifts) {
    Game game;
    game.set("mails 3");
    game.set("mail-gift 1 1 5");
    game.tap("pressedMail");
    game.tap("btnDetail#2");
    game.tap("onClickDelete");
    EXPECT_FALSE(game.shows("Letter 2"));
    // Three letters less the deleted one; the gift is not counted on this tab.
    EXPECT_EQ(game.text("lblNum"), "2/100");

    game.tap("onClickDeleteAll");
    game.tap("No");
    game.wait(0.3);
    EXPECT_EQ(game.count("GiftGet"), 2);
    game.tap("onClickDeleteAll");
    game.tap("Yes");
    // Starting again shows that the deletion was stored and not just taken out of the list on
    // screen. The red point that is left belongs to the gift.
    game.restart(Driver::Start::Home);
    game.tap("pressedMail");
    EXPECT_EQ(game.text("lblNum"), "0/100");
    EXPECT_TRUE(game.shows("spRedPoint2"));
}

TEST(MailBox, ALetterFarDownTheListIsReadThere) {
    Game game;
    game.set("mails 40");
    game.tap("pressedMail");
    game.wait(0.2);
    // The row lies far below the visible part of the list. The title shows that a row reached that
    // way still opens its own letter and not one from the top.
    game.tap("btnDetail#30");
    EXPECT_EQ(game.text("GiftDetail/lblTitle"), "Letter 30");
    game.tap("onClickCloseTips");
    game.wait(0.2);
    // GiftNum counts what is unread: 40 letters less the one just closed.
    EXPECT_EQ(GiftNum(), 39);
}

TEST(MailBox, RefreshingTheTabOnShowFillsItAnewFromItsTop) {
    Game game;
    game.set("mails 40");
    game.tap("pressedMail");
    game.wait(0.5);
    // The reference is used again after the refresh, so the list must stay the same object and
    // just have its rows filled in anew.
    ListView& rows = game.layout("GiftMain").list("nodeGiftList");
    const Rect box = rows.sceneBox();
    game.drag(box.center(), box.center() + Vec2(0, 200));
    game.wait(0.5);
    // The top of the list is at the smallest offset. Unless the drag really moved away from it,
    // the check after the refresh would prove nothing.
    ASSERT_GT(rows.offset().y, rows.minOffset().y);

    game.tap("onClickMail");
    game.wait(0.5);
    EXPECT_EQ(rows.offset().y, rows.minOffset().y);
    EXPECT_EQ(rows.items().size(), 40u);
}

TEST(MailBox, EachListHoldsAHundred) {
    Game game;
    game.set("mails 150");
    game.set("mail-gift 1 1 5");
    // A model of its own, filled without opening the page, shows the limit where the lists are
    // built.
    GiftModel model;
    model.initData();
    EXPECT_EQ(model.getGiftItems(MailTab::Letters).size(), 100u);
    EXPECT_EQ(model.getGiftItems(MailTab::Gifts).size(), 1u);
    // The limit of 100 cuts the list and not the count: 150 letters and 1 gift make 151.
    EXPECT_EQ(GiftNum(), 151);
}

TEST(MailBox, OnlyCompleteMarkupIsParsed) {
    // In the first case a lone ">" and an unclosed "<b" stay as plain text. In the second the
    // closing tag breaks the line. In the third the first number picks the sentence and the second
    // is filled into it.
    const std::pair<std::string, std::string> cases[]{
        {"A second, continue > fs=14 <b", "A second, continue > fs=14 <b"},
        {"<cl=2 con=Green></p><con=White>", "Green\nWhite"},
        {"$$#^^5354$$#^^7", "You can speak again in 7 s."},
    };
    Game game;
    game.tap("pressedMail");
    for (const auto& [content, shown] : cases) {
        // The page stays open for all cases: the old letter is removed, the new one added, and a
        // few frames let the list take up the change before its button is tapped.
        game.set("mails 0");
        game.set("mail " + content);
        game.frames(3);
        game.tap("btnDetail");
        EXPECT_EQ(game.text("nodeRichText"), shown);
        game.tap("onClickCloseTips");
    }
}

TEST(MailBox, TheCurrencyBarStandsInItsHolderWhereTheLayoutHasOne) {
    for (const bool holder : {true, false}) {
        // A new client for each round, so that no layout loaded in the round before is used again.
        Game game;
        ProvidedLayouts provided;
        if (!holder) provided.without("layouts/gift/GiftMain.xml", {"nodePartnerTop"});
        game.set("mails 1");
        game.tap("pressedMail");
        EXPECT_TRUE(game.shows("GiftGet")) << holder;
        // Without the holder the bar is left out, and the page must still open with its rows.
        EXPECT_EQ(game.count("nodePartnerTop/TopAttribute"), holder ? 1 : 0);
    }
}

TEST(MailBox, ALetterLaidOutWithoutAPlaceForItsTextStillOpensAndCloses) {
    Game game;
    ProvidedLayouts provided;
    provided.without("layouts/gift/GiftDetail.xml", {"nodeRichText"});
    game.set("mails 1");
    game.tap("pressedMail");
    game.tap("btnDetail");
    EXPECT_TRUE(game.shows("GiftDetail"));
    game.tap("onClickCloseTips");
    EXPECT_FALSE(game.shows("GiftDetail"));
    // Even with no place for the text, closing the letter reports it as read.
    EXPECT_EQ(game.logged("sendMailRead"), 1);
}

TEST(RewardPopup, FillsItsSlotsFromTheRight) {
    Game game;
    const RewardLines five = GetItemInfoByItemInfo({{1, 10}, {29, 2}, {2122, 1}, {18, 1}, {19, 1}});
    // The popup has three slots. Two rewards take slots 2 and 3 and leave slot 1 empty, so the
    // first reward is found in slot 2.
    const Handle<Node> two = showDialog(createGiftAwardView({five[0], five[1]}));
    EXPECT_FALSE(game.shows("lblDetail1"));
    EXPECT_EQ(game.text("lblDetail2"), "Gold x 10");
    EXPECT_TRUE(game.shows("spIcon2")) << "a currency takes the slot's own sprite";
    // The reward in slot 3 brings an icon of its own, and the slot's sprite is hidden for it.
    EXPECT_FALSE(game.shows("spIcon3"));
    // The first popup has to go, or the lookups by name below could find its labels.
    two.remove();

    showDialog(createGiftAwardView(five));
    // With more rewards than slots, the first ones are shown in order from slot 1, so the third
    // stands in slot 3.
    EXPECT_EQ(game.text("lblDetail3"), five[2].itemName + " x 1");
}

TEST(RewardPopup, EachKindOfRewardTakesItsPlaceInItsSlot) {
    Game game;
    // One reward of each kind: equipment in slot 1, a drop item in slot 2 and a currency in slot
    // 3. The first two hide the slot's sprite, the last one uses it.
    const RewardLines lines = GetItemInfoByItemInfo({{2122, 1}, {29, 2}, {1, 10}});
    ASSERT_EQ(lines[0].itemType, ItemType::Equipment);
    showDialog(createGiftAwardView(lines));
    Layout& view = game.layout("GiftIcon2");
    EXPECT_EQ(view.lastTimeline(), "get3");
    checkFigures(view, "slots",
                 {{"spIcon1", "visible", 0},
                  {"spAnim1", "visible", 1},
                  {"spIcon2", "visible", 0},
                  {"spIcon3", "visible", 1},
                  {"spAnim3", "visible", 0},
                  {"nodeAnim1", "child.scale", 2},
                  {"nodeAnim3", "child.scale", 2}});
    for (const int slot : {1, 2}) {
        // The equipment icon and the drop icon lie beside the hidden sprite, above the slot's other pieces.
        const Node& picture = view.node(format("spIcon%d", slot));
        const auto& beside = picture.parent()->children();
        // The icon has no name to look for, so it is found among the sprite's siblings by its z of
        // 99. Having the same parent also makes the two positions comparable.
        const auto icon = std::ranges::find_if(beside, [](const auto& node) { return node->zOrder() == 99; });
        ASSERT_NE(icon, beside.end()) << slot;
        EXPECT_EQ((*icon)->position(), picture.position()) << slot;
    }
    EXPECT_FALSE(game.enabled("GiftIcon2/btnDropIconClicked")) << "the popup's icons take no tap";
    EXPECT_EQ(view.label("lblDetail2").text(), lines[1].itemName + " x 2");
    EXPECT_TRUE(static_cast<const Sprite&>(*view.node("nodeAnim2").children().front()).additive());
    EXPECT_EQ(view.sprite("spIcon3").pictureName(), lines[2].itemIconName);
}

TEST(RewardPopup, APictureThatCannotBeLoadedLeavesTheSlotAsDrawnButNamesTheReward) {
    Game game;
    RewardLine gold = GetItemInfoByItemInfo({{1, 10}})[0];
    // No picture has this name, so the swap fails. Compared with a loaded currency, spAnim3 stays
    // visible, while the text and the child of nodeAnim3 are added just the same.
    gold.itemIconName = "no_such_picture";
    showDialog(createGiftAwardView({gold}));
    Layout& view = game.layout("GiftIcon2");
    checkFigures(view, "unloaded", {{"spIcon3", "visible", 1}, {"spAnim3", "visible", 1}});
    EXPECT_EQ(view.label("lblDetail3").text(), gold.itemName + " x 10");
    EXPECT_EQ(view.node("nodeAnim3").childCount(), 1);
}

TEST(MailBox, TheListItsRowsAndTheLetterHoldTheirStatedFigures) {
    Game game;
    game.set("mails 2");
    game.set("mail-gift 1 1 300");
    game.tap("pressedMail");
    game.wait(0.2);
    checkFigures(game, "letters",
                 {{"nodeGiftList", "width", 320},
                  {"nodeGiftList", "height", 380},
                  {"nodeGiftList", "anchorX", 0.5},
                  {"nodeGiftList", "anchorY", 0.5},
                  {"nodeGiftList", "z", 99},
                  {"GiftGet", "tag", 9999},
                  {"GiftGet", "row.width", 320},
                  {"GiftGet", "row.height", 77}});
    EXPECT_EQ(game.text("lblNum"), "2/100");
    EXPECT_EQ(game.text("lblNumStr"), language(5335));
    EXPECT_EQ(game.text("lblMailDes"), language(5336));
    const TextStyle& title = game.layout("GiftGet").label("lblTitle").style();
    EXPECT_TRUE(title.shadow);
    EXPECT_EQ(title.shadowOffset, (Vec2{0.45f, -0.45f}));
    EXPECT_EQ(title.shadowColor, rgb(0x000000));

    game.tap("onClickGift");
    game.wait(0.2);
    checkFigures(game, "gifts", {{"nodePropItem", "child.z", -1}, {"nodePropItem", "child.tag", 1}});
    // The counter follows the open tab: 2 letters before, 1 gift now, each with its own caption.
    EXPECT_EQ(game.text("lblNum"), "1/100");
    EXPECT_EQ(game.text("lblNumStr"), language(5334));
    EXPECT_EQ(game.text("lblGiftDes"), language(5337));

    // Back to the letters first, since btnDetail belongs to a letter's row.
    game.tap("onClickMail");
    game.tap("btnDetail");
    checkFigures(game, "letter",
                 {{"GiftDetail", "z", 99999},
                  {"nodeRichText", "child.width", 152},
                  {"nodeRichText", "child.height", 230},
                  {"nodeRichText", "child.anchorX", 0.5},
                  {"nodeRichText", "child.anchorY", 0}});
}

}  // namespace
}  // namespace kiv
