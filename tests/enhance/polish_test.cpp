/*
 * Exercises the polishing of equipment at two levels: first requests and purchases made straight
 * against the game core, then the page with its buttons, dialogs and popups. A sealed piece is
 * identified, which reveals its set; an identified one can be re-rolled, which puts a second,
 * pending set beside the first until it is kept or cancelled. The helpers at the top read both
 * sets and the costs from kivDocInfo, while knobs passed to game.set() prepare pieces, stocks and
 * replies. Because kivDocInfo is shared state, a set or an amount of gold that a later step
 * changes is read ahead of that step.
 */
#include <set>

#include "client/enhance/enhance.h"
#include "client/enhance/enhanced_piece.h"
#include "client/enhance/polish_widgets.h"
#include "client/map/map.h"
#include "client/widgets/cost_labels.h"
#include "support/figures.h"
#include "support/gear.h"

namespace kiv {
namespace {

constexpr const char* request = "SendEquipPolishInfo";
constexpr const char* toast = "GeneralNoCompleted";
/// The second line of the refusal that a waiting polish result gives.
constexpr LanguageId pendingRefusal = 5144;

// Looks the cost up by the piece's own star and part. For a material, x is the item id and y the
// amount; for gold the tests use y alone.
Pair costOf(EquipDbid dbid, PolishCost cost) {
    const EnhancedPiece piece(dbid);
    return kivDocInfo->GetEquipIdentifyCost(piece.star, piece.part, cost);
}

// Lists the piece's own set in index order. The count is asked for first and bounds the index, so
// a piece without attributes gives an empty list.
std::vector<RandomAttrId> attributesOf(EquipDbid piece) {
    std::vector<RandomAttrId> ids(kivDocInfo->GetRandomAttributeAmount(piece));
    for (int i = 0; i < std::ssize(ids); ++i) ids[i] = kivDocInfo->GetEquipRandomAttribute(piece, i);
    return ids;
}

// Does the same for the set that a re-roll offers. It is empty once that set has been kept, so
// callers that need it read it beforehand.
std::vector<RandomAttrId> pendingOf(EquipDbid piece) {
    std::vector<RandomAttrId> ids(kivDocInfo->GetOtherRandomAttributeAmount(piece));
    for (int i = 0; i < std::ssize(ids); ++i) ids[i] = kivDocInfo->GetEquipOtherRandomAttribute(piece, i);
    return ids;
}

// The toast carries different reasons, and the reason is one line among others, so its text is
// searched rather than compared. The text is read only after shows() has found a toast.
bool refusedWith(Game& game, LanguageId reason) {
    return game.shows(toast) && game.text(toast).find(language(reason)) != std::string::npos;
}

/// Gives the player what both steps of the piece ask for, a few times over.
void stockUp(Game& game, EquipDbid piece) {
    // Sets the stock to 20 rather than adding to it; the cost box test relies on that when it
    // expects a count that begins with "20/".
    for (PolishCost cost : {PolishCost::IdentifyMaterial, PolishCost::RerollMaterial}) {
        game.set(format("item %d 20", costOf(piece, cost).x));
    }
    game.set("gold 500000");
}

/// A sealed piece of four stars in the slot.
EquipDbid wearSealed(Game& game, int slot, int star = 4) {
    game.set(format("wear %d %d", slot, star));
    const EquipDbid piece = wornPiece(EquipPart{slot});
    stockUp(game, piece);
    return piece;
}

void openPage(Game& game) {
    game.page(raw(PageId::Polish));
    game.wait(0.5);
}

TEST(Polish, BuyingTheMissingMaterialIdentifiesAPieceAndThenRerollsIt) {
    constexpr EquipDbid ring = gear::unidentifiedRing;
    Game game;
    const auto buyAndPay = [&](PolishCost materialCost, PolishCost goldCost) {
        const Pair material = costOf(ring, materialCost);
        // Takes off the price of the polish step alone, so the purchase itself must not cost any
        // gold.
        const int goldLeft = kivDocInfo->GetAccountGold() - costOf(ring, goldCost).y;
        game.set(format("item %d 0", material.x));
        showDialog(CreateBuySweepLayer(material.y, material.x, ring));
        game.wait(0.3);
        game.tap("pressedBuySweepYes");
        game.wait(0.5);
        EXPECT_EQ(kivDocInfo->GetItemAmountByType(material.x), 0);
        EXPECT_EQ(kivDocInfo->GetAccountGold(), goldLeft);
    };

    buyAndPay(PolishCost::IdentifyMaterial, PolishCost::IdentifyGold);
    EXPECT_EQ(game.logged(event::equipIdentifySuccess), 1);
    EXPECT_EQ(kivDocInfo->GetEquipIdentify(ring), 0);
    const auto revealed = attributesOf(ring);

    buyAndPay(PolishCost::RerollMaterial, PolishCost::RerollGold);
    EXPECT_EQ(game.logged(event::reidentifySuccess), 1);
    game.restart(Driver::Start::Home);
    // The re-roll leaves the own set alone and offers one of equal size beside it, and both
    // outlast a restart.
    EXPECT_EQ(attributesOf(ring), revealed);
    EXPECT_EQ(kivDocInfo->GetOtherRandomAttributeAmount(ring), std::ssize(revealed));
}

TEST(Polish, APendingSetIsKeptOrCancelledAndAnOpInTheWrongStateCostsNothing) {
    constexpr EquipDbid weapon = gear::wornWeapon;
    Game game;
    for (PolishCost cost : {PolishCost::IdentifyMaterial, PolishCost::RerollMaterial}) {
        game.set(format("item %d 50", costOf(weapon, cost).x));
    }
    const auto send = [&](std::initializer_list<PolishOp> ops) {
        for (PolishOp op : ops) kivSocket->SendEquipPolishInfo(weapon, op);
        game.frames(3);
    };
    const auto original = attributesOf(weapon);
    const int gold = kivDocInfo->GetAccountGold();

    // Of the five, the first Reroll and the Cancel take effect. Identify fails on a piece already
    // identified, Keep has nothing to keep, and the second Reroll meets a waiting set. The gold
    // therefore drops by one re-roll price, not two.
    send({PolishOp::Identify, PolishOp::Keep, PolishOp::Reroll, PolishOp::Reroll, PolishOp::Cancel});
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold - costOf(weapon, PolishCost::RerollGold).y);
    EXPECT_EQ(game.logged(event::identifyCancelSuccess), 1);
    EXPECT_EQ(attributesOf(weapon), original);

