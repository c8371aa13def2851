#include "client/frame/start_up.h"

#include <algorithm>
#include <limits>

#include "client/client.h"
#include "client/mvc/modules/modules.h"
#include "client/screen.h"
#include "client/widgets/request_guard.h"
#include "engine/platform/updater.h"
#include "engine/runtime.h"

namespace kiv {
namespace {

/// The parts of the client that run once, and again only after they were forgotten.
class LoadedModules {
public:
    static constexpr std::string_view globalVariables = "GlobalVariables";
    static constexpr std::string_view framework = "mvc/init";

    ~LoadedModules() {
        // Controllers go while the facade and the shared state that they may ask for still stand.
        for (const auto& facade : facades_) facade->unloadAllBut({});
        sharedStore().clear();
        brik::useFacade(nullptr);
    }

    void loadGlobals() {
        if (std::exchange(globalsLoaded_, true)) return;
        sharedStore().clear();
        globals = {};
    }

    void loadFramework() {
        if (std::exchange(frameworkLoaded_, true)) return;
        brik::Facade& facade = *facades_.emplace_back(std::make_unique<brik::Facade>());
        brik::useFacade(&facade);
        facade.skip("test", {.model = true});
        registerModules(facade);
    }

    /// A name that is not loaded is skipped.
    void forget(std::string_view name) {
        if (name == globalVariables) globalsLoaded_ = false;
        if (name == framework && std::exchange(frameworkLoaded_, false)) facades_.back()->unloadAllBut("login");
    }

private:
    bool globalsLoaded_ = false;
    bool frameworkLoaded_ = false;
    /// The last is the one in use. A former one is kept for the login screen that stood through the update.
    std::vector<std::unique_ptr<brik::Facade>> facades_;
};

std::unique_ptr<LoadedModules> loaded;

void loadGlobalsAndServices() {
    loaded->loadGlobals();
    kivDocInfo = &gameCore->doc();
    kivPlayerInfo = &gameCore->player();
    kivSocket = &gameCore->socket();
}

void forgetUpdatedModules() {
    const std::int64_t listed = parseWhole(kivDocInfo->GetUpdatedModuleString("num")).value_or(0);
    const auto count = static_cast<int>(std::clamp<std::int64_t>(listed, 0, std::numeric_limits<int>::max()));
    for (int i = 0; i < count; ++i) loaded->forget(kivDocInfo->GetUpdatedModuleString("name", i));
}

}  // namespace

Client::Client(GameCore& core) {
    if (loaded) throw Error("only one client can run at a time");
    gameCore = &core;
    loaded = std::make_unique<LoadedModules>();
    runtime().makePressGate = requestGate;
}

Client::~Client() {
    director().clear();
    runtime().makePressGate = nullptr;
    loaded.reset();
    sharedStore().clear();
    globals = {};
    gameCore = nullptr;
    kivDocInfo = nullptr;
    kivPlayerInfo = nullptr;
    kivSocket = nullptr;
}

void Client::startUp() {
    loadGlobalsAndServices();
    forgetUpdatedModules();
    LoadPre();
    updateService().setEndpoints(deploymentSetting("updatePrimary"), deploymentSetting("updateFallback"));
    ToGameLoginScene();
}

std::string deploymentSetting(std::string_view key) {
    return Json::parse(files().read("deployment.json").value_or("")).value_or(Json())[key].asString();
}

void forgetLoadedModules() {
    loaded->forget(LoadedModules::framework);
    loaded->forget(LoadedModules::globalVariables);
    animationCache().clear();
    purgeResourceCaches();
}

void LoadPre() {
    loadGlobalsAndServices();
    loaded->loadFramework();
}

}  // namespace kiv
