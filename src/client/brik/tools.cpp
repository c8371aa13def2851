#include "client/brik/tools.h"

#include <chrono>

#include "client/frame/globals.h"
#include "engine/base/log.h"

namespace kiv::brik {
namespace {

using Clock = std::chrono::steady_clock;

struct Marks {
    std::map<std::string, Clock::time_point> byLabel;
};

}  // namespace

void bm_start(const std::string& label) { shared<Marks>().byLabel[label] = Clock::now(); }

double bm_end(const std::string& label) {
    const auto now = Clock::now();
    Clock::time_point& mark = shared<Marks>().byLabel.try_emplace(label, now).first->second;
    const double elapsed = std::chrono::duration<double, std::milli>(now - std::exchange(mark, now)).count();
    logInfo("benchmark[%s]: %.3f(ms)", label, elapsed);
    return elapsed;
}

std::string Translations::lookUp(const std::string& key) const {
    for (const std::string& name : {current_, fallback_}) {
        const auto texts = namespaces_.find(name);
        if (texts != namespaces_.end() && texts->second.contains(key)) return texts->second.at(key);
    }
    return key;
}

Translations& text() { return shared<Translations>(); }

}  // namespace kiv::brik
