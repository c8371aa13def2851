/*
 * Puts the engine's widgets, text layout, formatting, JSON, files and settings through what
 * players and damaged disks do to them. The fixture tests place a widget in the scene, send
 * touches and keys through the director, let frames pass, then compare offsets, texts or the notes
 * left by callbacks. note() returns a callable, to be handed over as a callback or called on the
 * spot; noted() returns what was noted since it was last read, so a reading covers only the steps
 * just before it. The settings tests start one Runtime after another on one folder, so the scopes
 * must close in order.
 */
#include <filesystem>
#include <functional>

#include "engine/render/fonts.h"
#include "engine/render/text_flow.h"
#include "engine/stage.h"

namespace kiv {
namespace {

using Lists = Stage;

TEST_F(Lists, ADragScrollsInsteadOfPressingAndWhatIsOutOfViewIsNotTouched) {
    auto& list = scene().emplace<ListView>(Size(100, 100));
    list.setPosition({0, 200});
    for (int i = 0; i < 10; ++i) addButton(list.container(), {}, format("row%d", i));
    list.arrange();
    list.onReach([&](Edge edge) { note(edge == Edge::Bottom ? "bottom" : "top")(); });
    scene().onTouch({.ended = [&](const Touch&) { note("page")(); }});
    // Ten rows of 40 make 400 of content in a view of 100. The offset is where the content's lower
    // edge lies in the view: 100 - 400 = -300 shows the top, 0 shows the bottom.
    EXPECT_EQ(list.offset().y, 100 - 400);

    // The list covers y 200 to 300, so 280 lands on the first row. Row 3 lies at y 150 as well,
    // but out of view, so that tap has to reach the page.
    tap({50, 280});
    tap({50, 150});
    EXPECT_EQ(noted(), "row0 page");

    // The finger covers 190 of the 300 left to the end, so coasting must do the rest. The drag
    // starts on a row and ends outside the list, yet neither a row nor the page may leave a note.
    drag({50, 210}, {50, 400}, 5);
    frames(180);
    EXPECT_EQ(list.offset().y, 0) << "it coasts to the end and bounces back onto it";
    EXPECT_EQ(noted(), "bottom");

    // The wheel must now leave the offset at 0, where the last row spans y 200 to 240. The tap at
    // 220 proves both that and that rows can still be pressed.
    list.setScrollEnabled(false);
    director().wheel({50, 250}, {0, -50});
    tap({50, 220});
    EXPECT_EQ(noted(), "row9");
}

TEST_F(Lists, ShortContentRestsAtTheTop) {
    auto& view = scene().emplace<ScrollView>(Size(100, 100));
    view.setContentSize({100, 30});
    drag({50, 80}, {50, 10});
    frames(90);
    // Content shorter than the view has no range to scroll, so it returns to 100 - 30 = 70, which
    // puts its upper edge at the top of the view.
    EXPECT_EQ(view.offset().y, 70);
    EXPECT_EQ(view.progress(), 0);
}

TEST_F(Lists, ATableHoldsOnlyTheCellsInViewAndRefillsThem) {
    auto& table = scene().emplace<TableView>(Size(100, 100));
    int made = 0;
    // Serves fresh and reused cells alike, so a tag tells which index a cell shows now, not the
    // one it was made for.
    const auto fill = [](Node& cell, int index) { cell.setTag(index); };
    table.setSource({.count = 999,
                     .cell = {50, 50},
                     .columns = 2,
                     .make =
                         [&](int index) {
                             ++made;
                             auto cell = makeNode<Node>();
                             fill(*cell, index);
                             return cell;
                         },
                     .refill = fill});
    table.scrollTo(Edge::Bottom);
    ASSERT_TRUE(table.cellAt(998));
    EXPECT_EQ(table.cellAt(998)->tag(), 998);
    EXPECT_EQ(table.cellAt(998)->toScene({}), Vec2(25, 25));
    // 999 cells in two columns fill 500 rows, the last one with cell 998 alone. The top showed
    // cells 0 to 3 and the bottom shows 996 to 998, so four cells are made once, three of them are
    // refilled and one leaves the container.
    EXPECT_EQ(std::pair(made, table.container().childCount()), std::pair(4, 3));

    table.reload(1);
    // The table now has a single row of 50 in a view of 100. Like other short content it rests at
    // the top, so the cell's centre is at 50 + 25 = 75.
    EXPECT_EQ(table.cellAt(0)->toScene({}), Vec2(25, 75));
}

TEST_F(Lists, ATableReportsATapByItsCellButNotADragNorWhatACellsButtonTook) {
    auto& table = scene().emplace<TableView>(Size(100, 100));
    table.setSource({.count = 20,
                     .cell = {100, 25},
                     .make =
                         [&](int index) {
                             auto cell = makeNode<Node>();
                             cell->setSize({100, 25});
                             if (index == 1) addButton(*cell, {80, 12}, "button");
                             return cell;
                         },
                     .tapped = [&](int index) { note(format("cell%d", index))(); }});
    // Cells are 25 high, counted down from y 100: 90 is in cell 0, while 60 and 62 are in cell 1.
    // The button at (80, 12) of its cell is at (80, 62) in the scene, and a tap it takes must not
    // be reported by the table too.
    tap({20, 90});
    tap({20, 60});
    tap({80, 62});
    EXPECT_EQ(noted(), "cell0 cell1 button");
    drag({20, 20}, {20, 90}, 5);
    EXPECT_EQ(noted(), "");
}

using Texts = Stage;

TEST_F(Texts, ALabelWrapsThenShrinksThenOwnsUpToOverflowing) {
    Label label("Ember Pass awaits", 13);
    const float width = label.size().width;
    // A height of 0 leaves the height to the text, which breaks into two lines. With the height
    // fixed at one line below, the text has to shrink instead, and at half its width even that no
    // longer fits.
    label.setSize({width * 0.7, 0});
    EXPECT_FLOAT_EQ(label.size().height, 2 * lineHeight(13));
    label.setSize({width * 0.8, lineHeight(13)});
    EXPECT_FALSE(label.overflows());
    label.setSize({width * 0.5, lineHeight(13)});
    EXPECT_TRUE(label.overflows());
    EXPECT_LE(label.textSize().width, width * 0.5);
}

TEST_F(Texts, AnyBytesHaveAWidth) {
    // Besides plain characters: a byte that never occurs in UTF-8, a sequence cut after two of
    // three bytes, the last code point U+10FFFF, and a text that looks like a pattern with markup.
    for (const std::string_view text : {"龙", "★", "🐉", "\xff", "\xe9\xbe", "\xf4\x8f\xbf\xbf", "%s<b>"}) {
        EXPECT_GT(Label(text).size().width, 3) << text;
    }
}

TEST_F(Texts, OnlyTheLinkOfARichTextTakesATap) {
    auto& rich = scene().emplace<RichText>(60.0f);
    rich.setPosition(canvasCenter);
    rich.addText("Come and see the ", {});
    rich.addText("sword", {.underline = true}, note("link"));
    // Run boxes are numbered in the order of the addText calls and lie in the text's own
    // coordinates, so their centres need toScene before they can be tapped.
    tap(rich.toScene(rich.runBox(0).center()));
    EXPECT_EQ(noted(), "");
    tap(rich.toScene(rich.runBox(1).center()));
    EXPECT_EQ(noted(), "link");
}

TEST_F(Texts, AnEditBoxCountsCharactersAndLetsGoOfTheKeyboard) {
    auto& box = scene().emplace<EditBox>();
    box.setSize({100, 30});
    box.setPosition(canvasCenter);
    box.setMaxLength(3);
    box.began = note("began"), box.changed = note("changed"), box.ended = note("ended"),
    box.returned = note("returned");
    tap(canvasCenter);
    // Four characters of three bytes each meet a limit of 3. Three stay, the backspace takes one
    // and two are left; counting bytes would have stopped after the first. The insertion is one
    // change however many characters it brings.
    director().focus()->insertText("龙骑士团");
    director().focus()->pressKey(Key::Backspace);
    director().focus()->pressKey(Key::Return);
    EXPECT_EQ(box.text(), "龙骑");
    EXPECT_EQ(noted(), "began changed changed ended returned");

    tap(canvasCenter);
    // The box is removed while it has the focus, so the director must not be left pointing at a
    // node that is gone.
    box.remove();
    EXPECT_EQ(director().focus(), nullptr);
}

TEST_F(Texts, AWrappedEditBoxShowsItsWholeTextAtRestAndOneLineWhileTyping) {
    auto& box = scene().emplace<EditBox>();
    box.setSize({130, 60});
    box.setPosition(canvasCenter);
    box.setTextStyle({.size = 10}, {});
    box.setWrappedAtRest(true);
    box.setText("Active players only. We climb together, and every boss falls.");
    // Finds the visible label that carries the text, passing over the one that reads "|". It
    // searches anew at each call, because the label in use may differ between rest and typing.
    const auto shown = [&box] {
        for (const Node* child : box.children().front()->children()) {
            const auto* label = dynamic_cast<const Label*>(child);
            if (label && label->visible() && label->text() != "|") return label;
        }
        return static_cast<const Label*>(nullptr);
    };
    ASSERT_TRUE(shown());
    const float oneLine = Label("A", 10).textSize().height;
    EXPECT_GT(shown()->textSize().height, 2 * oneLine);
    EXPECT_FALSE(shown()->overflows());
    // y grows upwards, so the text's upper edge may be at or below that of the box, but not above
    // it.
    EXPECT_LE(shown()->toScene({0, shown()->size().height}).y, box.toScene({0, box.size().height}).y)
        << "the text starts at the top of the box";

    tap(canvasCenter);
    EXPECT_LT(shown()->textSize().height, 1.5f * oneLine) << "typed on one line";
    director().focus()->pressKey(Key::Return);
    EXPECT_GT(shown()->textSize().height, 2 * oneLine);
}

TEST(Format, FillsPlacesInOrderWhateverThePattern) {
    // The "%d" put in for %s is not read as a place again. 2.25f + 0.5f is exactly 2.75 and gives
    // 2.8, and a fraction given to %d loses its decimals.
    EXPECT_EQ(format("%s has %02d:%.1f %d%%", "%d", 7, 2.25f + 0.5f, 9.9), "%d has 07:2.8 9%");
    // A place without an argument stays as written. So does what is no usable place, such as %n or
    // an enormous width, and arguments left over are ignored.
    EXPECT_EQ(format("%d and %d", 1), "1 and %d");
    EXPECT_EQ(format("50% off %n %999999d %", 1, 2), "50% off %n %999999d %");
}

TEST(Json, SurvivesARoundTripAndRefusesWhatIsBroken) {
    // 9007199254740991 is 2^53 - 1, the end of the range in which a double holds every integer,
    // and must come back digit for digit. Keys keep their order, here "b" before "a".
    const std::string text = R"({"b":[1,2.5,null,true],"a":"龙","big":9007199254740991})";
    EXPECT_EQ(Json::parse(text)->dump(), text);
    // The 100000 open brackets must run into the depth limit; a parser that recursed for each of
    // them could use up the stack.
    for (const std::string& bad : {std::string("{\"a\":"), std::string(), std::string(100000, '[')})
        EXPECT_FALSE(Json::parse(bad));
}

TEST(Json, TakesWhatTheStandardTakesAndNothingElse) {
    // What is taken, as it is written back; nothing marks what is refused.
    const std::vector<std::pair<std::string, std::string>> cases{
        {" [ 1 , -2.5e1 , 0.125E+2 , 1e-400 , -0 , -0.0 ] ", "[1,-25,12.5,0,0,0]"},
        {R"({"a":1,"a":{},"b":[]})", R"({"a":{},"b":[]})"},
        {R"(["\"\\\/\b\f\n\r\t", "\u00e9\u4e2d\ud83d\ude00", "\u0041\u0000"])",
         std::string("[\"\\\"\\\\/\\b\\f\\n\\r\\t\",\"é中😀\",\"A\\u0000\"]")},
        {"\"é中😀\x7f\"", "\"é中😀\x7f\""},
        {"\xef\xbb\xbf{}", "{}"},
        {"18446744073709551616", "1.8446744073709552e+19"},
        {"[01]", ""},
        {"[1.]", ""},
        {"[.5]", ""},
        {"[1e]", ""},
        {"[+1]", ""},
        {"1e400", ""},
        {"[1,]", ""},
        {R"({"a":1,})", ""},
        {R"({"a" 1})", ""},
        {"[1] 2", ""},
        {"tru", ""},
        {"\"a\tb\"", ""},
        {R"("\x")", ""},
        {R"("\u12")", ""},
        {R"("\ud800")", ""},
        {R"("\ud800\u0041")", ""},
        {R"("\udc00")", ""},
        {"\"\xc0\x80\"", ""},
        {"\"\xe0\x80\x80\"", ""},
        {"\"\xed\xa0\x80\"", ""},
        {"\"\xf4\x90\x80\x80\"", ""},
        {"\"\xe4\xb8\"", ""},
        {"\"\x80\"", ""},
        {"\"abc", ""},
    };
    // Of two equal keys the later value wins in the earlier place. Too small a number becomes 0,
    // but one too large is refused. The byte strings near the end are overlong forms, a surrogate,
    // a value above U+10FFFF, a cut sequence and a lone continuation byte.
    for (const auto& [text, written] : cases) {
        const auto read = Json::parse(text);
        EXPECT_EQ(read ? read->dump() : "", written) << text;
    }
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // Both are written back as 0, so only the sign bit shows that -0 is read as an integer and
    // -0.0 as a floating-point number.
    EXPECT_FALSE(std::signbit(Json::parse("-0")->asNumber()));
    EXPECT_TRUE(std::signbit(Json::parse("-0.0")->asNumber()));
    EXPECT_TRUE(Json::parse(nested(64)));
    EXPECT_FALSE(Json::parse(nested(65)));
    std::string problem;
    EXPECT_FALSE(Json::parse("[1,]", &problem));
    EXPECT_THAT(problem, testing::HasSubstr("unexpected ']'"));
}