    send({PolishOp::Reroll});
    // Taken between the two sends, because Keep empties the pending set.
    const RandomAttrId offered = kivDocInfo->GetEquipOtherRandomAttribute(weapon, 0);
    send({PolishOp::Keep});
    EXPECT_EQ(game.logged(event::identifyComfirmSuccess), 1);
    EXPECT_EQ(attributesOf(weapon).at(0), offered);
    EXPECT_EQ(kivDocInfo->GetOtherRandomAttributeAmount(weapon), 0);
}

TEST(Polish, EveryDrawNamesAKindWithinItsMaximum) {
    Game game;
    for (int star = 2; star <= 7; ++star) {
        // The kinds are gathered afresh for each star, so a star whose draws keep to a few kinds
        // fails by itself.
        std::set<AttrKind> kinds;
        for (int draw = 0; draw < 200; ++draw) {
            const RandomAttrId id = kivDocInfo->GetPoilshRandomAttribute(EquipPart::Ring, star);
            const AttrValue details = kivDocInfo->GetRandomAttributeDetails(id);
            const AttrValue most = kivDocInfo->GetRandomAttributeMax(EquipPart::Ring, star, id);
            ASSERT_GE(raw(details.kind), 1) << id;
            ASSERT_LE(raw(details.kind), 14) << id;
            EXPECT_EQ(most.kind, details.kind) << id;
            EXPECT_LE(details.value, most.value) << id;
            kinds.insert(details.kind);
        }
        EXPECT_GT(kinds.size(), 5u) << star;
    }
    EXPECT_EQ(kivDocInfo->GetRandomAttributeMax(EquipPart::Ring, 4, 0), AttrValue{});
}

TEST(PolishPage, IdentifyRerollAndKeepFromTheTeamPage) {
    Game game;
    const EquipDbid weapon = wearSealed(game, 1);
    game.tap("MainUIBtnTeam");
    game.until("pressedEquipPolish");
    game.wait(0.5);
    game.tap("pressedEquipPolish");
    EXPECT_TRUE(game.shows("TeamEquipPolish"));
    EXPECT_FALSE(game.shows("btnPolish"));
    EXPECT_EQ(game.count("TeamEquipPolishAtt/nodeLock/TeamEquipPolishUnlock"), 1);
    EXPECT_EQ(game.count("TeamEquipPolishAtt/PolishAttribute"), kivDocInfo->GetRandomAttributeAmount(weapon))
        << "each sealed id, less its offset, names a row";

    const int gold = kivDocInfo->GetAccountGold();
    game.tap("btnPolishUnlock");
    game.until("TeamEquipPolishSucce");
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold - costOf(weapon, PolishCost::IdentifyGold).y);
    EXPECT_EQ(game.layout("TeamEquipPolishUnlock").lastTimeline(), "unlock");
    const auto revealed = attributesOf(weapon);
    // The popup's timeline is named after the number of rows: a set of three plays "3".
    EXPECT_EQ(game.layout("TeamEquipPolishSuccessAtt").lastTimeline(), format("%d", revealed.size()));
    EXPECT_EQ(game.count("TeamEquipPolishSuccessAtt/PolishAttribute"), std::ssize(revealed));
    game.tap(canvasCenter);
    game.wait(0.3);
    EXPECT_FALSE(game.shows("TeamEquipPolishSucce"));
    EXPECT_TRUE(game.shows("btnPolish"));
    EXPECT_FALSE(game.shows("btnPolishUnlock"));

