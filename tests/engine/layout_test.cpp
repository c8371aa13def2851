#include "engine/platform/resource.h"
#include "engine/stage.h"

namespace kiv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Layouts : public Stage {
protected:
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
    EXPECT_EQ(page.node("banner").sceneBox(), (Rect{110, 508, 100, 50}));
    EXPECT_EQ(page.node("left").sceneBox(), (Rect{20, 467, 95, 36}));
    EXPECT_EQ(page.node("slot").toScene({}), Vec2(160, 485));
    page.node("left").hide();
    page.reflow();
    EXPECT_EQ(page.node("right").sceneBox(), (Rect{100, 467, 200, 36}));
}

TEST_F(Layouts, EachLoadHasItsOwnOutletsAndCallbacks) {
    Layout& first = load(R"(<Page><Button outlet="1 Ok " press="pressedOk" tag="4" size="40"/></Page>)");
    Layout& second = scene().emplace<Layout>("Sample");
    first.bind("pressedOk", [&](Button& sender) { note(format("tag=%d", sender.tag()))(); });
    second.node("1 Ok ").hide();
    tap(canvasCenter);
    EXPECT_EQ(noted(), "tag=4");
    EXPECT_EQ(first.find("1 Ok"), nullptr);
    EXPECT_THAT([&] { first.node("1 ok "); }, ThrowsMessage<Error>(HasSubstr(R"("Sample" has no outlet "1 ok ")")));
}

TEST_F(Layouts, ATimelineStopsTheRunningOneKeepsItsLastFrameAndMayStartAnother) {
    Layout& page = load(R"(<Page><Sprite outlet="dot" picture="red_dot" x="100" y="100"/>
        <Timeline name="slide"><Tween target="dot" x="0 60" time="1"/><Callback name="half" at="0.5"/></Timeline>
        <Timeline name="Slide"><Hide target="dot" at="0.25"/></Timeline></Page>)");
    page.bind("half", [&] { page.play("Slide", note("done")); });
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
    const std::string prefix = caption("widgets.errorTitle");
    provide("text/widgets.json", "{");
    provide("layouts/widgets/GeneralTipsYesNo.xml", "<Dialog>");
    provide("theme.xml", "<Theme");
    EXPECT_EQ(caption("widgets.errorTitle"), prefix);
    EXPECT_NO_THROW(scene().emplace<Layout>("GeneralTipsYesNo"));
    EXPECT_EQ(std::ranges::count(log, '\n'), 3) << log;
    EXPECT_NE(log.find("text/widgets.json cannot be used"), std::string::npos) << log;

    provide("text/only.json", "{");
    EXPECT_THAT([] { readJsonObject("text/only.json"); }, ThrowsMessage<Error>(HasSubstr("text/only.json")));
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