TEST(Files, AreReadWholeWhateverTheirSizeSays) {
    const TemporaryFolder folder;
    std::string large(200000, 'x');
    // The scattered bytes include zero, a newline and values above 127 (position 997 gets 244), so
    // a reader that stops at a zero or converts line ends would be noticed.
    for (std::size_t i = 0; i < large.size(); i += 997) large[i] = static_cast<char>(i % 251);
    ASSERT_TRUE(writeFileAtomically(folder.path() + "/large", large));
    ASSERT_TRUE(writeFileAtomically(folder.path() + "/empty", ""));
    EXPECT_EQ(readFile(folder.path() + "/large"), large);
    EXPECT_EQ(readFile(folder.path() + "/empty"), "");
    EXPECT_EQ(readFile(folder.path() + "/none"), std::nullopt);
    // A file that says it is empty and is long: the stack is listed near its end.
    const auto maps = readFile("/proc/self/maps");
    ASSERT_TRUE(maps);
    EXPECT_GT(maps->size(), 4096u);
    EXPECT_THAT(*maps, testing::HasSubstr("[stack]"));
}

TEST(Settings, OutliveTheClientAndWhatIsNoSettingsFileIsSetAsideUnderANameOfItsOwn) {
    namespace fs = std::filesystem;
    const TemporaryFolder data, outside;
    {
        // The scope ends this Runtime before the next one starts. Nothing calls flush(), so the
        // value must have reached the disk by the time the Runtime is gone.
        const Runtime first({.dataDir = data.path()});
        settings().set("volume", 7);
    }
    {
        const Runtime second({.dataDir = data.path()});
        EXPECT_EQ(settings().getInt("volume"), 7);
    }
    const std::string path = data.path() + "/settings.json";
    const std::string outsideFile = outside.path() + "/settings.json";
    const std::vector<std::pair<const char*, std::function<void()>>> wrecks{
        {"cut short", [&] { writeFileAtomically(path, "{\"volume\": "); }},
        {"no object", [&] { writeFileAtomically(path, "[1]"); }},
        {"a folder", [&] { fs::create_directories(path + "/inside"); }},
        {"a link", [&] { fs::create_symlink(outsideFile, path); }},
    };
    // The link needs a real target with a value of its own: 99 must neither be read through the
    // link nor be overwritten.
    writeFileAtomically(outsideFile, R"({"volume": 99})");
    int number = 0;
    for (const auto& [kind, wreck] : wrecks) {
        SCOPED_TRACE(kind);
        // Clears what the previous round saved, since neither a folder nor a link can be created
        // where a file stands. For a link, remove() would take the link and not its target.
        fs::remove(path);
        wreck();
        const Runtime engine({.dataDir = data.path()});
        EXPECT_FALSE(settings().has("volume"));
        EXPECT_THAT(settings().takeNotice(), testing::HasSubstr("so they are back to their defaults"));
        EXPECT_EQ(settings().takeNotice(), "") << "told once";
        // symlink_status looks at the link itself rather than at what it points to. The number
        // rises with each wreck, so an earlier damaged file is not replaced by a later one.
        EXPECT_TRUE(fs::exists(fs::symlink_status(format("%s.damaged-%d", path, ++number))));
        settings().set("volume", number);
    }
    EXPECT_EQ(readFile(path + ".damaged-1"), "{\"volume\": ");
    EXPECT_EQ(readFile(outsideFile), R"({"volume": 99})");
    const Runtime last({.dataDir = data.path()});
    EXPECT_EQ(settings().getInt("volume"), number);
    EXPECT_EQ(settings().takeNotice(), "");
}

