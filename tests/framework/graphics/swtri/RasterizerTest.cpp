/*
 * Tests the software rasterizer at three depths: strips drawn through RasterizePolygon onto a
 * small canvas, triangles handed straight to the clipper, and single fillers called through their
 * table on one pixel. The table is global and must be filled before anything can be drawn, which
 * the fixture does for each of its tests. Expected pixels are exact, including what is lost to
 * rounding, so a change in the arithmetic shows up even if the picture looks the same.
 */
#include "framework/graphics/swtri/Rasterizer.h"

#include "framework/graphics/swtri/TriFill.h"
#include "framework/graphics/swtri/TriangleClipper.h"
#include "tests/framework/graphics/TestImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

using namespace Fw;
using namespace Testing;

namespace {

// A small black 32-bit destination. It lies on the heap, where the sanitizer sees a stray write.
struct Canvas {
    // The pixels start as 0, with an alpha of 0 too. Sketch() can therefore tell an opaque black
    // pixel that was drawn from one that was never touched.
    Canvas(int width, int height)
        : clip{0, 0, width, height}
        , pixels(size_t(width) * height)
    {
    }

    // Returns the canvas so that a test can draw and read in one expression. Without a texture the
    // last argument turns on shading by the vertex colours. The pitch is in bytes, hence four for
    // each pixel.
    Canvas& Draw(std::vector<TexVertex> strip, MemoryImage* texture = nullptr, bool linearBlend = false)
    {
        RasterizePolygon(clip, Color::White, strip, texture, {pixels.data(), clip.width * 4, RasterFormat::Rgb888},
                         linearBlend, !texture);
        return *this;
    }

    uint32_t At(int x, int y) const { return pixels[y * clip.width + x]; }
    Rows Sketch() const { return Testing::Sketch(pixels, clip.width, 0); }

    TRect clip;
    Words pixels;
};

TexVertex Plain(float x, float y, uint32_t color = kWhite)
{
    return {x, y, 0, 0, color};
}

// Fills the table anew for each test, since the test of the table itself empties it and may run
// earlier.
struct RasterizerTest : testing::Test {
    RasterizerTest() { InitTriangleFillTable(); }
};

TEST(TriFillTable, IsEmptyUntilInitialisedAndThenHoldsSeventyFillers)
{
    // Drawing with an emptied table must leave the canvas alone rather than call through a missing
    // entry.
    TriFillTable = {};
    EXPECT_EQ(Canvas(4, 4).Draw({Plain(0, 0), Plain(3, 0), Plain(0, 3)}).pixels, Words(16));

    InitTriangleFillTable();
    // Seventy fillers and TriFillNone make 71 different entries.
    EXPECT_EQ(std::set(TriFillTable.begin(), TriFillTable.end()).size(), 71u);
    EXPECT_EQ(std::ranges::count(TriFillTable, &TriFillNone), 32);
    // Without T (16), the flags A (8) and L (1) change nothing: 13 is A, G and L, and holds the
    // filler of 4, which is G alone. Likewise 79 falls back to 70. Entries 48 and 49 repeat those
    // 32 places before them.
    for (const auto& [alias, entry] :
         {std::pair{48, 16}, {49, 17}, {5, 4}, {12, 4}, {13, 4}, {71, 70}, {78, 70}, {79, 70}})
        EXPECT_EQ(TriFillTable[alias], TriFillTable[entry]) << alias;
}

TEST_F(RasterizerTest, FillsTopAndLeftEdgesInAnyVertexOrder)
{
    std::vector triangle{Plain(2, 1), Plain(4, 9), Plain(10, 3)};
    // A span starts at the first whole x on or after its left edge and stops before its right one.
    // In row 2 the edges lie at 2.25 and 6, which fills columns 3 to 5. In row 3 they lie at 2.5
    // and 10, which fills 3 to 9.
    const Rows expected{"...........", "...........", "...###.....", "...#######.", "...######..",
                        "...#####...", "....###....", "....##.....", "....#......", "..........."};
    // The corners start in ascending order of x, so the loop passes through all six orders before
    // the permutation wraps round and reports false.
    do
        EXPECT_EQ(Canvas(11, 10).Draw(triangle).Sketch(), expected);
    while (std::ranges::next_permutation(triangle, {}, &TexVertex::x).found);

    // Only a quarter of a pixel high, yet it crosses y = 1, where its edges lie at exactly 3 and
    // 10. Column 3 is filled and column 10 is not.
    EXPECT_EQ(Canvas(11, 3).Draw({Plain(2, 0.875f), Plain(10, 1), Plain(4, 1.125f)}).Sketch()[1], "...#######.");
    // This one lies wholly between rows 1 and 2, so it touches no row. The next has its corners on
    // one line, and the last has too few of them.
    EXPECT_EQ(Canvas(11, 3).Draw({Plain(2, 1.1f), Plain(10, 1.5f), Plain(4, 1.9f)}).pixels, Words(33));
    EXPECT_EQ(Canvas(17, 9).Draw({Plain(0, 0), Plain(8, 4), Plain(16, 8)}).pixels, Words(17 * 9));
    EXPECT_EQ(Canvas(3, 3).Draw({Plain(0, 0), Plain(2, 2)}).pixels, Words(9));
}

TEST_F(RasterizerTest, AClippedStripFillsNoPixelTwiceAndSparesTheLastColumnAndRow)
{
    // Half-transparent white shows double work: one pass over 0 gives 7F, and a second pass along
    // a shared edge would make the pixel lighter.
    TestImage glass(1, 1, 0x80FFFFFF);
    Canvas canvas(9, 7);
    // Every corner lies outside the canvas, so all the edges it shows come from clipping or are
    // shared by neighbouring triangles.
    canvas.Draw({{-7.3f, -2}, {-4, 12.1f}, {5.2f, -9}, {6.1f, 15}, {19, -3.3f}, {16, 11}}, &glass);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(canvas.At(x, y), x < 8 && y < 6 ? 0xFF7F7F7F : 0) << x << ", " << y;
    }
}

