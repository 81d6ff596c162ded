/*
 * Pins the exact pixels that the software drawing routines write into memory images: fills, lines,
 * blits, coverage spans, rotation, stretching and triangles. Most tests paint a tiny destination
 * and compare it word by word, or as a sketch where only the shape matters. Expected values
 * include the rounding of each routine, so a channel that is one lower than the ideal result is
 * intended, and routines that do similar work need not agree to the last bit.
 */
#include "framework/graphics/Matrix3.h"
#include "framework/graphics/swtri/Rasterizer.h"
#include "tests/framework/graphics/TestImage.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace Fw;
using namespace Testing;
using enum DrawMode;

namespace {

TEST(MemoryImageDrawing, FillsComposeWithThePixelsOwnAlphaInEitherMode)
{
    for (const DrawMode mode : {Normal, Additive}) {
        TestImage image(4, {0, kWhite, 0x800000FF, 1});
        image.FillRect({0, 0, 3, 1}, {255, 0, 0, 128}, mode);
        // Over 0x800000FF the alpha becomes 128 + 127 * 128 / 255 = 191, or 0xBF. Red then weighs
        // 256 * 128 / 191, about 170 of 256, giving 0xA9, and blue keeps the other 86, giving
        // 0x55. The fourth pixel lies outside the fill.
        EXPECT_EQ(image.Pixels(), (Words{0x80FE0000, 0xFFFF7F7F, 0xBFA90055, 1}));
        image.FillRect({1, 0, 1, 1}, {1, 2, 3}, mode);
        // A fill with alpha 0 must leave both a translucent pixel and the nearly empty one beside
        // it as they were.
        image.FillRect({2, 0, 2, 1}, {9, 9, 9, 0}, mode);
        image.ClearRect({0, 0, 1, 1});
        EXPECT_EQ(image.Pixels(), (Words{0, 0xFF010203, 0xBFA90055, 1}));
    }
}

TEST(MemoryImageDrawing, LinesStepFromTheirLowerEnd)
{
    const auto draw = [](double x1, double y1, double x2, double y2, DrawMode mode = Normal) {
        TestImage image(5, 3, kBlack);
        image.DrawLine(x1, y1, x2, y2, Color::White, mode);
        return image.Sketch();
    };
    EXPECT_EQ(draw(2, 2, 0, 0), (Rows{"#....", ".#...", "..#.."}));
    // Ties go to the larger coordinate: at x = 1 the ideal y is 1.5 and row 2 is painted, at x = 3
    // it is 0.5 and row 1 is painted.
    EXPECT_EQ(draw(4, 0, 0, 2), (Rows{"....#", "..##.", "##..."}));
    EXPECT_EQ(draw(1, 0, 0, 2), (Rows{".#...", ".#...", "#...."}));
    EXPECT_EQ(draw(4, 2, 1, 2), (Rows{".....", ".....", ".####"}));
    EXPECT_EQ(draw(0, 0.5, 4, 1.5), (Rows{"##...", "..###", "....."}));
    // The two modes step differently: at x = 2 Normal has already moved to row 1, while Additive
    // is still in row 0.
    EXPECT_EQ(draw(0, 0.5, 4, 1.5, Additive), (Rows{"###..", "...##", "....."}));
    // A mode that is neither Normal nor Additive draws nothing.
    EXPECT_EQ(draw(0, 0, 2, 2, DrawMode(2)), Rows(3, "....."));
}

TEST(MemoryImageDrawing, LinesAreOpaqueWhateverTheirAlpha)
{
    const auto draw = [](Color color, DrawMode mode) {
        TestImage image(2, 2, 0x00F04000);
        image.DrawLine(0, 0, 1, 1, color, mode);
        return image.At(1, 1);
    };
    EXPECT_EQ(draw({255, 100, 0}, Normal), 0xFFFE6400);
    // Half of each colour is mixed, (255 + 240) / 2 = 0xF7 and (100 + 64) / 2 = 0x52, and the
    // result is opaque although the pixel below had alpha 0.
    EXPECT_EQ(draw({255, 100, 0, 128}, Normal), 0xFFF75200);
    // Red clamps at 255, and green is 64 + 100 * 128 / 256 = 114, or 0x72.
    EXPECT_EQ(draw({255, 100, 0, 128}, Additive), 0xFFFF7200);
}

TEST(MemoryImageDrawing, AntialiasedLinesShareTheirCoverageAndStayInside)
{
    const auto alphas = [](int width, int height, double x1, double y1, double x2, double y2, int alpha = 255) {
        TestImage image(width, height, 0);
        image.DrawLineAA(x1, y1, x2, y2, {255, 255, 255, alpha}, Normal);
        Words pixels = image.Pixels();
        for (uint32_t& pixel : pixels)
            pixel >>= 24;
        // The word just past the last pixel must still hold the guard value, which shows that no
        // pixel was written there.
        EXPECT_EQ(image.GetBits()[pixels.size()], MemoryImage::kGuardWord);
        return pixels;
    };
    // In columns 1 to 3 the two rows divide the full alpha between them: 191 + 64, 127 + 128 and
    // 63 + 192 each make 255.
    EXPECT_EQ(alphas(5, 2, 0, 0, 4, 1), (Words{255, 191, 127, 63, 0, 0, 64, 128, 192, 63}));
    EXPECT_EQ(alphas(2, 3, 0, 2, 1, 0, 127), (Words{0, 127, 64, 63, 63, 0}));
    EXPECT_EQ(alphas(1, 1, 0.25, 0.25, 0.5, 0.5), Words{239});
    EXPECT_EQ(alphas(4, 1, 0.9, 0.6, 3, 0.99).size(), 4u); // the fraction carries this one below the image
}

TEST(MemoryImageDrawing, EachKindOfBlitHasItsOwnRounding)
{
    const struct {
        uint32_t under;
        uint32_t over;
        Color color;
        DrawMode mode;
        uint32_t expected;
    } cases[] = {
        {0xFF112233, 0xFFC96533, Color::White, Normal, 0xFFC96533},
        {0xFF112233, 0x00C96533, Color::White, Normal, 0xFF112233},
        {0xFF112333, 0x80C96533, Color::White, Normal, 0xFF6D4432},
        {0x00112233, 0xFFC96533, Color::White, Normal, 0xFFC86432},
        {0x80112333, 0x80C96533, Color::White, Normal, 0xBF8B4E32},
        {0x80112333, 0x80C96533, {99, 99, 99, 200}, Normal, 0xB1322520},
        {0x80112333, 0x80C96533, {99, 99, 100, 200}, Normal, 0xB1332521},
        {0x00112233, 0x01C96533, {99, 99, 100, 200}, Normal, 0x00112233},
        {0x80808080, 0xFFFF4000, Color::White, Additive, 0x80FFC080},
        {0x80808080, 0x00FF4000, Color::White, Additive, 0x80FFC080},
        {0x80101010, 0x80FF4000, Color::White, Additive, 0x808F3010},
        {0x80101010, 0xFFFF4000, {255, 128, 0, 128}, Additive, 0x808F2010},
        {0x80101010, 0x80FF4000, {255, 128, 0, 128}, Additive, 0x804F1810},
    };
    // The loop variable has to be a reference, since the failure message subtracts the array's
    // address from it to get the case number.
    for (const auto& blit : cases) {
        for (const bool palettised : {false, true}) {
            TestImage dest(2, 1, blit.under);
            // Only the last of the four pixels is the one under test. Reading from a wrong source
            // position would bring in black instead.
            TestImage source(2, {kBlack, kBlack, kBlack, blit.over});
            if (palettised)
                source.Palletize();
            dest.DrawImage(source, 1, 0, {1, 1, 1, 1}, blit.color, blit.mode);
            EXPECT_EQ(dest.Pixels(), (Words{blit.under, blit.expected})) << "case " << &blit - cases;
        }
    }
}

TEST(MemoryImageDrawing, RunsAreCutToTheSourceRectangle)
{
    TestImage dest(6, 1, kBlack);
    TestImage source(7, {kWhite, kWhite, kWhite, 0, 0x80FFFFFF, 0x40FFFFFF, 0x40FFFFFF});
    // Columns 1 to 5 are taken, so the white run is entered at its second pixel, and the
    // translucent run of columns 4 to 6 must end one pixel early. The last destination pixel stays
    // black.
    dest.DrawImage(source, 0, 0, {1, 0, 5, 1}, Color::White, Normal);
    EXPECT_EQ(dest.Pixels(), (Words{kWhite, kWhite, kBlack, 0xFF7F7F7F, 0xFF3F3F3F, kBlack}));
}

TEST(MemoryImageDrawing, ABlitThatDrawsNothingLeavesTheDestinationUnmarked)
{
    TestImage dest(1, 1, kBlack);
    TestImage source(1, 1, kWhite);
    Image blank;
    const int changes = dest.m_iChangeCount;
    dest.DrawImage(source, 0, 0, source.GetRect(), Color::White, DrawMode(2));
    dest.DrawImage(blank, 0, 0, source.GetRect(), Color::White, Normal);
    // The same stretch with a red tint instead of white paints nothing.
    dest.DrawImageStretched(source, dest.GetRect(), source.GetRect(), dest.GetRect(), {255, 0, 0}, Normal, true);
    EXPECT_EQ(dest.m_iChangeCount, changes);
    // Being used as a source sets the drawn flag even when no pixel results.
    EXPECT_TRUE(source.m_bDrawn && blank.m_bDrawn);
}

TEST(MemoryImageDrawing, SpansAreWeightedByTheirCoverage)
{
    TestImage image(4, 3, kBlack);
    const uint8_t coverage[] = {0, 0, 255, 255, 0, 127};
    Span spans[] = {{1, 0, 4}, {2, 1, 3}}; // the map has no byte for the first pixel, nor for the second span
    // The map starts at x = 1 and is 3 wide, so row 1 reads the bytes 255, 0 and 127 for x = 1 to
    // 3. White becomes 255 * 255 / 256 = 0xFE and 255 * 127 / 256 = 0x7E.
    image.FillSpansWithCoverage(spans, Color::White, Normal, {coverage, {1, 0, 3, 2}});
    EXPECT_EQ(image.Pixels(), (Words{kBlack, kBlack, kBlack, kBlack, kBlack, 0xFFFEFEFE, kBlack, 0xFF7E7E7E, kBlack,
                                     kBlack, kBlack, kBlack}));
}

TEST(MemoryImageRotation, LeavesOutTheOuterColumnsAndTheLastRow)
{
    TestImage source(5, 3, kWhite);
    TestImage dest(6, 4, kBlack);
    // The source would cover columns 1 to 5 and rows 1 to 3, but columns 2 to 4 of rows 1 and 2
    // are painted.
    dest.DrawImageF(source, 1, 1, source.GetRect(), dest.GetRect(), Color::White, Normal);
    EXPECT_EQ(dest.Sketch(), (Rows{"......", "..###.", "..###.", "......"}));
}

TEST(MemoryImageRotation, TurnsCounterClockwiseAboutTheCentre)
{
    // The pivot lands at (30 + 5, 30 + 10) = (35, 40). A quarter turn makes the 10 by 20 box 20
    // wide and 10 high, so its left edge is 35 - 10 = 25.
    const auto box =
        MemoryImage::DrawImageRotatedHelper({0, 0, 99, 99}, {0, 0, 10, 20}, 30, 30, 5, 10, std::numbers::pi / 2);
    ASSERT_TRUE(box);
    EXPECT_NEAR(box->x, 25, 1e-4);
    EXPECT_NEAR(box->width, 20, 1e-4);
    EXPECT_NEAR(box->height, 10, 1e-4);

    TestImage source(9, 9, 0);
    source.FillRect({6, 4, 1, 1}, Color::White, Normal);
    source.Palletize();
    TestImage dest(9, 9, kBlack);
    dest.DrawImageRotated(source, 0, 0, source.GetRect(), dest.GetRect(), Color::White, Normal, std::numbers::pi / 2, 4,
                          4);
    Rows expected(9, ".........");
    // The marked pixel was two to the right of the pivot (4, 4) and ends up two above it.
    expected[2][4] = '#';
    EXPECT_EQ(dest.Sketch(), expected);
}

TEST(MemoryImageRotation, BlendsTintsAndAdds)
{
    const auto draw = [](uint32_t under, uint32_t over, Color color, DrawMode mode) {
        TestImage source(4, 4, over);
        TestImage dest(4, 4, under);
        dest.DrawImageF(source, 0, 0, source.GetRect(), dest.GetRect(), color, mode);
        // An inner pixel is read because the outer columns and the last row are not painted.
        return dest.At(1, 1);
    };
    EXPECT_EQ(draw(0, kWhite, Color::White, Normal), 0xFFFDFDFD);
    EXPECT_EQ(draw(0x800000FF, 0x80FF0000, Color::White, Normal), 0xBFA80055);
    EXPECT_EQ(draw(0, kWhite, {255, 127, 0, 128}, Normal), 0x7EFF7F00u);
    EXPECT_EQ(draw(0, 0x20FFFFFF, {255, 255, 255, 1}, Normal), 0u);
    // The destination keeps alpha 0x10, red clamps, and the others gain 0x7E: 0x10 + 0x7E = 0x8E.
    EXPECT_EQ(draw(0x10F01000, 0x80FFFFFF, Color::White, Additive), 0x10FF8E7Eu);
}

TEST(MemoryImageStretch, ClippingCutsTheSourceInProportion)
{
    const TRect src{0, 0, 50, 50};
    // The second rectangle clips and the third is the destination. What remains of 100 by 100 is
    // 90 by 80 from x = 10, and at half scale that is 45 by 40 from x = 5 in the source.
    const auto plain = MemoryImage::BltClipF(src, {10, 0, 100, 80}, {0, 0, 100, 100});
    EXPECT_EQ(plain.value().dest, (TRect{10, 0, 90, 80}));
    EXPECT_EQ(plain.value().src, (TRectD{5, 0, 45, 40}));
    // Mirrored, the 20 cut from the right of the destination come off the left of the source, so
    // its x is 20 / 2 = 10.
    EXPECT_EQ(MemoryImage::BltMirrorClipF(src, {10, 0, 70, 100}, {0, 0, 100, 100}).value().src,
              (TRectD{10, 0, 35, 50}));
    // Here rounding leaves a sliver of the source for a destination of no width.
    EXPECT_FALSE(MemoryImage::BltClipF({0, 0, 1, 1}, {49, 0, 9, 9}, {0, 0, 49, 1}));
    EXPECT_FALSE(MemoryImage::BltMirrorClipF(src, {0, 0, 99, 99}, {50, 0, -10, 10}));
}

// Draws the whole source into the rectangle, clipped to a black destination, and returns just the
// blue channel so that one number describes a pixel.
Words Stretch(TestImage&& source, const TRect& to, int width, int height, bool fast)
{
    TestImage dest(width, height, kBlack);
    dest.DrawImageStretched(source, to, source.GetRect(), dest.GetRect(), Color::White, Normal, fast);
    Words blues = dest.Pixels();
    for (uint32_t& pixel : blues)
        pixel &= 0xFF;
    return blues;
}

TEST(MemoryImageStretch, FastRepeatsTheNearestPixel)
{
    // Doubled in size and shifted up by one, source row 0 shows once and row 1 twice. The pixel
    // with alpha 0 leaves black, and 0x11 * 255 / 256 gives 0x10.
    EXPECT_EQ(Stretch({2, {0xFF000011, 0xFF000021, 0xFF000031, 0x00000041}}, {0, -1, 4, 4}, 4, 3, true),
              (Words{0x10, 0x10, 0x20, 0x20, 0x30, 0x30, 0, 0, 0x30, 0x30, 0, 0}));
}

TEST(MemoryImageStretch, FilteredInterpolatesWhenItEnlargesAndAveragesWhenItShrinks)
{
    const Words two{0xFF000000, 0xFF0000C8};
    // The outer pixels sit on the ends of the source and the middle one halfway between them.
    EXPECT_EQ(Stretch({2, two}, {0, 0, 3, 1}, 3, 1, false), (Words{0, 99, 199}));
    EXPECT_EQ(Stretch({1, two}, {0, 0, 1, 3}, 1, 3, false), (Words{0, 99, 199}));

    const Words three{0xFF0000F0, 0xFF000078, 0xFF000000};
    // Each result averages one and a half pixels: (240 + 120 / 2) / 1.5 = 200 and (120 / 2) / 1.5
    // = 40, before rounding losses that differ between the two directions.
    EXPECT_EQ(Stretch({3, three}, {0, 0, 2, 1}, 2, 1, false), (Words{199, 38}));
    EXPECT_EQ(Stretch({1, three}, {0, 0, 1, 2}, 1, 2, false), (Words{197, 38}));
}

TEST(MemoryImageStretch, FilteredCopesWithOnePixelAndWithLessThanOne)
{
    // After clipping, an eighth of the only source pixel is left in each direction, with no
    // neighbour to interpolate towards.
    EXPECT_EQ(Stretch({1, 1, 0xFF0000C8}, {0, 0, 8, 8}, 1, 1, false), Words{199});
    EXPECT_EQ(Stretch({1, 1, 0xFF0000C8}, {-5, -5, 8, 8}, 3, 1, false), Words(3, 199));
}

TEST(MemoryImageTriangles, AMatrixMapsTheSourceAboutItsCentre)
{
    InitTriangleFillTable();
    TestImage source(3, {kWhite, kWhite, 0, kWhite, 0, 0});
    Matrix3 matrix;
    matrix.Scale(-2, 1);
    TestImage dest(7, 4, kBlack);
    // The 2 by 2 part becomes 4 by 2 around (3, 2), covering columns 1 to 4. The negative scale
    // mirrors it, so the single white pixel of its second row appears on the right, in columns 3
    // and 4.
    dest.DrawImageMatrix(source, 3, 2, matrix, dest.GetRect(), Color::White, Normal, {0, 0, 2, 2}, false);
    EXPECT_EQ(dest.Sketch(), (Rows{".......", ".####..", "...##..", "......."}));
}

TEST(MemoryImageTriangles, OnlyADestinationForcedOpaqueIgnoresItsAlpha)
{
    InitTriangleFillTable();
    Image noTexture;
    const uint32_t color = 0x80C86432;
    // The second triangle would cover the whole destination, but its vertices are given no colour
    // and it leaves no mark.
    const TexTriangle triangles[] = {{{{0, 0, 0, 0, color}, {2, 0, 0, 0, color}, {0, 2, 0, 0, color}}},
                                     {{{0, 0}, {9, 0}, {0, 9}}}};
    for (const bool forced : {false, true}) {
        TestImage dest(4, 4, 0);
        if (forced)
            dest.SetImageMode(false, false);
        dest.DrawTrianglesTex(noTexture, triangles, dest.GetRect(), Color::White, Normal, 1, 0, false);
        EXPECT_EQ(dest.Sketch(0), (Rows{".##.", ".#..", "....", "...."}));
        // Forced opaque, the colour is halved over black, 0xC8 becoming 0x64. Otherwise it stays
        // whole and its alpha is stored with it.
        EXPECT_EQ(dest.At(1, 0), forced ? 0xFF643219 : 0x7FC86432);
    }
}

} // namespace
