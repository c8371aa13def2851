/*
 * Turns the `Timeline` children of a layout's root into lists of timed steps on named nodes. The
 * attributes of a step element become closures that take a node, its home position and a share of
 * progress, and one step is stored for each pair of target and closure. Elements are handled in
 * document order, because a timeline can build on one parsed before it. Attributes are read first
 * and `finish` is called last, since it refuses whatever was not asked for by then.
 */
#include "engine/layout/layout_library.h"
#include "engine/layout/text_library.h"
#include "engine/render/catalogue.h"
#include "engine/ui/controls.h"

namespace kiv {
namespace {

using Apply = std::function<void(Node&, Vec2 home, float share)>;

/// Does the work if the node is of the kind.
template <class T, class Work>
void as(Node& node, Work work) {
    if (auto* fitting = dynamic_cast<T*>(&node)) work(*fitting);
}

void addTweens(std::vector<Apply>& list, Attributes& attributes) {
    using Setter = void (*)(Node&, Vec2 home, float value);
    // Positions are offsets from the node's home, while the other values are absolute. The two
    // single-axis scales hand back the other axis as it stands, so both can run on one node.
    static constexpr std::pair<std::string_view, Setter> properties[]{
        {"x", [](Node& node, Vec2 home, float value) { node.setX(home.x + value); }},
        {"y", [](Node& node, Vec2 home, float value) { node.setY(home.y + value); }},
        {"scale", [](Node& node, Vec2, float value) { node.setScale(value); }},
        {"scaleX", [](Node& node, Vec2, float value) { node.setScale(value, node.scaleY()); }},
        {"scaleY", [](Node& node, Vec2, float value) { node.setScale(node.scale(), value); }},
        {"rotation", [](Node& node, Vec2, float value) { node.setRotation(value); }},
        {"percent",
         [](Node& node, Vec2, float value) { as<ProgressBar>(node, [=](auto& bar) { bar.setPercent(value); }); }},
        {"opacity", [](Node& node, Vec2, float value) {
             node.setCascadeOpacity(true);
             node.setOpacity(static_cast<int>(std::lround(value)));
         }}};
    // The words must keep the order of the `Ease` enumerators, as the index of the match is cast
    // to one: "out" is 2.
    const Ease curve = attributes
                           .choice<Ease>("ease", {"linear", "in", "out", "inOut", "backIn", "backOut", "bounceOut",
                                                  "elasticOut", "sineInOut"})
                           .value_or(Ease::Linear);
    for (const auto& [name, setter] : properties) {
        std::vector<float> keys = attributes.numbers(name);
        if (keys.empty()) continue;
        // With keys 0, 10, 0 there are two stretches. A share of 0.75 falls into the second, whose
        // ends are taken at 0.5 and 1, and the curve gets 1.5 - 1 = 0.5.
        list.push_back([keys = std::move(keys), set = setter, curve](Node& node, Vec2 home, float share) {
            // Each stretch between two keys is eased by itself.
            const float stretches = std::max(keys.size() - 1.0f, 1.0f);
            // A share of 1 would land one stretch too far, so it is held in the last one and eased
            // at 1 there. A single key counts as one stretch, which avoids dividing by zero.
            const float stretch = std::min(std::floor(share * stretches), stretches - 1);
            const float from = alongKeys(keys, stretch / stretches), to = alongKeys(keys, (stretch + 1) / stretches);
            set(node, home, std::lerp(from, to, ease(curve, share * stretches - stretch)));
        });
    }
}

void addSettings(std::vector<Apply>& list, Attributes& attributes) {
    // An attribute that is not set adds no step but still counts as asked for. The value is copied
    // into the closure, which outlives `attributes`.
    const auto add = [&list](const auto& value, auto set) {
        if (value) list.push_back([value = *value, set](Node& node, Vec2, float) { set(node, value); });
    };
    add(attributes.color("color"), [](Node& node, Color color) { node.setColor(color); });
    add(attributes.flag("grey"), [](Node& node, bool grey) { node.setGrey(grey); });
    add(attributes.flag("enabled"),
        [](Node& node, bool on) { as<Control>(node, [=](auto& own) { own.setEnabled(on); }); });
    add(attributes.flag("selected"),
        [](Node& node, bool on) { as<Button>(node, [=](auto& own) { own.setSelected(on); }); });
    add(attributes.text("picture"),
        [](Node& node, const std::string& name) { as<Sprite>(node, [&](auto& own) { own.setPicture(name); }); });
    // The text is resolved when the step is applied, not when it is parsed, so it follows the
    // language of that moment.
    add(attributes.text("text"), [](Node& node, const std::string& text) {
        as<Label>(node, [&](auto& own) { own.setText(resolveText(text)); });
        as<Button>(node, [&](auto& own) { own.setTitle(resolveText(text)); });
    });
}

class TimelineParser {
public:
    TimelineParser(const Theme& theme, const std::set<std::string>& targets) : theme_(theme), targets_(targets) {}

