/*
 * Builds two login scenes on one shared base. furnish puts the login layout on a scene, fills in
 * the versions, starts the music, sets the scene type and returns the layout, so that each creator
 * can bind its own controls. In the first scene the start button does nothing; in the second, the
 * buttons and a touch elsewhere all lead to startOnFixedServer, which takes its server from a text
 * file. The dialog with the fixed server entries belongs to the second scene.
 */
#include "client/login/login_scenes.h"

#include "client/UI/layouts/game_login.h"
#include "client/frame/start_up.h"
#include "client/login/login.h"
#include "client/screen.h"
#include "client/widgets/message_boxes.h"

namespace kiv {
namespace {

/// Puts the login's layout on a scene, without the update.
GameLogin& furnish(Scene& scene) {
    GameLogin& screen = scene.emplace<GameLogin>();
    screen.label("lblResversion").setText(settings().getInt(setting::resourceVersion, 1));
    screen.label("lblMainVersion").setText(settings().getString(setting::mainVersion, "1.0.0"));
    // A null result means that there are no tips to add.
    if (NodePtr tips = CreateGeneralNoticeTips()) screen.add(std::move(tips));
    screen.addStart();
    screen.everyFrame([] { kivDocInfo->SoundEngineUpdate(); });

    addSceneOverlays(scene);
    kivDocInfo->SoundEnginePlayMusicById(MusicIdLogin);
    kivDocInfo->SetSceneType(SceneType::Login);
    return screen;
}

void startOnFixedServer() {
    // A file that cannot be read counts as empty text, for which parseIpTxt returns the defaults.
    // The connection is set before the main scene starts.
    const ServerEndpoint endpoint = parseIpTxt(files().read("ip.txt").value_or(""));
    kivSocket->SetDefaultConnect(endpoint.host, endpoint.port);
    kivDocInfo->StartGameMainScene(1);
}

class PlaceholderServerList final : public Dialog {
public:
    PlaceholderServerList() : Dialog("GameLogChange") {
        node("nodePicker").hide();
        node("nodeOlder").show();
        bind("onClickServerItem", [this] { dismissAtOnce(); });
        bind("onClickRecentLogin", [this] { dismissAtOnce(); });

        constexpr Size rowSize{300, 25};
        // Each pass fills one row with two entries, 1 and 2 up to 9 and 10, which makes five rows.
        for (int number = 1; number <= 10; number += 2) {
            auto row = makeNode<Node>();
            row->setSize(rowSize);
            addEntry(*row, number).setPosition({70, 0});
            addEntry(*row, number + 1).setPosition({235, 0});
            list("lvServer").append(std::move(row));
        }
    }

private:
    Node& addEntry(Node& row, int number) {
        Layout& entry = row.emplace<Layout>("GameLogServer");
        // The face of the live entry shows a server's record, and these entries carry none.
        entry.node("nodeFace").hide();
        entry.node("lblOldServer").hide();
        entry.node("lblNewServer").show();
        entry.label("lblNewServer").setText(format("108区－雷霆万钧       新服%d", number));
        // Standing on the row's foot keeps the whole entry within its row.
        entry.setAnchor({0.5, 0});
        return entry;
    }
};

}  // namespace

ServerEndpoint parseIpTxt(std::string_view text) {
    // Only the host is given here, so the port starts from the default in the struct.
    ServerEndpoint endpoint{deploymentSetting("defaultServer")};
    // The file is outside input: blanks around a piece are dropped, and a port that is no number keeps the default.
    const auto pieces = runsBetween(text, "-");
    // " game - 7001 " gives the host "game" and the port 7001, while "game" alone changes only the
    // host.
    if (!pieces.empty() && !trimmed(pieces[0]).empty()) endpoint.host = trimmed(pieces[0]);
    if (pieces.size() > 1) endpoint.port = parsePort(trimmed(pieces[1])).value_or(endpoint.port);
    return endpoint;
}

ScenePtr GameLoginScene::create() {
    auto scene = makeNode<Scene>();
    GameLogin& screen = furnish(*scene);
    screen.bind("onClickStart", [] {});
    // Touches that the layout's controls do not take end here.
    screen.swallowTouches();
    return scene;
}

ScenePtr CreateGameLoginScene() {
    auto scene = makeNode<Scene>();
    GameLogin& screen = furnish(*scene);
    screen.node("nodeOlder").show();
    screen.bind("onClickStart", startOnFixedServer);
    screen.bind("pressedStart", startOnFixedServer);
    screen.bind("onClickSection", [] { showDialog(CreateGameLogChange(), 0); });

    TouchListener anywhere;
    // Claims the touch, so that its release comes to the handler below and starts the game.
    anywhere.began = [](const Touch&) { return Claim::Swallow; };
    anywhere.ended = [](const Touch&) { startOnFixedServer(); };
    screen.onTouch(std::move(anywhere));

    kivDocInfo->StartQdLogin(1);
    return scene;
}

NodePtr CreateGameLogChange() { return makeNode<PlaceholderServerList>(); }

}  // namespace kiv
