/*
 * Follows the guild attack lineup, where class, skill and partner are picked on the usual choice
 * screens but stored apart from the player's own. While the lineup is open, g_atking is set and
 * kivPlayerInfo shows the lineup's class. Closing it sends the picks once and gives the player
 * back; a change of scene gives the player back without sending. The tests therefore save the
 * player's own values before opening and compare them after each way out.
 */
#include "client/frame/lineup.h"
#include "client/guild/guild.h"
#include "client/screen.h"
#include "support/captions.h"
#include "support/game.h"

namespace kiv {
namespace {

// Goes from the partner's id to its card key and from there to the card's name, the same name the
// tests tap on screen.
std::string partnerName(PartnerDbid partner) { return kivDocInfo->GetCardName(kivDocInfo->GetCardKeyUid(partner)); }

// Puts the lineup on whatever scene is running. Pass false when the guild scene is already open,
// as after closing an earlier lineup, because the home page's button is not there then.
Node& openLineup(Game& game, bool fromHome = true) {
    if (fromHome) game.tap("pressedSociaty");
    game.wait(0.5);
    Node& screen = director().currentScene().add(createGuildBattleATK(), DlgLayerZ);
    game.wait(0.3);
    return screen;
}

TEST(GuildLineup, PicksStayInTheLineupAndNeverReachThePlayersOwn) {
    Game game;
    // Has to be read before the lineup opens, since its picks show through kivPlayerInfo while it
    // is up.
    const RoleId ownRole = kivPlayerInfo->getCurrentPlayerRole();
    const SkillDbid ownSkill = kivDocInfo->GetBattleSkillDbid(2);
    const PartnerDbid ownVersus = kivPlayerInfo->getPvpPartnerDbId();
    openLineup(game);
    ASSERT_TRUE(game.shows("GuildBattleATK"));
    EXPECT_TRUE(globals.g_atking);
    EXPECT_EQ(game.text("runningLine"), language(5774));
    const Layout& shown = game.layout("GuildBattleATK");
    EXPECT_EQ(shown.label("lbl_lv").text(), std::to_string(kivPlayerInfo->getLevel()));
    const std::vector<std::string> own = captionsOfItsOwn(shown);
    EXPECT_EQ(std::ranges::count(own, language(5499)), 0) << "the level stands without a caption";

    // The account has no archer, so that choice is refused and the warrior kept.
    game.tap("onClickChangeRole");
    game.until("ChoiceRoleWarrior");
    game.wait(0.6);
    game.drag({146, 94}, {90, 150});
    game.tap("pressedChoiceArcher");
    game.wait(0.5);
    EXPECT_FALSE(game.shows("ChoiceRoleLayer"));
    EXPECT_EQ(kivDocInfo->GetGuildInfo("atk_role"), raw(RoleId::Warrior));

    game.tap("onClickChangeRole");
    game.until("ChoiceRoleWarrior");
    game.wait(0.6);
    game.drag({90, 150}, {146, 94});
    game.tap("pressedChoiceMage");
    game.wait(0.5);
    EXPECT_EQ(kivDocInfo->GetGuildInfo("atk_role"), raw(RoleId::Mage));
    EXPECT_EQ(kivPlayerInfo->getRole(), RoleId::Mage) << "the lineup shows its class";
    // The level follows the class picked: the mage stands at 12, and the label is drawn anew after
    // the choice.
    EXPECT_EQ(game.text("lbl_lv"), "12");

    game.tap("onClickChangeSkill");
    game.wait(0.4);
    game.tap("nodeMiddleSkill2");
    game.tap("SkillInfo/btnEquip");
    game.wait(0.3);
    // Kept to compare with the lineup after it has been closed and opened again.
    const SkillDbid picked = lineup().GetBattleSkillDbid(2);
    game.tap("pressedSkillGoOutBack");
    game.wait(0.4);

    game.tap("onClickChangePet");
    game.wait(0.5);
    game.tap("Sunmane Lion");
    game.wait(0.4);
    game.tap("btnEquip");
    game.wait(0.4);
    EXPECT_EQ(partnerName(lineup().partner(PartnerType::Versus)), "Sunmane Lion");
    // Equipping on the partner and skill screens would otherwise send these requests. Here the
    // picks wait until the lineup is closed.
    EXPECT_EQ(game.logged("request SendChange"), 0) << "nothing of the lineup reaches the server yet";
    EXPECT_EQ(game.logged("SendBattleSkillInfo"), 0);
    game.tap("pressedPartnerClose");
    game.wait(0.4);
    EXPECT_TRUE(game.shows("GuildBattleATK/nodePet4/Sunmane Lion"));

    game.tap("onClickATKClose");
    game.wait(0.3);
    EXPECT_FALSE(globals.g_atking);
    // One request carries the whole lineup, however many picks were made.
    EXPECT_EQ(game.logged("sendGuildAtk(2)"), 1);
    EXPECT_EQ(kivPlayerInfo->getCurrentPlayerRole(), ownRole);
    EXPECT_EQ(kivPlayerInfo->getRole(), ownRole);
    EXPECT_EQ(kivDocInfo->GetBattleSkillDbid(2), ownSkill);
    EXPECT_EQ(kivPlayerInfo->getPvpPartnerDbId(), ownVersus);

    openLineup(game, false);
    EXPECT_EQ(kivDocInfo->GetGuildInfo("atk_role"), raw(RoleId::Mage));
    EXPECT_EQ(lineup().GetBattleSkillDbid(2), picked) << "reopening keeps the saved skills";
    EXPECT_TRUE(game.shows("GuildBattleATK/nodePet4/Sunmane Lion"));
    game.tap("onClickATKClose");
    game.wait(0.3);

    game.tap("onClickBack");
    game.wait(0.5);
    // A page outside the guild reads the player after a change of scene, so the own class and
    // partner are compared once more there.
    game.page(raw(PageId::PartnerTeam));
    game.wait(0.5);
    EXPECT_EQ(kivPlayerInfo->getCurrentPlayerRole(), ownRole);
    EXPECT_EQ(kivPlayerInfo->getPvpPartnerDbId(), ownVersus);
}

TEST(GuildLineup, OneAtATimeAndAnyWayOutGivesThePlayerBack) {
    Game game;
    const RoleId ownRole = kivPlayerInfo->getCurrentPlayerRole();
    openLineup(game);
    // With a lineup already open, the second call still returns a node, but an empty one, so
    // callers need not test for null.
    EXPECT_EQ(createGuildBattleATK()->childCount(), 0) << "a second opening is ignored";
    game.tap("onClickChangeRole");
    game.wait(0.6);
    EXPECT_TRUE(game.shows("ChoiceRoleLayer"));
    // A tap returns false when its target cannot be reached, so the lineup cannot be closed from
    // under the class choice.
    EXPECT_FALSE(game.tap("onClickATKClose")) << "the class choice covers the lineup";
    // A scene change under the open lineup writes it back once, before the next scene reads the player.
    goToPage(PageId::HomeAgain);
    game.wait(0.5);
    EXPECT_FALSE(globals.g_atking);
    // The lineup's own store is also back on the player's class, not only kivPlayerInfo.
    EXPECT_EQ(lineup().getCurrentPlayerRole(), ownRole);
    EXPECT_EQ(kivPlayerInfo->getRole(), ownRole);
    EXPECT_EQ(game.logged("sendGuildAtk"), 0) << "only the close control sends";
}

}  // namespace
}  // namespace kiv
