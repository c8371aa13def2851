/*
 * Announces a newly opened feature or chapter with a banner over the screen and, when it is
 * tapped, records the steps that the announcement completes. The two create functions choose the
 * picture or the timeline and give Banner the acknowledge function that fits. That function goes
 * through a fixed list of steps, whichever banner was shown, and then dispatches an event for the
 * listeners waiting on the banner.
 */
#include "client/map/dialogs.h"
#include "client/map/lessons.h"
#include "client/map/map.h"
#include "client/screen.h"
#include "client/widgets/icons.h"

namespace kiv {
namespace {

/// By `EliteOpenKind`, from 1.
constexpr std::array<std::string_view, 21> titleArt{
    "ic_title_success_elite_cn.png",      "ic_title_success_boss_cn.png",       "ic_title_success_newchapter_cn.png",
    "ic_title_success_upgrade_cn.png",    "ic_title_success_strengthen_cn.png", "ic_title_success_endless_cn.png",
    "ic_title_success_test_cn.png",       "ic_title_success_polish_cn.png",     "ic_title_success_campaing_cn.png",
    "ic_title_success_boss_world_cn.png", "ic_title_success_guild_cn.png",      "ic_title_success_boss_new.png",
    "ic_title_success_boss_new.png",      "ic_title_success_invite.png",        "ic_title_success_pt.png",
    "ic_title_success_random.png",        "ic_title_success_double.png",        "ic_title_success_arena.png",
    "ic_title_success_test_new.png",      "ic_title_success_double_new.png",    "ic_title_success_campaing_new.png"};

/// By chapter, from 2.
constexpr std::array<std::string_view, 6> chapterTimelines{"newopen",  "newopen2", "newopen3",
                                                           "newopen4", "newopen5", "newopen5"};

constexpr TutorialFlag eliteAnnounced = 126;

void completeCheckPoints(std::initializer_list<CheckPointFlag> steps) {
    for (const CheckPointFlag step : steps) {
        // Each step is tested just before it is set, so if setting one changes what is current,
        // the next is judged by the new state.
        if (isCheckPointStep(step)) kivDocInfo->SetCheckPoint(step);
    }
}

void acknowledgeFeature() {
    // Asked first, while this tap has not yet completed a step that could change the answer.
    if (isTutorialStep(invitationLesson)) globals.GuideSkillCard = true;
    for (const TutorialFlag step : {36, 106, 50}) completeTutorialStep(step);
    if (completeTutorialStep(eliteAnnounced)) globals.IsInGuide = false;
    for (const TutorialFlag step : {141, 161}) completeTutorialStep(step);
    completeCheckPoints({6, 12, 17, 27, 37, 47, 57});
    dispatch(event::closeEliteOpen);
}

void acknowledgeChapter() {
    // The guide ends here in any case, while acknowledgeFeature() ends it only with the
    // eliteAnnounced step.
    globals.IsInGuide = false;
    completeCheckPoints({3, 16, 26, 36, 46});
    dispatch(event::eliteGuide);
}

/// Covers the screen until a touch ends anywhere on it.
class Banner final : public Dialog {
public:
    Banner(std::string_view layout, void (*acknowledge)()) : Dialog(layout) {
        playSound("UI_moshikaiqi");
        // The acknowledgement runs before the dismissal, so its event goes out while the banner is
        // still in place.
        onTapAnywhere([this, acknowledge] {
            acknowledge();
            dismissAtOnce();
        });
    }
};

}  // namespace

NodePtr CreateEliteOpenLayer(EliteOpenKind kind) {
    auto banner = makeNode<Banner>("MapEliteOpen", acknowledgeFeature);
    // Kinds count from 1 and the array from 0: kind 21 takes entry 20, while 0 or 22 is out of
    // range and falls back to the first picture.
    const bool known = raw(kind) >= 1 && raw(kind) <= std::ssize(titleArt);
    setPicture(banner->node("nodesprite"), std::string(titleArt[known ? raw(kind) - 1 : 0]));
    banner->play("newopen");
    return banner;
}

NodePtr CreateChapterOpenLayer(int chapter) {
    auto banner = makeNode<Banner>("MapNewOpen", acknowledgeChapter);
    // Chapter 2 plays entry 0 and chapter 7 entry 5. For other chapters no timeline is started,
    // but the banner is returned all the same and can be tapped away.
    if (chapter >= 2 && chapter - 2 < std::ssize(chapterTimelines)) banner->play(chapterTimelines[chapter - 2]);
    return banner;
}

}  // namespace kiv
