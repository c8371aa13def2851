/*
 * Shows the guide masks, the hints and the story pages. maskOn and storyPage each return a
 * finished table entry, one pointing at a named control of the running page, the other paging
 * through the story scene.
 */
#include "client/screen.h"
#include "driver/registry.h"

namespace kiv {
namespace {

ScreenSample maskOn(std::string name, GuideStep step, std::string target) {
    return {std::move(name), [step, target = std::move(target)](Driver& game) {
                // The control is looked up by name when the sample runs, so it must be on the page
                // by then.
                Node& control = game.node(target);
                const Vec2 point = control.sceneBox().center();
                showDialog(createGuideLayer(control, step, point.x, point.y));
            }};
}

constexpr LanguageId firstStoryText = 5543;

/// The story goes on where it stopped, so a second opening on the same account may find the page already shown.
ScreenSample storyPage(int page) {
    const auto open = [page](Driver& game) {
        director().replaceScene(creatStoryScene());
        game.frames(2);
        // The story texts have consecutive ids: page 1 waits for 5543, page 4 for 5546.
        const std::string wanted = language(firstStoryText + page - 1);
        // Stops as soon as the wanted text shows, which covers a story that opens further on. The
        // counter limits the taps to page - 1, so page 4 gets at most three and a text that never
        // appears cannot loop forever.
        for (int turned = 1; turned < page && game.text("label1") != wanted; ++turned) game.tap(canvasCenter);
    };
    return {format("StoryOutline%d", page), open, Profile::Veteran, 2.55};
}

const ScreenSamples samples(
    "guide",
    {
        maskOn("MaskGuideLeft", 2, "MainUIBtnBattle"),
        maskOn("MaskGuideRight", 59, "MainUIBtnTeam"),
        {"Hints", [](Driver&) { showWidgets(CreateUnForcedGuideLayer(), CreateGuideHand(GuideHandKind::Slide)); }},
        {"SkipGuide", [](Driver&) { showWidgets(CreatSkipGuide(), CreatSkipGuideInfo()); }},
        storyPage(1),
        storyPage(2),
        storyPage(3),
        storyPage(4),
        storyPage(5),
        storyPage(6),
        storyPage(7),
        storyPage(8),
    });

}  // namespace
}  // namespace kiv
