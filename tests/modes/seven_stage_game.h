#pragma once

#include "client/modes/modes.h"
#include "client/modes/seven_stages.h"
#include "client/screen.h"
#include "core/mail.h"
#include "support/game.h"

namespace kiv {

/// The veteran on the map, with the tutorial's masks out of the way, before the seven gates.
class SevenGame : public Game {
public:
    explicit SevenGame(std::initializer_list<std::string_view> knobs = {}, Profile profile = Profile::Veteran)
        : Game(profile) {
        set("guide off");
        for (const std::string_view knob : knobs) set(knob);
        page(raw(PageId::Map));
    }

    /// Passes the gates before `gate`, 1 to 7, with none of them fought today.
    void passGatesBefore(int gate) { set(format("frontier %d", seven::nonePassed + gate)); }

    /// Passes all seven, the last one yesterday.
    void passEveryGate() {
        // The last gate stands behind the last normal stage, which the checkpoint after it counts as passed.
        set("frontier 168");
        set("stars 168 7");
        set("checkpoint 58");
        passGatesBefore(7);
        set("battle win");
        set(format("fight %d", seven::last));
        until("Skip");
        tap("Skip");
        until("Map");
        wait(1);
        tap("Map");
        until("MapOutMainUI");
        wait(0.5);
        if (shows("MapBattleSeven")) tap("pressedStageChoiceClose");
        set("clock +1d");
        frames(2);
    }

    void openScreen() {
        showDialog(CreateMapStageChoiceLayer(director().currentScene()));
        wait(0.3);
        clearJournal();
    }

    Layout& screen() const { return layout("MapBattleSeven"); }
    bool marked(int gate, std::string_view mark) const {
        return screen().node(format(std::string(mark), gate)).visible();
    }
    Node& chest() const { return *shared<SevenStageChest>(); }

    /// Fights a gate, wins it and comes back to the gates.
    void winGate(CastleUid castle) {
        set("battle win");
        set(format("fight %d", castle));
        leaveBattle();
    }

    void leaveBattle() {
        until("Skip");
        tap("Skip");
        until("Map");
        wait(1);
        tap("Map");
        until("MapBattleSeven");
        wait(0.3);
    }

    static int chestMail(std::string_view field, int reward = 0) {
        return kivDocInfo->GetGiftValueInt(MailBoxKind::SevenStageChest, 0, field, reward);
    }
};

}  // namespace kiv