    game.tap("btnPolish");
    game.until("TeamEquipPolishReplace");
    // Read while the set still waits; btnExchange moves it into the piece's own set, which then
    // has to equal this copy.
    const auto offered = pendingOf(weapon);
    ASSERT_EQ(offered.size(), revealed.size());
    EXPECT_FALSE(game.enabled("btnQuestion"));
    EXPECT_FALSE(game.enabled("btnDecom"));
    game.tap("pressedTeamEquipPolishBack");
    EXPECT_TRUE(refusedWith(game, pendingRefusal));
    EXPECT_TRUE(game.shows("TeamEquipPolish"));

    game.tap("btnExchange");
    game.frames(3);
    EXPECT_EQ(attributesOf(weapon), offered);
    EXPECT_FALSE(game.shows("TeamEquipPolishReplace"));
    EXPECT_TRUE(game.shows("labelTip2"));
    EXPECT_TRUE(game.enabled("btnQuestion"));
    game.tap("btnQuestion");
    EXPECT_TRUE(game.shows("PolishDetailsTips"));
    // Identify, re-roll and keep make three requests; the refused Back and the question button
    // send none.
    EXPECT_EQ(game.logged(request), 3);
}

TEST(PolishPage, EachStateDrawsItsPanelAndItsButton) {
    Game game;
    openPage(game);
    EXPECT_TRUE(game.shows("TeamEquipPolishAttChange/labelTip2")) << "an identified piece previews a re-roll";
    EXPECT_TRUE(game.shows("btnPolish"));
    EXPECT_EQ(game.text("labelPaoMaDeng"), language(5259));

    game.set(format("polish-pending %d", gear::wornWeapon));
    openPage(game);
    EXPECT_TRUE(game.shows("TeamEquipPolishAttChange/labelTip1"));
    EXPECT_TRUE(game.shows("TeamEquipPolishReplace"));
    for (const char* outlet : {"btnIcon", "btnQuestion", "btnDecom"}) EXPECT_FALSE(game.enabled(outlet)) << outlet;
    // Unlike the other three, this button stays enabled over a waiting result, so what stops the
    // request is a check made on the tap.
    EXPECT_TRUE(game.enabled("btnPolish"));
    game.tap("btnPolish");
    game.frames(3);
    EXPECT_EQ(game.logged(request), 0) << "nothing is re-rolled over a waiting result";

    // A piece of one star cannot be polished: the button stays in view but disabled, and a label
    // takes the place of the attributes.
    game.set("wear 1 1");
    openPage(game);
    EXPECT_FALSE(game.layout("TeamEquipPolish").node("nodeAttChange").visible());
    EXPECT_EQ(game.layout("TeamEquipPolish").label("labelMax").text(), language(5260));
    EXPECT_TRUE(game.shows("GeneralCompleted"));
    EXPECT_FALSE(game.shows("SpriteBg"));
    EXPECT_FALSE(game.enabled("btnPolish"));
    EXPECT_FALSE(game.shows("btnPolishUnlock"));
    EXPECT_FALSE(game.shows("spriteLight"));

    // With the slot empty the button goes altogether; choosing a worn piece brings it back without
    // reopening the page.
    game.set("unwear 1");
    openPage(game);
    EXPECT_FALSE(game.shows("btnPolish"));
    EXPECT_FALSE(game.shows("SpriteBg"));
    game.tap("btnHead");
    EXPECT_TRUE(game.shows("btnPolish"));
}

