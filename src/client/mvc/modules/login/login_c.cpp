#include "client/UI/layouts/game_log_change.h"
#include "client/UI/layouts/game_login.h"
#include "client/UI/layouts/tencent_login.h"
#include "client/login/login.h"
#include "client/mvc/modules/login/login.h"
#include "client/mvc/modules/login/view/views.h"
#include "client/mvc/modules/modules.h"
#include "client/screen.h"
#include "client/widgets/toasts.h"
#include "client/widgets/yes_no_box.h"

namespace kiv {
namespace {

constexpr ChannelCode socialLoginChannel = 8;
constexpr double channelLoginDelay = 0.2;
constexpr int mostPackages = 5;
constexpr int sideBarsZ = 9999999;
constexpr float sideBarWidth = 80;

/// Black strips beside the central column, above everything, so a wide window shows nothing past the login's art.
void addSideBars(Scene& scene) {
    for (const float left : {canvasCenter.x - 240, canvasCenter.x + 160}) {
        Sprite& bar = scene.add(makeNode<Sprite>("white", Size{sideBarWidth, canvasSize.height}), sideBarsZ);
        bar.setName(left < canvasCenter.x ? "sideBarLeft" : "sideBarRight");
        bar.setColor({0, 0, 0});
        bar.setAnchor({0, 0});
        bar.setPosition({left, 0});
    }
}

bool usesSocialLogin() { return kivDocInfo->getInfoBySelector(InfoSelector::Channel) == socialLoginChannel; }

/// Whether first-run resource packages lie on the device that have not been unpacked.
bool packagesAwaitUnpacking() {
    int count = 0;
    for (int i = 0; i < mostPackages; ++i) count += files().exists(format("package_%d.7z", i));
    for (int i = 0; i < count; ++i) {
        if (!settings().getBool(format("package_%d_is_uncompressed", i))) return true;
    }
    return false;
}

void askForServers() { kivSocket->sendGetServerList(); }
void offerToAskAgain() { createGeneralTipsYesNo(language(5571), askForServers, true); }

/// The road from start-up into the game: server list, channel login, the choice of a server, and Start.
class LoginController final : public brik::Controller {
public:
    LoginController() { action(g_Event.login.open, &LoginController::action_login_open_); }

private:
    void action_login_open_(const brik::ModuleNote&) {
        sdkLoggedIn_ = false;
        picker_.reset();
        model_ = {};
        model_.onButtonStartClicked = [this] { onClickStart(); };
        model_.onClickChooseServer = [this](const ServerTap& tap) { onClickChooseServer(tap); };
        model_.onClickTab = [this](int index) { onClickTab(index); };

        // The game's pictures are of no use here. At start-up there are none, and the login's own are already loading.
        if (std::exchange(openedBefore_, true)) purgeResourceCaches();

        auto scene = makeNode<Scene>();
        GameLogin& screen = scene->emplace<GameLogin>();
        screen_ = screen;
        screen.init();
        screen.everyFrame([] { kivDocInfo->SoundEngineUpdate(); });
        screen.swallowTouches();
        if (usesSocialLogin()) screen.add(createTencentLogin(), 1);

        screen.bind("onClickStart", model_.onButtonStartClicked);
        screen.bind("onClickChangeServer", [this] { onClickChangeServer(); });
        screen.bind("onClickLogout", [] { showDialog(createGeneralIDTips()); });
        screen.bind("onClickService", [] { kivDocInfo->showHelpShiftFAQ(); });

        screen.listen(event::gotServerItems, [this] { onServerList(); });
        screen.listen(event::gotServerItemsFailed, offerToAskAgain);
        screen.listen(event::eventListenerCnUncompressSucc, askForServers);
        screen.listen(event::sdkLoginSucc, [this] { onChannelLogin(); });
        screen.listen(event::sdkLoginFailure, [this] {
            screen_->updateBtnLogout(false);
            sdkLoggedIn_ = false;
            allowStart();
        });
        screen.listen(event::gameLoginFailure, [this] { allowStart(); });

        addSideBars(*scene);
        director().replaceScene(std::move(scene));
    }

