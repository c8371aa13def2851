/*
 * Each action is built here as a length and a function that, given a node, returns the closure
 * that moves it. Starting values are read when that function runs, not when the action is built,
 * so a step in a chain carries on from what the former one left. A closure takes the time since
 * its own start, not since the last call. The combinators pass clipped or warped times to inner
 * closures. Closures hold the node by reference, so it must outlive them.
 */
#include "engine/scene/action.h"

#include <limits>
#include <numbers>

#include "engine/scene/node.h"

namespace kiv {
namespace {

// No finite time reaches this, so a chain of this length is never cut short by its total.
constexpr double endless = std::numeric_limits<double>::infinity();

float bounce(float t) {
    const auto arc = [](float from, float floor) { return 7.5625f * from * from + floor; };
    if (t < 1 / 2.75f) return arc(t, 0);
    if (t < 2 / 2.75f) return arc(t - 1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(t - 2.25f / 2.75f, 0.9375f);
    return arc(t - 2.625f / 2.75f, 0.984375f);
}

// A length of 0 counts as done at once, which also avoids dividing by it.
float shareOf(double at, double seconds) { return seconds > 0 ? static_cast<float>(at / seconds) : 1; }

template <class Value>
Value between(Value from, Value to, float share) {
    // Adding the difference back can round, so the end returns the goal itself. Shares outside 0
    // to 1 extrapolate.
    return share == 1 ? to : from + (to - from) * share;
}

/// Takes a property from where it stands at the start to a goal.
template <class Value, class Get, class Set>
Action change(double seconds, Value goal, Get get, Set set) {
    return {seconds, [=](Node& node) -> Action::Run {
                return [=, &node, from = Value(std::invoke(get, node))](double at) {
                    std::invoke(set, node, between(from, goal, shareOf(at, seconds)));
                };
            }};
}

/// Adds to a property step by step, so that several such actions add up.
template <class Value, class Get, class Set>
Action shift(double seconds, Value distance, Get get, Set set) {
    return {seconds, [=](Node& node) -> Action::Run {
                return [=, &node, base = std::invoke(get, node), last = std::invoke(get, node)](double at) mutable {
                    // Whatever others changed since the last write moves into the base. Shifting
                    // by 100 from 10, halfway sets 60; if another action then makes it 65, the
                    // base becomes 15 and the end 115.
                    base = base + (std::invoke(get, node) - last);
                    last = base + distance * shareOf(at, seconds);
                    std::invoke(set, node, last);
                };
            }};
}

Action instant(std::function<void(Node&)> work) {
    // The work happens on every call of the run; inside `chain` and `spawn` it fires once because
    // they drop a run after its last call.
    return {0, [work = std::move(work)](Node& node) -> Action::Run { return [work, &node](double) { work(node); }; }};
}

/// Plays `count` steps one after another, starting each only when its turn comes.
Action chain(double seconds, std::int64_t count, std::function<const Action&(std::int64_t)> stepAt) {
    return {seconds, [=](Node& node) -> Action::Run {
                return [=, &node, index = std::int64_t{0}, begun = 0.0, run = Action::Run()](double at) mutable {
                    // A step may remove the node, and the steps after it must then not start.
                    while (index < count && !node.removed()) {
                        const Action& step = stepAt(index);
                        if (!run) run = step.start(node);
                        // `begun` is a sum of doubles and may round past the total, so reaching
                        // the full length ends every step that is left.
                        const bool over = at >= seconds || at - begun >= step.seconds();
                        // An ending step gets its exact length and the surplus goes to the next:
                        // with two steps of 0.5 s, a call at 0.6 runs the first at 0.5 and the
                        // second at about 0.1.
                        run(over ? step.seconds() : at - begun);
                        if (!over) return;
                        begun += step.seconds();
                        run = nullptr;
                        ++index;
                    }
                };
            }};
}

}  // namespace

float ease(Ease curve, float t) {
    constexpr float overshoot = 1.70158f;
    // Pins both ends exactly, as the formula for ElasticOut gives about 1.0005 at t = 1.
    if (t <= 0 || t >= 1) return std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case Ease::Linear: break;
        case Ease::In: return t * t;
        case Ease::Out: return t * (2 - t);
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Dips below 0 first, to about -0.088 at t = 0.5; BackOut mirrors this and passes 1.
        case Ease::BackIn: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::BackOut: return 1 - ease(Ease::BackIn, 1 - t);
        case Ease::BounceOut: return bounce(t);
        case Ease::ElasticOut:
            // The swing has a period of 0.3 and halves every 0.1. The shift of 0.075 makes the
            // sine -1 at t = 0, so the curve starts from 0.
            return 1 + std::exp2(-10 * t) * std::sin((t - 0.075f) * std::numbers::pi_v<float> / 0.15f);
        case Ease::SineInOut: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    }
    return t;
}

namespace act {

Action delay(double seconds) {
    return {std::max(seconds, 0.0), [](Node&) -> Action::Run { return [](double) {}; }};
}

Action call(std::function<void()> work) {
    return instant([work = std::move(work)](Node&) { work(); });
}

Action show() { return instant(&Node::show); }
Action hide() { return instant(&Node::hide); }
Action removeSelf() { return instant(&Node::remove); }

// This writes absolute positions, so it overrides what a `moveBy` adds meanwhile.
Action moveTo(double seconds, Vec2 position) { return change(seconds, position, &Node::position, &Node::setPosition); }
Action moveBy(double seconds, Vec2 distance) { return shift(seconds, distance, &Node::position, &Node::setPosition); }

Action moveTo3D(double seconds, Vec3 position) {
    return change(seconds, position, &Node::position3D, &Node::setPosition3D);
}

Action scaleTo(double seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(double seconds, float scaleX, float scaleY) {
    return change(
        seconds, Vec2(scaleX, scaleY), [](Node& node) { return Vec2(node.scale(), node.scaleY()); },
        [](Node& node, Vec2 scale) { scale.x == scale.y ? node.setScale(scale.x) : node.setScale(scale.x, scale.y); });
}

Action rotateTo(double seconds, float degrees) {
    return change(
        seconds, degrees, [degrees](Node& node) { return degrees - std::remainder(degrees - node.rotation(), 360.0f); },
        &Node::setRotation);
}

Action rotateBy(double seconds, float degrees) { return shift(seconds, degrees, &Node::rotation, &Node::setRotation); }

Action rotateBy3D(double seconds, Vec3 degrees) {
    return shift(seconds, degrees, &Node::rotation3D, &Node::setRotation3D);
}

Action fadeTo(double seconds, int opacity) {
    // The float goal keeps fractions between calls; rounding happens only on setting, so 127.5
    // becomes 128.
    return change(seconds, static_cast<float>(opacity), &Node::opacity,
                  [](Node& node, float value) { node.setOpacity(static_cast<int>(std::lround(value))); });
}

Action tintTo(double seconds, Color color) {
    return {seconds, [=](Node& node) -> Action::Run {
                return [=, &node, from = node.color()](double at) {
                    node.setColor(mix(from, color, shareOf(at, seconds)));
                };
            }};
}

Action tween(double seconds, std::function<void(float)> apply) {
    return {seconds, [=](Node&) -> Action::Run { return [=](double at) { apply(shareOf(at, seconds)); }; }};
}

Action sequence(std::vector<Action> steps) {
    double seconds = 0;
    for (const Action& step : steps) seconds += step.seconds();
    const auto list = std::make_shared<const std::vector<Action>>(std::move(steps));
    // Runs share one list, and the explicit return type hands out a reference into it rather than
    // to a temporary copy.
    return chain(seconds, std::ssize(*list), [list](std::int64_t index) -> const Action& { return (*list)[index]; });
}

Action spawn(std::vector<Action> together) {
    double seconds = 0;
    for (const Action& action : together) seconds = std::max(seconds, action.seconds());
    return {seconds, [together = std::move(together)](Node& node) -> Action::Run {
                std::vector<std::pair<double, Action::Run>> runs;
                // All are started before any runs, so they read the same starting values.
                for (const Action& action : together) runs.emplace_back(action.seconds(), action.start(node));
                return [runs = std::move(runs)](double at) mutable {
                    for (auto& [length, run] : runs) {
                        if (!run) continue;
                        run(std::min(at, length));
                        // A finished run is dropped so that it no longer overwrites the property
                        // while longer ones go on.
                        if (at >= length) run = nullptr;
                    }
                };
            }};
}

Action repeat(Action action, int times) {
    const double seconds = times > 0 ? action.seconds() * times : 0;
    return chain(seconds, times, [action = std::move(action)](std::int64_t) -> const Action& { return action; });
}

Action forever(Action action) {
    // What takes no time would never let the frame end.
    if (action.seconds() <= 0) action = sequence({action, delay(1.0 / 60)});
    return chain(endless, std::numeric_limits<std::int64_t>::max(),
                 [action = std::move(action)](std::int64_t) -> const Action& { return action; });
}

Action eased(Ease curve, Action action) {
    const double seconds = action.seconds();
    // An endless action has no share to ease.
    if (seconds == endless) return action;
    return {seconds, [=](Node& node) -> Action::Run {
                // The curve bends time, not values: with Ease::In over 2 s, second 1 has share
                // 0.5, eased to 0.25, so the inner run gets 0.5 s.
                return [=, run = action.start(node)](double at) { run(ease(curve, shareOf(at, seconds)) * seconds); };
            }};
}

}  // namespace act
}  // namespace kiv