TEST_F(RasterizerTest, ColoursAndTexelsAreInterpolatedFromEitherSide)
{
    Canvas shaded(9, 9);
    // Red climbs by 128 over eight columns, 16 for each, and green by 64 over eight rows, 8 for
    // each.
    shaded.Draw({Plain(0, 0, kBlack), Plain(8, 0, 0xFF800000), Plain(0, 8, 0xFF004000), Plain(8, 8, 0xFF804000)});
    Words texels(64);
    // Only the 8 by 8 pixels that were filled are taken; column 8 and row 8 of the canvas stay
    // empty.
    for (uint32_t i = 0; i < 64; ++i)
        texels[i] = shaded.At(i % 8, i / 8);
    TestImage texture(8, texels);
    Canvas turned(9, 9);
    // Starting half a pixel early makes each pixel sample the middle of a texel. u follows y and v
    // follows x here, so the picture comes out transposed.
    turned.Draw({{-0.5f, -0.5f, 0, 0}, {7.5f, -0.5f, 0, 1}, {-0.5f, 7.5f, 1, 0}, {7.5f, 7.5f, 1, 1}}, &texture);

    for (uint32_t y = 0; y < 8; ++y) {
        for (uint32_t x = 0; x < 8; ++x) {
            EXPECT_EQ(shaded.At(x, y), kBlack | x * 16 << 16 | y * 8 << 8);
            EXPECT_EQ(turned.At(y, x), shaded.At(x, y));
        }
    }
}

TEST_F(RasterizerTest, TexelsRunIntoTheNextRowAndAreBlackPastTheEnd)
{
    TestImage texture(2, {0xFF000010, 0xFF000020, 0xFF000030, 0xFF000040});
    const auto sample = [&](float u, float v, bool linearBlend = false) {
        // All corners share one texture coordinate, so every pixel samples the same point and
        // reading one is enough.
        return Canvas(3, 3).Draw({{0, 0, u, v}, {2, 0, u, v}, {0, 2, u, v}}, &texture, linearBlend).At(0, 0);
    };
    // u = 1 is column 2 of a row of two, which is the first texel of the next row. With v = 0.5 as
    // well, the index is 4 and lies past the end.
    EXPECT_EQ(sample(1, 0), 0xFF000030);
    EXPECT_EQ(sample(1, 0.5f), kBlack);
    EXPECT_EQ(sample(-0.1f, 0), kBlack);
    // The mean of all four texels is 0x28; the steps of the blend round it down to 0x27.
    EXPECT_EQ(sample(0.5f, 0.5f, true), 0xFF000027);
    EXPECT_EQ(sample(0.75f, 0, true), 0xFF00000F); // half of it lies above the texture
    // With all four neighbours past the end, the blend leaves the pixel untouched, whereas the
    // plain lookup above draws opaque black.
    EXPECT_EQ(sample(3, 3, true), 0u);
}

TEST_F(RasterizerTest, AnAlphaJustBelowZeroIsTransparent)
{
    Canvas canvas(15, 11);
    // Alpha is 0 all along the left edge, where rounding can carry it slightly below. Taken as
    // unsigned, such a value would turn into a large alpha and leave visible pixels.
    canvas.Draw({Plain(4, 3, 0x00FFFFFF), Plain(4, 9, 0x00FFFFFF), Plain(13, 0)});
    EXPECT_EQ(canvas.At(4, 7) | canvas.At(4, 8), 0u);
    EXPECT_NE(canvas.At(6, 4), 0u);
}

