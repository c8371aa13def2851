/*
 * Loads a JSON object from a file into memory, serves reads from it, and writes it back when
 * flushed after a change. Trouble with the file does not stop the program: it is logged and queued
 * as a notice, which takeNotice hands over and clears.
 */
#include "engine/platform/settings.h"

#include <filesystem>
#include <utility>

#include "engine/base/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/files.h"

namespace kiv {
namespace {

constexpr const char* defaultsNotice =
    "Your settings were damaged, so they are back to their defaults. The damaged file is kept in the data folder.";

}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) {
    const std::filesystem::path file(path_);
    const std::string name = file.filename().string();
    try {
        const DataFolder folder(file.parent_path());
        // A missing file is the normal first start, so it brings neither a log line nor a notice.
        if (folder.find(name) == DataFolder::Found::Nothing) return;
        std::string problem;
        if (const auto content = folder.read(name, &problem)) {
            auto stored = Json::parse(*content, &problem);
            if (stored && stored->isObject()) {
                values_ = std::move(*stored);
                return;
            }
            // Valid JSON that is not an object, such as a list, leaves the parser without a
            // complaint, so the reason is given here.
            if (stored) problem = "it holds no settings";
        }
        const auto aside = folder.setAside(name, "damaged", &problem);
        if (!aside) throw Error(format("The damaged settings %s cannot be moved: %s.", path_, problem));
        logInfo("The settings were damaged (%s), so the defaults are used. The old file is kept as %s.", problem,
                *aside);
        tell(defaultsNotice, toldDefaults_);
    } catch (const Error& error) {
        logInfo("%s", error.what());
        // Reached when the folder cannot be used or the damaged file cannot be moved. The store
        // then works in memory from empty values.
        tell(format("Your settings cannot be kept: %s", error.what()), toldUnkept_);
    }
}

Settings::~Settings() { flush(); }

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    const Json& value = values_[key];
    return value.isString() ? value.asString() : std::string(fallback);
}

void Settings::set(std::string_view key, Json value) {
    // Compared before the value is moved away. Setting an equal value leaves the flag alone and so
    // causes no write.
    changed_ |= !(values_[key] == value);
    values_.set(key, std::move(value));
}

void Settings::erase(std::string_view key) {
    // Asked before the erase, after which the key would always seem absent.
    changed_ |= has(key);
    values_.erase(key);
}

void Settings::flush() {
    // The flag is cleared before the write, so a failed save is tried again only after another
    // change, not at each flush.
    if (!std::exchange(changed_, false)) return;
    if (std::string error; !writeFileAtomically(path_, values_.dump(2), &error)) {
        logWarning("Cannot save the settings to %s: %s", path_, error);
        tell(format("Your settings cannot be kept: %s.", error), toldUnkept_);
    }
}

std::string Settings::takeNotice() { return std::exchange(notice_, {}); }

void Settings::tell(std::string notice, bool& told) {
    // Each flag outlives takeNotice, so a repeated failure is not told to the player again.
    if (std::exchange(told, true)) return;
    notice_ += (notice_.empty() ? "" : " ") + notice;
}

}  // namespace kiv