TEST(PolishPage, TheCostBoxAndTheLightFollowWhatIsHeld) {
    Game game;
    const EquipDbid ring = wearSealed(game, 5);
    const Pair material = costOf(ring, PolishCost::IdentifyMaterial);
    const int gold = costOf(ring, PolishCost::IdentifyGold).y;
    openPage(game);
    game.tap("btnRing");
    EXPECT_EQ(game.node("btnIcon").tag(), material.x);
    EXPECT_EQ(game.node("btnPolishUnlock").tag(), raw(ring));
    EXPECT_EQ(game.text("labelCandyNum1"), format("20/%d", material.y));
    EXPECT_EQ(game.node("labelCandyNum1").color(), costCovered);
    EXPECT_EQ(game.text("labelPolishGold"), format("%d", gold));
    EXPECT_TRUE(game.shows("spriteLight"));
    const Layout& column = game.layout("TeamEquipPolishEq");
    EXPECT_TRUE(column.node("nodeRRedDot").visible()) << "the ring can be identified now";
    EXPECT_FALSE(column.node("nodeWRedDot").visible());

    game.set(format("gold %d", gold - 1));
    EXPECT_EQ(game.node("labelPolishGold").color(), costShort);
    EXPECT_FALSE(game.shows("spriteLight"));
    // Gold is back to exactly the price, then the material goes to none and gold changes last. A
    // light that looked at gold alone would come on again at that point.
    game.set(format("gold %d", gold));
    game.set(format("item %d 0", material.x));
    game.set("gold 500000");
    EXPECT_EQ(game.node("labelCandyNum1").color(), costShort);
    EXPECT_FALSE(game.shows("spriteLight"));
    EXPECT_TRUE(game.shows("labelCandyNum1")) << "the count stays on show";
}

TEST(PolishPage, AShortageOpensTheDialogThatCanMendIt) {
    Game game;
    for (ItemId badge = item::badges.first; badge <= item::badges.last; ++badge) game.set(format("item %d 0", badge));
    const EquipDbid ring = wearSealed(game, 5);
    const Pair material = costOf(ring, PolishCost::IdentifyMaterial);
    const auto press = [&](std::initializer_list<const char*> knobs) {
        for (const char* knob : knobs) game.set(knob);
        openPage(game);
        game.tap("btnRing");
        game.tap("btnPolishUnlock");
        game.wait(0.3);
    };

    // Has to come after wearSealed, which fills the stock with 20 of this material.
    game.set(format("item %d 0", material.x));
    // Both gold and material are short now. The next two presses mend one obstacle at a time,
    // which brings out the order: gold, then VIP level, then the purchase.
    press({"gold 10"});
    EXPECT_TRUE(game.shows("ShopBuyGold")) << "gold comes first";
    press({"gold 500000", "vip 0"});
    EXPECT_TRUE(game.shows("GeneralVipTips"));
    press({"vip 5"});
    EXPECT_TRUE(game.shows("BuySweep"));
    EXPECT_EQ(game.logged(request), 0);

    game.tap("pressedBuySweepYes");
    game.wait(0.5);
    EXPECT_EQ(game.logged(request), 1);
    EXPECT_EQ(kivDocInfo->GetEquipIdentify(ring), 0);
}

