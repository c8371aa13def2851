#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/modes/seven_stages.h"
#include "client/screen.h"
#include "client/widgets/badges.h"
#include "client/widgets/stage_popup.h"

namespace kiv {
namespace {

constexpr TutorialFlag fightStep = 51;

/// What a gate's chest can hold, inside its popup.
class GateDrops final : public Layout {
public:
    explicit GateDrops(CastleUid castle)
        : Layout("MapBattleSevenDropOut"), strip_(*this, node("nodeList"), castle, DropStripKind::Chest) {
        setGateChestPictures(*this, seven::gateOrFirst(castle));
        bindStripArrows(*this, strip_, {"pressedLeftShowBtn"}, {"pressedRightShowBtn"});
    }

private:
    DropStrip strip_;
};

/// One of the seven gates: what it is, how many have passed it, and the fight. Its stage is `DefaultCastleId`.
class GatePopup final : public StagePopup {
public:
    GatePopup(int gate, int passCount) : StagePopup("MapBattleSevenPOPUP", {.sounds = false}) {
        label("LabelCastleNumber").setText(gate);
        label("LabelDescription").setText(kivDocInfo->GetCastleDescription(castle()));
        label("LabelPassNumber").setText(passCount);
        label("havePassedNumber").setText(language(5396));
        // The seventh gate has no picture of its own.
        const std::string picture = format("ic_map_bt_stage_bg_%d.png", gate == 7 ? 2 : gate);
        if (kivDocInfo->LoadSpritePlist(picture)) sprite("stagemapImage").setPicture(picture);
        refreshLoadout();
        node("nodeList").setChild(CreateMapDropOutNode(castle()));
        play("in");
        listen(event::show3D, [this] { refresh(); });
        bind("pressedMapStagePopUpFighting", [this] { pressFight(); });
        onExit([] { showSevenStageChest(true); });
    }

private:
    // Fight stays disabled through the second before the match scene too, where the gate has no daily limit: a second
    // press would start the match twice.
    void launch() override {
        if (allowance_ == 0) {
            director().replaceScene(CreateMapBattleMatchNetScene());
        } else {
            kivSocket->SendGameFightStageInfo(globals.DefaultCastleId, 0);
        }
    }

    void refresh() {
        // The power panel is rebuilt with the red dots: left as it was, it would show the power from before the change.
        refreshLoadout();
        const double recommended = kivDocInfo->GetCastleRecommendAbility(castle());
        const double own = kivPlayerInfo->getBattleAbility();
        // As they come, a fraction included.
        label("recommendAbility").setText(recommended);
        label("myAbility").setText(own);
        if (const CompareVerdict verdict = compareVerdict(own, recommended); verdict != CompareVerdict::Equal) {
            node("nodeArrow").setChild(CreatCompareArrow(verdict));
        }
    }

    void pressFight() {
        using enum FightStep;
        globals.GuideIsValid = true;
        completeTutorialStep(fightStep);
        // The allowance read at the press decides what the second after it brings.
        allowance_ = kivDocInfo->GetCastleBattleAmount(castle());
        const StageEntry entry{.castle = castle(), .allowance = allowance_};
        fight(StageFightChecks(entry, {Bag, Attempts, Stamina, Power}), 0);
    }

    int allowance_ = 0;
};

}  // namespace

NodePtr CreateMapDropOutNode(CastleUid castle) { return makeNode<GateDrops>(castle); }

NodePtr CreateMapStagePopUpLayer(Node&, int gate, int passCount) {
    if (gate < 1 || gate > 7) return nullptr;
    globals.DefaultCastleId = seven::nonePassed + gate;
    return makeNode<GatePopup>(gate, passCount);
}

}  // namespace kiv
