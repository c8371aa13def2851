#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/node.h"

namespace kiv {

struct Figure;

/// A lit, jointed 3D figure of `assets/models/`. It stands on its position, facing the viewer.
class Model : public Node {
public:
    /// Null when there is no such figure.
    static std::unique_ptr<Model> create(std::string_view name);
    explicit Model(std::shared_ptr<const Figure> figure);
    ~Model() override;

    const std::string& figureName() const;
    /// False for a figure that has no motion, which only stands still.
    bool animated() const;
    /// A factor of the figure's own, on top of the node's scale.
    void setDefaultScale(float scale);
    /// A texture of `art/` that flows over the figure at a speed along a direction, added in a colour where a mask
    /// (another picture, read by its brightness) lets it through. A name that is no picture leaves the figure plain.
    void setWaveAnimation(std::string_view texture, std::string_view mask, float speed, Vec2 direction, Color color);
    struct Wave {
        std::string texture;
        std::string mask;
        float speed = 0;
        Vec2 direction;
        Color color;
    };
    const Wave& wave() const { return wave_; }
    void setLightMask(unsigned mask) { lightMask_ = mask; }
    /// A child that follows the bone; null when the figure has no such bone.
    Node* attachNode(std::string_view bone);
    /// Poses the figure at a share of the way through a range of frames.
    void pose(int firstFrame, int lastFrame, float share);

protected:
    void draw(Canvas& canvas) const override;
    void adjust(DrawState& state) const override;

private:
    struct Lighting;

    void placeAttachments();

    std::shared_ptr<const Figure> figure_;
    std::vector<Transform> bones_;
    std::vector<std::pair<int, Handle<Node>>> attached_;
    Wave wave_;
    /// The texture and the mask, at a few pixels a side; empty while there is no wave.
    Bitmap waveTexture_;
    Bitmap waveMask_;
    float defaultScale_ = 1;
    unsigned lightMask_ = ~0u;
    std::unique_ptr<Lighting> lighting_;
};

namespace act {
/// Plays a range of frames on a `Model`, at 30 a second.
Action playFrames(int first, int last);
}  // namespace act

}  // namespace kiv
