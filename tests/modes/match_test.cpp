/*
 * Plays the two match scenes in a running game and checks what they show, which requests the
 * journal records and what the account holds afterwards. Tests on the fixture put the stage into
 * the globals, replace the scene and let game time pass until a later screen shows or a deadline
 * is over. A "hold" keeps a request unanswered so that the waiting state can be inspected, and
 * "release" lets the flow go on. The card tests at the end build the cards directly and read the
 * returned layout, and the last one runs both scenes with places missing from their layouts.
 */
#include "client/modes/match_cards.h"
#include "client/modes/modes.h"
#include "client/screen.h"
#include "engine/scene/camera.h"
#include "support/game.h"
#include "support/provided_layouts.h"

namespace kiv {
namespace {

class Match : public testing::Test {
protected:
    // The scene factory takes no arguments, so the stage and difficulty must be in the globals
    // before it is called. The journal is emptied before the scene exists, which means that a
    // later count includes the request the scene sends on entering but nothing from an earlier
    // entry.
    void enter(CastleUid stage, CastleDifficulty difficulty = 0) {
        globals.DefaultCastleId = stage;
        globals.EliteChooseIndex = difficulty;
        game.clearJournal();
        director().replaceScene(CreateMapBattleMatchNetScene());
        game.frames(2);
    }

    /// Moves the clock into the stage's daily window.
    void openWindowOf(CastleUid stage) {
        // The time is hours times 100 plus minutes: 1230 splits into 12 and 30, and the clock is
        // set to 12:31, one minute inside the window.
        const TimeHHMM opens = kivDocInfo->GetCastleBeginTime(stage);
        game.set(format("clock %02d:%02d", opens / 100, opens % 100 + 1));
    }

    // The friend tips do not come with every result, so they are closed if they are there before
    // the button for the map is tapped.
    void leaveResultForMap() {
        game.until("StandInResult");
        game.wait(0.4);
        if (game.shows("BattleAddFriendTips")) game.tap("BattleAddFriendTips/pressedRefreshClose");
        game.wait(0.4);
        game.tap("leaveMap");
    }

    Game game;
};

// Counts the node itself as 1 if it is a light, then adds the counts of its whole subtree, so
// lights nested inside layouts are found too.
int lightsUnder(const Node& node) {
    int lights = dynamic_cast<const Light*>(&node) != nullptr;
    for (const Node* child : node.children()) lights += lightsUnder(*child);
    return lights;
}

TEST_F(Match, OnlyTheNetworkMatchSceneLightsItsFigures) {
    for (const bool lighting : {false, true}) {
        game.set(format("lighting %d", lighting ? 1 : 0));
        // With the reply held the scene stays in its waiting state while the lights are counted.
        // The release at the end of the round keeps the hold from reaching into the next one.
        game.set("hold SendGameFightStageInfo");
        enter(601);
        EXPECT_EQ(lightsUnder(director().currentScene()), lighting ? 3 : 0) << lighting;
        director().replaceScene(CreateMapBattleMatchScene(kivPlayerInfo->getCurrentPlayerRole()));
        game.frames(2);
        EXPECT_EQ(lightsUnder(director().currentScene()), 0) << lighting;
        game.set("release");
    }
}

TEST_F(Match, ACampaignStageStartsAtOnceAndIsChargedOnce) {
    const int stamina = kivDocInfo->GetAccountEnergy().x;
    game.set("hold SendGameFightStageInfo");
    enter(601, 2);
    EXPECT_FALSE(game.shows("btnCancel"));
    EXPECT_EQ(game.text("playerName"), "Aldric");
    game.tap("btnSingle");
    // One request goes out on entering and a second with the tap, both while the reply is held.
    // The stamina check below shows that the two together cost a single fee.
    EXPECT_EQ(game.logged("SendGameFightStageInfo(601, 2)"), 2);
    game.set("release");
    leaveResultForMap();
    EXPECT_EQ(kivDocInfo->GetAccountEnergy().x, stamina - kivDocInfo->GetCastleCostStamina(601));
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Map);

