/*
 * Checks how partners are listed, summoned and deployed from the team page, the deploy popup and
 * the collection page. Most tests tap a tile, press btnEquip and compare the slots drawn, the
 * stored lineup and the requests in the journal. The commands refuse, hold and release steer the
 * replies, so a test can look at the state between a request and its answer. Expected names and
 * counts rest on the player data that a new Game starts with. The grid's scrolling and the advance
 * hint are also checked as plain functions.
 */
#include "client/partners/partner_grid.h"
#include "client/partners/partner_rules.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "support/task_list.h"

namespace kiv {
namespace {

constexpr const char* panel = "TeamPartnerEquip";

// Reads the name from the lineup's data, not from the screen, so it can disagree with what is
// drawn.
std::string deployed(PartnerType type) {
    return kivDocInfo->GetCardName(kivDocInfo->GetCardKeyUid(lineup().partner(type)));
}

void openTeamPage(Game& game) {
    game.page(raw(PageId::PartnerTeam));
    game.wait(1);
}

void openPopup(Game& game) {
    showDialog(CreateTeamPartnerGoOutLayer());
    game.wait(0.5);
}

/// The names of a grid's tiles, in reading order.
std::vector<std::string> tilesOf(Game& game, std::string_view area) {
    std::vector<std::string> names;
    // The area's first child has to be the scroll view, or the cast throws. Children of its
    // container whose layout name does not start with KivCard are passed over, so other nodes in
    // the grid do not count as tiles.
    for (Node* child : dynamic_cast<ScrollView&>(*game.node(area).children().at(0)).container().children()) {
        const auto* layout = dynamic_cast<Layout*>(child);
        if (layout && layout->layoutName().starts_with("KivCard")) names.push_back(child->name());
    }
    return names;
}

/// The reveal after a summon shows the partner's model, its stars and its name.
void expectRevealOf(Game& game, std::string_view name, int stars) {
    game.until("SummonPartner");
    EXPECT_EQ(game.text("cardName"), name);
    // Checks the missing stars too: with 2 stars, star1 and star2 must show and star3 to star5
    // must not.
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(game.shows(format("star%d", star)), star <= stars) << star;
    const auto& models = game.node("nodeModel").children();
    EXPECT_TRUE(std::ranges::any_of(models, [](const Node* child) { return dynamic_cast<const Model*>(child); }));
}

// Shared by the team page and the popup, which must behave alike here. It expects the starting
// lineup, with Frost Wolf in the attack slot and Elder Bear idle.
void swapInTheBear(Game& game) {
    game.tap("Elder Bear");
    game.wait(0.4);
    // Elder Bear is an attack partner, so choosing it lights slot 1 and greys slot 2 until the
    // deploy is done.
    EXPECT_TRUE(game.shows("spriteLight1"));
    EXPECT_TRUE(game.shows("spriteGray2"));
    game.tap("btnEquip");
    game.until("GeneralAtkUp");
    EXPECT_TRUE(game.shows("nodeAttack/Elder Bear"));
    EXPECT_TRUE(game.shows("nodeCardList/Frost Wolf"));
    EXPECT_FALSE(game.shows("nodeCardList/Elder Bear"));
    EXPECT_FALSE(game.shows("spriteGray2"));
    // The request carries the attack, enhance and disturb slots together. Only the first id is
    // new; the other two are sent again as they were.
    EXPECT_EQ(game.logged("SendChangeCardInfo(200005, 200002, 200003)"), 1);
}

TEST(PartnerTeamPage, FromHomeAPartnerIsSwappedInAndStaysAfterARestart) {
    Game game;
    game.tap("MainUIBtnTeam");
    game.until("pressedCard");
    game.tap("pressedCard");
    game.wait(1.5);
    swapInTheBear(game);
    // Reading the lineup after a restart shows that the swap was stored and not just drawn.
    game.restart(Driver::Start::Home);
    EXPECT_EQ(deployed(PartnerType::Attack), "Elder Bear");
}

TEST(DeployPopup, FromAStageAPartnerIsSwappedInAndClosingBringsTheModelBack) {
    Game game;
    globals.DefaultCastleId = 131;
    game.page(raw(PageId::StagePopup));
    int shown = 0;
    // Declared after the counter it refers to, so the listener is gone before the counter is.
    const ScopedTicket listener = director().listen(event::show3D, [&](const Event&) { ++shown; });
    game.tap("pressedPartnerChangeSet");
    game.wait(0.5);
    swapInTheBear(game);
    game.wait(3);
    game.tap("pressedPartnerClose");
    EXPECT_FALSE(game.shows("TeamPartnerGoOut"));
    // The count runs over the swap as well as the closing, so the event may come just once in the
    // whole visit.
    EXPECT_EQ(shown, 1);
}

TEST(PartnerTeamPage, ListsIdlePartnersByTypeAndThenTheSummonableFirst) {
    Game game;
    // Set before the page opens, yet the first list still holds every type: the filter takes
    // effect with choosePartnerType.
    globals.PartnerIndex = raw(PartnerType::Enhance);
    openTeamPage(game);
    EXPECT_EQ(game.text("labelPartnerNum"), "13/28");
    const auto all = tilesOf(game, "nodeCardList");
    // Of 28 kinds 13 are owned and 4 of those are deployed, which leaves 9 idle tiles and 15 for
    // kinds not owned. Index 9 is therefore the first tile of a kind not owned, and it goes to one
    // with enough pieces.
    ASSERT_EQ(all.size(), 24u);
    EXPECT_EQ(std::vector(all.begin(), all.begin() + 4),
              (std::vector<std::string>{"Ember Fox", "Elder Bear", "Brave Hound", "Sage Owl"}));
    EXPECT_EQ(all[9], "Jade Turtle");

    dispatch(event::choosePartnerType);
    EXPECT_EQ(tilesOf(game, "nodeCardList"),
              (std::vector<std::string>{"Sage Owl", "Grove Stag", "Jade Turtle", "Star Unicorn", "Polar Penguin",
                                        "Bamboo Panda"}));
    // The count follows the filter here, unlike the one on the collection page.
    EXPECT_EQ(game.text("labelPartnerNum"), "3/28");
}

TEST(PartnerTeamPage, EnoughPiecesSummonAndTheRevealLeadsBack) {
    Game game;
    openTeamPage(game);
    // The refusal covers one request: the second tap on the same tile goes through without another
    // command.
    game.set("refuse");
    game.tap("Jade Turtle");
    game.frames(3);
    // A refused summon must leave the pieces at 22. The one that succeeds later takes 20 and
    // leaves 2.
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(314), 22);

