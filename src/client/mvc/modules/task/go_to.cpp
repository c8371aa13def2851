/*
 * Takes the player to where a task can be done. `go` tidies up after the tutorial, asks
 * `progressRefusal` whether the player has come far enough, and then either shows the refusal or
 * hands over to `open`. From there full pages pass through `mount`, which also sets the main tab,
 * dialogs go to `showDialog`, and shop targets go to `openShopHub`. Most stage and mode targets
 * bring up the map with `showMap` first and then lay their own popup or list on it.
 */
#include "client/mvc/modules/task/go_to.h"

#include "client/enhance/enhance.h"
#include "client/home/home.h"
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/mvc/modules/task/task.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/shop/shop.h"
#include "client/tasks/tasks.h"
#include "client/team/team.h"

namespace kiv {
namespace {

// The mask is looked up by this tag among the direct children of `GameScene`, so whatever adds the
// mask must give it the same number.
constexpr int quickTaskMaskTag = 1;

// A null page changes nothing: the old page and its tab both stay. `reset` is handed on to the tab
// bar, and only the summon page passes false.
void mount(NodePtr page, MainTab tab, bool reset = true) {
    if (!page) return;
    mountPage(std::move(page));
    ShowMainUiButtonControls(tab, reset);
}

// Shared by the role targets. Those that also open a dialog call this first, so that the dialog is
// shown after the page beneath it has been mounted.
void mountRolePage() { mount(CreateTeamMainScene(), MainTab::Team); }

void openExchange(g_exchangeType kind, g_shopExchangeType table) {
    openShopHub(g_buyMainType::exchange, raw(kind), raw(table));
}

void mountMap() { mount(CreateMapMainScene(), MainTab::Battle); }

/// Uncovers the map page if it lies under the task page, and otherwise mounts it.
void showMap() {
    if (!isMapShown()) return mountMap();
    // The task controller adds its page to this same node under this tag, so removing it uncovers
    // the map without building a new one. The tab has to be set by hand here because `mount` is
    // not involved.
    globals.GameRootScene.nodeScene->removeChildByTag(g_viewTag::task);
    ShowMainUiButtonControls(MainTab::Battle, true);
}

// The order of the tests matters. The world challenge catalogue wins over the target, so even an
// elite target gets that popup for such a stage. An elite target whose stage is not in the elite
// catalogue falls back to the ordinary popup, and other targets choose by whether the stage is a
// main dot.
NodePtr stagePopup(TaskTarget target, CastleUid stage) {
    const CastleCatalog catalog = kivDocInfo->GetCastleCatlog(stage);
    if (catalog == CastleCatalog::WorldChallenge1) return CreateMapPopup2Layer();
    if (target == TaskTarget::EliteStage) {
        return catalog == CastleCatalog::Elite ? CreateMapPopupEliteLayer(director().currentScene())
                                               : CreateMapPopupLayer();
    }
    const bool main = kivDocInfo->GetCastleDotDetail(stage) == CastleDotDetail::Main;
    return main ? CreateMapPopupLayer() : CreateMapPOPUPsmallLayer();
}

void openStage(TaskTarget target, CastleUid stage) {
    // A stage that fails the level gate ends the trip before the map is touched, so the player
    // stays on the present page.
    if (!passesLevelGate(stage, {.sound = false})) return;
    showMap();
    // A stage of 0 or less means that no stage is named, and the trip ends at the map without a
    // popup.
    if (stage > 0) {
        globals.DefaultCastleId = stage;
        showDialog(stagePopup(target, stage));
    }
    // While the quick-task panel has to stay open, this flag makes further taps on its first line
    // do nothing unless a reward is ready there; see `quickTaskView::onClickLine1`.
    if (NeedQuickTaskOpen()) globals.GlobalCilck = true;
}

void openModeList(TaskTarget target) {
    // Must be read before `showMap`, which can mount the map and so change the answer. Only the
    // second world challenge, asked for while the map is already shown, becomes a dialog; the
    // other cases join the map layer, or the current scene if there is no such layer.
    const bool asDialog = target == TaskTarget::SecondWorldChallenge && isMapShown();
    showMap();
    NodePtr list = target == TaskTarget::Trial ? CreateMapWorldDevilTestLayer(1) : CreateMapWorldChallengeLayer(1);
    if (asDialog) {
        showDialog(std::move(list));
    } else {
        Node& parent = globals.layerMapMain ? *globals.layerMapMain : director().currentScene();
        parent.add(std::move(list), UnderControlLayerZ);
    }
}

// Called by `go` once progress has been checked. There is no default case, so a target added to
// the enum but not here would open nothing. Only the two stage targets use `stage`.
void open(TaskTarget target, CastleUid stage) {
    using enum TaskTarget;
    switch (target) {
        case None:
        case Nowhere: break;
        case BuyStamina: showDialog(CreateShopBuyVitLayer(StaminaOffer::Asked)); break;
        case BuyGold: showDialog(CreateShopBuyGoldLayer()); break;
        case Download: showDialog(createDownloadTips()); break;

        case Home: mount(CreateMainHomeScene(), MainTab::Home); break;
        case PartnerCollection: mount(CreateTeamPartnerScene(), MainTab::Team); break;
        case BagEquipment: mount(CreateTeamItemScene(BagTab::Equipment), MainTab::Bag); break;
        case BagGoods: mount(CreateTeamItemScene(BagTab::Goods), MainTab::Bag); break;
        case Summon: mount(createSummonMain(), MainTab::Summon, false); break;
        case Activities: mount(createWonderfulActivityScene(), MainTab::None); break;
        case EquipLevelUp: mount(CreateTeamEquipUpScene(orWeapon(CheckEquipingLevelRecommend())), MainTab::None); break;
        case Strengthen:
            // Reset only when the page really opens. For `EquipLevelUp`, `go` does it ahead of the
            // progress check, so there a refusal resets it too.
            globals.ReturnBackIndex = 0;
            mount(CreateTeamEquipStrScene(orWeapon(CheckEquipingStrRecommend())), MainTab::None);
            break;

        case RolePage: mountRolePage(); break;
        case Skills:
            mountRolePage();
            showDialog(CreateTeamSkillGoOutLayer());
            break;
        case JobChange:
            mountRolePage();
            showDialog(CreateTeamTransferLayer(director().currentScene()));
            break;
        case RoleLevelUp:
            mountRolePage();
            showDialog(CreateLevelUpExp());
            break;

        case NormalStage:
        case EliteStage: openStage(target, stage); break;
        case WorldChallenge:
        case SecondWorldChallenge:
        case Trial: openModeList(target); break;
        case Endless:
            showMap();
            // The map page opens the endless screen when the ranking arrives.
            globals.DefaultCastleId = castle::endless;
            kivSocket->SendGetRankList(RankListType::EndlessTop);
            break;
        case SevenStage:
            // This does not go through `showMap`: if the map is shown already, nothing is mounted
            // or removed before the dialog opens.
            if (!isMapShown()) mountMap();
            showDialog(CreateMapStageChoiceLayer(director().currentScene()));
            break;

        case NormalShop: openShopHub(g_buyMainType::shop); break;
        case Market: openShopHub(g_buyMainType::shop, raw(g_shopType::base), raw(g_baseShopType::market)); break;
        case StoneExchange: openExchange(g_exchangeType::stone, g_shopExchangeType::stone1); break;
        case WarriorExchange: openExchange(g_exchangeType::normal, g_shopExchangeType::warrior); break;
        case MageExchange: openExchange(g_exchangeType::normal, g_shopExchangeType::mage); break;
        case ArcherExchange: openExchange(g_exchangeType::normal, g_shopExchangeType::archer); break;

        case Invite: kivDocInfo->inviteGameInfo(); break;
        case Support: kivDocInfo->supportGameInfo(); break;
    }
}

}  // namespace

// Measures progress by the last stage id in the normal and elite catalogues. For example, with
// `normal` at 13 the world challenge (5) and the seven-stage mode (8) are open, while the second
// world challenge (14) is refused with the same code that the first one uses.
std::optional<NoCompletedCode> progressRefusal(TaskTarget target, CastleUid stage) {
    const CastleUid normal = kivDocInfo->GetCastleLastUid(CastleCatalog::Normal);
    const CastleUid elite = kivDocInfo->GetCastleLastUid(CastleCatalog::Elite);
    const auto onFirstMap = [](CastleCatalog catalog, int position) {
        return kivDocInfo->GetCastleUid(catalog, 1, position);
    };
    const auto unless = [](bool reached, NoCompletedCode code) { return reached ? std::nullopt : std::optional(code); };

    // Each route to a mode has thresholds of its own; these are not the mode panel's.
    using Code = NoCompletedCode;
    switch (target) {
        case TaskTarget::NormalStage: return unless(normal >= stage, Code::StageNotReached);
        // Without the test for 0, a player with no elite stage would pass for stage 0, since 0 >=
        // 0.
        case TaskTarget::EliteStage: return unless(elite != 0 && elite >= stage, Code::StageNotReached);
        case TaskTarget::WorldChallenge: return unless(normal >= 5, Code::WorldChallengeLocked);
        case TaskTarget::SevenStage: return unless(normal >= 8, Code::SevenStageLocked);
        case TaskTarget::SecondWorldChallenge: return unless(normal >= 14, Code::WorldChallengeLocked);
        case TaskTarget::Endless: return unless(normal >= 23, Code::EndlessLocked);
        case TaskTarget::EquipLevelUp:
            // This comparison and the two below are strict: standing exactly at the named stage of
            // the first map is not enough, the last id must lie beyond it.
            return unless(normal > onFirstMap(CastleCatalog::Normal, 18), Code::EquipLevelLocked);
        case TaskTarget::Strengthen: return unless(elite > onFirstMap(CastleCatalog::Elite, 1), Code::StrengthenLocked);
        case TaskTarget::Trial: return unless(elite > onFirstMap(CastleCatalog::Elite, 3), Code::TrialLocked);
        // Targets without a threshold are never refused here.
        default: return std::nullopt;
    }
}

void go(TaskTarget target, CastleUid stage) {
    // These steps run before the progress check, so a refused trip also clears the animation
    // cache, sets the flags and takes the mask away.
    animationCache().clear();
    globals.GuideIsValid = true;
    globals.IsChangeLayer = true;
    removeQuickTaskMask();
    if (target == TaskTarget::EquipLevelUp) globals.ReturnBackIndex = 0;

    if (const std::optional<NoCompletedCode> refusal = progressRefusal(target, stage)) {
        ShowNoCompleted(*refusal);
    } else {
        open(target, stage);
    }
}

void removeQuickTaskMask() {
    if (globals.GameScene) globals.GameScene->removeChildByTag(quickTaskMaskTag);
}

}  // namespace kiv
