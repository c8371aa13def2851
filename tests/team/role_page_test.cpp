/*
 * Drives the role page through taps, drags and knobs, and builds a few of its parts alone. In most
 * tests a tapped equipment slot swaps the attribute panel for the replace row, a tapped piece
 * opens a popup and previews it on the model, and the equip button sends the request. Knobs change
 * the player's data or the replies, so those that shape how the page is drawn are set before it
 * opens. Holding a reply keeps the time between request and answer open for a second tap. The last
 * test calls the row's ordering rule directly, without a page.
 */
#include <cmath>

#include "client/team/parts.h"
#include "client/team/rules.h"
#include "client/team/team.h"
#include "support/gear.h"

namespace kiv {
namespace {

// Gives the widget to the scene and returns a reference to it, which is good only while the scene
// holds the widget.
Layout& place(NodePtr made) {
    Layout& shown = static_cast<Layout&>(*made);
    director().currentScene().add(std::move(made), DlgLayerZ).setPosition({160, 284});
    return shown;
}

// The commas must go first, because stoi stops at the first character that is not a digit: "1,234"
// would be read as 1.
int shownPower(const Game& game) { return std::stoi(replaceAll(game.text("txtBattleAblity"), ",", "")); }

// Finds the weapon among the model's pieces by figure name and returns the first match, or an
// empty string if no weapon is on it. The cast relies on each child of nodeModel being a Model.
std::string modelledWeapon(const Game& game) {
    for (const Node* piece : game.layout("TeamMain").node("nodeModel").children()) {
        const std::string& figure = static_cast<const Model*>(piece)->figureName();
        if (figure.find("weapon") != std::string::npos) return figure;
    }
    return {};
}

TEST(RolePage, WearsAStrongerWeaponFromTheRow) {
    Game game;
    game.tap("MainUIBtnTeam");
    game.wait(0.5);
    // Read before anything is worn, since the popup's gain is checked against this figure further
    // down.
    const int before = shownPower(game);
    game.tap("btnWeapon");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("btnSmall")) << "the worn piece opens by itself";
    EXPECT_FALSE(game.shows("TeamAttribute"));

    tapPiece(game, gear::betterWeapon);
    // The model already carries the new weapon before the equip button is pressed: choosing a
    // piece is a preview, and no request has gone out for it yet.
    EXPECT_EQ(modelledWeapon(game), "hero_warrior_weapon_6");
    game.tap("btnEquip");
    game.wait(0.3);

