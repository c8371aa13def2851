/*
 * Keeps the world's request queue, delayed work, journal, clock and random streams, all of them in
 * one `State` that `Core` also uses. A request is only journalled and queued here, with its
 * handler left to a later frame. The knobs registered in the constructor change that state: some
 * mark the next matching request as refused or held, others shift or stop the clock. `now()`
 * returns the stopped time if there is one, and otherwise the wall clock plus an offset.
 */
#include "standin/world.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/scene/director.h"
#include "standin/hash.h"
#include "standin/world_state.h"

namespace kiv::standin {
namespace {

constexpr int framesPerSecond = 60;
constexpr int secondsPerDay = 86400;
constexpr std::size_t journalLimit = 8000;

// A wish is good for one request: a match resets it, so the next request passes. An empty wish
// matches whatever name comes first.
bool claims(std::optional<std::string>& wanted, std::string_view request) {
    if (!wanted || (!wanted->empty() && *wanted != request)) return false;
    wanted.reset();
    return true;
}

std::vector<int> numbersIn(const std::string& word, std::string_view separator) {
    const KnobArgs pieces(split(word, separator));
    std::vector<int> numbers;
    for (int i = 0; i < pieces.count(); ++i) numbers.push_back(pieces.number(i));
    return numbers;
}

// "+2h" loses its "h" and its "+", and 2 * 3600 gives 7200; without a known unit the number counts
// seconds. The product is 64 bits wide, so many days do not overflow.
std::int64_t secondsOfStep(std::string step) {
    static const std::map<char, int> units{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', secondsPerDay}};
    const auto unit = units.find(step.back());
    if (unit != units.end()) step.pop_back();
    return std::int64_t{KnobArgs({step.substr(1)}).number()} * (unit == units.end() ? 1 : unit->second);
}

/// Applies one word of the clock knob to a time: a step forward, a date or a time of day.
std::int64_t adjusted(std::int64_t time, const std::string& word) {
    // Tested before the dash, so that a dash behind the plus does not turn a step into a date.
    if (word.starts_with('+')) return time + secondsOfStep(word);
    if (word.find('-') != std::string::npos) {
        const auto parts = numbersIn(word, "-");
        // The upper bounds come before the conversion because chrono keeps months and days in
        // narrow types. Zeros and days such as 02-30 pass here and are caught by `ok()`, as is the
        // empty date.
        const bool fits = parts.size() == 3 && parts[0] >= 1970 && parts[0] <= 9999 && parts[1] <= 12 && parts[2] <= 31;
        const auto date = fits ? std::chrono::year(parts[0]) / parts[1] / parts[2] : std::chrono::year_month_day{};
        if (!date.ok()) throw Error(format("%s is no date", word));
        return std::int64_t{std::chrono::sys_days(date).time_since_epoch().count()} * secondsPerDay +
               time % secondsPerDay;
    }
    auto parts = numbersIn(word, ":");
    if (parts.size() == 2) parts.push_back(0);
    // No lower bounds are needed, since a word with a minus sign has already been taken for a
    // date.
    if (parts.size() != 3 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) {
        throw Error(format("%s is no time of day", word));
    }
    // Counts from midnight of the same day: 90000 with "02:30" becomes 86400 + 9000 = 95400.
    return time - time % secondsPerDay + parts[0] * 3600 + parts[1] * 60 + parts[2];
}

}  // namespace

const std::string& KnobArgs::word(int index) const {
    if (index < 0 || index >= count()) throw Error("a value is missing");
    return words_[index];
}

int KnobArgs::number(int index) const {
    const auto value = parseWhole(word(index));
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        throw Error(format("\"%s\" is no number", word(index)));
    }
    return static_cast<int>(*value);
}

// Unlike `word`, gives an empty text past the end. So `refuse` and `hold` without a name store the
// empty wish.
std::string KnobArgs::rest(int index) const {
    std::string text;
    for (int i = index; i < count(); ++i) text += (i > index ? " " : "") + words_[i];
    return text;
}

World::World(Core& core, std::uint64_t seed) : core_(core), state_(std::make_unique<State>()) {
    state_->seed = seed;
    // Heard before anyone else, so that an event stands in the journal ahead of what it causes.
    state_->everyEvent = director().listen(
        "", [this](const Event& event) { note(format("event %s", event.name)); }, -1000);
    knob("clock", "[YYYY-MM-DD] [HH:MM[:SS]] [+N[s|m|h|d]]", [this](const KnobArgs& args) {
        // The words build on each other from left to right, and a bad one throws before the clock
        // has changed.
        std::int64_t time = adjusted(now(), args.word());
        for (int i = 1; i < args.count(); ++i) time = adjusted(time, args.word(i));
        // On a stopped clock `now()` returns the new time from here on, so the line below adds
        // zero to the offset.
        if (state_->stillAt) state_->stillAt = time;
        state_->clockOffset += time - now();
    });
    knob("clock-still", "on|off (the clock stops where it is, or runs on from there)", [this](const KnobArgs& args) {
        const bool still = args.word() == "on";
        if (!still && args.word() != "off") throw Error("say on or off");
        if (still && !state_->stillAt) state_->stillAt = now();
        if (!still && state_->stillAt) {
            // Picks the offset that makes the clock run on without a jump: stopped at 700 with the
            // wall clock at 1000, it becomes -300.
            state_->clockOffset = *state_->stillAt - wallClock();
            state_->stillAt.reset();
        }
    });
    knob("refuse", "[REQUEST]", [this](const KnobArgs& args) { state_->toRefuse = args.rest(); });
    knob("hold", "[REQUEST]", [this](const KnobArgs& args) { state_->toHold = args.rest(); });
    knob("release", "", [this](const KnobArgs&) {
        // Drops the waiting wish too, or the next matching request would still be held.
        state_->toHold.reset();
        for (auto& request : state_->requests) request.held = false;
    });
    knob("event", "NAME [TEXT]", [this](const KnobArgs& args) { emit(args.word(), args.rest(1)); });
}

// Defined here because the `unique_ptr` needs the complete `State` to delete it.
World::~World() = default;

void World::request(std::string_view name, std::initializer_list<FormatArg> args, Handler handle,
                    std::function<void()> refused) {
    std::string list;
    for (const FormatArg& arg : args) list += (&arg == args.begin() ? "" : ", ") + arg.str();
    note(format("request %s(%s)", name, list));
    ++state_->requestsSent;
    // The tester's wishes are settled on sending, so a later knob leaves queued requests alone.
    // One request can claim both.
    state_->requests.push_back(
        {std::move(handle), std::move(refused), claims(state_->toRefuse, name), claims(state_->toHold, name)});
}

void World::later(double seconds, std::function<void()> work) {
    // Rounds up so that work never runs early: 0.025 seconds are 1.5 frames and become 2. Zero or
    // less still waits for the next frame.
    const auto frames = static_cast<std::int64_t>(std::ceil(seconds * framesPerSecond));
    state_->work.push_back({state_->frame + std::max<std::int64_t>(frames, 1), std::move(work)});
}

void World::emit(std::string_view event, std::string text) { dispatch(event, std::move(text)); }

void World::note(std::string line) {
    auto& journal = state_->journal;
    // Drops the older half in one go, so that a full journal is not shifted for each new line.
    if (journal.size() >= journalLimit) journal.erase(journal.begin(), journal.begin() + journalLimit / 2);
    journal.push_back(std::move(line));
}

void World::changed() { state_->unsaved = true; }

void World::knob(std::string name, std::string usage, std::function<void(const KnobArgs&)> apply) {
    if (!state_->knobs.emplace(name, State::Knob{std::move(usage), std::move(apply)}).second) {
        throw Error(format("two knobs are called %s", name));
    }
}

std::int64_t World::now() const { return state_->stillAt ? *state_->stillAt : wallClock() + state_->clockOffset; }

std::int64_t World::wallClock() const { return std::max(director().wallClock(), state_->latestClock); }

// `wallClock()` already takes the larger value, so storing it can only move `latestClock` forward.
void World::followWallClock() { state_->latestClock = wallClock(); }

Random& World::random(std::string_view stream) {
    auto found = state_->streams.find(stream);
    if (found == state_->streams.end()) {
        // Seed, name and start count all enter, but only on first use: a stream that exists keeps
        // its place. Later additions to the map leave returned references valid.
        const std::uint64_t seed = Random(state_->seed).next() ^ Random(hashOf(stream) + state_->starts).next();
        found = state_->streams.emplace(stream, Random(seed)).first;
    }
    return found->second;
}

ClientEntries& World::client() const {
    if (!state_->client) throw Error("the game core has no client yet");
    return *state_->client;
}

}  // namespace kiv::standin