    game.tap("Jade Turtle");
    game.untilGone("TeamPartnerGoOutNew");
    expectRevealOf(game, "Jade Turtle", 2);
    game.wait(3);
    game.tap(canvasCenter);
    game.until("14/28");
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(314), 2);
    game.wait(1);
    // The tile's level node tells an owned partner from one that can still be summoned.
    EXPECT_TRUE(game.node("nodeCardList/Jade Turtle/nodeLevel").visible()) << "among the owned tiles";
}

TEST(PartnerTeamPage, TooFewPiecesShowTheDetailsOrTheirSources) {
    Game game;
    openTeamPage(game);
    game.tap("Storm Tiger");
    EXPECT_TRUE(game.shows("btnNoBattle"));
    game.wait(0.3);
    game.tap("pressedDetailsNewBack");
    // The tile and its piece count are separate targets: the tile opens the details, the count
    // opens the sources. With 18 of 30 pieces neither may send a summon.
    game.tap("18/30");
    EXPECT_TRUE(game.shows("TeamPartnerGetWay"));
    EXPECT_EQ(game.logged("SendCallNewPartnerInfo"), 0);
}

TEST(PartnerTeamPage, TheGuideSummonsDeploysAndKeepsTheSlotsShutMeanwhile) {
    Game game;
    openTeamPage(game);
    game.set("step 29");
    game.set("flag 30 0");
    game.set("flag 31 0");
    // Holding the reply back shows that the guide moves on to step 31 with the tap itself, and
    // that the slots stay shut meanwhile.
    game.set("hold");
    game.tap("Jade Turtle");
    EXPECT_TRUE(isTutorialStep(31));
    game.tap("btnSlot1");
    EXPECT_FALSE(game.shows("TeamPartnerDetailsNew"));

    game.set("step 70");
    game.tap("Elder Bear");
    game.wait(0.4);
    game.tap("btnSmall");
    EXPECT_FALSE(game.shows("TeamPartnerDetailsNew"));
    game.tap("btnEquip");
    // The hold has not been released, so the step has to complete without waiting for the reply.
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(70));
}

