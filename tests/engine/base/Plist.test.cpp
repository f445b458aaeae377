/*
 * Feeds property list text to the parser and checks the value or the error that comes back. Texts
 * that parse are flattened by describe() into one line and compared with the expected picture, so
 * one string covers a whole tree. Texts that do not parse must return no value and an error that
 * begins with the line number and contains the given words. Two further tests cover the limit on
 * nesting and the conversions between value types.
 */
#include "engine/base/Plist.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using eng::PlistValue;

// A compact picture of a value: "abc" strings, r1.5 reals, i7 integers, true/false,
// d"..." dates, b"..." data, [a,b] arrays and {key=value,...} dictionaries (keys sorted).
std::string describe(const PlistValue& v) {
    // Large enough for both formats: %g writes six significant digits at most, and a 64-bit
    // integer takes up to 20 characters.
    char number[64];
    switch (v.type()) {
    case PlistValue::Type::String: return "\"" + v.text() + "\"";
    case PlistValue::Type::Date: return "d\"" + v.text() + "\"";
    case PlistValue::Type::Data: return "b\"" + v.text() + "\"";
    case PlistValue::Type::Real:
        // The type has just been checked, so number() is taken to hold a value and is read without
        // a test. %g shortens: 1e3 shows as r1000, and digits after the sixth are lost, so
        // expected values must be short.
        std::snprintf(number, sizeof number, "r%g", *v.number());
        return number;
    case PlistValue::Type::Integer:
        // Integers come through the same number() as reals, hence the cast before %lld.
        std::snprintf(number, sizeof number, "i%lld", (long long)*v.number());
        return number;
    case PlistValue::Type::Boolean: return *v.boolean() ? "true" : "false";
    case PlistValue::Type::Array: {
        std::string out = "[";
        // Calls itself for each item, so nested arrays and dictionaries come out in place. The
        // comma goes before every item but the first, and an empty array gives [].
        for (size_t i = 0; i < v.items().size(); ++i) out += (i ? "," : "") + describe(v.items()[i]);
        return out + "]";
    }
    case PlistValue::Type::Dict: {
        std::string out = "{";
        bool first = true;
        for (const auto& [key, value] : v.entries()) {
            out += (first ? "" : ",") + key + "=" + describe(value);
            first = false;
        }
        return out + "}";
    }
    }
    // Reached only by a type that has no case above; a new type would show up as "?" in a failed
    // comparison.
    return "?";
}

struct GoodCase {
    const char* what;
    const char* text;
    const char* expected;
};

