#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace kiv {

struct Figure;

/// A lit, jointed 3D figure of `assets/models/`. It stands on its position, facing the viewer.
class Model : public Node {
public:
    /// Null when there is no such figure.
    static std::unique_ptr<Model> create(std::string_view name);
    explicit Model(std::shared_ptr<const Figure> figure);

    const std::string& figureName() const;
    /// A factor of the figure's own, on top of the node's scale.
    void setDefaultScale(float scale);
    /// A band of light that flows over the figure.
    void setWave(float strength, float speed, Vec2 direction, Color color);
    void setLightMask(unsigned mask) { lightMask_ = mask; }
    /// A child that follows the bone; null when the figure has no such bone.
    Node* attachNode(std::string_view bone);
    /// Poses the figure at a share of the way through a range of frames.
    void pose(int firstFrame, int lastFrame, float share);

protected:
    void draw(Canvas& canvas) const override;
    void adjust(DrawState& state) const override;

private:
    struct Wave {
        float strength = 0;
        float speed = 0;
        Vec2 direction;
        Color color;
    };

    void placeAttachments();

    std::shared_ptr<const Figure> figure_;
    std::vector<Transform> bones_;
    std::vector<std::pair<int, Handle<Node>>> attached_;
    Wave wave_;
    float defaultScale_ = 1;
    unsigned lightMask_ = ~0u;
};

namespace act {
/// Plays a range of frames on a `Model`, at 30 a second.
Action playFrames(int first, int last);
}  // namespace act

}  // namespace kiv
