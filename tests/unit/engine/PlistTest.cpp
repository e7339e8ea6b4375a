/*
 * Reads property lists from fixture files through Plist::load and from texts written in the tests
 * through Plist::parse, and compares what comes back with the expected values or errors. Both ways
 * give a PlistResult: when ok is true the tests walk its value, otherwise they look at line and
 * message. Error texts are matched by a telling part, so the words around it may change, but line
 * numbers are matched exactly, except for truncated input, where a range is enough. No state is
 * shared between the tests, since a new Files object is built for each fixture.
 */
#include "engine/services/Plist.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/services/Files.h"

using engine::Plist;
using engine::PlistResult;
using engine::PlistValue;

namespace {

// The root and the search path together let a test name a fixture by its bare file name, such as
// "nested.plist".
engine::Files plistFiles() {
    engine::Files files;
    files.setRoot(NEKONIWA_TEST_DATA);
    files.addSearchPath("plist");
    return files;
}

PlistResult loadFixture(const std::string& name) {
    return Plist::load(plistFiles(), name);
}

std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body +
           "\n</plist>\n";
}

}  // namespace

TEST(Plist, ReadsANestedDocument) {
    PlistResult r = loadFixture("nested.plist");
    ASSERT_TRUE(r.ok) << r.error();
    const PlistValue& root = r.value;
    ASSERT_TRUE(root.isDict());
    ASSERT_EQ(root.size(), 2u);
    EXPECT_EQ(root.keyAt(0), "pages");
    EXPECT_EQ(root.keyAt(1), "settings");

    const PlistValue* pages = root.find("pages");
    ASSERT_NE(pages, nullptr);
    ASSERT_TRUE(pages->isArray());
    ASSERT_EQ(pages->size(), 2u);
    const PlistValue& p1 = pages->at(0);
    ASSERT_EQ(p1.size(), 4u);
    EXPECT_EQ(p1[0].asString(), "ねえ、ぼくの声が");
    EXPECT_EQ(p1[1].asString(), "きこえる？");
    // An empty string keeps its place in the array; if it were dropped, the page would have three
    // entries and "ネコ" would move up to index 2.
    EXPECT_EQ(p1[2].asString(), "");
    EXPECT_EQ(p1[3].asString(), "ネコ");
    const PlistValue& p2 = pages->at(1);
    // Characters that mean something in XML reach the value as plain text.
    EXPECT_EQ(p2[0].asString(), "a & b <c>");
    EXPECT_EQ(p2[1].asString(), "<raw> & text");
    EXPECT_TRUE(p2[2].isString());
    EXPECT_EQ(p2[2].asString(), "");
    EXPECT_EQ(p2[3].asString(), "  spaced  ");  // string content is kept as written

    const PlistValue* settings = root.find("settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->find("level")->asInteger(), 9);
    EXPECT_DOUBLE_EQ(settings->find("speed")->asReal(), 0.25);
    EXPECT_TRUE(settings->find("sound")->asBool());
    // The fallback is the opposite of the expected answer, so false can only have come from the
    // file.
    EXPECT_FALSE(settings->find("help")->asBool(true));
    EXPECT_TRUE(settings->find("empty")->isDict());
    EXPECT_EQ(settings->find("empty")->size(), 0u);
    // A key that is not there gives null and not an empty value, so a caller has to test the
    // pointer before using it.
    EXPECT_EQ(settings->find("missing"), nullptr);
}

TEST(Plist, ReadsEachType) {
    PlistResult r = loadFixture("types.plist");
    ASSERT_TRUE(r.ok) << r.error();
    const PlistValue& a = r.value;
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(a[0], PlistValue::string("text"));
    EXPECT_EQ(a[1], PlistValue::integer(42));
    EXPECT_EQ(a[2], PlistValue::integer(-7));
    // Both ends of the 64-bit range must come back exactly. A detour through double would round
    // 9223372036854775807 up to 9223372036854775808, which no longer fits.
    EXPECT_EQ(a[3].asInteger(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(a[4].asInteger(), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(a[5], PlistValue::real(3.5));
    EXPECT_EQ(a[6], PlistValue::real(-1000));
    EXPECT_EQ(a[7], PlistValue::real(2));
    EXPECT_EQ(a[8], PlistValue::boolean(true));
    EXPECT_EQ(a[9], PlistValue::boolean(false));
    EXPECT_EQ(a[10], PlistValue::array());
    EXPECT_EQ(a[11], PlistValue::dict());
}

// Asking a value for something it does not hold is allowed: number and bool reads return the
// caller's fallback, a size is 0, a lookup by key gives null, and an index gives an empty string
// value.
TEST(Plist, ReadsOfTheWrongKindGiveEmptyAnswers) {
    PlistValue s = PlistValue::string("x");
    EXPECT_EQ(s.asInteger(5), 5);
    EXPECT_EQ(s.asReal(1.5), 1.5);
    EXPECT_TRUE(s.asBool(true));
    EXPECT_EQ(s.size(), 0u);
    EXPECT_EQ(s.at(3).asString(), "");
    EXPECT_EQ(s.find("k"), nullptr);
    EXPECT_EQ(s.keyAt(0), "");
    EXPECT_EQ(PlistValue::integer(3).asString(), "");
    // The two number kinds do convert into each other. A real loses its fraction towards zero, so
    // -2.7 becomes -2 and not -3.
    EXPECT_EQ(PlistValue::real(-2.7).asInteger(), -2);
    EXPECT_EQ(PlistValue::integer(4).asReal(), 4.0);
    PlistValue a = PlistValue::array({PlistValue::integer(1)});
    EXPECT_EQ(a.at(1).asString(), "");  // out of range
    EXPECT_TRUE(a.at(99).isString());
}

TEST(Plist, MalformedXmlGivesItsLine) {
    PlistResult r = loadFixture("malformed.plist");
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.line, 5);
    EXPECT_NE(r.message.find("malformed XML"), std::string::npos) << r.message;
    // rfind with start position 0 can only match at the very beginning, so this checks that
    // error() puts the line in front of the message.
    EXPECT_EQ(r.error().rfind("line 5: ", 0), 0u) << r.error();
}

TEST(Plist, WrongRootIsRefused) {
    PlistResult r = loadFixture("wrong-root.plist");
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.line, 2);
    EXPECT_NE(r.message.find("<array>, not <plist>"), std::string::npos) << r.message;
}

TEST(Plist, UnknownElementIsRefusedWithItsLine) {
    PlistResult r = loadFixture("unknown-element.plist");
    ASSERT_FALSE(r.ok);
    EXPECT_EQ(r.line, 7);
    EXPECT_NE(r.message.find("unknown element <colour>"), std::string::npos) << r.message;
}

TEST(Plist, MissingFileIsAnErrorWithoutALine) {
    PlistResult r = loadFixture("story99.plist");
    ASSERT_FALSE(r.ok);
    // Lines in a text count from 1, which leaves 0 free to mean that the error has no place in a
    // text.
    EXPECT_EQ(r.line, 0);
    EXPECT_NE(r.error().find("story99.plist not found"), std::string::npos) << r.error();
}

TEST(Plist, RefusesWhatIsNotAPropertyList) {
    // For each text, the line that must be reported and a part of the message.
    struct Case {
        std::string text;
        int line;
        std::string message;
    };
    // wrap() puts the body on line 3.
    const std::vector<Case> cases = {
        {"", 1, "malformed XML"},
        {"   \n  ", 2, "malformed XML"},
        {"<plist", 1, "malformed XML"},
        {"<plist><array><string>x</array></plist>", 1, "malformed XML"},
        {"<plist>\n<array>\n<string>a</string>\n", 3, "malformed XML"},
        {"<plist/>", 1, "holds no value"},
        {wrap("<string>a</string><string>b</string>"), 3, "more than one value"},
        {wrap("stray <true/>"), 2, "text outside a value"},
        {"<plist><true/></plist><plist/>", 1, "second root"},
        {wrap("<array>\n<integer>12x</integer></array>"), 4, "\"12x\" is not an integer"},
        {wrap("<integer></integer>"), 3, "not an integer"},
        {wrap("<integer>1.5</integer>"), 3, "not an integer"},
        {wrap("<integer>9223372036854775808</integer>"), 3, "does not fit"},
        {wrap("<integer>-9223372036854775809</integer>"), 3, "does not fit"},
        {wrap("<integer>99999999999999999999999</integer>"), 3, "does not fit"},
        {wrap("<real>abc</real>"), 3, "not a number"},
        {wrap("<real>1e999</real>"), 3, "out of range"},
        {wrap("<real>1e-999</real>"), 3, "out of range"},
        {wrap("<real>0x10</real>"), 3, "not a number"},
        {wrap("<real>++1</real>"), 3, "not a number"},
        {wrap("<real>--1</real>"), 3, "not a number"},
        {wrap("<real>- 1</real>"), 3, "not a number"},
        {wrap("<real>1.5.</real>"), 3, "not a number"},
        {wrap("<true>yes</true>"), 3, "must be empty"},
        {wrap("<string>a<b/></string>"), 3, "<b> inside <string>"},
        {wrap("<key>k</key>"), 3, "<key> outside a <dict>"},
        {wrap("<dict>\n<string>v</string></dict>"), 4, "without a <key>"},
        {wrap("<dict>\n<key>a</key>\n<key>b</key><true/></dict>"), 5, "<key>a</key> has no value"},
        {wrap("<dict>\n<key>a</key></dict>"), 4, "<key>a</key> has no value"},
        {wrap("<dict><key>a</key><true/>\n<key>a</key><false/></dict>"), 4, "used twice"},
        {wrap("<dict>text<key>a</key><true/></dict>"), 3, "text inside <dict>"},
        {wrap("<array>text</array>"), 3, "text inside <array>"},
        {wrap("<data>AAAA</data>"), 3, "<data> is not supported"},
        {wrap("<date>2026-12-23T06:15:00Z</date>"), 3, "<date> is not supported"},
        {wrap("<Array/>"), 3, "unknown element <Array>"},
    };
    for (const Case& c : cases) {
        PlistResult r = Plist::parse(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text << "\n" << r.error();
        EXPECT_NE(r.message.find(c.message), std::string::npos) << c.text << "\n" << r.error();
    }
}

// Numbers may have a leading plus, a real may have spaces around it, and digits before the point
// may be missing: -.25e1 is -0.25 times 10, so -2.5.
TEST(Plist, AcceptsTheUsualVariations) {
    // No declaration, no DOCTYPE, comments anywhere, CRLF line ends, a byte order mark.
    PlistResult r = Plist::parse(
        "<plist><!-- c --><array><!-- d --><integer>+5</integer>"
        "<real> 1.5 </real><real>+2</real><real>-.25e1</real></array></plist>");
    ASSERT_TRUE(r.ok) << r.error();
    EXPECT_EQ(r.value[0].asInteger(), 5);
    EXPECT_EQ(r.value[1].asReal(), 1.5);
    EXPECT_EQ(r.value[2].asReal(), 2.0);
    EXPECT_EQ(r.value[3].asReal(), -2.5);

    r = Plist::parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<plist>\r\n<string>a\r\nb</string>"
        "\r\n</plist>\r\n");
    ASSERT_TRUE(r.ok) << r.error();
    // The CRLF inside the string arrives as a single newline, as XML asks of every parser.
    EXPECT_EQ(r.value.asString(), "a\nb");

    r = Plist::parse("<plist>\r\n\r\n<strin>");
    EXPECT_EQ(r.line, 3) << r.error();
}

// Exactly kMaxDepth arrays inside each other are still accepted, so the limit itself is a legal
// depth. The second text is balanced as well, which leaves its depth as the only reason to refuse
// it. Without a limit, a reader that calls itself for each level could run out of stack at 100000.
TEST(Plist, DeepNestingIsRefusedNotOverflowed) {
    std::string ok, deep;
    for (int i = 0; i < Plist::kMaxDepth; ++i) ok += "<array>";
    for (int i = 0; i < Plist::kMaxDepth; ++i) ok += "</array>";
    PlistResult r = Plist::parse("<plist>" + ok + "</plist>");
    EXPECT_TRUE(r.ok) << r.error();

    for (int i = 0; i < 100000; ++i) deep += "<array>";
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    r = Plist::parse("<plist>" + deep + "</plist>");
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("nesting deeper"), std::string::npos) << r.error();
}

TEST(Plist, TruncatedInputNeverReadsPastItsEnd) {
    // Every prefix of a valid document is either a document or an error; none crashes.
    std::string text = wrap(
        "<dict><key>k</key><array><string>ネコ</string><integer>1</integer>"
        "<real>2.5</real><true/><false/></array></dict>");
    // The loop includes n = 0, the empty text, and n = text.size(), the whole document.
    for (size_t n = 0; n <= text.size(); ++n) {
        std::string prefix = text.substr(0, n);  // its own allocation, so ASan sees its end
        PlistResult r = Plist::parse(prefix);
        if (!r.ok) {
            EXPECT_GE(r.line, 1);
            EXPECT_LE(r.line, 5);
        }
    }
}
