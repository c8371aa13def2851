/*
 * Keeps the game servers known to the login: records read from `kivDocInfo`, held by uid in
 * `serverData_` and in arrival order in `serverDataVec_`. The current server is a separate copy,
 * chosen by uid, by default or from the settings. What `store` saves is what `getLastLoginServer`
 * and `setCurServerItemByLocal` read back, so both sides must keep the same keys.
 */
#include "client/mvc/modules/login/login.h"
#include "client/screen.h"

namespace kiv {
namespace {

constexpr std::string_view addressKey = "kiv_ip";
constexpr std::string_view dnsKey = "kiv_dns";
constexpr std::string_view uidKey = "kiv_ip_id";
constexpr std::string_view nameKey = "kiv_ip_name";
constexpr std::string_view statusKey = "kiv_ip_status";

ServerRecord readServer(int index) {
    ServerRecord record;
    record.uid = kivDocInfo->GetServerValueInt("uid", index);
    record.client_id = kivDocInfo->GetServerValueInt("client_id", index);
    record.isrecommend = kivDocInfo->GetServerValueInt("isrecommend", index) == 1;
    record.status = g_serverStatus(kivDocInfo->GetServerValueInt("status", index));
    record.name = kivDocInfo->GetServerValueString("name", index);
    // Goes through `setAddress` so that `ipReal` and `port` are derived along with `ip`.
    record.setAddress(kivDocInfo->GetServerValueString("ip", index));
    record.dns = kivDocInfo->GetServerValueString("dns", index);
    record.res_id = kivDocInfo->GetServerValueInt("res_id", index);
    return record;
}

}  // namespace

// Empty for text that is no whole number and for values outside 1 to 65535, so "0" and "70000"
// both give nothing.
std::optional<int> parsePort(std::string_view text) {
    const auto number = parseWhole(text);
    if (!number || *number < 1 || *number > 65535) return std::nullopt;
    return static_cast<int>(*number);
}

std::vector<std::string> runsBetween(std::string_view text, std::string_view separator) {
    auto runs = split(text, separator);
    // Empty runs go, so "a::b" gives the two runs "a" and "b".
    std::erase(runs, "");
    return runs;
}

void ServerRecord::setAddress(std::string address) {
    // The full text stays in `ip`, since that is what `store` saves; "host:8080" then splits into
    // `ipReal` "host" and port 8080.
    ip = std::move(address);
    const auto runs = runsBetween(ip, ":");
    ipReal = runs.empty() ? "" : runs[0];
    // What is no port falls back to the default one, rather than handing the core an address it cannot reach.
    port = runs.size() > 1 ? parsePort(runs[1]) : std::nullopt;
}

void ServerRecord::store() const {
    settings().set(addressKey, ip);
    settings().set(dnsKey, dns);
    settings().set(uidKey, uid);
    // The uid is saved a second time as text, because the store code reads it in that form.
    settings().set(setting::serverIdText, format("%d", uid));
    settings().set(nameKey, name);
    settings().set(statusKey, raw(status));
    settings().set(setting::remoteResourceVersion, res_id);
}

void loginModel::setServerData() {
    serverData_.clear();
    serverDataVec_.clear();
    for (int i = 0, count = kivDocInfo->GetServerValueInt("num"); i < count; ++i) {
        const ServerRecord record = readServer(i);
        // The first record of a uid wins; a repeated one reaches neither container.
        if (!serverData_.emplace(record.uid, record).second) continue;
        serverDataVec_.push_back(record);
        // Refreshes the current copy. If its uid is no longer listed, the old copy stays.
        if (curServerData_ && curServerData_->uid == record.uid) curServerData_ = record;
    }
}

std::vector<ServerRecord> loginModel::getRecomendServers() const {
    std::vector<ServerRecord> recommended;
    for (const auto& [uid, record] : serverData_) {
        if (record.isrecommend) recommended.push_back(record);
    }
    return recommended;
}

// The pointer reaches into `serverData_` and is void after the next `setServerData`.
const ServerRecord* loginModel::getServerItemByIp(int uid) const {
    const auto found = serverData_.find(uid);
    return found == serverData_.end() ? nullptr : &found->second;
}

const ServerRecord* loginModel::getLastLoginServer() const { return getServerItemByIp(settings().getInt(uidKey)); }

bool loginModel::enableLogin(int uid) const {
    const ServerRecord* record = getServerItemByIp(uid);
    // An unknown uid does not block the login; only the status `rest` does.
    return !record || record->status != g_serverStatus::rest;
}

void loginModel::setCurServerItem(int uid) {
    const ServerRecord* record = getServerItemByIp(uid);
    // An unknown uid clears the current server.
    curServerData_ = record ? std::optional(*record) : std::nullopt;
}

void loginModel::setCurServerItemByLocal() {
    // Starts from a fresh record, so fields that are not read below keep their defaults.
    ServerRecord& record = curServerData_.emplace();
    record.setAddress(settings().getString(addressKey));
    record.dns = settings().getString(dnsKey);
    record.name = settings().getString(nameKey);
    record.status = g_serverStatus(settings().getInt(statusKey));
    record.uid = settings().getInt(uidKey);
}

const ServerRecord* loginModel::getDefaultServer() {
    const ServerRecord* record = getLastLoginServer();
    if (const auto recommended = getRecomendServers(); !record && !recommended.empty()) {
        // Looked up again because `recommended` holds copies that die with this block.
        record = getServerItemByIp(recommended.front().uid);
    }
    // With neither a last nor a recommended server, the current one is left alone.
    if (record) curServerData_ = *record;
    return record;
}

}  // namespace kiv
