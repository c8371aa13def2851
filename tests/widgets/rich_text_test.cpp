/*
 * Tests styled text from the markup string to the screen: the parser that splits markup into runs,
 * the node that typesets and measures them, the scrolling box around it, and the login notice that
 * uses them. Sizes are compared with each other rather than with fixed numbers, so most checks do
 * not depend on the font. Broken markup is expected to come out as something drawable and never as
 * a failure.
 */
#include "client/widgets/rich_text.h"

#include "client/mvc/helper/global_var.h"
#include "client/widgets/dialog.h"
#include "client/widgets/message_boxes.h"
#include "engine/render/text_flow.h"
#include "support/game.h"

namespace kiv {
namespace {

using Runs = std::vector<MarkupRun>;

TEST(Markup, ReadsSegmentsAndLeavesPlainTextAlone) {
    const MarkupRun lineBreak{.text = "", .lineBreak = true};
    // A run lists its text, colour, size and underline. Once one segment with con= is closed, text
    // outside segments is dropped, as with title and lost. Without such a segment the whole string
    // is one plain run, signs included. Each &s becomes three spaces. Attributes inside the con
    // text still count, so "late fs=6" gets size 14 and keeps its words. An absent fs gives 8, an
    // unknown one such as 15 gives 12, and colour 16 falls back to 1.
    const std::pair<std::string_view, Runs> cases[] = {
        {"", {}},
        {"One second, the icon", {{"One second, the icon"}}},
        {"1 < 2 > 0&s<fs=9>", {{"1 < 2 > 0   <fs=9>"}}},
        {"<con=never closed", {{"<con=never closed"}}},
        {"<cl=2 fs=1 con=two words>", {{"two words", 2, 8}}},
        {"<con=late fs=6>", {{"late fs=6", 1, 14}}},
        {"<fs=6 con=cleared fs>", {{"cleared fs", 1, 8}}},
        {"<icon=x con=y>", {{"x con=y", 1, 8}}},
        {"title<con=a>lost</p><ul=1 con=&s&sb>", {{"a", 1, 8}, lineBreak, {"      b", 1, 8, true}}},
        {"<cl=16 fs=15 ul=x con=a><cl=x fs=x ul=0 con=b><cl=3>", {{"a", 1, 12}, {"b", 1, 12}, {"", 3, 8}}},
        {"> <open <con=a <b> c>", {{"a <b> c", 1, 8}}},
    };
    for (const auto& [text, runs] : cases) EXPECT_EQ(parseMarkup(text), runs) << text;
}

TEST(RichText, GrowsWrapsAndShowsTypedTextLiterally) {
    Game game;
    const std::string longLine = "<fs=4 con=a line that is a good deal longer than the next>";
    // The same line is measured alone, with a short second line, and wrapped at 80. The short line
    // must add height but no width, and wrapping must give more height than two lines.
    const Size single = createRichText(longLine)->size();
    const Size twoLines = createRichText(longLine + "</p><fs=4 con=short>")->size();
    const Size wrapped = createRichText(longLine, 80)->size();

    EXPECT_EQ(twoLines.width, single.width);
    EXPECT_GT(twoLines.height, single.height);
    EXPECT_EQ(wrapped.width, 80);
    EXPECT_GT(wrapped.height, twoLines.height);
    EXPECT_EQ(createRichText("")->size(), Size());
    // Text typed by a player must keep its signs: neither the segment nor &s is interpreted.
    EXPECT_EQ(createLiteralRichText("<cl=9 con=me>&s")->text(), "<cl=9 con=me>&s");
    const auto small = createLiteralRichText("<fs=9>", 0, false, {.sizeIndex = 3, .colour = 14});
    EXPECT_EQ(small->runStyle(0).size, 10);
    EXPECT_EQ(small->runStyle(0).color, g_colorType_richText(14));
    // A colour number outside the table falls back to colour 1.
    EXPECT_EQ(createLiteralRichText("x", 0, false, {.colour = 999})->runStyle(0).color, g_colorType_richText(1));
}

// Each run added typeset all the runs before it again, so that a letter of 100 KB of markup took seconds to open, and
// one of 1 MB minutes.
TEST(RichText, AMarkupOfManyRunsIsTypesetOnce) {
    Game game;
    std::string markup;
    // Builds at least 20 KB of short segments in five colours, with a line break after every
    // fourth.
    for (int line = 0; markup.size() < 20 * 1024; ++line)
        markup += format("<cl=%d fs=1 con=line %d of the notice>%s", line % 5 + 1, line, line % 4 == 3 ? "</p>" : "");
    // The counter is shared by all texts, so only the difference across this one call is
    // meaningful.
    const std::int64_t before = TextFlow::glyphsPlaced();
    const auto text = createRichText(markup, 210);
    const std::int64_t placed = TextFlow::glyphsPlaced() - before;
    EXPECT_GT(text->runCount(), 600);
    // Allows two placings for each byte of text. Typesetting all earlier runs again for each new
    // one would grow with the square of the length and go far beyond that.
    EXPECT_LE(placed, 2 * std::ssize(text->text()));
    EXPECT_GT(text->size().height, 200 * lineHeight(8)) << "and its size is that of all its lines";
}

TEST(RichText, ALongTextScrollsInItsBox) {
    Game game;
    // One word without a space, so the text must break inside a word to fit the width of 100.
    const NodePtr box = createRichTextList(std::string(400, 'w'), 100, 50);
    const auto& list = dynamic_cast<ScrollView&>(*box);
    EXPECT_EQ(list.size(), Size(100, 50));
    EXPECT_GT(list.contentSize().height, 200);
    EXPECT_EQ(list.offset(), list.minOffset()) << "it starts at the first line";
}

TEST(RichText, SurvivesMangledMarkup) {
    Game game;
    // Besides pieces of markup there are numbers too large to hold, bytes that are not valid
    // UTF-8, and a string of one zero byte. That last one is written as a list because the literal
    // "\0" would give an empty string.
    const std::vector<std::string> pieces{"<",     ">",  "</p>", "con=", "cl=",  "fs=",  "ul=", "=",
                                          " ",     "\n", "&s",   "&",    "2",    "14",   "-1",  "99999999999999999999",
                                          "1e999", "%s", "word", "★",    "\xe5", "\xff", {'\0'}};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    Random random(7);
    for (int round = 0; round < 10000; ++round) {
        std::string text;
        for (int i = random.between(1, 24); i > 0; --i) text += random.pick(pieces);
        const auto node = createRichText(text, round % 2 == 0 ? 0 : 60);
        ASSERT_TRUE(std::isfinite(node->size().height)) << text;
        ASSERT_GT(node->runCount(), 0) << text;
    }
}

TEST(LoginNotice, ShowsTheLoginPartAndItsLinkJoinsTheGroup) {
    Game game;
    // The part after @ is the one for the login screen; the part before it must not appear. The
    // closing exclamation mark stands outside the segment and is dropped.
    settings().set("kiv_notice", "Title<con=in game>@<fs=5 ul=1 con=Join us here>!");
    showDialog(CreateGeneralNoticeTips());
    game.wait(0.3);
    EXPECT_EQ(game.text("nodeContent"), "Join us here");

    const auto& link = dynamic_cast<RichText&>(game.node("Join us here"));
    // The tap needs a point on the scene, while the run's box is measured inside the text node,
    // hence the conversion.
    game.tap(link.toScene(link.runBox(0).center()));
    EXPECT_EQ(game.logged("joinGroup"), 1);
    game.tap("onClickClose");

    settings().set("kiv_notice", "");
    showDialog(CreateGeneralNoticeTips());
    EXPECT_TRUE(game.shows("      Welcome, adventurer"));
}

}  // namespace
}  // namespace kiv