    EXPECT_EQ(game.logged("SendChangeEquipInfo(1, 1, 100012)"), 1);
    EXPECT_TRUE(game.shows("GeneralAtkUp"));
    EXPECT_FALSE(game.shows("TeamMainReplace"));
    EXPECT_TRUE(game.shows("TeamAttribute"));
    EXPECT_GT(shownPower(game), before);
    EXPECT_EQ(game.text("labelAbilityBlue"), std::to_string(shownPower(game) - before))
        << "the popup's gain is the difference that the panel shows";
    EXPECT_EQ(modelledWeapon(game), "hero_warrior_weapon_6");
    EXPECT_EQ(game.text("nodeEquipWeapon/txtEquipLevel"), "5");
}

// The event arrives while the replace row covers the attribute panel. The page has to return to
// the panel by itself, without a tap that closes the row.
TEST(RolePage, AnItemUsedWhileTheReplaceListIsOpenShowsTheAttributePanelAgain) {
    Game game;
    openPage(game, PageId::Team);
    game.tap("btnWeapon");
    game.wait(0.3);
    ASSERT_FALSE(game.layout("TeamMain").node("nodeInfoTeamMain").visible());
    game.set("event item_use_success_event");
    game.frames(2);
    EXPECT_TRUE(game.layout("TeamMain").node("nodeInfoTeamMain").visible());
    EXPECT_TRUE(game.shows("TeamAttribute"));
}

TEST(RolePage, ADragTurnsTheModelAndATapDropsThePreview) {
    Game game;
    openPage(game, PageId::Team);
    game.tap("btnWeapon");
    game.wait(0.3);
    tapPiece(game, gear::weakerWeapon);

    // The drag runs 80 points to the right and turns the model by 80 degrees, one degree a point.
    // The previewed weapon stays on during the turn.
    game.drag({120, 380}, {200, 380});
    EXPECT_NEAR(game.layout("TeamMain").node("nodeModel").rotation3D().y, 80, 1);
    EXPECT_EQ(modelledWeapon(game), "hero_warrior_weapon_4");

    // A tap on the same area without movement closes the row and gives the model its worn weapon
    // back, number 5 in place of the previewed 4.
    game.tap(Vec2{160, 380});
    EXPECT_FALSE(game.shows("TeamMainReplace"));
    EXPECT_EQ(modelledWeapon(game), "hero_warrior_weapon_5");
}

// A piece with an unanswered polish result cannot be put on: the press gives the error sound and
// no request goes out.
TEST(RolePage, APendingPolishResultKeepsAPieceOff) {
    Game game;
    game.set("polish-pending 100012");
    openPage(game, PageId::Team);
    game.tap("btnWeapon");
    game.wait(0.3);
    tapPiece(game, gear::betterWeapon);
    game.tap("btnEquip");
    EXPECT_EQ(game.logged("sound UI_error"), 1);
    EXPECT_EQ(game.logged("SendChangeEquipInfo"), 0);

    // The refusal left the popup open, so this tap on the same piece is the one that closes it.
    tapPiece(game, gear::betterWeapon);
    EXPECT_FALSE(game.shows("TeamMainEquip")) << "a second tap closes the popup";
}

TEST(RolePage, RefusesWhatABeginnerCannotDoYet) {
    Game game;
    game.set("character 2");
    game.set("frontier 601");
    openPage(game, PageId::Team);
    // Both grey buttons still take taps. Each answers with the error sound and leaves the page
    // where it is, hence two sounds.
    game.tap("btnStrengthenGray");
    game.tap("btnPolishGray");
    EXPECT_EQ(game.logged("sound UI_error"), 2);
    EXPECT_TRUE(game.shows("TeamMain"));

    game.set("character 3");
    openPage(game, PageId::Team);
    game.tap("btnRing");
    EXPECT_TRUE(game.shows("MapAtkGetwayTips"));
}

TEST(RolePage, OneKeyChangeAnnouncesTheBonusAndLightsIt) {
    Game game;
    // The piece is added while another page is open, so that the role page finds it in the bag on
    // entering and makes its offer.
    openPage(game, PageId::BagGoods);
    game.set("piece 6 7");
    game.tap("MainUIBtnTeam");
    game.wait(0.5);
    EXPECT_FALSE(game.shows("spriteStar2"));

    // With the reply held back, the dialog is still there for the second press, which must neither
    // send again nor open another dialog.
    game.set("hold SendAutoEquipInfo");
    game.tap("AKeyChange/btnYes");
    game.tap("AKeyChange/btnYes");
    EXPECT_EQ(game.count("AKeyChange"), 1) << "an answer opens no second dialog";
    EXPECT_EQ(game.logged("request SendAutoEquipInfo"), 1) << "only the first answer acts";
    game.set("release");

    // The order is part of the check: the bonus is announced first, and the power popup must not
    // be up until that has been shown.
    game.until("AttAddOpen");
    EXPECT_FALSE(game.shows("AKeyChange"));
    EXPECT_FALSE(game.shows("GeneralAtkUp"));
    EXPECT_EQ(game.text("labelInfoValue"), "5");
    game.until("GeneralAtkUp");
    EXPECT_TRUE(game.shows("spriteStar2"));
    EXPECT_FALSE(game.shows("spriteStar3"));
}

// Values outside the known kinds are cast in on purpose. The light plays no timeline, and the
// chooser stays without a picture but still carries the given number as its button's tag.
TEST(RolePage, AGlowOrClassOfNoKnownKindShowsNoTimelineOrPicture) {
    Game game;
    EXPECT_EQ(static_cast<Layout&>(*CreateTeamMainLight(SlotGlow(5))).lastTimeline(), "");
    EXPECT_EQ(static_cast<Layout&>(*CreateTeamMainLight(SlotGlow::OtherSuit)).lastTimeline(), "dark2");
    // Kept in a variable because it is read twice; a temporary would be gone after the first
    // check.
    const NodePtr chooser = CreateTeamMainChoose(RoleId(4));
    EXPECT_EQ(static_cast<Layout&>(*chooser).node("nodeRole").childCount(), 0);
    EXPECT_EQ(static_cast<Layout&>(*chooser).node("btnRole").tag(), 4);
}

// Two things want to show on entering: the offer of better gear and an unlock banner. The banner
// holds back until the offer is answered, and "no" settles it as well; then it appears once.
TEST(RolePage, UnlockBannersWaitUntilTheOfferOfGearIsSettled) {
    Game game;
    openPage(game, PageId::BagGoods);
    for (const char* knob : {"piece 6 7", "step 132"}) game.set(knob);
    openPage(game, PageId::Team);
    EXPECT_FALSE(game.shows("MapEliteOpen"));

    game.tap("AKeyChange/btnNo");
    game.wait(0.3);
    EXPECT_EQ(game.count("MapEliteOpen"), 1);
}

// The tutorial step must not get stuck on a piece that cannot be worn. The pending polish result
// stops the request, yet the press still completes step 136.
TEST(RolePage, EquipMovesTheTutorialOnEvenWhenItIsRefused) {
    Game game;
    openPage(game, PageId::Team);
    for (const char* knob : {"template 9988", "polish-pending 100031", "step 136"}) game.set(knob);
    game.tap("btnWeapon");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("TeamMainEquip")) << "the worn piece does not open by itself during this step";

