/*
 * Sends each line either to the capture now in force or to one stderr logger, made when first
 * needed. The count comes first, so captured lines and hidden Info lines are counted too.
 */
#include "engine/base/log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <utility>

namespace kiv {
namespace {

LogCapture::Sink capture;
std::atomic<std::uint64_t> written{0};
bool infoShown = true;

spdlog::logger& console() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("kiv");
        made->set_pattern("%T %^%l%$ %v");
        spdlog::cfg::load_env_levels();
        return made;
    }();
    return *logger;
}

}  // namespace

void writeLog(LogLevel level, const std::string& line) {
    ++written;
    if (capture) return capture(level, line);
    if (level == LogLevel::Info && !infoShown) return;
    console().log(level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info, spdlog::string_view_t(line));
}

std::uint64_t linesLogged() { return written; }

void showInfoOnConsole(bool shown) { infoShown = shown; }

LogCapture::LogCapture(Sink sink) : previous_(std::exchange(capture, std::move(sink))) {}
// Puts back the sink that was in force before, so nested captures must end in the reverse order of
// their start.
LogCapture::~LogCapture() { capture = std::move(previous_); }

}  // namespace kiv
