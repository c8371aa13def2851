#pragma once

// The parsed form of a layout, with its theme applied.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/text_style.h"
#include "engine/scene/node.h"

namespace kiv {

class Layout;

/// A width, a height or a place: a share of the parent plus some points.
struct Length {
    float share = 0;
    float points = 0;
    /// Shares what the other children of a row or column leave.
    bool fills = false;

    float of(float parent) const { return parent * share + points; }
};

struct Padding {
    float top = 0, right = 0, bottom = 0, left = 0;
};

struct Element {
    enum class Flow { Free, Row, Column, Grid };
    enum class Side { Start, Center, End, Between };
    /// How its node takes a size.
    enum class Body { Box, Point, Text, Scroller, Own };

    /// Makes the node, unless it is the root.
    std::function<NodePtr()> make;
    /// Of an include: the layout that it holds.
    std::string included;
    /// What the attributes set.
    std::vector<std::function<void(Node&, Layout&)>> settings;
    std::vector<std::string> outlets;
    std::string name;
    /// The outlet of a button's caption.
    std::string titleOutlet;
    int tag = noTag;
    int z = 0;
    std::optional<unsigned> cameraMask;

    Body body = Body::Box;
    std::optional<Length> width, height, x, y;
    /// The side of the parent that it lies on, as shares.
    std::optional<Vec2> at;
    std::optional<Vec2> anchor;
    float inset = 0;
    bool collapses = false;
    bool fillsColumn = false;
    bool fillsRow = false;
    /// For a label: its height in lines, 0 for as many as it needs.
    int lines = 1;

    Flow flow = Flow::Free;
    Side align = Side::Center;
    Side justify = Side::Start;
    float gap = 0;
    int columns = 1;
    Padding padding;
    std::vector<Element> children;
};

struct Timeline {
    struct Step {
        /// Null for a callback. Otherwise it brings a target, laid out at `home`, to a share of the step.
        std::function<void(Node& target, Vec2 home, float share)> apply;
        /// An outlet, a name, or the callback.
        std::string target;
        double at = 0;
        double seconds = 0;
    };

    std::string name;
    /// In the order of their starts.
    std::vector<Step> steps;
    double length = 0;
    std::string next;
    bool autoplays = false;
};

struct Blueprint {
    std::string name;
    Element root;
    std::vector<Timeline> timelines;
};

/// An element with the node that was made of it.
struct Placed {
    const Element* element = nullptr;
    Handle<Node> node;
    Size size;
    /// Where it was laid out.
    Vec2 home;
    std::vector<Placed> children;
};

/// Gives a root, and all that is in it, its size and place.
void settleLayout(Placed& root);

}  // namespace kiv
