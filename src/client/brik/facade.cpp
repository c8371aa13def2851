#include <algorithm>

#include "client/brik/brik.h"
#include "engine/base/log.h"

namespace kiv::brik {
namespace {

Facade* current = nullptr;

}  // namespace

Facade& facade() {
    if (!current) throw Error("the module framework is not loaded");
    return *current;
}

void useFacade(Facade* next) { current = next; }

void send(std::string_view event, std::any body, NoteType type) { facade().send(event, std::move(body), type); }

void Controller::action(std::string_view event, std::function<void(const ModuleNote&)> handler) {
    handlers_[std::string(event)] = std::move(handler);
}

void Controller::handleNotification(const ModuleNote& note) {
    if (const auto handler = handlers_.find(note.name); handler != handlers_.end()) handler->second(note);
}

void Facade::registerModule(Module module) {
    if (module.name.empty()) throw Error("Event.register failed, module or events is nil");
    if (module.events.empty()) return logInfo("modules_init_中<%s>模块注册事件为空", module.name);
    if (std::ranges::count(module.events, "") > 0) throw Error("facade:registerObserver: eventName is empty");

    const std::string name = module.name;
    const Module& observer = modules_[name] = std::move(module);
    for (std::string_view event : observer.events) observerMap_[std::string(event)].push_back(&observer);
}

void Facade::send(std::string_view event, std::any body, NoteType type) {
    if (event.empty()) throw Error("通知事件的名称不能为空");
    notifyObservers({event, std::move(body), type});
}

void Facade::notifyObservers(const ModuleNote& note) {
    const auto observers = observerMap_.find(note.name);
    if (observers == observerMap_.end()) return logInfo("通知事件[%s]未注册", note.name);
    for (const Module* module : observers->second) {
        const auto loaded = loadedModules_.find(module->name);
        (loaded == loadedModules_.end() ? loadModule(*module) : *loaded->second).handleNotification(note);
    }
}

Controller& Facade::loadModule(const Module& module) {
    auto made = module.parts.controller ? module.parts.controller() : nullptr;
    if (!made) throw Error(module.name + " controller must be not nil");
    for (const auto& handler : made->handlers_) {
        if (std::ranges::count(module.events, handler.first) == 0) {
            throw Error(format("没有找到事件action_%s_", handler.first));
        }
    }
    made->moduleName_ = module.name;

    Controller& controller = *(loadedModules_[module.name] = std::move(made));
    controller.onRegister();
    const Skip skipped = skippedModules_[module.name];
    if (!skipped.model && module.parts.loadModel) module.parts.loadModel();
    if (!skipped.service) loadService(module.name);
    return controller;
}

Service* Facade::loadService(std::string_view module) {
    const auto found = modules_.find(module);
    if (found == modules_.end() || !found->second.parts.controller) return nullptr;
    return &services_[found->first];
}

void Facade::unloadAllBut(std::string_view module) {
    std::erase_if(loadedModules_, [module](const auto& loaded) { return loaded.first != module; });
}

void Service::request() const {
    Json message = Json::object();
    message.set("act", action);
    message.set("param", param);
    requestServer(message.dump());
}

void requestServer(std::string_view) {}

void route(std::string_view text) {
    if (text.empty()) return;
    std::string error;
    const auto message = Json::parse(text, &error);
    if (!message) return logInfo("route: json decode failed: %s", error);

    auto names = split((*message)["act"].asString(), ".");
    names.resize(2);
    const Service* service = facade().loadService(names[0]);
    if (!service) return logInfo("Wrong aciton: %s", text);
    const auto operation = service->operations.find(names[1]);
    if (operation == service->operations.end()) {
        return logInfo("need a function [%s] in service [%s]", names[1], names[0]);
    }
    try {
        operation->second((*message)["param"]);
    } catch (const std::exception& failure) {
        logInfo("route: %s", failure.what());
    }
}

}  // namespace kiv::brik
