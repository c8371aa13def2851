/*
 * Decides, from the tutorial step and check point the player stands on, what the home page has to
 * prepare: it sets the shared guide flags, clears the quick-task mask or closes the tutorial.
 * CheckHomeGuideTriggers walks one table whose rows pair steps with an action and sometimes a
 * condition. The actions share the flags in globals, so the rows affect one another and their
 * order matters. The guild check point is handled after the table and opens a layer of its own.
 */
#include "client/home/home_parts.h"
#include "client/map/map.h"
#include "client/mvc/modules/recharge/recharge.h"
#include "client/mvc/modules/task/task.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr TaskId downloadTask{1000};
constexpr int quickTaskMask = 1;
constexpr TutorialFlag closingStep = 133;
constexpr std::array<CheckPointFlag, 3> markedCheckPoints{6, 7, 8};
constexpr CheckPointFlag guildStep = 10;

void mark() { globals.IsInGuide = true; }

/// The step leads through the quick-task panel.
void panel() {
    // With no quick-task status nothing is marked here, although a call through skillPanel has
    // already set GuideSkillCard by then.
    if (!g_GetQuickTaskStatus()) return;
    mark();
    if (globals.GameScene) globals.GameScene->removeChildByTag(quickTaskMask);
    globals.GlobalCilck = false;
}

/// It does, and from there through a stage popup, a partner screen or a skill screen.
void skillPanel() {
    globals.GuideSkillCard = true;
    panel();
}

void markPageChange() {
    globals.IsChangeLayer = true;
    mark();
}

void leaveSkills() { globals.GuideSkillCard = false; }

void endTutorial() {
    globals.IsInGuide = false;
    kivDocInfo->SetTutorialComplete(closingStep);
    // A remaining time of zero or less opens no offer.
    if (kivDocInfo->GetShopValueInt("limit_leftTime") > 0)
        brik::send(g_Event.recharge.openLimit, {}, OfferOpening::OnRequest);
}

template <ItemId piece>
bool canCallPartner() {
    // The piece leads to its partner, and the partner to the number of pieces needed; holding
    // exactly that number is enough.
    const int needed = kivDocInfo->GetPartnerCallPieceNum(kivDocInfo->GetPartnerIdByPieceId(piece));
    return kivDocInfo->GetItemAmountByType(piece) >= needed;
}

bool holdsDecomposeLesson() { return CheckIsHaveThisEquip(decomposeTutorialEquip, Whereabouts::InBag); }
bool ownsPolishLesson() { return CheckThePolishEquip(kivPlayerInfo->getCurrentPlayerRole()) != Whereabouts::NotOwned; }

// UnlessSkipped rows are passed over while guideHooksOn gives false; Always rows are tried
// regardless.
enum class Gate { Always, UnlessSkipped };

struct Trigger {
    // One matching step is enough, and the action then runs once for the whole row.
    std::vector<TutorialFlag> steps;
    Gate gate;
    void (*action)();
    // A null condition counts as met.
    bool (*condition)() = nullptr;
};

/// Every row is tried in each run, in this order, because later ones may undo what earlier ones set.
const std::vector<Trigger>& triggers() {
    // Step 9 stands in two rows with opposite conditions: with task 1000 held it runs panel, and
    // without it skillPanel, the latter only while the hooks are on.
    static const std::vector<Trigger> table{
        {{2, 4}, Gate::Always, panel},
        {{7, 8}, Gate::Always, skillPanel},
        {{9}, Gate::Always, panel, [] { return hasTask(downloadTask); }},
        {{10}, Gate::Always, panel, [] { return isTaskFinish(downloadTask); }},
        {{9}, Gate::UnlessSkipped, skillPanel, [] { return !hasTask(downloadTask); }},
        {{11, 12, 14, 15, 16, 58, 31, 66, 71, 73, 78, 85, 86, 89, 91, 94, 96, 99, 101, 104},
         Gate::UnlessSkipped,
         skillPanel},
        {{13, 50, 51, 54, 30, 70, 77}, Gate::UnlessSkipped, mark},
        {{53}, Gate::UnlessSkipped, markPageChange},
        {{29}, Gate::UnlessSkipped, mark, canCallPartner<325>},
        {{69}, Gate::UnlessSkipped, mark, canCallPartner<327>},
        {{76}, Gate::UnlessSkipped, mark, canCallPartner<315>},
        {{106, 107, 126, 127, 132}, Gate::Always, mark},
        {{131}, Gate::Always, mark, holdsDecomposeLesson},
        {{108}, Gate::UnlessSkipped, leaveSkills},
        {{111, 114, 116, 119, 121}, Gate::UnlessSkipped, skillPanel},
        {{closingStep}, Gate::Always, endTutorial},
        {{136}, Gate::Always, mark, ownsPolishLesson},
        {{137, 141, 142, 146, 151, 156, 161, 162}, Gate::Always, mark},
    };
    return table;
}

}  // namespace

void CheckHomeGuideTriggers() {
    const bool guided = guideHooksOn();
    if (guided && std::ranges::any_of(markedCheckPoints, isCheckPointStep)) mark();
    for (const Trigger& trigger : triggers()) {
        if (trigger.gate == Gate::UnlessSkipped && !guided) continue;
        if (std::ranges::none_of(trigger.steps, isTutorialStep)) continue;
        if (!trigger.condition || trigger.condition()) trigger.action();
    }
    // Tested whether or not the hooks are on, unlike the marked check points above.
    if (isCheckPointStep(guildStep)) {
        if (globals.GameScene) globals.GameScene->add(CreateEliteOpenLayer(EliteOpenKind::Guild), ShadeLayerZ);
        kivDocInfo->SetCheckPoint(guildStep);
    }
}

}  // namespace kiv