    void onServerList() {
        model_.setServerData();
        if (const ServerRecord* server = model_.getDefaultServer()) {
            screen_->addDefaultServer(*server);
        } else if (model_.getAllServer().empty()) {
            offerToAskAgain();  // Nothing else would ever ask for another list.
        } else {
            // Only a server line leads to the picker; without one the player could never choose a server.
            screen_->offerServerChoice();
        }
        channelLogin_ = screen_->after(channelLoginDelay, [this] {
            if (!sdkLoggedIn_) kivDocInfo->StartQdLogin(1);
        });
    }

    void onChannelLogin() {
        screen_->setBtnStartStatus(true);
        if (usesSocialLogin()) dispatch(event::tencentLoginCallBack);
        screen_->updateBtnLogout(true);
        sdkLoggedIn_ = true;
        if (!settings().getString(setting::notice).empty()) settings().set(noticePendingKey, true);
        screen_->addStart();
    }

    void allowStart() {
        screen_->setBtnStartStatus(true);
        model_.logining = false;
    }

    void onClickStart() {
        playSound("UI_maoxian");
        const auto& server = model_.getCurServerItem();
        if (picker_ || !server) return;

        // Stored before any check: the core's updater reads the wanted version from there.
        server->store();
        if (kivDocInfo->GetServerValueString("main_ver", 0) != kivDocInfo->GetMainVer() ||
            settings().getInt(setting::resourceVersion, 1) != server->res_id) {
            return kivDocInfo->resOperator("goToUpdate");
        }
        if (model_.logining) return;
        if (server->status == g_serverStatus::rest) return createGeneralNoCompleted2(NoCompletedCode::ServerAtRest);

        model_.logining = true;
        // The record keeps its dns as listed; cut in place, the next press would store another "kiv_dns".
        const std::string hostName = server->dns.substr(0, server->dns.find(':'));
        // An address listed without a port is passed whole; one whose port is no port, without it.
        const bool listsPort = runsBetween(server->ip, ":").size() > 1;
        kivSocket->SetDefaultConnect(listsPort ? server->ipReal : server->ip, hostName,
                                     server->port.value_or(defaultServerPort));
        kivDocInfo->StartGameMainScene(1);
    }

    void onClickChangeServer() {
        if (model_.getAllServer().empty() || picker_) return;
        picker_ = director().currentScene().add(makeNode<GameLogChange>(model_), 1);
    }

    void onClickChooseServer(const ServerTap& tap) {
        if (!picker_ || picker_->moved() || !model_.enableLogin(tap.uid)) return;
        if (tap.inListView && tap.position.y > GameLogChange::listTop) return;

        model_.setCurServerItem(tap.uid);
        if (const auto& server = model_.getCurServerItem()) screen_->addDefaultServer(*server);
        picker_->dismiss(1.0 / 30);
        picker_.reset();
        model_.logining = false;
    }

    void onClickTab(int index) {
        if (!picker_ || picker_->moved()) return;
        model_.setCurTabButtonIndex(index);
        picker_->updateTabButton(index);
        picker_->fillServerItems(model_, index);
    }

    loginModel model_;
    Handle<GameLogin> screen_;
    Handle<GameLogChange> picker_;
    ScopedTicket channelLogin_;
    bool sdkLoggedIn_ = false;
    bool openedBefore_ = false;
};

}  // namespace

void checkPackages(GameLogin& screen) {
    if (!packagesAwaitUnpacking()) return askForServers();
    screen.showPanel(makeNode<GameLoginUpdate>(UpdateStep::Unpack, false));
}

brik::ModuleParts loginModule() {
    brik::ModuleParts parts = brik::partsOf<LoginController>();
    parts.views["loginView"] = [] { return makeNode<loginView>(); };
    return parts;
}

}  // namespace kiv
