// The exact pixels of drawing on a surface: worked values, and every image loop against a plain model of its formula.
#include "framework/graphics/Surface.h"
#include "tests/support/DisplayRig.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <random>

namespace Fw {
namespace {

using Words = std::vector<uint32_t>;

// The masks stand in the order red, green, blue. kBgr565 and kXbgr8888 have red in their low bits,
// which rules out shortcuts for RGB order, and kXrgb4444 has neither of the green masks that
// Model::spread knows.
constexpr Os::PixelFormat kBgr565{16, 0x001F, 0x07E0, 0xF800};
constexpr Os::PixelFormat kXrgb4444{16, 0x0F00, 0x00F0, 0x000F};
constexpr Os::PixelFormat kXbgr8888{32, 0x0000FF, 0x00FF00, 0xFF0000};
constexpr TRect kScreen{0, 0, 48, 16};
constexpr DrawMode kNormal = DrawMode::Normal;
constexpr DrawMode kAdditive = DrawMode::Additive;

struct SurfaceDrawingTest : testing::Test {
    SurfaceDrawingTest() { Use(Os::kXrgb8888); }

    // Reopens the display in another pixel format and fills it with one word. The fill goes
    // through Set and not through FillRect, so the background does not depend on the drawing that
    // is being tested. `format` is read again because At and Set choose their word size by it.
    void Use(const Os::PixelFormat& pixelFormat, uint32_t background = 0)
    {
        platform.GetDisplay().desktopFormat = pixelFormat;
        rig.Open();
        format = rig.Display().GetFormat();
        for (int i = 0; i < kScreen.width * kScreen.height; ++i)
            Set(i % kScreen.width, i / kScreen.width, background);
    }

    // The stored word.
    uint32_t At(int x, int y)
    {
        const Surface& surface = *rig.Display().GetDrawSurface();
        return format.depth == 16 ? *surface.At<uint16_t>(x, y) : *surface.At<uint32_t>(x, y);
    }
    void Set(int x, int y, uint32_t word)
    {
        Surface& surface = *rig.Display().GetDrawSurface();
        if (format.depth == 16)
            *surface.At<uint16_t>(x, y) = uint16_t(word);
        else
            *surface.At<uint32_t>(x, y) = word;
    }
    Words Row(int x, int y, int count)
    {
        Words row;
        for (int i = 0; i < count; ++i)
            row.push_back(At(x + i, y));
        return row;
    }
    // '#' for each pixel of the top-left corner that is not 0.
    std::string Sketch(int width, int height)
    {
        // A row is followed by a space, the last one too, so the expected strings end in one.
        std::string sketch;
        for (int y = 0; y < height; ++y) {
            for (const uint32_t word : Row(0, y, width))
                sketch += word ? '#' : '.';
            sketch += ' ';
        }
        return sketch;
    }

