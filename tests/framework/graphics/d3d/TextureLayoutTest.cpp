/*
 * Checks how an image is divided into textures: first the size chosen for a single piece, then the
 * whole grid with its smaller pieces at the right and the bottom. Sizes are powers of two within
 * the device's limits.
 */
#include "framework/graphics/d3d/TextureLayout.h"

#include "framework/graphics/MemoryImage.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

constexpr Os::DeviceCaps kRoomy{.minTextureSize = {1, 1}, .maxTextureSize = {1024, 1024}, .maxTextureAspect = 65536};

TEST(TextureLayoutTest, PiecesWasteLittle)
{
    // An extent is not simply rounded up: 321 gives 64, as five pieces cover 320 and a small one
    // can take the last column, while 192 gives one piece of 256.
    const std::pair<int, int> cases[] = {{0, 1},     {3, 4},     {65, 128},    {129, 128},  {192, 256},
                                         {300, 256}, {320, 256}, {321, 64},    {400, 128},  {640, 512},
                                         {700, 128}, {768, 512}, {1000, 1024}, {5000, 1024}};
    for (const auto& [extent, piece] : cases)
        EXPECT_EQ(GetBestTextureDimensions({extent, extent}, false, 0, kRoomy), (Os::Size{piece, piece})) << extent;
    // With this flag both sides are rounded up instead of cut: 321 to 512 and 129 to 256.
    EXPECT_EQ(GetBestTextureDimensions({321, 129}, false, MemoryImage::kTextureMinSubdivide, kRoomy),
              (Os::Size{512, 256}));
}

TEST(TextureLayoutTest, TheDevicesLimitsWin)
{
    const Os::DeviceCaps square{.minTextureSize = {8, 8}, .maxTextureSize = {256, 256}, .maxTextureAspect = 1};
    // An aspect limit of 1 raises the shorter side to match the longer.
    EXPECT_EQ(GetBestTextureDimensions({256, 64}, false, 0, square), (Os::Size{256, 256}));
    // At the edge, 20 needs 32, and the other side follows. Below, 2 is lifted to the minimum of
    // 8.
    EXPECT_EQ(GetBestTextureDimensions({1, 20}, true, 0, square), (Os::Size{32, 32}));
    EXPECT_EQ(GetBestTextureDimensions({2, 1}, true, 0, square), (Os::Size{8, 8}));
}

TEST(TextureLayoutTest, PiecesAtTheEdgeAreNoLargerThanTheyMustBe)
{
    // For 800 by 600 the inner pieces are 256 by 64. Three columns cover 768 and leave 32; nine
    // rows cover 576 and leave 24, which takes a texture of 32.
    const struct {
        Os::Size image;
        int flags;
        Os::Size grid;
        Os::Size topRight;
        Os::Size bottomLeft;
        Os::Size corner;
    } cases[] = {
        {{1024, 768}, 0, {1, 2}, {1024, 512}, {1024, 256}, {1024, 256}},
        {{800, 600}, 0, {4, 10}, {32, 64}, {256, 32}, {32, 32}},
        {{640, 480}, 0, {2, 1}, {128, 512}, {512, 512}, {128, 512}},
        {{100, 100}, MemoryImage::kTexturePieces64, {2, 2}, {64, 64}, {64, 64}, {64, 64}},
    };
    for (const auto& [image, flags, grid, topRight, bottomLeft, corner] : cases) {
        const TextureLayout layout = TextureLayout::Compute(image, flags, kRoomy);
        ASSERT_EQ((Os::Size{layout.columns, layout.rows}), grid);
        EXPECT_EQ(layout.TextureSize(grid.width - 1, 0), topRight);
        EXPECT_EQ(layout.TextureSize(0, grid.height - 1), bottomLeft);
        EXPECT_EQ(layout.TextureSize(grid.width - 1, grid.height - 1), corner);
    }
}

} // namespace
} // namespace Fw
