/*
 * Follows the job change dialog from the role page through its outcomes: a promotion, a refusal
 * with its reason, a detour to a material's sources, and a last career with nothing to change to.
 * Each test sets level, career, materials and money through knobs before opening the dialog, then
 * checks labels, button visibility and the close button's tag. The promotion test goes on to the
 * requests sent, the success screens and the money left.
 */
#include "client/screen.h"
#include "client/team/team.h"
#include "support/gear.h"

namespace kiv {
namespace {

constexpr const char* dialog = "TeamTransfer";

// A failed ASSERT leaves only this helper, not the calling test, which then runs on and reports
// further failures.
void openDialog(Game& game) {
    openPage(game, PageId::Team);
    game.tap("pressedCahngeJob");
    game.wait(0.3);
    ASSERT_TRUE(game.shows(dialog));
}

TEST(JobChange, AtTheCapWithTheMaterialsTheHeroIsPromotedAndSeesWhatItGained) {
    Game game;
    for (const char* knob : {"career 1", "level 20", "item 40 3", "item 30 5", "gold 9000"}) game.set(knob);
    openDialog(game);
    EXPECT_EQ(game.text("labelNowTitle"), "Squire");
    EXPECT_EQ(game.text("labelNextTitle"), "Knight");
    EXPECT_EQ(game.text("labelNum3"), "9000/5000");
    // White marks an amount that suffices, here 9000 of 5000; the next test expects red for 100 of
    // 200.
    EXPECT_EQ(game.node("TeamTransfer/labelNum3").color(), (Color{255, 255, 255}));
    EXPECT_TRUE(game.shows("btnYes"));
    // The close button's tag is 2 when the change can be made and 1 when something is missing.
    EXPECT_EQ(game.node("TeamTransfer/btnClose").tag(), 2);
    // Read before confirming, because the success screen is expected to show this earlier power,
    // cut to a whole number.
    const double power = kivPlayerInfo->getBattleAbility();

    game.tap("btnYes");
    game.until("TeamTransferSucce");
    EXPECT_EQ(game.logged("request SendChangePlayerRole(1, "), 1);
    EXPECT_EQ(game.logged("SendChangeJobInfo(0, 1)"), 1);
    EXPECT_EQ(game.text("TeamTransferSucce/labelTitle1"), "Knight");
    EXPECT_EQ(game.text("TeamTransferSuAtt/labelTitle2"), "Knight");
    EXPECT_EQ(game.text("labelAbility"), format("%d", static_cast<std::int64_t>(power)));
    const double strength = kivPlayerInfo->GetStrength();
    const double before = kivPlayerInfo->getPlayerAttribute(7);
    EXPECT_EQ(game.text("txtStrength2"), format("%d", static_cast<std::int64_t>(strength)));
    // The gain is floored after subtracting, not taken from two rounded figures: 120.4 less 100.9
    // gives 19, where 120 less 100 would give 20.
    EXPECT_EQ(game.text("txtStrengthAdd"), std::to_string(static_cast<int>(std::floor(strength - before))));
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::JobChangeSuccess);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), 4000);

    // A tap elsewhere leaves the success screen up; it takes the named button to go back to the
    // role page.
    game.tap(Vec2(160, 300));
    EXPECT_TRUE(game.shows("TeamTransferSucce"));
    game.tap("reck");
    game.until("TeamMain");
    EXPECT_EQ(game.text("TeamAttribute/txtSumLevel"), "40");
}

TEST(JobChange, NamesWhatIsMissingMaterialsBeforeTheLevel) {
    Game game;
    // The warrior is a Champion of level 45, whose change asks for level 60 and diamonds.
    const struct {
        std::vector<const char*> knobs;
        std::string reason;
    } cases[]{{{"item 41 9", "item 42 4", "diamonds 900"}, language(5400)},
              {{"item 41 9", "item 42 0", "diamonds 900"}, language(5399)},
              {{"item 41 9", "item 42 4", "diamonds 100", "level 60"}, language(5399)}};
    for (const auto& [knobs, reason] : cases) {
        // All cases share one Game, so knobs persist. Each case therefore sets every material
        // again, and the raised level comes in the last one, where only the diamonds fall short.
        for (const char* knob : knobs) game.set(knob);
        openDialog(game);
        EXPECT_FALSE(game.shows("btnYes")) << reason;
        EXPECT_EQ(game.text("lableReason"), reason);
        EXPECT_EQ(game.node("TeamTransfer/btnClose").tag(), 1);
        // Only the last case has too few diamonds, so the red label is checked there alone.
        if (game.text("labelNum3") == "100/200") {
            EXPECT_EQ(game.node("TeamTransfer/labelNum3").color(), (Color{230, 0, 0}));
        }
        game.tap("pressedTeamTransferOk");
        game.wait(0.3);
    }
    EXPECT_FALSE(game.shows(dialog));
}

TEST(JobChange, AMaterialsSourcesRefreshTheDialogAndTheLastCareerHasNoChange) {
    Game game;
    for (const char* knob : {"level 60", "item 41 9", "item 42 0", "diamonds 900"}) game.set(knob);
    openDialog(game);
    game.tap("pressedTransferItem2");
    EXPECT_TRUE(game.shows("TeamPartnerGetWay"));
    // The hero model is hidden while the sources popup is open and returns when it closes.
    EXPECT_FALSE(game.layout("TeamTransfer").node("nodeModel1").visible());
    // Changed while the popup is open, so only a refresh on closing can turn the label to 4/3 and
    // offer the change.
    game.set("item 42 4");
    game.tap("pressedTeamPartnerGetWayClose");
    game.wait(0.3);
    EXPECT_TRUE(game.layout("TeamTransfer").node("nodeModel1").visible());
    EXPECT_TRUE(game.layout("TeamTransfer").node("btnYes").visible());
    EXPECT_EQ(game.text("TeamTransfer/labelNum2"), "4/3");

    // Drops the sounds of the earlier taps, so that the count below covers this tap alone.
    game.clearJournal();
    game.tap("pressedTransferItem3");
    // The third slot holds the currency: it clicks, but has no sources to open.
    EXPECT_EQ(game.logged("sound UI_click_pop"), 1);
    EXPECT_FALSE(game.shows("TeamPartnerGetWay"));

    game.set("career 5");
    openPage(game, PageId::Team);
    game.tap("pressedCahngeJob");
    game.wait(0.3);
    EXPECT_FALSE(game.layout("TeamTransfer").node("nodeChange").visible());
    EXPECT_FALSE(game.layout("TeamTransfer").node("btnYes").visible());
    game.tap("pressedTeamTransferClosed");
    game.wait(0.3);
    EXPECT_FALSE(game.shows(dialog));
}

TEST(JobChange, TheJobChangePageOpensTheDialogOverTheRolePage) {
    Game game;
    // This page id has no page of its own to show: it leads to the role page with the dialog
    // already open.
    game.page(raw(PageId::JobChange));
    game.wait(0.4);
    EXPECT_TRUE(game.shows("TeamMain"));
    EXPECT_TRUE(game.shows(dialog));
}

}  // namespace
}  // namespace kiv
