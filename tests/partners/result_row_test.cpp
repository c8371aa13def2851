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
    for (const Case& c : {Case{PartnerType::Attack, 24, 40, "KivCardAttack"},
                          {PartnerType::Enhance, 40, 40, "KivCardEnhance"},
                          {PartnerType::Disturb, 39, 40, "KivCardDisturb"},
                          {PartnerType::Versus, 45, 40, "KivCardVs"}}) {
        SCOPED_TRACE(c.tile);
        const PartnerDbid partner = lineup().partner(c.type);
        NodePtr node = CreatePartnerAkeyUpAtt(1, partner, 20, c.newLevel, c.cap);
        auto& row = dynamic_cast<Layout&>(*node);
        const bool atCap = c.newLevel >= c.cap;
        EXPECT_EQ(row.label("labelLevel1").text(), "20");
        EXPECT_EQ(row.node("labelLevel2").visible(), !atCap);
        EXPECT_EQ(row.node("labelUp1Max").visible(), atCap);
        if (!atCap) EXPECT_EQ(row.label("labelLevel2").text(), std::to_string(c.newLevel));

        auto& tile = dynamic_cast<Layout&>(*row.node("nodeCard").children().at(0));
        EXPECT_EQ(tile.layoutName(), c.tile);
        // The partner is deployed, yet a tile in a result wears no in-battle mark.
        EXPECT_EQ(CheckPartnerIsBattle(partner), c.type);
        EXPECT_FALSE(tile.node("spriteEquip").visible());
    }
}

}  // namespace
}  // namespace kiv
