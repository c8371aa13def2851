/*
 * Runs the login screen from its first picture through the resource update to the request for the
 * server list. `init` furnishes the screen, entering the scene starts an `Updater`, and its events
 * arrive in `onUpdateEvent`, which shows progress, offers a retry or ends the update.
 * `need_reload_` and `has_decompress_err_` carry what happened on the way to `onUpdateEnded`, the
 * one place that leads on to the server list.
 */
#include "client/UI/layouts/game_login.h"

#include "client/UI/layouts/game_log_server.h"
#include "client/frame/start_up.h"
#include "client/login/login.h"
#include "client/screen.h"
#include "client/widgets/yes_no_box.h"

namespace kiv {
namespace {

using Kind = UpdateEvent::Kind;

constexpr Vec2 panelPosition{canvasCenter.x, 60};
constexpr int panelZ = 10;

bool editionOffersHelp() {
    const ChannelCode channel = kivDocInfo->getInfoBySelector(InfoSelector::Channel);
    return channel == 9 || channel == 14;
}

/// A patch may change only what follows the major and the minor number.
bool needsNewApp(const std::string& localVersion, const std::string& remoteVersion) {
    // Cuts or pads a version to two pieces, so "1.4.2" matches "1.4.9" and "2" matches "2.0.7".
    // The pieces are compared as text, and any difference counts, even a lower remote number.
    const auto majorAndMinor = [](const std::string& version) {
        auto pieces = split(version, ".");
        pieces.resize(2, "0");
        return pieces;
    };
    return majorAndMinor(localVersion) != majorAndMinor(remoteVersion);
}

}  // namespace

void GameLogin::init() {
    updatePanel_ = showPanel(makeNode<GameLoginUpdate>(UpdateStep::Download, true));
    updatePanel_->hide();
    furnish();
    onEnter([this] { startUpdate(); });
    // The updater's callback holds `this`, so the updater goes when the screen leaves the scene.
    onExit([this] { download_manager_.reset(); });
}

void GameLogin::furnish() {
    node("nodeLogo").setChild(makeNode<GameLoginLogo>());
    if (editionOffersHelp()) {
        node("btnHelp").show();
    } else {
        // Without a help button, the logout button takes its place.
        node("btnLogout").setPosition(node("btnHelp").position());
    }
    label("lblStrMain").setText(language(5401));
    label("lblStrRes").setText(language(5402));
    label("lblResversion").setText(settings().getInt(setting::resourceVersion, 1));
    label("lblMainVersion").setText(kivDocInfo->GetMainVer());
    play("go");

    add(CreateTouchScreenLayer(), TouchScreenLayerZ);
    kivDocInfo->SoundEnginePlayMusicById(MusicIdLogin);
    kivDocInfo->SetSceneType(SceneType::Login);
    // Start stays hidden and disabled until a caller turns it on. The end of the update does not
    // do so: `ShowStartButton` only asks for the server list.
    setBtnStartStatus(false);
}

void GameLogin::addDefaultServer(const ServerRecord& server) {
    node("btnChangeServer").show();
    node("lblNoServer").hide();
    node("nodeServer").setChild(makeNode<GameLogServer2>(server));
    node("nodeServer").show();
}

void GameLogin::offerServerChoice() {
    node("btnChangeServer").show();
    // The notice shows only while no server line is in place, so an earlier choice is not
    // contradicted.
    node("lblNoServer").setVisible(node("nodeServer").childCount() == 0);
}

void GameLogin::setBtnStartStatus(bool enabled) {
    if (enabled) addStart();
    node("nodeStart").setVisible(enabled);
    button("btnStart").setEnabled(enabled);
    node("btnStart").setVisible(enabled);
}

void GameLogin::addStart() { node("nodeStart").setChild(CreateGameLoginLayer6()); }

void GameLogin::updateBtnLogout(bool loggedIn) { node("btnLogout").setVisible(loggedIn); }

GameLoginUpdate& GameLogin::showPanel(std::unique_ptr<GameLoginUpdate> panel) {
    panel->setPosition(panelPosition);
    return add(std::move(panel), panelZ);
}

void GameLogin::startUpdate() {
    LoadPre();
    download_manager_ = std::make_unique<Updater>("assets.manifest", files().writablePath() + "/morvek/",
                                                  [this](const UpdateEvent& event) { onUpdateEvent(event); });
    // With no local version known, the label keeps the number `furnish` took from the settings.
    if (const std::string& version = download_manager_->localVersion(); !version.empty()) {
        label("lblResversion").setText(version);
    }
    node("lblLooking").show();
    download_manager_->check();
    CheckVersion();
}

// Compares nothing, despite its name: it sets the updater going, first after `check` and again
// when a new version has nothing to transfer.
void GameLogin::CheckVersion() { download_manager_->start(); }

void GameLogin::onUpdateEvent(const UpdateEvent& event) {
    // The word stays while the version file and the manifest are fetched.
    if (event.kind != Kind::Progress && event.kind != Kind::NewVersion) node("lblLooking").hide();
    switch (event.kind) {
        case Kind::Progress:
            // The version file and the manifest are no part of the bar, which would otherwise
            // appear even when there is nothing to update.
            if (event.assetId == UpdateEvent::versionId || event.assetId == UpdateEvent::manifestId) return;
            // Rounded down, so 99.9 shows as 99 and 100 appears only at the end.
            return UpdateDownloadProgress(std::floor(event.percent));
        case Kind::NewVersion:
        case Kind::NewPatch: return onNewVersion(event);
        case Kind::NoLocalManifest:
        case Kind::ManifestDownloadFailed:
        case Kind::ManifestParseFailed:
        case Kind::Failed: return offerRetry(event.kind);
        // Only noted here; the retry is offered when the updater reports its end.
        case Kind::DecompressFailed: has_decompress_err_ = true; return;
        case Kind::UpToDate:
        case Kind::Finished: return onUpdateEnded();
        case Kind::AssetError:
        case Kind::AssetUpdated: return;
    }
}

void GameLogin::onNewVersion(const UpdateEvent& event) {
    need_reload_ = true;
    // Tested before anything else, so that a version needing a new app leads to the notice and not
    // to the progress bar.
    if (needsNewApp(download_manager_->localVersion(), download_manager_->remoteVersion())) {
        download_manager_->destroyDownloadedVersion();
        ShowNewAppTip();
    } else if (event.transferCode > 0) {
        BeginDownload(download_manager_->remoteVersion());
    } else {
        CheckVersion();
    }
}

void GameLogin::onUpdateEnded() {
    // A file that could not be unpacked turns a finished update into a retry, before the version
    // label changes or modules are loaded.
    if (has_decompress_err_) return offerRetry(Kind::DecompressFailed);
    label("lblResversion").setText(download_manager_->localVersion());
    // Loaded modules are forgotten before `LoadPre` runs again, and only if a new version was
    // announced.
    if (need_reload_) forgetLoadedModules();
    LoadPre();
    ShowStartButton();
}

void GameLogin::offerRetry(Kind failure) {
    GeneralTipsYesNo::open(format("重试 %d", failure), [this, failure] { RetryDownload(failure); });
}

void GameLogin::RetryDownload(Kind failure) {
    // The box may be answered after the screen has left the scene, when the updater is gone.
    if (!download_manager_) return;
    // Must be cleared first, or `onUpdateEnded` would offer another retry even after a good one.
    has_decompress_err_ = false;
    if (failure == Kind::Failed || failure == Kind::DecompressFailed) return download_manager_->retryFailedAssets();

    // Failures of single files were retried above with the same updater; the rest start over in a
    // new login scene. A manifest that failed to download or parse also flips the `IsUseIp`
    // setting, so a second such failure flips it back. A missing local manifest leaves it alone.
    if (failure != Kind::NoLocalManifest) updateService().SetIsUseIp(!updateService().IsUseIp());
    director().replaceScene(GameLoginScene::create());
    brik::send(g_Event.login.open);
}

// Prepares the display only: the new version's name and an empty bar. The updater is not touched.
void GameLogin::BeginDownload(const std::string& version) {
    label("lblStrRes").setText(version);
    UpdateDownloadProgress(0);
}

void GameLogin::UpdateDownloadProgress(double percent) {
    // The handle is empty once the panel has removed itself.
    if (!updatePanel_) return;
    updatePanel_->show();
    updatePanel_->UpdateDownloadProgress(std::clamp(percent, 0.0, 100.0));
}

void GameLogin::ShowStartButton() {
    kivSocket->sendGetServerList();
    if (updatePanel_) updatePanel_->hide();
}

void GameLogin::ShowNewAppTip() {
    if (updatePanel_) updatePanel_->hide();
    // No handler is passed, and this path never asks for the server list.
    GeneralTipsYesNo::open("App已更新,请重新下载安装");
}

}  // namespace kiv
