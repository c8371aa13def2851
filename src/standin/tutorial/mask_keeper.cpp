/*
 * Finds the control that a step asks for in the running scene and lays the client's guide mask
 * over it. `follow` runs once a frame: it first books a press on the mask in place, then looks for
 * the current aim, and places a new mask once that aim has held still long enough. The search
 * walks the visible node tree by path and accepts only a control that a touch would really reach.
 * Presses and idle frames add up over the whole step, so that `stuck` can report a way that leads
 * nowhere; `reset` must run between steps.
 */
#include "standin/tutorial/mask_keeper.h"

#include "core/client_entries.h"
#include "engine/engine.h"

namespace kiv::standin {
namespace {

/// Above every dialog, below the tap flash.
constexpr int maskZ = 99;
/// How long a control must stand still before the guide points at it.
constexpr int settleFrames = 20;
// Counted in a row, and only on a bare page with nothing to point at; a usable pointer or an open
// dialog starts the count again.
constexpr int patienceFrames = 300;
constexpr int maxPresses = 3;
/// The guide does not talk over the news that the battle power has changed.
constexpr const char* powerPopup = "GeneralAtkUp/plate";

bool isCalled(const Node& node, std::string_view name) {
    if (node.name() == name) return true;
    if (const auto* layout = dynamic_cast<const Layout*>(&node)) return layout->layoutName() == name;
    const auto* button = dynamic_cast<const Button*>(&node);
    return button && button->callbackName() == name;
}

// Walks depth first, and a node uses up at most one part of the path. The parts need not be parent
// and child: "A/B" finds a B at whatever depth below A. A hidden node hides its whole subtree, and
// the walk does not look inside a match. `path` must not be empty on entry.
void collectMatches(Node& node, std::span<const std::string> path, std::vector<Node*>& matches) {
    if (!node.visible()) return;
    if (isCalled(node, path.front())) path = path.subspan(1);
    if (path.empty()) return matches.push_back(&node);
    for (Node* child : node.children()) collectMatches(*child, path, matches);
}

std::vector<Node*> matchesOf(Scene& scene, const std::string& path) {
    std::vector<Node*> matches;
    collectMatches(scene, split(path, "/"), matches);
    return matches;
}

bool isSelected(const Node* node) {
    const auto* button = dynamic_cast<const Button*>(node);
    return button && button->selected();
}

/// The path with the player's class put in.
std::string forClass(const std::string& path, RoleId role) {
    static constexpr std::array<std::string_view, 3> classes{"Warrior", "Mage", "Archer"};
    constexpr std::string_view slot = "{class}";
    const auto at = path.find(slot);
    // Role 2 gives `classes[1]`, "Mage". A role outside 1 to 3 leaves the path as it is.
    if (at == std::string::npos || raw(role) < 1 || raw(role) > std::ssize(classes)) return path;
    return std::string(path).replace(at, slot.size(), classes[raw(role) - 1]);
}

/// Whether the node, or something in it, would take a touch at the point: a button, or a dialog as a whole.
bool intercepts(const Node& node, Vec2 point) {
    // The mask and its witness lie at `maskZ`. If they counted here, a placed mask would cover its
    // own target and be taken away in the next frame.
    if (!node.visible() || node.zOrder() == maskZ) return false;
    if (const auto* control = dynamic_cast<const Control*>(&node)) {
        if (control->enabled() && control->hit(point) && !dynamic_cast<const TapArea*>(control)) return true;
    } else if (node.takesTouches() && node.size() == canvasSize) {
        return true;
    }
    return std::ranges::any_of(node.children(), [point](const Node* child) { return intercepts(*child, point); });
}

bool isCovered(const Node& target, Vec2 point) {
    // Climbs from the target to the root and, at each level, tests the siblings that come later in
    // the list of children. The target's own children and its ancestors do not count as covering
    // it.
    for (const Node* node = &target; node->parent(); node = node->parent()) {
        const auto siblings = node->parent()->children();
        for (auto above = siblings.rbegin(); *above != node; ++above) {
            if (intercepts(**above, point)) return true;
        }
    }
    return false;
}

bool isUsable(const Node& target, Vec2 point) {
    const auto* control = dynamic_cast<const Control*>(&target);
    return (!control || control->enabled()) && target.sceneClip().contains(point) && !isCovered(target, point);
}

/// The player is on a page that has the tab bar, with nothing open over it.
bool isOnBarePage(Scene& scene) {
    if (matchesOf(scene, "GameRootScene/MainUIBtnHome").empty()) return false;
    // `front` is valid because the longer path above can only match below a visible GameRootScene.
    return !isCovered(*matchesOf(scene, "GameRootScene").front(), canvasCenter);
}

}  // namespace

MaskKeeper::MaskKeeper(World& world) : world_(world) {
    // `aim_` and `presses_` hold addresses of these map entries, so the map must not change after
    // construction. Of two rows with the same name, the later one wins.
    for (const Pointer& pointer : loadTable<Pointer>("tutorial_pointers.json")) pointers_[pointer.name] = pointer;
}

void MaskKeeper::check(const LessonStep& step) const {
    for (const std::string& name : step.pointers) {
        if (!pointers_.contains(name)) {
            throw Error(format("tables/tutorial.json, step %d: there is no pointer called %s", step.flag, name));
        }
    }
}

bool MaskKeeper::shows(const std::string& path) {
    Scene* scene = director().runningScene();
    return scene && !matchesOf(*scene, path).empty();
}

bool MaskKeeper::stuck() const {
    return idleFrames_ >= patienceFrames ||
           std::ranges::any_of(presses_, [](const auto& pressed) { return pressed.second >= maxPresses; });
}

void MaskKeeper::follow(const LessonStep& step, const Situation& now) {
    Scene* scene = director().runningScene();
    if (!scene || step.pointers.empty()) return;

    // The mask counts as followed when the witness saw a touch end, when the mask is gone, or when
    // the client reports `GuideIsValid`. This must come before the new search, while `aim_` still
    // names the pointer that was pressed.
    if (placed_ && (pressed_ || !mask_ || world_.client().GuideIsValid())) {
        goalPressed_ = goalPressed_ || aim_.pointer->name == step.pointers.front();
        ++presses_[aim_.pointer];
        takeAway();
    }

    // The control in `aim_` may have been destroyed since the last frame. It is only compared by
    // address here, and used again only after the fresh aim has replaced it.
    const Aim aim = director().sceneChangePending() ? Aim{} : findAim(*scene, step, now);
    // A control that only bobs in its place keeps its mask.
    const bool same =
        aim.pointer == aim_.pointer && aim.control == aim_.control && (aim.point - aim_.point).length() < 8;
    // While the aim counts as the same, `aim_` keeps the point first seen. A slow drift therefore
    // adds up, and at 8 units the wait starts anew.
    if (!same) {
        takeAway();
        aim_ = aim;
    }
    idleFrames_ = !aim.pointer && isOnBarePage(*scene) ? idleFrames_ + 1 : 0;
    if (!aim.pointer || placed_) return;
    // The frames also count while the popup is on show, so the mask can follow as soon as it
    // closes. With frames of 1/60 second, a pause of 1 makes the wait 20 + 60 = 80 frames.
    if (++steadyFrames_ >= settleFrames + aim.pointer->pause / frameSeconds && !shows(powerPopup)) {
        aim_ = aim;
        place(*scene);
    }
}

MaskKeeper::Aim MaskKeeper::findAim(Scene& scene, const LessonStep& step, const Situation& now) const {
    // The list runs from the goal backwards, so the first usable pointer is the one nearest the
    // goal. `at` relies on `check` having accepted the step's names.
    for (const std::string& name : step.pointers) {
        const Pointer& pointer = pointers_.at(name);
        if (now.page == pointer.notOn || (pointer.on != SceneType::None && now.page != pointer.on)) continue;
        if (!pointer.onceShown.empty() && !shows(pointer.onceShown)) continue;
        if (!pointer.whileSelected.empty() && std::ranges::none_of(matchesOf(scene, pointer.whileSelected), isSelected))
            continue;
        for (Node* control : matchesOf(scene, forClass(pointer.target, now.role))) {
            // The icon is told by a child whose tag is the id of the last gift.
            if (pointer.atGift && !control->childByTag(raw(now.gift))) continue;
            const Vec2 point = control->sceneBox().center();
            if (isUsable(*control, point)) return {&pointer, control, point};
        }
    }
    return {};
}

void MaskKeeper::place(Scene& scene) {
    const Pointer& pointer = *aim_.pointer;
    // Added before the mask at the same z, so that it comes to lie under it.
    witness_ = scene.add(makeNode<Node>(), maskZ);
    witness_->onTouch({.ended = [this](const Touch&) { pressed_ = true; }});
    NodePtr mask =
        world_.client().createGuideLayer(*aim_.control, pointer.guideStep, aim_.point.x + pointer.shift, aim_.point.y);
    mask_ = scene.add(std::move(mask), maskZ, pointer.tag);
    world_.client().setGuideLayer(mask_.get());
    world_.note("guide " + pointer.name);
    placed_ = true;
}

// Ends one mask but keeps the presses and `goalPressed_`, which belong to the step. It may run
// when no mask is placed.
void MaskKeeper::takeAway() {
    mask_.remove();
    witness_.remove();
    placed_ = pressed_ = false;
    steadyFrames_ = 0;
}

void MaskKeeper::reset() {
    takeAway();
    aim_ = {};
    idleFrames_ = 0;
    presses_.clear();
    goalPressed_ = false;
}

}  // namespace kiv::standin
