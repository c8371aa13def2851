/*
 * Turns manifest text into a version and a table of assets, compares versions, and vets relative
 * names. A single malformed asset rejects the whole manifest, so callers never get a partial one.
 */
#include "engine/platform/manifest.h"

#include <algorithm>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/json.h"

namespace kiv {
namespace {

/// The numbers of a dotted version, without trailing zeros so that "1.2" equals "1.2.0".
std::optional<std::vector<std::int64_t>> numbersOf(std::string_view version) {
    // "1.10.0" becomes {1, 10}, while a piece that is no whole number, or is negative, voids the
    // whole version.
    std::vector<std::int64_t> numbers;
    for (const std::string& piece : split(version, ".")) {
        const auto number = parseWhole(piece);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

std::optional<Manifest> Manifest::parse(std::string_view text) {
    const auto json = Json::parse(text);
    if (!json) return std::nullopt;

    Manifest manifest;
    manifest.version = (*json)["version"].asString();
    // Checked here because newerThan dereferences the parsed numbers without testing them.
    if (manifest.version.empty() || !numbersOf(manifest.version)) return std::nullopt;

    const Json& assets = (*json)["assets"];
    if (!assets.isNull() && !assets.isObject()) return std::nullopt;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const Json& entry = assets.at(i);
        Asset asset{entry["size"].asInt64(-1), entry["sha256"].asString(), entry["packed"].asBool(),
                    entry["unpacked"].asInt64(-1)};
        // The -1 defaults turn a missing size into a rejection. A missing unpacked size is
        // allowed, but one that is given must not be negative.
        if (asset.size < 0 || asset.sha256.empty() || (entry.has("unpacked") && asset.unpacked < 0))
            return std::nullopt;
        // Asset equality compares the hash as text, so both spellings of a hex digit must come out
        // the same.
        for (char& digit : asset.sha256) {
            if (digit >= 'A' && digit <= 'F') digit += 'a' - 'A';
        }
        manifest.assets[assets.keys()[i]] = std::move(asset);
    }
    return manifest;
}

// Vectors compare number by number, so 1.10 is newer than 1.9.
bool Manifest::newerThan(const Manifest& other) const { return *numbersOf(version) > *numbersOf(other.version); }

bool staysInFolder(std::string_view name) {
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == '\\' || c == ':'; };
    if (name.empty() || std::any_of(name.begin(), name.end(), forbidden)) return false;
    // An empty step also rules out a leading, trailing or doubled slash.
    const auto steps = split(name, "/");
    return std::none_of(steps.begin(), steps.end(),
                        [](const std::string& step) { return step.empty() || step == "." || step == ".."; });
}

}  // namespace kiv