    game.tap("TeamMainReplace/EquipIcon#1");
    game.wait(0.3);
    game.tap("btnEquip");
    EXPECT_TRUE(kivDocInfo->GetIsTutorialComplete(136));
    EXPECT_EQ(game.logged("SendChangeEquipInfo"), 0);
}

// The second press comes while the first request is unanswered. It sends nothing, and it must not
// make the page ignore the reply when that arrives.
TEST(RolePage, ALateReplyToADoubleEquipStillShowsTheChange) {
    Game game;
    openPage(game, PageId::Team);
    game.tap("btnWeapon");
    game.wait(0.3);
    tapPiece(game, gear::betterWeapon);
    game.set("hold SendChangeEquipInfo");
    game.tap("btnEquip");
    game.tap("btnEquip");
    game.set("release");
    game.wait(0.3);
    EXPECT_EQ(game.logged("request SendChangeEquipInfo"), 1);
    EXPECT_TRUE(game.shows("GeneralAtkUp"));
}

TEST(RolePage, ALongRowPointsToWhatIsOutOfView) {
    Game game;
    openPage(game, PageId::Team);
    game.tap("btnRing");
    EXPECT_FALSE(game.shows("TeamMainReplace/nodeRight"));

    for (int i = 0; i < 8; ++i) game.set("piece 5 1");
    // Tapping the slot again draws the row with the eight added rings, which no longer fit, so the
    // right arrow appears. Scrolling to the far end exchanges it for the left one.
    game.tap("btnRing");
    EXPECT_TRUE(game.shows("TeamMainReplace/nodeRight"));
    EXPECT_FALSE(game.shows("TeamMainReplace/nodeLeft"));
    game.drag({300, 150}, {10, 150});
    game.wait(1);
    EXPECT_TRUE(game.shows("TeamMainReplace/nodeLeft"));
    EXPECT_FALSE(game.shows("TeamMainReplace/nodeRight"));
}

