/*
 * Turns a press on an item's source into a move to the place that yields the item. One entry point
 * takes a stage id and splits it into endless, world boss and the other stages; the other takes a
 * kind of source and maps it to a page, a shop tab or a battle mode. Locked modes end in a refusal
 * before anything of theirs opens. Where a popup depends on the chosen stage,
 * `globals.DefaultCastleId` is written before that popup is created.
 */
#include "client/widgets/source_routes.h"

#include "client/equipment/equipment.h"
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/screen.h"

namespace kiv {
namespace {

// Both frontiers are compared by >= with the last normal uid, so a last uid of 11 opens endless
// and 10 does not.
constexpr CastleUid endlessFrontier = 11;
constexpr CastleUid sevenStageFrontier = 8;
// The world bosses hold three consecutive ids, and this last one is included in the range check.
constexpr CastleUid lastWorldBoss = castle::worldBoss + 2;

CastleUid normalFrontier() { return kivDocInfo->GetCastleLastUid(CastleCatalog::Normal); }
bool pastElite(int map, int position) { return hasPassedStage(CastleCatalog::Elite, map, position); }

/// Refuses, or plays the button's sound.
bool passes(bool open, NoCompletedCode locked) {
    if (open) {
        playSound("UI_click_pop");
    } else {
        refuse(locked);
    }
    // The condition is handed back so that a caller can refuse and branch in one `if`.
    return open;
}

// The whole of elite map `eliteMap` must be passed: map 1 for Trial2, map 2 for Trial3, map 3 for
// Trial4. It plays no click, because `openStagePopup` has already played one.
void openTrial(int eliteMap, NoCompletedCode locked) {
    if (pastElite(eliteMap, stagesPerMap)) {
        showDialog(CreateMapPopup2Layer());
    } else {
        refuse(locked);
    }
}

void openStagePopup(CastleUid castle) {
    playSound("UI_click_pop");
    // Selection comes before creation, since a `StagePopup` copies the selected stage in its
    // constructor and keeps it.
    globals.DefaultCastleId = castle;
    globals.DefaultCastleCatelog = kivDocInfo->GetCastleCatlog(castle);
    switch (globals.DefaultCastleCatelog) {
        case CastleCatalog::WorldChallenge1:
        case CastleCatalog::WorldChallenge2:
        case CastleCatalog::WorldChallenge3:
        case CastleCatalog::Trial1: showDialog(CreateMapPopup2Layer()); break;
        case CastleCatalog::Trial2: openTrial(1, NoCompletedCode::Trial2Locked); break;
        case CastleCatalog::Trial3: openTrial(2, NoCompletedCode::Trial3Locked); break;
        case CastleCatalog::Trial4: openTrial(3, NoCompletedCode::Trial4Locked); break;
        case CastleCatalog::Elite: showDialog(CreateMapPopupEliteLayer(director().currentScene())); break;
        default: showDialog(CreateMapPopupLayer());
    }
}

void enterPage(PageId page) {
    playSound("UI_entershop");
    goToPage(page);
}

void enterShop(g_baseShopType tab) {
    playSound("UI_entershop");
    openShopHub(g_buyMainType::shop, raw(g_shopType::base), raw(tab));
}

void enterExchange(g_exchangeType tab, g_shopExchangeType goods) {
    playSound("UI_entershop");
    openShopHub(g_buyMainType::exchange, raw(tab), raw(goods));
}

// The page changes first, because the new map scene is the parent handed to `create`. A null
// result adds nothing and leaves the player on the map.
void openOverMap(NodePtr (*create)(Node& parent)) {
    Scene& map = goToPage(PageId::Map);
    if (NodePtr screen = create(map)) map.add(std::move(screen), DlgLayerZ);
}

}  // namespace

bool isEndlessSourceOpen() { return normalFrontier() >= endlessFrontier; }
bool isWorldBossSourceOpen() { return pastElite(1, 4); }

void goToStage(CastleUid castle) {
    // Ids of 0 or less are ignored without a sound, and the level gate comes before the gates of
    // the single modes.
    if (castle <= 0 || !passesLevelGate(castle)) return;
    if (castle == castle::endless) {
        if (!passes(isEndlessSourceOpen(), NoCompletedCode::EndlessLocked)) return;
        // The map opens the endless popup when the list arrives.
        globals.DefaultCastleId = castle::endless;
        goToPage(PageId::Map);
        kivSocket->SendGetRankList(RankListType::EndlessTop);
    } else if (castle >= castle::worldBoss && castle <= lastWorldBoss) {
        if (!passes(isWorldBossSourceOpen(), NoCompletedCode::WorldBossLocked)) return;
        showDialog(CreateMapWorldBossPOPUPLayer());
        // Sent only after the gate has passed, so a refused world boss leaves the source popup
        // open.
        dispatch(event::closeGetWayLayer);
    } else {
        openStagePopup(castle);
    }
}

void goToSource(SourceType type) {
    // Here the source popup closes before any gate is tried, so it is gone even when a mode below
    // refuses.
    dispatch(event::closeGetWayLayer);
    switch (type) {
        case SourceType::Summon: return enterPage(PageId::Summon);
        case SourceType::Activity1: return enterPage(PageId::Activities);
        case SourceType::Activity4: return enterPage(PageId::Activities4);
        case SourceType::Activity5: return enterPage(PageId::Activities5);
        case SourceType::Shop: return enterShop(g_baseShopType::normal);
        case SourceType::Market: return enterShop(g_baseShopType::market);
        case SourceType::StoneExchange: return enterExchange(g_exchangeType::stone, g_shopExchangeType::stone1);
        case SourceType::WarriorExchange: return enterExchange(g_exchangeType::normal, g_shopExchangeType::warrior);
        case SourceType::MageExchange: return enterExchange(g_exchangeType::normal, g_shopExchangeType::mage);
        case SourceType::ArcherExchange: return enterExchange(g_exchangeType::normal, g_shopExchangeType::archer);
        case SourceType::Decompose:
            playSound("UI_click_pop");
            goToPage(PageId::BagAgain);
            showDialog(CreateAKeyDecomposeLayer());
            return;
        case SourceType::SevenStage:
            if (passes(normalFrontier() >= sevenStageFrontier, NoCompletedCode::SevenStageLocked)) {
                openOverMap(CreateMapStageChoiceLayer);
            }
            return;
        case SourceType::Versus:
            if (passes(pastElite(2, 1), NoCompletedCode::VersusLocked)) {
                // Written after the gate, so a refused press keeps the earlier selection.
                globals.DefaultCastleId = castle::versus;
                openOverMap(CreateMapVSPOPUPLayer);
            }
            return;
        case SourceType::DoubleChallenge:
            if (passes(pastElite(1, 5), NoCompletedCode::DoubleLocked)) goToPage(PageId::DoubleChallenge);
            return;
        case SourceType::DoubleElite:
            if (passes(pastElite(1, 10), NoCompletedCode::DoubleLocked)) goToPage(PageId::DoubleElite);
            return;
        default: return;
    }
}

}  // namespace kiv
