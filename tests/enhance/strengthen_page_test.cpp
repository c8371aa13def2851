/*
 * Plays through the strengthen page: paying for a step, being refused one, previewing the cap,
 * turning pages and going back. It also covers the column of equipment slots, which the level-up
 * page shares, and the popups that report a result. Tests change the game's state with text
 * commands, press outlets by name, then compare the labels, the journal of requests and the
 * globals that carry navigation between screens. A successful step runs in a fixed order: request,
 * result popup, a tap to close it, a set bonus banner if one opened, then the power banner.
 */
#include "client/enhance/enhance.h"
#include "client/enhance/enhanced_piece.h"
#include "client/enhance/result_popups.h"
#include "client/screen.h"
#include "client/widgets/cost_labels.h"
#include "support/captions.h"
#include "support/game.h"

namespace kiv {
namespace {

// Searched for in the journal to count how many steps were really sent; a refusal on the client's
// side leaves the count at 0.
constexpr const char* request = "SendEquipIntensifyStarUp";
constexpr const char* toast = "GeneralNoCompleted";

// Tests call this again after changing the state, so that the figures are read from a freshly
// opened page.
void openPage(Game& game) { game.page(raw(PageId::Strengthen)); }

// Both ends of the badge range are included.
void dropBadges(Game& game) {
    for (ItemId badge = item::badges.first; badge <= item::badges.last; ++badge) game.set(format("item %d 0", badge));
}

/// The refusal on show has this text as one of its lines.
bool refusedWith(Game& game, LanguageId reason) {
    // The text is searched, not compared, because the notice can hold other lines too. Asking
    // shows() first means that the text is read only while the notice is up.
    return game.shows(toast) && game.text(toast).find(language(reason)) != std::string::npos;
}

TEST(StrengthenPage, FromTheTeamPageAStepIsPaidAnnouncedAndDrawn) {
    Game game;
    game.tap("MainUIBtnTeam");
    game.until("pressedEquipStrengthen");
    game.wait(0.5);
    game.tap("pressedEquipStrengthen");
    game.tap("btnRing");
    // The piece, its costs and both labels are read before the button is pressed, as the step
    // changes them all.
    const EnhancedPiece ring(wornPiece(EquipPart::Ring));
    const Pair material = ring.stepMaterials()[0];
    const int held = kivDocInfo->GetItemAmountByType(material.x);
    // The balance expected after the step, worked out in advance from the price of the current
    // level.
    const int gold = kivDocInfo->GetAccountGold() - ring.stepGold();
    const std::string shown = game.text("labelNowAtt");
    const std::string promised = game.text("labelNextAtt");

    game.tap("btnEquipStr");
    game.until("EquipStrUpSucce");
    // The popup shows the level before and after, 5 and 6, and its two values must be those that
    // the page showed and promised.
    EXPECT_EQ(game.text("labelintensify1"), "5");
    EXPECT_EQ(game.text("labelintensify2"), "6");
    EXPECT_EQ(game.text("intensifyNum1"), shown);
    EXPECT_EQ(game.text("intensifyNum2"), promised);
    EXPECT_NE(shown, promised);
    // The one-key button is out of sight while the result is up and returns with the power banner.
    EXPECT_FALSE(game.shows("btnKeyStr"));

    game.tap(canvasCenter);
    EXPECT_FALSE(game.shows("EquipStrUpSucce"));
    game.until("GeneralAtkUp");
    EXPECT_TRUE(game.shows("btnKeyStr"));
    EXPECT_TRUE(game.shows(format("%d", gold)));
    // The label reads "held/needed". Only the part up to the slash is compared, since the amount
    // needed belongs to the next level by now.
    EXPECT_TRUE(game.text("labelCost1").starts_with(format("%d/", held - material.y)));
}

TEST(StrengthenPage, AStepThatOpensASetBonusShowsItsBannerBeforeThePower) {
    Game game;
    // The last number is the strengthen level, so the step goes from 4 to 5, which opens the
    // bonus.
    game.set("worn 1 12 4");
    openPage(game);
    game.tap("btnEquipStr");
    game.until("EquipStrUpSucce");
    game.tap(canvasCenter);
    EXPECT_TRUE(game.shows("AttAddOpenTips"));
    // The power banner has to wait for the bonus banner, so it must not be there yet at this
    // point.
    EXPECT_FALSE(game.shows("GeneralAtkUp"));
    game.until("GeneralAtkUp");
}

TEST(StrengthenPage, WhatIsMissingDecidesTheAnswer) {
    Game game;
    // Badges can be sold for gold: on the skill page, a shortage of gold opens their sale while
    // one is held. Without them the answer here is the shop.
    dropBadges(game);
    const EnhancedPiece weapon(wornPiece(EquipPart::Weapon));
    // The state has to be set before the page opens, and the press comes last. Earlier settings
    // stay in force from one call to the next.
    const auto pressWith = [&](const std::string& knob) {
        game.set(knob);
        openPage(game);
        game.tap("btnEquipStr");
    };

    // One coin short is enough to open the shop, and the price turns to the colour of a shortage.
    pressWith(format("gold %d", weapon.stepGold() - 1));
    EXPECT_TRUE(game.shows("ShopBuyGold"));
    EXPECT_EQ(game.node("labelStrGold").color(), costShort);

    // Exactly the price counts as covered, so gold is no longer the reason and the second
    // material, at 0, decides.
    game.set(format("gold %d", weapon.stepGold()));
    pressWith(format("item %d 0", weapon.stepMaterials()[1].x));
    EXPECT_TRUE(refusedWith(game, 5058));
    EXPECT_EQ(game.node("labelStrGold").color(), costCovered);
    EXPECT_EQ(game.node("labelCost2").color(), costShort);

    // The material is still at 0 from the press before, yet the reason given is the level cap.
    pressWith(format("worn 1 1 %d", weapon.strengthenCap));
    EXPECT_TRUE(refusedWith(game, 5062));
    // With the slot empty, the press does nothing at all: no notice appears.
    pressWith("unwear 1");
    EXPECT_FALSE(game.shows(toast));
    pressWith("wear 1 1");
    EXPECT_FALSE(game.enabled("btnEquipStr"));
    EXPECT_TRUE(game.shows("GeneralCompleted"));
    EXPECT_FALSE(game.layout("TeamEquipStr").node("labelMax").visible()) << "the notice takes the place of the caption";
    // None of the presses above may have reached the server.
    EXPECT_EQ(game.logged(request), 0);
}

/// What an outlet shows for one of its properties: "text", "colour", "tag" or "picture".
std::string figureOf(Node& outlet, std::string_view property) {
    // Asking for "text" requires the outlet to be a Label, because the cast is unchecked.
    if (property == "text") return static_cast<Label&>(outlet).text();
    if (property == "tag") return format("%d", outlet.tag());
    // The picture is that of the outlet's first child, which must be a Sprite. An outlet without
    // children gives an empty name.
    if (property == "picture") {
        return outlet.childCount() ? static_cast<Sprite&>(*outlet.children().at(0)).pictureName() : "";
    }
    // Whatever property is not named above ends here, so a misspelt one is read as a colour such
    // as "230, 0, 0".
    const Color colour = outlet.color();
    return format("%d, %d, %d", colour.r, colour.g, colour.b);
}

TEST(StrengthenPage, TheFiguresOfThePage) {
    struct Figure {
        const char* outlet;
        const char* property;
        std::string value;
    };
    const auto check = [](Game& game, const std::vector<Figure>& figures) {
        // Looked up anew on each call, because the test opens the page again between checks.
        Layout& page = game.layout("TeamEquipStr");
        for (const Figure& figure : figures) {
            EXPECT_EQ(figureOf(page.node(figure.outlet), figure.property), figure.value)
                << figure.outlet << " " << figure.property;
        }
    };
    Game game;
    const EnhancedPiece weapon(wornPiece(EquipPart::Weapon));
    const Pair material = weapon.stepMaterials()[0];
    // Gold matches the price exactly and the material is one short, so the first stays white and
    // the second turns red.
    game.set(format("gold %d", weapon.stepGold()));
    game.set(format("item %d %d", material.x, material.y - 1));
    openPage(game);
    check(game,
          {
              {"labelStrTips", "text", language(5689)},
              {"labelPaoMaDeng", "text", language(5257)},
              {"labelStrGold", "text", format("%d", weapon.stepGold())},
              {"labelStrGold", "colour", "255, 255, 255"},
              {"labelCost1", "text", format("%d/%d", material.y - 1, material.y)},
              {"labelCost1", "colour", "230, 0, 0"},
              {"btnCost1", "tag", format("%d", material.x)},
              {"NodeCostBg1", "picture", "ic_icon_under_black.png"},
              {"nodeAttPic", "picture", format("ic_strengthen_attrib_text%d.png", static_cast<int>(weapon.attribute))},
          });

    // The same limits the other way round: one coin short is red, the exact amount of material is
    // white.
    game.set(format("gold %d", weapon.stepGold() - 1));
    game.set(format("item %d %d", material.x, material.y));
    openPage(game);
    check(game, {{"labelStrGold", "colour", "230, 0, 0"}, {"labelCost1", "colour", "255, 255, 255"}});

    game.set(format("worn 1 1 %d", weapon.strengthenCap));
    openPage(game);
    check(game, {{"labelMax", "text", language(5880)}, {"labelMaxLevel", "text", format("%d", weapon.strengthenCap)}});
}

TEST(EnhancePages, TheFiguresAndCostsStandWithoutCaptionsOfTheirOwn) {
    for (const auto& [layout, page] :
         {std::pair{"TeamEquipStr", PageId::Strengthen}, std::pair{"TeamEquipUp", PageId::EquipLevelUp}}) {
        Game game;
        game.page(raw(page));
        game.wait(0.3);
        const Layout& shown = game.layout(layout);
        for (const char* panel : {"figures", "costs"}) {
            // The search is limited to one panel, so captions elsewhere on the page do not matter.
            EXPECT_EQ(captionsOfItsOwn(shown, shown.node(panel)), std::vector<std::string>{}) << layout << " " << panel;
        }
    }
}

TEST(StrengthenPage, OneRequestIsOutAtATimeAndARefusalFreesTheButton) {
    Game game;
    openPage(game);
    // The reply is held back, which keeps the request under way while the button is pressed again.
    game.set("hold");
    game.tap("btnEquipStr");
    // The button takes no tap while a request is out, which is why the journal counts just one.
    EXPECT_FALSE(game.tap("btnEquipStr"));
    game.set("gold 0");
    game.set("release");
    game.frames(3);
    EXPECT_EQ(game.logged(request), 1);
    // The gold was gone by the time the reply was released, so the step was not granted and the
    // level is still 6.
    EXPECT_EQ(game.text("labelNowIntensify"), "6");

    game.set("gold 100000");
    // This time the gold suffices but the request is refused: the button must work again and
    // nothing may have been paid.
    game.set("refuse");
    game.tap("btnEquipStr");
    game.frames(3);
    EXPECT_TRUE(game.enabled("btnEquipStr"));
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 100000);
}

TEST(StrengthenPage, ThePreviewShowsTheTrueValueAtTheCapAndRefusesAStep) {
    Game game;
    openPage(game);
    game.tap("btnShow");
    // The preview puts the level cap of 20 in place of the next level.
    EXPECT_EQ(game.text("labelNextIntensify"), "20");
    const std::string promised = game.text("labelNextAtt");
    // While the preview is on, a step is refused with its own reason and no request goes out.
    game.tap("btnEquipStr");
    EXPECT_TRUE(refusedWith(game, 5690));
    EXPECT_EQ(game.logged(request), 0);
    game.tap("btnShowed");
    EXPECT_EQ(game.text("labelNextIntensify"), "7");

    game.set("worn 1 12 20");
    openPage(game);
    // The value promised by the preview must equal the one that a weapon really at level 20 shows.
    EXPECT_EQ(game.text("labelMaxAtt"), promised);
    EXPECT_TRUE(game.shows("spriteBlack"));
    EXPECT_TRUE(game.tap("btnShow")) << "at the cap the preview's button stands and takes the tap";
    EXPECT_FALSE(game.shows("btnShowed")) << "but there is nothing to preview";

    // Changing to a piece below the cap must bring back the labels and arrows of an ordinary step.
    game.tap("btnHead");
    for (const char* outlet : {"labelNowIntensify", "labelNextIntensify", "labelNowAtt", "labelNextAtt",
                               "ArrowIntensify", "ArrowIntensify1"}) {
        EXPECT_TRUE(game.shows(outlet)) << outlet;
    }
    EXPECT_FALSE(game.shows("spriteBlack"));
}

TEST(StrengthenPage, OnlyASwipeOrAnArrowThatEndsTurnsThePage) {
    Game game;
    game.set("frontier 602");
    openPage(game);
    // The finger is left down after the move; the caller decides whether the touch ends or is
    // cancelled.
    const auto stepRight = [&](float points) {
        director().touchDown({100, 250});
        game.frames(1);
        director().touchMove({100 + points, 250});
        game.frames(1);
    };

    // Fifty points are still too few, and 51 are enough only if the touch ends properly.
    stepRight(50);
    director().touchUp({150, 250});
    game.frames(2);
    stepRight(51);
    director().touchCancel();
    game.frames(2);
    game.tap(Vec2(100, 250));
    // With the frontier at 602 a turn is refused by a notice, as shown below, so the lack of one
    // proves that no turn was tried.
    EXPECT_FALSE(game.shows(toast));

    stepRight(51);
    director().touchUp({151, 250});
    game.frames(2);
    EXPECT_TRUE(refusedWith(game, 5222));

    // One stage further the next page is open, so the arrow leaves this one. That also drops the
    // stage to return to, here 18.
    game.set("frontier 603");
    globals.ReturnBackIndex = 18;
    game.tap("LeftArrow");
    EXPECT_FALSE(game.shows("TeamEquipStr"));
    EXPECT_EQ(globals.ReturnBackIndex, 0);
}

TEST(StrengthenPage, BackReopensTheStageThatItWasOpenedFrom) {
    // Stage 0 means that no stage is remembered, so Back leads to the team page. The other numbers
    // lead to three different popups.
    const std::pair<CastleUid, const char*> cases[] = {
        {0, "TeamMain"}, {2, "MapPOPUPsmall"}, {603, "MapPopupElite"}, {1000, "MapPOPUP2"}};
    Game game;
    for (const auto& [stage, screen] : cases) {
        openPage(game);
        globals.ReturnBackIndex = stage;
        game.tap("btnBack");
        game.wait(0.5);
        EXPECT_TRUE(game.shows(screen)) << stage;
        // The remembered stage is used once and then cleared, or a later Back would lead to it
        // again.
        EXPECT_EQ(globals.ReturnBackIndex, 0);
        EXPECT_EQ(globals.ActiveMainUIBtn, stage == 0 ? MainTab::Team : MainTab::Battle);
        if (stage != 0) EXPECT_EQ(globals.DefaultCastleId, stage);
    }
}

TEST(StrengthenPage, FromTheTooWeakTipBackLeadsToTheStageUnlessThePageWasTurned) {
    Game game;
    game.set("power 20000");
    globals.DefaultCastleId = 135;
    game.page(raw(PageId::StagePopup));
    // The second use relies on Back having returned to the stage popup, where the fight button is.
    const auto followTheTip = [&] {
        game.tap("btnFighting");
        game.wait(0.5);
        game.tap("pressedEquipStr");
        game.until("TeamEquipStr");
    };

    followTheTip();
    game.tap("btnBack");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("MapPOPUP"));
    EXPECT_EQ(globals.DefaultCastleId, 135);

