/*
 * Measures and draws text with fonts made from short descriptors, on a canvas of 200 by 60. Draw
 * paints the canvas black, draws from a fixed point and returns the rectangles, while the width
 * and the pixels stay in the fixture for later checks. Most expected numbers follow from one plain
 * block font, to which a test adds commands for kerning, tags, tints or layer order. The language
 * is global and decides both the folder of a font and the drawing routine.
 */
#include "framework/media/fonts/ImageFont.h"

#include "framework/base/Language.h"
#include "framework/base/Strings.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MemoryImage.h"
#include "tests/support/MediaRig.h"

#include <gtest/gtest.h>

#include <limits>

namespace Fw {
namespace {

using Rects = std::vector<TRect>;

// Every character is a white block of 8 by 12 that stands 10 above the base line and advances by 10.
constexpr const char* kBlocks = R"(
    SetDefaultPointSize 24;
    Define Chars ('A' 'V' 0x92 0x3042);
    CreateHorzSpanRectList Cells (0 0 0 12) (8 8 8 8);
    CreateLayer Main;
    LayerSetImage Main blocks;
    LayerSetPointSize Main 24;
    LayerSetAscent Main 10;
    LayerSetImageMap Main Chars Cells;
    LayerSetCharWidths Main Chars (10 10 10 10);
)";

class ImageFontTest : public testing::Test, public Testing::MediaRig {
protected:
    ImageFontTest()
    {
        // Four cells of 8 by 12 fill this picture exactly.
        WriteImage("blocks.png", Testing::PlainImage(32, 12, 0xFFFFFFFF));
        canvas.Create(200, 60);
    }
    // The language outlasts the test, so it is set back for the tests that follow.
    ~ImageFontTest() override { SetLanguage(kLanguageEnglish); }

    ImageFont MakeFont(const std::string& commands = "")
    {
        Write("font.txt", kBlocks + commands);
        return ImageFont(*this, "font.txt");
    }

    // On black, from (20, 30); leaves the width in `drawnWidth`.
    Rects Draw(ImageFont& font, std::string_view text, const Color& color = Color::White)
    {
        Graphics g(&canvas);
        g.FillRect(canvas.GetRect());
        // It starts with one empty rectangle, so a drawing call that fails to clear the list is
        // noticed.
        Rects rects{{}};
        const auto draw = IsWideLanguage() ? &ImageFont::DrawStringExDbcs : &ImageFont::DrawStringEx;
        (font.*draw)(g, 20, 30, text, color, &rects, &drawnWidth);
        // Drawing must leave the colour, the tint switch and the draw mode as they were.
        EXPECT_TRUE(g.m_Color == Color::Black && !g.m_bColorizeImages && g.m_DrawMode == DrawMode::Normal);
        return rects;
    }

    void ExpectPixel(int x, int y, const Color& wanted)
    {
        const Color actual = Color::FromArgb(canvas.GetBits()[y * canvas.m_iWidth + x]);
        for (const auto channel : {&Color::red, &Color::green, &Color::blue})
            EXPECT_NEAR(actual.*channel, wanted.*channel, 4) << "at " << x << ',' << y;
    }

    int CountLitPixels()
    {
        const std::span pixels(canvas.GetBits(), canvas.GetPixelCount());
        // The low byte is blue, so a white pixel counts and a black one does not.
        return int(std::count_if(pixels.begin(), pixels.end(), [](uint32_t pixel) { return (pixel & 0xFF) > 200; }));
    }

