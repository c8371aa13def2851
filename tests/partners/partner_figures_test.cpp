/*
 * Checks exact figures of the partner screens: tags, sizes, positions, colours, camera numbers and
 * text ids. Some tests build a single view and inspect it outside the scene, while others open a
 * page and tap their way to a popup, with waits between the steps. Most figures go as name,
 * property and number through checkFigures, which is why ids are cast to floating point first.
 * State is set by knobs or pins before the view that reads it is created.
 */
#include "client/partners/deploy_panel.h"
#include "client/partners/older_partners.h"
#include "client/partners/partner_rules.h"
#include "client/partners/partner_tile.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "support/figures.h"

namespace kiv {
namespace {

// Passes the layout's own name along, so that callers list only the outlets inside it.
void check(Layout& layout, std::initializer_list<Figure> figures) {
    checkFigures(layout, layout.layoutName(), figures);
}

// Takes the first card of the unfiltered list, so the player must own at least one partner.
PartnerDbid firstOwned() {
    kivDocInfo->GetCardAmount(PartnerType::None);
    return kivDocInfo->GetCardDbid(0);
}

/// A partner that the player does not own and could gather pieces of.
PartnerId firstMissing() {
    // Tries kinds 1 to 100 in rising order. A kind whose piece id is not above 0 is skipped, since
    // nothing could be gathered for it. If the player owns all the rest, the result is an empty
    // id, which the caller has to test.
    for (int kind = 1; kind <= 100; ++kind) {
        const ItemId piece = kivDocInfo->GetPartnerPieceId(PartnerId(kind));
        if (piece > 0 && !kivDocInfo->GetPartnerDbidByItemId(piece)) return PartnerId(kind);
    }
    return {};
}

TEST(PartnerFigures, TilesCarryTheirIdsOnTouchAreasAboveTheArt) {
    Game game;
    const PartnerDbid partner = firstOwned();
    // The tile is never added to a scene, so this pointer alone keeps it alive while its figures
    // are read.
    NodePtr owned = createTileOfType(partnerType(partner), PartnerTileMode::Owned, partner, partnerKind(partner),
                                     PartnerTileTouch::Tappable);
    const auto id = static_cast<float>(raw(partner));
    check(dynamic_cast<Layout&>(*owned),
          {{"btnDetals", "tag", id}, {"btnDetals", "width", 60}, {"btnDetals", "height", 60}, {"btnDetals", "z", 999}});

    const PartnerId kind = firstMissing();
    ASSERT_TRUE(kind);
    // No partner id exists for a kind that is not owned, so an empty one is passed, and the touch
    // areas carry the kind instead. This tile has two areas, a 60 by 60 one on the head and a 60
    // by 20 one on the piece count.
    NodePtr missing = createTileOfType(kivDocInfo->GetPartnerType(kind), PartnerTileMode::PiecesShort, {}, kind,
                                       PartnerTileTouch::Tappable);
    const auto kindId = static_cast<float>(raw(kind));
    check(dynamic_cast<Layout&>(*missing), {{"btnHead", "tag", kindId},
                                            {"btnHead", "width", 60},
                                            {"btnHead", "height", 60},
                                            {"btnHead", "z", 999},
                                            {"btnPiece", "tag", kindId},
                                            {"btnPiece", "width", 60},
                                            {"btnPiece", "height", 20},
                                            {"btnPiece", "z", 999}});
}

TEST(PartnerFigures, TheDetailsTagTheirButtonsTurnTheModelAndShiftTheSkillTextOnce) {
    Game game;
    const PartnerDbid partner = firstOwned();
    // Has to be set before the details open, because their close button is expected to carry this
    // scene type as its tag.
    kivDocInfo->SetSceneType(SceneType::Partners);
    showPartnerDetails(partner);
    game.wait(0.3);
    Layout& details = game.layout("TeamPartnerDetailsNew");
    const auto id = static_cast<float>(raw(partner));
    const std::initializer_list<Figure> figures{
        {"btnClose", "tag", static_cast<float>(raw(SceneType::Partners))},
        {"bthIntensify", "tag", id},
        {"btnLevel", "tag", id},
        {"btnSkill", "tag", id},
        {"btnCanBattle", "tag", id},
        {"nodelabelSkillDes", "x", 67},
        {"nodelabelSkillDes", "child.width", 125},
        {"nodelabelUpDesName", "child.width", 125},
        {"nodelabelUpDes", "child.width", 125},
        {"nodeModel", "grandchild.turnX", 90},
    };
    check(details, figures);
    // The event reaches the details while they are open. The skill text was moved to x 67 when
    // they were built and must still be there afterwards, not shifted a second time.
    dispatch(event::closePartnerIntensifyStar);
    game.wait(0.3);
    check(details, {{"nodelabelSkillDes", "x", 67}});

    Scene& scene = director().currentScene();
    // The cast to a reference throws if the child with this tag is not a Camera, so the type is
    // checked along with the depth.
    EXPECT_EQ(dynamic_cast<Camera&>(*scene.childByTag(9004)).depth(), 20);
    EXPECT_EQ(dynamic_cast<Camera&>(*scene.childByTag(9003)).depth(), 100);
}

TEST(PartnerFigures, TheDeployPanelStandsTaggedUnderItsTileAndTheSwapFliesTaggedTiles) {
    Game game;
    globals.DefaultCastleId = 131;
    game.page(raw(PageId::StagePopup));
    game.tap("pressedPartnerChangeSet");
    game.wait(0.5);
    game.tap("Elder Bear");
    game.wait(0.4);

    auto& grid = dynamic_cast<ScrollView&>(*game.node("nodeCardList").children().at(0));
    // The panel lives in the grid's own container, among the tiles, and is found there by tag 1.
    Node* panel = grid.container().childByTag(1);
    ASSERT_TRUE(panel);
    // The tap on the tile left the chosen partner in this global, and the panel's three buttons
    // must carry the same id.
    const PartnerDbid bear = globals.ClickPartnerHead;
    const auto id = static_cast<float>(raw(bear));
    check(dynamic_cast<Layout&>(*panel), {{"btnEquip", "tag", id}, {"btnInfo", "tag", id}, {"btnSmall", "tag", id}});
    // Kept in a local vector so that the iterator found and the end it is compared with belong to
    // the same container.
    const std::vector<Node*> laid = grid.container().children();
    const auto tile = std::ranges::find_if(laid, [](const Node* child) { return child->name() == "Elder Bear"; });
    ASSERT_NE(tile, laid.end());
    // Both nodes share a parent, so their positions compare directly. A tile at y 200 would have
    // its panel at y 187.
    EXPECT_EQ(panel->position(), (*tile)->position() - Vec2(0, 13));

    game.tap("btnEquip");
    // Only two frames pass, so that the popup is read while the flying tiles are still on it.
    game.frames(2);
    Node& popup = game.node("TeamPartnerGoOut");
    ASSERT_TRUE(popup.childByTag(1));
    ASSERT_TRUE(popup.childByTag(2));
    // Tag 1 is the partner that leaves the lineup and tag 2 the one just chosen to replace it.
    EXPECT_EQ(popup.childByTag(1)->name(), "Frost Wolf");
    EXPECT_EQ(popup.childByTag(2)->name(), "Elder Bear");
}

TEST(PartnerFigures, TheDeployPanelRunsTheTimelineOfItsModeAndNoneForAnotherValue) {
    Game game;
    // The modes are plain numbers cast to the enum, which lets the test pass values that have no
    // timeline. For 0 and 7 the panel is still created, and its last timeline stays empty.
    for (const auto& [mode, timeline] :
         std::vector<std::pair<int, std::string>>{{3, "Info App"}, {6, "Equip Disapp"}, {0, ""}, {7, ""}}) {
        const NodePtr panel = CreateTeamPartnerEquip(firstOwned(), PartnerPanelMode(mode));
        EXPECT_EQ(dynamic_cast<Layout&>(*panel).lastTimeline(), timeline) << mode;
    }
}

TEST(PartnerFigures, TheCollectionGridStandsOnItsColumnsRowsAndDivider) {
    Game game;
    game.page(raw(PageId::PartnerCollection));
    game.wait(0.5);
    auto& grid = dynamic_cast<ScrollView&>(*game.node("nodePartnerList").children().at(0));
    const int owned = kivDocInfo->GetCardAmount(PartnerType::None);
    // Rounds up to full rows of four: 5 owned partners give (5 + 3) / 4 = 2 rows.
    const int rowsOwned = (owned + 3) / 4;
    std::vector<Vec2> tiles;
    const Sprite* divider = nullptr;
    // Sorts the children by what they are: layouts named KivCard are tiles, and a plain sprite is
    // the divider. Tiles keep the order of the container, which the loop below needs, as it takes
    // the first ones as owned and the rest as missing.
    for (Node* child : grid.container().children()) {
        if (auto* layout = dynamic_cast<Layout*>(child); layout && layout->layoutName().starts_with("KivCard")) {
            tiles.push_back(child->position());
        } else if (auto* sprite = dynamic_cast<Sprite*>(child)) {
            divider = sprite;
        }
    }
    const int missing = static_cast<int>(tiles.size()) - owned;
    // With nothing missing there would be no second block to measure, so the test stops here.
    ASSERT_GT(missing, 0);
    // Owned rows are 70 high and missing rows 90, with 70 more for the margins. With 5 owned and 6
    // missing that is 140 + 180 + 70 = 390, which puts top at 350 and the divider at 350 - 140 +
    // 10 = 220.
    const float height = 70.f * rowsOwned + 90.f * ((missing + 3) / 4) + 70;
    const float top = height - 40;
    EXPECT_EQ(grid.contentSize().height, height);
    ASSERT_TRUE(divider);
    EXPECT_EQ(divider->pictureName(), "ic_partner_sleep_div_cn.png");
    EXPECT_EQ(divider->position(), (Vec2{160, top - 70 * rowsOwned + 10}));
    for (int k = 0; k < std::ssize(tiles); ++k) {
        const bool isOwned = k < owned;
        // Numbering starts again at 0 for the missing tiles, so they begin a new row even if the
        // last owned row is not full.
        const int index = isOwned ? k : k - owned;
        // In the example of 5 owned and 6 missing, the owned rows stand at 350 and 280 and the
        // missing ones at 160 and 70. The columns are at x 55, 125, 195 and 265.
        const float y = isOwned ? top - 70 * (index / 4) : top - 70 * rowsOwned - 50 - 90 * (index / 4);
        EXPECT_EQ(tiles[k], (Vec2{55 + 70.f * (index % 4), y})) << k;
    }
}

TEST(PartnerFigures, TheLevelUpPopupTagsItsCloseAndColoursTheNameByStars) {
    struct Grade {
        int star;
        Color colour;
    };
    // Stars 2 to 5 have a colour of their own. 1 is white, and so is 6, which lies past the
    // highest grade.
    for (const Grade grade : {Grade{1, {255, 255, 255}}, Grade{2, {55, 255, 64}}, Grade{3, {17, 224, 255}},
                              Grade{4, {236, 79, 255}}, Grade{5, {252, 255, 10}}, Grade{6, {255, 255, 255}}}) {
        Game game;
        // The pin must be in place before the popup is created, since the name is coloured from
        // this value.
        game.pin<&PartnerData::GetCardStar>(grade.star);
        const PartnerDbid partner = lineup().partner(PartnerType::Attack);
        auto popup = CreateTeamPartnerLevelUp(partner);
        auto& layout = dynamic_cast<Layout&>(*popup);
        EXPECT_EQ(layout.label("labelPartnerName").color(), grade.colour) << grade.star;
        // The tag and the texts don't depend on the stars, so they are checked once, for the first
        // grade only.
        if (grade.star != 1) continue;
        check(layout, {{"btnClose", "tag", static_cast<double>(raw(partner))}});
        for (int candy = 1; candy <= 4; ++candy) {
            // The four names are consecutive text ids, 11010 to 11013.
            EXPECT_EQ(layout.label(format("labelName%d", candy)).text(), language(11009 + candy));
        }
        EXPECT_EQ(layout.label("labelNewTips1").text(), language(5452));
        EXPECT_EQ(layout.label("labelNewTips2").text(), language(5310));
    }
}

TEST(PartnerFigures, ThePlannerPlacesItsRowsByTheirNumberAndPaintsAMissingCandy) {
    struct Lineup {
        std::vector<const char*> knobs;
        std::vector<std::pair<const char*, const char*>> rows;
    };
    // The holders depend on how many partners are fielded. One row goes into nodeCard32, two into
    // nodeCard21 and nodeCard22, and three into nodeCard31 to nodeCard33. The timeline follows the
    // row's number and not its holder: nodeCard32 runs Up1 as the only row but Up2 as the second
    // of three.
    for (const Lineup& setup :
         {Lineup{{"undeploy 2", "undeploy 3", "undeploy 4"}, {{"nodeCard32", "Up1"}}},
          Lineup{{"undeploy 3", "undeploy 4"}, {{"nodeCard21", "Up1"}, {"nodeCard22", "Up2"}}},
          Lineup{{"undeploy 4"}, {{"nodeCard31", "Up1"}, {"nodeCard32", "Up2"}, {"nodeCard33", "Up1"}}}}) {
        Game game;
        for (const char* knob : setup.knobs) game.set(knob);
        for (const char* knob : {"item 69 0", "item 70 0", "item 71 0", "item 72 40"}) game.set(knob);
        // Every fielded partner starts far below its cap.
        for (const PartnerType type : allPartnerTypes) {
            // Emptied slots give an id that tests false and are passed over, so the knob only
            // touches partners still in the lineup.
            if (const PartnerDbid fielded = lineup().partner(type))
                game.set(format("partner %d 5", raw(partnerKind(fielded))));
        }
        auto planner = CreateTeamPartnerAkeyUpTip();
        auto& layout = dynamic_cast<Layout&>(*planner);
        for (const auto& [holder, timeline] : setup.rows) {
            // Exactly one row per holder is required before the first child is read.
            ASSERT_EQ(layout.node(holder).children().size(), 1u) << holder;
            EXPECT_EQ(dynamic_cast<Layout&>(*layout.node(holder).children().at(0)).lastTimeline(), timeline) << holder;
        }
        EXPECT_EQ(layout.label("labelCandyNum1").text(), "0/0");
        // Both numbers are 0, yet the label must still take this colour and not keep its normal
        // one.
        EXPECT_EQ(layout.label("labelCandyNum1").color(), (Color{237, 17, 140}));
    }
}

TEST(PartnerFigures, TheLevelUpHelpOverTheDetailsGoesToTheirCameraWithItsTexts) {
    Game game;
    game.page(raw(PageId::PartnerTeam));
    game.wait(1);
    game.tap("btnSlot1");
    game.wait(0.5);
    game.tap("pressedPartnerLevel");
    game.wait(0.3);
    // The help must be opened over the details for the camera below to apply, so the test stops if
    // the taps led elsewhere.
    ASSERT_EQ(kivDocInfo->GetSceneType(), SceneType::PartnerDetails);
    // The path names the popup as well, which singles out its own question button from others of
    // that name.
    game.tap("TeamPartnerLevelUp/btnQuestion");
    game.wait(0.3);
    checkFigures(game, "TeamPartnerUpTips", {{"TeamPartnerUpTips", "camera", 4}});
    Layout& tips = game.layout("TeamPartnerUpTips");
    // Names and tips run in step, from 11010 and 12010 for the first candy to 11013 and 12013 for
    // the fourth.
    for (int candy = 1; candy <= 4; ++candy) {
        EXPECT_EQ(tips.label(format("labelName%d", candy)).text(), language(11009 + candy));
        EXPECT_EQ(tips.label(format("labelTip%d", candy)).text(), language(12009 + candy));
    }
}

TEST(PartnerFigures, TheOlderDetailsTagTheirButtonsTurnTheModelAndWrapTheSkillTexts) {
    Game game;
    const PartnerDbid partner = firstOwned();
    director().replaceScene(CreateTeamPartnerDetailsScene(partner));
    // The scene is replaced, so the test waits for the new layout to appear before it reads
    // anything from it.
    game.until("TeamPartnerDetails");
    game.wait(0.3);
    const auto id = static_cast<float>(raw(partner));
    // These details differ from the newer ones in their figures. The turn of 90 sits on nodeModel
    // itself and not on its grandchild, the model and the background use separate cameras, and the
    // skill text wraps at 138 while the two upgrade texts wrap at 140.
    check(game.layout("TeamPartnerDetails"), {
                                                 {"bthIntensify", "tag", id},
                                                 {"btnPieceAdd", "tag", id},
                                                 {"btnStar", "tag", id},
                                                 {"btnSkill", "tag", id},
                                                 {"btnLevel", "tag", id},
                                                 {"btnInBattle", "tag", id},
                                                 {"btnNoBattle", "tag", id},
                                                 {"nodeModel", "turnX", 90},
                                                 {"nodeModel", "camera", 3},
                                                 {"nodeSceneBg", "camera", 4},
                                                 {"nodelabelSkillDes", "child.width", 138},
                                                 {"nodelabelUpDes", "child.width", 140},
                                                 {"nodelabelUpDesName", "child.width", 140},
                                             });
}

TEST(PartnerFigures, AChoosableOlderRowLaysItsTaggedTouchAreaOverItsButton) {
    Game game;
    const std::vector<PartnerDbid> idle = idlePartners(PartnerType::None);
    // An ASSERT, because front() needs a partner that is not deployed.
    ASSERT_FALSE(idle.empty());
    NodePtr made = CreateTeamPartnerAtt(idle.front(), AttSelect::Selectable);
    auto& row = dynamic_cast<Layout&>(*made);
    const auto id = static_cast<float>(raw(idle.front()));
    check(row, {{"btnCard", "tag", id}, {"spriteGray", "visible", 0}, {"spriteHeadGray", "visible", 0}});
    const Node& button = row.node("btnCard");
    const auto& siblings = button.parent()->children();
    // The touch area has no name to look for, so it is found by its z order of 999. It is a
    // sibling of the button and not a child, which is why the two positions can be compared
    // directly below.
    const auto area = std::ranges::find_if(siblings, [](const Node* child) { return child->zOrder() == 999; });
    ASSERT_NE(area, siblings.end());
    EXPECT_EQ((*area)->size(), (Size{140, 75}));
    EXPECT_EQ((*area)->tag(), raw(idle.front()));
    EXPECT_EQ((*area)->position(), button.position());
}

TEST(PartnerFigures, TheAdvanceConfirmationCarriesItsPartnerAndItsResultGoesToTheDetailsCamera) {
    Game game;
    // The partner's state and the item counts are set before the page opens, so that the advance
    // can go through when it is confirmed.
    for (const char* knob : {"partner 5 20 0", "item 30 10", "item 49 2", "item 32 3"}) game.set(knob);
    game.page(raw(PageId::PartnerTeam));
    game.wait(1);
    game.tap("btnSlot1");
    game.wait(0.5);
    game.tap("bthIntensify");
    game.wait(0.3);
    const PartnerDbid attacker = lineup().partner(PartnerType::Attack);
    // The confirmation's yes button carries the partner's id, which ties the answer to the attack
    // partner whose slot was tapped.
    checkFigures(game, "PartnerStarTips", {{"PartnerStarTips/btnYes", "tag", static_cast<float>(raw(attacker))}});
    game.tap("btnYes");
    game.until("TeamPartnerAdvanceSucce");
    // The camera is checked on the result and on its Reck child separately, so both have to be
    // moved to it.
    checkFigures(game, "TeamPartnerAdvanceSucce",
                 {{"TeamPartnerAdvanceSucce", "camera", 4}, {"TeamPartnerAdvanceSucce/Reck", "camera", 4}});
}

}  // namespace
}  // namespace kiv