    followTheTip();
    // Turning the page forgets the stage, so a later Back no longer leads to it.
    game.tap("RightArrow");
    EXPECT_FALSE(game.shows("TeamEquipStr"));
    EXPECT_EQ(globals.ReturnBackIndex, 0);
}

TEST(SlotColumn, MarksWhatCanBeStrengthenedAndIgnoresAnEmptySlot) {
    Game game;
    // The weapon is at its cap, so its slot has no red dot, while the ring and head slots keep
    // theirs.
    game.set("worn 1 12 20");
    game.set("unwear 6");
    openPage(game);
    EXPECT_FALSE(game.shows("nodeWRedDot"));
    EXPECT_TRUE(game.shows("nodeRRedDot"));
    EXPECT_TRUE(game.shows("nodeHRedDot"));
    EXPECT_TRUE(game.shows("sprite5"));
    EXPECT_FALSE(game.shows("sprite2"));

    // Tapping the empty slot leaves the weapon selected.
    game.tap("btnNeck");
    EXPECT_EQ(globals.IndexTeamWeanpon, EquipPart::Weapon);
}

TEST(SlotColumn, TheOneKeyButtonsSayWhyThereIsNothingToDo) {
    struct Case {
        PageId page;
        std::vector<std::string> knobs;
        LanguageId reason;
    };
    // With the weapon alone, one shortage at a time decides the reason. Missing gold is answered
    // here by text 5069, whereas the button for a single step opens the shop.
    const Case cases[] = {
        {PageId::Strengthen, {"worn 1 1 20"}, 5062},
        {PageId::Strengthen, {"item 32 0"}, 5058},
        {PageId::Strengthen, {"gold 0"}, 5069},
        {PageId::EquipLevelUp, {"worn 1 50 0"}, 5061},
        {PageId::EquipLevelUp, {"item 59 0", "item 60 0", "item 61 0", "item 62 0", "item 63 0"}, 5218},
    };
    for (const Case& each : cases) {
        Game game;
        dropBadges(game);
        // Emptying the other slots leaves only the weapon, so no other piece can be enhanced and
        // hide the reason.
        for (int slot = 2; slot <= 6; ++slot) game.set(format("unwear %d", slot));
        for (const std::string& knob : each.knobs) game.set(knob);
        game.page(raw(each.page));
        game.tap(each.page == PageId::Strengthen ? "btnKeyStr" : "btnKeyUp");
        EXPECT_TRUE(refusedWith(game, each.reason)) << each.knobs[0];
    }
}

