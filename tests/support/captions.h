#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/layout/layout.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace kiv {

namespace detail {
inline void gatherCaptions(const Node& node, const std::unordered_set<const Node*>& places,
                           std::vector<std::string>& found) {
    for (const Node* child : node.children()) {
        if (!child->visible() || places.contains(child)) continue;
        // A control's caption names the control, and a widget within is a screen of its own.
        if (dynamic_cast<const Control*>(child) || dynamic_cast<const Layout*>(child)) continue;
        if (const auto* label = dynamic_cast<const Label*>(child); label && !label->text().empty()) {
            found.push_back(label->text());
        }
        gatherCaptions(*child, places, found);
    }
}
}  // namespace detail

/// The texts shown within `area` that the layout writes itself: outside its outlets, the places that code fills,
/// and outside its controls.
inline std::vector<std::string> captionsOfItsOwn(const Layout& layout, const Node& area) {
    std::unordered_set<const Node*> places;
    for (const std::string_view outlet : layout.outlets()) places.insert(layout.find(outlet));
    places.erase(&area);
    std::vector<std::string> found;
    detail::gatherCaptions(area, places, found);
    return found;
}
inline std::vector<std::string> captionsOfItsOwn(const Layout& layout) { return captionsOfItsOwn(layout, layout); }

}  // namespace kiv
