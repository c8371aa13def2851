/*
 * Turns held touches into repeated steps and lights one tab of a row. Both hold helpers keep their
 * timer in shared state, because the copied callbacks must start and cancel the same one.
 */
#include "client/widgets/controls.h"

#include "engine/engine.h"

namespace kiv {
namespace {

constexpr double tickSeconds = 0.1;
constexpr int ticksBeforeRepeat = 5;

struct Hold {
    Ticket timer;
    int ticks = 0;
};

}  // namespace

void addHoldToRepeat(Node& area, std::function<void()> step) {
    const auto timer = std::make_shared<Ticket>();
    const auto release = [timer] { timer->cancel(); };

    TouchListener listener;
    listener.began = [&area, timer, release, step](const Touch& touch) {
        if (!area.hit(touch.position)) return Claim::Pass;
        // Ends a timer left from an earlier touch before its ticket is replaced.
        release();
        *timer = area.every(tickSeconds, step);
        return Claim::Swallow;
    };
    listener.ended = [release, step](const Touch&) {
        release();
        step();
    };
    listener.cancelled = [release](const Touch&) { release(); };
    area.onTouch(std::move(listener));
}

void stepWhileHeld(Button& button, std::function<void()> step, std::function<void()> shortPress) {
    if (!shortPress) shortPress = step;
    button.onEvent([&button, step, shortPress, hold = std::make_shared<Hold>()](ControlEvent event) {
        if (event == ControlEvent::DragInside) return;
        // Every event but DragInside ends the repeat, so leaving the button stops it as well as
        // letting go.
        hold->timer.cancel();
        if (event == ControlEvent::Down) {
            hold->ticks = 0;
            hold->timer = button.every(tickSeconds, [step, hold] {
                // The first five ticks only count; the sixth, after about 0.6 s, is the first to
                // step. After ten ticks there have been five steps, and the release adds none.
                if (++hold->ticks > ticksBeforeRepeat) step();
            });
        } else if (event == ControlEvent::UpInside && hold->ticks <= ticksBeforeRepeat) {
            shortPress();
        }
    });
}

void selectTab(const Layout& bar, const std::vector<std::string_view>& buttons, int tab, int raisedZ, int restZ) {
    int number = 0;
    for (const std::string_view outlet : buttons) {
        // Counting starts at 1, so tab 0 leaves every button at rest.
        const bool chosen = ++number == tab;
        Button& button = bar.button(outlet);
        button.setEnabled(!chosen);
        button.setSelected(chosen);
        button.setZOrder(chosen ? raisedZ : restZ);
    }
}

}  // namespace kiv