    Testing::ScriptedPlatform platform;
    Testing::DisplayRig rig{kScreen.width, kScreen.height};
    SurfaceFormat format;
};

TEST_F(SurfaceDrawingTest, FillsAndLinesEachRoundInTheirOwnWay)
{
    // The fourth case by hand: alpha 128 makes the colour 50, 25, 100. Red is in the low byte,
    // where 0xF0 + 50 passes 255 and stops at 0xFF; green is 0x20 + 25 = 0x39 and blue 0x10 + 100
    // = 0x74. The last case has a mode that is neither of the two and must leave the word alone.
    const struct {
        Os::PixelFormat format;
        uint32_t under;
        Color color;
        DrawMode mode;
        uint32_t filled;
        uint32_t line;
    } cases[] = {
        {Os::kXrgb8888, 0xFF123456, Color::White, kNormal, 0xFFFFFF, 0xFEFEFE},
        {Os::kXrgb8888, 0, {127, 128, 1}, kNormal, 0x7F8001, 0x7F7F01},
        {Os::kXrgb8888, 0xFFFFFFFF, {255, 0, 1, 128}, kNormal, 0xFE7F7F, 0xFE7F80},
        {kXbgr8888, 0x1020F0, {100, 50, 200, 128}, kAdditive, 0x7439FF, 0x7439FF},
        {Os::kRgb565, 0, Color::White, kNormal, 0xFFFF, 0xF7DE},
        {Os::kRgb565, 0, {255, 0, 0, 128}, kNormal, 0x7800, 0x7800},
        {Os::kRgb565, 0xFFFF, {255, 0, 0, 128}, kNormal, 0xF3EF, 0xF3EF},
        {Os::kRgb565, 0xFFFF, Color::White, kAdditive, 0xFFFF, 0xFFFF},
        {Os::kRgb555, 0x1234, Color::Black, kAdditive, 0x1234, 0x1234},
        {Os::kXrgb8888, 7, Color::White, DrawMode(2), 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        Use(c.format, c.under);
        rig.Screen().FillRect({1, 0, 35, 1}, c.color, c.mode);
        // The line runs from (0, 2) to (4, 6), clear of the filled row, and passes through (2, 4),
        // the pixel that is checked.
        rig.Screen().DrawLine(0, 2, 4, 6, c.color, c.mode);
        // The rectangle covers x = 1 to 35, so the first and the last of the 37 words must still
        // be the background.
        Words row(37, c.filled);
        row.front() = row.back() = c.under;
        EXPECT_EQ(Row(0, 0, 37), row);
        EXPECT_EQ(At(2, 4), c.line);
    }
}

TEST_F(SurfaceDrawingTest, LinesIncludeBothEnds)
{
    rig.Screen().DrawLine(5, 0, 2, 0, Color::White, kNormal);
    rig.Screen().DrawLineAA(7, 3, 7, 1, Color::White, kNormal);
    // The line climbs a quarter of a row per column: 2.5, 2.75, 3, 3.25, 3.5. Cut to whole rows,
    // that is two pixels in row 2 and three in row 3.
    rig.Screen().DrawLine(0, 2.5, 4, 3.5, Color::White, kAdditive); // the start's fraction counts here too
    // In additive mode this antialiased line leaves no mark: neither (0, 0) nor (5, 3) is set in
    // the sketch.
    rig.Screen().DrawLineAA(0, 0, 5, 3, Color::White, kAdditive);
    EXPECT_EQ(Sketch(8, 4), "..####.. .......# ##.....# ..###..# ");
}

TEST_F(SurfaceDrawingTest, AnAntialiasedLineSharesItsWeightBetweenTwoRows)
{
    // The slope is 1/4, so about a quarter of the weight moves down a row per column: 253 + 0, 189
    // + 63, 126 + 127, 62 + 190.
    rig.Screen().DrawLineAA(0, 0, 4, 1, Color(0, 0, 255), kNormal);
    EXPECT_EQ(Row(0, 0, 5), (Words{253, 189, 126, 62, 0}));
    EXPECT_EQ(Row(0, 1, 5), (Words{0, 63, 127, 190, 62}));

    // Five-bit weights: 30 x 31/32 of the colour, and none of the background.
    Use(Os::kRgb565, 0xF800);
    rig.Screen().DrawLineAA(0, 0, 4, 1, Color(0, 0, 255), kNormal);
    EXPECT_EQ(At(0, 0), 29u);
    // Halfway along, the blue line and the red beneath it get 15 of their 31 levels each.
    EXPECT_EQ(At(2, 1), 15u << 11 | 15);
}

TEST_F(SurfaceDrawingTest, SpansBlendByCoverageWhateverTheMode)
{
    // The map begins at x = 4 and the span at x = 5, so the 9 belongs to a pixel outside the span
    // and the three that are drawn have coverage 255, 127 and 0.
    const uint8_t bytes[] = {9, 255, 127, 0};
    Span spans[] = {{.y = 3, .x = 5, .width = 3}};
    const CoverageMap coverage{bytes, {4, 3, 4, 1}};
    Use(Os::kXrgb8888, 0xFF0000FF);
    rig.Screen().FillSpansWithCoverage(spans, Color(255, 0, 0), kAdditive, coverage);
    // Full coverage gives 253 and not 255. The pixel with coverage 0 keeps its colour but is still
    // written, which clears its top byte.
    EXPECT_EQ(Row(4, 3, 5), (Words{0xFF0000FF, 0xFD0000, 0x7E0080, 0x0000FF, 0xFF0000FF}));

    Use(Os::kRgb565);
    rig.Screen().FillSpansWithCoverage(spans, Color(255, 0, 0), kNormal, coverage);
    EXPECT_EQ(At(5, 3), 29u << 11);
}

TEST_F(SurfaceDrawingTest, AMirroredStretchCutAtTheRightSkipsTheSourcesFirstColumns)
{
    const auto image = rig.MakeImage(5, 1, Words{0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005});
    rig.Screen().DrawImageStretchedMirror(*image, {0, 0, 5, 1}, image->GetRect(), {0, 0, 3, 1}, Color::White, kAdditive,
                                          false);
    // Uncut, the row would be 5, 4, 3, 2, 1. The clip drops its right end, which a mirrored image
    // takes from the first source columns.
    EXPECT_EQ(Row(0, 0, 5), (Words{5, 4, 3, 0, 0}));
}

TEST_F(SurfaceDrawingTest, ARotatedBlitLeavesOutTheEdgesAndLosesALittleLight)
{
    const auto image = rig.MakeImage(4, 3, 0xFFFFFFFF);
    const auto draw = [&](float x, DrawMode mode) {
        rig.Screen().DrawImageF(*image, x, 0, image->GetRect(), kScreen, Color::White, mode);
    };
    draw(0, kNormal);
    draw(5.5, kNormal);
    // At a whole position the 4 x 3 image loses its first and last columns and its last row,
    // leaving 2 x 2. At 5.5 three columns remain. SurfaceLoopsTest.RotatedBlits counts on the same
    // edges.
    EXPECT_EQ(Sketch(10, 3), ".##...###. .##...###. .......... ");
    // The weight 65534 * 255 >> 16 is 254, and 255 * 254 >> 8 is 253 = 0xFD.
    EXPECT_EQ(At(1, 0), 0xFDFDFDu);

    Use(Os::kRgb565);
    draw(0, kAdditive);
    EXPECT_EQ(At(1, 0), 30u << 11 | 63 << 5 | 31);
}

// One pixel at a time, in the plainest terms.
struct Model {
    SurfaceFormat f;
    Color c;
    // `white` and `tint` are worked out from `c`, which is why it is declared before them. White
    // includes alpha 255, so {255, 255, 255, 90} takes the tinted paths.
    bool white = c == Color::White;
    // The colour scaled by its own alpha, rounded down: {250, 10, 130, 201} becomes 197, 7, 102.
    Rgb tint{uint32_t(c.red * c.alpha / 255), uint32_t(c.green* c.alpha / 255), uint32_t(c.blue* c.alpha / 255)};
    // Masks for working on a 16-bit pixel's three channels in one 32-bit word: green moves to the
    // upper half, which leaves gaps for the products between the channels. It is 0 where the
    // channels are worked one by one, as at depth 32 and for kXrgb4444.
    uint32_t spread = f.depth == 32 ? 0 : f.green.mask == 0x07E0 ? 0x07E0F81F : f.green.mask == 0x03E0 ? 0x03E07C1F : 0;

    uint32_t Spread(uint32_t v) const { return (v << 16 | (v & 0xFFFF)) & spread; }
    // Brings green back down beside red and blue. The upper half still holds bits afterwards,
    // which CheckAll masks off for 16-bit formats.
    uint32_t Fold(uint32_t t) const { return (t & spread) >> 16 | (t & spread); }
    uint32_t Keep(uint32_t d, uint32_t inv) const
    {
        return f.Sum([&](Channel k) { return (k.Level(d) * inv / 256) << k.shift; });
    }
    // The source pixel in the surface's format, multiplied by its alpha, which stays in the top
    // byte. The factor is (alpha + 1) / 256, so alpha 255 keeps a level exactly, alpha 128 makes
    // 200 * 129 / 256 = 100, and alpha 0 leaves no colour.
    uint32_t Native(uint32_t p) const
    {
        return (p & 0xFF000000)
               | f.Sum(Rgb::FromArgb(p), [&](Channel k, uint32_t v) { return k.Truncate(v * ((p >> 24) + 1) / 256); });
    }
    uint32_t Tinted(uint32_t d, uint32_t n, uint32_t inv) const
    {
        // Both products are added before the division, so rounding happens once per channel.
        return f.Sum(tint, [&](Channel k, uint32_t t) { return (k.Level(d) * inv + k.Level(n) * t) / 256 << k.shift; });
    }
    uint32_t Added(uint32_t d, uint32_t n) const
    {
        // White uses 256 and not 255, so that an untinted level is added without loss.
        return f.Sum(
            tint, [&](Channel k, uint32_t t) { return k.Saturate(k.Level(d) + k.Level(n) * (white ? 256 : t) / 256); });
    }

    uint32_t Blit(uint32_t d, uint32_t p, DrawMode mode) const
    {
        const uint32_t n = Native(p);
        const uint32_t a = p >> 24;
        // Black is skipped here whatever its alpha, and the old word stays whole. Stretch tests
        // the alpha byte too, so there an opaque black pixel rewrites the word and clears the top
        // byte at depth 32.
        if (mode == kAdditive)
            return n & 0xFFFFFF ? Added(d, n) : d;
        if (a == 0)
            return d;
        // The source is already multiplied by its alpha, so it is simply added to what is kept of
        // the background. At 16 bits the kept share has 32 steps: alpha 4 keeps 252 / 8 = 31 of
        // them.
        if (white)
            return n + (spread ? Fold(Spread(d) * ((256 - a) / 8) / 32) : Keep(d, 256 - a));
        // The opaque case has to be exactly 0. With 1 in its place, a level 255 tinted by 200 over
        // 255 would be (51000 + 255) / 256 = 200 and not 51000 / 256 = 199. Stretch has no such
        // exception and does give 200.
        const uint32_t inv = a * c.alpha == 255 * 255 ? 0 : 256 - a * c.alpha / 255;
        if (spread && tint.red == tint.green && tint.red == tint.blue)
            return Fold((Spread(n) * (tint.red / 8) + Spread(d) * (inv / 8)) / 32);
        return Tinted(d, n, inv);
    }

    uint32_t Stretch(uint32_t d, uint32_t p, DrawMode mode) const
    {
        const uint32_t n = Native(p);
        // Both alphas are joined first, so a faint pixel can vanish: 2 * 90 / 255 is 0 and leaves
        // the background. Additive mode looks at the colour word and not at this value.
        const uint32_t a = (p >> 24) * c.alpha / 255;
        if (mode == kAdditive)
            return n ? Added(d, n) : d;
        return a == 0 ? d : white ? n + Keep(d, 256 - a) : Tinted(d, n, 256 - a);
    }

    uint32_t Volatile(uint32_t d, uint32_t p) const
    {
        const uint32_t a = p >> 24;
        // Moves the background towards the source by alpha / 256, with red and blue sharing one
        // word. Opaque white over black gives 255 * 255 >> 8 = 254, so even alpha 255 falls short
        // of the source.
        const auto lanes = [&](uint32_t m) { return ((((p & m) - (d & m)) * a >> 8) + (d & m)) & m; };
        if (f.IsRgbOrder() && f.depth == 32)
            return lanes(0xFF00FF) | lanes(0xFF00);
        if (f.IsRgbOrder() && spread) {
            // Takes the channels straight from the ARGB word to their places in the spread layout.
            // For 565, green's top six bits go from bit 10 to bit 21.
            const uint32_t s = f.green.bits == 6 ? ((p & 0xFC00) << 11) + (p >> 3 & 0x1F) + (p >> 8 & 0xF800)
                                                 : ((p & 0xF800) << 10) + (p >> 3 & 0x1F) + (p >> 9 & 0x7C00);
            return Fold(((s - Spread(d)) * (a >> 3) >> 5) + Spread(d));
        }
        return f.Sum(Rgb::FromArgb(p), [&](Channel k, uint32_t v) {
            // Multiplying by the mask scales a level to its channel and puts it in place at once;
            // half the mask is added below for rounding. The largest 16-bit product, 255 * 255 *
            // 0xF800, still fits in 32 bits.
            const uint32_t over = f.depth == 32 ? (v * a >> 8) * k.mask : v * a * k.mask >> 8;
            return ((d & k.mask) * (256 - a) + over + k.mask / 2) >> 8 & k.mask;
        });
    }

    // At a whole position, where the sample is one pixel with nearly all the weight.
    uint32_t Rotated(uint32_t d, uint32_t p, DrawMode mode) const
    {
        // For an opaque pixel this is 254. In normal mode the colour's alpha joins it here; in
        // additive mode that alpha is already part of `tint`.
        uint32_t a = 65534 * (p >> 24) >> 16;
        if (mode == kNormal && !white)
            a = a * c.alpha >> 8;
        const uint32_t r = (p & 0xFF0000) * a;
        const uint32_t g = (p & 0xFF00) * a;
        const uint32_t b = (p & 0xFF) * a;
        const int nr = f.red.bits;
        const int ng = f.green.bits;
        const int nb = f.blue.bits;
        if (mode == kAdditive) {
            // Red is cut to its few bits before it is tinted, green and blue after. That is why
            // white on 565 adds 31 * 255 >> 8 = 30 of red but the full 63 and 31 of the others.
            return f.Sum({(r >> (32 - nr)) * tint.red >> 8, g * tint.green >> (32 - ng), b * tint.blue >> (24 - nb)},
                         [&](Channel k, uint32_t level) { return k.Saturate(k.Level(d) + level); });
        }
        const Rgb levels = white ? Rgb{r >> (32 - nr), g >> (24 - ng), b >> (16 - nb)}
                                 : Rgb{(r >> 8) * (c.red + 1) >> (32 - nr), (g >> 8) * (c.green + 1) >> (24 - ng),
                                       (b >> 8) * (c.blue + 1) >> (16 - nb)};
        return f.Sum(levels, [](Channel k, uint32_t level) { return level << k.shift; })
               + (white && spread && f.IsRgbOrder() ? Fold(Spread(d) * ((256 - a) / 8) / 32) : Keep(d, 256 - a));
    }
};

struct SurfaceLoopsTest : SurfaceDrawingTest {
    // The source rectangle lies inside the 40 x 6 image with pixels left over on all four sides,
    // so reading outside it would bring in wrong colours.
    static constexpr TRect kSrc{2, 1, 37, 4};
    static constexpr TPoint kAt{3, 2};

    // `draw` must change just `area`, each pixel to expect(model, old word, x and y within the area).
    template <class Draw, class Expect>
    void CheckAll(const TRect& area, Draw draw, Expect expect)
    {
        for (const Os::PixelFormat& pixelFormat :
             {Os::kXrgb8888, kXbgr8888, Os::kRgb565, Os::kRgb555, kBgr565, kXrgb4444}) {
            Use(pixelFormat);
            for (int variant = 0; variant < 16; ++variant) {
                // The variant's bits choose the case: the low two the colour, 4 the mode and 8 the
                // palette. Variant 13 is 8 + 4 + 1: palettised, additive and grey 200.
                const Color colors[] = {Color::White, {200, 200, 200}, {255, 255, 255, 90}, {250, 10, 130, 201}};
                const Model model{format, colors[variant % 4]};
                // The draw and expect callbacks read `mode`, and the draws use `image`, so both
                // have to be set before `draw` is called.
                mode = variant & 4 ? kAdditive : kNormal;
                MakeSource(variant & 8);
                const Words before = ScrambleScreen();
                draw(model.c);
                for (int i = 0; i < int(before.size()); ++i) {
                    const TPoint at{i % kScreen.width, i / kScreen.width};
                    const uint32_t expected =
                        area.Contains(at) ? expect(model, before[i], at.x - area.x, at.y - area.y) : before[i];
                    // For 16-bit formats the model leaves alpha or spread bits above the pixel;
                    // only the stored half is compared.
                    ASSERT_EQ(At(at.x, at.y), format.depth == 16 ? expected & 0xFFFF : expected)
                        << "red mask " << std::hex << format.red.mask << std::dec << ", variant " << variant << ", at "
                        << at.x << ", " << at.y;
                }
            }
        }
    }

    // Runs of transparent, opaque and partly transparent pixels, some of them black.
    void MakeSource(bool palettised)
    {
        pixels.resize(240);
        uint32_t kind = 0;
        for (uint32_t& pixel : pixels) {
            // The kind is drawn anew for one pixel in three, and one such draw in four repeats it,
            // so a run is about four pixels long. Kind 3 has alphas 0 to 3, where the blends round
            // down to nothing.
            kind = random() % 3 == 0 ? random() % 4 : kind;
            const uint32_t alphas[] = {0, 255, uint32_t(random() % 256), uint32_t(random() % 4)};
            pixel = alphas[kind] << 24 | (random() % 8 == 0 ? 0 : random() & 0xFFFFFF);
        }
        image = rig.MakeImage(40, 6, pixels);
        if (palettised)
            image->Palletize();
    }

    Words ScrambleScreen()
    {
        Words words;
        for (int i = 0; i < kScreen.width * kScreen.height; ++i) {
            Set(i % kScreen.width, i / kScreen.width, random());
            // Reads the word back because a 16-bit surface stores only half of the random value.
            // At depth 32 the top byte is random as well, which shows whether a loop keeps or
            // clears it.
            words.push_back(At(i % kScreen.width, i / kScreen.width));
        }
        return words;
    }

    // Looks in the original words and not in the image, so a palettised image must still draw the
    // colours it was made from.
    uint32_t Source(int x, int y) const { return pixels[(kSrc.y + y) * 40 + kSrc.x + x]; }

    // The seed is fixed, so a failing variant fails again with the same pixels.
    std::mt19937 random{7};
    Words pixels;
    std::unique_ptr<DDImage> image;
    DrawMode mode = kNormal;
};

TEST_F(SurfaceLoopsTest, Blits)
{
    const TRect area{kAt.x, kAt.y, kSrc.width, kSrc.height};
    CheckAll(
        area, [&](const Color& color) { rig.Screen().DrawImage(*image, kAt.x, kAt.y, kSrc, color, mode); },
        [&](const Model& model, uint32_t d, int x, int y) { return model.Blit(d, Source(x, y), mode); });
    CheckAll(
        area, [&](const Color& color) { rig.Screen().DrawImageMirror(*image, kAt.x, kAt.y, kSrc, color, mode); },
        [&](const Model& model, uint32_t d, int x, int y) {
            return model.Blit(d, Source(kSrc.width - 1 - x, y), mode);
        });
}

TEST_F(SurfaceLoopsTest, VolatileBlitsMakeNoCaches)
{
    CheckAll(
        {kAt.x, kAt.y, kSrc.width, kSrc.height},
        [&](const Color&) {
            // MakeSource makes a new image for each variant, so it has to be marked again, and
            // before the draw that might build the caches.
            image->SetVolatile(true);
            rig.Screen().DrawImage(*image, kAt.x, kAt.y, kSrc, Color::White, kNormal);
            EXPECT_FALSE(image->HasNativeAlpha() || image->HasRLAlpha());
        },
        [&](const Model& model, uint32_t d, int x, int y) { return model.Volatile(d, Source(x, y)); });
}

TEST_F(SurfaceLoopsTest, Stretches)
{
    // The same size as the source, then enlarged, then reduced.
    for (const TRect dest : {TRect{3, 2, 37, 4}, TRect{1, 1, 45, 11}, TRect{5, 0, 21, 3}}) {
        const auto expect = [&](const Model& model, uint32_t d, int x, int y) {
            // Steps are 16.16 fixed point, rounded down. From 37 to 21 columns the step is 115468,
            // so the last column, 20, reads source column 20 * 115468 >> 16 = 35.
            const int stepU = kSrc.width * 65536 / dest.width;
            const int stepV = kSrc.height * 65536 / dest.height;
            return model.Stretch(d, Source(x * stepU >> 16, y * stepV >> 16), mode);
        };
        CheckAll(
            dest,
            [&](const Color& color) {
                rig.Screen().DrawImageStretched(*image, dest, kSrc, kScreen, color, mode, true);
            },
            expect);
        CheckAll(
            dest,
            [&](const Color& color) {
                rig.Screen().DrawImageStretchedMirror(*image, dest, kSrc, kScreen, color, mode, true);
            },
            [&](const Model& model, uint32_t d, int x, int y) { return expect(model, d, dest.width - 1 - x, y); });
    }
}

TEST_F(SurfaceLoopsTest, RotatedBlits)
{
    CheckAll(
        {kAt.x + 1, kAt.y, kSrc.width - 2, kSrc.height - 1},
        [&](const Color& color) { rig.Screen().DrawImageF(*image, kAt.x, kAt.y, kSrc, kScreen, color, mode); },
        [&](const Model& model, uint32_t d, int x, int y) { return model.Rotated(d, Source(x + 1, y), mode); });
}

} // namespace
} // namespace Fw
