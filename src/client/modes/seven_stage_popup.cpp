#include "client/map/map.h"
#include "client/modes/modes.h"
#include "client/modes/seven_stages.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"
#include "client/widgets/lists.h"
#include "client/widgets/message_boxes.h"
#include "client/widgets/toasts.h"

namespace kiv {
namespace {

constexpr double startSeconds = 1;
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

/// One of the seven gates: what it is, how many have passed it, and the fight.
class GatePopup final : public Dialog {
public:
    GatePopup(int gate, int passCount) : Dialog("MapBattleSevenPOPUP"), castle_(seven::nonePassed + gate) {
        globals.DefaultCastleId = castle_;
        label("LabelCastleNumber").setText(gate);
        if (std::string name = kivDocInfo->GetCastleName(castle_); !name.empty()) {
            label("LabelCastleName").setText(name);
        }
        label("LabelDescription").setText(kivDocInfo->GetCastleDescription(castle_));
        label("LabelPassNumber").setText(passCount);
        label("havePassedNumber").setText(language(5396));
        // The seventh gate has no picture of its own.
        const std::string picture = format("ic_map_bt_stage_bg_%d.png", gate == 7 ? 2 : gate);
        if (kivDocInfo->LoadSpritePlist(picture)) sprite("stagemapImage").setPicture(picture);
        showBadges();
        node("nodeAttackInfo").setChild(CreateMapPOPUPAtk(castle_));
        node("nodeList").setChild(makeNode<GateDrops>(castle_));
        play("in");
        listen(event::show3D, [this] { refresh(); });
        watchEquipFastMove(*this);

        bind("pressedMapStagePopUpFighting", [this](Button& sender) { fight(sender); });
        bind("pressedMapPoPClosed", [this] { close(); });
        bind("pressedSkillChangeSet", [] { showDialog(CreateTeamSkillGoOutLayer()); });
        bind("pressedPartnerChangeSet", [] { showDialog(CreateTeamPartnerGoOutLayer()); });
    }

private:
    void showBadges() {
        setBadge(node("nodeSkillRed"), CheckSkillLevelUp());
        setBadge(node("nodeCardRed"), CheckEquipingPartnerInfo() == DeployedLevels::CanLevel);
    }

    void refresh() {
        showBadges();
        const double recommended = kivDocInfo->GetCastleRecommendAbility(castle_);
        const double own = kivPlayerInfo->getBattleAbility();
        label("recommendAbility").setText(static_cast<std::int64_t>(recommended));
        label("myAbility").setText(static_cast<std::int64_t>(own));
        if (const CompareVerdict verdict = compareVerdict(own, recommended); verdict != CompareVerdict::Equal) {
            node("nodeArrow").setChild(CreatCompareArrow(verdict));
        }
    }

    void fight(Button& sender) {
        // A second tap while the battle is on its way starts nothing more.
        if (launching_.active()) return;
        globals.GuideIsValid = true;
        completeTutorialStep(fightStep);
        const CastleUid castle = globals.DefaultCastleId;
        const int allowance = kivDocInfo->GetCastleBattleAmount(castle);
        const int fought = kivDocInfo->GetCastleBattledNumber(castle);
        if (isBagFull()) return refuseWith(NoCompletedCode::BagFull);
        if (allowance != 0 && allowance <= fought) return refuseWith(NoCompletedCode::NoAttemptsToday);
        if (kivDocInfo->GetAccountEnergy().x < kivDocInfo->GetCastleCostStamina(castle)) {
            playSound("UI_error");
            return AddVitalityTips();
        }
        if (kivDocInfo->GetCastleRecommendAbility(castle) > kivPlayerInfo->getBattleAbility()) {
            playSound("UI_battle_enough");
            showDialog(CreateGeneralTipNoAtk(0));
            return;
        }
        playSound("UI_zhandoukaishi");
        const FrameAnimationPtr flash = GetCacheAnimation("icon_startfighter.plist", "duang_xiaohaotili_01_", 12);
        flash->delay = 1.0 / 12;
        sprite("startSpecial").run(act::animate(*flash));
        if (allowance == 0) {
            launching_ = sender.after(startSeconds, [] { director().replaceScene(CreateMapBattleMatchNetScene()); });
        } else {
            button("btnFighting").setEnabled(false);
            launching_ =
                sender.after(startSeconds, [] { kivSocket->SendGameFightStageInfo(globals.DefaultCastleId, 0); });
        }
    }

    static void refuseWith(NoCompletedCode code) {
        playSound("UI_error");
        showCentred(createGeneralNoCompleted(code), DlgLayerZ);
    }

    void close() {
        dismissAtOnce();
        showSevenStageChest(true);
    }

    CastleUid castle_;
    Ticket launching_;
};

}  // namespace

NodePtr CreateMapStagePopUpLayer(Node&, int gate, int passCount) {
    if (gate < 1 || gate > 7) return nullptr;
    return makeNode<GatePopup>(gate, passCount);
}

}  // namespace kiv
