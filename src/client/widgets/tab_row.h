#pragma once

#include <string_view>
#include <vector>

namespace kiv {

class Layout;

/// Disables, lights and raises the button of one tab, counted from 1, and puts the others at rest. A number beyond
/// the row selects none.
void selectTab(const Layout& bar, const std::vector<std::string_view>& buttons, int tab, int raisedZ = 2);

}  // namespace kiv