    game.set("hold SendGameFightStageInfo");
    // The difficulty of 2 put into the global does not reach the server for stage 3: the request
    // carries 0.
    enter(3, 2);
    EXPECT_EQ(game.logged("SendGameFightStageInfo(3, 0)"), 1);
    EXPECT_FALSE(game.shows("btnSingle"));
}

TEST_F(Match, ThePartnerShowLeadsIntoItsStage) {
    // No match scene is created by hand here. The call has to lead through the partner show to the
    // fight by itself, and the single request for stage 3 shows that it did.
    kivDocInfo->IntoPartnerShowScene(3);
    game.until("StandInPartnerShow");
    EXPECT_EQ(game.text("partnerName"),
              kivDocInfo->GetCardName(kivDocInfo->GetCardKeyUid(kivPlayerInfo->getEnhancePartnerDbId())));
    game.until("StandInResult");
    EXPECT_EQ(game.logged("SendGameFightStageInfo(3, 0)"), 1);
}

TEST_F(Match, ARefusedFightLeadsBackToTheMap) {
    // Without stamina the request fails after the scene is already up. The scene must then remove
    // itself, keep 135 as the selected stage and leave its count of battles at 0.
    game.set("stamina 0");
    enter(135);
    game.untilGone("MapBattleMatchNet");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Map);
    EXPECT_EQ(kivDocInfo->GetCastleLastSelectUid(), 135);
    EXPECT_EQ(kivDocInfo->GetCastleBattledNumber(135), 0);
}

TEST_F(Match, SoDoesARefusedPartnerShowOrLoadingScene) {
    game.set("refuse IntoPartnerShowScene");
    kivDocInfo->IntoPartnerShowScene(3);
    game.wait(1);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Map);

    game.set("invite " + kivDocInfo->getFriendListName(FriendListKind::Friends, 0));
    game.set("refuse IntoBattleLoadingScene");
    enter(601);
    // The friend is found first and the refusal comes afterwards, so this return to the map starts
    // from a later state than the one after a refused request. The player's own name must have
    // survived the friend's appearance.
    game.until("playerOtherName");
    game.untilGone("MapBattleMatchNet");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Map);
    EXPECT_EQ(kivDocInfo->GetCastleBattledNumber(601), 0);
    EXPECT_EQ(kivPlayerInfo->getCharName(), "Aldric");
}

TEST_F(Match, ASearchThatArrivesAfterItsCancelLeavesThePlayerAlone) {
    game.set("clock 03:00");
    game.set("hold SendVSBattleBegin");
    enter(castle::versus);
    game.wait(1.2);
    game.tap("btnCancel");
    // The player has moved on to the home page before the held reply is let go. If the cancelled
    // search still acted on it, the scene type would no longer be Home.
    game.page(raw(PageId::Home));
    game.set("release");
    game.wait(1);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Home);
}

TEST_F(Match, AnAcceptedInvitationIsFoughtBesideItsHost) {
    globals.IsInGuide = true;  // Keeps the home page from presenting it.
    game.set("invitation 601 1");
    // Accepting is sent straight through the socket. The stage and difficulty checked below come
    // from the invitation, as nothing here sets them in the globals.
    kivSocket->SendInvitedInfoBack(InvitationAnswer::AcceptPopup);
    game.until("StandInResult");
    EXPECT_EQ(kivDocInfo->GetMapFriend(), 1);
    EXPECT_EQ(kivDocInfo->GetCastleLastUid(), 601);
    EXPECT_EQ(kivDocInfo->GetCastleLastDifficult(), 1);
}

TEST_F(Match, AnInvitedFriendIsShownForSevenSeconds) {
    const std::string name = kivDocInfo->getFriendListName(FriendListKind::Friends, 0);
    game.set("invite " + name);
    game.set("hold SendGameFightStageInfo");
    enter(601, 1);
    EXPECT_FALSE(game.shows("btnSingle"));
    EXPECT_TRUE(
        game.layout("MapBattleMatchRein").sprite("searchImage").pictureName().starts_with("ic_match_txt_inviting"));

    game.set("release");
    game.until("playerOtherName");
    EXPECT_EQ(game.text("playerOtherName"), name);
    // Half a second before the seven seconds are over, loading must not have been asked for. The
    // wait for the result that follows shows that it is asked for later, and by then the list of
    // invited friends has been emptied.
    game.wait(6.5);
    EXPECT_EQ(game.logged("IntoBattleLoadingScene"), 0);
    game.until("StandInResult");
    EXPECT_EQ(kivPlayerInfo->getCharName(), "Aldric");
    EXPECT_EQ(kivDocInfo->GetCastleLastDifficult(), 1);
    EXPECT_EQ(kivDocInfo->getInvitedFriendListSize(), 0);
}

