#pragma once

#include <memory>
#include <string_view>

#include "client/widgets/markup.h"
#include "engine/scene/node.h"

namespace kiv {

class RichText;

/// Lays out a marked-up text, wrapped at `width`; with a width of 0 the node grows to its text.
std::unique_ptr<RichText> createRichText(std::string_view markup, float width = 0, bool centre = false);
/// How a literal text is drawn: entries of `g_fontSize` and of `g_colorType_richText`.
struct LiteralStyle {
    int sizeIndex = 5;
    int colour = 1;
};
/// The same for what a player typed: nothing in it is parsed.
std::unique_ptr<RichText> createLiteralRichText(std::string_view text, float width = 0, bool centre = false,
                                                LiteralStyle style = {});
/// A scrolling box for a long text, with its lower left corner at its origin.
NodePtr createRichTextList(std::string_view markup, float width, float height);

}  // namespace kiv