// What these rows pin down: a comment inside text vanishes without splitting it, so v and w join
// to "vw". Blanks around numbers are dropped, but blanks in strings are kept. &#xe9; comes out as
// the two UTF-8 bytes C3 A9. Entities are left alone inside CDATA. The wrapping <plist> may be
// left out, and the dictionary pictures list their keys in sorted order, not in the order of the
// text.
const GoodCase kGood[] = {
    {"the usual prologue and every value type",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
     "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
     "<plist version=\"1.0\">\n<dict>\n"
     "  <key>name</key><string>fire</string>\n"
     "  <key>speed</key><real>12.5</real>\n"
     "  <key>count</key><integer>-7</integer>\n"
     "  <key>on</key><true/>\n  <key>off</key><false/>\n"
     "  <key>when</key><date>2024-01-02T03:04:05Z</date>\n"
     "  <key>blob</key><data>AAEC</data>\n"
     "  <key>list</key><array><integer>1</integer><string>two</string></array>\n"
     "</dict>\n</plist>\n",
     "{blob=b\"AAEC\",count=i-7,list=[i1,\"two\"],name=\"fire\",off=false,on=true,speed=r12.5,"
     "when=d\"2024-01-02T03:04:05Z\"}"},
    {"comments between and inside elements",
     "<!-- head --><plist><!-- a --><dict><!-- b --><key>k<!-- c --></key><!-- d --><string>v<!-- e -->w</string>"
     "</dict><!-- f --></plist><!-- tail -->",
     "{k=\"vw\"}"},
    {"named and numeric entities", "<plist><string>&amp;&lt;&gt;&quot;&apos;&#65;&#x42;&#xe9;</string></plist>",
     "\"&<>\"'AB\xC3\xA9\""},
    {"empty forms", "<plist><array><dict/><array/><string/><string></string><true></true></array></plist>",
     "[{},[],\"\",\"\",true]"},
    {"a value without the plist wrapper", "<dict><key>a</key><integer>3</integer></dict>", "{a=i3}"},
    {"nesting", "<plist><dict><key>a</key><dict><key>b</key><array><array><real>1</real></array></array></dict></dict></plist>",
     "{a={b=[[r1]]}}"},
    {"a doctype with an internal subset", "<!DOCTYPE plist [ <!ENTITY x \"y\"> ]><plist><string>s</string></plist>",
     "\"s\""},
    {"CDATA keeps markup as text", "<plist><string><![CDATA[<b>&amp;</b>]]></string></plist>", "\"<b>&amp;</b>\""},
    {"a repeated key keeps the last value", "<dict><key>a</key><integer>1</integer><key>a</key><integer>2</integer></dict>",
     "{a=i2}"},
    {"numbers with surrounding blanks", "<array><real> 1e3 </real><integer>\n42\n</integer></array>", "[r1000,i42]"},
    {"a byte-order mark and CRLF lines", "\xEF\xBB\xBF<plist>\r\n<string>x</string>\r\n</plist>\r\n", "\"x\""},
    {"whitespace inside strings is kept", "<plist><string>  two  words </string></plist>", "\"  two  words \""},
};

class PlistGood : public ::testing::TestWithParam<GoodCase> {};

