#pragma once

#include "client/frame/globals.h"
#include "engine/ui/label.h"

namespace kiv {

/// Fills the figures of a before-and-after row. A level that has reached its cap gives way to the maximum caption.
inline void showLevelChange(Label& before, Label& after, Label& maximum, int oldLevel, int newLevel, int cap) {
    before.setText(oldLevel);
    after.setText(newLevel);
    after.setVisible(newLevel < cap);
    maximum.setText(language(5501));
    maximum.setVisible(newLevel >= cap);
}

}  // namespace kiv
