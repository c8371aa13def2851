#pragma once

#include <sys/resource.h>

#include <csignal>

namespace kiv {

/// While this lives, no file of the process grows past a few pages, as on a disk that is all but full: a longer write
/// fails as "File too large" rather than stopping the process.
class SmallDisk {
public:
    static constexpr rlim_t room = 4096;

    SmallDisk() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{room, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SmallDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, signal_);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

private:
    rlimit before_{};
    void (*signal_)(int);
};

}  // namespace kiv
