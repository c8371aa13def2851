/*
 * Runs a whole game client in a test harness and checks which scene, page, tab bar and cameras are
 * left after pages, tabs and client entries have done their work. Each test builds its own Game,
 * acts on it by page id, by a tap on a named node or by a member of ClientEntries, and then reads
 * the outcome from `globals`, `kivDocInfo` and the director. Since those objects are shared with
 * the client, a test also sets them up beforehand to steer an entry. Scene changes take time, so
 * waits stand between an action and the checks that depend on it. The last tests cover the reset
 * at start-up, the caches for layouts and animations, and the pieces of a hero's figure.
 */
#include "client/frame/start_up.h"
#include "client/mvc/helper/shader_effect.h"
#include "client/screen.h"
#include "core/client_entries.h"
#include "support/game.h"

namespace kiv {
namespace {

// Looks the camera up on every call, because the scene in `globals` may have been replaced since
// the last one. The scene must hold a child with this tag; if that child is no Camera, the
// reference cast throws std::bad_cast and the test ends there.
Camera& cameraOf(int userFlag) { return dynamic_cast<Camera&>(*globals.GameScene->childByTag(cameraTag(userFlag))); }

// Asks the holder of the bar and not the bar itself, so the question can still be put after the
// bar has been removed.
bool tabBarShows() { return globals.GameRootScene.nodeControl->visible(); }

// Takes a pointer to member so that entries can stand in a table of cases. The wait gives the
// scene change time to finish; tests that must look earlier call the entry on game.client()
// themselves.
void run(Game& game, void (ClientEntries::*entry)()) {
    (game.client().*entry)();
    game.wait(0.8);
}

TEST(RootScene, EveryPageIdBuildsWithItsCamerasAndOnlyTheTwoOverlaysOnTop) {
    Game game;
    // The ids run one past either end of 1 to 34, the range that puts a page into nodeScene. 0 and
    // 35 must still build a scene with its cameras and overlays, just with no page in it.
    for (int id = 0; id <= 35; ++id) {
        game.page(id);
        Scene& scene = *director().runningScene();
        // The checks below read the scene partly through the director and partly through
        // `globals`, so both must mean the same object first.
        ASSERT_EQ(&scene, globals.GameScene.get()) << id;
        EXPECT_EQ(globals.GameRootScene.nodeScene->childCount(), id >= 1 && id <= 34 ? 1 : 0) << id;
        EXPECT_TRUE(cameraOf(camera::character).perspective()) << id;

        // Comparing the whole list fixes the number and the order at once: a third child above
        // DlgLayerZ + 2 fails the test, and so do the two overlays in the opposite order.
        std::vector<int> onTop;
        for (const Node* child : scene.children()) {
            if (child->zOrder() > DlgLayerZ + 2) onTop.push_back(child->zOrder());
        }
        EXPECT_EQ(onTop, (std::vector{TouchScreenLayerZ, IndicatorLayerZ})) << id;
    }
}

TEST(RootScene, PagesSetTheirSceneTypeAndTheirBar) {
    // What a page must leave behind: the scene type in kivDocInfo, the active tab in `globals`,
    // and whether the bar's holder is visible.
    struct Case {
        PageId page;
        SceneType type;
        MainTab tab;
        bool bar;
    };
    // Tab and bar are set independently. EquipLevelUp and Strengthen belong to the Team tab yet
    // hide the bar, while PartnerTeam belongs to the same tab and shows it.
    const Case cases[] = {
        {PageId::Team, SceneType::Team, MainTab::Team, true},
        {PageId::BagGoods, SceneType::Bag, MainTab::Bag, true},
        {PageId::EquipLevelUp, SceneType::EquipLevelUp, MainTab::Team, false},
        {PageId::Strengthen, SceneType::Strengthen, MainTab::Team, false},
        {PageId::StagePopup, SceneType::Map, MainTab::Battle, true},
        {PageId::PartnerTeam, SceneType::Partners, MainTab::Team, true},
        {PageId::HomeAgain, SceneType::Home, MainTab::Home, true},
    };
    Game game;
    for (const Case& expected : cases) {
        game.page(raw(expected.page));
        EXPECT_EQ(kivDocInfo->GetSceneType(), expected.type);
        EXPECT_EQ(globals.ActiveMainUIBtn, expected.tab);
        EXPECT_EQ(tabBarShows(), expected.bar);
    }

    // The handle turns false once its node is gone, which tells a bar that was merely hidden or
    // updated from one that was removed.
    const Handle<Node> bar = globals.GameRootScene.nodeControl->childByTag(tabBarTag);
    ShowMainUiButtonControls(MainTab::Team);
    ShowMainUiButtonControls(MainTab{7}, false);
    EXPECT_TRUE(bar);
    // MainTab::None takes the bar away and hides its holder, even though the second argument is
    // true here.
    ShowMainUiButtonControls(MainTab::None, true);
    EXPECT_FALSE(bar);
    EXPECT_FALSE(tabBarShows());
}

TEST(RootScene, TheTabsLeadThroughThePagesAndEachTapFlashes) {
    Game game;
    for (const char* tab : {"MainUIBtnTeam", "MainUIBtnBattle", "MainUIBtnMission", "MainUIBtnBackPack"}) {
        // Leaves time for the flash of the previous tap to end, as exactly one is expected below.
        game.wait(1.5);
        // The point is taken before the tap, since the tap changes the page. It is in scene
        // coordinates and is compared directly with the flash's position inside TouchScreen.
        const Vec2 point = game.node(tab).sceneBox().center();
        game.tap(point);
        const auto flashes = game.node("TouchScreen").children();
        ASSERT_EQ(flashes.size(), 1u) << tab;
        EXPECT_EQ(flashes.front()->position(), point);
    }
    // Four pages were opened and one is left, so a new page replaces the old one instead of piling
    // up on it.
    EXPECT_EQ(globals.GameRootScene.nodeScene->childCount(), 1);
    EXPECT_EQ(globals.ActiveMainUIBtn, MainTab::Bag);
    // The tab in use rests on "click", and the one that was left for it on "cton".
    EXPECT_EQ(game.layout("MainUIBtnBackPack").lastTimeline(), "click");
    EXPECT_EQ(game.layout("MainUIBtnMission").lastTimeline(), "cton");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Bag);
}

TEST(RootScene, TheBusyIndicatorKeepsTouchesAndAMemoryWarningIsAnswered) {
    Game game;
    game.set("busy 1");
    // The tap must not reach the button while the indicator is busy, so the scene type stays at
    // Home.
    game.tap("MainUIBtnBackPack");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Home);
    game.set("memory-warning");
    // A single frame is enough for the warning to be answered, after which the flag reads false
    // again.
    game.frames(1);
    EXPECT_FALSE(kivDocInfo->IsReceiveMemoryWarning());
}

