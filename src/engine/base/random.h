#pragma once

#include <cstdint>
#include <iterator>

namespace kiv {

/// A small seeded generator that gives the same run on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    /// From `low` to `high`, both included.
    int between(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    /// From 0 up to, but not including, 1.
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
    bool chance(double probability) { return unit() < probability; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return list[next() % std::size(list)];
    }

private:
    std::uint64_t state_;
};

}  // namespace kiv
