#include <gtest/gtest.h>

#include "engine/layout/layout_library.h"
#include "engine/layout/text_library.h"
#include "engine/layout/texts.h"
#include "engine/platform/files.h"
#include "engine/render/art.h"
#include "engine/runtime.h"

namespace kiv {
namespace {

/// What a client made of its shipped files: a layout, a text and a picture's colour.
struct Seen {
    std::shared_ptr<const Blueprint> layout;
    std::string text;
    Color fill;
};

Seen seenWith(const std::string& assets) {
    const Runtime engine({.assetDir = assets});
    const PicturePtr picture = runtime().art().find("probe");
    const std::string* text = findText("probe");
    if (!picture || !text) throw Error("the probe is missing");
    return {runtime().layouts().blueprint("Probe"), *text, picture->layers.at(0).box->top};
}

// A test program keeps what the clients that it starts parse from shipped files; a file that changes between two
// clients is read again by the second.
TEST(KeptParses, TheNextClientReadsAgainOnlyWhatChanged) {
    ASSERT_TRUE(shippedParsesKept());
    const TemporaryFolder assets;
    const auto write = [&assets](const std::string& file, const std::string& text) {
        ASSERT_TRUE(writeFileAtomically(assets.path() + "/" + file, text));
    };
    write("theme.xml", R"(<Theme><Style name="Node" tag="1"/></Theme>)");
    write("layouts/Probe.xml", R"(<Node name="first"/>)");
    write("text/probe.json", R"({"probe": "first"})");
    write("art/probe.json", R"({"probe": {"fill": "#102030"}})");

    const Seen first = seenWith(assets.path());
    EXPECT_EQ(first.layout->root.name, "first");
    EXPECT_EQ(first.layout->root.tag, 1);
    EXPECT_EQ(first.text, "first");
    EXPECT_EQ(first.fill, rgb(0x102030));
    EXPECT_EQ(seenWith(assets.path()).layout, first.layout) << "an unchanged layout was parsed again";

    write("layouts/Probe.xml", R"(<Node name="second"/>)");
    EXPECT_EQ(seenWith(assets.path()).layout->root.name, "second");
    write("theme.xml", R"(<Theme><Style name="Node" tag="2"/></Theme>)");
    EXPECT_EQ(seenWith(assets.path()).layout->root.tag, 2);
    write("text/probe.json", R"({"probe": "third"})");
    write("art/probe.json", R"({"probe": {"fill": "#203040"}})");
    const Seen last = seenWith(assets.path());
    EXPECT_EQ(last.text, "third");
    EXPECT_EQ(last.fill, rgb(0x203040));
}

}  // namespace
}  // namespace kiv
