#include "client/frame/unbuilt.h"
#include "client/mvc/modules/shopMain/shopMain.h"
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

class UnbuiltShopController final : public brik::Controller {
public:
    UnbuiltShopController(std::string_view event, int pageTag) {
        action(event, [pageTag](const brik::ModuleNote& note) {
            const Handle<Node> hub = note.bodyAs<ShopPageBody>().parent;
            if (!hub) return;
            hub->add(makeNode<Page>("UnbuiltShopPage"), shopPageZ, pageTag).bind("pressedClose", [] {
                playSound("UI_close");
                goToPage(PageId::HomeAgain);
            });
        });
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
    return {.controller = [events = std::move(events)] { return std::make_unique<UnbuiltController>(events); }};
}

brik::ModuleParts unbuiltShopModule(std::string_view event, int pageTag) {
    return {.controller = [=] { return std::make_unique<UnbuiltShopController>(event, pageTag); }};
}

}  // namespace kiv
