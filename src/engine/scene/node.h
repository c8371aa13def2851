#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ticket.h"
#include "engine/scene/action.h"
#include "engine/scene/input.h"

namespace kiv {

class Canvas;
class Node;
class Scene;
struct DrawState;

using NodePtr = std::unique_ptr<Node>;
using ScenePtr = std::unique_ptr<Scene>;

template <class T, class... Args>
std::unique_ptr<T> makeNode(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

inline constexpr int noTag = -1;
inline constexpr unsigned defaultCameraMask = 1;

/// A thing in the scene. Its box runs from (0, 0) to its size in its own space, where its children are placed; its
/// position says where its anchor lies in the parent's space.
///
/// A parent owns its children. Listeners, timers and actions belong to the node, work only while it is on the
/// running scene, and end with it.
class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree.

    /// Siblings draw by z-order, negative behind the parent, then by arrival. The child must not be null.
    template <class T>
    T& add(std::unique_ptr<T> child, int zOrder = 0, int tag = noTag) {
        return static_cast<T&>(adopt(std::move(child), zOrder, tag));
    }
    template <class T, class... Args>
    T& emplace(Args&&... args) {
        return add(makeNode<T>(std::forward<Args>(args)...));
    }
    /// Empties the node and adds the child.
    template <class T>
    T& setChild(std::unique_ptr<T> child, int zOrder = 0, int tag = noTag) {
        removeChildren();
        return add(std::move(child), zOrder, tag);
    }
    /// Leaves the scene now and is destroyed at the end of the frame. Removing twice does nothing.
    void remove();
    void removeChildren();
    void removeChildByTag(int tag);
    /// Takes the node from its parent alive, to be added elsewhere.
    NodePtr detach();

    Node* parent() const { return parent_; }
    /// The scene that the node is part of, running or not.
    Scene* scene() const;
    /// The direct children, in drawing order.
    std::vector<Node*> children() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    /// Lets a clipping node's sides that reach the canvas's edge reach on to the window's, so that a wider window
    /// shows more of what it holds. Touches stay on the canvas.
    void setClipBleeding(bool bleeds) { clipBleeds_ = bleeds; }
    /// How many siblings are drawn after this node.
    int siblingsAbove() const;
    bool isInside(const Node& ancestor) const;
    bool running() const { return running_; }
    /// It, or something above it, has been removed.
    bool removed() const { return removed_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// An outlet's node is named after the outlet.
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }
    int zOrder() const { return zOrder_; }
    void setZOrder(int zOrder);
    /// Overrides the tree's order within a camera, for this node and the descendants that have none of their own.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float order) { globalZ_ = order; }
    /// Drawn after its parent's later siblings rather than with its parent, as a bone's attachment is drawn after
    /// every figure that stands beside its own: solid figures hide one another only with nothing flat between them.
    bool drawnAfterParent() const { return afterParent_; }
    void setDrawnAfterParent(bool after) { afterParent_ = after; }

    // Place and look.

    Vec2 position() const { return {position_.x, position_.y}; }
    void setPosition(Vec2 position) { position_ = {position.x, position.y, position_.z}; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec3 position3D() const { return position_; }
    void setPosition3D(Vec3 position) { position_ = position; }
    Size size() const { return size_; }
    virtual void setSize(Size size) { size_ = size; }
    /// As shares of the size: (0, 0) for a plain node, the centre for sprites, labels and controls.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    float scale() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y, scale_.z}; }
    /// Clockwise degrees.
    float rotation() const { return rotation_.z; }
    void setRotation(float degrees) { rotation_.z = degrees; }
    Vec3 rotation3D() const { return rotation_; }
    void setRotation3D(Vec3 degrees) { rotation_ = degrees; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// Visible, and so is everything above it.
    bool shown() const;
    /// 0 to 255. It reaches the descendants only after `setCascadeOpacity`, and 3D models always.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity) { color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255)); }
    bool cascadesOpacity() const { return cascade_; }
    void setCascadeOpacity(bool cascade) { cascade_ = cascade; }
    /// A label's text colour; for a sprite or model, a tint. It leaves the opacity alone.
    Color color() const { return {color_.r, color_.g, color_.b}; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    /// Draws the node and its descendants without colour.
    bool grey() const { return grey_; }
    void setGrey(bool grey) { grey_ = grey; }
    /// Which cameras draw the node. It reaches the children that the node has now.
    unsigned cameraMask() const { return cameraMask_; }
    void setCameraMask(unsigned mask);

    Transform transform() const;
    Transform sceneTransform() const;
    Vec2 toScene(Vec2 local) const { return sceneTransform().flat(local); }
    Vec2 fromScene(Vec2 point) const { return sceneTransform().unflat(point); }
    /// The node's box in scene coordinates, scale included, hidden or not.
    Rect sceneBox() const { return sceneTransform().bounds(Rect::of(size_)); }
    /// What the lists and clips around the node leave of the canvas.
    Rect sceneClip() const;
    /// The node is shown and the point lies on a part of its box that is not clipped away.
    bool hit(Vec2 point) const;

    // Behaviour.

    Ticket run(Action action);
    void stopActions();
    bool hasActions() const;
    /// Once, after a delay.
    Ticket after(double seconds, std::function<void()> work);
    /// First after one interval, and at most once a frame.
    Ticket every(double seconds, std::function<void()> work);
    Ticket everyFrame(std::function<void()> work);

    Ticket listen(std::string_view event, std::function<void()> handler);
    Ticket listen(std::string_view event, std::function<void(const Event&)> handler);
    /// Touches go top-most first: a node's descendants before the node, and its later listeners before its earlier.
    Ticket onTouch(TouchListener listener);
    /// Keeps every touch, and the mouse wheel, from what lies below this node.
    Ticket swallowTouches();
    bool takesTouches() const;
    /// Runs as the node comes onto the running scene, parents first; and as it leaves, children first.
    void onEnter(std::function<void()> handler);
    void onExit(std::function<void()> handler);

    /// How many nodes exist, for finding leaks.
    static int alive();

protected:
    /// The colour with the opacity.
    Color tint() const { return color_; }
    /// Draws the node itself, in its own space.
    virtual void draw(Canvas&) const {}
    /// Lets a node change how it and its descendants are drawn.
    virtual void adjust(DrawState&) const {}
    /// Cuts drawing and hits of the descendants to the node's box.
    void setClipping(bool clips) { clips_ = clips; }

private:
    template <class T>
    friend class Handle;
    friend class Director;
    friend class ScenePainter;
    struct Behaviour;

    Node& adopt(NodePtr child, int zOrder, int tag);
    void insertChild(NodePtr child);
    NodePtr releaseChild(Node& child);
    void enter();
    void exit();
    void markRemoved();
    Behaviour& behaviour();
    const std::shared_ptr<Node*>& link() const;

    Node* parent_ = nullptr;
    std::vector<NodePtr> children_;
    std::unique_ptr<Behaviour> behaviour_;
    mutable std::shared_ptr<Node*> link_;
    std::string name_;
    Vec3 position_;
    Vec3 rotation_;
    Vec3 scale_{1, 1, 1};
    Size size_;
    Vec2 anchor_;
    Color color_;
    int tag_ = noTag;
    int zOrder_ = 0;
    float globalZ_ = 0;
    unsigned cameraMask_ = defaultCameraMask;
    bool visible_ = true;
    bool running_ = false;
    bool removed_ = false;
    bool cascade_ = false;
    bool grey_ = false;
    bool clips_ = false;
    bool clipBleeds_ = false;
    bool afterParent_ = false;
};

[[noreturn]] void throwEmptyHandle();

/// A weak reference to a node. It reads as empty from the moment the node is removed; `->` still reaches a node
/// removed in this frame, and throws `Error` after that.
template <class T = Node>
class Handle {
public:
    Handle() = default;
    Handle(T& node) : link_(node.Node::link()) {}
    Handle(T* node) : link_(node ? node->Node::link() : nullptr) {}

    T* get() const { return *this ? static_cast<T*>(*link_) : nullptr; }
    explicit operator bool() const { return link_ && *link_ && !(*link_)->removed(); }
    T* operator->() const {
        if (!link_ || !*link_) throwEmptyHandle();
        return static_cast<T*>(*link_);
    }
    T& operator*() const { return *operator->(); }
    /// Removes the node if it is still there.
    void remove() const {
        if (*this) (*link_)->remove();
    }
    void reset() { link_.reset(); }

private:
    std::shared_ptr<Node*> link_;
};

/// The root of what is shown: a node the size of the canvas.
class Scene : public Node {
public:
    Scene() { Node::setSize(canvasSize); }
};

}  // namespace kiv
