/*
 * Backs Archive's templates with the checks that a JSON value must pass before it becomes a field,
 * and reads the table files. A value that does not fit is refused with an Error instead of being
 * rounded or cut off.
 */
#include "standin/archive.h"

#include <cmath>

#include "engine/platform/files.h"

namespace kiv::standin {

const Json& Archive::expect(const Json& json, Json::Kind kind) {
    static constexpr std::array names{"nothing", "true or false", "a number", "a text", "a list", "a record"};
    // Both kinds index the names by their raw number, so the array must follow the order of
    // Json::Kind.
    if (json.kind() != kind) throw Error(format("%s where %s belongs", names[raw(json.kind())], names[raw(kind)]));
    return json;
}

std::int64_t Archive::whole(const Json& json, double low, double high) {
    // The type's largest value may round up on its way to a double: what lies below the next whole number fits.
    constexpr double int64End = 9'223'372'036'854'775'808.0;
    const double number = expect(json, Json::Kind::Number).asNumber();
    // Being negated, the range test also refuses NaN. For an 8-bit field with a high of 127, 127.5
    // is below 128 and passes the range, but then fails the floor test.
    if (!(number >= low && number < std::min(high + 1, int64End)) || number != std::floor(number))
        throw Error(format("%s is no whole number that it can hold", json.dump()));
    return static_cast<std::int64_t>(number);
}

void expectWithin(std::string_view what, std::int64_t value, Range range) {
    if (value < range.low || value > range.high)
        throw Error(format("%s: %d lies outside %d to %d", what, value, range.low, range.high));
}

Json Archive::pairOf(Json first, Json second) {
    Json pair = Json::array();
    pair.push(std::move(first));
    pair.push(std::move(second));
    return pair;
}

Json readTableFile(const std::string& file) {
    if (!files().exists("tables/" + file)) throw Error(format("tables/%s is missing", file));
    return files().load("tables/" + file, [&file](const std::string& text) {
        std::string problem = "it is no list of rows";
        auto table = Json::parse(text, &problem);
        if (!table || !table->isArray()) throw Error(format("tables/%s: %s", file, problem));
        return std::move(*table);
    });
}

}  // namespace kiv::standin