TEST_F(Match, TheDoubleEliteSearchesTwiceAndGivesUp) {
    openWindowOf(castle::doubleElite);
    game.set("match never");
    enter(castle::doubleElite);
    EXPECT_EQ(kivDocInfo->GetDoubleEliteFlag(), 1);
    // The label fits 300 minus the whole seconds waited. After 14.5 seconds there is no cancel
    // button yet; after 15.5 it shows 300 - 15 = 285.
    game.wait(14.5);
    EXPECT_EQ(game.logged("SendNetBattleBegin(32000, 1, 0)"), 1);
    EXPECT_FALSE(game.shows("btnCancel"));
    game.wait(1);
    EXPECT_TRUE(game.shows("btnCancel"));
    EXPECT_EQ(game.text("labelTimeCancel"), "(285)");

    // This brings the total to 300.5 seconds, so the label reads 0 and the second search has been
    // sent. One second later the request with 3 goes out, the flag is cleared and the map returns.
    game.wait(285);
    EXPECT_EQ(game.text("labelTimeCancel"), "(0)");
    EXPECT_EQ(game.logged("SendNetBattleBegin(32000, 1, 0)"), 2);
    game.wait(1);
    EXPECT_EQ(game.logged("SendNetBattleBegin(32000, 3, 0)"), 1);
    EXPECT_EQ(kivDocInfo->GetDoubleEliteFlag(), 0);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Map);
}

TEST_F(Match, AMatchedDoubleEliteKeepsItsFlagUntilTheMap) {
    openWindowOf(castle::doubleElite);
    enter(castle::doubleElite);
    game.until("StandInArena");
    // The flag has to last through the arena and the result and is cleared on the way back to the
    // map. The fight counts as an attempt although SendGameFightStageInfo is not sent for it.
    EXPECT_EQ(kivDocInfo->GetDoubleEliteFlag(), 1);
    leaveResultForMap();
    EXPECT_EQ(kivDocInfo->GetDoubleEliteFlag(), 0);
    EXPECT_EQ(kivDocInfo->GetCastleBattledNumber(castle::doubleElite), 1);
    EXPECT_EQ(game.logged("SendGameFightStageInfo"), 0);
}

TEST_F(Match, TheArenaCountsUpAndACancelledSearchFindsNobody) {
    openWindowOf(castle::versusSecond);
    // The scene is entered with versus while the clock stands in the window of versusSecond. The
    // attempt is booked on versusSecond, as the last check shows.
    enter(castle::versus);
    game.wait(2.2);
    EXPECT_EQ(game.text("labelTimeCancel"), "(2)");
    game.tap("btnCancel");
    // Five seconds are enough for a match that was still on its way to arrive. The search was sent
    // once, and after the cancel it must not lead to a battle.
    game.wait(5);
    EXPECT_EQ(game.logged("SendVSBattleBegin(40000, 3)"), 1);
    EXPECT_EQ(game.logged("Net_Battle_Play"), 0);

    enter(castle::versus);
    game.until("StandInResult");
    EXPECT_EQ(kivDocInfo->GetCastleBattledNumber(castle::versusSecond), 1);
}

TEST_F(Match, AnyOtherStageOnlyCountsDown) {
    enter(castle::firstSevenStage);
    // The count starts at 20, so after 1.5 seconds it shows 19. At 22.5 seconds it has stopped at
    // 0 instead of going below, and the tap that follows sends no request.
    game.wait(1.5);
    EXPECT_EQ(game.text("labelTimeSingle"), "(19)");
    game.wait(21);
    EXPECT_EQ(game.text("labelTimeSingle"), "(0)");
    EXPECT_TRUE(game.shows("matchFailure"));
    game.tap("btnSingle");
    EXPECT_EQ(game.logged("request Send"), 0);
}

TEST_F(Match, ARobotsNameIsALanguageText) {
    EXPECT_EQ(matchedPlayerName("$$#^^5401"), language(5401));
    EXPECT_EQ(matchedPlayerName("$$#^^x"), "$$#^^x");
    // This number is 2 to the power of 32 plus 5401, so a 32-bit conversion that wraps would turn
    // it into a valid text id. A suffix that is no number in range leaves the name as it is,
    // prefix included.
    EXPECT_EQ(matchedPlayerName("$$#^^4294972697"), "$$#^^4294972697");
    EXPECT_EQ(matchedPlayerName("5401"), "5401");
}

TEST(MatchCards, APartnerSlotPlaysItsStatesTimelineAndNoneForAnother) {
    Game game;
    // The values 0 and 4 lie outside the three known states. They are cast in on purpose and must
    // leave the card without a timeline.
    for (const auto& [state, timeline] : {std::pair{1, "Search"}, {2, "No"}, {3, "Match"}, {0, ""}, {4, ""}}) {
        const NodePtr slot = CreateMapBattleMatchRein(PartnerSlot{state});
        EXPECT_EQ(dynamic_cast<Layout&>(*slot).lastTimeline(), timeline) << state;
    }
}

