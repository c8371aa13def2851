/*
 * Builds the scene tree and carries nodes through joining, running in and leaving it. Adding a
 * child links it in drawing order and, under a running parent, enters its whole branch; removal
 * marks the branch, exits it and only then hands ownership to the director. Places, clips and hit
 * tests are worked out afresh from the ancestors on every call. Timers, actions and listeners sit
 * in a separate block that a node gets on first need, and the director is woken for timed work
 * only while the node runs.
 */
#include "engine/scene/node.h"

#include "engine/base/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/director.h"

namespace kiv {
namespace {

int nodesAlive = 0;

/// Handlers may add to the list that they are in.
void callEach(const std::vector<std::function<void()>>& handlers) {
    // The count is taken first, so a handler added during the loop waits for the next round. Each
    // handler is copied because an addition may reallocate the vector under the one being run.
    for (std::size_t i = 0, count = handlers.size(); i < count; ++i) std::function<void()>(handlers.at(i))();
}

}  // namespace

void throwEmptyHandle() { throw Error("A node was used after it had gone"); }

Node::Node() { ++nodesAlive; }

Node::~Node() {
    // Handles share this cell, so clearing it tells them all that the node has gone.
    if (link_) *link_ = nullptr;
    --nodesAlive;
}

int Node::alive() { return nodesAlive; }

const std::shared_ptr<Node*>& Node::link() const {
    if (!link_) link_ = std::make_shared<Node*>(const_cast<Node*>(this));
    return link_;
}

Node::Behaviour& Node::behaviour() {
    if (!behaviour_) behaviour_ = std::make_unique<Behaviour>();
    return *behaviour_;
}

Node& Node::adopt(NodePtr child, int zOrder, int tag) {
    if (!child) throw Error(format("Nothing was given to add to \"%s\"", name_));
    Node& added = *child;
    // Zero and noTag mean "keep what the child has", so a z-order or tag set before adding
    // survives the defaults.
    if (zOrder != 0) added.zOrder_ = zOrder;
    if (tag != noTag) added.tag_ = tag;
    insertChild(std::move(child));
    // Linking comes first so that enter handlers can already reach the parent. A child of a
    // removed node is marked too, which makes `enter` refuse it.
    if (removed_) added.markRemoved();
    if (running_) added.enter();
    return added;
}

void Node::insertChild(NodePtr child) {
    child->parent_ = this;
    // Relies on the list being sorted, and goes after equals: a new 0 among 0, 0, 1 lands at index
    // 2.
    const auto place =
        std::ranges::upper_bound(children_, child->zOrder_, {}, [](const NodePtr& n) { return n->zOrder_; });
    children_.insert(place, std::move(child));
}

NodePtr Node::releaseChild(Node& child) {
    // The child must be in this node's list, as the result is dereferenced without a test.
    const auto found = std::ranges::find(children_, &child, &NodePtr::get);
    NodePtr released = std::move(*found);
    children_.erase(found);
    child.parent_ = nullptr;
    return released;
}

void Node::remove() {
    if (!parent_ || removed_) return;
    // Marking before `exit` makes handles read empty and a second `remove` from an exit handler
    // return at once.
    markRemoved();
    exit();
    director().bury(parent_->releaseChild(*this));
}

void Node::removeChildren() {
    // Walks a copy, since each removal erases from the real list.
    for (Node* child : children()) child->remove();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->remove();
}

NodePtr Node::detach() {
    // Exit handlers may remove the node themselves, so the parent is tested again afterwards.
    // Nothing is marked removed, which lets the node be added again.
    if (parent_) exit();
    if (!parent_) throw Error(format("\"%s\" has no parent to be taken from", name_));
    return parent_->releaseChild(*this);
}

void Node::markRemoved() {
    removed_ = true;
    for (const NodePtr& child : children_) child->markRemoved();
}

void Node::enter() {
    if (running_ || removed_) return;
    running_ = true;
    if (behaviour_) {
        // Timed work started while the node was off the scene woke nobody, so it is done here.
        if (!behaviour_->timed.empty()) director().wake(*this);
        callEach(behaviour_->onEnter);
    }
    for (Node* child : children()) {
        // A handler may have taken this node off the scene or moved the child. Children added by a
        // handler have entered already and return at once.
        if (running_ && child->parent_ == this) child->enter();
    }
}

void Node::exit() {
    // Clearing the flag first makes a repeated call harmless and lets exit handlers see the node
    // as not running.
    if (!std::exchange(running_, false)) return;
    for (Node* child : children()) child->exit();
    if (behaviour_) callEach(behaviour_->onExit);
}

Scene* Node::scene() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    // Gives null when the topmost node is not a Scene, as in a branch not yet added.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> list;
    list.reserve(children_.size());
    for (const NodePtr& child : children_) list.push_back(child.get());
    return list;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name);
    return found == children_.end() ? nullptr : found->get();
}

int Node::siblingsAbove() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    // For the first of three siblings this is 3 - 0 - 1 = 2.
    return static_cast<int>(siblings.end() - std::ranges::find(siblings, this, &NodePtr::get)) - 1;
}

