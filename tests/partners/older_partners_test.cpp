/*
 * Builds the older partner tiles, cells, attribute rows and attribute sheets through their create
 * functions, puts them in the running scene, and reads back texts, visibility, tags and the last
 * timeline started. Each test makes its own Game first and then shapes the player's state with
 * text knobs or pinned getters. Expected powers and caps are worked out from kivDocInfo, so they
 * follow the game's tables, while rounding and star patterns are spelled out. The scene owns what
 * place adds, and the tests keep plain references.
 */
#include <cmath>

#include "client/partners/older_partners.h"
#include "client/widgets/toasts.h"
#include "engine/layout/texts.h"
#include "engine/platform/files.h"
#include "support/game.h"

namespace kiv {
namespace {

constexpr int fox = 1;   ///< A warrior's attack partner.
constexpr int owl = 2;   ///< A mage's support partner.
constexpr int frog = 3;  ///< An archer's control partner.
// The attribute row test sets this partner's level, advance and stars itself, so that its expected
// texts are known.
constexpr int lion = 4;

// Goes from the kind to the item id of its piece, and from that item to the player's own partner.
// The result tests false when the player does not own the kind.
PartnerDbid owned(int kind) {
    return kivDocInfo->GetPartnerDbidByItemId(kivDocInfo->GetPartnerPieceId(PartnerId(kind)));
}

// Hands the node to the current scene and returns a reference to it. The node must really be a
// Layout, because the static_cast checks nothing at run time.
Layout& place(NodePtr made, Vec2 at = {160, 284}) {
    // The reference is taken before made is moved into the scene, since made can't be relied on
    // after the move.
    Layout& shown = static_cast<Layout&>(*made);
    director().currentScene().add(std::move(made), DlgLayerZ).setPosition(at);
    return shown;
}

// Element 0 stands for spriteStar1 and element 4 for spriteStar5, so {1, 1, 1, 0, 0} means that
// the first three stars are visible.
std::vector<bool> starsShown(const Layout& tile) {
    std::vector<bool> shown;
    for (int star = 1; star <= 5; ++star) shown.push_back(tile.node(format("spriteStar%d", star)).visible());
    return shown;
}

// The per-class tiles.

TEST(ClassTiles, ShowStarsBadgeAndHeadByTheLookGiven) {
    Game game;
    using Stars = std::vector<bool>;
    // The rows cover the ordinary values and the edges. Three stars light the first three, an
    // empty star value leaves all five lit, and 7 falls back to one star. The tile that is not
    // owned shows its 4 stars as sprites 2, 3 and 4. The level badge is expected for advance 1, 2
    // and 5, and hidden for 0 and 6.
    const struct {
        NodePtr (*create)(const ClassTileLook&);
        ClassTileLook look;
        Stars stars;
        const char* level;
        bool levelShown;
    } cases[]{
        {CreateKivCardWarrior, {.stars = 3, .advance = 2}, {1, 1, 1, 0, 0}, "nodeWLevel", true},
        {CreateKivCardMage, {.stars = {}, .advance = 0}, {1, 1, 1, 1, 1}, "nodeMLevel", false},
        {CreateKivCardArcher, {.stars = 7, .advance = 6}, {1, 0, 0, 0, 0}, "nodeALevel", false},
        {CreateKivCardArcher, {.stars = 1, .advance = 5}, {1, 0, 0, 0, 0}, "nodeALevel", true},
        {CreateKivCardWarrior, {.owned = false, .stars = 4, .advance = 1}, {0, 1, 1, 1, 0}, "nodeWLevel", true},
    };
    for (const auto& [create, look, stars, level, levelShown] : cases) {
        Layout& tile = place(create(look));
        EXPECT_EQ(starsShown(tile), stars) << tile.layoutName() << " " << look.advance;
        EXPECT_EQ(tile.node(level).visible(), levelShown) << tile.layoutName() << " " << look.advance;
        EXPECT_EQ(tile.lastTimeline(), look.owned ? "EatBall" : "Gray");
        // This comes after the last read through the reference, and takes the tile away before the
        // next case is placed.
        tile.remove();
    }

    // The icon is passed in by the caller, so the picture on the head must be exactly the one
    // given. Any advance badge is a child put into MIntensify, and advance 3 adds a single one.
    Layout& mage = place(CreateKivCardMage({.icon = kivDocInfo->GetCardIcon(PartnerId(owl)), .advance = 3}));
    EXPECT_EQ(mage.sprite("nodeHeadPic").pictureName(), kivDocInfo->GetCardIcon(PartnerId(owl)));
    EXPECT_EQ(mage.node("MIntensify").childCount(), 1);
    EXPECT_FALSE(mage.node("nodeHeadPic").grey());
    Layout& grey = place(CreateKivCardMage({.owned = false, .icon = kivDocInfo->GetCardIcon(PartnerId(owl))}));
    EXPECT_TRUE(grey.node("nodeHeadPic").grey());
}

TEST(ClassTiles, TheHeadButtonOpensTheNoticeWhateverTheTileShows) {
    Game game;
    Layout& tile = place(CreateKivCardArcher({.owned = false, .buttonTag = 77}));
    EXPECT_EQ(tile.button("btnHead").tag(), 77);
    // The tile is not owned, yet its button still has to react: one click sound and the general
    // notice.
    game.tap(tile.button("btnHead"));
    EXPECT_EQ(game.logged("sound UI_click_pop"), 1);
    EXPECT_TRUE(game.shows("DlgGeneral"));

    // A hidden button also never receives the tag from the look, which is why 5 must not turn up
    // on it. The two tiles stand at different places so that they don't cover each other.
    Layout& hidden = place(CreateKivCardWarrior({.buttonTag = 5, .button = HeadButton::Hidden}), {60, 100});
    EXPECT_FALSE(hidden.node("btnHead").visible());
    EXPECT_NE(hidden.button("btnHead").tag(), 5);
    Layout& kept = place(CreateKivCardWarrior({.buttonTag = 5, .button = HeadButton::AsLaidOut}), {260, 100});
    EXPECT_TRUE(kept.node("btnHead").visible());
}

// The partner cell.

TEST(PartnerCell, PicksTheTileByTheCardsClass) {
    // The three kinds differ only in class, so the name of the layout under nodeHead tells which
    // create function the cell picked.
    Game game;
    const struct {
        int kind;
        const char* tile;
    } cases[]{{fox, "KivCardWarrior"}, {owl, "KivCardMage"}, {frog, "KivCardArcher"}};
    for (const auto& [kind, tile] : cases) {
        Layout& cell = place(CreateTeamPartnerCell({.card = PartnerId(kind),
                                                    .owned = false,
                                                    .name = "Name",
                                                    .level = 12,
                                                    .stars = 2,
                                                    .advance = 1,
                                                    .tag = 9}));
        // An ASSERT, because the next statement takes the first child and needs one to exist.
        ASSERT_EQ(cell.node("nodeHead").childCount(), 1) << kind;
        auto& head = static_cast<Layout&>(*cell.node("nodeHead").children().front());
        EXPECT_EQ(head.layoutName(), tile);
        EXPECT_EQ(head.button("btnHead").tag(), 9);
        EXPECT_TRUE(head.node("btnHead").visible());
        EXPECT_EQ(cell.label("txtName").text(), "Name");
        EXPECT_EQ(cell.label("txtLevel").text(), "12");
        EXPECT_EQ(cell.lastTimeline(), "Gray");
        cell.remove();
    }

    // Pinning the role to None makes the fox classless. The cell then stays without a head tile
    // but is still built, with an empty name as none was given. Ownership is left at its default
    // here, and the cell must not turn grey.
    game.pin<&PartnerData::GetCardRole>(RoleId::None);
    Layout& classless = place(CreateTeamPartnerCell({.card = PartnerId(fox), .level = 3}));
    EXPECT_EQ(classless.node("nodeHead").childCount(), 0);
    EXPECT_EQ(classless.label("txtName").text(), "");
    EXPECT_NE(classless.lastTimeline(), "Gray");
}

// The attribute row.

TEST(PartnerAttRow, ShowsPiecesLevelAgainstItsCapAndPower) {
    Game game;
    // The numbers after the kind are level 33, advance 2 and 3 stars, and the expectations below
    // use the same three.
    game.set("partner 4 33 2 3");
    game.set(format("item %d 17", kivDocInfo->GetPartnerPieceId(PartnerId(lion))));
    const PartnerDbid lionDbid = owned(lion);
    const CardKeyUid card = kivDocInfo->GetCardKeyUid(lionDbid);
    const PartnerType type = kivDocInfo->GetCardType(card);
    Layout& row = place(CreateTeamPartnerAtt(lionDbid, AttSelect::Fixed));
    // At 3 stars the next step is star 4, so the text pairs the 17 pieces held with the price of
    // the fourth star.
    EXPECT_EQ(row.label("labelFragmentNum").text(),
              format("17/%d", kivDocInfo->GetCardNextStarPiece(PartnerId(lion), 4)));
    EXPECT_EQ(row.label("labelPartnerName").text(), "Sunmane Lion");
    EXPECT_EQ(row.label("nowLevel").text(), "33");
    EXPECT_EQ(row.label("SumLevel").text(), format("/%d", kivDocInfo->GetPartnerIntensifyLvLimit(PartnerId(lion), 2)));
    EXPECT_EQ(row.label("labelSkillName").text(), "Royal Roar");
    // Power is the sum of three parts: the card's own base, the part for level 33 and the part for
    // advance 2.
    EXPECT_EQ(row.label("ValueAttack").text(),
              std::to_string(kivDocInfo->GetPartnerStatsAbility(card) + kivDocInfo->GetPartnerLevelAbility(type, 33) +
                             kivDocInfo->GetPartnerIntensifyAbility(type, 2)));
    EXPECT_EQ(row.node("nodeHeadPic").childCount(), 1);
    // Not selectable: greyed, whether deployed or not.
    EXPECT_TRUE(row.node("spriteGray").visible());
    EXPECT_TRUE(row.node("spriteHeadGray").visible());

    // At 5 stars there is no next star to pay for, so the text drops the slash and the price and
    // shows only the count.
    game.set("partner 4 33 2 5");
    Layout& top = place(CreateTeamPartnerAtt(lionDbid, AttSelect::Fixed));
    EXPECT_EQ(top.label("labelFragmentNum").text(), "17");
}

TEST(PartnerAttRow, ATapDeploysAnIdlePartnerAndADragOrADeployedOneNothing) {
    Game game;
    // Frees the attack slot, which makes the fox idle and leaves a place for it to be deployed to.
    game.set("undeploy 1");
    const PartnerDbid idle = owned(fox);
    const PartnerDbid deployed = lineup().partner(PartnerType::Enhance);
    ASSERT_TRUE(deployed);
    // The two rows stand 200 units apart, so a tap at either point reaches only the row meant.
    Layout& busy = place(CreateTeamPartnerAtt(deployed, AttSelect::Selectable), {160, 400});
    EXPECT_TRUE(busy.node("spriteEquip").visible());
    EXPECT_TRUE(busy.node("spriteGray").visible());
    game.tap(Vec2{160, 400});
    EXPECT_EQ(game.logged("request SendChange"), 0);

    Layout& row = place(CreateTeamPartnerAtt(idle, AttSelect::Selectable), {160, 200});
    EXPECT_FALSE(row.node("spriteGray").visible());
    EXPECT_FALSE(row.node("spriteEquip").visible());
    EXPECT_EQ(row.button("btnCard").tag(), raw(idle));
    // The row's own button is disabled, so the taps here go to a point on the row instead of to
    // the button.
    EXPECT_FALSE(row.button("btnCard").enabled());
    // The touch starts and ends on the row but travels 100 units sideways, which must count as a
    // drag and not as a choice.
    game.drag({110, 200}, {210, 200});
    EXPECT_EQ(game.logged("request SendChange"), 0);

    game.tap(Vec2{160, 200});
    EXPECT_EQ(game.logged("sound UI_choice"), 1);
    // The request carries the whole lineup: the fox in the freed first place and the two other
    // partners unchanged.
    EXPECT_EQ(game.logged(format("SendChangeCardInfo(%d, %d, %d)", raw(idle), raw(deployed),
                                 raw(lineup().partner(PartnerType::Disturb)))),
              1);
    game.wait(0.2);
    EXPECT_EQ(lineup().partner(PartnerType::Attack), idle);
    // The lineup is read again after a restart to show that the change was kept and not merely
    // held by the running game.
    game.restart(Driver::Start::Home);
    EXPECT_EQ(lineup().partner(PartnerType::Attack), idle);
}

// The card's attribute sheet.

Layout& showSheet(int index, RoleId role) {
    kivDocInfo->GetCardAmount(PartnerType::None);
    return place(CreateCardAttribute(index, role));
}

TEST(CardSheet, ReadsTheFiguresByTheCardsKind) {
    Game game;
    game.set("partner 1 27 1");
    game.set("deploy 1");
    kivDocInfo->GetCardAmount(PartnerType::None);
    // The search has no end check and relies on the fox being in the list, which the partner knob
    // above provides.
    int index = 0;
    while (kivDocInfo->GetCardUid(kivDocInfo->GetCardDbid(index)) != PartnerId(fox)) ++index;
    const PartnerDbid foxDbid = kivDocInfo->GetCardDbid(index);
    const CardKeyUid card = kivDocInfo->GetCardKeyUid(foxDbid);
    // This uses the same three parts as the attribute row, here for level 27 and advance 1.
    const int power = kivDocInfo->GetPartnerStatsAbility(card) +
                      kivDocInfo->GetPartnerLevelAbility(PartnerType::Attack, 27) +
                      kivDocInfo->GetPartnerIntensifyAbility(PartnerType::Attack, 1);

    Layout& sheet = showSheet(index, RoleId::Warrior);
    EXPECT_EQ(sheet.lastTimeline(), "Appear");
    EXPECT_EQ(sheet.label("txtCurrentLevel").text(), "27");
    EXPECT_EQ(sheet.label("txtBattleAblity").text(), std::to_string(power));
    // An attack partner lends a tenth of its power to both attacks and nothing to HP.
    EXPECT_EQ(sheet.label("txtPDamage").text(), std::to_string(power / 10));
    // Integer division drops the remainder, so a power of 1239 would show as 123.
    EXPECT_EQ(sheet.label("txtMDamage").text(), std::to_string(power / 10));
    EXPECT_EQ(sheet.label("txtHP").text(), "0");
    // The two tags mean different things: btnLeft carries the position in the card list, btnUp the
    // number of the class, which is 1 for the warrior.
    EXPECT_EQ(sheet.button("btnLeft").tag(), index);
    EXPECT_EQ(sheet.button("btnUp").tag(), 1);
}

TEST(CardSheet, WritesRatesAndRoundsDown) {
    Game game;
    // Crit is a fraction turned into a percentage, so 0.1299 becomes 12.99 and shows as 12%. HP
    // recovery is already in percent and 5.99 shows as 5%. Rounding goes down and not towards
    // zero, so -0.5 becomes -1.
    game.pin<&EquipmentData::GetEquipCrit>(0.1299);
    game.pin<&EquipmentData::GetEquipHpRecover>(5.99);
    game.pin<&EquipmentData::GetEquipStrength>(41.9);
    game.pin<&EquipmentData::GetEquipResFreezeRate>(-0.5);
    Layout& sheet = showSheet(0, RoleId::Mage);
    EXPECT_EQ(sheet.label("txtCrit").text(), "12%");
    EXPECT_EQ(sheet.label("txtHpRecover").text(), "5%");
    EXPECT_EQ(sheet.label("txtStrength").text(), "41");
    EXPECT_EQ(sheet.label("txtResFreezeRate").text(), "-1");

    // Past the end of the list every figure is 0.
    Layout& none = showSheet(999, RoleId::Mage);
    EXPECT_EQ(none.label("txtCurrentLevel").text(), "0");
    EXPECT_EQ(none.label("txtBattleAblity").text(), "0");
}

TEST(CardSheet, AFigureWithoutAnOutletOrANumberKeepsWhatTheLayoutShows) {
    Game game;
    // A copy of the sheet's layout without the level's and HP's outlets, found before the shipped one.
    std::string xml = *files().read("layouts/partners/CardAttribute.xml");
    for (const std::string outlet : {R"(outlet="txtCurrentLevel" )", R"(outlet="txtHP" )"}) {
        const std::size_t at = xml.find(outlet);
        // Stops the test if the layout no longer holds this text, because erase throws when given
        // npos.
        ASSERT_NE(at, std::string::npos) << outlet;
        xml.erase(at, outlet.size());
    }
    const std::string extra = files().writablePath() + "/extra";
    writeFileAtomically(extra + "/layouts/partners/CardAttribute.xml", xml);
    files().addSearchPath(extra, true);
    // Layouts loaded earlier may be cached, so the caches are emptied for the edited copy to be
    // read, and again at the end for the shipped one.
    purgeResourceCaches();
    // Not-a-number can't be written as a whole number, so the label must keep the 0 from the
    // layout. Stamina, at 7.5, shows that an ordinary figure is still rounded down and written.
    game.pin<&EquipmentData::GetEquipStrength>(std::nan(""));
    game.pin<&EquipmentData::GetEquipStamina>(7.5);

    Layout& sheet = showSheet(0, RoleId::Mage);
    EXPECT_EQ(sheet.find("txtHP"), nullptr);
    EXPECT_EQ(sheet.label("txtStrength").text(), "0");
    EXPECT_EQ(sheet.label("txtStamina").text(), "7") << "the figures after the missing ones are filled";
    // Only EXPECT checks stand between adding the path and this line, so a failed check still
    // reaches the cleanup. An ASSERT there would return early and leave the edited layout in use.
    files().removeSearchPath(extra);
    purgeResourceCaches();
}

TEST(CardSheet, UnfoldsAndFoldsTheClassBannersWhichStayInTheirHolder) {
    Game game;
    Layout& sheet = showSheet(0, RoleId::Archer);
    // Reads the three holders afresh at each call, in the order warrior, mage, archer.
    const auto holders = [&] {
        return std::vector<bool>{sheet.node("nodeWarroirMarquee").visible(), sheet.node("nodeMasterMarquee").visible(),
                                 sheet.node("nodeArcherMarquee").visible()};
    };
    EXPECT_FALSE(sheet.node("btnDown").visible());
    EXPECT_TRUE(sheet.node("spriteUp").visible());
    EXPECT_FALSE(sheet.node("spriteDown").visible());

    game.wait(0.4);
    game.tap("btnUp");
    // All three holders open, although only the archer's one contains banners, as the child counts
    // below show.
    EXPECT_EQ(holders(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(sheet.lastTimeline(), "ArcherEjectUp");
    EXPECT_TRUE(sheet.node("spriteDown").visible());
    EXPECT_EQ(sheet.button("btnDown").tag(), 3);
    game.tap("btnDown");
    EXPECT_EQ(sheet.lastTimeline(), "ArcherEjectDown");
    EXPECT_EQ(holders(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(sheet.node("spriteUp").visible());
    game.tap("btnUp");
    // This is the second unfolding. A count of 3 shows that the banners were neither added again
    // nor moved to another holder.
    EXPECT_EQ(sheet.node("nodeArcherMarquee").childCount(), 3);
    EXPECT_EQ(sheet.node("nodeWarroirMarquee").childCount(), 0);

    Layout& classless = showSheet(0, RoleId::None);
    game.wait(0.4);
    // The first sheet is still in the scene with a btnUp of its own, so this tap goes through the
    // reference and not by name.
    game.tap(classless.button("btnUp"));
    EXPECT_TRUE(classless.node("nodeMasterMarquee").visible());
    EXPECT_TRUE(classless.node("btnDown").visible());
    EXPECT_FALSE(classless.node("btnUp").visible());
    // Without a class there is no eject timeline to run, so the last one is still that of the
    // opening, though holders and buttons switch as usual.
    EXPECT_EQ(classless.lastTimeline(), "Appear");
    for (const char* holder : {"nodeWarroirMarquee", "nodeMasterMarquee", "nodeArcherMarquee"})
        EXPECT_EQ(classless.node(holder).childCount(), 0) << holder;
}

}  // namespace
}  // namespace kiv
