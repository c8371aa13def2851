#include "standin/core.h"

#include <algorithm>
#include <utility>

#include "core/client_entries.h"
#include "engine/scene/director.h"
#include "standin/world_state.h"

namespace kiv::standin {
namespace {

template <class... Topics>
std::vector<Topic*> topicsOf(Core& core) {
    return {static_cast<Topics*>(&core)...};
}

}  // namespace

void CoreBase::start() {
    world_.client().startUp();
    world_.client().initAllProductID();
}

void CoreBase::update(double) { runFrame(); }

Core::Core(std::uint64_t seed, std::shared_ptr<Pins> pins)
    : CoreBase(*this, seed),
      System(world_),
      Account(world_),
      Vip(world_),
      Items(world_),
      Characters(world_),
      Skills(world_),
      Equipment(world_),
      Partners(world_),
      Enhancement(world_),
      Player(world_),
      Campaign(world_),
      Battles(world_),
      Tutorial(world_),
      Friends(world_),
      Guilds(world_),
      Ranks(world_),
      Shops(world_),
      Summons(world_),
      Tasks(world_),
      Chat(world_),
      Mail(world_),
      topics_(topicsOf<System, Account, Vip, Items, Characters, Skills, Equipment, Partners, Enhancement, Player,
                       Campaign, Battles, Tutorial, Friends, Guilds, Ranks, Shops, Summons, Tasks, Chat, Mail>(*this)),
      pins_(pins ? std::move(pins) : std::make_shared<Pins>()),
      pinned_(*this, *this, *pins_) {
    for (Topic* topic : topics_) topic->load();
    world_.knob("pin", "GETTER[(ARGS)] VALUE (the client sees VALUE; docs/game-core.md)",
                [this](const KnobArgs& args) { pins_->pin(args.rest()); });
    world_.knob("unpin", "GETTER|all", [this](const KnobArgs& args) { pins_->unpin(args.word()); });
}

Core::~Core() = default;

void Core::restore(const Json& state) {
    Archive archive(state);
    if (!state.has("world")) throw Error("it holds no game");
    archive("world", *world_.state_);
    for (Topic* topic : topics_) archive(topic->name(), *topic);
    ++world_.state_->starts;
    world_.state_->streams.clear();
}

void Core::seedProfile(Profile profile) {
    world_.state_->day = world_.today();
    for (Topic* topic : topics_) topic->seed(profile);
}

void Core::open() {
    for (Topic* topic : topics_) topic->start();
    followCalendar();
    world_.changed();
}

Json Core::snapshot() {
    Json state = Json::object();
    Archive archive(state);
    archive("world", *world_.state_);
    for (Topic* topic : topics_) archive(topic->name(), *topic);
    return state;
}

bool Core::takeUnsaved() { return std::exchange(world_.state_->unsaved, false); }

void Core::tellPlayer(const std::string& message) {
    if (world_.state_->client) world_.client().showMessage(message);
}

std::uint64_t Core::requestsSent() { return world_.state_->requestsSent; }
std::uint64_t Core::requestsSettled() { return world_.state_->requestsSettled; }

void Core::warnPlayer(const std::string& message) {
    if (world_.state_->client) world_.client().CreateGeneralErrorTips(message);
}

void Core::turnKnob(std::string_view line) {
    std::vector<std::string> words = split(trimmed(line), " ");
    std::erase(words, "");
    if (words.empty()) throw Error("no knob is named");
    const auto knob = world_.state_->knobs.find(words.front());
    if (knob == world_.state_->knobs.end()) throw Error(format("there is no knob called %s", words.front()));
    try {
        knob->second.apply(KnobArgs({words.begin() + 1, words.end()}));
    } catch (const Error& error) {
        throw Error(format("%s (usage: %s %s)", error.what(), knob->first, knob->second.usage));
    }
    followCalendar();
    Items::flushCurrencyEvents();
    world_.changed();
}

std::vector<std::string> Core::describeKnobs() const {
    std::vector<std::string> lines;
    for (const auto& [knobName, knob] : world_.state_->knobs) lines.emplace_back(trimmed(knobName + " " + knob.usage));
    return lines;
}

std::vector<std::string>& Core::worldJournal() { return world_.state_->journal; }

void Core::attach(ClientEntries& client) { world_.state_->client = &client; }

void Core::runFrame() {
    ++world_.state_->frame;
    followCalendar();
    answerRequests();
    runDueWork();
    for (Topic* topic : topics_) topic->update();
    if (afterFrame) afterFrame();
}

// What a listener sends in reaction to a reply waits for the next frame.
void Core::answerRequests() {
    auto& queue = world_.state_->requests;
    for (auto due = queue.size(); due > 0 && !queue.front().held && !director().sceneChangePending(); --due) {
        const auto request = std::move(queue.front());
        queue.pop_front();
        ++world_.state_->requestsSettled;
        if (!request.refusedByTester && request.handle()) {
            world_.changed();
        } else if (request.refused) {
            request.refused();
        }
        Items::flushCurrencyEvents();
    }
}

void Core::runDueWork() {
    auto& work = world_.state_->work;
    while (!director().sceneChangePending()) {
        const auto next = std::ranges::min_element(work, {}, &World::State::Work::dueFrame);
        if (next == work.end() || next->dueFrame > world_.state_->frame) return;
        const auto run = std::move(next->run);
        work.erase(next);
        run();
        Items::flushCurrencyEvents();
    }
}

// A day that comes again, after the clock was moved back, has had its reset.
void Core::followCalendar() {
    world_.followWallClock();
    const int today = world_.today();
    if (today <= world_.state_->day) return;
    world_.state_->day = today;
    for (Topic* topic : topics_) topic->newDay();
    world_.changed();
}

}  // namespace kiv::standin
