#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kiv {

/// A JSON value. Reading never fails: a missing member is null, and a value of another kind gives the fallback.
class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Json() = default;
    Json(bool value) : kind_(Kind::Bool), number_(value) {}
    Json(int value) : kind_(Kind::Number), number_(value) {}
    Json(std::int64_t value) : kind_(Kind::Number), number_(static_cast<double>(value)) {}
    Json(double value) : kind_(Kind::Number), number_(value) {}
    Json(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
    Json(const char* value) : Json(std::string(value)) {}
    static Json array();
    static Json object();

    /// Empty for malformed or absurdly deep text; `error` then says where.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
    std::string dump(int indent = -1) const;

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isString() const { return kind_ == Kind::String; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    double asNumber(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asNumber(fallback)); }
    const std::string& asString() const { return string_; }

    /// An array's elements, or an object's values in the order of `keys()`.
    const std::vector<Json>& items() const { return items_; }
    const std::vector<std::string>& keys() const { return keys_; }
    std::size_t size() const { return items_.size(); }
    const Json& at(std::size_t index) const;
    const Json& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }

    /// These turn a null into an array or an object.
    Json& push(Json value);
    Json& set(std::string_view key, Json value);
    void erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    friend struct JsonBridge;

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string string_;
    std::vector<std::string> keys_;
    std::vector<Json> items_;
};

}  // namespace kiv
