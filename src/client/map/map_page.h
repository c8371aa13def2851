#pragma once

#include "client/frame/page.h"
#include "client/map/mode_panel.h"

namespace kiv {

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
    void openStage(int position);

    CastleCatalog catalog_ = CastleCatalog::Normal;
    int map_ = 0;
    bool turning_ = false;
    /// The present touch has made a flick, and this is the way in which it turns the map.
    bool isFastMove = false;
    int flickDirection_ = 0;
};

}  // namespace kiv
