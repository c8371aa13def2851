#pragma once

// Reads the running scene as a player sees it.

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace kiv::survey {

/// What is shown, from the front-most screen backward and in drawing order within each.
std::vector<Node*> shownNodes();
/// What a driver's NAME stands for. With `loosely`, a text need only hold it.
std::vector<Node*> matches(std::string_view name, bool loosely = false);
/// The enabled controls that no dialog covers.
std::vector<Control*> liveControls();
/// The layouts that fill the canvas, front-most first.
std::vector<std::string> screens();

/// A label's or rich text's own text; empty for other nodes.
std::string ownText(const Node& node);
std::string allText(const Node& node);
/// "Layout/outlet"
std::string describe(const Node& node);
std::string tree();

/// Texts that overflow their boxes, and controls that lie outside the canvas and in no list.
std::vector<std::string> flaws();

template <class T>
T* enclosing(const Node& node) {
    for (Node* above = node.parent(); above; above = above->parent()) {
        if (auto* fitting = dynamic_cast<T*>(above)) return fitting;
    }
    return nullptr;
}

}  // namespace kiv::survey
