// The face is the one that scripts/setup installs; still, nothing here depends on the exact shape of a letter.
#include "framework/media/fonts/SysFont.h"

#include "framework/graphics/DDImage.h"
#include "framework/graphics/Graphics.h"
#include "tests/support/MediaRig.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

constexpr const char* kFace = "DejaVu Sans";
constexpr int kWidth = 80;
constexpr int kHeight = 50;
constexpr int kBaseLine = 35;
constexpr uint32_t kRed = 0xFFFF0000;

using Pixels = std::vector<uint32_t>;

// The rvalue reference lets a caller hand in a temporary of either image kind, which Create then
// sizes. The pixels are copied out before the temporary goes, so the results of several calls can
// be compared.
Pixels Draw(Font& font, MemoryImage&& canvas = MemoryImage(), const TRect& clip = {0, 0, kWidth, kHeight})
{
    canvas.Create(kWidth, kHeight);
    Graphics g(&canvas);
    g.Translate(3, 0);
    // The alpha of 7 must not matter, since the tests count fully opaque 0xFFFF0000 pixels.
    font.DrawString(g, 2, kBaseLine, "Ho", Color(255, 0, 0, 7), clip);

    // Blending may lose the lowest bit.
    Pixels pixels(canvas.GetBits(), canvas.GetBits() + canvas.GetPixelCount());
    std::replace(pixels.begin(), pixels.end(), 0xFFFE0000, kRed);
    return pixels;
}

int Count(const Pixels& pixels, uint32_t color)
{
    return int(std::count(pixels.begin(), pixels.end(), color));
}

int LowestRedRow(const Pixels& pixels)
{
    // Searching backwards finds the last red pixel, and its index divided by the width is its row:
    // 2725 / 80 = 34. Without any red the index is -1, which divides to row 0.
    return int(pixels.rend() - std::find(pixels.rbegin(), pixels.rend(), kRed) - 1) / kWidth;
}

TEST(SysFontTest, MeasuresTheWidestLineAtTheResolutionAskedFor)
{
    SysFont font(kFace, 15);
    EXPECT_NEAR(font.GetHeight(), 24, 2);
    EXPECT_GT(font.GetDescent(), 0);
    EXPECT_GT(font.StringWidth("\x92"), 0);
    EXPECT_GT(font.StringWidth("WWW"), font.StringWidth("iii"));
    EXPECT_EQ(font.StringWidth("i\r\nWWW\nii"), font.StringWidth("WWW"));

    Testing::MediaRig host;
    host.pixelsPerInch = 120;
    // 12 points at 120 pixels per inch are 20 pixels, as are 15 points at 96.
    EXPECT_EQ(SysFont(kFace, 12, &host).GetHeight(), font.GetHeight());
    // With useDeviceResolution off, the host's 120 has no say.
    EXPECT_EQ(SysFont(&host, kFace, 15, CharSet::Ansi, {.useDeviceResolution = false}).GetHeight(), font.GetHeight());
    EXPECT_GT(SysFont("No Such Face", 10).StringWidth("W"), 0);
}

TEST(SysFontTest, TextIsOpaqueWithSoftEdgesAndOnePixelLowerOnASurface)
{
    SysFont font(kFace, 20);
    const Pixels pixels = Draw(font);
    EXPECT_GT(Count(pixels, kRed), 50);
    // Red and untouched pixels fall short of the whole canvas, so blended ones must make up the
    // rest.
    EXPECT_LT(Count(pixels, kRed) + Count(pixels, 0), kWidth * kHeight);
    EXPECT_EQ(LowestRedRow(pixels), kBaseLine - 1);
    EXPECT_EQ(LowestRedRow(Draw(font, DDImage(nullptr))), kBaseLine);

    // The clip rectangle of the call counts only there.
    EXPECT_EQ(Draw(font, MemoryImage(), {0, 0, kWidth, 30}), pixels);
    EXPECT_EQ(LowestRedRow(Draw(font, DDImage(nullptr), {0, 0, kWidth, 30})), 29);
}

TEST(SysFontTest, StylesShowAndADuplicateLosesShadowAndOverstrike)
{
    SysFont font(kFace, 20);
    const Pixels plain = Draw(font);
    const auto styled = [](const SysFontStyle& style) {
        SysFont styledFont(nullptr, kFace, 20, CharSet::Default, style);
        return Draw(styledFont);
    };
    EXPECT_GT(Count(styled({.bold = true}), kRed), Count(plain, kRed));
    EXPECT_NE(styled({.italic = true}), plain);
    EXPECT_GE(LowestRedRow(styled({.underline = true})), kBaseLine);

    font.SetShadow(true);
    EXPECT_GT(Count(Draw(font), 0xFF000000), 0);
    // An equal count of red shows that the shadow lies under the letters and covers none of them.
    EXPECT_EQ(Count(Draw(font), kRed), Count(plain, kRed));
    font.SetOverstrikeBold(true);
    EXPECT_GT(Count(Draw(font), kRed), Count(plain, kRed));
    // The font still has both settings on, so only a copy that drops them can match.
    EXPECT_EQ(Draw(*font.Duplicate()), plain);
}

TEST(SysFontTest, WithoutAFaceItMeasuresAndDrawsNothing)
{
    SysFont font(kFace, 1'000'000);
    EXPECT_EQ(font.StringWidth("W") + font.GetHeight(), 0);
    EXPECT_EQ(Count(Draw(font), 0), kWidth * kHeight);
}

} // namespace
} // namespace Fw
