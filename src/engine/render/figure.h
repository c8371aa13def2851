#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/catalogue.h"

namespace kiv {

/// A low-poly body: flat faces on jointed bones, and the motions that turn the joints.
struct Figure {
    /// Parents come before their children.
    struct Bone {
        std::string name;
        int parent = -1;
        Vec3 at;
        Vec3 turn;
    };
    struct Face {
        int bone;
        std::array<Vec3, 4> corners;
        Vec3 normal;
        Color color;
        bool glows;
    };
    /// Evenly spaced values of one bone's turn (0 to 2) or shift (3 to 5) along one axis.
    struct Track {
        int bone;
        int channel;
        std::vector<float> keys;
    };
    struct Motion {
        std::vector<Track> tracks;
        /// Runs through its keys about every 60 frames, a whole number of times before the next motion.
        bool repeats = false;
    };

    int boneIndex(std::string_view bone) const;
    /// Every bone's place at a share of the way through a range of frames: each frame shows its own motion at its
    /// own point, so a range plays exactly its frames.
    std::vector<Transform> pose(int firstFrame, int lastFrame, float share) const;

    std::string name;
    float scale = 1;
    Vec3 turn;
    /// Where the figure stands from its node, in its own units.
    Vec3 lift;
    std::vector<Bone> bones;
    std::vector<Face> faces;
    /// By their first frames; each lasts until the next begins.
    std::map<int, Motion> motions;
};

/// The figures of `assets/models/`.
class Figures {
public:
    /// Null for an unknown name.
    std::shared_ptr<const Figure> find(std::string_view name);
    void purge();

private:
    Json merged(std::string_view name, int depth);

    Catalogue catalogue_{"models"};
    std::map<std::string, std::shared_ptr<const Figure>, std::less<>> figures_;
};

}  // namespace kiv
