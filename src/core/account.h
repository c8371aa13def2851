#pragma once

#include <string>
#include <string_view>

#include "core/ids.h"

namespace kiv {

/// How the account signs in.
enum class AccountType { Unknown = 0, Guest = 1, Channel = 2, Facebook = 3, GameCenter = 4, Google = 5 };

/// A service to bind the account to. The numbers are not those of `AccountType`.
enum class BindService { Facebook = 1, GameCenter = 2, Google = 3 };

/// Keys of the local settings that the core and the client both use.
namespace setting {
inline constexpr std::string_view resourceVersion = "resourceVersion";
inline constexpr std::string_view remoteResourceVersion = "kiv_remote_res_id";
inline constexpr std::string_view mainVersion = "MainVersion";
inline constexpr std::string_view serverIdText = "kiv_server_id_str";
inline constexpr std::string_view notice = "kiv_notice";
inline constexpr std::string_view socialLogin = "TX_LOGIN_TAG";  ///< 1 WeChat, 2 QQ, 0 none asked for.
}  // namespace setting

/// Servers, logins and the first-run packages.
class AccountData {
public:
    /// Of the last server list: "num", or "uid", "client_id", "isrecommend", "status" or "res_id" of a record.
    virtual int GetServerValueInt(std::string_view key, int index = 0) = 0;
    /// "name", "ip" or "dns" of a record, or "main_ver": the client version that the list asks for.
    virtual std::string GetServerValueString(std::string_view key, int index) = 0;
    virtual std::string GetMainVer() = 0;

    /// The channel login; answered by "kiv_sdk_login_succ" or "kiv_sdk_login_failure".
    virtual void StartQdLogin(int mode) = 0;
    /// Logs in at the endpoint of `SetDefaultConnect` and runs a scene entry, or answers "kiv_game_login_failure".
    virtual void StartGameMainScene(int mode) = 0;
    virtual void logoutGame() = 0;
    virtual int player_acc_id() = 0;
    virtual AccountType checkAccountType() = 0;
    /// A success is answered by "addAccountTypeEvent".
    virtual void addAccountType(BindService service) = 0;
    virtual bool IsValidUserNameString(const std::string& name) = 0;
    /// Opens the page on which the player can rate the game.
    virtual void supportGameInfo() = 0;

    /// "goToUpdate" takes the player to the update; "firstUncompress" unpacks the first-run packages.
    virtual void resOperator(std::string_view operation) = 0;
    /// "index", "total", "uncompressing_file_count" or "total_need_uncompressing_file_count".
    virtual int GetCompressProgressData(std::string_view key) = 0;
    /// x is the percentage of the first-run packages downloaded.
    virtual PairF getObbDownLoadInfo() = 0;

protected:
    ~AccountData() = default;
};

class AccountRequests {
public:
    /// Answered by "kiv_gotServerItems" or "kiv_gotServerItems_failed".
    virtual void sendGetServerList() = 0;
    /// The endpoint of the next game login.
    virtual void SetDefaultConnect(const std::string& address, const std::string& hostName, int port) = 0;
    virtual void SetDefaultConnect(const std::string& host, int port) = 0;

protected:
    ~AccountRequests() = default;
};

}  // namespace kiv
