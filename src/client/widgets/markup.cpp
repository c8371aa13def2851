#include "client/widgets/markup.h"

#include <algorithm>

#include "client/mvc/helper/global_var.h"
#include "engine/base/format.h"

namespace kiv {
namespace {

constexpr std::string_view contentMark = "con=";
constexpr std::string_view whiteSpace = " \t\n\r\f\v";
constexpr int plainSize = 12;

/// The texts between outermost bracket pairs. A "<" that is never closed starts nothing.
std::vector<std::string_view> segmentsOf(std::string_view text) {
    std::vector<std::size_t> open;
    std::vector<std::string_view> segments;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '<') {
            open.push_back(at + 1);
        } else if (text[at] == '>' && !open.empty()) {
            const std::string_view segment = text.substr(open.back(), at - open.back());
            open.pop_back();
            while (!segments.empty() && segments.back().data() > segment.data()) segments.pop_back();
            segments.push_back(segment);
        }
    }
    return segments;
}

/// Takes the next non-empty piece between separators off the front of `text`.
std::string_view takePiece(std::string_view& text, std::string_view separators) {
    text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(piece.size());
    return piece;
}

/// 0, which no table has, for anything but a small whole number.
int indexIn(std::string_view value) {
    const std::int64_t number = parseWhole(value).value_or(0);
    return number > 0 && number < 100 ? static_cast<int>(number) : 0;
}

int fontSize(int index) { return static_cast<int>(g_fontSize(index).value_or(plainSize)); }

std::string withIndents(std::string_view content) { return replaceAll(content, "&s", "   "); }

MarkupRun readSegment(std::string_view segment) {
    if (segment == "/p") return {.text = {}, .lineBreak = true};

    MarkupRun run{.text = {}, .size = fontSize(1)};
    if (const std::size_t mark = segment.find(contentMark); mark != std::string_view::npos) {
        run.text = withIndents(segment.substr(mark + contentMark.size()));
    }
    // Tokens inside the content count too.
    while (!segment.empty()) {
        std::string_view token = takePiece(segment, whiteSpace);
        const std::string_view name = takePiece(token, "=");
        const std::string_view value = takePiece(token, "=");
        if (name == "cl") {
            run.colour = g_colorType_richText(indexIn(value)) ? indexIn(value) : 1;
        } else if (name == "fs") {
            run.size = fontSize(value.empty() ? 1 : indexIn(value));
        } else if (name == "ul") {
            run.underline = parseNumber(value).value_or(0) > 0;
        }
    }
    return run;
}

}  // namespace

// Only a segment that holds "con=" makes a text markup: a plain text whose words hold the letters would vanish whole.
bool isMarkup(std::string_view text) {
    for (const std::string_view segment : segmentsOf(text)) {
        if (segment.find(contentMark) != std::string_view::npos) return true;
    }
    return false;
}

std::vector<MarkupRun> parseMarkup(std::string_view text) {
    if (text.empty()) return {};
    if (!isMarkup(text)) return {{.text = withIndents(text), .size = plainSize}};
    std::vector<MarkupRun> runs;
    for (const std::string_view segment : segmentsOf(text)) runs.push_back(readSegment(segment));
    return runs;
}

}  // namespace kiv
