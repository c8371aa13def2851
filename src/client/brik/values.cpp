#include "client/brik/values.h"

#include <algorithm>
#include <cmath>

#include "client/frame/globals.h"
#include "engine/base/log.h"

namespace kiv::brik {
namespace {

struct ConsoleVariables {
    Json root;
};

std::string plainText(const Json& value) {
    if (value.isNull()) return "nil";
    return value.isString() ? value.asString() : value.dump();
}

std::string_view kindName(const Json& value) {
    if (istable(value)) return "table";
    if (isbool(value)) return "boolean";
    if (value.isNumber()) return "number";
    return value.isString() ? "string" : "nil";
}

bool isFinite(const Json& value) {
    return std::isfinite(value.asNumber()) && std::ranges::all_of(value.items(), isFinite);
}

std::string tableText(const Json& table, const std::string& outer, const std::string& indent, int maxItems) {
    std::string text = "{\n";
    for (int i = 0; i < std::ssize(table.items()); ++i) {
        if (i == maxItems) {
            text += indent + "...\n";
            break;
        }
        const Json& value = table.items()[i];
        text += indent + (table.isObject() ? table.keys()[i] : std::to_string(i + 1)) + " = ";
        text += istable(value) ? tableText(value, indent, indent + indent, maxItems) : table::tostring(value);
        text += "\n";
    }
    return text + outer + "}";
}

Json withValueAt(Json table, std::span<const std::string> path, Json value) {
    if (path.empty()) return value;
    if (!table.isObject()) table = Json::object();
    table.set(path.front(), withValueAt(table[path.front()], path.subspan(1), std::move(value)));
    return table;
}

}  // namespace

bool isempty(const Json& value) {
    if (istable(value)) return value.size() == 0;
    if (value.isString()) return value.asString().empty() || value.asString() == "0";
    return value.isNumber() ? value.asNumber() == 0 : !value.asBool();
}

void checkvalue(const Json& value, const std::string& message) {
    if (value.isNull() || value == Json(false)) throw Error(message);
}

std::string table::tostring(const Json& value, const std::string& indent, int maxItems) {
    if (istable(value)) return tableText(value, "", indent, maxItems);
    return value.isString() ? value.dump() : plainText(value) + ",";
}

std::string table::concatR(const Json& value) {
    if (!istable(value)) return plainText(value);
    std::string text;
    for (const Json& item : value.items()) text += concatR(item);
    return text;
}

std::string tostring(const Json& value, const std::vector<Json>& arguments) {
    if (istable(value)) return table::tostring(value);
    if (arguments.empty()) return plainText(value);
    std::vector<std::string> texts;
    for (const Json& argument : arguments) texts.push_back(plainText(argument));
    return formatArgs(plainText(value), std::vector<FormatArg>(texts.begin(), texts.end()));
}

std::string sputs(const Json& value, const std::vector<Json>& arguments) {
    if (istable(value) || value.asString().find("%s") != std::string::npos) return tostring(value, arguments);
    std::string text = plainText(value);
    for (const Json& argument : arguments) text += " " + plainText(argument);
    return text;
}

void puts(const Json& value, const std::vector<Json>& arguments) { logInfo("%s", sputs(value, arguments)); }

void vardump(const std::vector<Json>& values) {
    logInfo("vardump:");
    int place = 0;
    for (const Json& value : values) {
        const std::string text = value.isNumber() ? format("%.2f", value.asNumber()) : plainText(value);
        logInfo("  %02d: [%s] %s", ++place, kindName(value), text);
    }
}

Json getglobal(std::string_view path) {
    const Json* value = &shared<ConsoleVariables>().root;
    for (const std::string& name : split(path, ".")) value = &(*value)[name];
    return *value;
}

void setglobal(std::string_view path, Json value) {
    Json& root = shared<ConsoleVariables>().root;
    root = withValueAt(root, split(path, "."), std::move(value));
}

Evaluation eval(std::string_view) { return {false, "Syntax Error: this build has no interpreter"}; }

std::string json::encode(const Json& value) {
    if (!isFinite(value)) throw Error("json encode failed");
    return value.dump();
}

Json json::decode(std::string_view text) {
    auto value = Json::parse(text);
    if (!value) throw Error("json decode failed");
    return std::move(*value);
}

}  // namespace kiv::brik
