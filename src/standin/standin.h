#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "standin/world.h"

namespace kiv {
class GameCore;
}

namespace kiv::standin {

class Pins;

struct Options {
    Profile profile = Profile::New;
    /// Where the save is kept. Empty: nothing is saved.
    std::string dataDir;
    std::uint64_t seed = 1;
    /// Answers pinned for the client, kept across cores. Empty: a set of its own.
    std::shared_ptr<Pins> pins;
};

/// The stand-in as the application and the testers see it. Destroying it finishes the last save.
class Standin {
public:
    virtual ~Standin() = default;

    virtual GameCore& core() = 0;
    /// Turns a knob, as in "gold 500". Throws `Error` for an unknown knob or bad words.
    virtual void set(std::string_view line) = 0;
    /// Each knob's name and usage.
    virtual std::vector<std::string> knobs() = 0;
    /// What the client is told in place of the stand-in's answers.
    virtual Pins& pins() = 0;
    /// The latest requests, events and sounds: "request SendX(1, 2)", "event name", "sound name".
    virtual std::vector<std::string>& journal() = 0;
};

/// Resumes the profile's save, or seeds it. Throws `Error` for a broken table, a save of a newer version, or a data
/// folder that another client is using.
std::unique_ptr<Standin> makeStandin(const Options& options);

}  // namespace kiv::standin
