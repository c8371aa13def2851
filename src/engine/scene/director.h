#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace kiv {

inline constexpr double frameSeconds = 1.0 / 60;

enum class PlatformKind { Desktop, Android, Ios };

/// A change of scene through black or white, with touches off meanwhile.
struct Fade {
    double seconds = 0;
    Color color = rgb(0x000000);
};

/// Runs the scenes, one frame of 1/60 s at a time, and carries events, touches and time to their nodes.
class Director {
public:
    Director();
    ~Director();

    // Scenes. Every change takes effect between frames, and of several replacements the last wins.

    void replaceScene(ScenePtr scene, Fade fade = {});
    /// Pauses the running scene, without destroying it, under a new one.
    void pushScene(ScenePtr scene, Fade fade = {});
    void popScene();
    /// Pops until `level` scenes are left.
    void popToLevel(int level);
    Scene* runningScene() const;
    /// The scene that is about to run, or else the running one: where a toast belongs. Throws if there is none.
    Scene& currentScene() const;
    bool sceneChangePending() const;
    /// What a fade lays over the scene now; transparent without one.
    Color fadeCover() const;

    // Events. They are synchronous and nest; nodes hear them top-most first.

    void dispatch(std::string_view event, std::string text = {});
    /// A listener that belongs to no node. Negative priorities hear before the nodes, the others after them.
    Ticket listen(std::string_view event, std::function<void(const Event&)> handler, int priority = 1);
    Ticket onTouch(TouchListener listener, int priority);

    // Time.

    /// Timers that belong to no node and outlive scenes.
    Ticket after(double seconds, std::function<void()> work);
    Ticket every(double seconds, std::function<void()> work);
    double timeScale() const;
    void setTimeScale(double scale);
    /// The scaled length of the present frame.
    double deltaTime() const { return frameSeconds * timeScale(); }
    std::int64_t frameCount() const;
    /// Seconds since 1970 with the local zone applied: the machine's, or running on with the frames once set.
    std::int64_t wallClock() const;
    void setWallClock(std::int64_t seconds);

    // The device.

    PlatformKind platform() const;
    void setPlatform(PlatformKind kind);
    /// The latest reading of the accelerometer, each axis in g.
    Vec3 tilt() const;
    void setTilt(Vec3 tilt);

    // Input from the window or the driver. Touches are delivered by the next frame.

    void touchDown(Vec2 position);
    void touchMove(Vec2 position);
    void touchUp(Vec2 position);
    void touchCancel();
    void wheel(Vec2 position, Vec2 distance);
    /// The last touch has done its work, by closing something or sending a request: touches that begin within
    /// `seconds` of its beginning are the same finger bouncing, and nobody hears them. Long after it, this does
    /// nothing.
    void endPress(double seconds);
    /// Something has just appeared that a finger may land on unaware: touches that begin within `seconds` of the end of
    /// the last touch (of the one still down, once it is lifted) are that finger bouncing, aimed at what was there
    /// before, and nobody hears them. Long after the last touch, this does nothing.
    void holdTouches(double seconds);
    /// Whether a touch that began now would be dropped, by either of the two above.
    bool holdingTouches() const;
    void setFocus(TextTarget* target);
    TextTarget* focus() const;

    /// One frame: a waiting change of scene, touches, timers and actions, and last the removed nodes' destruction.
    void step();
    /// Ends every scene, listener and timer.
    void clear();

private:
    friend class Node;
    struct State;

    void bury(NodePtr node);
    void wake(Node& node);
    void changeScenes();
    void deliverTouches();
    void beginTouch(Vec2 position);
    void finishTouch(bool cancelled);
    void liftFinger();
    void advanceNodes();

    std::unique_ptr<State> state_;
};

Director& director();

inline void dispatch(std::string_view event, std::string text = {}) { director().dispatch(event, std::move(text)); }

}  // namespace kiv
