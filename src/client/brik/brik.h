#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/frame/globals.h"
#include "engine/base/json.h"

/// The module framework. A screen opens a feature by sending one of its events, without knowing its code; the first
/// event makes the module's controller, model and service, and the controller's handler runs inside the `send`.
namespace kiv::brik {

/// A note's type: a number or an enumerator. A note sent without one reads as the text "nil".
class NoteType {
public:
    NoteType() = default;
    NoteType(int number) : number_(number) {}
    template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
    NoteType(Enum value) : number_(raw(value)) {}

    bool isNil() const { return !number_; }
    std::string text() const { return number_ ? std::to_string(*number_) : "nil"; }

    /// The type as an `int` or an enumeration, or the fallback for "nil".
    template <class T>
    T valueOr(T fallback) const {
        return number_ ? static_cast<T>(*number_) : fallback;
    }

private:
    std::optional<int> number_;
};

struct ModuleNote {
    std::string_view name;
    std::any body;  ///< Whatever the sender gave: a record that the module's door declares, or a plain number.
    NoteType type;

    /// The body, or an empty record when there is none or it is of another kind.
    template <class Body>
    Body bodyAs() const {
        const Body* typed = std::any_cast<Body>(&body);
        return typed ? *typed : Body{};
    }
};

/// Sends a module event through the facade. The handler has run when this returns.
void send(std::string_view event, std::any body = {}, NoteType type = {});

/// The base of controllers, models and services, all of which may send events.
struct Notifier {
    static void send(std::string_view event, std::any body = {}, NoteType type = {}) {
        brik::send(event, std::move(body), type);
    }
};

/// Makes a fresh view on every call.
using ViewClass = std::function<NodePtr()>;

/// A module's controller. Its constructor names its handlers:
///
///     TaskController() { action(g_Event.task.open, &TaskController::action_task_open_); }
class Controller : public Notifier {
public:
    virtual ~Controller() = default;

    const std::string& moduleName() const { return moduleName_; }

    /// The module's default view. Throws `Error` if it has none.
    const ViewClass& getView();

    /// Runs once, when the module is loaded.
    virtual void onRegister() {}
    /// Ignores a note for which there is no handler.
    void handleNotification(const ModuleNote& note);

protected:
    void action(std::string_view event, std::function<void(const ModuleNote&)> handler);

    template <class Self>
    void action(std::string_view event, void (Self::*handler)(const ModuleNote&)) {
        action(event, [this, handler](const ModuleNote& note) { (static_cast<Self*>(this)->*handler)(note); });
    }

private:
    friend class Facade;

    std::string moduleName_;
    ViewClass viewComponent_;
    std::map<std::string, std::function<void(const ModuleNote&)>, std::less<>> handlers_;
};

/// What the game core may call in a module through `route`.
class Service : public Notifier {
public:
    using Operation = std::function<void(const Json& param)>;

    std::string action;
    Json param = Json::object();
    /// Only these can be reached from outside.
    std::map<std::string, Operation, std::less<>> operations;

    /// Passes the message {"act": action, "param": param} to `requestServer`.
    void request() const;
};

/// How to make a module's parts. A module without a controller cannot be loaded.
struct ModuleParts {
    std::function<std::unique_ptr<Controller>()> controller;
    std::function<void()> loadModel;
    /// The views that can be asked for by name. The default one is called after its module: "loginView".
    std::map<std::string, ViewClass, std::less<>> views;
};

using EventNames = std::vector<std::string_view>;

struct Module {
    std::string name;
    EventNames events;
    ModuleParts parts;
};

/// The events that each module accepts.
class EventRegistry {
public:
    /// Throws `Error` for an empty module name.
    void registerEvents(const std::string& module, EventNames events);
    /// Null, and a line in the log, for a module that was never registered.
    const EventNames* getListeners(std::string_view module) const;
    /// Logs every event that has no name.
    void checkEvents() const;

private:
    std::map<std::string, EventNames, std::less<>> events_;
};

/// Stands under each event of one module, and hands the notes to that module's controller.
class Observer {
public:
    explicit Observer(std::string module) : name(std::move(module)) {}

