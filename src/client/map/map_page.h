#pragma once

#include "client/frame/page.h"
#include "client/map/mode_panel.h"

namespace kiv {

/// While this step is current, the map stands still at the first elite stage.
inline constexpr TutorialFlag eliteLesson = 127;

/// The campaign map: one scrolling chapter at a time, and the ways into every battle mode.
class MapPage final : public Page {
public:
    MapPage();

    /// The page built last, while it lives.
    static MapPage* current();

    /// Shows a map of `DefaultCastleCatelog`; one that does not exist counts as the first.
    void showMap(int map);
    void showModePanel(ModePanelKind kind);
    void celebrateElite();

private:
    void bindButtons();
    void listenForEvents();
    void watchSwipes();
    void countFrames();

    void switchCatalog(CastleCatalog catalog);
    void turn(int direction);
    void uncover();
    void showSwitches();
    void openStage(CastleCatalog catalog, int position);

    int map_ = 0;
    bool turning_ = false;
    /// The vertical step, upward, of the present touch's flick; 0 while it has made none.
    float flick_ = 0;
};

}  // namespace kiv
