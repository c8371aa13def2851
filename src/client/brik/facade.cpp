/*
 * Delivers named notes to module controllers, which are built when a note first needs them.
 * Registration puts one observer per module under each of its events; sending finds those
 * observers, loads a missing controller and runs its handler before it returns. Unloading drops
 * controllers only, so models and services keep their state and the next note builds a fresh
 * controller. Apart from the notes, `route` turns a JSON message into a call of a service's
 * operation.
 */
#include <algorithm>

#include "client/brik/brik.h"
#include "client/brik/values.h"
#include "engine/base/log.h"

namespace kiv::brik {
namespace {

constexpr std::string_view appPath = "mvc";
constexpr std::string_view modulePath = "modules";

// Not owned. Whoever sets it must keep the facade alive until another, or null, takes its place.
Facade* current = nullptr;

// For a module "task" without a controller the text ends in "mvc.modules.task.task_c".
[[noreturn]] void failForMissingPart(std::string_view module, const std::string& part) {
    throw Error(format("there is no part %s.%s", Facade::getModulePath(module), part));
}

}  // namespace

Facade& facade() {
    if (!current) throw Error("the module framework is not loaded");
    return *current;
}

void useFacade(Facade* next) { current = next; }

void send(std::string_view event, std::any body, NoteType type) { facade().send(event, std::move(body), type); }

void Controller::action(std::string_view event, std::function<void(const ModuleNote&)> handler) {
    // A second handler for the same event replaces the first.
    handlers_[std::string(event)] = std::move(handler);
}

void Controller::handleNotification(const ModuleNote& note) {
    if (const auto handler = handlers_.find(note.name); handler != handlers_.end()) handler->second(note);
}

const ViewClass& Controller::getView() {
    // Looked up on the first call and then kept. The module name is set only after construction,
    // so a controller's constructor cannot use this.
    if (!viewComponent_) viewComponent_ = app::view(moduleName_);
    // The lookup throws for a view that is not registered; this catches one registered with an
    // empty function.
    if (!viewComponent_) throw Error(moduleName_ + " view must be not nil");
    return viewComponent_;
}

void EventRegistry::registerEvents(const std::string& module, EventNames events) {
    if (module.empty()) throw Error("Event.register failed, module or events is nil");
    events_[module] = std::move(events);
}

const EventNames* EventRegistry::getListeners(std::string_view module) const {
    if (const auto found = events_.find(module); found != events_.end()) return &found->second;
    logInfo("module [%s] has no controller", module);
    return nullptr;
}

void EventRegistry::checkEvents() const {
    for (const auto& [module, events] : events_) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (!events[i].empty()) continue;
            // Positions count from 1, and the name before helps to find the gap: in "open", "",
            // "close" it is event 2, after "open".
            puts(Json(format("%s.%s_e: event %d, after \"%s\", has no name", Facade::getModulePath(module), module,
                             i + 1, events[i == 0 ? 0 : i - 1])));
        }
    }
}

void Observer::notifyObserver(const ModuleNote& note) const {
    // `notifyObservers` sets the context anew before each call, because unloading a controller
    // leaves the old pointer stale.
    if (context_) context_->handleNotification(note);
}

void Facade::registerModules(std::vector<Module> modules) {
    // Nameless modules are dropped first, as `registerEvents` would throw for them.
    std::erase_if(modules, [](const Module& module) { return module.name.empty(); });
    for (Module& module : modules) {
        events_.registerEvents(module.name, std::move(module.events));
        // A module without a controller keeps its events but gets no parts, so sending one of them
        // throws when the module is to be loaded.
        if (module.parts.controller) parts_[module.name] = std::move(module.parts);
    }
    for (const Module& module : modules) registerModule(module.name);
}

void Facade::registerModule(const std::string& module) {
    const EventNames* events = events_.getListeners(module);
    if (!events || events->empty()) return logInfo("modules_init_中<%s>模块注册事件为空", module);
    const auto observer = std::make_shared<Observer>(module);
    // The observers add up: registering a module twice makes its handlers run twice for each note.
    for (std::string_view event : *events) registerObserver(event, observer);
}

