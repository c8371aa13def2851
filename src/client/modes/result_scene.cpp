/*
 * Shows the result of a won campaign battle and leads on from it. The page is put together from
 * separately built panels, each placed in an outlet of the layout. Its buttons either leave for
 * another page through leaveFor() or open the stage dialog through offerStage(), which hands the
 * stage over in globals. A level event while the page is open brings up the level-up dialog.
 */
#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/modes/result_panels.h"
#include "client/modes/result_rules.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr int allPartnersAllowed = -1;

void leaveFor(PageId page) {
    animationCache().clear();
    director().replaceScene(CreateGameRootScene(page));
}

void offerStage(CastleUid stage, CastleDifficulty difficulty) {
    // CreateMapPopupLayer() takes no arguments, so the stage and difficulty have to be in the
    // globals before it is called.
    globals.DefaultCastleId = stage;
    globals.DefaultCastleDifficulty = difficulty;
    showDialog(CreateMapPopupLayer());
}

void offerSameStage() {
    const CastleUid stage = kivDocInfo->GetCastleLastUid();
    const CastleDifficulty difficulty = kivDocInfo->GetCastleLastDifficult();
    kivDocInfo->SetCastleLastSelect(stage, difficulty);
    offerStage(stage, difficulty);
}

void offerNextStage() {
    const CastleDifficulty last = kivDocInfo->GetCastleLastDifficult();
    const CastleUid next = kivDocInfo->GetNextCastleUid(kivDocInfo->GetCastleLastUid(), last);
    // No next stage leads back to the map. A next stage with nothing open yields no difficulty
    // below, and the press then does nothing.
    if (next == 0) return leaveFor(PageId::Map);
    if (const auto difficulty = difficultyForNextStage(last, kivDocInfo->GetCastleUnLockInfo(next))) {
        offerStage(next, *difficulty);
    }
}

void showLevelUp() {
    const RoleId role = kivPlayerInfo->getCurrentPlayerRole();
    kivPlayerInfo->setPlayerRole(role);
    const int level = kivPlayerInfo->getLevel();
    // No role or a level of 0 means there is nothing to show yet.
    if (role != RoleId::None && level != 0) showDialog(CreateSettlementLevelUpUI(level, role));
}

/// Sums up a won campaign battle.
class BattleSettlement final : public Page {
public:
    BattleSettlement() : Page("BattleSettlement") {
        // Each place is optional: one that the layout lacks is left out, and the rest is built.
        struct Effect {
            const char* outlet;
            const char* prefix;
            int lastFrame;
            double frameSeconds;
            std::optional<int> zOrder;
        };
        for (const Effect& effect :
             {Effect{"spritePlume", "yumao_", 23, 1.0 / 12, {}}, Effect{"spriteLight", "juguang_", 23, 1.0 / 12, 100},
              Effect{"spritecrown", "wangguan_", 15, 1.0 / 30, {}},
              Effect{"spritelizi", "jiesuanlizi_", 19, 1.0 / 30, 0}}) {
            if (!find(effect.outlet)) continue;
            loopCacheAnimation(sprite(effect.outlet), effect.prefix, effect.lastFrame, effect.frameSeconds);
            // Tests whether an order was given, not its value: the 0 of spritelizi is applied just
            // like the 100 of spriteLight, while the other two keep the order of the layout.
            if (effect.zOrder) sprite(effect.outlet).setZOrder(*effect.zOrder);
        }

        const auto addTo = [this](const char* outlet, NodePtr content) {
            // The content is already built when the outlet is looked up; without an outlet it is
            // simply dropped.
            if (Node* holder = find(outlet)) holder->add(std::move(content));
        };
        // Zero stars still builds the display, which then plays its "None" timeline; a negative
        // count leaves the place empty.
        if (const int stars = kivDocInfo->GetBattleWinStar(); stars >= 0) {
            addTo("nodeStar", CreateBattleSetStar(stars, StarMode::Awarded));
        }
        addTo("nodeBattleSettleCoin", CreateSettlementCoin());
        const bool withPartners = kivDocInfo->GetCastlePartnerAllow(
                                      globals.DefaultCastleId, globals.DefaultCastleDifficulty) == allPartnersAllowed;
        if (withPartners) addTo("nodeBattleSettleCard", CreateSettlementCard());
        // Without the partners' panel the spoils go to a different outlet.
        addTo(withPartners ? "nodeBattleSettleGood" : "nodeGood1", CreateSettlementGood());

        bind("pressedHome", [] { leaveFor(PageId::Home); });
        bind("pressedMap", [] { leaveFor(PageId::Map); });
        bind("pressedAgain", offerSameStage);
        bind("pressedNext", offerNextStage);
        swallowTouches();
        listen(event::level, showLevelUp);
        // What the battle left in the cache is of no more use.
        after(0, [] { animationCache().clear(); });
    }
};

}  // namespace

ScenePtr CreateBattleSettlementScene() {
    ScenePtr scene = sceneAround(makeNode<BattleSettlement>());
    // Comes after the page is built, because the page's constructor registers the listener for
    // level events; one raised by this call would otherwise find no listener here.
    kivSocket->ProcessPoolMessage();
    return scene;
}

}  // namespace kiv