    void setContext(Controller& context) { context_ = &context; }
    bool compareNotifyContext(const Controller& context) const { return context_ == &context; }
    void notifyObserver(const ModuleNote& note) const;

    std::string name;

private:
    Controller* context_ = nullptr;
};

class Facade {
public:
    /// Parts that are not made when their module is loaded.
    struct Skip {
        bool model = false;
        bool service = false;
    };

    Facade() = default;
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    void skip(const std::string& module, Skip parts) { skippedModules_[module] = parts; }
    /// Ties each module to its events. Nothing of it is made until the first of them is sent.
    void registerModules(std::vector<Module> modules);
    /// An event's observers are notified in the order of these calls. Throws `Error` for an empty event name.
    void registerObserver(std::string_view event, std::shared_ptr<Observer> observer);
    const EventRegistry& events() const { return events_; }

    /// Throws `Error` for an empty event name.
    void send(std::string_view event, std::any body = {}, NoteType type = {});

    /// The dotted name of a module's folder, by which errors name its parts.
    static std::string getModulePath(std::string_view module);
    bool isLoaded(std::string_view module) const { return loadedModules_.contains(module); }
    /// Null when no such module has parts.
    Service* loadService(std::string_view module);
    /// The named view, or else the default one. Throws `Error` if the module has no such view.
    const ViewClass& loadView(std::string_view module, std::string_view viewName = {}) const;
    /// Models and value objects are found by their type.
    template <class Model>
    Model& loadModel() {
        return models_.get<Model>();
    }

    /// Ends every controller but that of one module, whose screen is still on show.
    void unloadAllBut(std::string_view module);

private:
    void registerModule(const std::string& module);
    void notifyObservers(const ModuleNote& note);
    /// Throws `Error` if the module has no controller, or one that handles an event of another module.
    std::unique_ptr<Controller> loadController(const std::string& module);
    Controller& loadModule(const std::string& module);

    EventRegistry events_;
    std::map<std::string, ModuleParts, std::less<>> parts_;
    std::map<std::string, std::vector<std::shared_ptr<Observer>>, std::less<>> observerMap_;
    std::map<std::string, Skip> skippedModules_;
    std::map<std::string, Service, std::less<>> services_;
    TypedStore models_;
    std::map<std::string, std::unique_ptr<Controller>, std::less<>> loadedModules_;
};

/// The one facade of the running client.
Facade& facade();
/// Makes `next` that facade.
void useFacade(Facade* next);

/// Calls a service's operation by a JSON message whose "act" is "module.method". Whatever is wrong with it is logged.
void route(std::string_view text);
/// The sink of `Service::request`. Requests reach the server through `kivSocket`, so this drops the message.
void requestServer(std::string_view message);

}  // namespace kiv::brik

namespace kiv::app {

/// A module's model. It is made on first use, by anyone, and lives as long as the facade.
template <class Model>
Model& model() {
    return brik::facade().loadModel<Model>();
}

/// A module's value object, which is kept like a model.
template <class ValueObject>
ValueObject& vo() {
    return model<ValueObject>();
}

inline brik::Service* service(std::string_view module) { return brik::facade().loadService(module); }

inline const brik::ViewClass& view(std::string_view module, std::string_view viewName = {}) {
    return brik::facade().loadView(module, viewName);
}

}  // namespace kiv::app

namespace kiv::brik {

/// The parts of a module with that controller and, if it has one, that model.
template <class ControllerPart, class ModelPart = void>
ModuleParts partsOf() {
    ModuleParts parts;
    parts.controller = [] { return std::make_unique<ControllerPart>(); };
    if constexpr (!std::is_void_v<ModelPart>) parts.loadModel = [] { app::model<ModelPart>(); };
    return parts;
}

}  // namespace kiv::brik
