#pragma once

namespace kiv {

struct LevelProgress {
    int level = 0;
    int exp = 0;  ///< Held toward the next level.
    bool operator==(const LevelProgress&) const = default;
};

/// Turns experience into levels, by the rule that the core applies and the screens predict. `need(level)` is the
/// experience that leads from that level to the next. A need of 0 counts as met, and the surplus stays at the cap.
template <class Need>
constexpr LevelProgress carryLevels(LevelProgress progress, int cap, const Need& need) {
    while (progress.level < cap && need(progress.level) <= progress.exp) {
        progress.exp -= need(progress.level);
        ++progress.level;
    }
    return progress;
}

}  // namespace kiv
