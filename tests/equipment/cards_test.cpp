/*
 * Plays the equipment comparison popup, its detail cards, the one-key change offer and the bonus
 * banners as a user would, and checks the verdict functions beneath them. A test builds its own
 * Game, which holds the state that the global kivDocInfo, kivPlayerInfo and kivSocket then show.
 * Knobs and pins bend that state, and they have to be set before the page or popup that reads them
 * is opened. Taps go to nodes by their layout names, a wait lets animations and replies run, and
 * the results are read from shown nodes, from the core's data and from the journal.
 */
#include "client/equipment/parts.h"
#include "client/widgets/toasts.h"
#include "support/gear.h"

namespace kiv {
namespace {

// Takes the mode from compareModeFor, so the card stands as the piece's own state asks for. Tests
// that need a fixed mode call CreateUpTeamEquipChange themselves.
void openCard(Game& game, EquipDbid dbid) {
    showDialog(CreateUpTeamEquipChange(dbid, compareModeFor(dbid)));
    game.wait(0.3);
}

TEST(ComparePopup, WearsAPieceFromTheBagAndEndsOnTheRolePage) {
    Game game;
    game.tap("Bag");
    game.wait(1.2);
    tapPiece(game, gear::betterWeapon);
    EXPECT_EQ(game.count("UPEquipment"), 2);
    EXPECT_TRUE(game.shows("nodeEquip/nodeAbilityArrow"));
    EXPECT_FALSE(game.enabled("nodeNowEquip/btnLock"));

    // Worked out before the tap, since wearing the piece changes both the battle ability and the
    // worn weapon. The gain is the difference of the two weapons' abilities.
    const double expected = kivPlayerInfo->getBattleAbility() + kivDocInfo->GetEquipAbility(gear::betterWeapon) -
                            kivDocInfo->GetEquipAbility(gear::wornWeapon);
    game.tap("btnCan");
    game.wait(0.5);
    EXPECT_FALSE(game.shows("UpTeamEquipChange"));
    EXPECT_TRUE(game.shows("TeamMain"));
    EXPECT_EQ(game.count("GeneralAtkUp"), 1);
    EXPECT_EQ(globals.ActiveMainUIBtn, MainTab::Team);
    EXPECT_EQ(wornPiece(EquipPart::Weapon), gear::betterWeapon);
    EXPECT_NEAR(kivPlayerInfo->getBattleAbility(), expected, 1) << "battle power counts whole points";
}

TEST(ComparePopup, OffTheRootSceneItBuildsANewOne) {
    Game game;
    // The scene around an empty node has no role page to go back to, so wearing the piece must
    // build TeamMain itself and still show the power toast.
    director().replaceScene(sceneAround(makeNode<Node>()));
    game.frames(3);
    openCard(game, gear::betterWeapon);
    game.tap("btnCan");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("TeamMain"));
    EXPECT_TRUE(game.shows("GeneralAtkUp"));
}

TEST(ComparePopup, EachModeHasItsTimelineAndCardsAndAnUnknownModeNone) {
    Game game;
    struct Row {
        int mode;
        const char* timeline;
        int cards;
    };
    // Modes 0 and 6 lie just outside the valid 1 to 5. They still open a popup that plays "norole"
    // and closes by its back button, but it holds no card.
    for (const Row row : {Row{1, "normal", 2}, Row{2, "norole", 1}, Row{3, "norole", 1}, Row{4, "norole", 1},
                          Row{5, "norole", 1}, Row{0, "norole", 0}, Row{6, "norole", 0}}) {
        showDialog(CreateUpTeamEquipChange(gear::betterWeapon, EquipCompareMode(row.mode)));
        game.wait(0.3);
        EXPECT_EQ(game.layout("UpTeamEquipChange").lastTimeline(), row.timeline) << row.mode;
        EXPECT_EQ(game.count("UPEquipment"), row.cards) << row.mode;
        game.tap("btnBack");
        game.wait(0.3);
        EXPECT_FALSE(game.shows("UpTeamEquipChange")) << row.mode;
    }
}

TEST(ListArrows, PointRightOrLeftAndAnyOtherDirectionPlaysNothing) {
    Game game;
    for (const auto& [direction, timeline] :
         std::vector<std::pair<int, std::string>>{{1, "right"}, {2, "left"}, {0, ""}, {3, ""}}) {
        // Directions 0 and 3 stand on both sides of the valid pair. An arrow is still created for
        // them, with no timeline played.
        const NodePtr arrow = CreateEquipArrowNew2(ListArrow(direction));
        EXPECT_EQ(dynamic_cast<Layout&>(*arrow).lastTimeline(), timeline) << direction;
    }
}

TEST(ComparePopup, ARefusedChangeLeavesTheOldPieceOnAndCanBeTriedAgain) {
    Game game;
    openCard(game, gear::betterWeapon);
    // The refusal is used up by one request: the first tap leaves the old weapon on, and the
    // second goes through. This also shows that the button stays live after a failure.
    game.set("refuse SendChangeEquipInfo");
    game.tap("btnCan");
    EXPECT_EQ(wornPiece(EquipPart::Weapon), gear::wornWeapon);
    game.tap("btnCan");
    game.wait(0.3);
    EXPECT_EQ(wornPiece(EquipPart::Weapon), gear::betterWeapon);
}

TEST(DetailCard, ALockedPieceCannotBeDecomposed) {
    Game game;
    openCard(game, gear::lockedSuitBody);
    game.tap("btnDecompose1");
    EXPECT_EQ(game.logged("sound UI_error"), 1);

    game.tap("nodeEquip/btnLock");
    EXPECT_TRUE(game.shows("nodeEquip/sptiteUnLock"));
    // Starting again shows that the unlocking was stored and was not just a change of the picture
    // on the card.
    game.restart(Driver::Start::Home);
    EXPECT_FALSE(kivDocInfo->GetEquipLock(gear::lockedSuitBody));
}

TEST(DetailCard, LightsTheSuitTiersThatAreReached) {
    Game game;
    openCard(game, gear::wornSuitHelm);
    // Three of six pieces are worn. A reached tier shows its line in txtAtt1 and an unreached one
    // in txtAtt2, so here the first tier is lit while the second and third are not.
    EXPECT_EQ(game.text("labelSuitNum"), "[3/6]");
    EXPECT_TRUE(game.shows("nodeSuitAtt11/txtAtt1"));
    EXPECT_TRUE(game.shows("nodeSuitAtt21/txtAtt2"));
    EXPECT_EQ(game.text("nodeSuitAtt31/txtAtt2"), "3%");
    const auto partPicture = [&](const char* holder) {
        return static_cast<Sprite*>(game.node(holder).children().at(0))->pictureName();
    };
    EXPECT_NE(partPicture("nodeSuit3").find("_2_r"), std::string::npos);
    EXPECT_NE(partPicture("nodeSuit1").find("_1"), std::string::npos);
    EXPECT_FALSE(game.shows("Decompose"));
}

TEST(DetailCard, HidesTheAttributesOfAnUnidentifiedPiece) {
    Game game;
    // With part 5 bare there is no ring to compare with. The main attribute still gets its arrow,
    // while the hidden attributes get none.
    game.set("unwear 5");
    openCard(game, gear::unidentifiedRing);
    EXPECT_TRUE(game.shows("spriteNo5"));
    EXPECT_EQ(game.count("Unidentified"), 2);
    EXPECT_FALSE(game.shows("nodeAttArrow1"));
    EXPECT_TRUE(game.shows("nodeMainAttArrow"));
}

TEST(Verdicts, CompareWithWhatThePlayedClassWears) {
    Game game;
    EXPECT_EQ(abilityVerdict(gear::betterWeapon), CompareVerdict::Better);
    EXPECT_EQ(abilityVerdict(gear::weakerWeapon), CompareVerdict::Worse);
    EXPECT_EQ(abilityVerdict(gear::wornWeapon), CompareVerdict::Equal);
    EXPECT_EQ(mainAttributeVerdict(gear::weakerWeapon), CompareVerdict::Worse);
    EXPECT_EQ(randomAttributeVerdicts(gear::wornWeapon), std::vector(4, CompareVerdict::Equal));

    // Against an empty slot a piece of the played class wins on all its lines, even the weaker
    // weapon. The mage weapon stays Equal, because a piece of another class is not compared at
    // all.
    game.set("unwear 1");
    EXPECT_EQ(abilityVerdict(gear::weakerWeapon), CompareVerdict::Better);
    EXPECT_EQ(randomAttributeVerdicts(gear::weakerWeapon), std::vector(3, CompareVerdict::Better));
    EXPECT_EQ(abilityVerdict(gear::mageWeapon), CompareVerdict::Equal);
    EXPECT_EQ(compareModeFor(gear::mageWeapon), EquipCompareMode::OtherClass);
}

TEST(Verdicts, APrefixLineMeetsTheWornLineOfItsCodeOrWins) {
    Game game;
    // The worn weapon and the better one have different prefixes.
    EXPECT_EQ(prefixVerdicts(gear::betterWeapon), std::vector(2, CompareVerdict::Better));
    EXPECT_EQ(prefixVerdicts(gear::wornWeapon), std::vector(3, CompareVerdict::Equal));
    EXPECT_TRUE(prefixVerdicts(gear::mageWeapon).empty());
}

TEST(AttributeLines, RatesRoundDownWithoutLosingAWholePoint) {
    // Rounding down turns 12.9 into 12. In binary floating point 0.29 * 100 comes out a hair under
    // 29, so a bare cut would give 28.
    EXPECT_EQ(wholePercent(0.129), 12);
    EXPECT_EQ(wholePercent(0.29), 29);
}

TEST(OneKeyChange, WearsAPieceWhosePolishResultWaitsAndOutlastsALostReply) {
    Game game;
    openPage(game, PageId::BagGoods);
    // Set while the bag page is open, so that the offer is first worked out when the Team page
    // opens with all three in force.
    for (const char* knob : {"piece 6 7", "polish-pending 100031", "refuse SendAutoEquipInfo"}) game.set(knob);
    openPage(game, PageId::Team);
    game.tap("btnYes");
    game.untilGone("AKeyChange");
    EXPECT_EQ(wornPiece(EquipPart::Necklace), EquipDbid(100031));
}

TEST(OneKeyChange, ThePreviewComesTrueAndNoWearsNothing) {
    for (const bool yes : {true, false}) {
        Game game;
        openPage(game, PageId::BagGoods);
        for (const char* knob : {"character 2", "piece 5 1", "piece 1 4"}) game.set(knob);
        openPage(game, PageId::Team);
        EXPECT_TRUE(game.shows("shadeAKeyChange2"));
        EXPECT_FALSE(game.shows("shadeAKeyChange5"));
        // Read while the offer is still up, because the answer closes it. Yes must lead to the
        // previewed ability and No must leave the present one.
        const std::string expected = game.text(yes ? "labelNextAbility" : "labelNowAbility");

        game.clearJournal();
        game.tap(yes ? "btnYes" : "btnNo");
        std::vector<std::string> order;
        for (const std::string& line : game.journal()) {
            for (const char* step : {"event AKeyButton", "request SendAutoEquipInfo", "request SendChangeEquipInfo"}) {
                // Cuts a request after its second argument: the search starts past "(2,", so
                // "SendChangeEquipInfo(2, 1, ..." ends at "(2, 1". Lines with no second comma stay
                // whole. Without a parenthesis, npos + 3 wraps round to 2, which does no harm to
                // the event line.
                if (line.starts_with(step)) order.push_back(line.substr(0, line.find(',', line.find('(') + 3)));
            }
        }
        const std::vector<std::string> expectedOrder =
            yes ? std::vector<std::string>{"event AKeyButton", "request SendAutoEquipInfo(2)",
                                           "request SendChangeEquipInfo(2, 1", "request SendChangeEquipInfo(2, 5"}
                : std::vector<std::string>{"event AKeyButton", "request SendAutoEquipInfo(2)"};
        EXPECT_EQ(order, expectedOrder) << "the weapon is worn before the ring, after the one request for both";
        game.wait(0.3);
        EXPECT_FALSE(game.shows("AKeyChange")) << "and a declined offer is not made again";
        EXPECT_EQ(game.logged("request SendChangeEquipInfo"), yes ? 2 : 0);
        EXPECT_EQ(game.text("txtBattleAblity"), expected);
    }
}

TEST(OneKeyChange, RoundsBothAbilitiesDownOnceEvenBelowZero) {
    Game game;
    openPage(game, PageId::BagGoods);
    for (const char* knob : {"character 2", "piece 5 1", "piece 1 4"}) game.set(knob);
    // A negative half tells rounding down from cutting off: -2.5 must read -3, not -2.
    game.pin<&PlayerInfo::getBattleAbility>(-2.5);
    double gain = 0;
    for (const KeyChangeProposal& proposal : CheckKeyChangeEquip()) gain += proposal.Bability - proposal.Iability;
    ASSERT_GT(gain, 0);
    openPage(game, PageId::Team);
    EXPECT_EQ(game.text("labelNowAbility"), "-3");
    // The gain is added before the one rounding. With a gain of 10.7 the sum 8.2 reads 8, while
    // rounding both parts first would give 10 - 3 = 7.
    EXPECT_EQ(game.text("labelNextAbility"), std::to_string(static_cast<std::int64_t>(std::floor(gain - 2.5))));
}

TEST(BonusBanners, ShowEachChangeInTurnAndThenThePower) {
    Game game;
    showCentred(CreateAttAddOpenTips({{SetBonusChange::Kind::Opened, 1}, {SetBonusChange::Kind::Lost, 6}}), DlgLayerZ);
    game.wait(0.7);
    EXPECT_TRUE(game.shows("SpriteAct") && game.shows("spriteYellow"));
    EXPECT_EQ(game.text("labelAtt1"), "+10%");
    // By now the first banner has made way for the second. An opened bonus has the yellow sprite
    // and its text in labelAtt1, a lost one has neither coloured sprite and writes to labelAtt22.
    game.wait(1.25);
    EXPECT_TRUE(game.shows("spriteInAct"));
    EXPECT_FALSE(game.shows("spriteYellow") || game.shows("spriteBlue"));
    EXPECT_EQ(game.text("labelAtt22"), "-30%");
    game.until("GeneralAtkUp");
    EXPECT_FALSE(game.shows("AttAddOpenTips"));
}

}  // namespace
}  // namespace kiv
