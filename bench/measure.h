#pragma once

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

namespace kiv {

inline double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// The median, so that another program's moment on the processor does not count.
template <class Work>
double medianMs(int runs, Work work) {
    std::vector<double> times;
    for (int i = 0; i < std::max(runs, 1); ++i) {
        const double start = nowMs();
        work();
        times.push_back(nowMs() - start);
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

/// All threads', the graphics driver's among them.
inline double processorMs() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

/// The calling thread's alone.
inline double threadProcessorMs() {
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) * 1000 + static_cast<double>(spent.tv_nsec) / 1e6;
}

inline double residentMb() {
    double total = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace kiv
