#pragma once

#include "client/home/tab_buttons.h"

namespace kiv {

/// The bar that entered the scene last; null once it has left.
Layout* liveTabBar();
/// Gives a look to one button of that bar, if there is such a bar and such a tab.
void showTabLook(MainTab tab, TabLook look);

}  // namespace kiv
