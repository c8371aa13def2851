// The tutorial steps and checkpoints that play out on the map. Every row is tried in each run, in order.

#include "client/map/dialogs.h"
#include "client/map/lessons.h"
#include "client/map/map.h"
#include "client/map/map_page.h"
#include "client/mvc/modules/task/task.h"
#include "client/screen.h"

namespace kiv {
namespace {

// Shared by the row that announces the chapter and the elite row that waits for it, so both must
// mean the same checkpoint.
constexpr CheckPointFlag secondChapterAnnounced = 3;

/// What skipping the tutorial takes from a row.
enum class Skipping { Nothing, Effect, EffectAndLog };

// One line of the tables below. fire() applies the filled fields in its own fixed order, whatever
// order a row names them in. An empty optional leaves the global alone, which differs from one
// holding false.
struct Trigger {
    /// The row acts while this step is current.
    int step = 0;
    // An extra condition, tested after the step. Null means none. It is a plain function pointer,
    // so the lambdas in the tables must not capture.
    bool (*when)() = nullptr;
    Skipping skipping = Skipping::Nothing;
    std::optional<bool> guideSkillCard;
    bool freesQuickTask = false;
    /// Sets the step's own flag at once.
    bool completes = false;
    std::optional<bool> inGuide;
    std::optional<EliteOpenKind> banner;
    // The chapter to announce; 0 announces none.
    int chapterBanner = 0;
    std::optional<ModePanelKind> modePanel;
    void (*effect)() = nullptr;
    std::string_view log;
};

// Holds a row back while the layer is changing; the row gets another try in the next run.
bool settled() { return !globals.IsChangeLayer; }

constexpr Trigger taskHint(int step, std::string_view log, bool (*when)() = nullptr,
                           Skipping skipping = Skipping::Nothing) {
    // Leaves GuideSkillCard untouched, which is what sets these rows apart from stageLesson.
    return {.step = step, .when = when, .skipping = skipping, .freesQuickTask = true, .log = log};
}

/// A step that leads through a stage popup.
constexpr Trigger stageLesson(int step, Skipping skipping, std::string_view log) {
    return {.step = step, .skipping = skipping, .guideSkillCard = true, .freesQuickTask = true, .log = log};
}

// In the elite campaign this sends the map to chapter 1. In the normal one it lets the open page
// celebrate, and without a page nothing happens.
void presentElite() {
    if (globals.DefaultCastleCatelog == CastleCatalog::Elite) {
        globals.DefaultMapId = 1;
    } else if (globals.DefaultCastleCatelog == CastleCatalog::Normal && MapPage::current()) {
        MapPage::current()->celebrateElite();
    }
}

using enum Skipping;
using Kind = EliteOpenKind;

// None of these rows completes its step, so a row acts again in each run for as long as its step
// is current. Step 9 has two rows with opposite conditions: with the download task present the
// hint is logged, and without it the quick task is freed unlogged, provided the guide hooks are
// on. Rows without a condition act even while the layer is changing.
const Trigger tutorialRows[] = {
    {.step = 5, .when = settled, .log = "MapCreateGuide4"},
    {.step = 7, .when = settled, .guideSkillCard = true, .freesQuickTask = true, .log = "MapCreateGuide6"},
    taskHint(8, "MapCreateGuide7", settled),
    taskHint(9, "MapCreateGuide8", [] { return settled() && hasTask(task::download); }),
    taskHint(10, "MapCreateGuide9", [] { return isTaskFinish(task::download); }),
    taskHint(
        9, "", [] { return settled() && !hasTask(task::download); }, Effect),
    taskHint(11, "MapCreateGuide10", nullptr, Effect),
    taskHint(12, "MapCreateGuide11", nullptr, Effect),
    stageLesson(14, Effect, "Play map the 5th"),
    stageLesson(15, Effect, "Play map the 6th"),
    stageLesson(16, Effect, "Play map the 7th"),
    {.step = 50, .inGuide = true, .banner = Kind::SevenStage},
    {.step = 51, .modePanel = ModePanelKind::SevenStage},
    {.step = 53, .effect = [] { globals.IsChangeLayer = false; }},
    stageLesson(58, Effect, "Play map the 8th"),
    stageLesson(31, Effect, "Play map the 9th"),
    stageLesson(66, Effect, "Play map the 10th"),
    stageLesson(71, Effect, "Play map the 11th"),
    stageLesson(73, Effect, "Play map the 12th"),
    taskHint(78, "Play map the 13th", nullptr, Effect),
    stageLesson(85, EffectAndLog, "Play map the 14th"),
    stageLesson(86, EffectAndLog, "Play map the 15th"),
    stageLesson(89, EffectAndLog, "Play map the 16th"),
    stageLesson(91, EffectAndLog, "Play map the 17th"),
    stageLesson(94, EffectAndLog, "Play map the 18th"),
    stageLesson(96, EffectAndLog, "Play map the 19th"),
    stageLesson(99, EffectAndLog, "Play map the 20th"),
    stageLesson(101, EffectAndLog, "Play map the 21th"),
    stageLesson(104, EffectAndLog, "Play map the 22th"),
    {.step = 106, .banner = Kind::Endless},
    {.step = 107, .modePanel = ModePanelKind::Endless},
    {.step = 108, .skipping = EffectAndLog, .guideSkillCard = false, .log = "Play map the 23th"},
    stageLesson(111, EffectAndLog, "Play map the 24th"),
    stageLesson(114, EffectAndLog, "Play map the 25th"),
    stageLesson(116, EffectAndLog, "Play map the 26th"),
    stageLesson(119, EffectAndLog, "Play map the 27th"),
    stageLesson(121, EffectAndLog, "Play map the 28th"),
};

// Kept out of the tables so that it runs before the elite rows. While this checkpoint is current,
// step 126 holds back its own banner, so the two do not appear together.
const Trigger secondChapterRow{.step = secondChapterAnnounced, .chapterBanner = 2};

// Rows 166 to 191 set their own flag in the run in which they act and end the guide. The earlier
// ones leave their flag to be set elsewhere, and act again while their step stays current.
const Trigger eliteRows[] = {
    {.step = 126,
     .when = [] { return !isCheckPointStep(secondChapterAnnounced); },
     .inGuide = true,
     .banner = Kind::Elite},
    {.step = eliteLesson, .effect = presentElite},
    {.step = 141, .inGuide = true, .banner = Kind::Trial},
    {.step = 142, .modePanel = ModePanelKind::Trial},
    {.step = 161, .inGuide = true, .banner = Kind::Versus},
    {.step = 166, .completes = true, .inGuide = false, .banner = Kind::NewTrial},
    {.step = 171, .completes = true, .inGuide = false},
    {.step = 181, .completes = true, .inGuide = false},
    {.step = 186, .completes = true, .inGuide = false},
    {.step = 191, .completes = true, .inGuide = false, .banner = Kind::NewTrial},
};

// Numbered apart from the tutorial: 7 is a step in both, with different effects. Row 56 shows
// nothing and only sets its flag.
const Trigger checkPointRows[] = {
    {.step = 6, .banner = Kind::WorldChallenge},
    {.step = 7, .modePanel = ModePanelKind::WorldChallenge},
    {.step = 12, .banner = Kind::WorldBoss},
    {.step = 13, .completes = true, .modePanel = ModePanelKind::WorldBoss},
    {.step = 16, .chapterBanner = 3},
    {.step = 17, .banner = Kind::NewBoss},
    {.step = 18, .completes = true, .banner = Kind::NewSevenStage},
    {.step = 21, .completes = true, .banner = Kind::NewBoss},
    {.step = 26, .chapterBanner = 4},
    {.step = 27, .banner = Kind::NewBoss},
    {.step = 28, .completes = true, .banner = Kind::NewSevenStage},
    {.step = 31, .completes = true, .banner = Kind::NewBoss},
    {.step = 36, .chapterBanner = 5},
    {.step = 37, .banner = Kind::NewBoss},
    {.step = 38, .completes = true, .banner = Kind::NewSevenStage},
    {.step = 41, .completes = true, .banner = Kind::NewBoss},
    {.step = 46, .chapterBanner = 6},
    {.step = 47, .banner = Kind::NewBoss},
    {.step = 48, .completes = true, .banner = Kind::NewSevenStage},
    {.step = 51, .completes = true, .banner = Kind::NewBoss},
    {.step = 56, .completes = true},
    {.step = 57, .banner = Kind::NewBoss},
    {.step = 58, .completes = true, .banner = Kind::NewSevenStage},
};

// The click flag is cleared only when the quick task status is set.
void freeQuickTask() {
    if (g_GetQuickTaskStatus()) globals.GlobalCilck = false;
}

/// Returns whether the row asks for its flag to be set.
bool fire(const Trigger& row) {
    // Comes before the log, so a skipped tutorial leaves no trace of these rows.
    if (row.skipping == EffectAndLog && kivDocInfo->GetSkipGuide()) return false;
    // Logged before the condition is tested: step 8 writes its line even while the layer is still
    // changing and the rest of the row is held back.
    if (!row.log.empty()) logInfo("%s", row.log);
    // A row held back here returns false, so its flag stays unset and a later run can try it
    // again. Rows marked Effect ask guideHooksOn(), while those marked EffectAndLog were already
    // decided by the skip setting above.
    if ((row.when && !row.when()) || (row.skipping == Effect && !guideHooksOn())) return false;

    // Tests whether a value was given, not the value: step 108 gives false, and that has to be
    // written too.
    if (row.guideSkillCard) globals.GuideSkillCard = *row.guideSkillCard;
    if (row.freesQuickTask) freeQuickTask();
    if (row.inGuide) globals.IsInGuide = *row.inGuide;
    // Banners hang on the game scene, so without one they are left out and the rest of the row
    // still runs.
    if (globals.GameScene) {
        if (row.banner) globals.GameScene->add(CreateEliteOpenLayer(*row.banner), ShadeLayerZ);
        if (row.chapterBanner != 0) globals.GameScene->add(CreateChapterOpenLayer(row.chapterBanner), ShadeLayerZ);
    }
    if (row.modePanel && MapPage::current()) MapPage::current()->showModePanel(*row.modePanel);
    if (row.effect) row.effect();
    // Only reports the wish. The caller sets the flag, because it knows whether the step is a
    // tutorial step or a checkpoint.
    return row.completes;
}

void runTutorialRows(std::span<const Trigger> rows) {
    for (const Trigger& row : rows) {
        // The step is looked up afresh for each row, so a flag set by one row already counts for
        // the rows after it in the same run.
        if (isTutorialStep(row.step) && fire(row)) kivDocInfo->SetTutorialComplete(row.step);
    }
}

// The same walk as for the tutorial rows, but against the checkpoint flags. The two must not be
// swapped, since their numbers overlap.
void runCheckPointRows(std::span<const Trigger> rows) {
    for (const Trigger& row : rows) {
        if (isCheckPointStep(row.step) && fire(row)) kivDocInfo->SetCheckPoint(row.step);
    }
}

}  // namespace

void CheckMapGuideTriggers() {
    // Asks whether step 4 is still incomplete instead of whether it is current, so it stays
    // outside the tables. The result can be dropped, because a hint never asks for its flag.
    if (!kivDocInfo->GetIsTutorialComplete(4)) fire(taskHint(4, "MapCreateGuide3"));
    runTutorialRows(tutorialRows);
    runCheckPointRows({&secondChapterRow, 1});
    runTutorialRows(eliteRows);
    runCheckPointRows(checkPointRows);
}

}  // namespace kiv