TEST(PolishPage, AWaitingResultHoldsTheSlotsAndBackButNotTheSwipe) {
    Game game;
    const EquipDbid ring = wornPiece(EquipPart::Ring);
    // The result waits on the ring while the page opens on the weapon, which separates the two
    // rules: slots are held by a result on any piece, Back only by one on the piece shown.
    game.set(format("polish-pending %d", ring));
    const auto offered = pendingOf(ring);
    openPage(game);
    EXPECT_EQ(globals.IndexTeamWeanpon, EquipPart::Weapon);
    game.tap("btnHead");
    EXPECT_TRUE(refusedWith(game, pendingRefusal)) << "any waiting result holds every slot";
    EXPECT_EQ(globals.IndexTeamWeanpon, EquipPart::Weapon);

    game.tap("pressedTeamEquipPolishBack");
    EXPECT_TRUE(game.shows("TeamMain")) << "the weapon itself waits for nothing";
    game.tap("pressedEquipPolish");
    game.wait(0.5);
    // Entered from the team page, the polish page picks the piece whose result waits, so the same
    // Back button is now refused.
    EXPECT_EQ(globals.IndexTeamWeanpon, EquipPart::Ring);
    game.tap("pressedTeamEquipPolishBack");
    EXPECT_TRUE(game.shows("TeamEquipPolish"));

    // Must differ from 0 to show that the swipe clears it; left in place, it would send a later
    // Back to a stage.
    globals.ReturnBackIndex = 7;
    // The arrow acts on release, so a touch that is cancelled must leave the page alone, and the
    // tap after it must not complete the turn.
    director().touchDown(game.node("LeftArrow").sceneBox().center());
    game.frames(2);
    director().touchCancel();
    game.wait(0.3);
    game.tap(Vec2(160, 300));
    EXPECT_TRUE(game.shows("TeamEquipPolish")) << "a cancelled touch turns no page";
    game.tap("LeftArrow");
    EXPECT_TRUE(game.shows("TeamEquipStr"));
    EXPECT_EQ(globals.ReturnBackIndex, 0);
    EXPECT_EQ(pendingOf(ring), offered);
}

TEST(PolishPage, BackReopensTheStageThatItWasOpenedFromWithItsOwnSound) {
    const struct {
        CastleUid stage;
        const char* screen;
        const char* sound;
    } cases[] = {{0, "TeamMain", "sound UI_close"}, {603, "MapPopupElite", "sound UI_click_pop"}};
    Game game;
    for (const auto& [stage, screen, sound] : cases) {
        openPage(game);
        // Set once the page is open and used up by Back: 0 leads to the team page, a stage to its
        // map popup.
        globals.ReturnBackIndex = stage;
        game.clearJournal();
        game.tap("pressedTeamEquipPolishBack");
        game.wait(0.5);
        EXPECT_TRUE(game.shows(screen)) << stage;
        EXPECT_EQ(game.logged(sound), 1) << stage;
        EXPECT_EQ(globals.ReturnBackIndex, 0);
    }
}

