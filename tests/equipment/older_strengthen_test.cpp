/*
 * Drives the older equipment panel in its strengthen, star and level modes through a simulated
 * game. A test sets the worn piece, gold and items by text commands, shows the panel, taps its
 * button and reads back the toast, timeline, labels and logged requests. Setup has to come before
 * the panel, which draws its figures when built and, as the tests confirm, does not follow the
 * reply to its own request. The outcome of a request is therefore read from kivDocInfo.
 */
#include "client/equipment/older_parts.h"
#include "support/gear.h"

namespace kiv {
namespace {

constexpr const char* toast = "GeneralNoCompleted";

// A match anywhere in the toast's text is enough, so wording around the message does not matter.
bool refusedWith(Game& game, LanguageId reason) {
    return game.shows(toast) && game.text(toast).find(language(reason)) != std::string::npos;
}

/// The panel alone on a scene, as a host would show it.
void showPanel(Game& game, OlderEnhanceMode mode, EquipDbid dbid) {
    NodePtr panel = CreateEquipmentStr(mode, dbid);
    panel->setPosition(canvasCenter);
    director().replaceScene(sceneAround(std::move(panel)));
    game.frames(3);
}

/// Strengthens the worn weapon to that level, at level 12, and sets the gold.
EquipDbid weaponAt(Game& game, int strengthen, int gold) {
    game.set(format("worn 1 12 %d", strengthen));
    game.set(format("gold %d", gold));
    return wornPiece(EquipPart::Weapon);
}

TEST(OlderStrengthen, StepsUpToLevelFiveAndRefusesInItsOwnOrder) {
    struct Case {
        int strengthen;
        int gold;
        bool materials;
        LanguageId refusal;  ///< 0: the step is asked for.
    };
    // The weapon's own cap is 20; the panel stops at 5. Gold is looked at before the materials.
    const Case cases[] = {{5, 999999, true, 5062}, {3, 0, false, 5069}, {3, 999999, false, 5058}, {3, 999999, true, 0}};
    for (const Case& each : cases) {
        Game game;
        const EquipDbid dbid = weaponAt(game, each.strengthen, each.gold);
        if (!each.materials) {
            for (ItemId id = item::strengthenMaterials.first; id <= item::strengthenMaterials.last; ++id)
                game.set(format("item %d 0", id));
        } else {
            for (ItemId id = item::strengthenMaterials.first; id <= item::strengthenMaterials.last; ++id)
                game.set(format("item %d 99", id));
        }
        showPanel(game, OlderEnhanceMode::Strengthen, dbid);
        // Cleared once the panel is up, so that the counts below cover the tap alone.
        game.clearJournal();
        if (each.strengthen >= 5) EXPECT_EQ(game.layout("EquipmentStr").lastTimeline(), "NoStrengthenMax");
        game.tap("btnIntensify");
        game.wait(0.1);
        if (each.refusal != 0) {
            EXPECT_TRUE(refusedWith(game, each.refusal)) << each.strengthen << " " << each.gold;
            EXPECT_EQ(game.logged("request SendEquipIntensifyStarUp"), 0);
        } else {
            EXPECT_EQ(game.logged(format("request SendEquipIntensifyStarUp(%d, 0)", dbid)), 1);
            EXPECT_EQ(kivDocInfo->GetEquipChangeDbid(), raw(dbid));
            game.wait(0.3);
            EXPECT_EQ(kivDocInfo->GetEquipIntensify(dbid), each.strengthen + 1);
            // The weapon now stands at 4, yet the label still carries the price of the step to 4,
            // not to 5.
            EXPECT_EQ(
                game.text("EquipmentStr/labelStrGold"),
                format("%d", kivDocInfo->getEquipIntensifyGold(RoleId::Warrior, false, EquipPart::Weapon,
                                                               kivDocInfo->GetEquipStar(dbid), each.strengthen + 1)))
                << "the panel hears no reply and shows the step that it was built with";
        }
    }
}

TEST(OlderStrengthen, ShowsTheStepsMaterialsInTheirColours) {
    Game game;
    const EquipDbid dbid = weaponAt(game, 0, 10);
    const Pair first = kivDocInfo->getEquipIntensifyMaterial(RoleId::Warrior, false, EquipPart::Weapon,
                                                             kivDocInfo->GetEquipStar(dbid), 1, 0);
    // The bag holds exactly what the step asks for, so the count reads as need over need and stays
    // white: equality is enough. The 10 gold falls short, which turns the price red and by itself
    // selects NoStrengthen.
    game.set(format("item %d %d", first.x, first.y));
    showPanel(game, OlderEnhanceMode::Strengthen, dbid);
    Layout& panel = game.layout("EquipmentStr");
    EXPECT_EQ(panel.label("LabelIntensifyItem1").text(), format("%d/%d", first.y, first.y));
    EXPECT_EQ(panel.label("LabelIntensifyItem1").color(), (Color{255, 255, 255}));
    EXPECT_EQ(panel.label("labelStrGold").color(), (Color{230, 0, 0}));
    EXPECT_EQ(panel.button("btnIntensify1").tag(), first.x);
    EXPECT_FALSE(panel.button("btnIntensify3").enabled()) << "the first step asks for one material";
    EXPECT_EQ(panel.lastTimeline(), "NoStrengthen");
}

TEST(OlderStarUp, RaisesAStarWhenLevelAndStrengthenAreMet) {
    Game game;
    // Order matters: the first command puts on a two-star weapon, the second brings that weapon to
    // level 20 and strengthen 4. One strengthen level is missing, which the first tap shows as
    // 5060. Gold stays at 0 throughout because a star costs none.
    for (const char* knob : {"wear 1 2", "worn 1 20 4", "gold 0"}) game.set(knob);
    const EquipDbid dbid = wornPiece(EquipPart::Weapon);
    const EquipId before = kivDocInfo->GetEquipIdByDbid(dbid);
    showPanel(game, OlderEnhanceMode::Star, dbid);
    EXPECT_EQ(game.layout("EquipmentStr").lastTimeline(), "NoStarUp");
    game.tap("btnStarUp");
    game.wait(0.1);
    EXPECT_TRUE(refusedWith(game, 5060));
    EXPECT_EQ(game.logged("request SendEquipIntensifyStarUp"), 0);

    game.set("worn 1 20 5");
    showPanel(game, OlderEnhanceMode::Star, dbid);
    EXPECT_EQ(game.layout("EquipmentStr").lastTimeline(), "StarUp");
    // The same piece one star higher has an id 1000 larger, which is how the name of the result is
    // found.
    EXPECT_EQ(game.text("EquipmentStr/labelName2"), kivDocInfo->GetEquipName(EquipId(raw(before) + 1000)));
    // Two taps without a pause: the second must not send another request.
    game.doubleTap(game.layout("EquipmentStr").button("btnStarUp"), 0);
    game.wait(0.4);
    EXPECT_EQ(game.logged(format("request SendEquipIntensifyStarUp(%d, 1)", dbid)), 1) << "no gold, and sent once";
    EXPECT_EQ(kivDocInfo->GetEquipStar(dbid), 3);
    EXPECT_EQ(kivDocInfo->GetBeforeStarEquipId(), before);
    EXPECT_EQ(kivDocInfo->GetRandomAttributeAmount(dbid), 2) << "each star brings an attribute";
    EXPECT_FALSE(game.shows("EquipStarSucce")) << "the panel hears no reply";
    EXPECT_EQ(game.layout("EquipmentStr").lastTimeline(), "StarUp");

    game.restart(Driver::Start::Home);
    EXPECT_EQ(kivDocInfo->GetEquipStar(dbid), 3);
}

TEST(OlderStarUp, AFiveStarPieceIsRefusedBeforeItsNeedsAreRead) {
    Game game;
    showPanel(game, OlderEnhanceMode::Star, gear::wornWeapon);
    EXPECT_EQ(game.layout("EquipmentStr").lastTimeline(), "NoStarUpMax");
    game.tap("btnStarUp");
    EXPECT_TRUE(refusedWith(game, 5063));
}

TEST(OlderLevel, BothLabelsShowTheLevelAndTheButtonLeadsToTheLevelUpPage) {
    Game game;
    showPanel(game, OlderEnhanceMode::Level, gear::wornSuitHelm);
    EXPECT_EQ(game.text("lableNowLevel"), "10");
    // The next level is not 10 + 1: both labels carry the present level here, while a piece at its
    // cap reads max in this one.
    EXPECT_EQ(game.text("labelNextLevel"), "10");
    game.tap("btnLevelUp");
    game.wait(0.5);
    EXPECT_EQ(kivDocInfo->GetEquipUpDbid(), gear::wornSuitHelm);
    EXPECT_TRUE(game.shows("TeamEquipUp"));
    EXPECT_EQ(globals.IndexTeamWeanpon, EquipPart::Head);
}

TEST(OlderLevel, APieceAtItsCapIsRecordedAndRefused) {
    Game game;
    game.set("worn 1 50 6");
    showPanel(game, OlderEnhanceMode::Level, gear::wornWeapon);
    EXPECT_EQ(game.text("labelNextLevel"), "max");
    game.tap("btnLevelUp");
    EXPECT_TRUE(refusedWith(game, 5061));
    // The piece is recorded even though the tap was refused, so a recorded piece does not mean
    // that the level-up page opened.
    EXPECT_EQ(kivDocInfo->GetEquipUpDbid(), gear::wornWeapon);
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

TEST(OlderStrengthen, BuyingGoldRedrawsTheFirstMaterialsCount) {
    Game game;
    game.set("worn 1 12 0");
    const EquipDbid dbid = wornPiece(EquipPart::Weapon);
    const Pair first = kivDocInfo->getEquipIntensifyMaterial(RoleId::Warrior, false, EquipPart::Weapon,
                                                             kivDocInfo->GetEquipStar(dbid), 1, 0);
    director().replaceScene(sceneAround(CreateEquipmentStr(OlderEnhanceMode::Level, dbid)));
    game.wait(0.2);
    // Changed after the panel was built, so a label that reads 3 has been drawn again since. Level
    // mode is used to show that the redraw does not depend on the strengthen mode.
    game.set(format("item %d 3", first.x));
    dispatch(event::buyGoldSuccess);
    EXPECT_EQ(game.layout("EquipmentStr").label("LabelIntensifyItem1").text(), format("3/%d", first.y))
        << "in every mode";
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

TEST(OlderStrengthen, ShowsTheGainOfTheStepAndLooksAtThreeMaterialsOnly) {
    Game game;
    game.set("worn 1 12 2");
    game.set("gold 999999");
    const EquipDbid dbid = wornPiece(EquipPart::Weapon);
    constexpr ItemId neverHeld = 58;
    game.set(format("item %d 0", neverHeld));
    // The gain is the difference between two steps: 10 * 3 minus 10 * 2 is 10 percent, and 10
    // percent of 200 gives +20.
    game.pin<&EnhancementData::GetEquipIntensifyAddValue>(
        [](RoleId, bool, EquipPart, int, int level) -> std::optional<double> { return 10.0 * level; });
    game.pin<&EquipmentData::GetEquipPDamage>(200.0);
    // Indexes 0 to 2 ask for nothing; index 3 asks for one item that the bag lacks. The request
    // still goes out, so the fourth entry has no say.
    game.pin<&EnhancementData::getEquipIntensifyMaterial>(
        [](RoleId, bool, EquipPart, int, int, int index) -> std::optional<Pair> {
            return index == 3 ? std::optional(Pair{neverHeld, 1}) : std::optional(Pair{});
        });
    showPanel(game, OlderEnhanceMode::Strengthen, dbid);
    EXPECT_EQ(game.text("labelIntensifyAddNum"), "+20") << "10% more of a base of 200";
    EXPECT_EQ(game.layout("EquipmentStr").lastTimeline(), "Strengthen");
    game.tap("btnIntensify");
    EXPECT_EQ(game.logged(format("request SendEquipIntensifyStarUp(%d, 0)", dbid)), 1);
}

}  // namespace
}  // namespace kiv
