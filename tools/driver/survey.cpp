/*
 * Reads the running scene and answers what is shown, what a NAME means, which controls can be
 * touched and what looks wrong. Most answers start from ranked, which walks the visible nodes and
 * groups them by screen, front-most first; writeTree makes its own walk in plain scene order.
 * Nothing is kept between calls, so each answer reflects the scene at that moment. The nodes
 * handed out still belong to the scene, and the pointers must not be kept beyond the nodes' lives.
 */
#include "driver/survey.h"

#include <set>

#include "client/widgets/dialog.h"

namespace kiv::survey {
namespace {

// A higher number is nearer to the player. Nodes that share a number belong to the same screen.
struct Ranked {
    Node* node;
    /// Screens are numbered in drawing order.
    int screen;
};

bool fillsCanvas(const Node& node) { return node.size() == canvasSize && dynamic_cast<const Layout*>(&node); }

// A hidden or removed node takes its whole subtree with it. The screen number is passed by value
// and the counter by reference: if a child of the scene gets 1 and a canvas-filling layout inside
// it gets 2, a plain node that follows in that child is 1 again, and the scene's next child gets
// 3.
void collect(Node& node, int screen, int& screensSeen, std::vector<Ranked>& all) {
    if (!node.visible() || node.removed()) return;
    if (fillsCanvas(node) || node.parent() == director().runningScene()) screen = ++screensSeen;
    all.push_back({&node, screen});
    for (Node* child : node.children()) collect(*child, screen, screensSeen, all);
}

std::vector<Ranked> ranked() {
    std::vector<Ranked> all;
    int screensSeen = 0;
    if (Scene* scene = director().runningScene()) collect(*scene, 0, screensSeen, all);
    // The sort must be stable, because the nodes of one screen have equal keys and have to stay in
    // drawing order.
    std::ranges::stable_sort(all, std::greater(), &Ranked::screen);
    return all;
}

/// One step of a NAME, among the given nodes.
std::vector<Node*> named(const std::vector<Node*>& nodes, std::string_view name, bool loosely) {
    // Outlets are looked up in the layouts of the whole scene and not just in the given nodes,
    // since a path may have narrowed those to the inside of a holder and left out the layout that
    // knows the name.
    std::set<const Node*> outlets;
    for (const Node* node : shownNodes()) {
        if (const auto* layout = dynamic_cast<const Layout*>(node)) outlets.insert(layout->find(name));
    }
    std::vector<Node*> found;
    // A node that fits in several ways is still listed once, and the order of the given nodes is
    // kept, so the front-most match comes first. Only the comparison with the text is affected by
    // loosely.
    std::ranges::copy_if(nodes, std::back_inserter(found), [&](const Node* node) {
        const auto* layout = dynamic_cast<const Layout*>(node);
        const auto* control = dynamic_cast<const Control*>(node);
        const std::string text = ownText(*node);
        return outlets.contains(node) || node->name() == name || (layout && layout->layoutName() == name) ||
               (control && control->callbackName() == name) ||
               (loosely ? text.find(name) != std::string::npos : text == name);
    });
    return found;
}

// "NAME#2" is the second match, counted from 1. If there are too few matches, the whole string is
// tried as a name, so a text such as "Rank #7" can still be found. A leading # is part of the
// name.
std::vector<Node*> numbered(const std::vector<Node*>& nodes, std::string_view name, bool loosely) {
    const std::size_t mark = name.rfind('#');
    const auto number = mark == std::string_view::npos || mark == 0 ? std::nullopt : parseWhole(name.substr(mark + 1));
    if (!number) return named(nodes, name, loosely);
    const std::vector<Node*> all = named(nodes, name.substr(0, mark), loosely);
    if (*number < 1 || *number > std::ssize(all)) return named(nodes, name, loosely);
    return {all[*number - 1]};
}

// The whole path is tried as one name first, so that a shown text such as "3/10" is not split.
// Only then does the part before the first slash select holders, with its text compared exactly,
// and the rest is searched among the nodes inside them. The path gets shorter with each step, so
// the recursion ends.
std::vector<Node*> along(const std::vector<Node*>& nodes, std::string_view path, bool loosely) {
    std::vector<Node*> found = numbered(nodes, path, loosely);
    const std::size_t slash = path.find('/');
    if (!found.empty() || slash == std::string_view::npos) return found;

    const std::vector<Node*> outer = numbered(nodes, path.substr(0, slash), false);
    std::vector<Node*> inside;
    std::ranges::copy_if(nodes, std::back_inserter(inside), [&](const Node* node) {
        return std::ranges::any_of(outer, [node](const Node* holder) { return node->isInside(*holder); });
    });
    return along(inside, path.substr(slash + 1), loosely);
}

void writeTree(const Node& node, int depth, std::string& out) {
    if (!node.visible()) return;
    const auto* layout = dynamic_cast<const Layout*>(&node);
    const auto* control = dynamic_cast<const Control*>(&node);
    const auto* model = dynamic_cast<const Model*>(&node);
    const std::string text = ownText(node);
    const Rect box = node.sceneBox();
    // Skips rows that are scrolled out of sight, along with their children. An empty box proves
    // nothing about the children, so such a node is still walked.
    if (!box.empty() && enclosing<ScrollView>(node) && !box.overlaps(node.sceneClip())) return;

    // Nodes that would say nothing get no line. Their children are still written, at the depth
    // that the node itself would have had, because telling adds 1 or 0 below.
    const bool telling = layout || control || model || !text.empty() || (!node.name().empty() && node.childCount() > 0);
    if (telling) {
        std::string line = layout ? format("<%s> %s", layout->layoutName(), node.name()) : node.name();
        if (model) line += format(" model %s", model->figureName());
        if (control && !control->callbackName().empty()) line += format(" -> %s", control->callbackName());
        // Line breaks are escaped so that a node stays on one line.
        if (!text.empty()) line += format(" \"%s\"", replaceAll(text, "\n", "\\n"));
        out += format("%s%s (%d %d %dx%d)%s\n", std::string(depth, ' '), trimmed(line), box.x, box.y, box.width,
                      box.height, control && !control->enabled() ? " disabled" : "");
    }
    for (const Node* child : node.children()) writeTree(*child, depth + telling, out);
}

}  // namespace

std::vector<Node*> shownNodes() {
    std::vector<Node*> nodes;
    for (const Ranked& entry : ranked()) nodes.push_back(entry.node);
    return nodes;
}

std::vector<Node*> matches(std::string_view name, bool loosely) {
    // An empty name would otherwise match the nodes that have no name or text, and loosely it
    // would be found in any text.
    return name.empty() ? std::vector<Node*>() : along(shownNodes(), name, loosely);
}

// Walks from the front and stops below the first screen that holds a dialog taking touches. With
// such a dialog on screen 3, controls on screens 4 and 3 are listed and those on 2 are not. The
// start value -1 is below any screen number, so without a dialog nothing is cut off.
std::vector<Control*> liveControls() {
    std::vector<Control*> controls;
    int dialogScreen = -1;
    for (const Ranked& entry : ranked()) {
        if (entry.screen < dialogScreen) break;
        if (dynamic_cast<Dialog*>(entry.node) && entry.node->takesTouches()) dialogScreen = entry.screen;
        auto* control = dynamic_cast<Control*>(entry.node);
        if (control && control->enabled() && !control->sceneBox().empty()) controls.push_back(control);
    }
    return controls;
}

std::vector<std::string> screens() {
    std::vector<std::string> names;
    for (const Node* node : shownNodes()) {
        // The plain cast relies on fillsCanvas, which has already checked that the node is a
        // Layout.
        if (fillsCanvas(*node)) names.push_back(static_cast<const Layout*>(node)->layoutName());
    }
    return names;
}

std::string ownText(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) return label->text();
    if (const auto* rich = dynamic_cast<const RichText*>(&node)) return rich->text();
    return {};
}

