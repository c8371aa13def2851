/*
 * Checks two things: the lines computed for a VIP level by privilegeLines, and the popup that
 * shows them page by page. The first is tested as plain data against pinned rights, with no popup
 * opened. The others open the popup, directly or from the home page, and read its labels, arrows
 * and journal entries. Every case builds its own Game, so pins and settings do not carry over.
 */
#include "client/tasks/vip_privileges.h"
#include "client/screen.h"
#include "client/tasks/tasks.h"
#include "engine/layout/text_library.h"
#include "support/game.h"

namespace kiv {
namespace {

using enum PrivilegeStyle;

/// Rights by level: stamina purchases grow from 3 to 5 at level 2, sweeping arrives at level 2, and gold purchases
/// stay at 4 from level 1 on.
int pinnedRight(int level, VipRightKind kind) {
    switch (kind) {
        case VipRightKind::StaminaPurchases: return level >= 2 ? 5 : level >= 1 ? 3 : 0;
        case VipRightKind::GoldPurchases: return level >= 1 ? 4 : 0;
        case VipRightKind::Sweep: return level >= 2 ? 1 : 0;
        // Any other kind is 0 at every level, so it neither appears nor improves and adds no line
        // to the expected lists.
        default: return 0;
    }
}

TEST(VipPrivileges, APageListsWhatItsLevelAddsBetweenItsFixedLines) {
    Game game;
    game.pin<&VipData::GetVipBuySumTimes>(pinnedRight);
    // A line carries the kind's raw value plus one, not the raw value itself.
    const int stamina = raw(VipRightKind::StaminaPurchases) + 1, gold = raw(VipRightKind::GoldPurchases) + 1,
              sweep = raw(VipRightKind::Sweep) + 1;
    // Level 1 is compared with level 0: stamina goes from 0 to 3 and gold from 0 to 4, so both
    // count as new.
    EXPECT_EQ(privilegeLines(1), (std::vector<PrivilegeLine>{{NewRight, 101, 0, 5530},
                                                             {NewRight, stamina, 3, 5267},
                                                             {NewRight, gold, 4, 5268},
                                                             {ImprovedRight, 100, 0, 5520}}));
    // Sweep goes from 0 to 1 and is new, while stamina goes from 3 to 5 and is improved. The line
    // shows the new total of 5, not the gain of 2.
    EXPECT_EQ(privilegeLines(2), (std::vector<PrivilegeLine>{{NewRight, 101, 0, 5531},
                                                             {NewRight, sweep, 1, 5293},
                                                             {ImprovedRight, stamina, 5, 5267},
                                                             {ImprovedRight, 100, 0, 5521},
                                                             {Plain, 0, 1, 5276}}))
        << "gold purchases stay as they were and are not listed";
    EXPECT_EQ(privilegeLines(3).size(), 3u) << "a level that adds nothing still has its fixed lines";
}

/// The labels of a popup opened at a VIP level, with its experience.
struct Opened {
    int level;
    int exp;
    // The level after the current one, held at 10: level 4 opens page 5, and levels 9 and 10 both
    // open page 10.
    int page;
    bool leftArrow, rightArrow, rechargeAgain;
    std::string toRecharge, expInfo;
    float bar;
};

TEST(VipPrivileges, OpensOnTheNextLevelWithWhatIsStillToRecharge) {
    const Opened cases[] = {
        {0, 0, 1, false, true, true, "10", "0/10", 0},
        {4, 1255, 5, true, true, true, "1746", "1255/3000", 100.0f * 1255 / 3000},
        {9, 0, 10, true, false, true, "30000", "0/30000", 0},
        {10, 0, 10, true, false, false, "1", " ", 100},
    };
    for (const Opened& expected : cases) {
        SCOPED_TRACE(format("VIP %d", expected.level));
        Game game;
        game.pin<&VipData::GetVipLevel>(expected.level);
        game.pin<&VipData::GetVipExp>(expected.exp);
        // The need is looked up by the current level. Level 10 gets 0, and there the popup is
        // expected to show a full bar and a single space in place of the figures.
        game.pin<&VipData::GetVipLevelExp>([](int level) {
            return level == 0 ? 10 : level == 4 ? 3000 : level == 9 ? 30000 : 0;
        });
        showDialog(CreateWonderfulActivityVipTip());
        game.wait(0.4);
        EXPECT_TRUE(game.shows(format("VIP %d brings", expected.page)));
        EXPECT_EQ(game.shows("nodeLeftArrow"), expected.leftArrow);
        EXPECT_EQ(game.shows("nodeRightArrow"), expected.rightArrow);
        EXPECT_EQ(game.shows("nodeRechargeAgain"), expected.rechargeAgain);
        const Layout& popup = game.layout("WonderfulActivityVipTip");
        EXPECT_EQ(popup.label("labelRechargeNum").text(), expected.toRecharge);
        EXPECT_EQ(popup.label("labelExpInfo").text(), expected.expInfo);
        EXPECT_NEAR(popup.bar("nodeVipBar").percent(), expected.bar, 0.01);
    }
}

TEST(VipPrivileges, PagesRoundTheLevelsAndLeadToTheRechargePage) {
    Game game;
    game.set("vip 0");
    showDialog(CreateWonderfulActivityVipTip());
    game.wait(0.4);
    game.tap("nodeRightArrow");
    EXPECT_TRUE(game.shows("VIP 2 brings"));
    // Page 2 also refers back to the level below it.
    EXPECT_TRUE(game.shows("Every privilege of VIP 1"));
    game.tap("nodeLeftArrow");
    EXPECT_TRUE(game.shows("VIP 1 brings"));
    // One sound for each arrow tap. The journal is not cleared after opening, so this also shows
    // that opening plays none.
    EXPECT_EQ(game.logged("sound UI_zhucaidanqiehuan"), 2);

    game.tap("pressedGoRecharge");
    game.wait(0.6);
    EXPECT_TRUE(game.shows("ShopSaleDiamond")) << "the recharge page opens";
    EXPECT_EQ(game.logged("sound UI_entershop"), 1);
}

TEST(VipPrivileges, TheHomeBadgeOpensItAndCloseBringsTheModelsBack) {
    Game game;
    game.tap("pressedVIP");
    game.wait(0.4);
    // Fatal, because the close button tapped below exists only if the popup opened.
    ASSERT_TRUE(game.shows("WonderfulActivityVipTip"));
    EXPECT_TRUE(game.shows("VIP 5 brings")) << "the veteran is at VIP 4";
    game.tap("pressedWonderfulActivityVipTipClose");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("WonderfulActivityVipTip"));
    EXPECT_EQ(game.logged("event show3D"), 1);
}

}  // namespace
}  // namespace kiv