TEST(RootScene, ABorrowedCameraGoesBackWithItsBorrower) {
    Game game;
    Node& borrower = globals.GameScene->emplace<Node>();
    // The borrowed camera gets depth 10 and an x of 40, two values that differ from its resting
    // state, so that the return of each can be seen.
    borrowCamera(borrower, borrower, camera::popupModel, 10).setX(40);

    // Pushing and popping a scene takes the borrower out of the running scene without destroying
    // it. The depth must still be 10 afterwards: the camera goes back when its borrower is
    // removed, not when the scene pauses.
    director().pushScene(makeNode<Scene>());
    game.frames(1);
    director().popScene();
    game.frames(1);
    EXPECT_EQ(cameraOf(camera::popupModel).depth(), 10);

    borrower.remove();
    EXPECT_EQ(cameraOf(camera::popupModel).depth(), -101);
    EXPECT_EQ(cameraOf(camera::popupModel).position(), Vec2());
}

TEST(Entries, TheMainSceneShowsTheRolePageOnceAfterARoleChange) {
    Game game;
    // The flag works once. The first run uses it up and lands on Team; the second, with nothing
    // set again, lands on Home.
    globals.g_ToTeamTag = true;
    run(game, &ClientEntries::ToMainScene);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Team);
    run(game, &ClientEntries::ToMainScene);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Home);
}

