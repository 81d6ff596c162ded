/*
 * Checks the number parsers, formatting, entity decoding and line tools, mostly by tables of input
 * and expected result. The strict parsers refuse what they cannot read as a whole, while the
 * lenient ones take what they can and clamp it to 32 bits.
 */
#include "framework/base/Strings.h"

#include "framework/base/Numbers.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

TEST(Strings, StringToIntIsStrictAndWraps)
{
    // An empty expectation means refused. 0xFFFF8000 wraps to -32768 and 4294967297, which is 2^32
    // + 1, wraps to 1. Hexadecimal needs 0x, or -x when negative, and a lone minus passes as 0.
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {"123", 123},           {"-45", -45},      {"0x1A", 26}, {"0X1f", 31}, {"-x10", -16}, {"-", 0},
        {"0xFFFF8000", -32768}, {"4294967297", 1}, {"", {}},     {"12a", {}},  {"x5", {}},    {"1x5", {}},
        {"-0x10", {}},          {" 1", {}},        {"+1", {}},
    };
    for (const auto& [text, expected] : cases) {
        // Starts as 99 to show that a refused text still sets the value, to 0.
        int32_t value = 99;
        EXPECT_EQ(StringToInt(text, &value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(0)) << text;
    }
}

TEST(Strings, StringToDoubleTakesPlainDecimalsOnly)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"3.25", 3.25}, {"-0.5", -0.5}, {"5.", 5}, {".5", 0.5}, {".", 0}, {"", {}}, {"1e5", {}}, {"1.2.3", {}},
    };
    for (const auto& [text, expected] : cases) {
        double value = 99;
        EXPECT_EQ(StringToDouble(text, &value), expected.has_value()) << text;
        EXPECT_DOUBLE_EQ(value, expected.value_or(0)) << text;
    }
}

TEST(Strings, LenientParsersSaturateAt32Bits)
{
    EXPECT_EQ(ParseInt(" 12px"), 12);
    // Base 0 goes by the prefix, so a leading 0 means octal.
    EXPECT_EQ(ParseInt("010", 0), 8);
    EXPECT_EQ(ParseInt("99999999999"), INT32_MAX);
    // The minus wraps around, but the number that is too large two lines down is clamped and does
    // not become 1.
    EXPECT_EQ(ParseUnsigned("-1"), 0xFFFFFFFF);
    EXPECT_EQ(ParseUnsigned("0x80FF0000", 0), 0x80FF0000);
    EXPECT_EQ(ParseUnsigned("0x100000001", 0), 0xFFFFFFFF);
    EXPECT_EQ(TruncToInt(ParseDouble("-1e30")), INT32_MIN);
    // Not a number becomes 0, while -1e30 is clamped to the smallest integer.
    EXPECT_EQ(TruncToInt(ParseDouble("nan")), 0);
}

TEST(Strings, Formatting)
{
    EXPECT_EQ(CommaSeparate(1234567), "1,234,567");
    EXPECT_EQ(CommaSeparate(999), "999");
    EXPECT_EQ(CommaSeparate(0), "0");
    // Negative numbers are not supported and give an empty text.
    EXPECT_EQ(CommaSeparate(-5), "");
    // With the 42 added, the first three results are 159, 160 and 161 characters long and the last
    // is far longer; none may be cut.
    for (const size_t length : {157, 158, 159, 100000}) {
        const std::string text(length, 'x');
        EXPECT_EQ(StrFormat("%s%d", text.c_str(), 42), text + "42");
    }
    EXPECT_EQ(IntGcd(1280, 800), (Ratio{8, 5}));
}

TEST(Strings, EntitiesDecodeInBothWidths)
{
    EXPECT_EQ(XMLDecodeString("a &lt;b&gt; &amp;&cr;&quot;&apos;&nbsp;"), "a <b> &\n\"' ");
    // An entity that is not known, numeric ones included, shrinks to its ampersand and loses the
    // rest up to the semicolon.
    EXPECT_EQ(XMLDecodeString("&other;x&#65;&"), "&x&&");
    EXPECT_EQ(XMLDecodeString(u"\u0416&lt;"), u"\u0416<");
}

TEST(Strings, CaseFoldingIsAsciiOnlyAndComparesSignedBytes)
{
    EXPECT_EQ(StrCmpNoCase("abc", "ABD"), -1);
    EXPECT_EQ(StrCmpNoCase("Abc", "aBC"), 0);
    EXPECT_EQ(StrCmpNoCase("abc", "ab"), 1);
    // As a signed byte 0xE9 is negative, so it sorts before the zero that ends the shorter text.
    EXPECT_EQ(StrCmpNoCase("ab\xE9", "ab"), -1);
    EXPECT_EQ(StringToUpper("a\xE9z"), "A\xE9Z");
    EXPECT_EQ(StrFindNoCase("Hello World", "WORLD"), 6);
    EXPECT_EQ(StrFindNoCase("a", ""), 0);
    // An empty search text is found at 0, except in a text that is empty itself.
    EXPECT_EQ(StrFindNoCase("", ""), -1);
}

TEST(Strings, WideningKeepsEveryByte)
{
    EXPECT_EQ(WStringToString(StringToWString("a\x80\xFF")), "a\x80\xFF");
    // One character that does not fit in a byte empties the whole result.
    EXPECT_EQ(WStringToString(u"a\u0100"), "");
}

TEST(Strings, LineTools)
{
    EXPECT_EQ(Trim("  a b \t"), "a b");
    EXPECT_EQ(CollapseSpaces("  a \t  b  \n"), "a b");
    // The result is limited to 2047 characters.
    EXPECT_EQ(CollapseSpaces(std::string(3000, 'x')).size(), 2047u);
    EXPECT_EQ(GetLineToken("one two three", 1), "two");
    // Two spaces enclose an empty token, which differs from no token at all, as in the next case.
    EXPECT_EQ(GetLineToken("one  three", 1), "");
    EXPECT_EQ(GetLineToken("one two three", 3), std::nullopt);
}

} // namespace
} // namespace Fw
