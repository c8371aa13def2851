/*
 * Builds rich-text nodes from runs of styled text. Marked-up text is parsed into runs, while
 * literal text becomes a single run that bypasses the parser, and both then go through layOut. The
 * scrolling list wraps a node made the first way.
 */
#include "client/widgets/rich_text.h"

#include "client/mvc/helper/global_var.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace kiv {
namespace {

std::unique_ptr<RichText> layOut(const std::vector<MarkupRun>& runs, float width, bool centre) {
    auto node = makeNode<RichText>(width);
    if (centre) node->setAlign(Align::Center);
    const RichText::Batch batch(*node);
    for (const MarkupRun& run : runs) {
        if (run.lineBreak) {
            node->addLineBreak();
            continue;
        }
        TextStyle style;
        style.size = static_cast<float>(run.size);
        // A colour number that the table lacks falls back to a default Color, so the run is still
        // added.
        style.color = g_colorType_richText(run.colour).value_or(Color{});
        style.underline = run.underline;
        node->addText(run.text, style);
    }
    return node;
}

}  // namespace

std::unique_ptr<RichText> createRichText(std::string_view markup, float width, bool centre) {
    return layOut(parseMarkup(markup), width, centre);
}

std::unique_ptr<RichText> createLiteralRichText(std::string_view text, float width, bool centre, LiteralStyle style) {
    // Unknown style entries are replaced here, before layOut: colour 1, and the default size of a
    // MarkupRun.
    const MarkupRun run{.text = std::string(text),
                        .colour = g_colorType_richText(style.colour) ? style.colour : 1,
                        .size = static_cast<int>(g_fontSize(style.sizeIndex).value_or(MarkupRun{}.size))};
    return layOut({run}, width, centre);
}

NodePtr createRichTextList(std::string_view markup, float width, float height) {
    auto list = makeNode<ListView>(Size{width, height});
    list->append(createRichText(markup, width));
    return list;
}

}  // namespace kiv
