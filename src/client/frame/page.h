#pragma once

#include "client/frame/globals.h"
#include "engine/layout/layout.h"

namespace kiv {

/// Drops the cached animations if memory has run low.
void answerMemoryWarning();
/// Makes the node do that every frame, and pump the sound engine.
void runPageDuties(Node& page);

/// Drops the cached animations on the first frame of the first page that it is given, and never again.
class FirstPageCleanUp {
public:
    void operator()(Node& page);

private:
    bool done_ = false;
};

/// A full-screen layout that does those duties.
class Page : public Layout {
public:
    explicit Page(std::string_view layout) : Layout(layout) { runPageDuties(*this); }

protected:
    /// Tells the tab bar and the game core which page is on show.
    static void announce(MainTab tab, SceneType type);
    /// Has a waiting co-op invitation presented soon, and each arriving one as long as the scene type is the page's
    /// own.
    void presentInvitations(SceneType own);
};

/// The layer that flashes wherever a finger lands. It takes no touch away.
NodePtr CreateTouchScreenLayer();

/// Adds what every full scene carries: the tap flash and the busy indicator.
void addSceneOverlays(Node& scene);
/// A scene of its own around one screen, with those overlays.
ScenePtr sceneAround(NodePtr screen);

struct StageLights {
    Color ambient{235, 235, 235};
    Color directional{255, 255, 255};
    Color spot{5, 3, 15};
    /// The spot's half angle in degrees, and the one within which it shines fully; a negative one, a hard edge.
    float spotCone = 26;
    float spotInnerCone = -1;
};

/// Adds the three lights of a page that shows 3D figures, unless the device renders without lighting.
void addStageLights(Node& parent, unsigned cameraMask, StageLights colors = {});

}  // namespace kiv