TEST_F(RasterizerTest, BrokenTrianglesWriteNothingOutside)
{
    for (const float wild : {NAN, INFINITY}) {
        // A broken position is tried first, then a broken texture coordinate with sound positions.
        EXPECT_EQ(Canvas(4, 4).Draw({Plain(0, 0), Plain(wild, 0), Plain(0, 3)}).pixels, Words(16));
        EXPECT_EQ(Canvas(4, 4).Draw({Plain(0, 0), {3, 0, wild, 0, kWhite}, Plain(0, 3)}).pixels, Words(16));
    }

    // So flat that the slope of an edge wraps, which throws the span out at the left and at the right.
    const std::vector<TexVertex> slivers[] = {{Plain(880, 1.008f), Plain(30, 0.992f), Plain(540, 0.991f)},
                                              {Plain(330, 1.001f), Plain(600, 0.999f), Plain(990, 0.995f)}};
    for (const auto& sliver : slivers) {
        const Rows rows = Canvas(1000, 3).Draw(sliver).Sketch();
        EXPECT_EQ(rows[0] + rows[2], std::string(2000, '.'));
        // Columns 0 and 999 lie outside both slivers, so a pixel there proves that the slope
        // really wrapped. Without this the check of the other rows could pass for nothing.
        EXPECT_TRUE(rows[1].starts_with('#') || rows[1].ends_with('#'));
    }

    // A texture that cannot supply its pixels: drawing with it must leave the canvas as it was.
    struct Unreadable : TestImage {
        using TestImage::TestImage;
        uint32_t* GetBits() override { return nullptr; }
    } texture(1, 1, kWhite);
    EXPECT_EQ(Canvas(4, 4).Draw({{0, 0}, {3, 0}, {0, 3}}, &texture).pixels, Words(16));
}

TEST(TriangleClipper, InterpolatesEveryFieldFromTheOutsideIn)
{
    const ClipBounds bounds{0, 99, 0, 99};
    const TexVertex first{30, 5, 1, 1, 0xFF804020};
    const TexVertex second{10, 45, 0, 1, 0};
    const auto clip = [&](TexVertex third) {
        const ClippedPolygon polygon = ClipTriangleToRect({first, second, third}, bounds);
        return std::vector(polygon.Corners().begin(), polygon.Corners().end());
    };
    // The high bounds are inclusive, so a corner at 99 is kept as it is.
    EXPECT_EQ(clip({99, 99}), (std::vector<TexVertex>{first, second, {99, 99}}));
    // The edge from the second corner meets x = 0 halfway, at y = 25. The closing edge, measured
    // from the outside corner, meets it after a quarter of its length, so u and v are 0.25 and
    // FF804020 is scaled down to 3F201008.
    EXPECT_EQ(clip({-10, 5}),
              (std::vector<TexVertex>{first, second, {0, 25, 0, 0.5f, 0}, {0, 5, 0.25f, 0.25f, 0x3F201008}}));
    // Cutting at x = 0 leaves at most the point (0, -5), which then fails on y.
    EXPECT_EQ(ClipTriangleToRect({{{-5, 0}, {0, -5}, {-5, -5}}}, bounds).count, 0);
}

// One pixel through the filler with these flags, from a triangle that is the same all over.
struct PixelCase {
    // `block` is the table index at which the fillers of one pixel format begin, and `flags` holds
    // letters that are added to it. `under` is the destination before drawing.
    unsigned block;
    std::string_view flags;
    uint32_t texel;
    uint32_t vertex;
    uint32_t color;
    uint32_t under;
    uint32_t expected;

    uint32_t Draw() const
    {
        unsigned index = block;
        // The place of a letter in the string is its bit: L is 1, M 2, G 4, A 8 and T 16. "TG"
        // therefore adds 20 to the block.
        for (const char flag : flags)
            index += 1u << std::string_view("LMGAT").find(flag);

        // Moves one 8-bit channel into the whole part of a 16.16 number. The texture coordinates
        // below are 0x8000, one half, the middle of the single texel.
        const auto word = [&](int shift) { return (vertex >> shift & 0xFF) << 16; };
        const TriFillAttributes everywhere{word(24), word(16), word(8), word(0), 0x8000, 0x8000};
        // Relies on the 16-bit formats coming last among the blocks.
        const bool is16Bit = block >= TriFill::kBlock565;
        uint32_t pixel32 = under;
        auto pixel16 = uint16_t(under);
        const TriFillJob job{.destBits = is16Bit ? static_cast<void*>(&pixel16) : &pixel32,
                             .clip = {0, 0, 1, 1},
                             .texture = {&texel, 1, 1},
                             .color = {color >> 24, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF}};
        // In 16.16 the corners are (0, 0), (2, 0) and (0, 2), which covers the only pixel inside
        // the clip.
        TriFillTable[index]({{{everywhere, 0, 0}, {everywhere, 0x20000, 0}, {everywhere, 0, 0x20000}}}, job);
        return is16Bit ? pixel16 : pixel32;
    }
};

