/*
 * Serves display texts by key out of one map. The first lookup fills it: each JSON text file is
 * read in all its copies, the copies are laid over one another, and the result is merged in. Later
 * lookups go straight to the map until a purge empties it. Callers differ only in how they treat a
 * missing key: `findText` gives null, while `caption` falls back to the key itself.
 */
#include "engine/layout/texts.h"

#include "engine/layout/text_library.h"
#include "engine/platform/resource.h"
#include "engine/runtime.h"

namespace kiv {

namespace {

/// The captions of one copy of a text file, which is an object of strings.
Json captionsOf(const std::string& path, const std::string& name) {
    std::string error = "not a JSON object";
    auto json = Json::parse(readFile(path).value_or(""), &error);
    if (!json || !json->isObject()) throw Error(format("%s: %s", name, error));
    for (std::size_t i = 0; i < json->size(); ++i) {
        if (!json->at(i).isString()) throw Error(format("%s: \"%s\" is no text", name, json->keys()[i]));
    }
    return std::move(*json);
}

}  // namespace

const std::string* TextLibrary::find(std::string_view key) {
    // Shared by all libraries and untouched by `purge`, so a file whose stamp is still known is
    // not parsed again.
    static ShippedKeeping<std::map<std::string, std::string>> kept;
    if (texts_.empty()) {
        for (const std::string& file : files().list("text", ".json")) {
            const auto stamp = shippedParsesKept() ? files().shippedStamp(file) : std::nullopt;
            if (const auto captions = stamp ? kept.find(*stamp) : nullptr) {
                // Like `merge` below, this leaves keys already present alone, so the first file
                // listed with a key wins.
                texts_.insert(captions->begin(), captions->end());
                continue;
            }
            // The shipped copy first, so that what a download leaves out or gets wrong is still said; a damaged
            // copy is passed over.
            const std::vector<std::string> copies = files().locateAll(file);
            std::map<std::string, std::string> captions;
            std::optional<Error> failure;
            bool taken = false;
            for (std::size_t i = copies.size(); i-- > 0;) {
                try {
                    // The whole copy is checked before any caption is taken, so a damaged one
                    // contributes nothing.
                    const Json texts = captionsOf(copies[i], file);
                    for (std::size_t j = 0; j < texts.size(); ++j) captions[texts.keys()[j]] = texts.at(j).asString();
                    taken = true;
                } catch (const Error& error) {
                    if (!failure) failure = error;
                    if (copies.size() > 1)
                        reportFailedCopy(copies[i], error.what(), copies[i + 1 < copies.size() ? i + 1 : i - 1]);
                }
            }
            if (!taken && failure) throw *failure;
            // This must come before the merge, which moves entries out of `captions`.
            if (stamp) kept.keep(*stamp, std::make_shared<const std::map<std::string, std::string>>(captions));
            texts_.merge(captions);
        }
    }
    // The pointer leads into the map and is good only until the next purge.
    const auto found = texts_.find(key);
    return found == texts_.end() ? nullptr : &found->second;
}

const std::string* findText(std::string_view key) { return runtime().texts().find(key); }

std::string caption(std::string_view key) {
    if (const std::string* text = findText(key)) return *text;
    logWarning("There is no text \"%s\"", key);
    return std::string(key);
}

std::string resolveText(std::string_view text) {
    if (!text.starts_with('@')) return std::string(text);
    text.remove_prefix(1);
    const auto id = parseWhole(text);
    // "@5503" asks the language function for 5503; if none is set, "5503" is looked up as a
    // caption like "fight".
    return id && runtime().language ? runtime().language(static_cast<int>(*id)) : caption(text);
}

}  // namespace kiv
