/*
 * Lets a button step once on a short press and repeatedly while held, with a tick count shared
 * between the timer and the event handler.
 */
#include "client/widgets/count_button.h"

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

void stepWhileHeld(Button& button, std::function<void()> step) {
    button.onEvent([&button, step, hold = std::make_shared<Hold>()](ControlEvent event) {
        if (event == ControlEvent::DragInside) return;
        hold->timer.cancel();
        if (event == ControlEvent::Down) {
            hold->ticks = 0;
            hold->timer = button.every(tickSeconds, [step, hold] {
                // Ticks one to five only count, and the sixth is the first to step. A release
                // after that adds no further step.
                if (++hold->ticks > ticksBeforeRepeat) step();
            });
        } else if (event == ControlEvent::UpInside && hold->ticks <= ticksBeforeRepeat) {
            step();
        }
    });
}

}  // namespace kiv
