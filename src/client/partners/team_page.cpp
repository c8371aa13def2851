/*
 * Runs the Card tab of the team pages on top of `LineupScreen`, which takes the layout, handler
 * names and measures given here. The constructor sets the scene state at once and spreads the
 * drawing over numbered frames. After that, events redraw the tab bar, and a slot press opens the
 * partner's details unless a tutorial window is open.
 */
#include "client/partners/lineup_screen.h"
#include "client/partners/partners.h"
#include "client/screen.h"
#include "client/team/team.h"
#include "client/widgets/badges.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

/// The steps that follow the deploy of each of the three partner guides.
constexpr std::array<TutorialFlag, 3> guideWindows{31, 71, 78};

// True while the guide hooks are on and the current step is 31, 71 or 78; with the hooks off the
// steps are not looked at.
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
              .flightEase = Ease::SineInOut,
              .flightRest = 0.1,
          }) {
        runPageDuties(*this);
        kivDocInfo->SetSceneType(SceneType::Partners);
        globals.DefaultMainSceneId = globals.ActiveMainUIBtn = MainTab::Team;

        // Each part gets a frame of its own, with the slots on frame 3 and the grid last on frame
        // 14, so that no single frame carries the whole page.
        onFrame(*this, 2, [this] { node("nodeInfoTop").setChild(CreateTopAttribute()); });
        onFrame(*this, 3, [this] { drawSlots(); });
        onFrame(*this, 5, [this] { node("nodeChoose").setChild(CreateTeamPartnerScreen()); });
        onFrame(*this, 6, [this] { node("nodeMarquee").setChild(createTeamPartnerMarquee()); });
        onFrame(*this, 7, [this] { drawTabBar(); });
        onFrame(*this, 9, [this] { drawOneKeyGlow(); });
        onFrame(*this, 10, [this] { drawAdvanceHints(); });
        onFrame(*this, 14, [this] { drawGrid(PartnerType::None, true); });

        for (auto name : {event::changePartnerSuccess, event::cardBatchSuccess, event::partnerLevelupSuccess,
                          event::closePartnerIntensifyStar}) {
            listen(name, [this] { drawTabBar(); });
        }
        // A second listener on this event, besides the one that redraws the tab bar above.
        listen(event::changePartnerSuccess, [this] { passTutorialStep(); });
    }

private:
    void drawTabBar() { node("TeamPartnerReturn").setChild(CreateTeamReturnLayer(TeamTab::Card)); }

    // During a guide window the press is dropped without a sound. An empty slot plays the sound
    // but opens nothing.
    void pressSlot(PartnerDbid partner) override {
        if (inGuideWindow()) return;
        playSound("UI_choice");
        if (partner) showPartnerDetails(partner);
    }

    void passTutorialStep() override {
        if (inGuideWindow()) globals.GuideSkillCard = false;
    }
};

}  // namespace

NodePtr CreateTeamPartnerGoOutNewLayer() { return makeNode<PartnerTeamPage>(); }

}  // namespace kiv
