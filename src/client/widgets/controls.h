#pragma once

#include <functional>
#include <string_view>
#include <vector>

/// Counters and tabs.
namespace kiv {

class Button;
class Layout;
class Node;

/// Makes `area` step a count: every 0.1 s while it is held and once more on release, but not on a cancelled touch.
void addHoldToRepeat(Node& area, std::function<void()> step);
/// The shops' more careful counter: one step for a press shorter than half a second, and only then ten a second.
/// Dragging off the button stops the steps. A short press calls `shortPress` instead, when there is one.
void stepWhileHeld(Button& button, std::function<void()> step, std::function<void()> shortPress = {});

/// Disables, lights and raises the button of one tab, counted from 1, and puts the others at rest. A number beyond
/// the row selects none.
void selectTab(const Layout& bar, const std::vector<std::string_view>& buttons, int tab, int raisedZ = 2,
               int restZ = 1);

}  // namespace kiv
