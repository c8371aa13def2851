#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kiv {

/// One element of a marked-up text.
struct MarkupRun {
    std::string text;
    int colour = 1;  ///< An index into `g_colorType_richText`, always valid.
    int size = 12;   ///< In points.
    bool underline = false;
    bool lineBreak = false;
    bool operator==(const MarkupRun&) const = default;
};

/// Whether the text holds a complete segment with "con=". Any other text is shown as it stands.
bool isMarkup(std::string_view text);
std::vector<MarkupRun> parseMarkup(std::string_view text);

}  // namespace kiv
