/*
 * Wraps one notice dialog three ways: shown over the current screen, set inside a canvas-sized
 * page, or that page inside a scene. The exit chosen at construction decides where closing leads,
 * and a module controller can answer a list of events with the dialog.
 */
#include "client/frame/unbuilt.h"
#include "client/screen.h"

namespace kiv {
namespace {

class UnbuiltNotice final : public Dialog {
public:
    enum class Exit { Close, GoHome };

    explicit UnbuiltNotice(Exit way) : Dialog("UnbuiltNotice") {
        bind("pressedClose", [this, way] {
            playSound("UI_close");
            dismiss();
            if (way == Exit::GoHome) {
                goToPage(PageId::Home);
            } else {
                dispatch(event::show3D);
            }
        });
    }
};

class UnbuiltController final : public brik::Controller {
public:
    explicit UnbuiltController(const std::vector<std::string_view>& events) {
        for (std::string_view event : events) {
            action(event, [](const brik::ModuleNote&) { showDialog(unbuiltNotice()); });
        }
    }
};

}  // namespace

NodePtr unbuiltNotice() { return makeNode<UnbuiltNotice>(UnbuiltNotice::Exit::Close); }

NodePtr unbuiltPage() {
    auto page = makeNode<Node>();
    page->setSize(canvasSize);
    page->emplace<UnbuiltNotice>(UnbuiltNotice::Exit::GoHome);
    return page;
}

ScenePtr unbuiltScene() { return sceneAround(unbuiltPage()); }

brik::ModuleParts unbuiltModule(std::vector<std::string_view> events) {
    // The factory keeps views, not strings, so the characters behind the event names must outlive
    // it; string literals do.
    return {.controller = [events = std::move(events)] { return std::make_unique<UnbuiltController>(events); }};
}

}  // namespace kiv
