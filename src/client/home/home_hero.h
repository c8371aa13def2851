#pragma once

#include <array>

#include "core/ids.h"
#include "engine/layout/layout.h"

namespace kiv {

/// The character on the home page: its figure, name plate and emblem, turned by a drag and swayed with the scenery
/// by the phone's tilt.
class HomeHero {
public:
    explicit HomeHero(Layout& page);

    /// Dresses the figure, unless one stands there already, and fills the name plate.
    void LoadHomePlayerModel();
    /// The same after a change of gear: the whole entrance plays again.
    void redress();
    /// Once a frame, with the number of frames already run.
    void update(int frame);

private:
    static constexpr int tiltReadings = 60;

    void buildFigure(Node& figure, RoleId role);
    void runShadow(RoleId role);
    void showEmblem();
    void turnTo(float degrees);
    void followTilt(Vec3 reading);

    Layout& page_;
    const bool turnsOnEntry_;
    const Vec2 shadowRest_;
    bool dragLocked_ = true;
    std::array<Vec2, tiltReadings> tilts_{};
    int nextTilt_ = 0;
};

}  // namespace kiv
