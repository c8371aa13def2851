#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/client.h"
#include "engine/runtime.h"
#include "standin/standin.h"

namespace kiv {

/// The engine, a game core and the client, wired together and started. This is the one place that names the stand-in.
class Application {
public:
    struct Options {
        standin::Profile profile = standin::Profile::New;
        /// Empty: a temporary folder.
        std::string dataDir;
        std::uint64_t seed = 1;
        /// Empty: the machine's.
        std::optional<std::int64_t> wallClock;
        /// Answers pinned for the client, kept across applications. Empty: none.
        std::shared_ptr<standin::Pins> pins;
    };

    explicit Application(const Options& options);

    /// One frame of 1/60 s.
    void step();
    /// Writes the settings and the last save, for a process about to end, and leaves the rest as it stands: nothing
    /// else may be called after it.
    void finish();

    standin::Standin& standin() { return *standin_; }
    ClientEntries& client() { return *client_; }

private:
    Runtime runtime_;
    std::unique_ptr<standin::Standin> standin_;
    std::optional<Client> client_;
};

}  // namespace kiv
