/*
 * Plays the skill page through a scripted game and compares what it shows with what the core
 * holds. A typical case sets the state with `game.set`, opens the page, taps nodes by name, waits,
 * then reads labels, tags and the journal of sent messages. Replies can be refused, or held and
 * released later, which lets a case put a tab or page change between a request and its answer.
 * Levels, gold and slots are read through the global `kivDocInfo`, and each case builds its `Game`
 * before using it.
 */
#include "client/team/older_widgets.h"
#include "client/team/rules.h"
#include "client/team/team.h"
#include "client/widgets/cost_labels.h"
#include "support/gear.h"

namespace kiv {
namespace {

TEST(Skills, RaisesAnotherSkillAndPutsItInTheSlot) {
    Game game;
    game.tap("MainUIBtnTeam");
    game.wait(0.5);
    game.tap("btnSkill");
    game.wait(0.5);
    game.tap("pressedSkillTwoButton");
    game.tap("nodeMiddleSkill2");
    EXPECT_EQ(game.text("labelSkillName"), "Bull Rush");
    EXPECT_EQ(game.text("labelEffect1Add"), "");

    // The price has to be read before the tap, while the label still belongs to the step about to
    // be bought.
    const int gold = kivDocInfo->GetAccountGold() - std::stoi(game.text("labelSkillGold"));
    game.tap("btnUp");
    game.wait(0.3);
    EXPECT_EQ(game.text("labelSkillLevel"), "2");
    game.tap("SkillInfo/btnEquip");
    game.wait(0.3);

    // Exactly one message is expected, so an equip that is sent twice fails here just like one
    // that is not sent.
    EXPECT_EQ(game.logged("SendBattleSkillInfo(0, 300109, 0)"), 1);
    EXPECT_EQ(game.text("nodeSkill2/SkillUiNum"), "2");
    EXPECT_EQ(game.text("labelSkillName"), "Bull Rush");
    // The restart makes the last two checks speak of what was kept, not of what the page had
    // drawn. Slot 3 is the one behind the second tab.
    game.restart(Driver::Start::Home);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);
    EXPECT_EQ(kivDocInfo->GetSkillLevel(kivDocInfo->GetBattleSkillDbid(3)), 2);
}

TEST(Skills, ASkillWithoutADescriptionShowsNone) {
    Game game;
    game.set("skill-description 25 0");
    openPage(game, PageId::Skills);
    // The first tab must show some text, or the empty label after the tab change would not prove
    // that the old description was cleared.
    EXPECT_NE(game.text("labelSkillInfo"), "");
    game.tap("pressedSkillTwoButton");
    EXPECT_EQ(game.layout("TeamSkillInfo").label("labelSkillInfo").text(), "");
}

TEST(Skills, ARefusedLevelIsTakenBack) {
    Game game;
    openPage(game, PageId::Skills);
    // Level, material and gold are noted before the tap, because the refusal has to bring all
    // three back whatever the page showed in between.
    const std::string level = game.text("labelSkillLevel");
    const std::string material = game.text("labelCost");
    const int gold = kivDocInfo->GetAccountGold();
    game.set("refuse SendCharSkillUpInfo");
    game.tap("btnUp");
    game.wait(0.2);

    EXPECT_EQ(game.logged("repeat_skill_failure_event"), 1);
    EXPECT_EQ(game.text("labelSkillLevel"), level);
    EXPECT_EQ(game.text("labelCost"), material);
    EXPECT_EQ(kivDocInfo->GetAccountGold(), gold);
    EXPECT_TRUE(game.enabled("btnUp"));
}

TEST(Skills, LeavingBeforeTheReplyDoesNotBuyTheLevelTwice) {
    Game game;
    // Slot 2 starts at level 3. The held request makes it 4 once released and the second tap makes
    // it 5; a 6 would mean that the first request counted twice, a 4 that one of the two was lost.
    game.set("skill 2 3");
    openPage(game, PageId::Skills);
    game.set("hold SendCharSkillUpInfo");
    game.tap("btnUp");
    EXPECT_FALSE(game.enabled("btnUp"));
    openPage(game, PageId::Team);
    game.set("release");

    openPage(game, PageId::Skills);
    game.tap("btnUp");
    game.wait(0.2);
    EXPECT_EQ(game.text("labelSkillLevel"), "5");
}

TEST(Skills, NamesTheLevelFirstThenGoldThenTheMaterial) {
    Game game;
    const SkillStep step{.level = 2, .characterLevel = 45, .gold = 500, .material = {87, 2}};
    // The knobs add up from row to row, so their order matters. Gold 500 and two of item 87 just
    // suffice. One item is then too few; gold 499 is short while the item still is, so gold is
    // named before the material; level 44 fails all three and the level is named first.
    const struct {
        const char* knob;
        SkillRefusal expected;
    } cases[]{{"gold 500", SkillRefusal::None},
              {"item 87 2", SkillRefusal::None},
              {"item 87 1", SkillRefusal::MaterialShort},
              {"gold 499", SkillRefusal::GoldShort},
              {"level 44", SkillRefusal::LevelTooLow}};
    for (const auto& [knob, expected] : cases) {
        game.set(knob);
        EXPECT_EQ(checkSkillStep(step), expected) << knob;
    }
}

TEST(Skills, ShortOfGoldOffersToBuySome) {
    Game game;
    game.set("gold 0");
    openPage(game, PageId::Skills);
    game.tap("btnUp");
    EXPECT_EQ(game.logged("SendCharSkillUpInfo"), 0);
    EXPECT_TRUE(game.shows("ShopBuyGold"));
}

TEST(Skills, AGoldChangeShowsTheSkillRefusedForGoldAgain) {
    Game game;
    game.set("gold 0");
    openPage(game, PageId::Skills);
    const std::string refused = game.text("labelSkillName");
    const int dbid = game.node("btnUp").tag();
    game.tap("btnUp");
    ASSERT_TRUE(game.shows("ShopBuyGold"));
    game.tap("ShopBuyGold/btnClose");
    game.wait(0.3);
    game.tap("nodeMiddleSkill2");
    // Another skill must be on show here, or the return to the refused one below would pass
    // without any redraw.
    ASSERT_NE(game.text("labelSkillName"), refused);

    game.set("gold 100000");
    game.wait(0.1);
    EXPECT_EQ(game.text("labelSkillName"), refused);
    EXPECT_EQ(game.node("btnUp").tag(), dbid);
    EXPECT_EQ(game.node("labelSkillGold").color(), costColour(true));
}

TEST(Skills, ASkillRaisedBeforeATabChangeIsShownWhenTheReplyComes) {
    Game game;
    openPage(game, PageId::Skills);
    game.tap("nodeMiddleSkill2");
    const std::string raised = game.text("labelSkillName");
    const int level = std::stoi(game.text("labelSkillLevel"));
    game.set("hold SendCharSkillUpInfo");
    game.tap("btnUp");
    // The tab changes while the reply is still held, so the reply finds a different skill in the
    // details.
    game.tap("pressedSkillTwoButton");
    ASSERT_NE(game.text("labelSkillName"), raised);
    game.set("release");
    game.wait(0.3);

    EXPECT_EQ(game.text("labelSkillName"), raised);
    EXPECT_EQ(game.text("labelSkillLevel"), std::to_string(level + 1));
    EXPECT_TRUE(game.enabled("btnUp"));
    EXPECT_TRUE(game.node("nodeLight2").visible()) << "the tab stays where the player put it";
}

TEST(Skills, ASkillRaisedInAnOlderRowIsShownWhateverTheTab) {
    Game game;
    openPage(game, PageId::Skills);
    const SkillDbid skill = kivDocInfo->GetBattleSkillDbid(4);
    const int level = kivDocInfo->GetSkillLevel(skill);
    NodePtr made = CreateTeamSkill(4, skill, kivDocInfo->GetSkillUid(skill));
    // The reference is taken before the row is handed to the scene, as `made` no longer holds it
    // afterwards.
    Layout& row = static_cast<Layout&>(*made);
    director().currentScene().add(std::move(made), DlgLayerZ).setPosition({160, 284});
    game.tap(row.button("btnAdd"));

    EXPECT_EQ(game.text("labelSkillName"), kivDocInfo->GetSkillName(kivDocInfo->GetSkillUid(skill)));
    EXPECT_EQ(game.text("labelSkillLevel"), std::to_string(level + 1));
    EXPECT_EQ(game.node("btnUp").tag(), raw(skill));
    EXPECT_TRUE(game.node("nodeLight1").visible());
}

TEST(Skills, TheOneKeyBadgeIsRedrawnOnChangesOfGoldNotOnTabs) {
    Game game;
    openPage(game, PageId::Skills);
    ASSERT_TRUE(game.shows("nodeAKeyRedDot"));
    // Pinning changes what the getter returns without announcing a change of gold. A badge worked
    // out anew on a tab tap would therefore go out at once.
    game.set("pin GetAccountGold 0");
    game.tap("pressedSkillTwoButton");
    game.tap("pressedSkillThreeButton");
    EXPECT_TRUE(game.shows("nodeAKeyRedDot")) << "the badge waits for an event of the core";

    game.set("gold 5");
    game.wait(0.1);
    EXPECT_FALSE(game.shows("nodeAKeyRedDot"));
}

TEST(Skills, TheOneKeyBadgeGoesOutWhenALevelUpSpendsTheLastGold) {
    Game game;
    // At one level the first slot's step is the cheapest.
    for (const SkillSlot slot : allSkillSlots) game.set(format("skill %d 5", slot));
    // The price depends on the level, so it is asked for after the levels are set. The gold covers
    // exactly the step from 5 to 6 and leaves 0.
    game.set(format("gold %d", nextSkillStep(kivDocInfo->GetBattleSkillDbid(2)).gold));
    openPage(game, PageId::Skills);
    ASSERT_TRUE(game.shows("nodeAKeyRedDot"));
    game.tap("btnUp");
    game.wait(0.3);
    EXPECT_EQ(game.text("labelSkillLevel"), "6");
    EXPECT_FALSE(game.shows("nodeAKeyRedDot"));
}

TEST(Skills, LockedCellsHintAtTheSkillsStillToCome) {
    Game game;
    game.set("character 2");
    // The mage owns the first two skills of kind 2 and the first of kind 4.
    EXPECT_EQ(skillUnlockHint(2, 2), 0);
    EXPECT_EQ(skillUnlockHint(2, 3), 5801);
    EXPECT_EQ(skillUnlockHint(2, 4), 5810);
    EXPECT_EQ(skillUnlockHint(4, 2), 5794);
    // A 0 means no hint: an owned skill gives it, and so does place 9 of kind 4.
    EXPECT_EQ(skillUnlockHint(4, 9), 0);

    openPage(game, PageId::Skills);
    EXPECT_EQ(game.count("SkillInfo/spriteLock"), 2);
    game.tap("nodeInfo3");
    EXPECT_EQ(game.text("labelSkillName"), "Firebolt");
}

TEST(Skills, APickForTheGuildLineupSendsNothingAndRedraws) {
    struct GuildLineup : Lineup {
        SkillDbid GetBattleSkillDbid(SkillSlot slot) override {
            // Reading a slot without a pick adds an empty entry, which counts as no pick, so the
            // slot falls back to the player's own lineup.
            return slots[slot] ? slots[slot] : Lineup::GetBattleSkillDbid(slot);
        }
        void SetBattleSkill(SkillDbid skill, SkillSlot slot) override { slots[slot] = skill; }
        std::map<SkillSlot, SkillDbid> slots;
    };
    Game game;
    GuildLineup guild;
    // Declared after `guild`, so it is destroyed first and the lineup outlives its override.
    const LineupOverride standIn(guild);
    globals.g_atking = true;
    const SkillDbid own = kivDocInfo->GetBattleSkillDbid(2);
    showDialog(CreateTeamSkillGoOutLayer());
    game.wait(0.4);
    game.tap("nodeMiddleSkill2");
    game.tap("SkillInfo/btnEquip");

    EXPECT_EQ(game.logged("SendBattleSkillInfo"), 0);
    EXPECT_EQ(kivDocInfo->GetBattleSkillDbid(2), own);
    EXPECT_EQ(game.text("nodeSkill1/SkillUiNum"), "1");
}

}  // namespace
}  // namespace kiv
