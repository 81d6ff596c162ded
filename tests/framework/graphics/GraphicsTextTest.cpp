/*
 * Checks how Graphics measures, aligns, wraps and colours text without rasterising a glyph. A fake
 * font logs each non-empty piece it is handed as position, ARGB colour and text, and the tests
 * compare that log with expected rows. State carries over between calls within a test: the log
 * until it is taken, and the current colour and clip rectangle of the Graphics object.
 */
#include "framework/graphics/Font.h"
#include "framework/graphics/Graphics.h"
#include "tests/framework/graphics/TestImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

using namespace Fw;
using namespace Testing;

namespace {

// Ten pixels to a character. Writes down what it is asked to draw.
class TypewriterFont : public Font {
public:
    TypewriterFont()
    {
        // With these metrics a block's first baseline lies 12 - 1 = 11 below its top, a single
        // line is 11 + (16 - 12) = 15 high, and the default line step is 16 + 4 = 20.
        m_iAscent = 12;
        m_iAscentPadding = 1;
        m_iHeight = 16;
        m_iLineSpacingOffset = 4;
    }

    Rows Take() { return std::exchange(m_vDrawn, {}); }

    int StringWidth(std::string_view text) override { return 10 * int(text.size()); }
    std::unique_ptr<Font> Duplicate() const override { return std::make_unique<TypewriterFont>(*this); }

    void DrawString(Graphics&, int x, int y, std::string_view text, const Color& color, const TRect&) override
    {
        char prefix[40];
        std::snprintf(prefix, sizeof prefix, "%d,%d %08x ", x, y, color.ToArgb());
        if (!text.empty())
            m_vDrawn.push_back(prefix + std::string(text));
    }

private:
    Rows m_vDrawn;
};

struct GraphicsTextTest : testing::Test {
    GraphicsTextTest()
    {
        g.m_pFont = &font;
        g.m_Color = Color::White;
    }

    Rows WrappedLines(std::string_view text, int width)
    {
        g.WriteWordWrapped(text, {0, 0, width, 0});
        Rows lines = font.Take();
        // Cuts the position, a space, eight colour digits and another space, so "0,11 ffffffff
        // aaa" becomes "aaa".
        for (std::string& line : lines)
            line.erase(0, line.find(' ') + 10);
        return lines;
    }

    TestImage page{10, 100, kBlack};
    TypewriterFont font;
    Graphics g{&page};
};

TEST_F(GraphicsTextTest, ColourCodesSplitTheLineAndOutliveIt)
{
    g.m_Color = {1, 2, 3, 128};
    // The pair 0z reads as 00, and so does he, although e is a hex digit. ^oldclr^ goes back to
    // the colour held when the call began, ^^ is a literal caret, and alpha 128 survives the
    // codes. Five visible characters give 50.
    EXPECT_EQ(g.WriteString("a^Ff0z0A^b^oldclr^c^^^other!^d^00ff00^", 5, 7), 50);
    EXPECT_EQ(font.Take(), (Rows{"5,7 80010203 a", "15,7 80ff000a b", "25,7 80010203 c^", "45,7 80000000 d"}));
    EXPECT_EQ(g.m_Color, Color(0, 255, 0, 128));
}

TEST_F(GraphicsTextTest, ACaretNearTheEndCutsTheTextUnlessCodesAreOff)
{
    EXPECT_EQ(g.WriteString("ab^ff0000", 0, 0), 20);
    g.m_bWriteColoredString = false;
    EXPECT_EQ(g.WriteString("ab^ff0000", 0, 0), 90);
}

TEST_F(GraphicsTextTest, LinesAreAlignedByTheWidthOfTheirVisibleCharacters)
{
    g.WriteString("^ffffff^abcd", 1, 0, 100, Justification::Right);
    // Offset 2 and length 4 select abcd, which starts at 1 + (100 - 40) / 2 = 31.
    g.WriteString("xxabcdxx", 1, 0, 100, Justification::Centre, true, 2, 4);
    EXPECT_EQ(g.WriteString("^000000^abcd", 1, 0, 100, Justification::Centre, false), 40);
    EXPECT_EQ(g.WriteString("abcd", 1, 0, 100, Justification::Left, true, 9), 0);
    EXPECT_EQ(font.Take(), (Rows{"55,0 ffffffff abcd", "31,0 ffffffff abcd"}));
    EXPECT_EQ(g.m_Color, Color::White);
}

TEST_F(GraphicsTextTest, WrapsAtSpacesNewlinesAndInsideLongWords)
{
    EXPECT_EQ(WrappedLines("aaa bbb", 30), (Rows{"aaa", "bbb"}));
    EXPECT_EQ(WrappedLines("a b c   d", 50), (Rows{"a b c", "d"}));
    EXPECT_EQ(WrappedLines("a\n  b", 50), (Rows{"a", "  b"}));
    EXPECT_EQ(WrappedLines("abcdefg", 30), (Rows{"abc", "def", "g"}));
    // A line takes at least one character even when none fits, or wrapping would never advance.
    EXPECT_EQ(WrappedLines("ab", 5), (Rows{"a", "b"}));
    EXPECT_EQ(WrappedLines("^ffffff^a^^b c", 30), (Rows{"a^b", "c"}));
}

TEST_F(GraphicsTextTest, ABlockCarriesColoursFromLineToLineAndRestoresTheOldOne)
{
    // The baselines are 3 + 11 = 14 and 14 + 25 = 39.
    EXPECT_EQ(g.WriteWordWrapped("^ff0000^aaa b^oldclr^c", {2, 3, 30, 0}, 25), 11 + 25 + 4);
    EXPECT_EQ(font.Take(), (Rows{"2,14 ffff0000 aaa", "2,39 ffff0000 b", "12,39 ffffffff c"}));
    g.WriteWordWrapped("^ff0000^a", {0, 0, 30, 0});
    EXPECT_EQ(g.m_Color, Color::White);
}

TEST_F(GraphicsTextTest, LinesOutsideTheClipRectangleAreSkippedExceptTheLast)
{
    g.m_ClipRect = {0, 20, 10, 20};
    // The baselines are 11, 31, 51, 71 and 91. The clip covers 20 to 40, yet c at 51 is still
    // drawn, within one line step of the bottom edge.
    EXPECT_EQ(WrappedLines("a b c d e", 10), (Rows{"b", "c", "e"}));
}

TEST_F(GraphicsTextTest, HeightCountsATrailingNewline)
{
    EXPECT_EQ(g.GetWordWrappedHeight(30, "aaa"), 15);
    EXPECT_EQ(g.GetWordWrappedHeight(30, "aaa bbb"), 35);
    EXPECT_EQ(g.GetWordWrappedHeight(30, "aaa\n"), 35);
    // No line at all gives 15 - 20.
    EXPECT_EQ(g.GetWordWrappedHeight(30, ""), -5);
}

TEST_F(GraphicsTextTest, WithoutAFontNothingIsWritten)
{
    g.m_pFont = nullptr;
    g.DrawString("a", 0, 0);
    EXPECT_EQ(g.WriteString("a", 0, 0), 0);
    EXPECT_EQ(g.WriteWordWrapped("a", {0, 0, 9, 9}), 0);
    EXPECT_EQ(g.GetWordWrappedHeight(9, "a"), 0);
}

} // namespace
