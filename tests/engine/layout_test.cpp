/*
 * Checks how layouts, themes and caption files are read, built and replaced when damaged. The
 * tests provide a file's text under its path, in place of the shipped one if there is one, then
 * build a layout or ask for a caption. Damage to a file with a shipped copy must only be logged
 * while the copy takes over; without a copy the error reaches the caller. Sample is such a layout,
 * which is why its errors can be caught directly.
 */
#include "engine/platform/resource.h"
#include "engine/stage.h"

namespace kiv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Layouts : public Stage {
protected:
    // Each call replaces the text of Sample and then builds it, so layouts made earlier in a test
    // keep the old content.
    Layout& load(std::string_view xml) {
        provide("layouts/Sample.xml", xml);
        return scene().emplace<Layout>("Sample");
    }
};

TEST_F(Layouts, RowsAndColumnsShareTheRoomAndReflow) {
    Layout& page = load(R"(<Page>
        <Column width="-20" at="top" padding="10" gap="5">
          <Sprite outlet="banner" picture="well" size="100 50"/>
          <Row gap="10">
            <Button outlet="left" collapse="true"/><Slot outlet="slot" size="70 20"/><Button outlet="right"/>
          </Row>
        </Column></Page>)");
    // Padding leaves the 300 wide column 280 of room from x 20 to 300; the banner, 100 wide, is
    // centred in it at 110. Y grows upwards.
    EXPECT_EQ(page.node("banner").sceneBox(), (Rect{110, 508, 100, 50}));
    // Of the row's 280, two gaps of 10 and the fixed slot of 70 leave 190, so each button gets 95.
    // The slot's centre is then at 20 + 95 + 10 + 35 = 160.
    EXPECT_EQ(page.node("left").sceneBox(), (Rect{20, 467, 95, 36}));
    EXPECT_EQ(page.node("slot").toScene({}), Vec2(160, 485));
    page.node("left").hide();
    // The hidden button is marked collapse, so it gives up its width and its gap: 280 - 70 - 10 =
    // 200 for the button that is left.
    page.reflow();
    EXPECT_EQ(page.node("right").sceneBox(), (Rect{100, 467, 200, 36}));
}

TEST_F(Layouts, EachLoadHasItsOwnOutletsAndCallbacks) {
    Layout& first = load(R"(<Page><Button outlet="1 Ok " press="pressedOk" tag="4" size="40"/></Page>)");
    Layout& second = scene().emplace<Layout>("Sample");
    first.bind("pressedOk", [&](Button& sender) { note(format("tag=%d", sender.tag()))(); });
    // The second layout lies over the first. Hiding its button lets the tap through, and would
    // hide the first's too if they shared outlets.
    second.node("1 Ok ").hide();
    tap(canvasCenter);
    EXPECT_EQ(noted(), "tag=4");
    // Names match to the letter, with case and trailing space: find gives null for a near miss,
    // node throws.
    EXPECT_EQ(first.find("1 Ok"), nullptr);
    EXPECT_THAT([&] { first.node("1 ok "); }, ThrowsMessage<Error>(HasSubstr(R"("Sample" has no outlet "1 ok ")")));
}

TEST_F(Layouts, ATimelineStopsTheRunningOneKeepsItsLastFrameAndMayStartAnother) {
    Layout& page = load(R"(<Page><Sprite outlet="dot" picture="red_dot" x="100" y="100"/>
        <Timeline name="slide"><Tween target="dot" x="0 60" time="1"/><Callback name="half" at="0.5"/></Timeline>
        <Timeline name="Slide"><Hide target="dot" at="0.25"/></Timeline></Page>)");
    page.bind("half", [&] { page.play("Slide", note("done")); });
    // The two timelines differ only in case. At 0.5 the callback starts "Slide", which stops this
    // one halfway through its move of 60, so the dot rests at 100 + 30 = 130 and "cut short" is
    // never noted.
    page.play("slide", note("cut short"));
    EXPECT_EQ(page.timelineLength("slide"), 1);
    frames(90);
    EXPECT_NEAR(page.node("dot").position().x, 130, 0.1);
    EXPECT_FALSE(page.node("dot").visible());
    EXPECT_EQ(noted(), "done");
}

