/*
 * Checks text labels at two levels: first the line breaker alone, with a font of fixed width, then
 * whole labels by the pixels they draw. Label tests place a fresh label, change its properties and
 * compare the bounds or colours of the next frame. The last test adds translation, where a
 * layout's path decides which row of a workbook supplies the text. Language and workbook outlive a
 * single test, so whoever changes them puts them back.
 */
#include "engine/loc/LocKit.h"
#include "engine/widgets/hxTextLabel.h"
#include "engine/widgets/hxTextLines.h"
#include "framework/base/CodePages.h"
#include "framework/base/Language.h"
#include "framework/graphics/Font.h"
#include "framework/widgets/WidgetManager.h"
#include "tests/engine/EngineTest.h"

namespace {

using namespace Testing;
using namespace Testing::Argb;

struct TenPixelFont : Fw::Font {
    // Counts characters, not bytes, so a Japanese character of three bytes is 10 pixels wide like
    // any letter.
    int StringWidth(std::string_view text) override { return 10 * int(hxUtf8ToWide(text).size()); }
    std::unique_ptr<Font> Duplicate() const override { return nullptr; }
};

// Each line with its count of revealed bytes.
std::string Break(std::string_view text, std::optional<int> width, int revealed)
{
    TenPixelFont font;
    std::string result;
    for (const hxTextLine& line : hxBreakIntoLines(text, font, width, revealed))
        result += '[' + line.text + ']' + std::to_string(line.revealed);
    return result;
}

TEST(TextLines, BreakAtMarksSpacesAndLastOfAllInsideWords)
{
    // The mark is a backslash and an n, two bytes that show as one space. The first line uses up
    // three letters and the mark, leaving 8 - 5 = 3 for the second. With just 5 revealed nothing
    // is left, and the second line is not made at all.
    EXPECT_EQ(Break("one\\ntwo", {}, 8), "[one ]8[two]3");
    EXPECT_EQ(Break("one\\ntwo", {}, 5), "[one ]5");
    // Seven characters are 70 pixels wide, and a line must be narrower than the limit: 71 holds
    // them, 70 does not. A break at a space takes only the word off the count, 7 - 3 = 4.
    EXPECT_EQ(Break("one two", 71, 7), "[one two]7");
    EXPECT_EQ(Break("one two", 70, 7), "[one]7[two]4");
    EXPECT_EQ(Break("one two", 70, 2), "[one]2");
    EXPECT_EQ(Break("one two", 40, 3), "[one]3[two]0");
    EXPECT_EQ(Break("abcdefg", 40, 7), "[abc]7[def]4[g]1");
    // No letter fits into a width of 0. After an empty first line each further line still takes
    // one letter, so the breaking comes to an end.
    EXPECT_EQ(Break("ab", 0, 2), "[]2[a]2[b]1");
    // 5000 letters, two brackets and the digit 1: without a width a long word stays in one piece.
    EXPECT_EQ(Break(std::string(5000, 'x'), {}, 1).size(), 5003u);

    Fw::SetLanguage(Fw::kLanguageJapanese);
    EXPECT_EQ(Break("あいうえ", 40, 12), "[あいう]12[え]9");
    Fw::SetLanguage(Fw::kLanguageEnglish);
}

// The label is 200 by 100, at (100, 100).
struct TextLabel : EngineTest {
    TextLabel() { WriteBlockFont("font.txt"); }

