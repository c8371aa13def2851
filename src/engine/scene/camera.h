#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace kiv {

/// The mask bit of user camera 1 to 8; bit 0 is the default camera's.
constexpr unsigned userCameraMask(int userFlag) { return 1u << userFlag; }

/// A child of the scene that draws the nodes whose mask holds its flag. Cameras draw in rising depth around the
/// default one at 0, and after it at equal depth. Unless made perspective it sees the canvas as the default camera
/// does, shifted by its position.
class Camera : public Node {
public:
    struct Perspective {
        float degrees = 60;
        float aspect = canvasSize.width / canvasSize.height;
        float nearest = 1;
        float farthest = 2000;
        Vec3 target;
    };

    explicit Camera(unsigned flag, int depth = 0) : flag_(flag), depth_(depth) {}

    unsigned flag() const { return flag_; }
    int depth() const { return depth_; }
    void setDepth(int depth) { depth_ = depth; }
    /// The eye is the camera's 3D position, and up is y.
    void setPerspective(Perspective lens) { perspective_ = lens; }
    const std::optional<Perspective>& perspective() const { return perspective_; }

private:
    unsigned flag_;
    int depth_;
    std::optional<Perspective> perspective_;
};

/// Tints and shades the models whose light mask holds its flag, in its own colour, on top of a neutral
/// studio light.
class Light : public Node {
public:
    enum class Kind { Ambient, Directional, Spot };

    Light(Kind kind, Color color, Vec3 direction = {0, 0, -1}) : kind(kind), direction(direction) { setColor(color); }

    Kind kind;
    Vec3 direction;
    unsigned flag = 1;
    float intensity = 1;
    /// A spot's half angle in degrees, and its reach. Within `innerCone` it shines fully, and it fades out toward
    /// `cone`; a negative inner angle gives a hard edge at `cone`.
    float cone = 30;
    float innerCone = -1;
    float range = 2000;

protected:
    void adjust(DrawState& state) const override;
};

}  // namespace kiv