bool Node::isInside(const Node& ancestor) const {
    return parent_ && (parent_ == &ancestor || parent_->isInside(ancestor));
}

void Node::setZOrder(int zOrder) {
    if (std::exchange(zOrder_, zOrder) == zOrder) return;
    // The node moves without `exit` or `enter`, so no handlers run and its timers go on. It lands
    // after siblings of the same z-order.
    if (Node* parent = parent_) parent->insertChild(parent->releaseChild(*this));
}

bool Node::shown() const { return visible_ && (!parent_ || parent_->shown()); }

void Node::setCameraMask(unsigned mask) {
    cameraMask_ = mask;
    for (const NodePtr& child : children_) child->setCameraMask(mask);
}

Transform Node::transform() const {
    Transform result = rotation_ == Vec3{} ? Transform{} : Transform::turned(rotation_);
    result.xAxis = result.xAxis * scale_.x;
    result.yAxis = result.yAxis * scale_.y;
    result.zAxis = result.zAxis * scale_.z;
    // Moves the origin so that the anchor falls on the position: size 100 by 40, anchor (0.5,
    // 0.5), scale 2 and position (200, 100) without rotation give the origin (100, 60).
    result.origin = position_ - result.xAxis * (anchor_.x * size_.width) - result.yAxis * (anchor_.y * size_.height);
    return result;
}

Transform Node::sceneTransform() const { return parent_ ? parent_->sceneTransform() * transform() : transform(); }

Rect Node::sceneClip() const {
    Rect clip = Rect::of(canvasSize);
    // Starts at the parent because a node's own clipping concerns only its descendants.
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->clips_) clip = clip.intersection(above->sceneBox());
    }
    return clip;
}

bool Node::hit(Vec2 point) const {
    return !size_.empty() && shown() && Rect::of(size_).contains(fromScene(point)) && sceneClip().contains(point);
}

Ticket Node::run(Action action) {
    Ticket ticket;
    TimedEntry& entry = enrol(behaviour().timed, ticket);
    entry.isAction = true;
    entry.startFrame = director().frameCount();
    // The action starts at its first step, not here, so it meets the node as it is by then. The
    // closure keeps the elapsed time between steps.
    entry.advance = [this, action = std::move(action), run = Action::Run(), elapsed = 0.0](double seconds) mutable {
        if (!run) run = action.start(*this);
        // The nudge lets sixty sixtieths make a second.
        elapsed += seconds > 0 ? seconds + 1e-8 : 0;
        // Capped so that the last step gets exactly the full length: at 1.01 of a one-second
        // action it runs with 1 and returns false.
        run(std::min(elapsed, action.seconds()));
        return elapsed < action.seconds();
    };
    if (running_) director().wake(*this);
    return ticket;
}

void Node::stopActions() {
    if (!behaviour_) return;
    // Entries are switched off rather than erased, so an action may call this from its own step;
    // timers keep their state.
    for (const auto& entry : behaviour_->timed) entry->active &= !entry->isAction;
}

bool Node::hasActions() const {
    return behaviour_ && std::ranges::any_of(behaviour_->timed, [](const auto& e) { return e->isAction && e->active; });
}

Ticket Node::after(double seconds, std::function<void()> work) {
    if (running_) director().wake(*this);
    return startTimer(behaviour().timed, seconds, false, std::move(work));
}

Ticket Node::every(double seconds, std::function<void()> work) {
    if (running_) director().wake(*this);
    return startTimer(behaviour().timed, seconds, true, std::move(work));
}

Ticket Node::everyFrame(std::function<void()> work) { return every(0, std::move(work)); }

Ticket Node::listen(std::string_view event, std::function<void()> handler) {
    // The wrapper needs an Event, which selects the other overload instead of this one again.
    return listen(event, [handler = std::move(handler)](const Event&) { handler(); });
}

Ticket Node::listen(std::string_view event, std::function<void(const Event&)> handler) {
    // `behaviour()` creates the block if it is missing, so `behaviour_` can be used directly
    // below.
    dropEnded(behaviour().events);
    Ticket ticket;
    EventEntry& entry = enrol(behaviour_->events, ticket);
    entry.event = event;
    entry.handler = std::move(handler);
    return ticket;
}

Ticket Node::onTouch(TouchListener listener) {
    dropEnded(behaviour().touches);
    Ticket ticket;
    enrol(behaviour_->touches, ticket).listener = std::move(listener);
    return ticket;
}

Ticket Node::swallowTouches() {
    // Neither callback tests the position, so touches outside the node's box are kept as well.
    return onTouch({.began = [](const Touch&) { return Claim::Swallow; }, .wheel = [](Vec2, Vec2) { return true; }});
}

bool Node::takesTouches() const {
    return behaviour_ && std::ranges::any_of(behaviour_->touches, [](const auto& entry) { return entry->active; });
}

// There is no ticket: a handler stays for the node's life. One added while the node is running
// waits for the next entry.
void Node::onEnter(std::function<void()> handler) { behaviour().onEnter.push_back(std::move(handler)); }
void Node::onExit(std::function<void()> handler) { behaviour().onExit.push_back(std::move(handler)); }

}  // namespace kiv
