#pragma once

#include <optional>

#include "core/account.h"
#include "standin/topic.h"

namespace kiv::standin {

/// The server list, the two logins, account binding and the first-run packages. All of it is simulated.
class Account : public Topic, public virtual AccountData, public virtual AccountRequests {
public:
    explicit Account(World& owner) : Topic(owner, "account") {}

    void load() override;
    void serialize(Archive& a) override { a("type", type_); }
    void start() override;
    void update() override;

    static constexpr int accountId() { return 48213; }
    /// Whether the player is in the game, past the login screen.
    bool loggedIn() const { return loggedIn_; }

    int GetServerValueInt(std::string_view key, int index) override;
    std::string GetServerValueString(std::string_view key, int index) override;
    std::string GetMainVer() override;
    void StartQdLogin(int mode) override;
    void StartGameMainScene(int mode) override;
    void logoutGame() override;
    int player_acc_id() override { return accountId(); }
    AccountType checkAccountType() override { return type_; }
    void addAccountType(BindService service) override;
    bool IsValidUserNameString(const std::string& name) override;
    void supportGameInfo() override;
    void resOperator(std::string_view operation) override;
    int GetCompressProgressData(std::string_view key) override;
    PairF getObbDownLoadInfo() override { return {packagePercent_, 0}; }

    void sendGetServerList() override;
    void SetDefaultConnect(const std::string& address, const std::string& hostName, int port) override;
    void SetDefaultConnect(const std::string& host, int port) override;

private:
    struct Server {
        int uid = 0;
        int number = 0;
        std::string name;
        int status = 1;
        bool recommended = false;
        std::string ip;
        std::string dns;

        void serialize(Archive& a);
    };

    void declareKnobs();
    void listServers(int count);
    const Server& server(int index) const;
    /// Whether the channel waits for the player to choose a social login.
    bool awaitsSocialChoice();
    bool channelLogin();
    void enterGame();

    std::vector<Server> servers_;
    AccountType type_ = AccountType::Guest;

    std::optional<std::string> wantedMainVersion_;
    int wantedResources_ = 0;  ///< The resource version that the servers ask for; 0 for the one installed.
    bool channelUp_ = true;
    bool channelLoggedIn_ = false;
    bool loggedIn_ = false;
    double packagePercent_ = 0;
    int filesUnpacked_ = -1;  ///< Negative while nothing is being unpacked.
};

}  // namespace kiv::standin
