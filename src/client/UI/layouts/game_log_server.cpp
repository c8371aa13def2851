/*
 * Builds the lines that stand for a server in the picker and on the login screen, and the picker's
 * tabs. Both kinds of server line take their state and number from the same helpers, so they read
 * alike. Entries and tabs judge nothing themselves: they pass a tap to the handler they were
 * given, which may be empty.
 */
#include "client/UI/layouts/game_log_server.h"

#include "client/screen.h"

namespace kiv {
namespace {

struct ServerState {
    g_serverStatus status;
    const char* mark;
    LanguageId text;
};

constexpr ServerState serverStates[] = {
    {g_serverStatus::rest, "spGrey", 5487},
    {g_serverStatus::smooth, "spGreen", 5486},
    {g_serverStatus::hot, "spRed", 5485},
};

/// False for a state that has no look.
bool showState(Layout& line, g_serverStatus status) {
    for (const ServerState& state : serverStates) {
        if (state.status != status) continue;
        // The matching mark is shown but no other is hidden, so this is meant to run once for each
        // line.
        line.node(state.mark).show();
        line.label("lblStatus").setText(language(state.text));
        return true;
    }
    return false;
}

std::string serverNumber(const ServerRecord& server) {
    const std::string number = std::to_string(server.client_id);
    // English puts the text before the number; every other language puts it after.
    return g_sysLang == g_lang::en ? language(5654) + number : number + language(5654);
}

}  // namespace

GameLogServer::GameLogServer(const ServerRecord& server, std::function<void(const ServerTap&)> handler,
                             bool markRecommended, bool inListView)
    : Layout("GameLogServer") {
    label("lblName").setText(server.name);
    label("lblID").setText(serverNumber(server));
    // A state missing from `serverStates` leaves the line without a colour change or an animation.
    if (showState(*this, server.status)) {
        label("lblStatus").setColor(g_serverColorType(server.status));
        const bool recommended = server.isrecommend && markRecommended;
        // Rest comes before recommendation: a recommended server at rest plays "maintenance".
        play(server.status == g_serverStatus::rest ? "maintenance" : recommended ? "recommend" : "server");
    }
    // The uid is copied, so the tap does not need the server record to be there still.
    tapArea("btnClick").ended = [handler = std::move(handler), uid = server.uid, inListView](const Touch& touch) {
        if (handler) handler({uid, inListView, touch.position});
    };
}

GameLogServer2::GameLogServer2(const ServerRecord& server) : Layout("GameLogServer2") {
    label("lblName").setText(serverNumber(server) + "  " + server.name);
    showState(*this, server.status);
}

GameTabButton::GameTabButton(int first, int last, int index, std::function<void(int)> handler)
    : Layout("GameTabButton") {
    label("lblNum").setText(format("%d-%d", first, last));
    bind("onClickTab", [handler = std::move(handler), index] {
        if (handler) handler(index);
    });
    // Held down, the tab takes the look of the current one.
    Button& tab = button("btnTab2");
    tab.onEvent([&tab](ControlEvent event) {
        const bool held = event == ControlEvent::Down || event == ControlEvent::DragEnter;
        // The current tab is disabled by `setCurrent`, so it keeps this picture when the finger
        // leaves it, while the others go back to theirs.
        tab.setPicture(held || !tab.enabled() ? "ic_post_svr_button_ylw1" : "ic_post_svr_button_ylw2");
    });
}

void GameTabButton::setCurrent(bool current) { button("btnTab2").setEnabled(!current); }

}  // namespace kiv
