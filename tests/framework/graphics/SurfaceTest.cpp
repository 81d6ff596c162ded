/*
 * Checks the surface that pixels are stored in: how channels narrow and place colours, how a
 * colour key is chosen, and how blits scale and clip. MakeRow turns a list of ARGB words into a
 * surface one row high, and Read turns the stored pixels back into ARGB, so a case can be written
 * as lists of numbers. The blit tests put their small values in the blue channel, which Blues
 * picks out.
 */
#include "framework/graphics/Surface.h"

#include <gtest/gtest.h>

#include <climits>

namespace Fw {
namespace {

using Words = std::vector<uint32_t>;

constexpr Os::PixelFormat kXbgr8888{32, 0x0000FF, 0x00FF00, 0xFF0000};

std::unique_ptr<Surface> MakeRow(const Os::PixelFormat& format, const Words& argb, bool keyed = false)
{
    auto surface = Surface::Create(int(argb.size()), 1, SurfaceFormat::From(format));
    surface->WriteArgb(argb.data(), keyed);
    return surface;
}

Words Read(const Surface& surface)
{
    Words argb(size_t(surface.GetWidth()) * surface.GetHeight());
    surface.ReadArgb(argb.data());
    return argb;
}

Words Blues(const Surface& surface)
{
    Words blues = Read(surface);
    for (uint32_t& blue : blues)
        blue &= 0xFF;
    return blues;
}

TEST(SurfaceTest, AChannelKnowsItsPlace)
{
    const Channel red = Channel::FromMask(0xF800);
    EXPECT_EQ(red, (Channel{0xF800, 5, 11}));
    // Scaling gives level 15, as 15 << 11 = 0x7800; dropping the low three bits of 128 would give
    // 16.
    EXPECT_EQ(red.Scale(128), 0x7800u);
    EXPECT_EQ(red.Saturate(62), 0xF800u);
    EXPECT_EQ(Channel::FromMask(0), Channel{});
}

TEST(SurfaceTest, RefusesEmptySizesAndOtherDepths)
{
    EXPECT_FALSE(Surface::Create(0, 4, SurfaceFormat::From(Os::kXrgb8888)));
    EXPECT_FALSE(Surface::Create(4, -1, SurfaceFormat::From(Os::kXrgb8888)));
    EXPECT_FALSE(Surface::Create(4, 4, SurfaceFormat::From({24, 0xFF0000, 0xFF00, 0xFF})));
}

TEST(SurfaceTest, KeepsTheTopBitsOfEachChannel)
{
    const auto narrow = MakeRow(Os::kRgb565, {0xFF7F7F7F, 0xFFFFFFFF});
    // 0x7F narrows to 15, 31 and 15, which is 0x7800 + 0x03E0 + 0x000F. Read puts zeros in the
    // lost bits, so even white comes back as 0xF8FCF8.
    EXPECT_EQ(*narrow->At<uint16_t>(0, 0), 0x7BEF);
    EXPECT_EQ(Read(*narrow), (Words{0xFF787C78, 0xFFF8FCF8}));

    const auto swapped = MakeRow(kXbgr8888, {0x80112233});
    EXPECT_EQ(*swapped->At<uint32_t>(0, 0), 0x332211u);
    EXPECT_EQ(Read(*swapped), Words{0xFF112233});
    swapped->Clear();
    EXPECT_EQ(Read(*swapped), Words{0xFF000000});
}

TEST(SurfaceTest, TheColourKeyIsOneThatNoOpaquePixelHas)
{
    // A transparent pixel's own colour serves as the key unless an opaque pixel has it. In the
    // second case colour 1 is taken, and the unused top byte sets the key apart; in the third 0
    // and 1 are taken, and the last pixel's 2 is free.
    const struct {
        Os::PixelFormat format;
        Words argb;
        uint32_t key;
    } cases[] = {
        {Os::kXrgb8888, {0xFF000001, 0x00123456, 0x00654321}, 0x123456},
        {Os::kXrgb8888, {0x80000001, 0xFF000001}, 0x80000001},
        {Os::kXrgb8888, {0x00000000, 0xFF000000, 0xFF000001, 0x00000002}, 2},
        {Os::kRgb565, {0xFF000000, 0x00FF0000}, 0xF800},
        {Os::kRgb565, {0x00FF0000, 0xFFF90101, 0xFF000000}, 1}, // alike only once they are narrowed
        {kXbgr8888, {0x000000FF, 0xFFFF0000}, 0},               // alike only once one is swapped
    };
    for (const auto& [format, argb, key] : cases) {
        const auto surface = MakeRow(format, argb, true);
        EXPECT_EQ(surface->GetColorKey(), key);
        const Words back = Read(*surface);
        // An alpha below 255 counts as transparent, 0x80 included, and such a pixel reads back as
        // 0.
        for (size_t i = 0; i < argb.size(); ++i)
            EXPECT_EQ(back[i] == 0, argb[i] < 0xFF000000) << "key " << key << ", pixel " << i;
    }
}

TEST(SurfaceTest, BlitsByNearestPixelsAndCutsToBothSurfaces)
{
    const struct {
        TRect dest;
        TRect src;
        Words expected;
    } cases[] = {
        {{1, 0, 3, 1}, {0, 0, 3, 1}, {0, 1, 2, 3, 0}},
        {{0, 0, 4, 1}, {1, 0, 2, 1}, {2, 2, 3, 3, 0}},
        {{0, 0, 3, 1}, {0, 0, 4, 1}, {1, 2, 3, 0, 0}},
        {{-3, -1, 8, 2}, {0, 0, 4, 1}, {2, 3, 3, 4, 4}},
        {{0, 0, 5, 1}, {-1, 0, 5, 1}, {0, 1, 2, 3, 4}},
        {{0, 0, 5, 1}, {2, 0, 5, 1}, {3, 4, 0, 0, 0}},
        {{0, 0, 5, 1}, {0, 1, 4, 1}, {0, 0, 0, 0, 0}},
        {{0, 0, INT_MAX, INT_MAX}, {1, 0, 2, 1}, {2, 2, 2, 2, 2}},
        {{INT_MIN, 0, INT_MAX, 1}, {INT_MIN, 0, INT_MAX, 1}, {0, 0, 0, 0, 0}},
    };
    const auto source = MakeRow(Os::kXrgb8888, {1, 2, 3, 4});
    for (const auto& [dest, src, expected] : cases) {
        // The target starts out as zeros, so a 0 in the expected row is a pixel that the blit must
        // not write. In the fourth case the row begins at x = -3, so its first visible pixel reads
        // source index 3 * 4 / 8 = 1, which holds 2.
        const auto target = MakeRow(Os::kXrgb8888, Words(5));
        target->Blit(dest, *source, src);
        EXPECT_EQ(Blues(*target), expected) << dest.x << ' ' << dest.width << " from " << src.x << ' ' << src.width;
    }

    // Source and target are the same row. Copying from left to right in place would read index 1
    // after it had been overwritten and give 1, 1, 1, 1.
    source->Blit({0, 0, 4, 1}, *source, {0, 0, 2, 1});
    EXPECT_EQ(Blues(*source), (Words{1, 1, 2, 2}));
}

TEST(SurfaceTest, AKeyedBlitLeavesOutTransparentPixels)
{
    for (const Os::PixelFormat& format : {Os::kXrgb8888, Os::kRgb565}) {
        const auto source = MakeRow(format, {0x00000010, 0xFF000020}, true);
        const auto target = MakeRow(format, Words(6, 0x80));
        target->Blit({0, 0, 4, 1}, *source, source->GetRect(), true);
        target->Blit({4, 0, 2, 1}, *source, source->GetRect(), false);
        // The values are multiples of 8, so they survive the five bits of blue in 565. The 0x10
        // shows that the blit without the key copies the transparent pixel too.
        EXPECT_EQ(Blues(*target), (Words{0x80, 0x80, 0x20, 0x20, 0x10, 0x20}));
    }
}

} // namespace
} // namespace Fw
