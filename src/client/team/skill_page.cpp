/*
 * Hosts the shared skill panel in two ways, as a tab page and as a dialog. The page builds its
 * parts over several frames and renews its tab bar after level-ups, while the dialog builds the
 * panel at once and announces its closing.
 */
#include "client/screen.h"
#include "client/team/parts.h"
#include "client/widgets/badges.h"
#include "client/widgets/lists.h"

namespace kiv {
namespace {

constexpr TutorialFlag openSkillsStep = 7;
constexpr int currencyBarZ = 5;

/// The third team tab.
class SkillPage final : public Layout {
public:
    SkillPage() : Layout("TeamSkillGoOutNew") {
        play("normal");
        swallowTouches();
        globals.DefaultMainSceneId = MainTab::Team;
        globals.ActiveMainUIBtn = MainTab::Team;
        // The currency bar, the tab bar and the panel are created on different frames, which
        // spreads the cost of opening the page.
        onFrame(*this, 1, [this] { node("nodeEquipTop").setChild(CreateTopAttribute(), currencyBarZ); });
        onFrame(*this, 2, [this] { showTabBar(); });
        onFrame(*this, 5, [this] { node("nodeUI").setChild(CreateTeamSkillInfo()); });
        listen(event::skillLevelUp, [this] { showTabBar(); });
        listen(event::repeatSkillUp, [this] { showTabBar(); });
    }

private:
    void showTabBar() { node("TeamPartnerReturn").setChild(CreateTeamReturnLayer(TeamTab::Skill)); }
};

/// The same panel over another screen.
class SkillPopup final : public Dialog {
public:
    SkillPopup() : Dialog("TeamSkillGoOut") {
        play("app");
        node("nodeUI").setChild(CreateTeamSkillInfo());
        // Opening the dialog at this tutorial step, or while the skill card guide runs, ends the
        // guided state.
        if (isTutorialStep(openSkillsStep) || globals.GuideSkillCard) globals.IsInGuide = false;
        bind("pressedSkillGoOutBack", [this] {
            dismissAtOnce();
            dispatch(event::show3D);
            playSound("UI_close");
        });
    }
};

}  // namespace

NodePtr CreateTeamSkillGoOutNew() { return makeNode<SkillPage>(); }

NodePtr CreateTeamSkillGoOutLayer() { return makeNode<SkillPopup>(); }

}  // namespace kiv
