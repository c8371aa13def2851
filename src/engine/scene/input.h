#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace kiv {

/// A named event; a few carry a text.
struct Event {
    std::string_view name;
    std::string text;
};

/// The one finger, in scene coordinates.
struct Touch {
    Vec2 position;
    Vec2 previous;
    Vec2 start;
    int moves = 0;

    Vec2 delta() const { return position - previous; }
};

/// A listener's answer as a touch begins.
enum class Claim {
    Pass,     ///< Not mine.
    Watch,    ///< Tell me the rest of it, and let those below see it too.
    Swallow,  ///< Tell me the rest of it, and nobody below.
};

/// Asked for every touch wherever it lands, on a hidden node too; `Node::hit` tests whether it is on the node.
struct TouchListener {
    /// Without one, the listener watches every touch.
    std::function<Claim(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    /// The mouse wheel, in points to scroll; true keeps it from those below.
    std::function<bool(Vec2 position, Vec2 distance)> wheel;
    /// Is asked even when one of the node's own descendants has swallowed the touch.
    bool seesDescendants = false;
};

enum class Key { Backspace, Return };

/// Whatever has the keyboard.
class TextTarget {
public:
    virtual void insertText(std::string_view text) = 0;
    virtual void pressKey(Key key) = 0;
    virtual void lostFocus() = 0;

protected:
    ~TextTarget() = default;
};

}  // namespace kiv
