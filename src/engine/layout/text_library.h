#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kiv {

/// The texts of every `assets/text/*.json`, read on first use.
class TextLibrary {
public:
    const std::string* find(std::string_view key);
    void purge() { texts_.clear(); }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

/// What a layout or picture means by a text: "@5503" is a language id, "@fight" a caption, and the rest literal.
std::string resolveText(std::string_view text);

}  // namespace kiv