TEST(RolePage, ASixPieceRowPointsOnOnceScrolledBackToItsStart) {
    Game game;
    openPage(game, PageId::Team);
    // Fills up to six rings, the length at which the arrow depends on scrolling. The loop ends
    // only because each knob adds a ring to the count, and it would not remove rings above six.
    while (kivDocInfo->GetEquipAmount(kivPlayerInfo->getCurrentPlayerRole(), EquipPart::Ring, 0) < 6)
        game.set("piece 5 1");
    game.tap("btnRing");
    EXPECT_FALSE(game.shows("TeamMainReplace/nodeRight"));
    game.drag({300, 150}, {150, 150});
    game.wait(1);
    EXPECT_FALSE(game.shows("TeamMainReplace/nodeRight"));
    game.drag({150, 150}, {300, 150});
    game.wait(1);
    EXPECT_TRUE(game.shows("TeamMainReplace/nodeRight"))
        << "the rule shows it as the row comes back to where it ends for six";
}

// Expanding the panel hides the return bar and disables other controls. Here the panel is not
// folded with its own button but replaced by an event while it is up, so the page itself has to
// put everything back.
TEST(RolePage, ReplacingAnExpandedPanelRestoresEveryControl) {
    Game game;
    openPage(game, PageId::Team);
    game.tap("btnUp");
    game.wait(0.4);
    EXPECT_TRUE(game.shows("txtCrit"));
    EXPECT_FALSE(game.shows("TeamReturn"));
    EXPECT_FALSE(game.enabled("btnStrengthen"));

    game.set("event item_use_success_event");
    game.wait(0.3);
    EXPECT_FALSE(game.shows("txtCrit"));
    EXPECT_TRUE(game.enabled("btnStrengthen"));
    EXPECT_TRUE(game.shows("TeamMainChoose"));
    EXPECT_TRUE(game.enabled("btnCoinAdd"));
}

// The skill is raised in a popup while the role page stays open beneath it. The page must take up
// the new power without being opened again, and show the gain once.
TEST(RolePage, FollowsASkillRaisedInThePopupAboveIt) {
    Game game;
    openPage(game, PageId::Team);
    const int before = shownPower(game);
    showDialog(CreateTeamSkillGoOutLayer());
    game.wait(0.4);
    game.tap("pressedSkillLevelUp");
    game.tap("pressedSkillGoOutBack");
    EXPECT_GT(shownPower(game), before);
    EXPECT_EQ(game.count("GeneralAtkUp"), 1);
}

// The big number is the career's cap, 60, and not the character's level, 40. Once the level
// reaches the cap, the experience figure gives way to the hint about changing.
TEST(RolePage, ShowsTheLevelAgainstTheCareersCap) {
    Game game;
    game.set("level 40 100");
    openPage(game, PageId::Team);
    EXPECT_EQ(game.text("txtSumLevel"), "60");
    EXPECT_EQ(game.text("txtExp"), format("100/%d", kivDocInfo->GetLevelSumExp(40)));
    EXPECT_FALSE(game.shows("nodeChangeTips"));

    game.set("level 60");
    openPage(game, PageId::Team);
    EXPECT_FALSE(game.shows("txtExp"));
    EXPECT_TRUE(game.shows("nodeChangeTips"));
}

TEST(AttributePanel, RoundsFiguresDownAndLeavesOneWithoutANumberAsLaidOut) {
    Game game;
    // Negative and fractional values tell rounding down from cutting off: -2.5 becomes -3, where
    // cutting off would give -2, and 0.129 becomes 12%, not 13%.
    game.pin<&PlayerInfo::GetHp>(-2.5);
    game.pin<&PlayerInfo::GetStrength>(std::nan(""));
    game.pin<&PlayerInfo::GetCrit>(0.129);
    Layout& panel = place(CreateTeamAttribute(RoleId::Warrior));
    EXPECT_EQ(panel.label("txtHP").text(), "-3");
    // Not a number has no text, so the label keeps what the layout file gave it. A freshly loaded
    // layout supplies that text for comparison.
    EXPECT_EQ(panel.label("txtStrength").text(), Layout("TeamAttribute").label("txtStrength").text());
    game.tap(panel.node("btnUp"));
    // The critical rate is read from a part that hangs under nodeAtt3, so the panel is expanded
    // first.
    EXPECT_EQ(static_cast<Layout&>(*panel.node("nodeAtt3").children().at(0)).label("txtCrit").text(), "12%");
}

