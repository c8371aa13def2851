#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/base/format.h"

namespace kiv {

/// A fault of the program or its data that cannot be played past. The message is one line, fit to show.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class LogLevel { Info, Warning };

void writeLog(LogLevel level, const std::string& line);

/// How many lines have been logged, at any level, since the program began: whether some work logged anything.
std::uint64_t linesLogged();

/// Whether the console also shows lines of `LogLevel::Info`; warnings always show. A player's console shows warnings
/// only, a developer's everything.
void showInfoOnConsole(bool shown);

/// Something worth knowing, a refused request or bad outside input included.
template <class... Args>
void logInfo(std::string_view pattern, const Args&... args) {
    writeLog(LogLevel::Info, format(pattern, args...));
}

/// Something that should not happen. A warning fails the test that causes it.
template <class... Args>
void logWarning(std::string_view pattern, const Args&... args) {
    writeLog(LogLevel::Warning, format(pattern, args...));
}

/// Receives every line in place of the console for as long as it lives.
class LogCapture {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;
    explicit LogCapture(Sink sink);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

private:
    Sink previous_;
};

}  // namespace kiv