TEST(Settings, ThatCannotBeKeptAreToldOnce) {
    const TemporaryFolder data;
    writeFileAtomically(data.path() + "/file", "");
    std::vector<std::string> warnings;
    // Captures before the Runtime starts, because the notice is already there right after
    // construction. Setting and flushing later must not add a second warning.
    const LogCapture capture([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning) warnings.push_back(line);
    });
    // The parent of this folder is a regular file, so the folder cannot be created. The settings
    // then live in memory only, and 3 can still be read back.
    const Runtime engine({.dataDir = data.path() + "/file/data"});
    EXPECT_THAT(settings().takeNotice(), testing::HasSubstr("Your settings cannot be kept"));
    settings().set("volume", 3);
    settings().flush();
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(settings().takeNotice(), "");
    EXPECT_EQ(settings().getInt("volume"), 3);
}

// The client prints such an error as its one line before it exits.
TEST(BadInput, AMissingAssetFolderOrABrokenFontIsOneClearError) {
    const auto oneLine = [](const std::string& words) {
        return testing::ThrowsMessage<Error>(
            testing::AllOf(testing::HasSubstr(words), testing::Not(testing::HasSubstr("\n"))));
    };
    const TemporaryFolder empty;
    EXPECT_THAT([&] { const Runtime engine({.assetDir = empty.path()}); },
                oneLine(empty.path() + " is not an asset folder"));

    const Runtime engine;
    writeFileAtomically(empty.path() + "/fonts/Inter-Medium.otf", "no font at all");
    // The engine started with its usual assets; the error below names this folder, so the broken
    // font is found ahead of the good one. The font is opened only when metrics() asks for it.
    files().addSearchPath(empty.path(), true);
    EXPECT_THAT([] { runtime().fonts().metrics(U'A', false); },
                oneLine(format("Cannot open the font %s/fonts/Inter-Medium.otf", empty.path())));
    files().removeSearchPath(empty.path());
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

/// The glyphs of a text, as drawn from left to right: each cluster or character in brackets.
std::string drawnOrder(const std::string& text) {
    TextFlow flow;
    flow.runs.push_back({.text = text, .style = {.size = 11}});
    flow.typeset(0, Align::Left);
    std::vector<const TextFlow::Glyph*> glyphs;
    for (const TextFlow::Glyph& glyph : flow.glyphs()) glyphs.push_back(&glyph);
    // Glyphs come in the order of the flow, not of the screen. Sorting by x alone presumes that
    // the text stays on one line.
    std::ranges::sort(glyphs, {}, [](const TextFlow::Glyph* glyph) { return glyph->pen.x; });
    std::string drawn;
    for (const TextFlow::Glyph* glyph : glyphs) {
        const Fonts::Metrics& metrics = *glyph->metrics;
        drawn += "[" + (metrics.cluster.empty() ? encodeUtf8({&metrics.code, 1}) : metrics.cluster) + "]";
    }
    return drawn;
}

using Scripts = Stage;

// Other players' texts: what draws, in which pieces, and in which order.
TEST_F(Scripts, ControlsVanishEmojiSequencesAreOnePictureAndRightToLeftWordsTurnRound) {
    // The literal is split after \x7F because a hex escape would swallow the "b" as another digit.
    // Right-to-left words run from the right while digits keep their order, and a closing bracket
    // there is drawn as an opening one.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a\x7F"
         "b\u0085c\x01",
         "[a][b][c]"},
        {"👨‍👩‍👧", "[👨‍👩‍👧]"},
        {"🇫🇷🇩🇪", "[🇫🇷][🇩🇪]"},
        {"👍🏽!", "[👍🏽][!]"},
        {"#️⃣", "[#️⃣]"},
        {"❤️", "[❤]"},
        {"שלום", "[שלום]"},
        {"שלום עולם", "[עולם][ ][שלום]"},
        {"Hi שלום עולם!", "[H][i][ ][עולם][ ][שלום][!]"},
        {"مرحبا 12 (يا)", "[(][يا][)][ ][1][2][ ][مرحبا]"},
        {"שלום Bob 7", "[B][o][b][ ][7][ ][שלום]"},
        {"Al: שלום*עולם*123*👍🏽", "[A][l][:][ ][1][2][3][*][עולם][*][שלום][*][👍🏽]"},
    };
    for (const auto& [text, drawn] : cases) EXPECT_EQ(drawnOrder(text), drawn) << text;

    TextFlow hebrew;
    hebrew.runs.push_back({.text = "שלום", .style = {.size = 11}});
    hebrew.typeset(0, Align::Left);
    // Drawn order alone would not show which font was used, so the face is checked here, and the
    // width shows that the word takes up room.
    EXPECT_EQ(hebrew.glyphs().front().metrics->face, Fonts::Face::Hebrew);
    EXPECT_GT(hebrew.size().width, 11);
}

TEST_F(Scripts, TypedControlsAreDropped) {
    auto& box = scene().emplace<EditBox>();
    box.setSize({100, 30});
    box.setPosition(canvasCenter);
    tap(canvasCenter);
    // A tab and a newline count as controls here and are dropped like the others, without losing
    // the letters around them.
    director().focus()->insertText(
        "a\x7F"
        "b\u009B\tc\n");
    EXPECT_EQ(box.text(), "abc");
}

}  // namespace
}  // namespace kiv
