#pragma once

#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace kiv {

/// Throws out copies of a picture, as its entry in the art catalogue says under "emit". It works among 2D nodes and
/// on a model's bone alike, and unless it emits for ever it removes itself when the last particle has faded.
class Particles : public Node {
public:
    explicit Particles(std::string_view picture);

    void stopEmitting() { emitting_ = false; }

protected:
    void draw(Canvas& canvas) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };

    void advance();

    PicturePtr picture_;
    std::vector<Particle> particles_;
    Random random_;
    float elapsed_ = 0;
    float due_ = 0;
    bool emitting_ = true;
};

}  // namespace kiv