TEST(SlotColumn, TheOneKeyButtonsPassTheirTutorialSteps) {
    for (const auto& [page, step] : {std::pair(PageId::EquipLevelUp, 41), {PageId::Strengthen, 80}}) {
        Game game;
        game.page(raw(page));
        game.set(format("step %d", step));
        // Set before the press, so that the check below can tell that the button ended the guide.
        globals.IsInGuide = true;
        game.tap(page == PageId::Strengthen ? "btnKeyStr" : "btnKeyUp");
        EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(step));
        EXPECT_FALSE(globals.IsInGuide);
    }
}

TEST(ResultPopups, DrawThroughTheirOwnCameraAndBurstAfterAPause) {
    struct Case {
        bool single;
        int cameraTag;
    };
    // The camera's tag is 9000 plus the number of its user flag, so 9003 goes with flag 3 and 9008
    // with flag 8.
    for (const Case& each : {Case{true, 9003}, Case{false, 9008}}) {
        Game game;
        const EquipDbid weapon = wornPiece(EquipPart::Weapon);
        showDialog(each.single ? CreateEquipStrUpSucce(EnhanceKind::Strengthen, weapon, 5)
                               : CreateEquipStrAkeyUpSucce(OneKeyResultKind::Strengthen, {{raw(weapon), 5, 6, 20}}));
        const auto* camera = dynamic_cast<Camera*>(director().currentScene().childByTag(each.cameraTag));
        // The cast gives null if there is no such node or it is no camera; the test must stop
        // before using it.
        ASSERT_NE(camera, nullptr) << each.cameraTag;
        EXPECT_EQ(camera->depth(), 0);
        EXPECT_EQ(camera->flag(), userCameraMask(each.cameraTag - 9000)) << "the third or the eighth user flag";
        if (!each.single) continue;

        Node& burst = game.node("spriteEffect");
        // The burst is missing after 1.0 seconds and there after 1.4, so it starts somewhere in
        // between.
        game.wait(1.0);
        EXPECT_EQ(burst.childCount(), 0u);
        game.wait(0.4);
        ASSERT_EQ(burst.childCount(), 1u);
        EXPECT_EQ(burst.children().at(0)->zOrder(), 10);
    }
}

