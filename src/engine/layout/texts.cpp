#include "engine/layout/texts.h"

#include "engine/layout/text_library.h"
#include "engine/platform/resource.h"
#include "engine/runtime.h"

namespace kiv {

const std::string* TextLibrary::find(std::string_view key) {
    if (texts_.empty()) {
        for (const std::string& file : files().list("text", ".json")) {
            const Json texts = readJsonObject(file);
            for (std::size_t i = 0; i < texts.size(); ++i) texts_.emplace(texts.keys()[i], texts.at(i).asString());
        }
    }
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
    return id && runtime().language ? runtime().language(static_cast<int>(*id)) : caption(text);
}

}  // namespace kiv
