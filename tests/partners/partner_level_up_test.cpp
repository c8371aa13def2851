/*
 * Drives the popup that feeds candies to a partner, by taps and holds, and reads the outcome from
 * its labels, from kivDocInfo and from the journal. Candies used are only queued while the popup
 * is open, with the labels already showing the expected result. Closing sends the queue as one
 * SendPartnerLevelUpInfo request. A refusal empties the queue and restores the real figures, and
 * with an empty queue closing sends no request.
 */
#include "client/frame/partner_checks.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/widgets/feed_dialog.h"

namespace kiv {
namespace {

constexpr const char* popup = "TeamPartnerLevelUp";

PartnerDbid attacker() { return lineup().partner(PartnerType::Attack); }

void openFromTheTeamPage(Game& game) {
    game.page(raw(PageId::PartnerTeam));
    game.wait(1);
    game.tap("btnSlot1");
    game.wait(0.5);
    game.tap("pressedPartnerLevel");
    game.wait(0.3);
    ASSERT_TRUE(game.shows(popup));
}

TEST(PartnerLevelUp, HoldingACandyUntilTheLevelRisesAndClosingRaisesIt) {
    Game game;
    game.set("item 71 9");
    const int level = kivDocInfo->GetCardLevel(attacker());
    openFromTheTeamPage(game);
    EXPECT_EQ(game.text(format("%s/txtCurrentLevel", popup)), std::to_string(level));
    const int gain = kivDocInfo->GetItemRoleExp(71);
    const int exp = kivDocInfo->GetCardExp(attacker());
    const int need = kivDocInfo->GetPartnerLevelExp(partnerType(attacker()), level);
    // Rounds up, so that the last candy is the one that reaches the next level. With need 100, exp
    // 10 and gain 40 this gives (90 + 39) / 40 = 3.
    const int candies = (need - exp + gain - 1) / gain;
    // Timed for one use at the touch and another after each 0.1 second. The extra 0.05 lets go
    // midway between two uses, so 3 candies take 0.25 seconds.
    game.hold("spritePudding3", 0.1 * (candies - 1) + 0.05);
    EXPECT_EQ(pendingUses(71), candies);
    EXPECT_EQ(game.text(format("%s/labelCandyNum3", popup)), std::to_string(9 - candies));
    EXPECT_EQ(game.text(format("%s/txtCurrentLevel", popup)), std::to_string(level + 1));

    game.tap(format("%s/btnClose", popup));
    game.untilGone(popup);
    EXPECT_EQ(game.logged(format("SendPartnerLevelUpInfo(%d)", raw(attacker()))), 1);
    EXPECT_EQ(game.text("TeamPartnerDetailsNew/txtCurrentLevel"), std::to_string(level + 1));
    EXPECT_EQ(kivDocInfo->GetItemAmountByType(71), 9 - candies);
    EXPECT_EQ(kivDocInfo->GetCardLevel(attacker()), level + 1);
}

TEST(PartnerLevelUp, WhileSendingCloseSendsNothingAndARefusalShowsTheRealFigures) {
    Game game;
    game.set("item 72 3");
    openFromTheTeamPage(game);
    const std::string level = game.text(format("%s/txtCurrentLevel", popup));
    game.tap("spritePudding4");
    // One candy must already change the level shown, or the return to the old text at the end
    // would prove nothing.
    ASSERT_NE(game.text(format("%s/txtCurrentLevel", popup)), level);
    game.set("refuse");
    // Keeps the answer back until "release", so that both closes and the second candy tap fall
    // while the request is under way.
    game.set("hold");
    game.tap(format("%s/btnClose", popup));
    game.tap(format("%s/btnClose", popup));
    game.tap("spritePudding4");
    // This is the use queued by the first tap; the tap made during sending added none.
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 1);
    game.set("release");
    game.wait(0.3);
    EXPECT_EQ(game.logged("request SendPartnerLevelUpInfo"), 1);
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 0);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Login);
    EXPECT_TRUE(game.shows(popup));
    EXPECT_EQ(game.text(format("%s/txtCurrentLevel", popup)), level);
    EXPECT_EQ(game.text(format("%s/labelCandyNum4", popup)), "3");
}

TEST(PartnerLevelUp, AtTheCapNothingIsQueuedAndCloseLetsTheModelShowAgain) {
    Game game;
    game.set(format("partner %d 100", raw(kivDocInfo->GetCardUid(attacker()))));
    // Item 69 is the candy under number 1, as 71 and 72 are under 3 and 4. With five in stock, it
    // is the cap and not a lack of candies that keeps the queue empty.
    game.set("item 69 5");
    showDialog(CreateTeamPartnerLevelUp(attacker()));
    game.wait(0.3);
    for (int candy = 1; candy <= 4; ++candy) EXPECT_TRUE(game.node(format("%s/spriteShade%d", popup, candy)).visible());
    EXPECT_TRUE(game.node(format("%s/SpriteBar", popup)).visible());
    game.tap("spritePudding1");
    EXPECT_EQ(kivDocInfo->GetRoleExpAddListAmount(), 0);
    game.tap(format("%s/btnClose", popup));
    // Checked without a wait: with nothing queued there is no answer to wait for.
    EXPECT_FALSE(game.shows(popup));
    EXPECT_EQ(game.logged("event Close_Partner_LevelUp"), 1);
    EXPECT_EQ(game.logged("request SendPartnerLevelUpInfo"), 0);
}

}  // namespace
}  // namespace kiv
