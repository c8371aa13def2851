#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace kiv {

/// A page, dialog or widget with sample arguments. `open` starts from the profile's first screen (the veteran's home
/// page, or a new account's login) and may set knobs, tap, or call a creator.
struct ScreenSample {
    std::string name;
    std::function<void(Driver& game)> open;
    Profile profile = Profile::Veteran;
    /// How long to wait after `open` before the screen is looked at; short for what soon removes itself.
    double settleSeconds = 0.6;
};

/// Adds a folder's samples to the registry, as "folder/Name", by being defined.
struct ScreenSamples {
    ScreenSamples(const std::string& folder, std::initializer_list<ScreenSample> samples);
};

/// Sorted by name.
const std::vector<ScreenSample>& registeredScreens();
/// By its whole name, or by the part after the folder. Throws `Error` if there is none.
const ScreenSample& findScreen(std::string_view name);

/// Shows widgets on an empty page, centred and in rows.
void showWidget(NodePtr widget);
template <class... More>
void showWidgets(More... widgets) {
    (showWidget(std::move(widgets)), ...);
}

}  // namespace kiv
