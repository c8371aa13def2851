/*
 * Pins down the edge cases of the small helpers for strings, tables, numbers, values, files and
 * translations. Each test calls them directly with literal input and needs no running game. Many
 * expected values record a choice that a rewrite could easily change, such as how halves are
 * rounded, what counts as empty, or whether a failure throws or returns nothing.
 */
#include <gtest/gtest.h>

#include "client/brik/ioutil.h"
#include "client/brik/numbers.h"
#include "client/brik/strings.h"
#include "client/brik/table.h"
#include "client/brik/tools.h"
#include "client/brik/values.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"

namespace kiv::brik {
namespace {

using Texts = std::vector<std::string>;

TEST(Strings, SplitDropsEmptyPiecesAndExplodeKeepsThem) {
    // The second argument is a set of separator characters, not one separator of two characters.
    EXPECT_EQ(strings::split("host::20001;", ":;"), (Texts{"host", "20001"}));
    EXPECT_EQ(strings::split("  "), Texts{});
    EXPECT_EQ(strings::explode(".a..b", "."), (Texts{"", "a", "", "b"}));
}

TEST(Strings, SearchesAndReplaces) {
    // The needles are plain text: were the dot a wildcard, "ab" would be replaced too. The number
    // counts replacements over all needles.
    EXPECT_EQ(strings::replace({"a.", "x"}, "-", "a.ab xa."), (strings::Replaced{"-ab --", 3}));
    // `strtr` takes patterns, unlike `replace` above.
    EXPECT_EQ(strings::strtr("a1b22", "\\d+", "#"), (strings::Replaced{"a#b#", 2}));
    // The pairs run in order on the result so far: "ab" becomes "bb", and then "b+" turns that
    // into "c".
    EXPECT_EQ(strings::strtr("ab", {{"a", "b"}, {"b+", "c"}}), "c");
    EXPECT_EQ(strings::strpos("a1b2", "\\d", 3), 3);
    // A start beyond the end finds nothing and is no error.
    EXPECT_EQ(strings::indexOf("a1", "\\d", 9), -1);
    EXPECT_EQ(strings::indexOf("oh HeLLo", strings::caseInsensitive("hello")), 3);
    // Takes one match off each end, not the whole run.
    EXPECT_EQ(strings::strip("--a-b--", {"-"}), "-a-b-");
    EXPECT_EQ(strings::trim(" \t a b \n"), "a b");
    EXPECT_EQ(strings::trim("   "), "");
    EXPECT_EQ(strings::camelCase("_one_two--three"), "oneTwoThree");
    EXPECT_EQ(strings::camelCase(""), std::nullopt);
}

TEST(Strings, Encodings) {
    // A blank becomes "+", so a real plus has to be written as "%2B".
    EXPECT_EQ(strings::escape("50% a+b\n"), "50%25+a%2Bb%0A");
    // Broken sequences stay as they are, whether the digits are wrong or cut off by the end.
    EXPECT_EQ(strings::unescape("50%25+a%2bb%zz%4"), "50% a+b%zz%4");
    // Decodes once only: "&amp;lt;" ends as "&lt;" and not as "<". Unknown names are kept.
    EXPECT_EQ(strings::decodeEntities("&copy;&nbsp;&amp;lt; &nope; & x"), "© &lt; &nope; & x");
    EXPECT_EQ(escape("<a&b>"), "&lta&ampb&gt");
    // Here a blank is "%20", a line feed grows to CR LF, and a letter outside ASCII is encoded
    // byte by byte.
    EXPECT_EQ(urlencode("a b~\né"), "a%20b~%0D%0A%C3%A9");

    // Lengths of 1, 2 and 6 bytes cover two, one and no padding signs; the last case has bytes
    // that are no valid text.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd\xfc", "//79/A=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64::encode(bytes), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    EXPECT_EQ(base64::decode("Zm9v!"), std::nullopt);
    // A fifth character carries only 6 bits, too few for a byte.
    EXPECT_EQ(base64::decode("Zm9vY"), std::nullopt);
}

TEST(Tables, ListsAndMaps) {
    std::vector list{3, 1, 3, 2};
    const auto odd = [](int n) { return n % 2 == 1; };
    EXPECT_EQ(table::unique(list), (std::vector{3, 1, 2}));
    EXPECT_EQ(table::filter(list, odd), (std::vector{3, 1, 3}));
    // Still finds 2 at index 3, so `unique` and `filter` returned copies.
    EXPECT_EQ(table::indexOf(list, 2), 3);
    EXPECT_EQ(table::find(list, std::not_fn(odd)), 2);
    EXPECT_EQ(table::groupBy(list, odd).at(false), std::vector{2});
    // These two change the list itself: only the first 3 goes, then 7 is added, as the next check
    // confirms.
    EXPECT_EQ(table::last(table::append(table::removeValue(list, 3), {7})), 7);
    EXPECT_EQ(list, (std::vector{1, 3, 2, 7}));

    using Map = std::map<std::string, int>;
    const Map base{{"a", 1}, {"b", 2}};
    // On a shared key the second map wins.
    EXPECT_EQ(table::values(table::merge(base, Map{{"b", 5}})), (std::vector{1, 5}));
    // The last argument names keys to leave out of the copy.
    EXPECT_EQ(table::keys(table::shallowCopy(base, Map{{"c", 3}}, {"a"})), (Texts{"b", "c"}));
}

TEST(Numbers, RoundingGroupingAndBits) {
    EXPECT_EQ(math::round(2.5), 3);
    // Halves go up, towards positive infinity, where `std::round` would give -3.
    EXPECT_EQ(math::round(-2.5), -2);
    // Neither the sign nor the decimals take part in the grouping.
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-100, "-100"}, {-1234567.8915, "-1,234,567.8915"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(number::commaSeperate(value), text);
    // The value needs more than 32 bits, so a narrower type on the way would show.
    EXPECT_EQ(math::fromBinaryToDec(math::ToBinary(0x1234'5678'9abc)), 0x1234'5678'9abcu);
    EXPECT_THROW(math::ToBinary(-1), Error);
    // 321490 is the last six digits, 094123, read backwards, which puts the fastest digit in
    // front.
    EXPECT_EQ(math::seedFor(1781094123), 321490u);
    EXPECT_EQ(number::tomonth(11), "十一月");
    EXPECT_EQ(number::tomonth(13), std::nullopt);
}

TEST(Values, TestsAndDebugText) {
    for (const Json& value : {Json(), Json(false), Json(0), Json(""), Json("0"), Json::array()}) {
        EXPECT_TRUE(isempty(value)) << value.dump();
    }
    // Only the exact text "0" is empty; "00" is not judged by its numeric value.
    EXPECT_TRUE(istrue(Json("00")));
    EXPECT_FALSE(isset(Json()));
    EXPECT_THROW(checkvalue(false), Error);
    EXPECT_THROW(json::decode("{"), Error);

    const Json value = json::decode(R"({"a": [1, "x", 3]})");
    // The limit of 2 counts entries per table, so the third becomes "...". List entries are
    // numbered from 1.
    EXPECT_EQ(table::tostring(value, "  ", 2), "{\n  a = {\n    1 = 1,\n    2 = \"x\"\n    ...\n  }\n}");
    EXPECT_EQ(table::concatR(value), "1x3");
    EXPECT_EQ(sputs("%s of %s", {1, "two"}), "1 of two");
    // With no placeholder to fill, the values are appended after blanks.
    EXPECT_EQ(sputs("plain", {1, true}), "plain 1 true");

    setglobal("debug.map.speed", 3);
    setglobal("debug.fog", true);
    EXPECT_EQ(getglobal("debug.map.speed").asInt(), 3);
    // A path through a level that does not exist gives null and does not throw.
    EXPECT_TRUE(getglobal("debug.none.deeper").isNull());
}

TEST(Files, ReadsWhatWasWritten) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/sub/rows.csv";
    // Three ways to report an absent file: no value, an exception, and a count of -1.
    EXPECT_EQ(fread(path), std::nullopt);
    EXPECT_THROW(loadfile(folder.path(), "/none"), Error);
    EXPECT_EQ(loadcsv(path).count, -1);

