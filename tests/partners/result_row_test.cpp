/*
 * Builds small partner widgets directly with their factory functions and reads the layouts that
 * come out, without dialogs or requests. The first test covers the result row for level rises
 * below, at and above the cap. The second passes kinds on both sides of the known range and checks
 * that the widgets keep the look of their bare layouts.
 */
#include "client/partners/partners.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {
namespace {

TEST(PartnerResultRow, ShowsTheNewLevelOrTheMaximumBesideAnInertTileOfItsType) {
    struct Case {
        PartnerType type;
        int newLevel, cap;
        std::string_view tile;
    };
    Game game;
    // The new levels lie below, at, one short of and above the cap of 40. The last case, 45, shows
    // that a level past the cap counts as the maximum too, so a test for equality would not do.
    for (const Case& c : {Case{PartnerType::Attack, 24, 40, "KivCardAttack"},
                          {PartnerType::Enhance, 40, 40, "KivCardEnhance"},
                          {PartnerType::Disturb, 39, 40, "KivCardDisturb"},
                          {PartnerType::Versus, 45, 40, "KivCardVs"}}) {
        SCOPED_TRACE(c.tile);
        const PartnerDbid partner = lineup().partner(c.type);
        NodePtr node = CreatePartnerAkeyUpAtt(1, partner, 20, c.newLevel, c.cap);
        // The reference cast throws if the factory returns anything but a Layout, which fails the
        // test. The reference is good only while `node` holds the row.
        auto& row = dynamic_cast<Layout&>(*node);
        const bool atCap = c.newLevel >= c.cap;
        EXPECT_EQ(row.label("labelLevel1").text(), "20");
        EXPECT_EQ(row.node("labelLevel2").visible(), !atCap);
        EXPECT_EQ(row.node("labelUp1Max").visible(), atCap);
        // At the cap this label is hidden, so its text is left unchecked.
        if (!atCap) EXPECT_EQ(row.label("labelLevel2").text(), std::to_string(c.newLevel));

        auto& tile = dynamic_cast<Layout&>(*row.node("nodeCard").children().at(0));
        EXPECT_EQ(tile.layoutName(), c.tile);
        // The partner is deployed, yet a tile in a result wears no in-battle mark.
        EXPECT_EQ(CheckPartnerIsBattle(partner), c.type);
        EXPECT_FALSE(tile.node("spriteEquip").visible());
    }
}

TEST(PartnerSmallWidgets, AKindOrSideOfNoKnownValueRunsNoTimelineAndFillsNothing) {
    Game game;
    // Kinds 1 and 2 are known. 0 and 3 lie just outside and have to start no timeline.
    for (const auto& [kind, timeline] :
         std::vector<std::pair<int, std::string>>{{1, "normal"}, {2, "equip"}, {0, ""}, {3, ""}}) {
        const NodePtr glow = CreatePartnerEquipLight(SelectionGlow(kind));
        EXPECT_EQ(dynamic_cast<Layout&>(*glow).lastTimeline(), timeline) << kind;
    }
    // Read from a fresh layout, this is the text the label has before anything fills it, and
    // unknown kinds must leave it so.
    const std::string laidOut = Layout("PartnerGoOutMarquee").label("labelMarquee").text();
    for (const auto& [kind, text] : std::vector<std::pair<int, std::string>>{
             {1, language(5116)}, {2, language(5701)}, {0, laidOut}, {3, laidOut}}) {
        const NodePtr hint = createPartnerGoOutMarquee(TeamHint(kind));
        EXPECT_EQ(dynamic_cast<Layout&>(*hint).label("labelMarquee").text(), text) << kind;
    }
    // With 3 as the side, the row gets no tile and the level 20 is not written, yet its timeline
    // still runs and the maximum caption is still set.
    const NodePtr row = CreatePartnerAkeyUpAtt(3, lineup().partner(PartnerType::Attack), 20, 24, 40);
    auto& shown = dynamic_cast<Layout&>(*row);
    EXPECT_EQ(shown.lastTimeline(), "Up1");
    EXPECT_EQ(shown.node("nodeCard").childCount(), 0);
    EXPECT_EQ(shown.label("labelLevel1").text(), Layout("PartnerAkeyUpAtt").label("labelLevel1").text());
    EXPECT_EQ(shown.label("labelUp1Max").text(), language(5501));
}

}  // namespace
}  // namespace kiv