    hxTextLabel& Place(const Properties& properties)
    {
        // Frees the name for the new label, so that a test can call Place repeatedly without
        // carrying over properties from the previous case.
        Layouts().DeleteWidget("w");
        hxWidget& label =
            Add("TextLabel", "w",
                {{"Left", "100"}, {"Top", "100"}, {"Width", "200"}, {"FontName", "font.txt"}, {"Text", "abc"}});
        Set(label, properties);
        return dynamic_cast<hxTextLabel&>(label);
    }
};

TEST_F(TextLabel, IsLaidOutByItsProperties)
{
    const std::pair<Properties, TRect> cases[] = {
        {{}, {100, 100, 28, 16}},
        {{{"Justification", "0"}, {"VJustification", "0"}}, {185, 140, 28, 16}},
        {{{"Justification", "1"}, {"VJustification", "1"}, {"Text", "a\\nb"}}, {274, 160, 18, 36}},
        {{{"Wrapping", "1"}, {"Width", "60"}, {"Text", "abc abcd ab"}}, {100, 100, 38, 56}},
        {{{"FontScale", "4"}, {"AnimScale", "0.5"}}, {100, 100, 56, 32}},
        {{{"FitBox", "1"}, {"Text", std::string(40, 'a')}}, {100, 125, 199, 8}},
        {{{"Teletype", "0.6"}}, {}},
        {{{"FontName", "missing.txt"}, {"StrikeOut", "1"}}, {}},
    };
    for (const auto& [properties, bounds] : cases) {
        Place(properties);
        EXPECT_EQ(Draw().BoundsOfDrawing(), bounds) << testing::PrintToString(properties);
    }
}

TEST_F(TextLabel, TheFitShrinksButNeverGrows)
{
    // 25 letters need 250 pixels and have 100, hence a scale of 100 / 250 = 0.4. The fitted scale
    // replaces the property itself, which is why more width alone does not bring the old size
    // back.
    hxWidget& label = Place({{"Width", "100"}, {"Text", std::string(25, 'a')}, {"FitBox", "1"}});
    EXPECT_EQ(label.GetPropertyByName("FontScale"), "0.40000");
    Set(label, {{"Width", "500"}});
    EXPECT_EQ(label.GetPropertyByName("FontScale"), "0.40000");
    Set(label, {{"FontScale", "2"}});
    EXPECT_EQ(label.GetPropertyByName("FontScale"), "1.00000");
}

TEST_F(TextLabel, TheTeletypeFadesFourLettersIn)
{
    Place({{"Text", std::string(15, 'a')}, {"Teletype", "0.5"}});
    const Frame frame = Draw();
    // Letters up to index 4 are fully white. The next four lose a fifth of 255 each, 51 a step,
    // and index 9 is still black. The sample points lie in the middle of each letter.
    int letter = 4;
    for (const uint32_t grey : {255, 204, 153, 102, 51, 0})
        EXPECT_TRUE(Resembles(frame.At(104 + 10 * letter++, 108), grey * 0x010101)) << letter;
}

TEST_F(TextLabel, HasAShadowAndAStrikeOutBar)
{
    Set(Screen(), {{"Color", "0xFF0000FF"}});
    // The shadow is shifted by one pixel both ways and is as transparent as the text, so it halves
    // the blue behind it to 0x7F. The text covers much of it, but the right and bottom edges that
    // stay visible are enough for its bounds.
    Place({{"Border", "1"}, {"AnimColor", "0x80FFFFFF"}});
    EXPECT_EQ(Draw().BoundsOf(0x00007F), (TRect{101, 101, 28, 16}));

    // Spaces leave no pixels of their own, so the white found is the bar alone: 12 * 10 = 120
    // pixels wide, centred from 100 + (200 - 120) / 2 = 140.
    hxTextLabel& label = Place({{"Text", std::string(12, ' ')}, {"StrikeOut", "1"}, {"Justification", "0"}});
    EXPECT_EQ(Draw().BoundsOf(kWhite), (TRect{140, 111, 120, 2}));
    Set(label, {{"Justification", "1"}});
    label.m_iStrikeOutChars = 3;
    EXPECT_EQ(Draw().BoundsOf(kWhite), (TRect{100, 111, 30, 2}));
    // More characters than the text has are cut to its 12, which gives the full 120 pixels again.
    label.m_iStrikeOutChars = 99;
    EXPECT_EQ(Draw().BoundsOf(kWhite).width, 120);
}

TEST_F(TextLabel, AnswersTheMouse)
{
    int clicks = 0;
    callbacks.Add("click", [&] { ++clicks; });
    Place({{"Color", "0"},
           {"MouseOverColor", "0xFFFF0000"},
           {"ScaleOnMouseOver", "1"},
           {"FontScale", "5"},
           {"OnClickCallback", "click"}});
    EXPECT_EQ(Draw().BoundsOfDrawing(), TRect{});
    // This point is inside the label's box but beyond its letters, which end at about x = 250 and
    // y = 180. The whole box therefore answers the mouse. At scale 5 the letters are 80 high and
    // grow by a tenth while the mouse is over them.
    MoveMouse(290, 190);
    EXPECT_EQ(Draw().BoundsOf(kRed).height, 80);
    for (int step = 0; step < 60; ++step)
        app.GetWidgetManager().UpdateFrameF(1);
    EXPECT_NEAR(Draw().BoundsOf(kRed).height, 88, 1);

    Click(290, 190, Fw::ClickCode::kRight);
    Click(290, 190);
    EXPECT_EQ(clicks, 1);
}

TEST_F(TextLabel, TakesItsTextsFromTheSheetOfItsLayoutsFolder)
{
    const auto row = [](const std::string& sheet, const std::string& german) {
        return "<Row><Cell><Data>Close</Data></Cell><Cell ss:Index='4'><Data>" + german
               + "</Data></Cell><Cell ss:Index='18'><Data>" + sheet + "</Data></Cell></Row>";
    };
    // Both rows have the same English text. The attic row comes first, so a lookup that ignored
    // the sheet would return "Nah".
    WriteFile("loc.xml", "<Workbook><Worksheet><Table>" + row("attic_layout", "Nah") + row("menu_layout", "Zu")
                             + "</Table></Worksheet></Workbook>");
    Loc.SetWorkbookLayout(Workbook::Layout::Blocks);
    Loc.Load("loc.xml");
    Fw::SetLanguage(2);

    WriteLayout("Screen\\MENU\\options\\Layout.xml",
                R"(<Widget class="TextLabel" name="l"><Text value="Close"/></Widget>)");
    Layouts().LoadLayout("Screen\\MENU\\options\\Layout.xml", false);
    hxWidget& label = *Layouts().FindWidget("l");
    EXPECT_EQ(label.GetPropertyByName("Text"), "Zu");
    // Text set with this flag is kept as it is given, although the sheet has a translation for it.
    label.SetPropertyByName("Text", "Close", hxPropertyFlag::kForceReport);
    EXPECT_EQ(label.GetPropertyByName("Text"), "Close");

    Fw::SetLanguage(Fw::kLanguageEnglish);
    Loc.Reset();
}

} // namespace
