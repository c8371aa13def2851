/*
 * Plays a second, bouncing touch against buttons and popups and checks that it decides nothing
 * beyond what the first touch decided. One table supplies a way to reach each control. A helper
 * replays that path with one touch or two and gathers what was sent and shown, and the test
 * compares the runs. A second table varies when a popup appears relative to the touch before it,
 * and states whether a touch on its Yes button should count. Each run builds its own game, so the
 * compared runs go through the same setup from the start.
 */
#include "client/guild/guild_views.h"
#include "client/login/login.h"
#include "client/screen.h"
#include "map/map_game.h"

namespace kiv {
namespace {

/// What a tap left: the requests sent, the layouts on show once it has settled, and the touches that reached the
/// probe under a dialog.
struct Outcome {
    // Kept in journal order with repeats, so a request sent twice differs from the same request
    // sent once.
    std::vector<std::string> requests;
    // A multiset, because a dialog opened twice has to differ from the same dialog opened once.
    std::multiset<std::string> shown;
    int fellThrough = 0;
};

// A hidden node ends the descent, so a layout below it is left out even if its own visible flag is
// set.
void collectShown(const Node& node, std::multiset<std::string>& shown) {
    if (!node.visible()) return;
    if (const auto* layout = dynamic_cast<const Layout*>(&node)) shown.insert(layout->layoutName());
    for (const Node* child : node.children()) collectShown(*child, shown);
}

// The membership command has to run before the tap, because the guild page opens on the state it
// finds. "guild 0" is used for the rows that search for or join a guild, "guild 1001 1" for those
// that act as a member.
void openGuild(Game& game, std::string_view membership) {
    game.set(membership);
    game.tap("pressedSociaty");
    game.wait(0.8);
}

// The applicants are set up before the guild page opens, so the list has the row that the accept
// and reject cases name.
void openApplicants(Game& game) {
    game.set("guild-applicants 2");
    openGuild(game, "guild 1001 1");
    game.tap("onClickMember");
    game.wait(0.3);
    game.tap("onClickApplyList");
    game.wait(0.5);
}

void openRankings(Game& game) {
    game.page(raw(PageId::Home));
    game.tap("pressedRank");
    game.until("PlayerRank");
    game.wait(0.3);
}

/// The first guild of the list that takes applications, by its row.
std::string firstRowToApplyTo() {
    // The document counts guilds from 0 and the control names count rows from 1, so index 2 gives
    // "GuildMainList1#3". Full guilds are passed over, as are those with another join mode.
    for (int i = 0; i < kivDocInfo->GetGuildNum(); ++i) {
        if (kivDocInfo->GetGuildJoin(i) == GuildJoinMode::OnApproval &&
            kivDocInfo->GetGuildMemCount(i) < kivDocInfo->GetGuildMemMaxCount(i)) {
            return format("GuildMainList1#%d", i + 1);
        }
    }
    // Throwing stops the case here, instead of letting it tap a control name that matches no row.
    throw Error("no guild takes applications");
}

void openTooWeakTip(MapGame& game) {
    game.set("power 15000");
    game.openStage(135);
    game.press("pressedFighting");
}

struct Place {
    const char* name;
    std::function<std::string(MapGame&)> open;  ///< Returns the control to tap.
    /// A dialog with nothing under its buttons gets a probe there, which stands for whatever might be.
    bool probed = false;
    /// The control lies under a popup, which the first touch reaches instead.
    bool covered = false;
};

// A row holds only the path to its control and no expected result, because the single-touch run
// supplies that. A new row needs a path that ends with the control on show.
const Place places[] = {
    {"accepting an applicant",
     [](MapGame& game) {
         openApplicants(game);
         return std::string("applicant1/btnAccept");
     }},
    {"rejecting an applicant",
     [](MapGame& game) {
         openApplicants(game);
         return std::string("applicant1/btnReject");
     }},
    {"a tab of the rankings",
     [](MapGame& game) {
         openRankings(game);
         return std::string("pressedLevel");
     }},
    {"a list of a ranking tab",
     [](MapGame& game) {
         openRankings(game);
         game.tap("pressedStage");
         game.wait(0.3);
         return std::string("pressedEndlessRank");
     }},
    {"a slot of the gear ranking",
     [](MapGame& game) {
         openRankings(game);
         game.tap("pressedEquip");
         game.wait(0.3);
         return std::string("pressedHead");
     }},
    {"the guild's member list",
     [](MapGame& game) {
         openApplicants(game);
         return std::string("onClickMenberList");
     }},
    {"the guild search",
     [](MapGame& game) {
         openGuild(game, "guild 0");
         return std::string("onClickFind");
     }},
    {"joining a guild from its row",
     [](MapGame& game) {
         openGuild(game, "guild 0");
         // The row is chosen only after the guild page has been opened, since the search reads the
         // guild list of the running game.
         return firstRowToApplyTo() + "/btnAdd";
     }},
    {"the quick join",
     [](MapGame& game) {
         openGuild(game, "guild 0");
         return std::string("onClickAddEasy");
     }},
    {"logging out",
     [](MapGame& game) {
         showDialog(createGeneralIDTips());
         game.wait(0.3);
         return std::string("btnYesButton");
     }},
    {"wearing the better gear at once",
     [](MapGame& game) {
         game.page(raw(PageId::BagGoods));
         game.wait(0.5);
         game.set("piece 6 7");
         game.tap("MainUIBtnTeam");
         game.wait(0.5);
         return std::string("AKeyChange/btnYes");
     },
     true},
    {"declining the better gear",
     [](MapGame& game) {
         game.page(raw(PageId::BagGoods));
         game.wait(0.5);
         game.set("piece 6 7");
         game.tap("MainUIBtnTeam");
         game.wait(0.5);
         return std::string("AKeyChange/btnNo");
     },
     true},
    {"closing the too-weak tip",
     [](MapGame& game) {
         openTooWeakTip(game);
         return std::string("GeneralTipNoAtk/pressedClose");
     }},
    {"the way to better gear, which opens over the too-weak tip",
     [](MapGame& game) {
         openTooWeakTip(game);
         return std::string("GeneralTipNoAtk/pressedEquipGet");
     }},
    {"a guild tab under the award chest, which a touch closes",
     [](MapGame& game) {
         openGuild(game, "guild 1001 1");
         // The chest goes into the scene at the dialogs' depth, above the guild page whose tab is
         // the target. The first touch therefore meets the chest, and a second one could reach the
         // tab below.
         director().currentScene().add(createGuildBox(std::vector<GuildRewardItem>{{5, 100, ""}, {1, 50000, ""}}, 1),
                                       DlgLayerZ);
         game.wait(2.5);
         return std::string("GuildMain/btnMember");
     },
     false, true},
    {"the arena's fight",
     [](MapGame& game) {
         game.set("clock 10:30");
         game.page(raw(PageId::Map));
         game.tap("pressedVsMode");
         game.until("MapVSPOPUP");
         game.wait(0.3);
         return std::string("pressedVSFighting");
     }},
};

enum class Presses { Once, TwiceInOneFrame, TwiceWithin50Ms };

/// The places are played with the tutorial out of the way.
Outcome press(const Place& place, Presses presses) {
    MapGame game;
    // The name is resolved to a node only at the moment of the touch, so the path may rebuild the
    // page freely before it returns.
    const std::string target = place.open(game);
    Outcome outcome;
    if (place.probed) {
        // The probe fills the canvas one step below the dialogs. A touch that a closing dialog no
        // longer takes lands here and is counted, instead of passing unnoticed where the page has
        // no control.
        auto& probe = director().currentScene().add(makeNode<TapArea>(canvasSize), DlgLayerZ - 1);
        probe.swallows = true;
        // The callback refers to the local result, so the probe must not be tapped once this
        // function has returned.
        probe.tapped = [&outcome] { ++outcome.fellThrough; };
    }
    // Opening the place may send requests of its own. Clearing here leaves only those that follow
    // the touches.
    game.clearJournal();
    if (presses == Presses::Once && place.covered) {
        // The popup on top is meant to get this touch, so there is no check that the named control
        // took it.
        game.quickTap(game.node(target));
    } else if (presses == Presses::Once) {
        EXPECT_TRUE(game.tap(target)) << target;
    } else {
        // The last argument is the gap between the two taps: 0 puts both in one frame, 2 sets them
        // apart.
        game.doubleTap(game.node(target), presses == Presses::TwiceInOneFrame ? 0 : 2);
    }
    // Dialogs and replies need time to finish, or a layout still on its way out would be counted
    // as shown.
    game.wait(1.5);
    for (const std::string& line : game.journal()) {
        if (line.starts_with("request ")) outcome.requests.push_back(line);
    }
    // With no running scene the set of shown layouts stays empty.
    if (const Scene* scene = director().runningScene()) collectShown(*scene, outcome.shown);
    game.takeWarnings();
    return outcome;
}

// The single touch is the yardstick: if one tap sends one request and closes the dialog, two taps
// must leave the same single request and the same layouts. Rows without a probe compare 0 with 0
// for touches that fell through.
TEST(DoubleTap, ABouncingFingerDecidesOnce) {
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        const Outcome once = press(place, Presses::Once);
        for (const Presses twice : {Presses::TwiceInOneFrame, Presses::TwiceWithin50Ms}) {
            SCOPED_TRACE(twice == Presses::TwiceInOneFrame ? "twice in one frame" : "twice within 50 ms");
            const Outcome outcome = press(place, twice);
            EXPECT_EQ(outcome.requests, once.requests);
            EXPECT_EQ(outcome.shown, once.shown);
            EXPECT_EQ(outcome.fellThrough, once.fellThrough) << "a touch fell through the closed dialog";
        }
    }
}

/// How a popup came, counted in frames from the lift of the last touch before it.
struct Opening {
    const char* name;
    enum { ByCall, ByLift, WhileDown } by;
    /// For one opened by a call: frames from the lift to the opening.
    int liftToOpen;
    /// Frames from the opening (from the lift, for one opened while the finger was down) to the touch on its Yes.
    int toTouch;
    // Whether the touch on Yes is expected to send a request.
    bool taken;
};

// The rows show that the time since the last lift matters, not the popup's age. The first popup is
// touched in the very frame it opens and still obeys, because the finger left long before. The
// popups opened by a lift differ only in the wait, 2 frames against 7.
constexpr Opening openings[] = {
    {"a popup that a call opens long after the last touch", Opening::ByCall, 30, 0, true},
    {"a popup that a reply opens just after a tap, and the bounce of that tap", Opening::ByCall, 1, 2, false},
    {"a popup that the tap's lift opens, and its bounce", Opening::ByLift, 0, 2, false},
    {"a popup that the tap's lift opens, and a deliberate tap", Opening::ByLift, 0, 7, true},
    {"a popup that opens while the finger is down, and the bounce after it lifts", Opening::WhileDown, 0, 3, false},
    {"a popup that opens while the finger is down, and a deliberate tap after it lifts", Opening::WhileDown, 0, 7,
     true},
};

TEST(DoubleTap, APopupDropsOnlyTheBounceOfTheLastTouch) {
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        MapGame game;
        game.page(raw(PageId::Home));
        game.wait(0.5);
        // Here the probe is the thing touched first. It carries the callback that opens the popup,
        // on touch-down or on the tap; for a popup opened by a call it has neither and just
        // absorbs the touch.
        auto& probe = director().currentScene().add(makeNode<TapArea>(canvasSize), DlgLayerZ - 1);
        probe.swallows = true;
        const auto open = [] { showDialog(createGeneralIDTips()); };
        if (opening.by == Opening::WhileDown) probe.began = [&](const Touch&) { open(); };
        if (opening.by == Opening::ByLift) probe.tapped = open;

        const Vec2 aside{10, 10};
        director().touchDown(aside);
        // The popup is already up for three frames before the finger lifts, so its age alone would
        // not mark the next touch as a bounce.
        if (opening.by == Opening::WhileDown) game.frames(3);
        director().touchUp(aside);
        // One frame passes after the lift in all cases, before the row's own counts begin. In the
        // second row the popup thus opens 1 + 1 frames after the lift, and Yes is touched 2 frames
        // later.
        game.frames(1);
        if (opening.by == Opening::ByCall) {
            game.frames(opening.liftToOpen);
            open();
        }
        game.frames(opening.toTouch);
        game.clearJournal();
        // The button's place can be read only now, since the popup does not exist before it is
        // opened.
        const Vec2 yes = game.node("btnYesButton").sceneBox().center();
        director().touchDown(yes);
        director().touchUp(yes);
        game.frames(5);
        const bool sent =
            std::ranges::any_of(game.journal(), [](const std::string& line) { return line.starts_with("request "); });
        EXPECT_EQ(sent, opening.taken);
        game.takeWarnings();
    }
}

}  // namespace
}  // namespace kiv
