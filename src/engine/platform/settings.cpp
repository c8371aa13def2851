#include "engine/platform/settings.h"

#include <cstdio>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace kiv {

Settings::Settings(std::string path) : path_(std::move(path)) {
    const auto content = files().read(path_);
    if (!content) return;
    if (auto stored = Json::parse(*content); stored && stored->isObject()) {
        values_ = std::move(*stored);
        return;
    }
    const std::string aside = path_ + ".damaged";
    std::rename(path_.c_str(), aside.c_str());
    logWarning("The settings were damaged, so the defaults are used. The old file is kept as %s", aside);
}

Settings::~Settings() { flush(); }

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const Json& value = values_[key];
    return value.isString() ? value.asString() : std::string(fallback);
}

void Settings::set(std::string_view key, Json value) {
    changed_ |= !(values_[key] == value);
    values_.set(key, std::move(value));
}

void Settings::erase(std::string_view key) {
    changed_ |= has(key);
    values_.erase(key);
}

void Settings::flush() {
    if (!std::exchange(changed_, false)) return;
    if (std::string error; !writeFileAtomically(path_, values_.dump(2), &error)) {
        logWarning("Cannot save the settings to %s: %s", path_, error);
    }
}

}  // namespace kiv
