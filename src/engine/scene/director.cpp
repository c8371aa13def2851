#include "engine/scene/director.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/base/log.h"
#include "engine/scene/behaviour.h"

namespace kiv {
namespace {

enum class Phase { Down, Move, Up, Cancel, Wheel };

/// Frames from a scene's going to giving freed heap back: by then the next screen is built and drawn.
constexpr int framesBeforeTrim = 10;

struct Input {
    Phase phase;
    Vec2 position;
    Vec2 distance;
};

/// A listener with the node that it belongs to, if any.
template <class Entry>
struct Hearer {
    std::shared_ptr<Entry> entry;
    std::optional<Handle<Node>> node;
    float globalZ = 0;

    bool hears() const { return entry->active && (!node || (*node && (*node)->running())); }
};

/// Puts the fixed-priority listeners around those of nodes, which come in the tree's order, top-most first.
template <class Entry, class Wanted>
void settleOrder(std::vector<Hearer<Entry>>& hearers, Registrations<Entry>& fixed, Wanted wanted) {
    dropEnded(fixed);
    for (const auto& entry : fixed) {
        if (wanted(*entry)) hearers.push_back({entry});
    }
    std::ranges::stable_sort(hearers, {}, [](const Hearer<Entry>& hearer) {
        return std::tuple(hearer.entry->priority, !hearer.node, -hearer.globalZ);
    });
}

}  // namespace

struct Director::State {
    /// Calls `visit(node, globalZ)` for the nodes that have listeners, top-most first and children before parents.
    template <class Visit>
    static void fromTop(Node& node, float globalZ, const Visit& visit) {
        if (node.globalZ_ != 0) globalZ = node.globalZ_;
        for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) {
            fromTop(**child, globalZ, visit);
        }
        if (node.behaviour_) visit(node, globalZ);
    }

    std::vector<Hearer<TouchEntry>> touchHearers() {
        std::vector<Hearer<TouchEntry>> hearers;
        if (running) {
            fromTop(*running, 0, [&](Node& node, float globalZ) {
                const auto& own = node.behaviour_->touches;
                for (auto entry = own.rbegin(); entry != own.rend(); ++entry)
                    hearers.push_back({*entry, node, globalZ});
            });
        }
        settleOrder(hearers, touchListeners, [](const TouchEntry&) { return true; });
        return hearers;
    }

    Scene* running = nullptr;
    /// The stack as it will be once the waiting change is made.
    std::vector<ScenePtr> stack;
    /// Off the stack, but perhaps still running or still in a caller's hands.
    std::vector<ScenePtr> leaving;
    Fade fade;
    double fadeElapsed = 0;

    Registrations<EventEntry> eventListeners;
    Registrations<TouchEntry> touchListeners;
    Registrations<TimedEntry> timers;
    std::vector<Handle<Node>> awake;
    std::vector<NodePtr> buried;
    /// Frames until the heap is given back after a scene went, or 0.
    int trimIn = 0;

    std::vector<Input> inputs;
    Touch touch;
    std::vector<Hearer<TouchEntry>> claimants;
    /// The frame in which the last touch that was heard began.
    std::optional<std::int64_t> touchBegan;
    /// Touches that begin before this frame are the bounces of a press that has done its work.
    std::int64_t dropTouchesBefore = 0;
    /// Whether a finger is down, heard or not, and the frame in which the last one was lifted.
    bool fingerDown = false;
    std::optional<std::int64_t> fingerLifted;
    /// Frames to hold touches for once the finger that is down is lifted.
    std::int64_t holdAfterLift = 0;
    TextTarget* focus = nullptr;

    std::int64_t frame = 0;
    double timeScale = 1;
    std::optional<std::int64_t> clockAtFrame0;
    PlatformKind platform = PlatformKind::Desktop;
    Vec3 tilt;
};

Director::Director() : state_(std::make_unique<State>()) {}
Director::~Director() = default;

void Director::replaceScene(ScenePtr scene, Fade fade) {
    popToLevel(static_cast<int>(state_->stack.size()) - 1);
    pushScene(std::move(scene), fade);
}

void Director::pushScene(ScenePtr scene, Fade fade) {
    if (!scene) throw Error("No scene was given to run");
    state_->stack.push_back(std::move(scene));
    state_->fade = state_->running ? fade : Fade{};
    state_->fadeElapsed = 0;
}

void Director::popScene() { popToLevel(std::max(1, static_cast<int>(state_->stack.size()) - 1)); }

void Director::popToLevel(int level) {
    auto& stack = state_->stack;
    for (; std::ssize(stack) > std::max(level, 0); stack.pop_back()) state_->leaving.push_back(std::move(stack.back()));
}

Scene* Director::runningScene() const { return state_->running; }

Scene& Director::currentScene() const {
    if (state_->stack.empty()) throw Error("No scene is running");
    return *state_->stack.back();
}

bool Director::sceneChangePending() const {
    return state_->running != (state_->stack.empty() ? nullptr : state_->stack.back().get());
}

