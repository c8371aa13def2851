#pragma once

#include <functional>

namespace kiv {

class Button;

/// Makes a + or - button step once when it is released within half a second, and ten times a second when it is held
/// for longer. Dragging off it stops the steps.
void stepWhileHeld(Button& button, std::function<void()> step);

}  // namespace kiv