// Class 4 does not exist, yet the panel must still open, raise its event and offer the way down.
// It falls back to the Warrior's timeline and leaves the picture holders empty.
TEST(AttributePanel, AClassOfNoKnownKindStillExpandsWithoutItsPictures) {
    Game game;
    Layout& panel = place(CreateTeamAttribute(RoleId(4)));
    int raised = 0;
    panel.listen(event::teamAttributeUp, [&raised] { ++raised; });
    game.tap(panel.node("btnUp"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(panel.lastTimeline(), "WarriorEjectUp");
    EXPECT_TRUE(panel.node("btnDown").visible());
    EXPECT_EQ(panel.node("nodeWarroirMarquee").childCount(), 0);
    EXPECT_EQ(panel.node("nodeAttBg").childCount(), 0);
}

TEST(RolePage, AnEmptySlotPutsOutEveryOutfitBonus) {
    Game game;
    openPage(game, PageId::Team);
    game.tap("btnHide");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("spriteStarFrame1") && game.shows("spriteFrame1"));
    EXPECT_FALSE(game.shows("spriteStarFrame2"));
    game.tap("labelValue1");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("TeamMainHideInfo"));
    EXPECT_EQ(game.node("TeamMainHideInfo").position(), (Vec2{0, 60}));
    EXPECT_EQ(game.text("labelStar2"), format("+%d%%", kivDocInfo->GetStarStrAddInfo(2, 0).y));
    EXPECT_EQ(game.node("labelStar2").color(), (Color{137, 137, 137})) << "an inactive bonus's gain is grey";
    // The first pair is written with its type because the list's element type is deduced from it;
    // the braces that follow are converted to that type.
    for (const auto& [outlet, text] :
         {std::pair{"labelStrInfo1", 5762}, {"labelStrInfo2", 5008}, {"labelStrInfo9", 5770}})
        EXPECT_EQ(game.text(outlet), kivDocInfo->GetGeneralLanguage(text)) << outlet;
    game.tap(Vec2{160, 20});
    game.wait(0.3);
    EXPECT_FALSE(game.shows("TeamMainHideInfo"));
    EXPECT_TRUE(game.shows("TeamMain"));

    // One bare slot is enough to put out the first star and strengthening bonuses, which count
    // over the whole outfit. The page is opened again so that it is drawn with the slot empty.
    game.set("unwear 2");
    openPage(game, PageId::Team);
    EXPECT_FALSE(game.shows("spriteStar1") || game.shows("spriteStr1"));
}

TEST(RolePage, TheClassButtonLeadsOverTheWheelAndBack) {
    Game game;
    openPage(game, PageId::Team);
    game.tap("pressedChangeRole");
    game.untilGone("TeamMain");
    game.wait(1);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::RoleChoice);

    game.tap("spriteLeftArrow");
    game.wait(1);
    game.tap("pressedChoiceMage");
    game.until("TeamAttribute");
    // Level and weapon are both checked because the page must show the character chosen on the
    // wheel, not the one it was left with.
    EXPECT_EQ(game.text("txtCurrentLevel"), "12");
    EXPECT_EQ(modelledWeapon(game), "hero_mage_weapon_2");
}