TEST(PartnerTeamPage, TheOneKeyButtonNeedsCandyAndRoomToGrow) {
    Game game;
    openTeamPage(game);
    const auto holdCandy = [&](int count) {
        for (ItemId candy = item::candies.first; candy <= item::candies.last; ++candy) {
            game.set(format("item %d %d", candy, count));
        }
    };
    holdCandy(0);
    game.tap("btnAKeyUp");
    EXPECT_TRUE(game.shows(language(5184)));
    game.wait(2.5);

    // The planner of the whole lineup opens as soon as there is candy to spend.
    holdCandy(5);
    game.tap("btnAKeyUp");
    EXPECT_TRUE(game.shows("TeamPartnerAkeyUpTip"));
    game.tap("TeamPartnerAkeyUpTip/btnNo");
    game.wait(0.5);

    // With candy in hand but all four slots empty, the reason changes to 5224.
    for (int type = 1; type <= 4; ++type) game.set(format("undeploy %d", type));
    game.tap("btnAKeyUp");
    EXPECT_TRUE(game.shows(language(5224)));
    // Both reasons to refuse now apply, and the lack of candy has to be the one that is told.
    holdCandy(0);
    game.tap("btnAKeyUp");
    EXPECT_TRUE(game.shows(language(5184)));
}

TEST(DeployPopup, ThePanelTogglesMovesAndIsForgottenWithWhateverRemovesIt) {
    Game game;
    game.set("frontier 611");
    // Without candy btnAKeyUp answers with a message and does not open the planner, which would
    // cover the popup.
    for (ItemId candy = item::candies.first; candy <= item::candies.last; ++candy) game.set(format("item %d 0", candy));
    openPopup(game);
    // The tile is looked up anew for each tap, because a change of type replaces the grid and its
    // nodes.
    const auto tapTile = [&](std::string_view name) {
        game.tap(game.node(format("nodeCardList/%s", name)).sceneBox().center());
        game.wait(0.4);
    };

    tapTile("Ember Fox");
    tapTile("Sage Owl");
    EXPECT_EQ(game.count(panel), 1);
    EXPECT_TRUE(game.shows("spriteLight2"));
    // A tap on another tile moves the one panel there; a second tap on the same tile closes it.
    tapTile("Sage Owl");
    EXPECT_FALSE(game.shows(panel));

    // The one-key button puts the slots out; a new grid takes only the panel with it.
    struct Remover {
        std::function<void()> act;
        bool keepsLight;
    };
    const Remover removers[] = {{[&] { game.tap("btnAKeyUp"); }, false},
                                {[] { dispatch(event::choosePartnerType); }, true}};
    tapTile("Ember Fox");
    for (const Remover& remover : removers) {
        remover.act();
        EXPECT_FALSE(game.shows(panel));
        EXPECT_EQ(game.shows("spriteLight1"), remover.keepsLight);
        // One tap must open the panel again. If the popup still remembered this tile as open, the
        // tap would count as the closing one and nothing would show.
        tapTile("Ember Fox");
        EXPECT_TRUE(game.shows(panel));
    }

    globals.ClickPartnerLevel = globals.ClickPartnerHead;
    dispatch(event::partnerLevelupSuccess);
    EXPECT_TRUE(game.shows(panel));

    // Drops the sounds of the earlier taps, so the count below belongs to the tap on the covered
    // slot alone.
    game.clearJournal();
    EXPECT_TRUE(game.shows("spritePvpBlack"));
    game.tap("btnSlot4");
    EXPECT_EQ(game.logged("sound"), 0);
}

TEST(DeployPopup, OnlyAHighlightTakesTheInfoOfALevelledSlotAway) {
    // Both screens draw the slots, so the same steps run on each, with a new Game to keep them
    // apart.
    const std::vector<std::pair<const char*, std::function<void(Game&)>>> screens{
        {"popup", openPopup},
        {"team page", openTeamPage},
    };
    for (const auto& [name, open] : screens) {
        Game game;
        open(game);
        globals.ClickPartnerLevel = lineup().partner(PartnerType::Attack);
        dispatch(event::partnerLevelupSuccess);
        game.wait(0.3);
        // The level-up puts one node into the slot. closeEquipStrUp must leave it there, and the
        // highlight from choosing a tile removes it.
        ASSERT_EQ(game.node("nodePartnerEquip1").children().size(), 1u) << name;
        dispatch(event::closeEquipStrUp);
        game.wait(0.3);
        EXPECT_EQ(game.node("nodePartnerEquip1").children().size(), 1u) << name;
        game.tap(game.node("nodeCardList/Elder Bear").sceneBox().center());
        game.wait(0.4);
        EXPECT_TRUE(game.node("nodePartnerEquip1").children().empty()) << name;
    }
}

