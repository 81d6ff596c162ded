/*
 * Checks how an image takes in YUV video frames, how a colour key turns a share of their colour
 * into transparency, and how hard alpha edges are softened. The frames are tiny planes written out
 * by hand, and the expected ARGB words are exact. A key is tested both through the numbers that
 * Prepare derives from it and through the pixels that KeyedPixel gets back from a conversion.
 */
#include "framework/graphics/ChromaKey.h"
#include "framework/graphics/YuvFrame.h"
#include "tests/framework/graphics/TestImage.h"

#include <gtest/gtest.h>

using namespace Fw;
using namespace Testing;

namespace {

// The frame is two pixels wide because a keyed frame of odd width is not converted. The image
// starts at 1x1, so the conversion has to resize it before the right pixel can be read.
uint32_t KeyedPixel(uint8_t luma, uint8_t cb, uint8_t cr, ChromaKey key)
{
    const uint8_t lumas[] = {luma, luma};
    TestImage image(1, 1, kWhite);
    image.SetBitsFromYUVChromaKey({2, 1, {lumas}, {&cb}, {&cr}}, key);
    EXPECT_TRUE(image.m_bHasTrans);
    return image.At(1, 0);
}

TEST(Video, EachChromaSampleServesTwoByTwoPixels)
{
    // The 9s are padding that the strides 5 and 3 must skip. The third pixel has luma 0 and cr
    // 255: red is 1.402 * 127 = 178 = 0xB2, while green would be negative and stops at 0.
    const uint8_t luma[] = {255, 0, 0, 100, 9, 1, 2, 200, 100, 9, 100, 100, 100, 100, 9};
    const uint8_t cb[] = {128, 128, 9, 255, 0};
    const uint8_t cr[] = {128, 255, 128, 0};
    TestImage image(1, 1, 0);
    image.SetBitsFromYUV({4, 3, {luma, 5}, {cb, 3}, {cr, 2}});
    EXPECT_EQ(image.Pixels(), (Words{kWhite, kBlack, 0xFFB20000, 0xFFFF0964,         //
                                     0xFF010101, 0xFF020202, 0xFFFF6DC8, 0xFFFF0964, //
                                     0xFF6438FF, 0xFF6438FF, 0xFF00EB00, 0xFF00EB00}));
}

TEST(Video, AnOddLastColumnStaysTransparentAndAnOddKeyedFrameIsNotConverted)
{
    const uint8_t grey[] = {128, 128, 128};
    const YuvFrame frame{3, 1, {grey}, {grey}, {grey}};
    TestImage image(3, 1, kWhite);
    image.Palletize();
    image.SetBitsFromYUV(frame);
    EXPECT_EQ(image.Pixels(), (Words{0xFF808080, 0xFF808080, 0}));

    const int changes = image.m_iChangeCount;
    ChromaKey key;
    image.SetBitsFromYUVChromaKey(frame, key);
    EXPECT_EQ(image.m_iChangeCount, changes);

    // The size is taken over even when nothing is converted: three clear pixels replace the white
    // one, and what GetRLAlpha built is dropped.
    TestImage smaller(1, 1, kWhite);
    smaller.GetRLAlpha();
    smaller.SetBitsFromYUVChromaKey(frame, key);
    EXPECT_EQ(smaller.Pixels(), Words(3));
    EXPECT_FALSE(smaller.HasRLAlpha());
}

TEST(Video, AKeyIsPreparedFromItsColour)
{
    ChromaKey key{{0, 255, 0}, 0.5f, 1};
    key.Prepare();
    EXPECT_EQ((std::vector{key.keyLuma, key.cbDirection, key.crDirection, key.tangentThreshold, key.cotangentThreshold,
                           key.alphaGain}),
              (std::vector{149, -79, -100, 238, 274, 588}));
    for (const auto& [tolerance, angle] : {std::pair{-1.0f, 1.0f}, {2.0f, 85.0f}}) {
        key.tolerance = tolerance;
        key.Prepare();
        EXPECT_EQ(key.coneAngle, angle);
    }
}

TEST(Video, TheKeysShareOfAColourBecomesTransparency)
{
    const ChromaKey green{{0, 255, 0}, 0.5f, 1};
    // This is the key's own colour in YUV, so the whole word becomes 0, colour included.
    EXPECT_EQ(KeyedPixel(149, 44, 21, green), 0u);
    EXPECT_EQ(KeyedPixel(100, 128, 255, green), 0xFFFF0964);
    EXPECT_EQ(KeyedPixel(150, 108, 103, green), 0xBD73766F);
    EXPECT_EQ(KeyedPixel(150, 108, 103, {{0, 255, 0}, 0.5f, -1}), 0xFF73766F);
    EXPECT_EQ(KeyedPixel(100, 128, 255, {{80, 80, 80}, 0.5f, 1}), 0xFF646464); // a grey key takes all colour out
}

TEST(Video, SofteningLowersInnerAlphasAlongRowsAndThenColumns)
{
    // 0x70 is 112, close to 255 * 2/3 * 2/3: an inner pixel has one clear neighbour along its row
    // and one along its column.
    const uint32_t o = 0x00123456;
    const uint32_t x = 0xFF123456;
    const uint32_t soft = 0x70123456;
    TestImage image(4, {o, o, o, o, o, x, x, o, o, x, x, o, o, o, o, o});
    image.SoftenAlphaEdges();
    EXPECT_EQ(image.Pixels(), (Words{o, o, o, o, o, soft, soft, o, o, soft, soft, o, o, o, o, o}));

    // With two rows there is no inner row, so nothing changes.
    TestImage low(4, {o, x, x, o, o, x, x, o});
    low.SoftenAlphaEdges();
    EXPECT_EQ(low.At(1, 0), x);
}

} // namespace
