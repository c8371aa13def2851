#include "client/partners/lineup_screen.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"

namespace kiv {
namespace {

/// The steps that follow the deploy of each of the three partner guides.
constexpr std::array<TutorialFlag, 3> guideWindows{31, 71, 78};

bool inGuideWindow() { return guideHooksOn() && std::ranges::any_of(guideWindows, isTutorialStep); }

/// The Card tab of the team pages. It builds itself over its first frames, so that the switch to it is at once.
class PartnerTeamPage final : public LineupScreen {
public:
    PartnerTeamPage()
        : LineupScreen({
              .layout = "TeamPartnerGoOutNew",
              .slotHandlers = {"pressedGoOutAttack", "pressedGoOutEnhance", "pressedGoOutDisturb", "pressedGoOutVS"},
              .oneKeyHandler = "pressedAKeyPartnerUp",
              .listsMissing = true,
              .thumbTop = 265,
              .thumbBottom = 75,
              .flightEase = Ease::InOut,
              .flightRest = 0.1,
          }) {
        runPageDuties(*this);
        kivDocInfo->SetSceneType(SceneType::Partners);
        globals.DefaultMainSceneId = globals.ActiveMainUIBtn = MainTab::Team;

        building_ = everyFrame([this, frame = 0]() mutable { build(++frame); });
        for (auto name : {event::changePartnerSuccess, event::cardBatchSuccess, event::partnerLevelupSuccess,
                          event::closePartnerIntensifyStar}) {
            listen(name, [this] { drawTabBar(); });
        }
        listen(event::changePartnerSuccess, [this] { passTutorialStep(); });
    }

private:
    void build(int frame) {
        switch (frame) {
            case 2: node("nodeInfoTop").setChild(CreateTopAttribute()); break;
            case 3: drawSlots(); break;
            case 5: node("nodeChoose").setChild(CreateTeamPartnerScreen()); break;
            case 6: node("nodeMarquee").setChild(createTeamPartnerMarquee()); break;
            case 7: drawTabBar(); break;
            case 9: drawOneKeyGlow(); break;
            case 10: drawAdvanceHints(); break;
            case 14:
                drawGrid(PartnerType::None, true);
                building_.cancel();
                break;
            default: break;
        }
    }

    void drawTabBar() { node("TeamPartnerReturn").setChild(CreateTeamReturnLayer(TeamTab::Card)); }

    void pressSlot(PartnerDbid partner) override {
        if (inGuideWindow()) return;
        playSound("UI_choice");
        if (partner) showPartnerDetails(partner);
    }

    void passTutorialStep() override {
        if (inGuideWindow()) globals.GuideSkillCard = false;
    }

    Ticket building_;
};

}  // namespace

NodePtr CreateTeamPartnerGoOutNewLayer() { return makeNode<PartnerTeamPage>(); }

}  // namespace kiv
