// Where the player goes when the game core leaves a scene of its own.

#include "client/client.h"
#include "client/login/login.h"
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/partners/partners.h"
#include "client/screen.h"

namespace kiv {
namespace {

enum class TimeScale { Reset, Keep };

constexpr Fade throughBlack{.seconds = 0.5};

/// Empties the animation cache, so that animations are rebuilt from their sheets, and runs what `build` makes.
void switchScene(const std::function<ScenePtr()>& build, TimeScale time = TimeScale::Reset, Fade fade = {}) {
    animationCache().clear();
    ScenePtr scene = build();
    if (!scene) return;
    if (time == TimeScale::Reset) director().setTimeScale(1);
    director().replaceScene(std::move(scene), fade);
}

void switchToPage(PageId page, TimeScale time = TimeScale::Reset) {
    switchScene([page] { return CreateGameRootScene(page); }, time);
}

/// Switches to a page with a popup over it, which is built after the page.
void switchToPage(PageId page, const std::function<NodePtr(Scene&)>& popup, TimeScale time = TimeScale::Reset) {
    const auto build = [&] {
        ScenePtr scene = CreateGameRootScene(page);
        if (NodePtr made = popup(*scene)) scene->add(std::move(made), DlgLayerZ);
        return scene;
    };
    switchScene(build, time);
}

CastleCatalog reselectLastStage() {
    globals.DefaultCastleId = kivDocInfo->GetCastleLastSelectUid();
    kivDocInfo->SetCastleLastSelect(globals.DefaultCastleId);
    return kivDocInfo->GetCastleCatlog(globals.DefaultCastleId);
}

/// The page that lists the stages of a world challenge or trial; `None` for any other catalogue.
PageId listPageOf(CastleCatalog catalog) {
    switch (catalog) {
        case CastleCatalog::WorldChallenge1: return PageId::WorldChallenge1;
        case CastleCatalog::WorldChallenge2: return PageId::WorldChallenge2;
        case CastleCatalog::WorldChallenge3: return PageId::WorldChallenge3;
        case CastleCatalog::Trial1: return PageId::Trial1;
        case CastleCatalog::Trial2: return PageId::Trial2;
        case CastleCatalog::Trial3: return PageId::Trial3;
        case CastleCatalog::Trial4: return PageId::Trial4;
        default: return PageId::None;
    }
}

void returnToMode(CastleCatalog catalog) {
    switch (catalog) {
        case CastleCatalog::Versus:
        case CastleCatalog::VersusSecond: return switchToPage(PageId::VersusPopup);
        case CastleCatalog::DoubleChallenge: return switchToPage(PageId::DoubleChallenge);
        case CastleCatalog::SevenStage:
            return switchToPage(PageId::Map, [](Scene& scene) { return CreateMapStageChoiceLayer(scene); });
        case CastleCatalog::WorldBoss:
            return switchToPage(PageId::Map, [](Scene&) {
                globals.DefaultCastleId = castle::worldBoss;
                return CreateMapWorldBossPOPUPLayer();
            });
        default: return switchToPage(PageId::Map);
    }
}

}  // namespace

void Client::ToGameLoginScene() {
    switchScene(GameLoginScene::create);
    brik::send(g_Event.login.open);
}

void Client::ToChoiceRoleScene() {
    switchScene([] { return CreateChoiceRoleScene(globals.CreateRoleType); }, TimeScale::Reset, throughBlack);
}

void Client::ToChooseCampScene() {
    animationCache().clear();
    kivPlayerInfo->SetFaction(2);
}

void Client::ToChooseStoryScene() { switchScene(creatStoryScene, TimeScale::Reset, throughBlack); }

void Client::ToMainScene() { switchToPage(std::exchange(globals.g_ToTeamTag, false) ? PageId::Team : PageId::Home); }

void Client::ToEquipEnhance() {
    globals.ReturnBackIndex = 0;
    switchToPage(PageId::Strengthen);
}

void Client::ToSkillUp() { switchToPage(PageId::Skills); }

void Client::ToMapScene() {
    kivDocInfo->SetEndlessFightOrRestart(0);
    const CastleCatalog catalog = reselectLastStage();
    globals.IsChangeLayer = false;

    const PageId list = listPageOf(catalog);
    if (list != PageId::None) {
        globals.DefaultCastleCatelog = CastleCatalog::Normal;
        globals.DefaultCastleId = kivDocInfo->GetCastleLastUid(CastleCatalog::Normal);
    }
    if (kivDocInfo->GetDoubleEliteFlag() == 1) {
        switchToPage(PageId::DoubleElite);
    } else if (list != PageId::None) {
        switchToPage(list);
    } else {
        returnToMode(catalog);
    }
    kivDocInfo->SetDoubleEliteFlag(0);
}

// The replay and partner returns run their page inside a root scene of its own: alone, the page would reach the
// outlets of the root scene built last, which may be gone.
void Client::ToMapPopReplayScene() {
    const bool listStage = reselectLastStage() == CastleCatalog::WorldChallenge1;
    switchToPage(PageId::Map,
                 [listStage](Scene&) { return listStage ? CreateMapPopup2Layer() : CreateMapPopupLayer(); });
}

void Client::ToMapPopReplayNextScene() {
    const CastleDifficulty difficulty = kivDocInfo->GetCastleLastDifficult();
    const CastleUid next = kivDocInfo->GetNextCastleUid(kivDocInfo->GetCastleLastSelectUid(), difficulty);
    if (next != 0 && kivDocInfo->GetCastleUnLockInfo(next, difficulty) > 0) {
        globals.DefaultCastleId = next;
        globals.DefaultCastleDifficulty = difficulty;
    }
    switchToPage(PageId::Map, [](Scene&) { return CreateMapPopupLayer(); });
}

void Client::ToMapBattleMatchNet() {
    const CastleUid shown = kivDocInfo->GetMapIdforShow();
    globals.DefaultCastleId = shown >= 2 && shown <= 4 ? shown : 2;
    switchScene(CreateMapBattleMatchNetScene, TimeScale::Keep);
}

void Client::ToPartnerUp() { switchToPage(PageId::Home); }

void Client::ToSummerPartner() { switchToPage(PageId::Home, TimeScale::Keep); }

void Client::ToShop() {
    animationCache().clear();
    director().setTimeScale(1);
    brik::send(g_Event.shopMain.open, 1, g_buyMainType::shop);
}

void Client::ToTeamPartnerDetails() {
    // The demonstration borrowed the slot of the shown partner's type, which may have been empty.
    const PartnerDbid shown = globals.PartnerSkillDbid;
    const CardKeyUid card = kivDocInfo->GetCardKeyUid(shown);
    lineup().setPartner(kivDocInfo->GetCardType(card), globals.NowPartnerDbid);

    const auto details = [&](Scene& scene) {
        return CreateTeamPartnerDetailsNew(scene, shown, card, SceneType::Partners);
    };
    switchToPage(PageId::PartnerTeam, details, TimeScale::Keep);
}

}  // namespace kiv
