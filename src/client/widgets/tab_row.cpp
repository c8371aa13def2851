/*
 * Counts the buttons from 1 and sets the state of each one, so no earlier choice survives; tab 0
 * also selects none.
 */
#include "client/widgets/tab_row.h"

#include "engine/engine.h"

namespace kiv {

void selectTab(const Layout& bar, const std::vector<std::string_view>& buttons, int tab, int raisedZ) {
    int number = 0;
    for (const std::string_view outlet : buttons) {
        const bool chosen = ++number == tab;
        Button& button = bar.button(outlet);
        button.setEnabled(!chosen);
        button.setSelected(chosen);
        button.setZOrder(chosen ? raisedZ : 1);
    }
}

}  // namespace kiv