TEST(MatchCards, TheOwnCardShowsOneTitleAndThePartnersLeavesThemAsLaidOut) {
    Game game;
    constexpr std::array titles{"labelWarrior1", "labelMaster1", "labelArcher1"};
    const NodePtr own = CreateMapBattleMatchOwn();
    const auto& ownCard = dynamic_cast<Layout&>(*own);
    // Visibility is added up as 0 or 1, so the check holds whichever role the player has.
    int shown = 0;
    for (const char* title : titles) shown += ownCard.node(title).visible();
    EXPECT_EQ(shown, 1);

    // The same getter answers two questions: asked with 1 it gives the title, here 5, and
    // otherwise the role. Role 2 goes with the blue bar and labelMaster1.
    game.pin<&BattleData::GetFriendRole>([](int what) { return what == 1 ? 5 : 2; });
    const NodePtr slot = CreateMapBattleMatchRein(PartnerSlot::Found);
    const auto& card = dynamic_cast<Layout&>(*slot);
    // A fresh layout supplies the expected visibility, so the check follows the layout file if its
    // defaults are changed.
    const Layout laidOut("MapBattleMatchRein");
    EXPECT_TRUE(card.node("spriteBlueBar").visible());
    EXPECT_EQ(card.label("labelMaster1").text(), kivDocInfo->getCurrentTitle(5));
    for (const char* title : titles) EXPECT_EQ(card.node(title).visible(), laidOut.node(title).visible()) << title;
}

TEST(MatchCards, CardsWithoutAPlaceForTheFigureAreBuiltAllTheSame) {
    Game game;
    ProvidedLayouts provided;
    // Once renamed, the place for the figure can't be found by its name, while the rest of the
    // card stays as laid out.
    provided.change("layouts/modes/MapBattleMatchOwn.xml", "node3DModel", "elsewhere");
    provided.change("layouts/modes/MapBattleMatchRein.xml", "node3DOtherModel", "elsewhere");

    const std::string player = kivPlayerInfo->getCharName();
    const NodePtr own = CreateMapBattleMatchOwn();
    EXPECT_EQ(dynamic_cast<Layout&>(*own).label("playerName").text(), player);

    game.pin<&BattleData::GetFriendRole>([](int what) { return what == 1 ? 5 : 3; });
    const NodePtr slot = CreateMapBattleMatchRein(PartnerSlot::Found);
    const auto& card = dynamic_cast<Layout&>(*slot);
    EXPECT_EQ(card.lastTimeline(), "Match");
    EXPECT_TRUE(card.node("spriteYellowBar").visible());
    EXPECT_EQ(card.label("labelArcher1").text(), kivDocInfo->getCurrentTitle(5));
    EXPECT_EQ(card.label("labelLevelTip").text(), language(5499)) << "the caption is no part of the figure";
    // The name, the level badge and the effect depend on the figure's place and are left out with
    // it. The bar, title and caption checked above do not.
    EXPECT_EQ(card.label("playerOtherName").text(), "");
    EXPECT_EQ(card.node("nodePvpLevel").childCount(), 0);
    EXPECT_FALSE(card.node("spriteEffect1").hasActions());
    EXPECT_EQ(kivPlayerInfo->getCharName(), player);
}

TEST(MatchCards, TheMatchScenesGoOnWithoutTheirCardsPlaces) {
    Game game;
    ProvidedLayouts provided;
    for (const char* outlet : {"nodePlay", "nodeSearch", "nodeZBg"})
        provided.change("layouts/modes/MapBattleMatchNet.xml", format("outlet=\"%s\"", outlet), R"(name="elsewhere")");
    for (const char* outlet : {"nodePlay", "node3DOtherModel"})
        provided.change("layouts/modes/MapBattleMatch.xml", format("outlet=\"%s\"", outlet), R"(name="elsewhere")");

    // A seven-stage stage counts down, and meets whoever is found.
    globals.DefaultCastleId = 31001;
    director().replaceScene(CreateMapBattleMatchNetScene());
    game.wait(2);
    EXPECT_NE(game.text("labelTimeSingle"), "");
    // The event stands for a found player. The button disappearing shows that the scene handled it
    // without a place for the second card.
    dispatch(event::netBattlePlay);
    game.frames(2);
    EXPECT_FALSE(game.shows("btnSingle"));

    game.pin<&BattleData::GetMapFriend>(1);
    director().replaceScene(CreateMapBattleMatchScene(kivPlayerInfo->getCurrentPlayerRole()));
    // Cleared so that the single loading request counted below belongs to the second scene alone.
    game.clearJournal();
    game.until("StandInLoading", 12);
    EXPECT_EQ(game.logged("IntoBattleLoadingScene"), 1);
}

}  // namespace
}  // namespace kiv