TEST_P(PlistGood, ParsesTo) {
    std::string error;
    auto value = eng::parsePlist(GetParam().text, &error);
    // Stops here on failure, since the next line reads the value.
    ASSERT_TRUE(value) << error;
    EXPECT_EQ(describe(*value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Snippets, PlistGood, ::testing::ValuesIn(kGood));

struct BadCase {
    const char* text;
    const char* message;  // part of the error
    int line;
};

// Numbers must fit as well as be well formed: 1e999 is beyond a double and 99999999999999999999 is
// beyond 64 bits, and both are refused, not rounded or cut. The line numbers count from 1, even
// for an empty text.
const BadCase kBad[] = {
    {"", "empty", 1},
    {"   \n  ", "empty", 2},
    {"<plist><dict><key>a</key></dict></plist>", "key \"a\" has no value", 1},
    {"<plist><dict><key>a</key><key>b</key></dict></plist>", "key \"a\" has no value", 1},
    {"<plist><dict><string>x</string></dict></plist>", "expected <key> in <dict>, found <string>", 1},
    {"<plist>\n<dict>\n<key>x</key>\n<real>1..2</real>\n</dict></plist>", "<real> holds \"1..2\", not a number", 4},
    {"<plist><real>1e999</real></plist>", "not a number", 1},
    {"<plist><real></real></plist>", "not a number", 1},
    {"<plist><integer>1.5</integer></plist>", "not a whole number", 1},
    {"<plist><integer>99999999999999999999</integer></plist>", "not a whole number", 1},
    {"<plist>\n<dict>\n", "<dict> opened on line 2 is not closed", 3},
    {"<plist><array></dict></plist>", "<array> closed by </dict>", 1},
    {"<plist><string>a</integer></plist>", "<string> closed by </integer>", 1},
    {"<plist><string>a<b/></string></plist>", "<string> may not contain <b>", 1},
    {"<plist><string>a &bogus; b</string></plist>", "unknown entity &bogus;", 1},
    {"<plist><string>a &amp b</string></plist>", "entity", 1},
    {"<plist><string>&#0;</string></plist>", "unknown entity", 1},
    {"<plist><foo/></plist>", "unknown element <foo>", 1},
    {"<plist><true>x</true></plist>", "<true> must be empty", 1},
    {"<plist><key>a</key></plist>", "<key> outside a <dict>", 1},
    {"<plist></plist>", "<plist> holds no value", 1},
    {"<plist/>", "<plist> holds no value", 1},
    {"<plist><string>a</string><string>b</string></plist>", "more than one value", 1},
    {"<plist><string>a</string></plist>\ntrailing", "text after the end", 2},
    {"<plist><string>a</string></plist><string>b</string>", "text after the end", 1},
    {"<plist><dict>text</dict></plist>", "unexpected text in <dict>", 1},
    {"just words", "expected an element, found text", 1},
    {"<!-- never closed", "unterminated comment", 1},
    {"<?xml version=\"1.0\"", "unterminated <?...?>", 1},
    {"<!DOCTYPE plist [ <!ENTITY x \"y\"> ", "unterminated <!DOCTYPE>", 1},
    {"<plist><string", "unterminated tag <string>", 1},
    {"<plist><string>abc", "<string> opened on line 1 is not closed", 1},
    {"<plist><string><![CDATA[abc</string></plist>", "unterminated CDATA", 1},
    {"</plist>", "unexpected </plist>", 1},
    {"<>", "malformed tag", 1},
};

class PlistBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(PlistBad, FailsWithAClearMessage) {
    std::string error;
    auto value = eng::parsePlist(GetParam().text, &error);
    // The text after << is built only when the check fails, so *value is read only when there is
    // one.
    ASSERT_FALSE(value) << "parsed as " << describe(*value);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(error.rfind("line " + std::to_string(GetParam().line) + ":", 0), 0u) << error;
}

INSTANTIATE_TEST_SUITE_P(Snippets, PlistBad, ::testing::ValuesIn(kBad));

// A parser that calls itself for each level would run out of stack on 100000 open arrays if
// nothing stopped it. None of them is closed, so the nesting error must come before the one about
// unclosed elements. The limit must lie above 50 levels, which have to parse.
TEST(Plist, DeepNestingIsRefusedNotOverflowed) {
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "<array>";
    std::string error;
    EXPECT_FALSE(eng::parsePlist(text, &error));
    EXPECT_NE(error.find("nesting deeper"), std::string::npos) << error;

    std::string fine;
    for (int i = 0; i < 50; ++i) fine += "<array>";
    for (int i = 0; i < 50; ++i) fine += "</array>";
    // The error pointer may be null when the caller does not want the message.
    EXPECT_TRUE(eng::parsePlist(fine, nullptr));
}

// A string converts when its whole text reads as the wanted type: " 2.5 " is 2.5 despite its
// blanks and "YES" is true, while "two" is neither a number nor a boolean. A true element counts
// as 1, and an array has no number. No value comes back where there is no conversion, so a caller
// can tell that from 0 or false.
TEST(Plist, ValuesConvertOnlyWhenTheyMeanIt) {
    auto value = eng::parsePlist(
        "<dict><key>s</key><string> 2.5 </string><key>w</key><string>two</string>"
        "<key>i</key><integer>3</integer><key>yes</key><string>YES</string><key>t</key><true/>"
        "<key>a</key><array/></dict>",
        nullptr);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->find("s")->number(), 2.5);
    EXPECT_FALSE(value->find("w")->number());
    EXPECT_EQ(value->find("i")->number(), 3.0);
    EXPECT_EQ(value->find("yes")->boolean(), true);
    EXPECT_FALSE(value->find("w")->boolean());
    EXPECT_EQ(value->find("t")->number(), 1.0);
    EXPECT_FALSE(value->find("a")->number());
    // An absent key gives a null pointer, so callers must check before they use the result; the
    // lookups above can skip that because their keys are in the text.
    EXPECT_EQ(value->find("missing"), nullptr);
    EXPECT_EQ(value->find("i")->find("anything"), nullptr);  // not a dictionary
}

} // namespace