TEST(PolishPage, TheSuccessPopupNamesThePieceThatWasIdentified) {
    Game game;
    const EquipDbid weapon = wearSealed(game, 1, 4);
    wearSealed(game, 5, 3);
    openPage(game);
    game.tap("btnPolishUnlock");
    game.frames(3);
    EXPECT_FALSE(game.shows("TeamEquipPolishSucce")) << "the revealed rows show first";
    // Another slot is selected while the popup is still due. Its row count must come from the
    // weapon, the piece that was identified, not from the ring now shown.
    game.tap("btnRing");
    game.until("TeamEquipPolishSucce");
    EXPECT_EQ(game.layout("TeamEquipPolishSuccessAtt").lastTimeline(), format("%d", attributesOf(weapon).size()));
    game.wait(2);
    EXPECT_EQ(game.count("TeamEquipPolishSucce"), 1) << "the popup comes once";

    game.tap(canvasCenter);
    game.wait(0.5);
    game.tap("btnPolishUnlock");
    // Three frames are too few for the popup to appear, as checked above, so Back leaves while it
    // is still due and has to call it off.
    game.frames(3);
    game.tap("pressedTeamEquipPolishBack");
    game.wait(1.5);
    EXPECT_FALSE(game.shows("TeamEquipPolishSucce")) << "a page left in time shows no popup";
}

TEST(PolishPage, ARefusedOrLateReplyLeavesNothingBroken) {
    Game game;
    const EquipDbid weapon = gear::wornWeapon;
    stockUp(game, weapon);
    openPage(game);
    const int gold = kivDocInfo->GetAccountGold();
    game.set("refuse");
    game.tap("btnPolish");
    game.frames(3);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);
    EXPECT_TRUE(game.enabled("btnPolish"));
    EXPECT_TRUE(game.enabled("btnQuestion"));

    // No result exists yet while the reply is held, so Back is allowed, and the reply arrives when
    // the page is gone. It must still be recorded, and must not bring up anything in place of the
    // team page.
    game.set("hold");
    game.tap("btnPolish");
    game.tap("pressedTeamEquipPolishBack");
    EXPECT_TRUE(game.shows("TeamMain"));
    game.set("release");
    game.wait(1.5);
    EXPECT_EQ(game.logged(request), 2);
    EXPECT_EQ(kivDocInfo->GetOtherRandomAttributeAmount(weapon), kivDocInfo->GetRandomAttributeAmount(weapon));
    EXPECT_TRUE(game.shows("TeamMain"));
    game.tap("pressedEquipPolish");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("TeamEquipPolishReplace")) << "the result waits on the next visit";
}

TEST(PolishPage, TheGuideLeadsIntoThePageAndOutOfIt) {
    Game game;
    // A result waiting on the ring draws the page to the ring when it is entered from the team
    // page, as an earlier test shows; the lesson has to override that and open on the weapon.
    game.set(format("polish-pending %d", wornPiece(EquipPart::Ring)));
    game.set("flag 138 0");
    game.set("step 137");
    game.set("guide on");
    const auto followTheHand = [&](SceneType until) {
        // Twelve moves are the limit, so a guide that gets stuck ends the loop and fails the scene
        // check instead of running for ever.
        for (int moves = 0; moves < 12 && kivDocInfo->GetSceneType() != until; ++moves) {
            game.wait(1.5);
            if (game.count("GuideMask") > 0) {
                game.tap(game.node("GuideMask/GuideCycleLight").toScene({}));
            } else if (kivDocInfo->GetSceneType() != until) {
                // The scene is asked for again because the wait above may have brought the wanted
                // page, where a tap at the centre would be one too many.
                game.tap(canvasCenter);  // A banner goes with a tap.
            }
        }
    };
    followTheHand(SceneType::Polish);
    ASSERT_EQ(kivDocInfo->GetSceneType(), SceneType::Polish);
    EXPECT_EQ(globals.IndexTeamWeanpon, EquipPart::Weapon) << "the lesson opens on the weapon";
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(137));
    EXPECT_TRUE(isTutorialStep(138));

    followTheHand(SceneType::Team);
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(138));
    EXPECT_EQ(game.logged("guide leave the polish"), 1);
}