TEST(Entries, TheMapReturnLeavesListStagesForTheLastNormalOne) {
    Game game;
    // Each pair is the stage fought and the stage selected on return. 50 and 605 are selected
    // again as they are, while 1000 and 20016 give way to 135, the last normal stage here.
    const std::pair<CastleUid, CastleUid> cases[] = {{50, 50}, {605, 605}, {1000, 135}, {20016, 135}};
    for (const auto& [fought, selected] : cases) {
        kivDocInfo->SetCastleLastSelect(fought);
        game.client().ToMapScene();
        // Checked before any time passes, so the entry itself must set the id. The wait afterwards
        // lets the scene change run before the next round starts another.
        EXPECT_EQ(globals.DefaultCastleId, selected);
        game.wait(0.5);
    }
    // The world boss's popup comes back on today's boss, whichever was fought.
    kivDocInfo->SetCastleLastSelect(castle::worldBoss + 1);
    game.client().ToMapScene();
    game.until("MapWorldBossPOPUP");
    EXPECT_TRUE(kivDocInfo->GetChallengeCastleCanGetIn(globals.DefaultCastleId));
    EXPECT_EQ(kivDocInfo->GetCastleCatlog(globals.DefaultCastleId), CastleCatalog::WorldBoss);
    game.wait(0.5);

    kivDocInfo->SetCastleLastSelect(50);
    // The flag makes the map return open something above the map, at UnderControlLayerZ, and is
    // put back to 0 in the same run, so the next return starts without it.
    kivDocInfo->SetDoubleEliteFlag(1);
    run(game, &ClientEntries::ToMapScene);
    EXPECT_EQ(globals.layerMapMain->children().back()->zOrder(), UnderControlLayerZ);
    EXPECT_EQ(kivDocInfo->GetDoubleEliteFlag(), 0);
}

TEST(Entries, AReplayOpensTheStagesPopupOverAMapWhoseTabsWork) {
    Game game;
    // The "next" entry moves on by one: a fight in 134 opens the popup of 135. From 135 it would
    // be 136, which is locked, so the selection stays at 135.
    kivDocInfo->SetCastleLastSelect(134);
    run(game, &ClientEntries::ToMapPopReplayNextScene);
    EXPECT_TRUE(game.shows(kivDocInfo->GetCastleName(135)));

    kivDocInfo->SetCastleLastSelect(135);
    run(game, &ClientEntries::ToMapPopReplayNextScene);
    EXPECT_EQ(globals.DefaultCastleId, 135) << "the next stage is locked";

    kivDocInfo->SetCastleLastSelect(50);
    run(game, &ClientEntries::ToMapPopReplayScene);
    EXPECT_TRUE(game.shows(kivDocInfo->GetCastleName(50)));
    // Closing the popup and then changing tabs shows that the map below was built complete, with a
    // bar that takes touches.
    game.tap("pressedMapPoPClosed");
    game.wait(0.5);
    game.tap("MainUIBtnBackPack");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Bag);
}

TEST(Entries, AFightLeadsBackToTheTrialTabOrToTheStageThatIsReplayed) {
    Game game;
    // The second trial tab's first stage, asked for as its popup would.
    kivSocket->SendGameFightStageInfo(20006, 0);
    game.until("exitMap");
    game.wait(0.5);
    game.tap("exitMap");
    game.untilGone("exitMap");
    game.wait(0.8);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Map);
    // The list is back on the tab of the stage fought, and has selected that tab's catalogue again.
    EXPECT_EQ(globals.DefaultCastleCatelog, CastleCatalog::Trial2);
    // Catalogue and stage part ways here: the catalogue follows the trial stage 20006, while the
    // selected stage falls back to the last normal one, as it does on a plain map return.
    EXPECT_EQ(globals.DefaultCastleId, kivDocInfo->GetCastleLastUid(CastleCatalog::Normal));
    EXPECT_EQ(globals.layerMapMain->children().back()->zOrder(), UnderControlLayerZ) << "the tab's list is open";
    EXPECT_TRUE(game.layout("MapWorldDevilTest").button("tab2").selected());

    game.page(raw(PageId::Home));
    game.tap("MainUIBtnBattle");
    game.wait(1.5);
    game.tap("pressedStage10");
    game.until("MapPOPUP");
    // The name is read before the fight, because the popup goes away with the map. After
    // "exitAgain" a new popup must show the same name.
    const std::string stage = game.text("LabelCastleName");
    game.wait(0.5);
    game.tap("btnFighting");
    game.until("exitAgain");
    game.wait(0.5);
    game.tap("exitAgain");
    game.untilGone("exitAgain");
    game.until("MapPOPUP");
    game.wait(0.8);
    EXPECT_EQ(game.text("LabelCastleName"), stage);
    // The fight ran in a scene of its own, so the director and `globals` have to agree again once
    // the map is back.
    EXPECT_EQ(director().runningScene(), globals.GameScene.get());

    game.tap("pressedMapPoPClosed");
    game.wait(0.5);
    game.tap("MainUIBtnBackPack");
    game.wait(0.5);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Bag);
    EXPECT_TRUE(game.shows("MainUIBtnBackPack"));
}