// Nothing is masked, so red and blue must stay below 32 and green below 64, or they would spill
// into their neighbours.
constexpr uint32_t Fields565(uint32_t red, uint32_t green, uint32_t blue)
{
    return red << 11 | green << 5 | blue;
}
// Five bits for each channel; the top bit stays clear.
constexpr uint32_t Fields555(uint32_t red, uint32_t green, uint32_t blue)
{
    return red << 10 | green << 5 | blue;
}

TEST_F(RasterizerTest, EveryKindOfFillerGivesItsWorkedValues)
{
    using enum TriFill::Block;
    const uint32_t none = 0;
    // The G rows pin both thresholds: alpha 0x08 draws nothing, 0xF0 still blends and 0xF1 counts
    // as solid. In 565, C86432 is cut to 25, 25 and 6, which packs to CB26. Where the destination
    // has an alpha of its own, the colour is divided by the joint alpha: 0x80 over 0x80 gives BF,
    // and white over black then weighs 128/191, or A9.
    const PixelCase cases[] = {
        {kBlock8888, "G", none, 0x80C86432, none, 0, 0x7FC86432},
        {kBlock8888, "G", none, 0x80C86432, none, kBlack, 0xFF643219},
        {kBlock8888, "G", none, 0xF0C86432, none, 0x12345678, 0xF1C66231},
        {kBlock8888, "G", none, 0xF1C86432, none, 0x12345678, 0xFFC86432},
        {kBlock8888, "G", none, 0x08C86432, none, 0x12345678, 0x12345678},
        {kBlock888, "G", none, 0x80000000, none, 0x00FFFFFF, 0xFF7E7E7E},
        {kBlock565, "G", none, 0x80000000, none, 0xFFFF, 0x73AE},
        {kBlock555, "G", none, 0x80000000, none, 0x7FFF, 0x39CE},
        {kBlock565, "G", none, 0xFFC86432, none, 0, 0xCB26},
        {kBlock555, "G", none, 0xFFC86432, none, 0, 0x6586},
        {kBlock8888, "GM", none, kWhite, 0xFF808080, 0, 0xFF7F7F7F},
        {kBlock8888, "GM", none, kWhite, 0x00FFFFFF, 7, 7},
        {kBlock8888, "AML", kWhite, kWhite, kWhite, 7, 7},

        {kBlock888, "T", 0x00123456, none, none, 0, 0xFF123456},
        {kBlock565, "T", 0xFF070707, none, none, 0, 0x0020},
        {kBlock555, "T", kWhite, none, none, 0x8000, 0x7FFF},
        {kBlock8888, "TL", kWhite, none, none, 0, 0xFFFDFDFD},
        {kBlock8888, "TL", 0x00FFFFFF, none, none, 7, kBlack},

        {kBlock8888, "TM", kWhite, none, 0xF0FFFFFF, kBlack, 0xFFEDEDED},
        {kBlock8888, "TM", kWhite, none, 0xF1FFFFFE, kBlack, 0xFFFEFEFD},
        {kBlock8888, "TM", 0x00C86432, none, 0x80FF8000, 0, 0x7EC53000},
        {kBlock8888, "TM", kWhite, none, 0x80FFFFFF, 0x800000FF, 0xBFA8A8FD},
        {kBlock8888, "TM", kWhite, none, 0x01FFFFFF, 0xFFFF6400, 0xFEFE6300},
        {kBlock8888, "TM", kWhite, none, 0x01FFFFFF, 0x00123456, 0x00123456}, // nothing to divide by
        {kBlock888, "TM", 0xFFC86432, none, 0x80FF8000, 0x00FFFFFF, 0xFFE1977F},
        {kBlock565, "TM", kWhite, none, 0x80FFFFFF, 0xFFFF, Fields565(30, 62, 30)},
        {kBlock555, "TM", kWhite, none, 0x80FFFFFF, 0xFFFF, Fields555(30, 30, 30)},
        {kBlock8888, "TML", kWhite, none, 0xC8FFFFFF, 0, 0xC6FCFCFC},
        {kBlock8888, "TML", kWhite, none, 0xF1FFFFFF, 0, 0xFFEDEDED},
        {kBlock565, "TML", kWhite, none, 0x80FFFFFF, 0, Fields565(15, 31, 15)},

        {kBlock8888, "TG", 0x00C08040, kWhite, none, 0, 0xFFBF7F3F},
        {kBlock8888, "TG", kWhite, 0x80FFFFFF, none, 0, 0x7EFDFDFD},
        {kBlock565, "TG", kWhite, 0x01FFFFFF, none, 0xFFFF, Fields565(30, 61, 30)},
        {kBlock565, "TGL", kWhite, kWhite, none, 0, Fields565(31, 62, 31)},
        {kBlock888, "TGL", kWhite, 0xF1FFFFFF, none, 0, 0xFFEDEDED},
        {kBlock8888, "TGM", kWhite, kWhite, 0x80FFFFFF, kBlack, 0xFF7C7C7C},
        {kBlock555, "TGM", kWhite, kWhite, 0xFFFF0000, 0, 0x7C00},
        {kBlock8888, "TGML", kWhite, kWhite, 0xFEFFFFFF, 0, 0xFFF8F8F8},

        {kBlock8888, "TA", 0x08FFFFFF, none, none, 7, 7},
        {kBlock8888, "TA", 0x09FFFFFF, none, none, 0, 0x08E3E3E3},
        {kBlock8888, "TA", 0xF00A141E, none, none, 0, 0xFF0A141E},
        {kBlock8888, "TA", 0x80FFFFFF, none, none, 0x80000000, 0xBFA9A9A9},
        {kBlock888, "TA", 0x80000000, none, none, kWhite, 0xFF7E7E7E},
        {kBlock565, "TA", 0x80FFFFFF, none, none, 0xFFFF, Fields565(29, 60, 29)},
        {kBlock555, "TA", 0x80000000, none, none, 0xFFFF, Fields555(14, 14, 14)},
        {kBlock8888, "TAL", 0x65FE8000, none, none, 0, 0x63FD8000},
        {kBlock888, "TAL", 0x65FE8000, none, none, kWhite, 0xFFFDCC9A},
        {kBlock565, "TAL", 0x65FE8000, none, none, 0xFFFF, Fields565(30, 49, 18)},
        {kBlock555, "TAL", 0x65FE8000, none, none, 0x7FFF, Fields555(30, 24, 18)},

        {kBlock8888, "TAM", 0xFFC8C8C8, none, 0x64FFFFFF, 0, 0x62C4C4C4},
        {kBlock8888, "TAM", 0xF0FFFFFF, none, 0xFFC8C8C8, 0x80000000, 0xF7BEBEBE},
        {kBlock8888, "TAM", 0xF1FFFFFF, none, 0xFFC8C8C8, 0x80000000, 0xFFC7C7C7},
        {kBlock888, "TAM", kWhite, none, 0x80FF0000, 0x000000FF, 0xFF7E007F},
        {kBlock888, "TAM", 0xC8FFFFFF, none, 0x000A141E, 0x00FF6401, 0xFFFE6300},
        {kBlock8888, "TAML", kWhite, none, 0xFEFFFFFF, 0, 0xFFFAFAFA},

        {kBlock8888, "TAG", 0x09FFFFFF, kWhite, none, kBlack, 0xFF070707},
        {kBlock888, "TAG", 0xFFFF8001, kWhite, none, 0, 0xFFFE7F00},
        {kBlock888, "TAGL", 0xF1FFFFFF, kWhite, none, kWhite, 0xFFFCFCFC},
        {kBlock888, "TAGL", 0xF2FFFFFF, kWhite, none, kWhite, 0xFFEEEEEE},
        {kBlock888, "TAGM", kWhite, kWhite, 0x80FFFFFF, kBlack, 0xFF7C7C7C},
        {kBlock8888, "TAGM", kWhite, kWhite, 0x02FFFFFF, kBlack, 0xFE000000},
        {kBlock8888, "TAGML", kWhite, kWhite, 0xFEFFFFFF, 0, 0xFFF8F8F8},
        {kBlock8888, "TAGML", 0x82FFFFFF, kWhite, 0x80FFFFFF, 0, 0x3EFFFFFF}, // the quotient is 256
    };
    // The loop must bind by reference, since the case number is worked out from the address within
    // the array.
    for (const PixelCase& pixel : cases)
        EXPECT_EQ(pixel.Draw(), pixel.expected) << "case " << &pixel - cases << ", " << pixel.flags;
}

} // namespace