    MemoryImage canvas;
    int drawnWidth = -1;
};

TEST_F(ImageFontTest, NamesInTheFontFolderFollowTheLanguage)
{
    Write("fonts/LANG12/big.txt", "Define Name finnish");
    Write("data/fonts/big.txt", "Define Name (1 'other')");
    // In English there is no fonts/big.txt, so nothing loads. With language 12 the same name leads
    // into LANG12.
    EXPECT_FALSE(ImageFont(*this, "Fonts\\Big.txt").IsLoaded());

    SetLanguage(12);
    EXPECT_EQ(ImageFont(*this, "Fonts\\Big.txt").GetDefine("NAME"), "finnish");
    EXPECT_EQ(ImageFont(*this, "Data\\Fonts\\Big.txt").GetDefine("name"), "(1, other)");
    EXPECT_TRUE(popups.empty());
}

TEST_F(ImageFontTest, AFontThatFailedToLoadMeasuresAndDrawsNothing)
{
    ImageFont font = MakeFont("Mistake");
    EXPECT_EQ(font.StringWidth("AV") + font.GetHeight() + font.GetAscent(), 0);
    EXPECT_EQ(Draw(font, "AV"), Rects{});
    EXPECT_EQ(drawnWidth, 0);
}

TEST_F(ImageFontTest, PlacesCharactersWithKerningSpacingAndOffsets)
{
    ImageFont font = MakeFont(R"(
        SetCharMap ('a') ('A');
        LayerSetSpacing Main 2;
        LayerSetKerningPairs Main ('AV') (-6);
        LayerSetOffset Main (4 2);
        LayerSetCharOffsets Main ('A') ((2 -4)))");

    EXPECT_EQ(font.CharWidth('\x92'), 10);
    // The second argument is the character before: 10 wide, -6 for the pair AV and 2 of spacing
    // give 6. The lower-case letter is mapped before the pair is looked up.
    EXPECT_EQ(font.CharWidthKern('V', 'a'), 6);
    // The parts are 10, 6 and 10 + 2, together 28. In the drawing below, V stands at 20 + 4 + 10 -
    // 6 + 2 = 30, and the last A at 20 + 4 + 16 + 2 + 2 = 44. Its y is 30 - 10 + 2 - 4 = 18.
    EXPECT_EQ(font.StringWidth("aVA"), 28);
    // The first character does without its own x offset.
    EXPECT_EQ(Draw(font, "aVA"), (Rects{{24, 18, 8, 12}, {30, 22, 8, 12}, {44, 18, 8, 12}}));
    EXPECT_EQ(drawnWidth, 28);

    // The layer's x offset is not scaled.
    font.SetScale(2);
    // The x values start at 20 + 4 = 24 and then advance by doubled steps: V stands at 24 + 2 * 6
    // = 36.
    EXPECT_EQ(Draw(font, "aVA"), (Rects{{24, 6, 16, 24}, {36, 14, 16, 24}, {64, 6, 16, 24}}));
    EXPECT_EQ(font.StringWidth("aVA"), 56);
}

TEST_F(ImageFontTest, MeasuringAndDrawingAgreeAtEverySize)
{
    ImageFont font = MakeFont();
    // The factor is the point size divided by the layer's 24, times the scale: 12 / 24 * 4 = 2.
    const std::tuple<int, double, double> cases[] = {
        {24, 1, 1}, {12, 1, 0.5}, {36, 1, 1.5}, {24, 1.5, 1.5}, {12, 4, 2}};
    for (const auto& [pointSize, scale, factor] : cases) {
        font.SetPointSize(pointSize);
        font.SetScale(scale);
        Draw(font, "AV\x92");
        EXPECT_EQ(drawnWidth, 30 * factor);
        EXPECT_EQ(font.StringWidth("AV\x92"), drawnWidth);
        EXPECT_EQ(font.GetAscent(), 10 * factor);
        EXPECT_EQ(font.GetHeight(), 12 * factor);
        EXPECT_EQ(CountLitPixels(), 3 * 8 * 12 * factor * factor) << pointSize << ' ' << scale;
    }
    // The small excess is dropped, and the scale reads back as exactly 4.
    font.SetScale(4.0009);
    EXPECT_EQ(font.GetScale(), 4);
}

TEST_F(ImageFontTest, AnImpossibleScaleDrawsNothingAndDoesNoLastingHarm)
{
    using Limits = std::numeric_limits<double>;
    ImageFont font = MakeFont();
    for (const double scale : {-1.0, 0.0, 1e4, 1e300, Limits::infinity(), Limits::quiet_NaN()}) {
        font.SetScale(scale);
        // Rectangles may still be returned for such a scale, but they must be empty.
        for (const TRect& rect : Draw(font, "AV"))
            EXPECT_TRUE(rect.IsEmpty()) << scale;
        EXPECT_EQ(CountLitPixels(), 0) << scale;
    }
    font.SetScale(1);
    EXPECT_EQ(font.StringWidth("AV"), 20);
}

TEST_F(ImageFontTest, PointSizeAndTagsChooseTheLayersAndTheirMetricsCombine)
{
    ImageFont font = MakeFont(R"(
        LayerSetAscentPadding Main 3; LayerSetLineSpacingOffset Main -2; LayerExcludeTags Main ('hollow');
        CreateLayer Wide; LayerSetCharWidths Wide ('A') (50); LayerPointRange Wide 24 30; LayerRequireTags Wide ('Bold');
        LayerSetHeight Wide 40; LayerSetAscentPadding Wide 5; LayerSetLineSpacingOffset Wide -1)");
    EXPECT_EQ(font.CharWidth('A'), 10);
    // The height of 12 and the offset of -2 give 10. Wide does not count yet, as its tag is not
    // set.
    EXPECT_EQ(font.GetLineSpacing(), 10);

    EXPECT_TRUE(font.AddTag("bold"));
    EXPECT_FALSE(font.AddTag("BOLD"));
    EXPECT_EQ(font.GetHeight(), 12) << "until the layers are prepared";
    // Asking for a width prepares the layers, after which the metrics take Wide into account.
    EXPECT_EQ(font.CharWidth('A'), 50);
    // The ascent is the larger of 10 and 0, the padding the smaller of 3 and 5, and the line
    // spacing the larger of 12 - 2 and 40 - 1.
    EXPECT_EQ(std::tuple(font.GetAscent(), font.GetAscentPadding(), font.GetLineSpacing()), std::tuple(10, 3, 39));

    // This shuts Main out, so the widths below come from Wide alone. Its range includes both ends,
    // 24 and 30.
    font.AddTag("Hollow");
    for (const auto& [pointSize, width] : {std::pair(23, 0), {24, 50}, {30, 50}, {31, 0}}) {
        font.SetPointSize(pointSize);
        EXPECT_EQ(font.CharWidth('A'), width) << pointSize;
    }
    EXPECT_TRUE(font.RemoveTag("hollow"));
    EXPECT_FALSE(font.RemoveTag("hollow"));
    // The size is still 31, where Wide does not apply; Main gives 10 * 31 / 24 = 12.9, cut to 12.
    EXPECT_EQ(font.CharWidth('A'), 12);
}

TEST_F(ImageFontTest, LayersTintAndClampTheColourAndMayAdd)
{
    ImageFont font = MakeFont("LayerSetColorMult Main (1 0.5 1 1); LayerSetColorAdd Main (0.5 0 -1 0)");
    // Red is 200 + 127, clamped to 255. Green is halved to about 49, and blue is 50 - 255, clamped
    // to 0.
    Draw(font, "A", {200, 100, 50});
    ExpectPixel(22, 25, {255, 49, 0});

    // In draw mode 1 the copy is added to the block below it: 100 + 100 = 200 and 50 + 50 = 100.
    font = MakeFont("CreateLayerFrom Glow Main; LayerSetDrawMode Glow 1");
    Draw(font, "A", {100, 50, 0});
    ExpectPixel(22, 25, {200, 100, 0});
}

TEST_F(ImageFontTest, ALowerOrderLiesUnderTheWholeString)
{
    // Each shadow falls on the character before it.
    const std::string shadow = "CreateLayerFrom Shadow Main; LayerSetOffset Shadow (-10 0);"
                               "LayerSetColorMult Shadow 0xFF0000; LayerSetBaseOrder Shadow -1000;";
    // The shadow of V falls at 30 - 10 = 20, right where A stands. Its lower order puts it beneath
    // A although V comes later in the text.
    ImageFont font = MakeFont(shadow);
    Draw(font, "AV");
    ExpectPixel(12, 25, {255, 0, 0});
    ExpectPixel(22, 25, Color::White);

    // The orders add up: -1000 + 1001 = 1 lies above Main's 0, so V's shadow now covers the A.
    font = MakeFont(shadow + "LayerSetCharOrders Shadow ('V') (1001)");
    Draw(font, "AV");
    ExpectPixel(22, 25, {255, 0, 0});
}

TEST_F(ImageFontTest, OneCallDrawsAtMost4096Pictures)
{
    ImageFont font = MakeFont("CreateLayerFrom Second Main");
    // Two layers make 6000 pictures of the 3000 characters. The limit is reached after 2048
    // characters, which is why the width is 2048 * 10 = 20480.
    EXPECT_EQ(Draw(font, std::string(3000, 'A')).size(), 4096U);
    EXPECT_EQ(drawnWidth, 20480);
    // The limit holds for one call, so the next one draws in full again.
    EXPECT_EQ(Draw(font, "A").size(), 2U);
}

TEST_F(ImageFontTest, JapaneseIsDrawnIn16BitCharactersWithoutKerning)
{
    SetLanguage(kLanguageJapanese);
    ImageFont font =
        MakeFont("LayerSetSpacing Main 5; LayerSetOffset Main (1 0); LayerSetCharOffsets Main ('A') ((2 0))");
    const std::string text = "A\u3042V";

    // The spacing of 5 is left out here, so three characters give 3 * 10.
    EXPECT_EQ(font.StringWidth(text), 30);
    // Unlike in the narrow case, the first character keeps its own x offset: 20 + 1 + 2 = 23.
    EXPECT_EQ(Draw(font, text), (Rects{{23, 20, 8, 12}, {31, 20, 8, 12}, {41, 20, 8, 12}}));
    font.SetScale(2);
    // The layer's x offset is scaled here as well: 20 + 2 * (1 + 2) = 26.
    EXPECT_EQ(Draw(font, text), (Rects{{26, 10, 16, 24}, {42, 10, 16, 24}, {62, 10, 16, 24}}));
    EXPECT_EQ(CountLitPixels(), 3 * 16 * 24);

    // Its page is missing, and its low byte is 'A'.
    EXPECT_EQ(font.StringWidth("\u4E41"), 20);
    // The width above is that of 'A', 10 at scale 2, but no picture is drawn for the character.
    EXPECT_EQ(Draw(font, "\u4E41"), Rects{});
}

TEST_F(ImageFontTest, TheLastOfThousandsOfCharactersIsScaledLikeTheFirst)
{
    // Their strip is wider than 16 bits can count.
    SetLanguage(kLanguageJapanese);
    std::string commands;
    // These are 4609 characters, and at scale 2 their pictures are 16 wide: 4609 * 16 = 73,744,
    // past 65,535.
    for (int code = 0x4E00; code <= 0x6000; ++code)
        commands +=
            StrFormat("LayerSetCharWidths Main (0x%X) (10); LayerSetImageMap Main (0x%X) ((0 0 8 12));", code, code);
    ImageFont font = MakeFont(commands);
    font.SetScale(2);

    Draw(font, "\u4E00\u6000");
    EXPECT_EQ(CountLitPixels(), 2 * 16 * 24);
}

TEST_F(ImageFontTest, ADuplicateOutlivesItsSourceAndGoesItsOwnWay)
{
    std::unique_ptr<Font> copy;
    {
        ImageFont font = MakeFont();
        font.SetScale(2);
        // The layers are prepared at scale 2 before copying, so the duplicate starts with scaled
        // pictures whose source is about to change and then go away.
        font.EnsureLayersPrepared();
        copy = font.Duplicate();
        font.SetScale(3);
        EXPECT_EQ(font.CharWidth('A'), 30);
    }
    Graphics g(&canvas);
    copy->DrawString(g, 0, 20, "A", Color::White, {});
    // One block of 8 by 12 at scale 2: the later scale of 3 did not reach the copy.
    EXPECT_EQ(CountLitPixels(), 16 * 24);
}

} // namespace
} // namespace Fw
