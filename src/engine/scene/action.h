#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/geometry.h"

namespace kiv {

class Node;

enum class Ease { Linear, In, Out, InOut, BackIn, BackOut, BounceOut, ElasticOut, SineInOut };

float ease(Ease curve, float share);

/// A change to a node over time. It only describes: the same action may run any number of times, on any node.
class Action {
public:
    /// One run of an action: brings the node to the given second of it.
    using Run = std::function<void(double seconds)>;

    Action(double seconds, std::function<Run(Node&)> start) : seconds_(seconds), start_(std::move(start)) {}

    double seconds() const { return seconds_; }
    Run start(Node& node) const { return start_(node); }

private:
    double seconds_;
    std::function<Run(Node&)> start_;
};

namespace act {

Action delay(double seconds);
Action call(std::function<void()> work);
Action show();
Action hide();
Action removeSelf();

Action moveTo(double seconds, Vec2 position);
Action moveBy(double seconds, Vec2 distance);
Action moveTo3D(double seconds, Vec3 position);
Action scaleTo(double seconds, float scale);
Action scaleTo(double seconds, float scaleX, float scaleY);
/// Takes the short way round.
Action rotateTo(double seconds, float degrees);
Action rotateBy(double seconds, float degrees);
Action rotateBy3D(double seconds, Vec3 degrees);
Action fadeTo(double seconds, int opacity);
inline Action fadeIn(double seconds) { return fadeTo(seconds, 255); }
inline Action fadeOut(double seconds) { return fadeTo(seconds, 0); }
Action tintTo(double seconds, Color color);
/// Calls `apply` each frame with the share of the time gone, ending on exactly 1.
Action tween(double seconds, std::function<void(float share)> apply);

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> together);
Action repeat(Action action, int times);
Action forever(Action action);
Action eased(Ease curve, Action action);

}  // namespace act

}  // namespace kiv