TEST(DeployPopup, APanelOnItsWayOutStillDeploys) {
    Game game;
    openPopup(game);
    // Kept from before the panel opens, so both taps land on the same point.
    const Vec2 tile = game.node("nodeCardList/Elder Bear").sceneBox().center();
    game.tap(tile);
    game.wait(0.4);
    game.tap(tile);
    game.frames(2);
    // Guards the case under test: two frames after the closing tap the panel must still be there,
    // or btnEquip would have nothing to act on.
    ASSERT_TRUE(game.shows(panel));
    game.tap("btnEquip");
    game.until("GeneralAtkUp");
    EXPECT_EQ(game.logged("SendChangeCardInfo"), 1);
    EXPECT_TRUE(game.shows("nodeAttack/Elder Bear"));
}

TEST(DeployPopup, ADragOpensNoPanel) {
    Game game;
    openPopup(game);
    const Vec2 tile = game.node("Ember Fox").sceneBox().center();
    // A move of 6 points is already enough to make this a drag and not a tap.
    game.drag(tile, tile + Vec2(6, 0));
    EXPECT_FALSE(game.shows(panel));
}

TEST(DeployPopup, AReplyThatFindsNoPanelStillRedrawsAndARefusalRestoresTheSlot) {
    Game game;
    openPopup(game);
    game.tap("Sunmane Lion");
    game.wait(0.4);
    game.set("refuse");
    game.tap("btnEquip");
    game.frames(3);
    // The slot has to hold its former partner again once the refusal is in.
    EXPECT_EQ(deployed(PartnerType::Versus), "Sky Eagle");

    game.set("hold");
    game.tap("btnEquip");
    // The new grid removes the panel while the reply is held back, so the reply has to redraw the
    // slot without it.
    dispatch(event::choosePartnerType);
    game.set("release");
    game.frames(3);
    EXPECT_TRUE(game.shows("nodeVS/Sunmane Lion"));
    EXPECT_FALSE(globals.NowPartnerDbid);
    // The versus slot has a request of its own, SendChangePVPCardInfo, so the one for the other
    // three slots is not used.
    EXPECT_EQ(game.logged("SendChangeCardInfo"), 0);
}

TEST(PartnerTeamPage, ALateReplyFliesNoPartnerThatWasOnlyLookedAt) {
    Game game;
    openTeamPage(game);
    game.set("hold");
    // Sage Owl is chosen while the reply for Elder Bear is still held back, so the reply must not
    // take the current choice for the partner it deployed.
    for (const char* step : {"Elder Bear", "btnEquip", "Sage Owl"}) {
        game.tap(step);
        game.wait(0.4);
    }
    game.set("release");
    game.frames(2);
    // A partner in flight would show up as a second node of this name.
    EXPECT_EQ(game.count("Sage Owl"), 1);
    EXPECT_TRUE(game.shows("nodeAttack/Elder Bear"));
}

TEST(DeployPopup, EditsAnotherLineupWithoutTouchingThePlayersOwn) {
    // A lineup that lives in a map and reports success at once, without a request. A slot not yet
    // set reads as an empty id, because the map creates it on first access.
    struct WarLineup : Lineup {
        std::map<PartnerType, PartnerDbid> slots;
        PartnerDbid partner(PartnerType type) override { return slots[type]; }
        void setPartner(PartnerType type, PartnerDbid partner) override { slots[type] = partner; }
        void SendChangeCardInfo(PartnerDbid, PartnerDbid, PartnerDbid) override {
            dispatch(event::changePartnerSuccess);
        }
        void SendChangePVPCardInfo(PartnerDbid) override { dispatch(event::changePartnerSuccess); }
    };
    Game game;
    {
        // The inner block ends the substitution, so the checks after it read the player's own
        // lineup. Within it, substitute goes before war.
        WarLineup war;
        const LineupOverride substitute(war);
        openPopup(game);
        // One attack and one versus partner, so both ways of sending a change are used.
        for (const char* name : {"Ember Fox", "Sunmane Lion"}) {
            game.tap(name);
            game.wait(0.4);
            game.tap("btnEquip");
            game.wait(0.4);
        }
        EXPECT_TRUE(game.shows("nodeAttack/Ember Fox"));
        EXPECT_TRUE(game.shows("nodeVS/Sunmane Lion"));
    }
    EXPECT_EQ(game.logged("request SendChange"), 0);
    EXPECT_EQ(deployed(PartnerType::Attack), "Frost Wolf");
}