TEST(Entries, PageEntriesRunARootSceneAndOnlySomeKeepTheTimeScale) {
    // The last column is the time scale found afterwards. The loop sets 2 before each entry, so 1
    // means that the entry reset it and 2 that it left it alone.
    const std::tuple<void (ClientEntries::*)(), SceneType, double> cases[] = {
        {&ClientEntries::ToEquipEnhance, SceneType::Strengthen, 1},
        {&ClientEntries::ToPartnerUp, SceneType::Home, 1},
        {&ClientEntries::ToTeamPartnerDetails, SceneType::PartnerDetails, 2},
    };
    Game game;
    // Both ids name the partner who already holds the attack slot; the two slot tests further down
    // use ids that differ.
    globals.PartnerSkillDbid = globals.NowPartnerDbid = kivPlayerInfo->getAttackPartnerDbId();
    for (const auto& [entry, type, timeScale] : cases) {
        // The old pointer is kept across the entry. A different one for the same name afterwards
        // shows that the entry emptied the animation cache.
        const auto cached = GetCacheAnimation({}, "fire_", 3);
        director().setTimeScale(2);
        run(game, entry);
        EXPECT_EQ(director().runningScene(), globals.GameScene.get());
        EXPECT_EQ(kivDocInfo->GetSceneType(), type);
        EXPECT_EQ(director().timeScale(), timeScale);
        EXPECT_NE(GetCacheAnimation({}, "fire_", 3), cached);
    }
}

TEST(Entries, TheSkillDemonstrationGivesBackAnEmptySlot) {
    Game game;
    game.set("partner 2");
    // Empties the slot of the second partner, so that there is an empty state to go back to.
    game.set("undeploy 2");
    const PartnerDbid attacker = kivPlayerInfo->getAttackPartnerDbId();
    globals.PartnerSkillDbid = kivDocInfo->GetPartnerDbidByItemId(302);
    // The empty id stands for what the slot held before the demonstration. Leaving it writes this
    // value back, which is why the enhance slot ends up empty and not with the partner who was
    // shown.
    globals.NowPartnerDbid = {};
    kivPlayerInfo->SetEnhancePartnerDbId(globals.PartnerSkillDbid);
    director().replaceScene(gameCore->createTalDemoScene(6, RoleId::Warrior));

    game.until("TalDemoScene");
    game.tap("pressedBack");
    game.untilGone("TalDemoScene");
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::PartnerDetails);
    EXPECT_EQ(kivPlayerInfo->getEnhancePartnerDbId(), PartnerDbid());
    EXPECT_EQ(kivPlayerInfo->getAttackPartnerDbId(), attacker);
    // The partner entered and left the slot on the client alone, with no request for a change of
    // cards.
    EXPECT_EQ(game.logged("SendChangeCardInfo"), 0);
}

TEST(Entries, APartnerOfNoKnownTypeGivesBackTheAttackSlot) {
    Game game;
    const PartnerDbid enhancer = kivPlayerInfo->getEnhancePartnerDbId();
    const PartnerDbid substitute = kivPlayerInfo->getDisturbPartnerDbId();
    // With either slot empty, the comparisons below could hold without proving which slot was
    // written.
    ASSERT_TRUE(enhancer && substitute);
    // An empty id has no partner type to choose a slot by. The entry then falls back to the attack
    // slot and puts NowPartnerDbid there; the enhance slot stays as it was.
    globals.PartnerSkillDbid = {};
    globals.NowPartnerDbid = substitute;
    run(game, &ClientEntries::ToTeamPartnerDetails);
    EXPECT_EQ(kivPlayerInfo->getAttackPartnerDbId(), substitute);
    EXPECT_EQ(kivPlayerInfo->getEnhancePartnerDbId(), enhancer);
    EXPECT_EQ(game.logged("SendChangeCardInfo"), 0);
    EXPECT_EQ(director().runningScene(), globals.GameScene.get());
}

TEST(Entries, ThoseThatBuildNoRootScene) {
    Game game;
    run(game, &ClientEntries::ToChooseCampScene);
    EXPECT_EQ(kivPlayerInfo->GetFaction(), 2);
    EXPECT_TRUE(game.shows("MainHome"));

    run(game, &ClientEntries::ToShop);
    EXPECT_NE(director().runningScene()->childByTag(g_shopViewTag::buy), nullptr);

    game.set("hold");
    run(game, &ClientEntries::ToMapBattleMatchNet);
    EXPECT_EQ(game.logged("SendGameFightStageInfo(2, 0)"), 1) << "no partner was shown, which counts as stage 2";
}