void Facade::registerObserver(std::string_view event, std::shared_ptr<Observer> observer) {
    if (event.empty()) throw Error("facade:registerObserver: eventName is empty");
    observerMap_[std::string(event)].push_back(std::move(observer));
}

void Facade::send(std::string_view event, std::any body, NoteType type) {
    if (event.empty()) throw Error("通知事件的名称不能为空");
    // The note only views the event's name, so a handler that keeps the name beyond the call must
    // copy it.
    notifyObservers({event, std::move(body), type});
}

void Facade::notifyObservers(const ModuleNote& note) {
    const auto found = observerMap_.find(note.name);
    if (found == observerMap_.end()) return logInfo("通知事件[%s]未注册", note.name);
    // A copy, because a handler may register another observer.
    for (const auto& observer : std::vector(found->second)) {
        // Looked up for each observer in turn, since an earlier handler may have loaded or
        // unloaded modules.
        const auto loaded = loadedModules_.find(observer->name);
        observer->setContext(loaded == loadedModules_.end() ? loadModule(observer->name) : *loaded->second);
        observer->notifyObserver(note);
    }
}

std::string Facade::getModulePath(std::string_view module) { return format("%s.%s.%s", appPath, modulePath, module); }

std::unique_ptr<Controller> Facade::loadController(const std::string& module) {
    const auto parts = parts_.find(module);
    if (parts == parts_.end()) failForMissingPart(module, module + "_c");
    auto controller = parts->second.controller();
    if (!controller) throw Error(module + " controller must be not nil");

    // Not null here: `registerModules` records a module's events before its parts, and the parts
    // were just found.
    const EventNames& events = *events_.getListeners(module);
    for (const auto& handler : controller->handlers_) {
        // A misspelt event in a controller shows up here, at loading, instead of as a handler that
        // never runs.
        if (std::ranges::count(events, handler.first) == 0)
            throw Error(format("没有找到事件action_%s_", handler.first));
    }
    controller->moduleName_ = module;
    return controller;
}

Controller& Facade::loadModule(const std::string& module) {
    auto made = loadController(module);
    // Stored before `onRegister`, so that an event the controller sends to its own module from
    // there finds it and does not build another.
    Controller& controller = *(loadedModules_[module] = std::move(made));
    controller.onRegister();
    // A module with no entry gets a default one, which skips nothing.
    const Skip skipped = skippedModules_[module];
    if (const auto& loadModel = parts_.at(module).loadModel; loadModel && !skipped.model) loadModel();
    if (!skipped.service) loadService(module);
    return controller;
}

Service* Facade::loadService(std::string_view module) {
    // Makes an empty service on the first request and gives the same one afterwards. A skipped
    // service is therefore only put off until someone asks for it.
    return parts_.contains(module) ? &services_[std::string(module)] : nullptr;
}

const ViewClass& Facade::loadView(std::string_view module, std::string_view viewName) const {
    const std::string name = viewName.empty() ? format("%sView", module) : std::string(viewName);
    const auto parts = parts_.find(module);
    if (parts == parts_.end() || !parts->second.views.contains(name)) failForMissingPart(module, "view." + name);
    // The reference points into `parts_` and lasts until the module is registered again.
    return parts->second.views.at(name);
}

void Facade::unloadAllBut(std::string_view module) {
    // The controllers are destroyed at once, so none of those dropped may still be running a
    // handler.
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
    // Makes both names exist: "task.open" calls `open` in `task`, "task" alone looks for an
    // operation with an empty name, and anything after a second dot is ignored.
    names.resize(2);
    const Service* service = app::service(names[0]);
    if (!service) return logInfo("Wrong aciton: %s", text);
    const auto operation = service->operations.find(names[1]);
    if (operation == service->operations.end()) {
        return logInfo("need a function [%s] in service [%s]", names[1], names[0]);
    }
    // An operation that throws a standard exception ends as a line in the log and does not reach
    // the caller.
    try {
        operation->second((*message)["param"]);
    } catch (const std::exception& failure) {
        logInfo("route: %s", failure.what());
    }
}

}  // namespace kiv::brik
