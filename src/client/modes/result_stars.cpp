/*
 * Shows the stars earned on a stage, either as a count on the result screen or from a mask on the
 * map. Both displays pick a layout timeline by the number of stars and then animate the sprites of
 * the stars that were earned.
 */
#include "client/modes/result_panels.h"
#include "client/screen.h"
#include "client/widgets/stage_rules.h"

namespace kiv {
namespace {

constexpr int mostStars = 3;
constexpr const char* countNames[] = {"None", "One", "Two", "Three"};

// Gives "None" for 0 and, for example, "NormalTwo" for 2. The count indexes countNames, so it must
// lie between 0 and 3.
std::string stillTimeline(int stars) { return stars == 0 ? "None" : format("Normal%s", countNames[stars]); }

}  // namespace

NodePtr CreateBattleSetStar(int stars, StarMode mode) {
    auto display = makeNode<Layout>("BattleSetStar");
    // Keeps the index into countNames valid; a count out of range returns the layout with no
    // timeline started.
    if (stars < 0 || stars > mostStars) return display;
    display->play(mode == StarMode::Awarded ? countNames[stars] : stillTimeline(stars));
    for (int n = 1; n <= stars; ++n) {
        loopCacheAnimation(display->sprite(format("%dstar%d", n, n)), "star_01__", 19, 1.0 / 16);
    }
    return display;
}

NodePtr CreateBattleSetStarMap(CastleStarMask mask) {
    auto display = makeNode<Layout>("BattleSetStarMap");
    const int stars = shownStars(mask);
    display->play(stillTimeline(stars));
    if (stars == 1 || stars == 2) display->node("spriteBreak").setVisible(mask & star::hitPoints);
    if (stars == 2) display->node("spriteHp").setVisible(mask & star::score);

    const bool all = stars == mostStars;
    constexpr const char* sides[] = {"left", "center", "right"};
    for (int i = 0; i < stars; ++i) {
        // Three stars share one sheet, while fewer use one per side: two stars load
        // map_star_left.plist and map_star_center.plist, and their last frame number is 23 instead
        // of 22.
        const std::string sheet = all ? "map_star.plist" : format("map_star_%s.plist", sides[i]);
        const FrameAnimationPtr shine = GetCacheAnimation(sheet, format("map_star_%s_", sides[i]), all ? 22 : 23);
        shine->delay = 1.0 / 23;
        display->node(format("sprite%s", sides[i])).run(act::sequence({act::delay(0.14), act::animate(*shine)}));
    }
    return display;
}

}  // namespace kiv
