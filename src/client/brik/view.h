#pragma once

#include "engine/layout/layout.h"

namespace kiv::app {

enum class Placing { Centred, AsLaidOut };

/// Builds a module's view from its constructor's arguments: in the middle of the canvas, or where its layout puts it.
template <class View, class... Args>
std::unique_ptr<View> view(Placing placing, Args&&... args) {
    auto built = makeNode<View>(std::forward<Args>(args)...);
    if (placing == Placing::Centred) {
        built->setAnchor({0.5, 0.5});
        built->setPosition(canvasCenter);
    }
    return built;
}

}  // namespace kiv::app