Color Director::fadeCover() const {
    Color cover = state_->fade.color;
    const double share = state_->fade.seconds > 0 ? state_->fadeElapsed / state_->fade.seconds : 0;
    cover.a = static_cast<std::uint8_t>(255 * std::clamp(1 - std::abs(2 * share - 1), 0.0, 1.0));
    return cover;
}

void Director::changeScenes() {
    State& s = *state_;
    if (s.fade.seconds > 0) {
        s.fadeElapsed += frameSeconds;
        if (s.fadeElapsed < s.fade.seconds / 2) return;
        if (s.fadeElapsed >= s.fade.seconds) s.fade = {};
    }
    if (!sceneChangePending() && s.leaving.empty()) return;

    if (sceneChangePending()) {
        finishTouch(true);
        setFocus(nullptr);
    }
    // Exit handlers may ask for yet another scene, so each round looks afresh.
    while (!s.leaving.empty()) {
        for (ScenePtr& scene : std::exchange(s.leaving, {})) {
            scene->markRemoved();
            scene->exit();
            bury(std::move(scene));
            s.trimIn = framesBeforeTrim;
        }
    }
    if (!sceneChangePending()) return;
    if (s.running) s.running->exit();
    s.running = s.stack.empty() ? nullptr : s.stack.back().get();
    if (s.running) s.running->enter();
}

void Director::dispatch(std::string_view name, std::string text) {
    std::vector<Hearer<EventEntry>> hearers;
    // A listener without a name hears every event.
    const auto wanted = [name](const EventEntry& entry) { return entry.event == name || entry.event.empty(); };
    if (state_->running) {
        State::fromTop(*state_->running, 0, [&](Node& node, float globalZ) {
            for (const auto& entry : node.behaviour_->events) {
                if (wanted(*entry)) hearers.push_back({entry, node, globalZ});
            }
        });
    }
    settleOrder(hearers, state_->eventListeners, wanted);

    const Event event{name, std::move(text)};
    for (const auto& hearer : hearers) {
        if (hearer.hears()) hearer.entry->handler(event);
    }
}

Ticket Director::listen(std::string_view event, std::function<void(const Event&)> handler, int priority) {
    // Ended ones would otherwise wait for the next event, however many pages come and go before it.
    dropEnded(state_->eventListeners);
    Ticket ticket;
    EventEntry& entry = enrol(state_->eventListeners, ticket);
    entry.event = event;
    entry.handler = std::move(handler);
    entry.priority = priority;
    return ticket;
}

Ticket Director::onTouch(TouchListener listener, int priority) {
    // Ended ones are otherwise dropped only when a touch comes, and screens may come and go without one.
    dropEnded(state_->touchListeners);
    Ticket ticket;
    TouchEntry& entry = enrol(state_->touchListeners, ticket);
    entry.listener = std::move(listener);
    entry.priority = priority;
    return ticket;
}

Ticket Director::after(double seconds, std::function<void()> work) {
    return startTimer(state_->timers, seconds, false, std::move(work));
}

Ticket Director::every(double seconds, std::function<void()> work) {
    return startTimer(state_->timers, seconds, true, std::move(work));
}

double Director::timeScale() const { return state_->timeScale; }
void Director::setTimeScale(double scale) { state_->timeScale = scale; }
std::int64_t Director::frameCount() const { return state_->frame; }

std::int64_t Director::wallClock() const {
    if (state_->clockAtFrame0) return *state_->clockAtFrame0 + state_->frame / 60;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return now + local.tm_gmtoff;
}

void Director::setWallClock(std::int64_t seconds) { state_->clockAtFrame0 = seconds - state_->frame / 60; }
PlatformKind Director::platform() const { return state_->platform; }
void Director::setPlatform(PlatformKind kind) { state_->platform = kind; }
Vec3 Director::tilt() const { return state_->tilt; }
void Director::setTilt(Vec3 tilt) { state_->tilt = tilt; }

void Director::touchDown(Vec2 position) { state_->inputs.push_back({Phase::Down, position}); }
void Director::touchUp(Vec2 position) { state_->inputs.push_back({Phase::Up, position}); }
void Director::touchCancel() { state_->inputs.push_back({Phase::Cancel}); }
void Director::wheel(Vec2 position, Vec2 distance) { state_->inputs.push_back({Phase::Wheel, position, distance}); }

void Director::touchMove(Vec2 position) {
    auto& inputs = state_->inputs;
    if (!inputs.empty() && inputs.back().phase == Phase::Move) inputs.pop_back();
    inputs.push_back({Phase::Move, position});
}

void Director::endPress(double seconds) {
    State& s = *state_;
    const auto frames = static_cast<std::int64_t>(std::ceil(seconds / frameSeconds));
    if (s.touchBegan) s.dropTouchesBefore = std::max(s.dropTouchesBefore, *s.touchBegan + frames);
}