TEST(PolishPage, TheFiguresOfThePage) {
    Game game;
    const EquipDbid ring = wearSealed(game, 5);
    const Pair material = costOf(ring, PolishCost::IdentifyMaterial);
    openPage(game);
    game.tap("btnRing");
    checkFigures(game, "a sealed piece",
                 {{"TeamEquipPolish/btnPolish", "tag", static_cast<double>(raw(ring))},
                  {"btnPolishUnlock", "tag", static_cast<double>(raw(ring))},
                  {"btnIcon", "tag", static_cast<double>(material.x)},
                  {"TeamEquipPolish/btnPolishUnlock", "visible", 1},
                  {"TeamEquipPolish/btnPolish", "visible", 0},
                  {"TeamEquipPolish/SpriteBg", "visible", 1},
                  {"TeamEquipPolish/nodeBgIcon", "visible", 1},
                  {"TeamEquipPolish/spriteGold", "visible", 1},
                  {"TeamEquipPolish/labelPolishGold", "visible", 1},
                  {"TeamEquipPolish/labelMax", "visible", 0},
                  {"TeamEquipPolish/nodeNoComplete", "visible", 0},
                  {"TeamEquipPolish/spriteLight", "visible", 1},
                  {"TeamEquipPolishEq/nodeRRedDot", "visible", 1}});
    // The tapped slot is disabled as the selected one. The ring stands last in the list, so the
    // sealed ring is the piece shown when the unlock button is tapped afterwards.
    for (const auto& [slot, timeline] :
         std::initializer_list<std::pair<const char*, const char*>>{{"btnWeapon", "Weapon"},
                                                                    {"btnHead", "Head"},
                                                                    {"btnBody", "Body"},
                                                                    {"btnOffHand", "Offhand"},
                                                                    {"btnNeck", "Neck"},
                                                                    {"btnRing", "Ring"}}) {
        game.tap(slot);
        EXPECT_EQ(game.layout("TeamEquipPolishEq").lastTimeline(), timeline) << slot;
        EXPECT_FALSE(game.enabled(slot)) << slot;
    }
    // The last argument is the highest frame index, counted from 0: 19 gives 20 frames and a delay
    // of 1/20 = 0.05, so one run lasts a second. The effect further down follows the same rule
    // with 23, 24 frames and 1/24.
    const FrameAnimationPtr glow = GetCacheAnimation("duang_ui_qh_0.plist", "duang_ui_qh_", 19);
    EXPECT_EQ(glow->frames.size(), 20);
    EXPECT_EQ(glow->frames.back(), "duang_ui_qh_19.png");
    EXPECT_DOUBLE_EQ(glow->delay, 0.05);

    game.tap("btnPolishUnlock");
    game.until("TeamEquipPolishSucce");
    EXPECT_EQ(game.layout("TeamEquipPolishSucce").zOrder(), DlgLayerZ);
    game.tap(canvasCenter);
    game.wait(0.5);
    game.tap("btnPolish");
    game.wait(0.5);
    ASSERT_EQ(game.logged(request), 2);
    const FrameAnimationPtr effect = GetCacheAnimation("duang_ui_z_xl_1.plist", "duang_ui_z_xl_1_", 23);
    EXPECT_EQ(effect->frames.size(), 24);
    EXPECT_DOUBLE_EQ(effect->delay, 1.0 / 24);

    game.set("wear 1 1");
    openPage(game);
    checkFigures(game, "a piece of one star",
                 {{"TeamEquipPolish/nodeAttChange", "visible", 0},
                  {"TeamEquipPolish/SpriteBg", "visible", 0},
                  {"TeamEquipPolish/nodeBgIcon", "visible", 0},
                  {"TeamEquipPolish/spriteGold", "visible", 0},
                  {"TeamEquipPolish/labelPolishGold", "visible", 0},
                  {"TeamEquipPolish/labelMax", "visible", 1},
                  {"TeamEquipPolish/nodeNoComplete", "visible", 1},
                  {"TeamEquipPolish/btnPolish", "visible", 1},
                  {"TeamEquipPolish/btnPolishUnlock", "visible", 0},
                  {"TeamEquipPolish/nodeLight", "visible", 0},
                  {"TeamEquipPolish/spriteLight", "visible", 0}});
}

}  // namespace
}  // namespace kiv
