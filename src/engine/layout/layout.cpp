/*
 * Builds a live node tree from a parsed blueprint, then runs its timelines and callbacks. The
 * constructor fetches the blueprint, and State::build walks its elements, making nodes and filling
 * a list of named entries that outlet lookups and timeline steps both search. Presses and timeline
 * callbacks meet in call, which looks the name up among the bindings. One timeline runs at a time:
 * play stops the former one, sets the first frame and starts a clock that calls advanceTimeline.
 */
#include "engine/layout/layout.h"

#include "engine/base/log.h"
#include "engine/layout/layout_library.h"
#include "engine/runtime.h"
#include "engine/scene/director.h"

namespace kiv {

struct Layout::State {
    // One name by which a node can be reached. An element yields an entry for each outlet, one for
    // its name and one for its title outlet, so a node may appear several times.
    struct Named {
        std::string_view name;
        // Null for a button's title, which has no Placed of its own; apply then takes the node's
        // present position as its home.
        const Placed* placed;
        Handle<Node> node;
        bool isOutlet;
    };
    /// A callback's two forms.
    struct Binding {
        std::function<void()> plain;
        std::function<void(Button&)> withSender;
    };

    // Settings run before the children exist. Entries go in parent first, so when two nodes share
    // an outlet name, outlet finds the earlier one in document order.
    void build(Placed& placed, const Element& element, Node& node, Layout& layout) {
        placed.element = &element;
        placed.node = node;
        node.setName(element.outlets.empty() ? element.name : element.outlets.front());
        // Without an anchor in the element, nodes are centred on 0.5, 0.5, except for the layout's
        // own node and elements whose body is Own, which keep the anchor they have.
        if (element.anchor || (&node != &layout && element.body != Element::Body::Own))
            node.setAnchor(element.anchor.value_or(Vec2(0.5, 0.5)));
        for (const auto& setting : element.settings) setting(node, layout);
        for (const std::string& outlet : element.outlets) named.push_back({outlet, &placed, node, true});
        if (!element.name.empty()) named.push_back({element.name, &placed, node, false});
        if (!element.titleOutlet.empty()) {
            // The cast is unchecked, so a title outlet may be set only on an element that makes a
            // Button.
            Label& title = static_cast<Button&>(node).title();
            title.setName(element.titleOutlet);
            named.push_back({element.titleOutlet, nullptr, title, true});
        }

        Node& parent = element.body == Element::Body::Scroller ? static_cast<ScrollView&>(node).container() : node;
        // Sized once, before any child is built: the named entries keep pointers to these objects,
        // and growing the vector later would move them.
        placed.children.resize(element.children.size());
        for (std::size_t i = 0; i < element.children.size(); ++i) {
            const Element& child = element.children[i];
            build(placed.children[i], child,
                  parent.add(child.make ? child.make() : makeNode<Node>(), child.z, child.tag), layout);
        }
    }

    /// Outer masks first, so that an inner one wins.
    static void applyCameraMasks(const Placed& placed) {
        if (placed.element->cameraMask) placed.node->setCameraMask(*placed.element->cameraMask);
        for (const Placed& child : placed.children) applyCameraMasks(child);
    }

    const Named* outlet(std::string_view name) const {
        const auto found =
            std::ranges::find_if(named, [name](const Named& entry) { return entry.isOutlet && entry.name == name; });
        return found == named.end() ? nullptr : &*found;
    }

    const Timeline& timeline(std::string_view name) const {
        const auto found = std::ranges::find(blueprint->timelines, name, &Timeline::name);
        if (found != blueprint->timelines.end()) return *found;
        throw Error(format("The layout \"%s\" has no timeline \"%s\"", blueprint->name, name));
    }

    // Matches outlets and plain names alike, so a step moves all nodes that share the target name.
    // Nodes removed meanwhile are passed over.
    void apply(const Timeline::Step& step, float share) const {
        for (const Named& entry : named) {
            if (entry.node && entry.name == step.target)
                step.apply(*entry.node, entry.placed ? entry.placed->home : entry.node->position(), share);
        }
    }

    // Keeps alive what the rest of the state points into: entry names, elements and the playing
    // timeline. Purging the library therefore does not disturb a layout that is already built.
    std::shared_ptr<const Blueprint> blueprint;
    Placed root;
    std::vector<Named> named;
    std::map<std::string, Binding, std::less<>> bindings;
    bool ignoresPresses = false;

