/*
 * Fills a sweep popup with the current stage's time limit, stars and boss, and repeats the loadout
 * part of that work on each `show3D` event. A press on Fight hands the checks to `fight`, while
 * `launch` holds the request that starts the battle.
 */
#include "client/map/map.h"
#include "client/map/sweep_popup.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr CheckPointFlag firstChallengeOpened = 8;

/// The popup of a world-challenge or trial stage.
class ListPopup final : public SweepPopup {
public:
    ListPopup() : SweepPopup("MapPOPUP2", {.expCap = false}) {
        if (isCheckPointStep(firstChallengeOpened)) {
            kivDocInfo->SetCheckPoint(firstChallengeOpened);
            globals.IsInGuide = false;
        }
        const int seconds = kivDocInfo->GetCastleLimitTime(castle());
        // A limit of 95 seconds reads 01:35: 95 / 60 gives 1 and 95 % 60 leaves 35.
        label("starTime").setText(format("%02d:%02d", seconds / 60, seconds % 60));
        refresh();
        refreshCounts(false);
        showStars();
        addBoss({});

        bind("pressedMapPOPUP2Fighting", [this] {
            fight(StageFightChecks({castle()}, {FightStep::Bag, FightStep::Stamina, FightStep::Power}), 0);
        });
        listen(event::show3D, [this] {
            if (nearTop()) showBoss();
            refresh();
        });
    }

private:
    void launch() override { kivSocket->SendGameFightStageInfo(castle(), 0); }

    void refresh() {
        refreshLoadout();
        button("btnFighting").setEnabled(true);
        play("appear nosweep");
        reflow();  // The hidden sweeps give their room to Fight.
        const CastleCatalog catalog = kivDocInfo->GetCastleCatlog(castle());
        // Both calls run for every catalogue, so that a control is enabled again where its lock
        // does not apply. At most one of skills and cards is locked at a time.
        lockLoadout(catalog == CastleCatalog::WorldChallenge3, "btnSkill", "nodeSkillRed", "nodeSkill1");
        lockLoadout(catalog == CastleCatalog::WorldChallenge2, "btnCard", "nodeCardRed", "nodeCard1");
    }

    void lockLoadout(bool locked, std::string_view control, std::string_view redDot, std::string_view lock) {
        button(control).setEnabled(!locked);
        node(lock).setVisible(locked);
        // An unlocked control leaves its red dot as it was.
        if (locked) node(redDot).hide();
    }
};

}  // namespace

NodePtr CreateMapPopup2Layer() { return makeNode<ListPopup>(); }

}  // namespace kiv
