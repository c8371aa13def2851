#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/mvc/helper/global_var.h"
#include "engine/scene/input.h"

/// The login module opens with the module event "login_open".
namespace kiv {

class GameLogin;

inline constexpr int defaultServerPort = 20001;

/// The port that a text names, if it is one.
std::optional<int> parsePort(std::string_view text);
/// The maximal runs of characters other than the separator.
std::vector<std::string> runsBetween(std::string_view text, std::string_view separator);

/// One game server of the list.
struct ServerRecord {
    int uid = 0;
    int client_id = 0;  ///< The number that the player sees.
    bool isrecommend = false;
    g_serverStatus status = g_serverStatus::rest;
    std::string name;
    std::string ip;  ///< As listed: a host, or "host:port".
    std::string ipReal;
    std::optional<int> port;
    std::string dns;
    int res_id = 0;  ///< The resource version that the server expects.

    void setAddress(std::string address);
    /// Remembers the server on this device, where the core's updater and the stores read it too.
    void store() const;
};

/// A touch that was lifted on an entry of the server picker.
struct ServerTap {
    int uid = 0;
    bool inListView = false;
    Vec2 position;
};

/// The server list and the player's choice. Pointers last until the next `setServerData`.
class loginModel {
public:
    /// Reads the core's list. Of several records with one `uid` the first is kept.
    void setServerData();

    const std::map<int, ServerRecord>& getAllServer() const { return serverData_; }
    const std::vector<ServerRecord>& getAllServerVec() const { return serverDataVec_; }
    std::vector<ServerRecord> getRecomendServers() const;
    const ServerRecord* getServerItemByIp(int uid) const;
    const ServerRecord* getLastLoginServer() const;
    /// False only for a listed server at rest.
    bool enableLogin(int uid) const;

    const std::optional<ServerRecord>& getCurServerItem() const { return curServerData_; }
    void setCurServerItem(int uid);
    void setCurServerItemByLocal();
    /// Chooses the server last started, or else the first recommended one. Without either the choice stays.
    const ServerRecord* getDefaultServer();

    int getCurTabButtonIndex() const { return curTabButtonIndex_; }
    void setCurTabButtonIndex(int index) { curTabButtonIndex_ = index; }

    /// A game login was started and has not failed.
    bool logining = false;

    std::function<void()> onButtonStartClicked;
    std::function<void(const ServerTap&)> onClickChooseServer;
    std::function<void(int index)> onClickTab;

private:
    std::map<int, ServerRecord> serverData_;
    std::vector<ServerRecord> serverDataVec_;
    std::optional<ServerRecord> curServerData_;
    int curTabButtonIndex_ = 1;
};

/// Asks for the server list, after the screen has shown the unpacking of any first-run packages that are waiting.
void checkPackages(GameLogin& screen);

}  // namespace kiv
