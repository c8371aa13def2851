/*
 * Sets up the shared `LineupScreen` as a popup for changing the deployed partners. The constructor
 * passes the layout, the handler names and the measures to the base class and then has it draw
 * each part, while the overrides settle what a press on a slot does and how the guide is treated.
 */
#include "client/partners/lineup_screen.h"
#include "client/partners/partners.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr TutorialFlag openPopupStep = 112;

/// Changes the deployed partners without leaving the screen from which a fight starts.
class DeployPopup final : public LineupScreen {
public:
    DeployPopup()
        : LineupScreen({
              .layout = "TeamPartnerGoOut",
              .slotHandlers = {"pressedPartnerGoOutAttack", "pressedPartnerGoOutEnhance", "pressedPartnerGoOutDisturb",
                               "pressedPartnerGoOutVS"},
              .oneKeyHandler = "pressedAKeyPartnerUpGo",
              .listsMissing = false,
              .thumbTop = 305,
              .thumbBottom = 115,
              .flightEase = Ease::Linear,
              .flightRest = 0,
          }) {
        // A virtual call from the base class's constructor would not reach the override below, so
        // the call is made here.
        passTutorialStep();
        completeTutorialStep(openPopupStep);
        drawSlots();
        drawGrid(PartnerType::None);
        drawOneKeyGlow();
        drawAdvanceHints();
        node("nodeMarquee").setChild(createTeamPartnerMarquee());
        node("nodeChoose").setChild(CreateTeamPartnerScreen());

        bind("pressedPartnerClose", [this] {
            globals.GuideIsValid = true;
            // The popup is removed before `show3D` goes out, so the listeners run without it.
            remove();
            dispatch(event::show3D);
            playSound("UI_close");
        });
    }

private:
    void pressSlot(PartnerDbid partner) override {
        playSound("UI_choice");
        // An empty slot, or any slot during the skill card guide, gives just the sound.
        if (partner && !globals.GuideSkillCard) showPartnerDetails(partner);
    }

    void passTutorialStep() override {
        if (globals.GuideSkillCard) globals.IsInGuide = false;
    }
};

}  // namespace

NodePtr CreateTeamPartnerGoOutLayer() { return makeNode<DeployPopup>(); }

}  // namespace kiv