    // The write also creates the folder "sub".
    ASSERT_TRUE(fwirte(path, "id,name\r\n1,\n2,b\n"));
    EXPECT_EQ(scandir(folder.path()), Texts{"sub"});
    // The range may run past the end; only the lines that exist are returned, under their numbers
    // in the file.
    EXPECT_EQ(loadlines(path, 2, 9), "0002: 1,\n0003: 2,b");
    const Csv csv = loadcsv(path);
    // The header is not counted. Its carriage return is gone, and the comma at the end of the
    // first row yields an empty field.
    EXPECT_EQ(csv.count, 2);
    EXPECT_EQ(csv.header, (Texts{"id", "name"}));
    EXPECT_EQ(csv.rows.front(), (Texts{"1", ""}));

    // The extension starts at the first dot of the file name; dots in the folder do not matter.
    EXPECT_EQ(pathinfo("a.b/pack.tar.gz"), (PathInfo{"a.b/", "pack.tar.gz", "pack", ".tar.gz"}));
    EXPECT_EQ(pathinfo("name"), (PathInfo{"", "name", "name", ""}));
}

TEST(Tools, TranslationsFallBackAndCallbacksCancel) {
    Translations texts;
    texts.set("hello", "你好 %s");
    texts.setnamespace("en");
    // "en" has no such entry yet, so the text set before the switch is used. A key found nowhere
    // is shown itself.
    EXPECT_EQ(texts("hello", "Ann"), "你好 Ann");
    texts.set("hello", "Hello %s");
    EXPECT_EQ(texts("hello", "Ann"), "Hello Ann");
    EXPECT_EQ(texts("unknown"), "unknown");

    auto twice = callback([](int n) { return 2 * n; });
    EXPECT_EQ(twice(4), 8);
    twice.cancel();
    // A cancelled callback can still be called, but does nothing and returns no value.
    EXPECT_EQ(twice(4), std::nullopt);
}

}  // namespace
}  // namespace kiv::brik