TEST_F(Layouts, ABadOneIsReportedWithFileAndLine) {
    for (const std::string_view line :
         {"<Lable/>", "<Label txet='a'/>", "<Label style='none such'/>", "<Label width='wide'/>", "<Label></Row>",
          "<Timeline name='t'><Show target='nobody'/></Timeline>"}) {
        EXPECT_THAT([&] { load(format("<Page>\n\n%s\n</Page>", line)); },
                    ThrowsMessage<Error>(HasSubstr("layouts/Sample.xml:3: ")))
            << line;
    }
    // Lines go on being counted past earlier and nested elements.
    EXPECT_THAT([&] { load("<Page>\n<Row>\n<Label/>\n\n</Row><Label/>\n<Row><Label/><Lable/></Row>\n</Page>"); },
                ThrowsMessage<Error>(HasSubstr("layouts/Sample.xml:6: ")));
}

}  // namespace
}  // namespace kiv

namespace kiv {
namespace {

// A download that is damaged where no check could tell must not end the client while a shipped copy stands.
TEST_F(Layouts, AResourceThatFailsToLoadGivesWayToTheShippedCopy) {
    std::string log;
    const LogCapture capture{[&](LogLevel, const std::string& line) { log += line + "\n"; }};
    // Read while the shipped file still serves, to compare with after the damage.
    const std::string prefix = caption("widgets.errorTitle");
    provide("text/widgets.json", "{");
    provide("layouts/widgets/GeneralTipsYesNo.xml", "<Dialog>");
    provide("theme.xml", "<Theme");
    EXPECT_EQ(caption("widgets.errorTitle"), prefix);
    EXPECT_NO_THROW(scene().emplace<Layout>("GeneralTipsYesNo"));
    // One line for each of the three damaged files.
    EXPECT_EQ(std::ranges::count(log, '\n'), 3) << log;
    EXPECT_NE(log.find("text/widgets.json cannot be used"), std::string::npos) << log;

    // No shipped copy has this name, so the error comes out and names the file.
    provide("text/only.json", "{");
    EXPECT_THAT([] { readJsonObject("text/only.json"); }, ThrowsMessage<Error>(HasSubstr("text/only.json")));
}

// Each node made of a layout looks up its pictures by name, and a list of many would otherwise say so each time.
TEST_F(Layouts, APictureThatNoneHasIsToldOfOnce) {
    std::string log;
    const LogCapture capture{[&](LogLevel, const std::string& line) { log += line + "\n"; }};
    provide("layouts/Sample.xml", R"(<Page><Sprite picture="nowhere"/><Sprite picture="nowhere"/></Page>)");
    // Six sprites ask for the picture, yet the log must hold exactly one line.
    for (int made = 0; made < 3; ++made) scene().emplace<Layout>("Sample");
    EXPECT_EQ(log, "There is no picture \"nowhere\"\n");
}

// What a downloaded text file leaves out, or says in a shape that holds no captions, the shipped one says.
TEST_F(Layouts, ADownloadedTextFileOnlyReplacesTheCaptionsThatItHolds) {
    struct Case {
        const char* file;
        const char* title;
        bool damaged;
    };
    // One value of the wrong shape damages the whole file: in the second row the sound
    // "widgets.extra" is kept out too. A file that merely lacks a caption is not damaged, and the
    // shipped caption stands.
    const Case cases[] = {
        {R"({"texts": {"widgets.errorTitle": "Nested"}})", "Something went wrong", true},
        {R"({"widgets.errorTitle": 5, "widgets.extra": "Kept out"})", "Something went wrong", true},
        {R"({"widgets.errorTitle": ["Listed"]})", "Something went wrong", true},
        {R"({"widgets.extra": "Added"})", "Something went wrong", false},
        {R"({"widgets.errorTitle": "Downloaded", "widgets.extra": "Added"})", "Downloaded", false},
    };
    for (const auto& [file, title, damaged] : cases) {
        SCOPED_TRACE(file);
        std::string log;
        const LogCapture capture{[&](LogLevel, const std::string& line) { log += line + "\n"; }};
        provide("text/widgets.json", file);
        EXPECT_EQ(caption("widgets.errorTitle"), title);
        // None of the files mentions this caption, so it must survive each of them.
        EXPECT_EQ(caption("551"), "New skill learned!");
        EXPECT_EQ(findText("widgets.extra") != nullptr, !damaged);
        EXPECT_EQ(log.find("text/widgets.json cannot be used") != std::string::npos, damaged) << log;
    }
}

TEST_F(Layouts, ADownloadedLayoutThatCannotBeBuiltGivesWayToTheShippedCopy) {
    // For a depth of 2 this gives "<Node><Node></Node></Node>", so the text is well formed and
    // only its depth is at fault.
    const auto nested = [](const char* kind, int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += format("<%s>", kind);
        for (int i = 0; i < depth; ++i) text += format("</%s>", kind);
        return text;
    };
    std::string crowd;
    for (int i = 0; i < 30'000; ++i) crowd += "<Node/>";
    const std::pair<const char*, std::string> damages[] = {
        {"nested 300,000 deep", nested("Node", 300'000)},
        {"nested past the limit", nested("Node", 64)},
        {"too many elements", crowd},
        {"including itself", R"(<Include layout="GeneralTipsYesNo"/>)"},
        {"an unknown element", "<Lable/>"},
    };
    for (const auto& [damage, body] : damages) {
        SCOPED_TRACE(damage);
        std::string log;
        const LogCapture capture{[&](LogLevel, const std::string& line) { log += line + "\n"; }};
        provide("layouts/widgets/GeneralTipsYesNo.xml", "<Dialog>" + body + "</Dialog>");
        // No damaged body has a btnYes, and node throws for an unknown outlet, so this passes only
        // if the shipped copy was built.
        EXPECT_NO_THROW(scene().emplace<Layout>("GeneralTipsYesNo").node("btnYes"));
        EXPECT_THAT(log, HasSubstr("GeneralTipsYesNo.xml cannot be used"));
    }
    // Just within the limit, a layout is built.
    EXPECT_NO_THROW(load("<Page>" + nested("Node", 62) + "</Page>"));
}

TEST_F(Layouts, ADefinitionOrLayoutThatUsesItselfIsAnError) {
    const std::string shipped = *files().read("theme.xml");
    struct Case {
        const char* theme;
        const char* layout;
    };
    // Loops of one component, directly and through a child, then of two components, two styles and
    // a motion.
    const Case loops[] = {
        {R"(<Component name="Loop"><Loop/></Component>)", "<Loop/>"},
        {R"(<Component name="Loop"><Node><Loop/></Node></Component>)", "<Loop/>"},
        {R"(<Component name="Loop"><Node><Ring/></Node></Component><Component name="Ring"><Loop/></Component>)",
         "<Ring/>"},
        {R"(<Style name="Loop" style="Ring"/><Style name="Ring" style="Loop"/>)", R"(<Label style="Loop"/>)"},
        {R"(<Motion name="Loop"><Use motion="Loop"/></Motion>)",
         R"(<Node outlet="a"/><Timeline name="t"><Use target="a" motion="Loop"/></Timeline>)"},
    };
    for (const auto& [theme, layout] : loops) {
        SCOPED_TRACE(theme);
        std::string log;
        const LogCapture capture{[&](LogLevel, const std::string& line) { log += line + "\n"; }};
        // Adds the loop to the end of the shipped theme, so that nothing but the loop can be the
        // reason for refusing it.
        provide("theme.xml", replaceAll(shipped, "</Theme>", std::string(theme) + "</Theme>"));
        // The shipped theme, which is used instead, knows nothing of the loop.
        EXPECT_THROW(load(format("<Page>%s</Page>", layout)), Error);
        EXPECT_THAT(log, HasSubstr("uses itself"));
        EXPECT_THAT(log, HasSubstr("theme.xml cannot be used"));
    }
    // Puts a sound theme back, so that the next error comes from the fan alone.
    provide("theme.xml", shipped);

    // A theme without loops may still grow a layout past what any screen needs.
    std::string fan;
    // Each level holds eight of the next, so the count grows eightfold: level 9 alone would come
    // to 8^9, over 134 million. The build has to stop while it is growing.
    for (int level = 0; level < 10; ++level) {
        fan += format(R"(<Component name="Fan%d"><Node>)", level);
        for (int branch = 0; branch < 8; ++branch) fan += format("<Fan%d/>", level + 1);
        fan += "</Node></Component>";
    }
    provide("layouts/zz/theme.xml", "<Theme>" + fan + "</Theme>");
    EXPECT_THAT([&] { load("<Page><Fan0/></Page>"); }, ThrowsMessage<Error>(HasSubstr("too many elements")));

    EXPECT_THAT([&] { load(R"(<Page><Include layout="Sample"/></Page>)"); },
                ThrowsMessage<Error>(HasSubstr(R"("Sample" includes itself)")));
}

TEST_F(Layouts, AThemeThatDefinesANameAgainIsToldWhereItWasFirstDefined) {
    std::string log;
    const LogCapture capture{[&](LogLevel, const std::string& line) { log += line + "\n"; }};
    provide("layouts/zz/theme.xml", "<Theme>\n<Color name=\"page\" value=\"#ff0000\"/>\n</Theme>");
    load(R"(<Page><Label outlet="words" text="a"/></Page>)");
    EXPECT_THAT(log, HasSubstr(R"(layouts/zz/theme.xml:2: "page" is already defined at theme.xml:2)"));
}

}  // namespace
}  // namespace kiv