TEST(Hooks, AFriendIsNotOfferedAgainAndTheTutorialsOfferHasASceneOfItsOwn) {
    Game game;
    game.client().AddMatchFriendTipsForChatUI(kivDocInfo->getFriendAccID(FriendListKind::Friends, 0), "Mira");
    EXPECT_TRUE(game.shows("GeneralNoCompleted"));
    // The two overlays end the child list, so index 2 from the back is the topmost child below
    // them. A known friend gets a notice at DlgLayerZ, a stranger the offer one level higher.
    EXPECT_EQ(globals.GameScene->children().rbegin()[2]->zOrder(), DlgLayerZ);

    game.client().AddMatchFriendTipsForChatUI(1, "Stranger");
    EXPECT_EQ(globals.GameScene->children().rbegin()[2]->zOrder(), DlgLayerZ + 1);

    game.set("step 13");
    run(game, &ClientEntries::AddMatchFriendTips);
    // The old root scene is still held in `globals`, but another scene is running: in the tutorial
    // the offer does not lie over the page.
    ASSERT_TRUE(globals.GameScene);
    EXPECT_NE(director().runningScene(), globals.GameScene.get());
}

TEST(Hooks, AnInvitationIsHeldBackByTheTutorialAndByBattles) {
    Game game;
    // Tells by the child count whether the call added anything to the scene, so it works for
    // whatever node the invitation uses.
    const auto presented = [&] {
        const int before = globals.GameScene->childCount();
        game.client().AddInviteFriendTips();
        return globals.GameScene->childCount() > before;
    };
    EXPECT_FALSE(presented());
    globals.IsInGuide = true;
    // The invitation arrives during the guide and is held, not dropped: the same one is presented
    // at the end, once guide and battle are both out of the way.
    game.set("invitation 50");
    EXPECT_FALSE(presented());
    globals.IsInGuide = false;
    // Only the recorded scene type changes and the home scene keeps running, so the hook must go
    // by kivDocInfo.
    kivDocInfo->SetSceneType(SceneType::Battle);
    EXPECT_FALSE(presented());
    kivDocInfo->SetSceneType(SceneType::Home);
    EXPECT_TRUE(presented());
}

TEST(StartUp, OnlyAnUpdateThatReplacedFilesResetsTheClient) {
    // A type that no client code knows, placed in the shared store. If `set` is false again, the
    // store as a whole was reset and not just some chosen members.
    struct Mark {
        bool set = false;
    };
    Game game(Profile::Veteran, Game::Start::Login);
    globals.DefaultCastleId = 50;
    shared<Mark>().set = true;
    // With the modules still loaded this call must change nothing: stage 50 and the login module
    // survive it.
    LoadPre();
    EXPECT_EQ(globals.DefaultCastleId, 50);
    EXPECT_TRUE(brik::facade().isLoaded("login"));

    // Once the loaded modules are forgotten, the same call resets everything: the stage returns to
    // 1, the mark to false, and login is no longer loaded.
    forgetLoadedModules();
    LoadPre();
    EXPECT_EQ(globals.DefaultCastleId, 1);
    EXPECT_FALSE(shared<Mark>().set);
    EXPECT_FALSE(brik::facade().isLoaded("login"));

    // The full start-up must reach the same reset by way of the updated module list, so the flag
    // is set beforehand to have something to lose.
    globals.IsInGuide = true;
    game.set("updated-modules NotLoaded GlobalVariables");
    game.client().startUp();
    EXPECT_FALSE(globals.IsInGuide);
}

TEST(StartUp, AnExistingCharacterStartsOnTheHomePageWithItsFiguresShown) {
    Game game(Profile::Veteran, Game::Start::Login);
    EXPECT_EQ(kivDocInfo->GetSceneType(), SceneType::Login);
    game.until("btnStart");
    game.tap("btnStart");
    game.until("GameNotice");
    game.wait(0.5);
    game.tap("GameNotice/btnBack");
    game.untilGone("GameNotice");

    EXPECT_TRUE(game.shows("MainHome"));
    EXPECT_EQ(globals.ActiveMainUIBtn, MainTab::Home);
    EXPECT_EQ(game.layout("MainUIBtnHome").lastTimeline(), "click");
    EXPECT_EQ(game.layout("MainUIBtnTeam").lastTimeline(), "normal");
    const auto [stamina, cap] = kivDocInfo->GetAccountEnergy();
    EXPECT_EQ(game.text("labelEnergyNum1"), format("%d", stamina));
    EXPECT_EQ(game.text("labelEnergyNum2"), format("/%d", cap));
    EXPECT_EQ(game.text("labelCoinNum"), format("%d", kivDocInfo->GetAccountGold()));
    EXPECT_EQ(game.text("labelDiamondNum"), format("%d", kivDocInfo->GetAccountDiamond()));
    // With a balance of 0 the coin label could match without having been filled from the account.
    EXPECT_NE(kivDocInfo->GetAccountGold(), 0);
    EXPECT_TRUE(game.tap("nodeBackPackRange")) << "no dialog is left over the page";
}

