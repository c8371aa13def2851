#pragma once

namespace kiv {

class Layout;

/// Sets up the map page's double and versus buttons: their locks, their open-now badges and their presses.
void addTimedModes(Layout& page);

}  // namespace kiv