// Joins the texts depth first, with a blank only between parts that are not empty: "Gold", "" and
// "500" give "Gold 500". An edit box answers for itself, and its children are not read. Visibility
// is checked for the children, not for the node passed in.
std::string allText(const Node& node) {
    if (const auto* box = dynamic_cast<const EditBox*>(&node)) return box->text();
    std::string text = ownText(node);
    for (const Node* child : node.children()) {
        const std::string inner = child->visible() ? allText(*child) : "";
        text += text.empty() || inner.empty() ? inner : " " + inner;
    }
    return text;
}

// The layout is looked for above the node, so a layout is described by the one around it. A
// control without a name goes by its callback. Controls with equal results count as one kind for
// the monkey.
std::string describe(const Node& node) {
    const auto* layout = enclosing<Layout>(node);
    const auto* control = dynamic_cast<const Control*>(&node);
    return format("%s/%s", layout ? layout->layoutName() : "",
                  node.name().empty() && control ? control->callbackName() : node.name());
}

std::string tree() {
    std::string out;
    if (const Scene* scene = director().runningScene()) writeTree(*scene, 0, out);
    return out;
}

std::vector<std::string> flaws() {
    std::vector<std::string> found;
    // The slack of half a unit keeps rounding in the layout from being reported.
    const Rect canvas = Rect::of(canvasSize).grown(0.5f);
    for (const Node* node : shownNodes()) {
        if (const auto* label = dynamic_cast<const Label*>(node); label && label->overflows()) {
            found.push_back(format("%s: \"%s\" overflows its box", describe(*node), label->text()));
        }
        const Rect box = node->sceneBox();
        const bool outside =
            box.x < canvas.x || box.y < canvas.y || box.right() > canvas.right() || box.top() > canvas.top();
        // Inside a scroll view or a clip, lying outside the canvas is normal, so those controls
        // are passed over.
        if (outside && dynamic_cast<const Control*>(node) && !enclosing<ScrollView>(*node) && !enclosing<Clip>(*node)) {
            found.push_back(format("%s lies outside the canvas, at (%d %d %dx%d)", describe(*node), box.x, box.y,
                                   box.width, box.height));
        }
    }
    return found;
}

}  // namespace kiv::survey
