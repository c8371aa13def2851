#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "client/screen.h"
#include "engine/scene/camera.h"
#include "support/game.h"

namespace kiv {

/// One figure that a screen states: a node, one of its properties and the value it must have.
struct Figure {
    const char* node;
    const char* property;
    double value;
};

/// Reads a figure of a node. "child.", "part." or "model." reads it of the node's first child, the piece that a holder
/// holds, and "grandchild." of that one's first child; "row." reads it of the node's parent.
inline double readFigure(const Node& node, std::string_view property) {
    if (property.starts_with("grandchild.")) return readFigure(node, "child.child." + std::string(property.substr(11)));
    for (const std::string_view child : {"child.", "part.", "model."}) {
        if (property.starts_with(child)) return readFigure(*node.children().at(0), property.substr(child.size()));
    }
    if (property.starts_with("row.")) return readFigure(*node.parent(), property.substr(4));
    if (property == "x") return node.position3D().x;
    if (property == "y") return node.position3D().y;
    if (property == "depth") return node.position3D().z;
    if (property == "width") return node.size().width;
    if (property == "height") return node.size().height;
    if (property == "anchorX") return node.anchor().x;
    if (property == "anchorY") return node.anchor().y;
    if (property == "scale") return node.scale();
    if (property == "rotation") return node.rotation();
    if (property == "turnX") return node.rotation3D().x;
    if (property == "turnY") return node.rotation3D().y;
    if (property == "z") return node.zOrder();
    if (property == "globalZ") return node.globalZ();
    if (property == "tag") return node.tag();
    if (property == "visible") return node.visible() ? 1 : 0;
    if (property == "opacity") return node.opacity();
    if (property == "cameraMask") return node.cameraMask();
    if (property == "outline") return dynamic_cast<const Label&>(node).style().outline;
    if (property == "camera") {
        for (int flag = 1; flag <= 8; ++flag) {
            if (node.cameraMask() == userCameraMask(flag)) return flag;
        }
        return 0;
    }
    ADD_FAILURE() << "no property " << property;
    return NAN;
}

/// "Layout/outlet" finds an outlet whether it is shown or not; a bare name, what is shown.
inline Node& findFigureNode(Game& game, std::string_view name) {
    const auto slash = name.find('/');
    if (slash == std::string_view::npos) return game.node(name);
    return game.layout(name.substr(0, slash)).node(name.substr(slash + 1));
}

inline void checkFigures(Game& game, std::string_view where, std::initializer_list<Figure> figures) {
    for (const Figure& figure : figures) {
        EXPECT_NEAR(readFigure(findFigureNode(game, figure.node), figure.property), figure.value, 0.01)
            << where << ": " << figure.node << " " << figure.property;
    }
}

/// The same for the outlets of one loaded layout.
inline void checkFigures(const Layout& layout, std::string_view where, std::initializer_list<Figure> figures) {
    for (const Figure& figure : figures) {
        EXPECT_NEAR(readFigure(layout.node(figure.node), figure.property), figure.value, 0.01)
            << where << ": " << figure.node << " " << figure.property;
    }
}

}  // namespace kiv
