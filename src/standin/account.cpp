/*
 * Answers the client's calls about servers, login, versions and unpacking from a local table,
 * settings and a few flags. Most operations pass world.request() a function that does the work and
 * returns false to refuse; some add another that reports failure. Login has two stages: the
 * channel login sets `channelLoggedIn_`, then enterGame() picks the scene. The knobs change the
 * same state that the getters read, so different servers, versions and refusals can be set up
 * while running.
 */
#include "standin/account.h"

#include <algorithm>

#include "core/client_entries.h"
#include "core/events.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "standin/characters.h"
#include "standin/player.h"
#include "standin/system.h"
#include "standin/tasks.h"

namespace kiv::standin {
namespace {

constexpr const char* mainVersion = "1.0.0";
constexpr ChannelCode socialLoginChannel = 8;
// How many calls of update() an unpacking lasts, as each call counts one file.
constexpr int packageFiles = 240;
constexpr int longestName = 12;

constexpr const char* welcomeNotice =
    "Welcome to Kiv"
    "<cl=5 fs=5 con=The road is open></p>"
    "<cl=1 fs=4 con=Six lands lie between Greenwood Vale and the demon's gate. Three stars on a stage let you "
    "sweep it from VIP 1.></p><con= ></p>"
    "<cl=5 fs=5 con=Every day></p>"
    "<cl=1 fs=4 con=Sign in for a gift, take your free summons and look in on your tasks. Stamina returns by "
    "itself, one point every six minutes.></p><con= ></p>"
    "<cl=5 fs=5 con=Stuck?></p>"
    "<cl=1 fs=4 con=Strengthen your gear and bring partners.>"
    "@<cl=1 fs=4 con=All servers are running. Good hunting!> ";

/// Beyond ASCII: controls, punctuation, symbols, blanks and marks without width.
bool isSignOrUnseen(char32_t c) {
    // Both ends of a range belong to it. The third stops at 0x3004 because 0x3005 is the
    // repetition mark found in Japanese names.
    constexpr std::pair<char32_t, char32_t> ranges[] = {{0x80, 0xbf},     {0x2000, 0x2bff}, {0x3000, 0x3004},
                                                        {0xe000, 0xf8ff}, {0xfe00, 0xfe0f}, {0xfeff, 0xfeff},
                                                        {0xfff0, 0xffff}};
    return std::ranges::any_of(ranges, [c](const auto& range) { return c >= range.first && c <= range.second; });
}

int installedResources() { return settings().getInt(setting::resourceVersion, 1); }

}  // namespace

void Account::Server::serialize(Archive& a) {
    a("uid", uid)("number", number)("name", name)("status", status)("recommended", recommended)("ip", ip)("dns", dns);
}

void Account::load() {
    servers_ = loadTable<Server>("servers.json");
    declareKnobs();
}

void Account::start() {
    settings().set(setting::mainVersion, mainVersion);
    // Writes back what it read, so the setting exists from the first start on and an updated
    // version is kept.
    settings().set(setting::resourceVersion, installedResources());
    // An existing notice stays, including one set through the knob.
    if (!settings().has(setting::notice)) settings().set(setting::notice, welcomeNotice);
}

void Account::update() {
    // A negative count means that no unpacking is under way; resOperator() starts one by setting
    // 0.
    if (filesUnpacked_ < 0 || ++filesUnpacked_ < packageFiles) return;
    // Reset before the event goes out, so its listeners find the unpacking over and may start
    // another.
    filesUnpacked_ = -1;
    // Stops at the first number without a file: with packages 0, 1 and 3, only 0 and 1 are marked.
    for (int i = 0; files().exists(format("package_%d.7z", i)); ++i) {
        settings().set(format("package_%d_is_uncompressed", i), true);
    }
    world.emit(event::eventListenerCnUncompressSucc);
}

void Account::declareKnobs() {
    world.knob("login", "", [this](const KnobArgs&) {
        // Goes straight in, whether or not the channel is up or a social choice is still open.
        channelLoggedIn_ = true;
        enterGame();
    });
    world.knob("elsewhere", "", [this](const KnobArgs&) { world.client().addAccountTipayer(); });
    world.knob("channel-login", "up|down", [this](const KnobArgs& args) { channelUp_ = args.word() == "up"; });
    world.knob("account-type", "N", [this](const KnobArgs& args) { type_ = AccountType(args.number()); });
    world.knob("notice", "[TEXT]", [](const KnobArgs& args) { settings().set(setting::notice, args.rest()); });
    world.knob("servers", "COUNT", [this](const KnobArgs& args) { listServers(args.number()); });
    world.knob("server", "UID STATUS [RECOMMENDED]", [this](const KnobArgs& args) {
        for (Server& listed : servers_) {
            if (listed.uid != args.number()) continue;
            listed.status = args.number(1);
            // Without a third argument the server stays recommended or not, as it was.
            listed.recommended = args.numberOr(2, listed.recommended) != 0;
        }
    });
    world.knob("server-entry", "INDEX UID NUMBER ADDRESS [NAME]", [this](const KnobArgs& args) {
        const int index = args.number();
        // The place counts from 0 in the present list, which the "servers" knob may have
        // lengthened or shortened.
        if (index < 0 || index >= std::ssize(servers_)) throw Error("there is no server at that place");
        Server& listed = servers_[index];
        listed.uid = args.number(1);
        listed.number = args.number(2);
        listed.ip = args.word(3);
        if (args.count() > 4) listed.name = args.rest(4);
    });
    world.knob("main-version", "VERSION", [this](const KnobArgs& args) { wantedMainVersion_ = args.word(); });
    world.knob("resources", "VERSION", [this](const KnobArgs& args) { wantedResources_ = args.number(); });
    world.knob("packages", "PERCENT", [this](const KnobArgs& args) {
        packagePercent_ = std::clamp(args.number(), 0, 100);
        // Every call that comes to 100 sends the event, including one with a larger number, which
        // is clamped first.
        if (packagePercent_ == 100) world.emit(event::eventListenerCnDownloadSucc);
    });
}

/// Repeats the table's servers under new numbers until there are `count`.
void Account::listServers(int count) {
    // Read afresh, so changes made by the other knobs do not carry over into the new list.
    const auto table = loadTable<Server>("servers.json");
    const int rows = static_cast<int>(table.size());
    servers_.clear();
    for (int i = 0; i < count; ++i) {
        Server& listed = servers_.emplace_back(table[i % rows]);
        // With three rows and a count of five, the rows used are 0, 1, 2, 0, 1 and the numbers run
        // from 1 to 5. Only the first round can be recommended, so the repeats add no further
        // recommendations.
        listed.uid = listed.number = i + 1;
        listed.recommended = listed.recommended && i < rows;
    }
}

// An index outside the list gives a blank server with status 0, so the getters below need no check
// of their own. A reference into the list lasts only until listServers() rebuilds it.
const Account::Server& Account::server(int index) const {
    static const Server none{.status = 0};
    return index >= 0 && index < std::ssize(servers_) ? servers_[index] : none;
}

int Account::GetServerValueInt(std::string_view key, int index) {
    if (key == "num") return static_cast<int>(servers_.size());
    if (key == "uid") return server(index).uid;
    if (key == "client_id") return server(index).number;
    if (key == "isrecommend") return server(index).recommended;
    if (key == "status") return server(index).status;
    // A wanted version of 0 stands for none and falls back to the installed one, so client and
    // server then agree.
    if (key == "res_id") return wantedResources_ ? wantedResources_ : installedResources();
    return 0;
}

std::string Account::GetServerValueString(std::string_view key, int index) {
    if (key == "name") return server(index).name;
    if (key == "ip") return server(index).ip;
    if (key == "dns") return server(index).dns;
    // GetMainVer() keeps giving the built-in version, so a wanted one that differs shows up as a
    // mismatch between the two.
    if (key == "main_ver") return wantedMainVersion_.value_or(mainVersion);
    return {};
}

std::string Account::GetMainVer() { return mainVersion; }

void Account::sendGetServerList() {
    // Carries no data: the list is read afterwards, field by field, through the two getters above.
    const auto answer = [this] {
        world.emit(event::gotServerItems);
        return true;
    };
    world.request("sendGetServerList", {}, answer, [this] { world.emit(event::gotServerItemsFailed); });
}

void Account::SetDefaultConnect(const std::string& address, const std::string& hostName, int port) {
    world.note(format("SetDefaultConnect(%s, %s, %d)", address, hostName, port));
}

void Account::SetDefaultConnect(const std::string& host, int port) {
    world.note(format("SetDefaultConnect(%s, %d)", host, port));
}

bool Account::awaitsSocialChoice() {
    return system().getInfoBySelector(InfoSelector::Channel) == socialLoginChannel &&
           settings().getInt(setting::socialLogin) == 0;
}

// Assigns as well as returns, so a failed attempt also clears an earlier login.
bool Account::channelLogin() { return channelLoggedIn_ = channelUp_ && !awaitsSocialChoice(); }

void Account::StartQdLogin(int mode) {
    const auto logIn = [this] {
        // Must be asked before channelLogin(), which is false in this case too and would have the
        // open choice reported as a failure. Returning true without the success event leaves the
        // login pending.
        if (awaitsSocialChoice()) return true;  // The player's choice starts the login again.
        if (!channelLogin()) return false;
        world.emit(event::sdkLoginSucc);
        return true;
    };
    world.request("StartQdLogin", {mode}, logIn, [this] { world.emit(event::sdkLoginFailure); });
}

void Account::StartGameMainScene(int mode) {
    const auto logIn = [this] {
        // A channel login already made is enough, even if the channel has gone down since.
        if (!channelLoggedIn_ && !channelLogin()) return false;
        enterGame();
        return true;
    };
    world.request("StartGameMainScene", {mode}, logIn, [this] {
        world.client().showMessage("Could not sign in. Please try again.");
        world.emit(event::gameLoginFailure);
    });
}

void Account::enterGame() {
    loggedIn_ = true;
    if (characters().all().empty()) return world.client().ToChoiceRoleScene();
    // The current character is selected before the main scene is called for. An account without
    // characters goes to the choice of role instead and selects none.
    player().selectCurrent();
    world.client().ToMainScene();
}

void Account::logoutGame() {
    world.request("logoutGame", {}, [this] {
        // Both flags fall, so the next StartGameMainScene() has to pass the channel login again.
        channelLoggedIn_ = loggedIn_ = false;
        world.client().ToGameLoginScene();
        return true;
    });
}

void Account::addAccountType(BindService service) {
    world.request("addAccountType", {service}, [this, service] {
        switch (service) {
            case BindService::Facebook: type_ = AccountType::Facebook; break;
            case BindService::GameCenter: type_ = AccountType::GameCenter; break;
            case BindService::Google: type_ = AccountType::Google; break;
            // Any other service is refused; the type stays as it was and no event is sent.
            default: return false;
        }
        world.emit(event::addAccountType);
        return true;
    });
}

/// Letters, digits, "-" and "_", in any script: nothing that a link or markup could be made of, and nothing
/// unseen, by which one name could pass for another.
bool Account::IsValidUserNameString(const std::string& name) {
    const std::u32string letters = decodeUtf8(name);
    const auto allowed = [](char32_t c) {
        // Decided before std::isalnum, which is defined only for values that fit an unsigned char.
        if (c >= 0x80) return !isSignOrUnseen(c);
        return std::isalnum(static_cast<int>(c)) || c == '-' || c == '_';
    };
    // The length counts decoded characters, not bytes: twelve Chinese characters pass although
    // they take 36 bytes in UTF-8. An empty name needs its own test, as all_of is true for it.
    return !letters.empty() && letters.size() <= longestName && std::all_of(letters.begin(), letters.end(), allowed);
}

void Account::supportGameInfo() {
    world.request("supportGameInfo", {}, [this] {
        tasks().progress(Deed::Support);
        world.client().showMessage("Thank you for your support!");
        return true;
    });
}

void Account::resOperator(std::string_view operation) {
    // Copied into a string, so the function below does not depend on how long the caller's text
    // lives.
    const std::string wanted(operation);
    world.request("resOperator", {wanted}, [this, wanted] {
        if (wanted == "firstUncompress") {
            filesUnpacked_ = 0;
        } else if (wanted == "goToUpdate") {
            // Takes over the remote version as installed, or 1 if none is recorded, before the
            // return to the login scene.
            settings().set(setting::resourceVersion, settings().getInt(setting::remoteResourceVersion, 1));
            world.client().ToGameLoginScene();
        } else {
            return false;
        }
        return true;
    });
}

int Account::GetCompressProgressData(std::string_view key) {
    // Every key gives 0 when nothing is being unpacked. A quarter of the way through, "index"
    // gives 60 and "total" 240.
    if (filesUnpacked_ < 0) return 0;
    return key == "index" ? filesUnpacked_ : key == "total" ? packageFiles : 1;
}

}  // namespace kiv::standin