    /// A later timeline of the same name, a layout's own, takes the place of a component's.
    void add(const Markup& markup) {
        Attributes attributes(markup, theme_);
        Timeline timeline;
        if (const auto like = attributes.text("like")) {
            // Only timelines parsed so far are searched, so the one named must stand earlier in
            // the layout.
            const auto other = std::ranges::find(timelines, *like, &Timeline::name);
            if (other == timelines.end()) attributes.reject("like");
            timeline.steps = other->steps;
            timeline.length = other->length;
        }
        timeline.name = attributes.text("name").value_or("");
        for (const Markup& step : markup.children) addStep(timeline, step, "", 0);
        // Steps at the same time keep their order: those taken over through `like` first, then the
        // timeline's own as written.
        std::ranges::stable_sort(timeline.steps, {}, &Timeline::Step::at);
        for (const Timeline::Step& step : timeline.steps)
            timeline.length = std::max(timeline.length, step.at + step.seconds);
        // A written length wins even if it is shorter than the steps. Otherwise it is the latest
        // end, such as 1.5 for a step at 0.5 that takes 1, but no less than the length taken over.
        timeline.length = attributes.number("length").value_or(timeline.length);
        timeline.autoplays = attributes.flag("autoplay").value_or(false);
        // A loop is a timeline that follows itself. `next` is then not asked for, so an element
        // that sets `loop` to true and also has `next` is refused by `finish`.
        timeline.next = attributes.flag("loop").value_or(false) ? timeline.name : attributes.text("next").value_or("");
        attributes.finish();
        // The old timeline goes only now, so a replacement can name it in `like` and extend it.
        std::erase_if(timelines, [&](const Timeline& other) { return other.name == timeline.name; });
        timelines.push_back(std::move(timeline));
    }

    std::vector<Timeline> timelines;

private:
    // Adds the steps of one element. `Use` calls this again for each child of the motion, passing
    // on its own time and target: a child at 0.25 in a motion used at 0.5 starts at 0.75, and a
    // target on the child overrides the one passed on. The recursion ends because a theme refuses
    // motions that use themselves.
    void addStep(Timeline& timeline, const Markup& markup, const std::string& inheritedTarget, double start) {
        Attributes attributes(markup, theme_);
        const double at = start + attributes.number("at").value_or(0);
        const std::string target = attributes.text("target").value_or(inheritedTarget);
        double seconds = 0;
        std::vector<Apply> changes;
        if (markup.kind == "Use") {
            const Markup* motion = theme_.motion(attributes.text("motion").value_or(""));
            if (!motion) attributes.reject("motion");
            for (Markup step : motion->children) {
                // A problem in the step is thus reported where the motion is used.
                step.origin = markup.origin;
                addStep(timeline, step, target, at);
            }
        } else if (markup.kind == "Callback") {
            // A callback has no change to apply; its name travels in the target field and is not
            // checked against the targets.
            timeline.steps.push_back({.target = attributes.text("name").value_or(""), .at = at});
        } else if (markup.kind == "Show" || markup.kind == "Hide") {
            changes.push_back([shown = markup.kind == "Show"](Node& node, Vec2, float) { node.setVisible(shown); });
        } else if (markup.kind == "Tween") {
            seconds = attributes.number("time").value_or(0);
            addTweens(changes, attributes);
        } else if (markup.kind == "Set") {
            addSettings(changes, attributes);
            addTweens(changes, attributes);
        } else {
            markup.fail(format("a timeline has no step <%s>", markup.kind));
        }
        attributes.finish();

        // "a|b" with two changes gives four steps. For `Use` and `Callback` there are no changes,
        // so this only checks the names; without a target nothing is added.
        for (const std::string& name : wordsOf(target, "|")) {
            if (!targets_.contains(name)) markup.fail(format("there is no target \"%s\"", name));
            for (const Apply& change : changes) timeline.steps.push_back({change, name, at, seconds});
        }
    }

    const Theme& theme_;
    const std::set<std::string>& targets_;
};

}  // namespace

std::vector<Timeline> parseTimelines(const Markup& root, const Theme& theme, const std::set<std::string>& targets) {
    TimelineParser parser(theme, targets);
    for (const Markup& child : root.children) {
        if (child.kind == "Timeline") parser.add(child);
    }
    // A member is not moved on return by itself, so without the move the list would be copied.
    return std::move(parser.timelines);
}

}  // namespace kiv