TEST(CollectionPage, ListsTheDeployedFirstFiltersAndSummons) {
    Game game;
    goToTask(game, "btnAchievement", "Good company III");
    game.until("TeamPartner");
    const auto all = tilesOf(game, "nodePartnerList");
    // The deployed partners are listed here too, which makes 28 tiles against 24 on the team page.
    ASSERT_EQ(all.size(), 28u);
    EXPECT_EQ(std::vector(all.begin(), all.begin() + 4),
              (std::vector<std::string>{"Frost Wolf", "Moon Rabbit", "Shadow Cat", "Sky Eagle"}));
    EXPECT_EQ(all[13], "Silk Widow");
    // Tapping an owned partner opens no deploy panel on this page.
    game.tap("Elder Bear");
    EXPECT_FALSE(game.shows(panel));

    globals.PartnerIndex = raw(PartnerType::Enhance);
    dispatch(event::choosePartnerType);
    EXPECT_EQ(tilesOf(game, "nodePartnerList").size(), 7u);
    // The filter cuts the tiles to 7, but this count still covers the owned partners of every
    // type.
    EXPECT_EQ(game.text("labelCardNum"), "13");

    game.tap("Jade Turtle");
    game.untilGone("TeamPartner");
    expectRevealOf(game, "Jade Turtle", 2);
    game.wait(3);
    game.tap(canvasCenter);
    game.until("14/28");
    EXPECT_TRUE(game.shows("TeamPartnerGoOutNew"));
}

TEST(PartnerGrid, ScrollsOnlyToShowAPanelThatWouldBeCutOff) {
    struct Case {
        float scrolled;
        int index;
        float distance;
    };
    // A positive distance scrolls further on, a negative one back. From the top, index 7 needs no
    // move and index 8 needs 80. At 75, index 12 needs 80 more, index 7 needs 80 back and index 9
    // stays put.
    for (const Case& each :
         {Case{0, 7, 0}, {0, 8, 80}, {40, 3, -40}, {75, 12, 80}, {75, 7, -80}, {75, 9, 0}, {150, 20, 0}}) {
        EXPECT_EQ(scrollToShowPanel(each.scrolled, each.index), each.distance) << each.scrolled << " " << each.index;
    }
}

TEST(PartnerGrid, AGridOfThreeRowsScrollsToItsEndAndNoFurther) {
    Game game;
    const std::vector<PartnerId> missing = missingKinds(PartnerType::None, kivDocInfo->GetAllPartnerAmount());
    const std::size_t idle = idlePartners(PartnerType::None).size();
    // Has to come before the next check: the sizes are unsigned, so with more than 9 idle partners
    // 9 - idle would wrap round to a huge number.
    ASSERT_LE(idle, 9u);
    ASSERT_GE(missing.size(), 9 - idle);
    // Fills the grid up to nine tiles with kinds not owned yet. With nine idle partners already,
    // it adds none.
    for (std::size_t i = idle; i < 9; ++i) game.set(format("partner %d", missing[i - idle]));
    openPopup(game);
    auto& grid = dynamic_cast<ScrollView&>(*game.node("nodeCardList").children().at(0));
    ASSERT_EQ(tilesOf(game, "nodeCardList").size(), 9u);
    ASSERT_LT(grid.maxOffset().y - grid.minOffset().y, 80) << "the grid must be shorter than a step beyond its view";

    // Index 8 is the ninth and last tile, so its panel asks for a scroll of 80, more than the grid
    // has left.
    game.tap(game.node(format("nodeCardList/%s", tilesOf(game, "nodeCardList")[8])).sceneBox().center());
    game.wait(0.5);
    ASSERT_TRUE(game.shows(panel));
    EXPECT_EQ(grid.offset().y, grid.maxOffset().y);
}

TEST(PartnerRules, AnAdvanceIsHintedOnlyAtACapThatItLifts) {
    EXPECT_TRUE(awaitsAdvance(20, 0));
    EXPECT_TRUE(awaitsAdvance(40, 1));
    // Level 40 counts with one advance but not with two, since the second has lifted that cap.
    // Level 41 is not a cap, and at 100 with four advances nothing is left to lift.
    for (Pair each : {Pair{40, 2}, {41, 0}, {0, 0}, {100, 4}}) EXPECT_FALSE(awaitsAdvance(each.x, each.y)) << each.x;
}

}  // namespace
}  // namespace kiv
