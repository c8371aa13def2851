#pragma once

#include "client/modes/modes.h"
#include "client/modes/rank_strip.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {

/// The veteran on the map, with the tutorial's masks out of the way.
class ModeGame : public Game {
public:
    explicit ModeGame(std::initializer_list<std::string_view> knobs = {}) {
        set("guide off");
        for (const std::string_view knob : knobs) set(knob);
        page(raw(PageId::Map));
    }

    /// Taps, and waits out a transition.
    void press(std::string_view name) {
        EXPECT_TRUE(tap(name)) << name;
        wait(0.4);
    }

    /// The toast of a refusal, which its last line tells apart.
    bool refused(NoCompletedCode code) const {
        switch (code) {
            case NoCompletedCode::NoAttemptsToday: return shows(language(5066));
            case NoCompletedCode::BagFull: return shows(language(5114));
            case NoCompletedCode::OutsideOpeningTime: return shows(language(5203));
            case NoCompletedCode::WorldBossDefeated: return shows(language(5211));
            case NoCompletedCode::VersusClosed: return shows(language(5636));
            default: return false;
        }
    }

    bool bossShown(std::string_view popup, std::string_view holder = "bossModel") const {
        return layout(popup).node(holder).children().at(0)->visible();
    }

    static float cameraDepth() { return dynamic_cast<Camera&>(*globals.GameScene->childByTag(9007)).depth(); }
};

}  // namespace kiv
