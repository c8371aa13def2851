#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ids.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace kiv::standin {

/// The numbers that a field can hold by the rules, both ends included.
struct Range {
    std::int64_t low;
    std::int64_t high;
};

/// What a lifetime of play can reach for a count that grows a step at a time, such as experience, starts or mails.
inline constexpr Range countRange{0, 999'999'999};
/// A count after a gain, which stops at the top of `countRange`, so that a save still holds it.
constexpr int addedCount(int held, int gain) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{held} + gain, countRange.high));
}
/// A day, counted from 1970, before the year 4700.
inline constexpr Range dayRange{0, 1'000'000};

/// Throws `Error` for a number outside what the rules can reach: a save that holds one is damaged, as one of the
/// wrong shape is, rather than lead a rule into an overflow or a table into a row that it lacks.
void expectWithin(std::string_view what, std::int64_t value, Range range);

/// Moves records to or from JSON. A record names its fields once, for saves and tables alike:
///
///     void serialize(Archive& a) { a("level", level)("worn", worn); }
///
/// A field that is absent keeps its value; one of the wrong kind throws `Error`.
class Archive {
public:
    explicit Archive(Json& target) : target_(&target) {}
    explicit Archive(const Json& source) : source_(&source) {}

    bool reading() const { return source_ != nullptr; }

    template <class T>
    Archive& operator()(std::string_view key, T& value) {
        if (!reading()) {
            target_->set(key, write(value));
        } else if (const Json& field = (*source_)[key]; !field.isNull()) {
            try {
                read(field, value);
            } catch (const Error& error) {
                throw Error(format("%s: %s", key, error.what()));
            }
        }
        return *this;
    }
    /// A number read from outside `range` throws `Error`.
    template <class T>
    Archive& operator()(std::string_view key, T& value, Range range) {
        (*this)(key, value);
        if (reading() && !(*source_)[key].isNull()) {
            if constexpr (requires { raw(value); }) {
                expectWithin(key, raw(value), range);
            } else {
                expectWithin(key, value, range);
            }
        }
        return *this;
    }

    template <class T>
    static Json write(const T& value) {
        if constexpr (std::is_constructible_v<Json, T> && !std::is_enum_v<T>) {
            return Json(value);
        } else if constexpr (requires { raw(value); }) {
            return Json(raw(value));
        } else if constexpr (requires(T & record, Archive & a) { record.serialize(a); }) {
            Json object = Json::object();
            Archive archive(object);
            const_cast<T&>(value).serialize(archive);  // Writing changes nothing.
            return object;
        } else if constexpr (requires { value.second; }) {
            return pairOf(write(value.first), write(value.second));
        } else if constexpr (requires { value.y; }) {
            return pairOf(write(value.x), write(value.y));
        } else {
            Json list = Json::array();
            for (const auto& element : value) list.push(write(element));
            return list;
        }
    }

    template <class T>
    static void read(const Json& json, T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = expect(json, Json::Kind::Bool).asBool();
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = expect(json, Json::Kind::String).asString();
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(expect(json, Json::Kind::Number).asNumber());
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(whole(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (requires { raw(value); }) {
            using Raw = decltype(raw(value));
            value = T(static_cast<Raw>(whole(json, std::numeric_limits<Raw>::min(), std::numeric_limits<Raw>::max())));
        } else if constexpr (requires(Archive & a) { value.serialize(a); }) {
            Archive archive(expect(json, Json::Kind::Object));
            value.serialize(archive);
        } else if constexpr (requires { value.second; }) {
            read(json.at(0), value.first);
            read(json.at(1), value.second);
        } else if constexpr (requires { value.y; }) {
            read(json.at(0), value.x);
            read(json.at(1), value.y);
        } else {
            readList(expect(json, Json::Kind::Array).items(), value);
        }
    }

private:
    static const Json& expect(const Json& json, Json::Kind kind);
    /// A whole number that its field's type can hold.
    static std::int64_t whole(const Json& json, double low, double high);
    static Json pairOf(Json first, Json second);

    template <class T, std::size_t N>
    static void readList(const std::vector<Json>& items, std::array<T, N>& list) {
        if (items.size() != N) throw Error(format("%d entries where %d belong", items.size(), N));
        for (std::size_t i = 0; i < N; ++i) read(items[i], list[i]);
    }
    template <class Key, class Value>
    static void readList(const std::vector<Json>& items, std::map<Key, Value>& map) {
        std::vector<std::pair<Key, Value>> entries;
        readList(items, entries);
        map = {entries.begin(), entries.end()};
    }
    template <class List>
    static void readList(const std::vector<Json>& items, List& list) {
        list.clear();
        for (const Json& item : items) {
            typename List::value_type element{};
            read(item, element);
            list.insert(list.end(), std::move(element));
        }
    }

    Json* target_ = nullptr;
    const Json* source_ = nullptr;
};

/// The array in `assets/tables/<file>`. Throws `Error` if it is missing or malformed.
Json readTableFile(const std::string& file);

/// A table's rows. A row with `void check() const` is asked to throw `Error` if it makes no sense; every error
/// names the file and the row.
template <class Row>
std::vector<Row> loadTable(const std::string& file) {
    static ShippedKeeping<std::vector<Row>> kept;
    const auto stamp = shippedParsesKept() ? files().shippedStamp("tables/" + file) : std::nullopt;
    if (stamp) {
        if (const auto rows = kept.find(*stamp)) return *rows;
    }
    const std::uint64_t linesBefore = linesLogged();
    std::vector<Row> rows;
    const Json table = readTableFile(file);
    for (const Json& entry : table.items()) {
        try {
            Archive::read(entry, rows.emplace_back());
            if constexpr (requires { rows.back().check(); }) rows.back().check();
        } catch (const Error& error) {
            throw Error(format("tables/%s, row %d: %s", file, rows.size(), error.what()));
        }
    }
    if (stamp && linesLogged() == linesBefore) kept.keep(*stamp, std::make_shared<const std::vector<Row>>(rows));
    return rows;
}

}  // namespace kiv::standin
