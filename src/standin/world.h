#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/random.h"

namespace kiv {
class ClientEntries;
}

namespace kiv::standin {

class Core;

enum class Profile { New, Veteran };

/// The words after a knob's name in `set item 29 5`. Asking for one that is missing or no number throws `Error`.
class KnobArgs {
public:
    explicit KnobArgs(std::vector<std::string> words) : words_(std::move(words)) {}
    int count() const { return static_cast<int>(words_.size()); }
    int number(int index = 0) const;
    int numberOr(int index, int fallback) const { return index < count() ? number(index) : fallback; }
    const std::string& word(int index = 0) const;
    /// The words from `index` on, joined by blanks.
    std::string rest(int index = 0) const;

private:
    std::vector<std::string> words_;
};

/// What the topics share: the reply queue, the clock, chance, the journal and the knobs.
class World {
public:
    /// Checks a request against the confirmed state and carries it out. False refuses it, with nothing changed.
    using Handler = std::function<bool()>;

    World(Core& core, std::uint64_t seed);
    ~World();

    /// Journals "name(args)" and queues it. On a later frame, in the order sent and after any pending change of
    /// scene, `handle` runs; `refused` follows if it refuses, or runs alone if a tester refused the request.
    void request(std::string_view name, std::initializer_list<FormatArg> args, Handler handle,
                 std::function<void()> refused = {});
    /// Runs something of the core's own accord, on a later frame and at least `seconds` from now.
    void later(double seconds, std::function<void()> work);
    /// Journals an event and dispatches it at once: for handlers, `later` work, `update` and knobs only.
    void emit(std::string_view event, std::string text = {});
    /// Journals a call that is no request, such as "sound UI_error".
    void note(std::string line);
    /// Asks for a save. Granted requests and knobs do so by themselves.
    void changed();

    /// Offers `set NAME ...` to testers; `usage` names the words that follow.
    void knob(std::string name, std::string usage, std::function<void(const KnobArgs&)> apply);

    /// Seconds since 1970 on the server's wall clock (its zone already applied), which a tester may set.
    std::int64_t now() const;
    /// Whole days since 1970 on that clock.
    int today() const { return static_cast<int>(now() / 86400); }

    /// A seeded stream of its own for each name, so that one kind of roll never shifts another.
    Random& random(std::string_view stream);

    ClientEntries& client() const;
    Core& core() const { return core_; }

private:
    friend class Core;
    struct State;

    /// The director's wall clock, which never goes back past the latest time that it has shown.
    std::int64_t wallClock() const;
    void followWallClock();

    Core& core_;
    std::unique_ptr<State> state_;
};

}  // namespace kiv::standin