TEST(RolePage, LaysOutTheReplaceRowAndItsPopupAsStated) {
    Game game;
    game.tap("MainUIBtnTeam");
    game.wait(0.5);
    game.tap("btnWeapon");
    game.wait(0.3);
    const auto& row = static_cast<const ScrollView&>(*game.node("TeamMainReplace/nodeList").children().at(0));
    std::vector<const Node*> icons;
    const Node* popup = nullptr;
    // Sorts the row's children: the one tagged 1 is the popup, the rest are icons. Both branches
    // name a pointer to assign to, and emplace_back adds its empty slot only when that branch is
    // taken.
    for (const Node* child : row.container().children()) (child->tag() == 1 ? popup : icons.emplace_back()) = child;
    ASSERT_GE(icons.size(), 2u);
    // The content is one cell wider than the icons need: two icons give 48 * 3 = 144. Their
    // centres start at 40 and follow at 88, 136 and so on.
    EXPECT_EQ(row.contentSize().width, 48 * static_cast<float>(icons.size() + 1));
    for (std::size_t k = 0; k < icons.size(); ++k) {
        EXPECT_EQ(icons[k]->position(), (Vec2{40 + 48 * static_cast<float>(k), 60})) << "cell " << k;
        EXPECT_NEAR(icons[k]->scale(), 0.8f, 0.001f) << "cell " << k;
    }
    ASSERT_NE(popup, nullptr) << "the worn piece opens by itself";
    EXPECT_EQ(popup->position(), icons[0]->position()) << "the worn piece leads the row";
    // All three buttons of the popup carry the piece's id as their tag, so a press on any of them
    // names the piece it is meant for.
    const int worn = static_cast<int>(raw(kivPlayerInfo->getWeaponDbId()));
    for (const char* button : {"btnInfo", "btnSmall", "btnEquip"})
        EXPECT_EQ(game.layout("TeamMainEquip").node(button).tag(), worn) << button;
}

TEST(TeamTabs, TheSkillTabWaitsWhileTheTutorialLeadsToThePartners) {
    Game game;
    openPage(game, PageId::Team);
    // While step 30 is open, the tap on the skill tab is ignored. Setting flag 30 frees the tab,
    // which is then disabled because its page is the one showing.
    game.set("step 30");
    game.tap("btnSkill");
    EXPECT_TRUE(game.shows("TeamMain"));

    game.set("flag 30");
    game.tap("btnSkill");
    game.wait(0.3);
    EXPECT_TRUE(game.shows("TeamSkillInfo"));
    EXPECT_FALSE(game.enabled("TeamReturn/btnSkill"));
}

// Feeds made-up pieces to the ordering rule and compares the ids that come back. The row is not
// fully sorted by ability: 50, 60, 80 gives 80, 50, 60, while 90, 60, 80 gives 90, 80, 60, as a
// single pass of neighbour swaps from the back would. Equal pieces keep their order.
TEST(ReplaceOrder, PutsPolishPiecesThenTheWornOneThenTheBag) {
    // Builds a candidate from what a case cares about. Left alone, it is an unworn Warrior piece
    // with an ordinary id.
    const auto piece = [](int dbid, double ability, int id = 1, bool worn = false, RoleId role = RoleId::Warrior) {
        return ReplaceCandidate{{.dbid = EquipDbid(dbid), .id = EquipId(id), .worn = worn, .role = role}, ability};
    };
    const struct {
        std::vector<ReplaceCandidate> given;
        std::vector<int> expected;
    } cases[]{
        {{piece(1, 50), piece(2, 60), piece(3, 80)}, {3, 1, 2}},
        {{piece(1, 90), piece(2, 60), piece(3, 80)}, {1, 3, 2}},
        {{piece(1, 80), piece(2, 80)}, {1, 2}},
        {{piece(1, 90), piece(2, 10, 1, true), piece(3, 99, 1, false, RoleId::Mage),
          piece(4, 5, 9989, false, RoleId::Mage)},
         {4, 2, 1}},
        {{piece(1, 50), {{.dbid = EquipDbid(2), .id = EquipId(1), .role = RoleId::Warrior}, 99, 2}}, {1}},
        {{}, {}},
    };
    for (const auto& [given, expected] : cases) {
        std::vector<int> order;
        for (const OwnedPiece& each : OrderReplaceCandidates(given, RoleId::Warrior)) order.push_back(raw(each.dbid));
        EXPECT_EQ(order, expected);
    }
}

}  // namespace
}  // namespace kiv
