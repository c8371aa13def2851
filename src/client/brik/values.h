#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json.h"

/// Tests and debug printing for data that really is dynamic. Null stands for an absent value.
namespace kiv::brik {

/// Absent, false, 0, "", "0", or a table without entries.
bool isempty(const Json& value);
inline bool istrue(const Json& value) { return !isempty(value); }
/// False for an absent value: a test that is true for everything, absent values too, would tell nothing.
inline bool isset(const Json& value) { return !value.isNull(); }
inline bool istable(const Json& value) { return value.isArray() || value.isObject(); }
inline bool isnumber(const Json& value) { return value.isNumber(); }
inline bool isstring(const Json& value) { return value.isString(); }
inline bool isbool(const Json& value) { return value.kind() == Json::Kind::Bool; }
/// Throws `Error` with the message if the value is absent or false.
void checkvalue(const Json& value, const std::string& message = "value is nil");

namespace table {
/// One line for each entry, nested tables indented. A table is cut off with "..." after `maxItems` entries.
std::string tostring(const Json& value, const std::string& indent = "  ", int maxItems = 1000);
/// Every value that is no table, at any depth, joined.
std::string concatR(const Json& value);
}  // namespace table

/// A table's debug text; any other value's own text, used as a format if there are arguments.
std::string tostring(const Json& value, const std::vector<Json>& arguments = {});
/// The same, but a text without "%s" is followed by the arguments, each after a blank.
std::string sputs(const Json& value, const std::vector<Json>& arguments = {});
void puts(const Json& value, const std::vector<Json>& arguments = {});
/// Logs each value with its place and kind.
void vardump(const std::vector<Json>& values);

/// The debug console's variables, by a dotted path. Setting one makes the tables on the way.
Json getglobal(std::string_view path);
void setglobal(std::string_view path, Json value);

struct Evaluation {
    bool ok = false;
    std::string message;
};

/// The debug console. This build carries no interpreter, so every line is refused.
Evaluation eval(std::string_view line);

namespace json {
/// Throws `Error` for a number that JSON cannot hold.
std::string encode(const Json& value);
/// Throws `Error` for a text that is not JSON.
Json decode(std::string_view text);
}  // namespace json

}  // namespace kiv::brik