void Director::holdTouches(double seconds) {
    State& s = *state_;
    const auto frames = static_cast<std::int64_t>(std::ceil(seconds / frameSeconds));
    if (s.fingerDown) {
        s.holdAfterLift = std::max(s.holdAfterLift, frames);
    } else if (s.fingerLifted) {
        s.dropTouchesBefore = std::max(s.dropTouchesBefore, *s.fingerLifted + frames);
    }
}

bool Director::holdingTouches() const { return state_->frame < state_->dropTouchesBefore; }

void Director::setFocus(TextTarget* target) {
    TextTarget* former = std::exchange(state_->focus, target);
    if (former && former != target) former->lostFocus();
}

TextTarget* Director::focus() const { return state_->focus; }

void Director::beginTouch(Vec2 position) {
    State& s = *state_;
    finishTouch(true);
    s.touch = {position, position, position};
    if (s.frame < s.dropTouchesBefore) return;
    s.touchBegan = s.frame;
    const Node* swallower = nullptr;
    for (const auto& hearer : s.touchHearers()) {
        if (!hearer.hears()) continue;
        const TouchListener& listener = hearer.entry->listener;
        if (swallower && !(listener.seesDescendants && hearer.node && swallower->isInside(**hearer.node))) continue;

        const Claim claim = listener.began ? listener.began(s.touch) : Claim::Watch;
        if (claim != Claim::Pass) s.claimants.push_back(hearer);
        if (claim != Claim::Swallow) continue;
        if (!hearer.node) return;
        swallower = &**hearer.node;
    }
}

void Director::liftFinger() {
    State& s = *state_;
    // Before the touch's own handlers run, so that what they open counts its moment from this lift.
    s.fingerDown = false;
    s.fingerLifted = s.frame;
    s.dropTouchesBefore = std::max(s.dropTouchesBefore, s.frame + std::exchange(s.holdAfterLift, 0));
}

void Director::finishTouch(bool cancelled) {
    for (const auto& claimant : std::exchange(state_->claimants, {})) {
        const auto& handler = cancelled ? claimant.entry->listener.cancelled : claimant.entry->listener.ended;
        if (handler && claimant.hears()) handler(state_->touch);
    }
}

void Director::deliverTouches() {
    State& s = *state_;
    for (const Input& input : std::exchange(s.inputs, {})) {
        // A scene that is on its way out takes no new touch.
        const bool open = s.fade.seconds <= 0 && !sceneChangePending();
        switch (input.phase) {
            case Phase::Down:
                s.fingerDown = true;
                if (open) beginTouch(input.position);
                break;
            case Phase::Move:
                if (input.position == s.touch.position) break;
                s.touch.previous = std::exchange(s.touch.position, input.position);
                ++s.touch.moves;
                for (const auto& claimant : std::vector(s.claimants)) {
                    if (claimant.entry->listener.moved && claimant.hears()) claimant.entry->listener.moved(s.touch);
                }
                break;
            case Phase::Up:
                liftFinger();
                s.touch.previous = std::exchange(s.touch.position, input.position);
                finishTouch(false);
                break;
            case Phase::Cancel:
                liftFinger();
                finishTouch(true);
                break;
            case Phase::Wheel:
                for (const auto& hearer : s.touchHearers()) {
                    const auto& wheel = hearer.entry->listener.wheel;
                    if (open && wheel && hearer.hears() && wheel(input.position, input.distance)) break;
                }
                break;
        }
    }
}

void Director::wake(Node& node) {
    if (!std::exchange(node.behaviour().awake, true)) state_->awake.emplace_back(node);
}

void Director::advanceNodes() {
    auto& awake = state_->awake;
    for (std::size_t i = 0; i < awake.size(); ++i) {
        if (Node* node = awake[i].get()) advanceAll(node->behaviour_->timed, node->running_);
    }
    std::erase_if(awake, [](const Handle<Node>& node) {
        if (node) node->behaviour_->awake = node->running_ && !node->behaviour_->timed.empty();
        return !node || !node->behaviour_->awake;
    });
}

void Director::bury(NodePtr node) { state_->buried.push_back(std::move(node)); }

void Director::step() {
    changeScenes();
    deliverTouches();
    // What was started up to here, by a touch too, runs in this frame; what the timers start waits for the next.
    ++state_->frame;
    advanceAll(state_->timers, true);
    advanceNodes();
    while (!state_->buried.empty()) std::exchange(state_->buried, {}).clear();
    // A screen that goes, and the building of the next, free megabytes scattered through the heap, which the
    // allocator would otherwise keep for good.
    if (state_->trimIn > 0 && --state_->trimIn == 0) malloc_trim(0);
}

void Director::clear() {
    State& s = *state_;
    s.fade = {};
    s.inputs.clear();
    s.claimants.clear();
    s.fingerDown = false;
    s.holdAfterLift = 0;
    popToLevel(0);
    changeScenes();
    s.timers.clear();
    s.eventListeners.clear();
    s.touchListeners.clear();
    s.awake.clear();
    while (!s.buried.empty()) std::exchange(s.buried, {}).clear();
}

}  // namespace kiv
