#pragma once

#include "engine/scene/node.h"
#include "standin/tutorial/lessons.h"
#include "standin/world.h"

namespace kiv::standin {

/// What the guide knows of the player when it looks for the way.
struct Situation {
    SceneType page = SceneType::None;
    EquipDbid gift;  ///< The piece that was given last.
    RoleId role = RoleId::None;
};

/// Keeps the client's mask over the control that a step asks for next, and only while the player can use it.
class MaskKeeper {
public:
    explicit MaskKeeper(World& world);

    /// Throws `Error` if the step names a pointer that the table lacks.
    void check(const LessonStep& step) const;

    /// Once a frame.
    void follow(const LessonStep& step, const Situation& now);
    /// Takes the mask away and forgets what the last step has seen.
    void reset();

    bool goalPressed() const { return goalPressed_; }
    /// The step leads nowhere: the same press keeps being asked for, or there is nothing to point at.
    bool stuck() const;

    /// Whether a match of the path is on show in the running scene.
    static bool shows(const std::string& path);

private:
    struct Aim {
        const Pointer* pointer = nullptr;
        Node* control = nullptr;
        Vec2 point;

        bool operator==(const Aim&) const = default;
    };

    Aim findAim(Scene& scene, const LessonStep& step, const Situation& now) const;
    void place(Scene& scene);
    void takeAway();

    World& world_;
    std::map<std::string, Pointer> pointers_;

    Aim aim_;
    Handle<Node> mask_;
    /// Lies under the mask and sees what passes its hole, because not every control reports its press.
    Handle<Node> witness_;
    bool placed_ = false;
    bool pressed_ = false;
    int steadyFrames_ = 0;
    int idleFrames_ = 0;
    std::map<const Pointer*, int> presses_;
    bool goalPressed_ = false;
};

}  // namespace kiv::standin