    const Timeline* playing = nullptr;
    std::string lastTimeline;
    std::function<void()> finished;
    /// Which of the playing timeline's steps are over.
    std::vector<bool> done;
    double elapsed = 0;
    /// Counts the starts, so that a callback that starts another timeline is noticed.
    int starts = 0;
    Ticket clock;
};

Layout::Layout(std::string_view name) : state_(std::make_unique<State>()) {
    state_->blueprint = runtime().layouts().blueprint(name);
    const Element& root = state_->blueprint->root;
    state_->named.push_back({"root", &state_->root, *this, false});
    state_->build(state_->root, root, *this, *this);
    setTag(root.tag);
    setZOrder(root.z);
    setPosition({root.x ? root.x->of(canvasSize.width) : 0, root.y ? root.y->of(canvasSize.height) : 0});
    // Steps on "root" are given this as the resting position, so it is taken after setPosition and
    // before any timeline plays.
    state_->root.home = position();
    State::applyCameraMasks(state_->root);
    reflow();
    // If several timelines autoplay, each play stops the one before, so the last of them goes on
    // running.
    for (const Timeline& timeline : state_->blueprint->timelines) {
        if (timeline.autoplays) play(timeline.name);
    }
}

Layout::~Layout() = default;

const std::string& Layout::layoutName() const { return state_->blueprint->name; }

// Null if the outlet is missing or its node was removed on its own. Once the whole layout is
// removed, the handle's test is waived and its outlets can still be reached.
Node* Layout::find(std::string_view outlet) const {
    const State::Named* found = state_->outlet(outlet);
    return found && (found->node || removed()) ? &*found->node : nullptr;
}

std::vector<std::string_view> Layout::outlets() const {
    std::vector<std::string_view> names;
    for (const State::Named& entry : state_->named) {
        if (entry.isOutlet) names.push_back(entry.name);
    }
    return names;
}

// Tells three failures apart, in this order: no such outlet, a node that was removed, a node of
// another type. T decides the match; `kind` is only the word for the message.
template <class T>
T& Layout::outletAs(std::string_view outlet, const char* kind) const {
    const State::Named* found = state_->outlet(outlet);
    if (!found) throw Error(format("The layout \"%s\" has no outlet \"%s\"", layoutName(), outlet));
    if (!found->node && !removed())
        throw Error(format("The outlet \"%s\" of the layout \"%s\" has been removed", outlet, layoutName()));
    auto* fitting = dynamic_cast<T*>(&*found->node);
    if (!fitting) throw Error(format("The outlet \"%s\" of the layout \"%s\" is no %s", outlet, layoutName(), kind));
    return *fitting;
}

Node& Layout::node(std::string_view outlet) const { return outletAs<Node>(outlet, "Node"); }
Label& Layout::label(std::string_view outlet) const { return outletAs<Label>(outlet, "Label"); }
Sprite& Layout::sprite(std::string_view outlet) const { return outletAs<Sprite>(outlet, "Sprite"); }
Button& Layout::button(std::string_view outlet) const { return outletAs<Button>(outlet, "Button"); }
TapArea& Layout::tapArea(std::string_view outlet) const { return outletAs<TapArea>(outlet, "TapArea"); }
ProgressBar& Layout::bar(std::string_view outlet) const { return outletAs<ProgressBar>(outlet, "Bar"); }
Slider& Layout::slider(std::string_view outlet) const { return outletAs<Slider>(outlet, "Slider"); }
EditBox& Layout::editBox(std::string_view outlet) const { return outletAs<EditBox>(outlet, "EditBox"); }
ScrollView& Layout::scroll(std::string_view outlet) const { return outletAs<ScrollView>(outlet, "Scroll"); }
ListView& Layout::list(std::string_view outlet) const { return outletAs<ListView>(outlet, "List"); }
TableView& Layout::table(std::string_view outlet) const { return outletAs<TableView>(outlet, "Table"); }
Layout& Layout::nested(std::string_view outlet) const { return outletAs<Layout>(outlet, "Include"); }

// Assigning a whole new Binding clears the other form too, so a name has one handler, with or
// without a sender.
void Layout::bind(std::string_view callback, std::function<void()> handler) {
    state_->bindings[std::string(callback)] = {.plain = std::move(handler)};
}

void Layout::bind(std::string_view callback, std::function<void(Button&)> handler) {
    state_->bindings[std::string(callback)] = {.withSender = std::move(handler)};
}

void Layout::connect(Button& button, const std::string& callback) {
    button.setCallbackName(callback);
    // The handle makes a press do nothing once the layout is gone. The ignore flag is read at the
    // press, so it also covers controls connected before it was set.
    button.onPress([self = Handle<Layout>(*this), &button, callback] {
        if (self && !self->state_->ignoresPresses) self->call(callback, &button);
    });
}

void Layout::connect(TapArea& area, const std::string& callback) {
    area.setCallbackName(callback);
    area.tapped = [self = Handle<Layout>(*this), callback] {
        if (self && !self->state_->ignoresPresses) self->call(callback, nullptr);
    };
}

void Layout::ignorePresses(bool ignore) { state_->ignoresPresses = ignore; }

void Layout::call(const std::string& callback, Button* sender) {
    const auto found = state_->bindings.find(callback);
    // A copy, since the handler may bind the name anew.
    const State::Binding binding = found == state_->bindings.end() ? State::Binding() : found->second;
    if (binding.plain) return binding.plain();
    // Timelines and tap areas pass no sender, so a handler that wants one is not called for them
    // and the warning below is logged.
    if (binding.withSender && sender) return binding.withSender(*sender);
    logWarning("Nothing is bound to \"%s\" of the layout \"%s\"", callback, layoutName());
}

void Layout::play(std::string_view name, std::function<void()> finished) {
    State& s = *state_;
    // Looked up before anything is stopped, so an unknown name throws and leaves the running
    // timeline as it was.
    const Timeline& timeline = s.timeline(name);
    stopTimeline();
    s.playing = &timeline;
    s.lastTimeline = timeline.name;
    s.finished = std::move(finished);
    s.done.assign(timeline.steps.size(), false);
    s.elapsed = 0;
    // A tween that starts later waits on its first key, unless an earlier step says otherwise.
    for (std::size_t i = timeline.steps.size(); i-- > 0;) {
        // Going backwards applies the earliest step last: if a target has tweens at 1 s and 3 s,
        // it waits on the first key of the one at 1 s.
        if (timeline.steps[i].at > 0 && timeline.steps[i].seconds > 0) s.apply(timeline.steps[i], 0);
    }
    // Relies on steps sorted by start time, as advanceTimeline does, since both loops stop at the
    // first later step.
    for (std::size_t i = 0; i < timeline.steps.size() && timeline.steps[i].at <= 0; ++i) {
        const Timeline::Step& step = timeline.steps[i];
        // A callback at time 0 stays undone here and runs from advanceTimeline.
        if (!step.apply) continue;
        s.apply(step, step.seconds > 0 ? 0 : 1);
        s.done[i] = step.seconds <= 0;
    }
    s.clock = everyFrame([this] { advanceTimeline(); });
}

void Layout::advanceTimeline() {
    State& s = *state_;
    const Timeline& timeline = *s.playing;
    // stopTimeline changes this count and play goes through it. A difference after a callback
    // means that `done` and `playing` no longer belong to this timeline, so the loop must end at
    // once.
    const int start = s.starts;
    s.elapsed += director().deltaTime();
    // Frame times seldom add up exactly, so a step is due 0.0001 s early: one that ends at 0.75 is
    // over when elapsed is 0.74995.
    const double now = s.elapsed + 1e-4;
    for (std::size_t i = 0; i < timeline.steps.size() && timeline.steps[i].at <= now; ++i) {
        const Timeline::Step& step = timeline.steps[i];
        if (s.done[i]) continue;
        // A step at 0.5 lasting 0.25 gets a share of about 0.5 when elapsed is 0.625, and exactly
        // 1 on its last call. A step of no length is over as soon as it is due, so it never
        // reaches the division.
        s.done[i] = now >= step.at + step.seconds;
        step.apply ? s.apply(step, s.done[i] ? 1 : static_cast<float>((now - step.at) / step.seconds))
                   : call(step.target, nullptr);
        if (s.starts != start || !running()) return;
    }
    if (now < timeline.length) return;

    // Taken out first, because stopTimeline and play both overwrite it, and called last, so that a
    // timeline it starts is not stopped here. If there is a next timeline, that one has already
    // started by then.
    const auto finished = std::move(s.finished);
    timeline.next.empty() ? stopTimeline() : play(timeline.next);
    if (finished) finished();
}

// Drops the finished callback without calling it; only a timeline that reaches its length calls
// it. Nodes stay as the last step left them.
void Layout::stopTimeline() {
    state_->clock.cancel();
    state_->playing = nullptr;
    state_->finished = nullptr;
    ++state_->starts;
}

bool Layout::hasTimeline(std::string_view name) const {
    return std::ranges::count(state_->blueprint->timelines, name, &Timeline::name) > 0;
}

// Throws for a name that hasTimeline denies.
double Layout::timelineLength(std::string_view name) const { return state_->timeline(name).length; }
const std::string& Layout::lastTimeline() const { return state_->lastTimeline; }
void Layout::reflow() { settleLayout(state_->root); }

}  // namespace kiv