TEST(ResultPopups, AKindOfNoKnownValueShowsNoTimelineOrRowsAndStillCloses) {
    Game game;
    int closings = 0;
    const ScopedTicket listener = director().listen(event::closeEquipStrUp, [&](const Event&) { ++closings; });
    const EquipDbid weapon = wornPiece(EquipPart::Weapon);
    // The loop runs over the two popups, not over kinds. Both are given a value outside the known
    // ones.
    for (int kind = 0; kind < 2; ++kind) {
        NodePtr popup = kind == 0 ? CreateEquipStrUpSucce(EnhanceKind(3), weapon, 5)
                                  : CreateEquipStrAkeyUpSucce(OneKeyResultKind(5), {{raw(weapon), 5, 6, 20}});
        Layout& shown = static_cast<Layout&>(showDialog(std::move(popup)));
        EXPECT_EQ(shown.lastTimeline(), "");
        EXPECT_EQ(game.count("EquipStrAkeyUpAtt"), 0);
        game.wait(0.3);
        director().touchDown(canvasCenter);
        director().touchUp(canvasCenter);
        game.frames(3);
    }
    // One announcement from each popup, so a listener waiting for the closing is not left hanging.
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(game.shows("EquipStrUpSucce"));
    EXPECT_FALSE(game.shows("EquipStrAkeyUpSucce"));
}

