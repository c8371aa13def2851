/*
 * Answers lookups by name from the JSON files of a folder, where a key is either an exact name or
 * a pattern with one gap that stands for many names. The first lookup triggers the load, which
 * sorts the patterns once so that a lookup can take the first that fits. An exact name goes before
 * any pattern and is returned as written, while a pattern's entry is worked out anew for the name
 * asked for. Parsed entries are shared between catalogues through a static store, so they are not
 * changed once loaded.
 */
#include "engine/render/catalogue.h"

#include <charconv>

#include "engine/platform/resource.h"

namespace kiv {
namespace {

/// The entry with its member's name filled in, and with lists of values settled for that frame.
Json member(const Json& entry, const std::string& text, std::optional<float> frameShare) {
    if (entry.isString()) return replaceAll(entry.asString(), "{n}", text);
    if (!entry.isArray() && !entry.isObject()) return entry;
    Json result = entry.isArray() ? Json::array() : Json::object();
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (entry.isArray()) {
            result.push(member(entry.at(i), text, frameShare));
            continue;
        }
        // What lies under "emit" is passed on untouched, with its "{n}" and its lists, and "each"
        // is dropped because find has already merged the member's own part.
        const std::string& key = entry.keys()[i];
        const bool keyed = key == "scale" || key == "opacity" || key == "rotation" || key == "x" || key == "y";
        if (frameShare && keyed && entry.at(i).isArray()) {
            result.set(key, alongKeys(numbersOf(entry.at(i)), *frameShare));
        } else if (key != "each") {
            result.set(key, key == "emit" ? entry.at(i) : member(entry.at(i), text, frameShare));
        }
    }
    return result;
}

}  // namespace

void Catalogue::load() {
    static ShippedKeeping<Entries> kept;
    const std::vector<std::string> listed = files().list(folder_, ".json");
    stamp_.reset();
    std::optional<std::string> stamps;
    if (shippedParsesKept()) {
        // The store serves every catalogue, so the folder is part of the key.
        std::string all = folder_ + '\n';
        for (const std::string& file : listed) {
            const std::optional<std::string> stamp = files().shippedStamp(file);
            if (!stamp) break;
            all += *stamp + '\n';
            // Set only at the last file, so one file without a stamp, or an empty folder, leaves
            // the whole without a key and it is parsed afresh.
            if (&file == &listed.back()) stamps = all;
        }
    }
    if (stamps) {
        if ((entries_ = kept.find(*stamps))) {
            stamp_ = stamps;
            return;
        }
    }
    auto made = std::make_shared<Entries>();
    // What was read before a file that fails is kept, as it was before the failure.
    entries_ = made;
    for (const std::string& file : listed) {
        const Json entries = readJsonObject(file);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            std::string_view name = entries.keys()[i];
            if (name.ends_with(".png")) name.remove_suffix(4);
            const bool numbered = name.find("{n}") != std::string_view::npos;
            // "walk_{n}_big.png" becomes the prefix "walk_" and the suffix "_big"; a name with no
            // gap, or with several, is held as exact.
            const std::vector<std::string> ends = split(name, numbered ? "{n}" : "*");
            if (ends.size() == 2) {
                made->families.push_back({ends[0], ends[1], numbered, entries.at(i)});
            } else {
                // Of two equal names the first read stays.
                made->exact.emplace(name, entries.at(i));
            }
        }
    }
    // The most particular family wins.
    std::ranges::stable_sort(made->families, std::greater(),
                             [](const Family& f) { return std::pair(f.prefix.size() + f.suffix.size(), f.numbered); });
    if (stamps) kept.keep(*stamps, made);
    stamp_ = stamps;
}

void Catalogue::purge() {
    entries_.reset();
    stamp_.reset();
}

const std::optional<std::string>& Catalogue::stamp() {
    if (!entries_ || entries_->exact.empty()) load();
    return stamp_;
}

std::optional<Json> Catalogue::find(std::string_view name) {
    if (!entries_ || entries_->exact.empty()) load();
    const auto& exact = entries_->exact;
    if (const auto found = exact.find(name); found != exact.end()) return found->second;

    for (const Family& family : entries_->families) {
        const std::size_t fixed = family.prefix.size() + family.suffix.size();
        // The length test keeps a prefix and a suffix from sharing letters: "aba" does not fit
        // "ab*ba", and the subtraction below cannot wrap.
        if (name.size() < fixed || !name.starts_with(family.prefix) || !name.ends_with(family.suffix)) continue;
        const std::string text(name.substr(family.prefix.size(), name.size() - fixed));
        const auto number = parseWhole(text);
        if (family.numbered && !number) continue;

        Json entry = family.entry;
        const std::int64_t index = std::max<std::int64_t>(number.value_or(0) - entry["first"].asInt(), 0);
        if (const Json& each = family.entry["each"]; each.size() > 0) {
            // Members past the end of the list take its last item, whose keys replace the shared
            // ones.
            const Json& own = each.at(std::min<std::size_t>(index, each.size() - 1));
            for (std::size_t i = 0; i < own.keys().size(); ++i) entry.set(own.keys()[i], own.at(i));
        }
        const int frames = entry["frames"].asInt();
        // With 5 frames, index 2 lies at 2 / 4 = 0.5 of the way.
        return member(entry, text, frames > 1 ? std::optional(static_cast<float>(index) / (frames - 1)) : std::nullopt);
    }
    return std::nullopt;
}

std::optional<Color> parseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // A character that is no hex digit stops the parse short of the end.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    return text.size() == 7 ? rgb(value) : rgb(value >> 8, value & 0xff);
}

float alongKeys(const std::vector<float>& keys, float share) {
    if (keys.size() < 2) return keys.empty() ? 0 : keys.front();
    // Returned directly, as interpolating could miss the last key by a rounding.
    if (share == 1) return keys.back();
    const float place = share * (keys.size() - 1);
    // Keys 0, 10, 30 at 0.75 give place 1.5, so index 1 and 10 + 20 * 0.5 = 20.
    const int index = std::clamp(static_cast<int>(place), 0, static_cast<int>(keys.size()) - 2);
    return keys[index] + (keys[index + 1] - keys[index]) * (place - index);
}

std::vector<float> numbersOf(const Json& list) {
    if (list.isNumber()) return {list.asFloat()};
    std::vector<float> numbers;
    for (const Json& item : list.items()) numbers.push_back(item.asFloat());
    return numbers;
}

}  // namespace kiv