TEST(Loaders, ACachedLayoutIsLoadedOnceAndOnlySpritesTakeAnEffect) {
    Game game;
    Node& hand = LayoutRes("GuideHand");
    EXPECT_EQ(&LayoutRes("GuideHand"), &hand);
    // A layout as a whole is refused with an Error, whereas the sprite btnLine1 accepts the same
    // effect.
    EXPECT_THROW(GL_Shader::setEffectOnTarget(hand, GL_Shader::EffectType::gray), Error);
    EXPECT_NO_THROW(GL_Shader::setEffectOnTarget(game.node("btnLine1"), GL_Shader::EffectType::gray));
}

TEST(Loaders, AnAnimationIsSharedAndAHeroNeedsAWeapon) {
    Game game;
    // The cache goes by the name "fire_" alone. The later calls pass another list and the count 9,
    // yet get this object with its changed delay and its 4 frames; the count 3 is the last index,
    // giving frames 0 to 3.
    GetCacheAnimation("any.plist", "fire_", 3)->delay = 0.5;
    EXPECT_EQ(GetCacheAnimation({}, "fire_", 9)->frames.size(), 4u);
    EXPECT_EQ(GetCacheAnimation({}, "fire_", 9)->delay, 0.5);

    Node dressed;
    LoadPlayerModel(dressed, {});
    EXPECT_EQ(dressed.childCount(), 4);
    // Without a weapon the figure gets no pieces at all, although the other three are still worn.
    game.set("unwear 1");
    Node unarmed;
    LoadPlayerModel(unarmed, {});
    EXPECT_EQ(unarmed.childCount(), 0);
}

TEST(Loaders, AHerosPiecesComeWeaponFirstInOneOrderAndFlowAsTheirDataSays) {
    Game game;
    // Fixes the data of all equipment to known values, so the checks do not depend on what the
    // veteran happens to wear.
    game.pin<&EquipmentData::GetEquipBindSkeleton>(std::string("weapon"));
    game.pin<&EquipmentData::GetEquipSUV>(std::string("white"));
    game.pin<&EquipmentData::GetEquipSUValpha>(std::string("disc"));
    game.pin<&EquipmentData::GetEquipWaveSpeed>(0.25f);
    game.pin<&EquipmentData::GetEquipWaveDir>(PairF{0, 1});
    // The expected order, which is weapon, off hand, body, head. Since all pieces share z 0, it is
    // the order of the children that has to match.
    std::vector<std::string> worn;
    for (const EquipId piece : {kivPlayerInfo->getWeaponId(), kivPlayerInfo->getOffHandId(), kivPlayerInfo->getBodyId(),
                                kivPlayerInfo->getHeadId()}) {
        ASSERT_NE(piece, EquipId()) << "the veteran wears all four";
        worn.push_back(kivDocInfo->GetEquipModel(piece));
    }

    Node hero;
    LoadPlayerModel(hero, {.globalZ = 7});
    std::vector<std::string> shown;
    for (const Node* child : hero.children()) {
        const auto& piece = dynamic_cast<const Model&>(*child);
        shown.push_back(piece.figureName());
        EXPECT_EQ(piece.zOrder(), 0) << piece.figureName();
        EXPECT_EQ(piece.globalZ(), 7) << piece.figureName();
        EXPECT_EQ(piece.wave().texture, "white");
        EXPECT_EQ(piece.wave().mask, "disc");
        EXPECT_EQ(piece.wave().speed, 0.25f);
        EXPECT_EQ(piece.wave().direction, (Vec2{0, 1}));
        EXPECT_EQ(piece.wave().color, (Color{255, 255, 255, 255}));
    }
    EXPECT_EQ(shown, worn);
}

}  // namespace
}  // namespace kiv
