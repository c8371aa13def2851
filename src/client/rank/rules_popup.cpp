#include "client/rank/rank.h"
#include "client/screen.h"
#include "client/widgets/request_guard.h"

namespace kiv {
namespace {

constexpr double outsideCloseDelay = 0.2;

/// The fixed rules of the rankings. A touch outside its panel, or Close, puts it away.
class RankRules final : public Dialog {
public:
    RankRules() : Dialog("PlayerRankRRule") {
        constexpr LanguageId lines[] = {5314, 5314, 5314, 5315, 5316, 5619, 5317};
        for (int i = 0; i < std::ssize(lines); ++i) label(format("labelTip%d", i + 1)).setText(language(lines[i]));
        reflow();
        // Close still works while a touch outside is on its way to closing; the timers of that die with the popup,
        // and the bounce of the touch itself reaches nothing.
        onTouchOutside(
            [this] {
                director().endPress(doubleTapSeconds);
                after(outsideCloseDelay, [this] {
                    dispatch(event::show3D);
                    dismissAtOnce();
                });
            },
            "nodeValid");
        bind("pressedRuleClose", [this] {
            dispatch(event::show3D);
            playSound("UI_close");
            dismissAtOnce();
        });
    }
};

}  // namespace

NodePtr CreatePlayerRankRRule() { return makeNode<RankRules>(); }

}  // namespace kiv
