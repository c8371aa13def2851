/*
 * Runs a toggle whose open or closed state and last choice share one global value, reached through
 * the member pointer in DropDownKind.
 */
#include "client/widgets/drop_down.h"

#include "client/screen.h"

namespace kiv {

DropDown::DropDown(DropDownKind kind) : Layout(kind.layout), kind_(std::move(kind)) {
    play(kind_.looks[0]);
    bind(kind_.toggle, [this] {
        int& state = globals.*kind_.state;
        if (state == kind_.open) return close(kind_.closed);
        // With closed at 10, open at 17 and opensFromAnyState false, a state of 4 lies outside the
        // range and the press does nothing.
        if (!kind_.opensFromAnyState && (state < kind_.closed || state > kind_.open)) return;
        play(kind_.looks[1]);
        state = kind_.open;
        playSound("UI_click_pop");
    });
    for (const DropDownChoice& choice : kind_.choices) {
        bind(choice.press, [this, choice] {
            // Stores the value before the event is dispatched, so that listeners read the new
            // choice from the global.
            close(choice.value);
            if (kind_.captionOutlet && choice.caption) label(kind_.captionOutlet).setText(language(choice.caption));
            dispatch(kind_.chosen);
        });
    }
    if (Node* list = find("nodeChoices")) {
        list->onTouch(
            {.began = [list](const Touch& touch) { return list->hit(touch.position) ? Claim::Swallow : Claim::Pass; }});
    }
}

void DropDown::close(int value) {
    play(kind_.looks[2]);
    globals.*kind_.state = value;
    playSound("UI_close");
}

}  // namespace kiv
