#pragma once

#include "client/map/map.h"
#include "client/screen.h"
#include "support/game.h"

namespace kiv {

/// The veteran, with the tutorial's masks out of the way.
class MapGame : public Game {
public:
    explicit MapGame(std::initializer_list<std::string_view> knobs = {}) {
        set("guide off");
        for (const std::string_view knob : knobs) set(knob);
    }

    void openMap() { page(raw(PageId::Map)); }

    /// The map, with the popup of a stage over it.
    void openStage(CastleUid castle, CastleDifficulty difficulty = 0) {
        openMap();
        globals.DefaultCastleId = castle;
        const CastleCatalog catalog = kivDocInfo->GetCastleCatlog(castle);
        if (catalog == CastleCatalog::Elite) {
            showDialog(CreateMapPopupEliteLayer(director().currentScene(), difficulty));
        } else if (catalog != CastleCatalog::Normal) {
            showDialog(CreateMapPopup2Layer());
        } else {
            const bool main = kivDocInfo->GetCastleDotDetail(castle) == CastleDotDetail::Main;
            showDialog(main ? CreateMapPopupLayer() : CreateMapPOPUPsmallLayer());
        }
        wait(0.3);
        clearJournal();
    }

    /// Taps, and waits out a transition.
    void press(std::string_view name) {
        EXPECT_TRUE(tap(name)) << name;
        wait(0.4);
    }

    bool bossShown(std::string_view popup) const { return layout(popup).node("bossModel").children().at(0)->visible(); }

    Layout& dotAt(int position) const {
        Layout& sheet = layout(format("NodeMap%d", globals.mapIdCurrent + 1));
        return dynamic_cast<Layout&>(*sheet.node(format("nodeStage%d", 3 * position - 2)).children().at(0));
    }

    /// Sits through a battle that has been started, and returns to the map.
    void finishBattle() {
        until("Skip");
        tap("Skip");
        until("Map");
        wait(1);
        tap("Map");
        until("MapOutMainUI");
    }
};

inline int stamina() { return kivDocInfo->GetAccountEnergy().x; }
inline int tickets() { return kivDocInfo->GetItemAmountByType(item::sweepTicket); }

}  // namespace kiv
