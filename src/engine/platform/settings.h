#pragma once

#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace kiv {

/// The key-value store of local settings. Changes are written atomically, at the end of the frame.
class Settings {
public:
    /// A damaged file, or anything else in the file's place, is set aside as "NAME.damaged-N", and the store starts
    /// empty.
    explicit Settings(std::string path);
    ~Settings();

    bool has(std::string_view key) const { return values_.has(key); }
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const { return values_[key].asInt(fallback); }
    double getNumber(std::string_view key, double fallback = 0) const { return values_[key].asNumber(fallback); }
    bool getBool(std::string_view key, bool fallback = false) const { return values_[key].asBool(fallback); }
    void set(std::string_view key, Json value);
    void erase(std::string_view key);
    void flush();
    /// What the player is to be told, once each: that the settings went back to their defaults, or cannot be kept.
    std::string takeNotice();

private:
    void tell(std::string notice, bool& told);

    std::string path_;
    std::string notice_;
    bool toldDefaults_ = false;
    bool toldUnkept_ = false;
    Json values_ = Json::object();
    bool changed_ = false;
};

Settings& settings();

}  // namespace kiv
