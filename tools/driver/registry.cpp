/*
 * Keeps the screen samples in one list sorted by name, and lays loose widgets out in centred rows.
 * Defining a ScreenSamples object adds its entries, and registeredScreens and findScreen read that
 * same list. showWidget works apart from it: its first call on a scene clears the page and adds a
 * named shelf, and later calls find that shelf and arrange it anew.
 */
#include "driver/registry.h"

#include "client/frame/globals.h"

namespace kiv {
namespace {

constexpr std::string_view shelfName = "widgetShelf";
constexpr float shelfGap = 10;
/// The room for a widget that has no size of its own.
constexpr Size looseRoom{90, 90};

// Built on first use, so that ScreenSamples objects in several source files can register during
// static initialisation in whatever order it runs.
std::vector<ScreenSample>& samples() {
    static std::vector<ScreenSample> all;
    return all;
}

void arrange(Node& shelf) {
    const auto roomOf = [](const Node* widget) { return widget->size().empty() ? looseRoom : widget->size(); };
    struct Row {
        std::vector<Node*> widgets;
        Size size{-shelfGap, 0};
    };
    std::vector<Row> rows;
    for (Node* widget : shelf.children()) {
        const Size room = roomOf(widget);
        // A row starts at -shelfGap wide to cancel the gap before its first widget: -10 + 10 + 90
        // = 90. The first widget opens a row even if it is too wide for one.
        if (rows.empty() || rows.back().size.width + shelfGap + room.width > canvasSize.width - 16) rows.emplace_back();
        Row& row = rows.back();
        row.widgets.push_back(widget);
        row.size = {row.size.width + shelfGap + room.width, std::max(row.size.height, room.height)};
    }
    // The stack is centred by starting half its height above the centre: two rows of 90 give -5 +
    // 50 + 50 = 95, half of 190.
    float top = canvasCenter.y - shelfGap / 2;
    for (const Row& row : rows) top += (row.size.height + shelfGap) / 2;
    for (const Row& row : rows) {
        float left = canvasCenter.x - row.size.width / 2;
        for (Node* widget : row.widgets) {
            const Vec2 center{left + roomOf(widget).width / 2, top - row.size.height / 2};
            // Shifts the widget by the distance from its present centre to the wanted one, so its
            // anchor does not matter and it can be arranged again.
            widget->setPosition(widget->position() + center - widget->transform().flat(widget->size().center()));
            left += roomOf(widget).width + shelfGap;
        }
        top -= row.size.height + shelfGap;
    }
}

}  // namespace

ScreenSamples::ScreenSamples(const std::string& folder, std::initializer_list<ScreenSample> added) {
    // Taken by value because the elements of an initializer_list are const and the name must be
    // changed.
    for (ScreenSample sample : added) {
        sample.name = folder + "/" + sample.name;
        samples().insert(std::ranges::upper_bound(samples(), sample.name, {}, &ScreenSample::name), std::move(sample));
    }
}

const std::vector<ScreenSample>& registeredScreens() { return samples(); }

const ScreenSample& findScreen(std::string_view name) {
    for (const ScreenSample& sample : samples()) {
        // If two folders hold the same short name, the one that sorts first wins; the whole name
        // reaches the other.
        if (sample.name == name || sample.name.ends_with(format("/%s", name))) return sample;
    }
    throw Error(format("No screen \"%s\" is registered", name));
}

void showWidget(NodePtr widget) {
    Scene& scene = director().currentScene();
    Node* shelf = scene.childByName(shelfName);
    if (!shelf) {
        for (Node* child : scene.children()) {
            if (dynamic_cast<Layout*>(child)) child->hide();
        }
        auto& backdrop = scene.add(makeNode<Sprite>("backdrop", canvasSize), UnderControlLayerZ);
        backdrop.setPosition(canvasCenter);
        backdrop.swallowTouches();
        shelf = &scene.add(makeNode<Node>(), UnderControlLayerZ);
        shelf->setName(shelfName);
    }
    shelf->add(std::move(widget));
    arrange(*shelf);
}

}  // namespace kiv