TEST(OneKeyResult, ShowsTheCapAsMaximumAndAnnouncesItsClosingOnce) {
    Game game;
    int closings = 0;
    const ScopedTicket listener = director().listen(event::closeEquipStrUp, [&](const Event&) { ++closings; });
    globals.IsKeySkillUp = true;
    // An entry holds the piece, its level before and after, and its cap. The first ends at 19 of
    // 20 and shows the number; the second reaches 20 and shows the maximum mark instead.
    showDialog(CreateEquipStrAkeyUpSucce(OneKeyResultKind::Strengthen, {{raw(wornPiece(EquipPart::Weapon)), 6, 19, 20},
                                                                        {raw(wornPiece(EquipPart::Head)), 7, 20, 20}}));
    game.wait(0.5);
    EXPECT_EQ(game.text("nodeStr21/labelLevel4"), "19");
    EXPECT_FALSE(game.shows("nodeStr22/labelLevel4"));
    EXPECT_TRUE(game.shows("nodeStr22/labelStr1Max"));

    // The second tap arrives while the popup is already closing and must not announce it again.
    for (int taps = 0; taps < 2; ++taps) {
        director().touchDown(canvasCenter);
        director().touchUp(canvasCenter);
    }
    game.frames(3);
    EXPECT_FALSE(game.shows("EquipStrAkeyUpSucce"));
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(globals.IsKeySkillUp);
}

}  // namespace
}  // namespace kiv
