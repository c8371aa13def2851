#pragma once

#include <memory>

#include "client/UI/layouts/game_login_art.h"
#include "client/UI/layouts/game_login_update.h"
#include "engine/platform/updater.h"

namespace kiv {

struct ServerRecord;

/// The login screen. On entering the scene it runs the resource update, and then asks for the server list.
/// Its buttons are bound by whoever shows it.
class GameLogin : public Layout {
public:
    GameLogin() : Layout("GameLogin") {}

    /// Without this the screen is only a picture.
    virtual void init();

    void addDefaultServer(const ServerRecord& server);
    /// Shows the way to the picker although no server is chosen.
    void offerServerChoice();
    virtual void setBtnStartStatus(bool enabled);
    virtual void addStart();
    void updateBtnLogout(bool loggedIn);
    GameLoginUpdate& showPanel(std::unique_ptr<GameLoginUpdate> panel);

protected:
    /// All that the player sees and hears, without the update.
    void furnish();

private:
    void startUpdate();
    void CheckVersion();
    void onUpdateEvent(const UpdateEvent& event);
    void onNewVersion(const UpdateEvent& event);
    void onUpdateEnded();
    void offerRetry(UpdateEvent::Kind failure);
    void RetryDownload(UpdateEvent::Kind failure);
    void BeginDownload(const std::string& version);
    void UpdateDownloadProgress(double percent);
    void ShowStartButton();
    void ShowNewAppTip();

    /// Empty once the panel has removed itself.
    Handle<GameLoginUpdate> updatePanel_;
    std::unique_ptr<Updater> download_manager_;
    bool need_reload_ = false;
    bool has_decompress_err_ = false;
};

}  // namespace kiv
