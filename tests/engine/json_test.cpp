/*
 * Checks Json's writer against nlohmann::json: each value is rebuilt as a library value, and both
 * dumps must match to the byte. Parsed texts cover the usual forms, and a value made in code
 * covers what no JSON text can hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace kiv {
namespace {

/// The value as the JSON library holds it: a whole number as a whole number, and a key given twice in the place of
/// its first with the last value.
nlohmann::ordered_json libraryValue(const Json& value) {
    switch (value.kind()) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return value.asBool();
        case Json::Kind::String: return value.asString();
        case Json::Kind::Number:
            // A number without a fraction is written as an integer, so 1.0 gives 1 and -0.0 gives
            // 0, while 1.5 differs from its whole part and stays a double.
            if (value.asNumber() == static_cast<double>(value.asInt64())) return value.asInt64();
            return value.asNumber();
        case Json::Kind::Array: {
            auto list = nlohmann::ordered_json::array();
            for (const Json& item : value.items()) list.push_back(libraryValue(item));
            return list;
        }
        case Json::Kind::Object: break;
    }
    auto object = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < value.size(); ++i) object[value.keys()[i]] = libraryValue(value.at(i));
    return object;
}

std::string libraryText(const Json& value) {
    // An indent of -1 writes one compact line, and replace puts U+FFFD for invalid UTF-8 where the
    // library would otherwise throw.
    return libraryValue(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(Json, WritesWhatTheLibraryWritesForTheSameValues) {
    const char* const texts[] = {
        R"({"a":1,"b":[true,false,null],"c":{"d":"x","e":{}},"f":[]})",
        R"([1.5,-0.25,1e300,-0.0,0.1,1e-7,9007199254740993,12345678901234567890,-9223372036854775808,3e19])",
        R"(["tab\there \"quoted\" back\\slash\nnew line","\u0001\u001f\u007f","é 漢字 😀","/ ~ { } [ ] : ,"])",
        R"({"twice":1,"other":2,"twice":3})",
        R"([{"nested":[{"twice":[1],"twice":[2]}]}])",
        R"({"":"","a b":"c\"d"})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::optional<Json> value = Json::parse(text);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->dump(), libraryText(*value));
    }

    Json made = Json::object();
    made.set("broken", std::string("\xff\xfe half \xe6\xbc"));
    // JSON has no NaN or infinity; the library writes them as null.
    made.set("nan", std::numeric_limits<double>::quiet_NaN());
    made.set("infinite", Json::array().push(INFINITY).push(-INFINITY));
    // Beyond the int64 range, which ends near 9.22e18.
    made.set("huge", 1e19);
    EXPECT_EQ(made.dump(), libraryText(made));
    EXPECT_EQ(Json().dump(), "null");
}

}  // namespace
}  // namespace kiv
