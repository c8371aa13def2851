#include "engine/base/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace kiv {

/// Builds values straight from the parser's events, and hands them back to the library for writing.
struct JsonBridge {
    static constexpr std::size_t deepest = 64;

    Json root;
    std::vector<Json*> open;
    std::string error;

    Json& place(Json value) {
        return open.empty() ? root = std::move(value) : open.back()->items_.emplace_back(std::move(value));
    }
    bool put(Json value) {
        place(std::move(value));
        return true;
    }
    bool begin(Json value) {
        if (open.size() == deepest) error = "nested too deeply";
        open.push_back(&place(std::move(value)));
        return error.empty();
    }
    bool end() {
        open.pop_back();
        return true;
    }

    bool null() { return put({}); }
    bool boolean(bool value) { return put(value); }
    bool number_integer(std::int64_t value) { return put(value); }
    bool number_unsigned(std::uint64_t value) { return put(static_cast<double>(value)); }
    bool number_float(double value, const std::string&) { return put(value); }
    bool string(std::string& value) { return put(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) { return begin(Json::object()); }
    bool end_object() { return end(); }
    bool start_array(std::size_t) { return begin(Json::array()); }
    bool end_array() { return end(); }
    bool key(std::string& name) {
        open.back()->keys_.push_back(std::move(name));
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const std::exception& cause) {
        error = cause.what();
        error.erase(0, error.find("] ") + 2);
        return false;
    }

    static nlohmann::ordered_json written(const Json& value) {
        switch (value.kind_) {
            case Json::Kind::Null: return nullptr;
            case Json::Kind::Bool: return value.asBool();
            case Json::Kind::String: return value.string_;
            case Json::Kind::Number:
                if (value.number_ == static_cast<double>(value.asInt64())) return value.asInt64();
                return value.number_;
            case Json::Kind::Array: {
                auto list = nlohmann::ordered_json::array();
                for (const Json& item : value.items_) list.push_back(written(item));
                return list;
            }
            case Json::Kind::Object: break;
        }
        auto object = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < value.size(); ++i) object[value.keys_[i]] = written(value.items_[i]);
        return object;
    }
};

namespace {

const Json nothing;

}  // namespace

Json Json::array() {
    Json value;
    value.kind_ = Kind::Array;
    return value;
}

Json Json::object() {
    Json value;
    value.kind_ = Kind::Object;
    return value;
}

std::optional<Json> Json::parse(std::string_view text, std::string* error) {
    JsonBridge bridge;
    if (nlohmann::json::sax_parse(text.begin(), text.end(), &bridge)) return std::move(bridge.root);
    if (error) *error = bridge.error;
    return std::nullopt;
}

std::string Json::dump(int indent) const {
    return JsonBridge::written(*this).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool Json::asBool(bool fallback) const { return kind_ == Kind::Bool ? number_ != 0 : fallback; }
double Json::asNumber(double fallback) const { return isNumber() ? number_ : fallback; }

int Json::asInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(fallback), Limits::min(), Limits::max()));
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    constexpr double limit = 9e18;
    if (!isNumber() || std::isnan(number_)) return fallback;
    return static_cast<std::int64_t>(std::clamp(number_, -limit, limit));
}

const Json& Json::at(std::size_t index) const { return index < items_.size() ? items_[index] : nothing; }

const Json& Json::operator[](std::string_view key) const {
    return isObject() ? at(std::ranges::find(keys_, key) - keys_.begin()) : nothing;
}

Json& Json::push(Json value) {
    if (!isArray()) *this = array();
    items_.push_back(std::move(value));
    return *this;
}

Json& Json::set(std::string_view key, Json value) {
    if (!isObject()) *this = object();
    if (const auto found = std::ranges::find(keys_, key); found != keys_.end()) {
        items_[found - keys_.begin()] = std::move(value);
    } else {
        keys_.emplace_back(key);
        items_.push_back(std::move(value));
    }
    return *this;
}

void Json::erase(std::string_view key) {
    const auto found = std::ranges::find(keys_, key);
    if (found == keys_.end()) return;
    items_.erase(items_.begin() + (found - keys_.begin()));
    keys_.erase(found);
}

bool Json::operator==(const Json& other) const {
    return kind_ == other.kind_ && number_ == other.number_ && string_ == other.string_ && keys_ == other.keys_ &&
           items_ == other.items_;
}

}  // namespace kiv
