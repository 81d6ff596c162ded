/*
 * Covers the forms in which a memory image can hold its pixels: 32-bit words, palette with
 * indices, native display pixels, or a texture. The tests move images between these forms, discard
 * one, and check that the content can still be rebuilt from another. A fake host switches between
 * 2D and 3D and records which images are alive, and a fake texture hands back stored words. The
 * last test covers the bit mask built from pixel alpha.
 */
#include "framework/graphics/BitMask.h"
#include "framework/graphics/NativeDisplay.h"
#include "tests/framework/graphics/TestImage.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

using namespace Fw;
using namespace Testing;

namespace {

constexpr Os::PixelFormat k888{32, 0xFF0000, 0xFF00, 0xFF};

// Has to be declared before the images that point to it, because they report to it again when they
// are destroyed.
struct Host final : ImageHost {
    void AddMemoryImage(MemoryImage& image) override { images.insert(&image); }
    void RemoveMemoryImage(MemoryImage& image) override { images.erase(&image); }
    void RemoveTexture(MemoryImage& image) override { image.m_pTexture.reset(); }
    NativeDisplay* GetNativeDisplay() override { return &display; }
    bool IsDisplay3D() override { return is3D; }

    std::set<MemoryImage*> images;
    NativeDisplay display{k888};
    bool is3D = false;
};

// Stands in for a texture on the graphics card. It remembers the image's change count at
// construction, so any later change to the image makes it stale.
class CopyTexture : public ImageTexture {
public:
    explicit CopyTexture(const MemoryImage& image, Words pixels)
        : m_vPixels(std::move(pixels))
        , m_iChangeCount(image.m_iChangeCount)
    {
    }

    bool IsCurrent(const MemoryImage& image) const override { return image.m_iChangeCount == m_iChangeCount; }
    bool RecoverBits(const MemoryImage& image, std::span<uint32_t> bits) override
    {
        // The shorter of the two lengths limits the copy. The words are copied even when stale,
        // and the result tells the caller whether they may be trusted.
        std::copy_n(m_vPixels.begin(), std::min(bits.size(), m_vPixels.size()), bits.begin());
        return IsCurrent(image);
    }

private:
    Words m_vPixels;
    int m_iChangeCount;
};

std::vector<int> Runs(const uint8_t* lengths, int count)
{
    return {lengths, lengths + count};
}

Words Colors(int count)
{
    Words colors(count);
    // Filling from the back gives every entry its own value, counting down to kBlack in the last
    // one, so the number of colours equals the number of pixels.
    std::iota(colors.rbegin(), colors.rend(), kBlack);
    return colors;
}

TEST(MemoryImage, ANewImageIsTransparentAndGuarded)
{
    TestImage image(2, {kWhite, kBlack});
    ASSERT_TRUE(image.Palletize());
    image.Create(4, 4);
    EXPECT_TRUE(image.m_bHasAlpha && image.m_bHasTrans);
    EXPECT_EQ(image.Pixels(), Words(16));
    // The guard word follows directly after the 16 pixels.
    EXPECT_EQ(image.GetBits()[16], 0x4BEEFADEu);
}

TEST(MemoryImage, TakesPixelsOfItsOwnSizeWhateverFormItIsIn)
{
    Host host;
    // The plus turns each lambda into a plain function pointer, which gives the list a single
    // element type.
    for (const auto dropBits :
         {+[](TestImage& image) { image.Create(2, 1); }, +[](TestImage& image) { image.Palletize(); },
          +[](TestImage& image) { image.PurgeBits(); }}) {
        TestImage image(2, {kWhite, kBlack}, &host);
        dropBits(image);
        ASSERT_FALSE(image.HasBits());
        image.SetBits(Words{1, 2}.data(), 2, 1);
        EXPECT_EQ(image.Pixels(), (Words{1, 2}));
        EXPECT_FALSE(image.IsPalettised());
    }
}

TEST(MemoryImage, TransparencyFollowsThePixelsUntilItIsForced)
{
    const auto flags = [](MemoryImage& image) {
        image.RecalcTransparency();
        return std::pair(image.m_bHasTrans, image.m_bHasAlpha);
    };
    TestImage image(2, 1, kWhite);
    EXPECT_EQ(flags(image), std::pair(false, false));
    image.GetBits()[0] = 0xFE000000;
    // Writing through the pointer goes unnoticed: the flags stay as they were until the bits are
    // marked as changed.
    EXPECT_EQ(flags(image), std::pair(false, false));
    image.MarkBitsChanged();
    EXPECT_EQ(flags(image), std::pair(false, true));
    image.Create(2, 1);
    // A fresh image holds only alpha 0, which counts as transparent but not as translucent.
    EXPECT_EQ(flags(image), std::pair(true, false));
    image.SetImageMode(false, false);
    image.SetBits(Words{0, 0x80FFFFFF}.data(), 2, 1);
    // Once forced, the flags ignore the pixels, here one with alpha 0 and one with 0x80.
    EXPECT_EQ(flags(image), std::pair(false, false));
}

TEST(MemoryImage, RunLengthsCountDownWithinARowAndStopAt255)
{
    const NativeDisplay display{k888};
    for (const bool palettised : {false, true}) {
        TestImage image(4, {kWhite, kBlack, 0x01000000, 0xFE000000, 0x80FFFFFF, 0x00FFFFFF, 0, kWhite});
        if (palettised)
            image.Palletize();
        // Each entry tells how many pixels of the same kind, opaque, translucent or empty, follow
        // from there, itself included. The translucent pixel that ends row 0 counts 1 although row
        // 1 begins with another.
        EXPECT_EQ(Runs(image.GetRLAlpha(), 8), (std::vector{2, 1, 2, 1, 1, 2, 1, 1}));
        // For adding, black contributes nothing whatever its alpha, so the last three pixels of
        // row 0 form one run of 3.
        EXPECT_EQ(Runs(image.GetRLAdditive(display), 8), (std::vector{1, 3, 2, 1, 1, 2, 1, 1}));
        EXPECT_EQ(image.IsPalettised(), palettised);
    }
    TestImage wide(300, 1, kWhite);
    // From column 44 there are 256 pixels left and from column 45 there are 255, so both entries
    // read 255 before the count starts to fall.
    EXPECT_EQ(Runs(wide.GetRLAlpha() + 44, 4), (std::vector{255, 255, 254, 253}));
}

TEST(MemoryImage, NativePixelsArePremultipliedInTheDisplaysFormat)
{
    const std::pair<Os::PixelFormat, uint32_t> cases[] = {
        {k888, 0x80804020}, {{32, 0xFF, 0xFF00, 0xFF0000}, 0x80204080}, {{16, 0xF800, 0x07E0, 0x1F}, 0x80008204}};
    for (const auto& [format, native] : cases)
        EXPECT_EQ(*TestImage(1, 1, 0x80FF8040).GetNativeAlpha(NativeDisplay{format}), native);
}

TEST(MemoryImage, UpTo256ColoursArePalettisedWithoutLoss)
{
    TestImage few(4, {7, 3, 7, 5});
    ASSERT_TRUE(few.Palletize());
    // The table lists colours in order of first appearance, and unused entries are 0.
    EXPECT_EQ(Words(few.GetColorTable().begin(), few.GetColorTable().begin() + 4), (Words{7, 3, 5, 0}));
    EXPECT_EQ(Runs(few.GetColorIndices().data(), 4), (std::vector{0, 1, 0, 2}));

    for (const int count : {256, 257}) {
        TestImage image(count, Colors(count));
        EXPECT_EQ(image.Palletize(), count == 256);
        EXPECT_EQ(image.Pixels(), Colors(count));
        // Reading the pixels brought the 32-bit words back. Applying the modes again drops them
        // for the palettised image, while the one with 257 colours has nothing else to rely on.
        image.ReapplyModes();
        EXPECT_EQ(image.HasBits(), count != 256);
    }
}

TEST(MemoryImage, In2DAPurgedImageLivesOnInItsNativePixels)
{
    Host host;
    TestImage image(2, {0xFF123456, 0x80FF8040}, &host);
    image.PurgeBits();
    // Run lengths can be computed without bringing the 32-bit words back.
    image.GetRLAlpha();
    EXPECT_FALSE(image.HasBits());

    MemoryImage copy(image);
    EXPECT_FALSE(image.HasBits());
    // Going through premultiplied pixels costs precision: 0xFF was stored as 0x80 and returns as
    // 0xFE. The opaque pixel survives exactly.
    EXPECT_EQ(copy.GetBits()[1], 0x80FE7F3Fu);

    // The native pixels are the last copy at this point, so they have to be turned back into
    // 32-bit words before they go.
    image.DeleteNativeBuffers();
    EXPECT_TRUE(image.HasRLAlpha() && !image.HasNativeAlpha());
    EXPECT_EQ(image.Pixels(), (Words{0xFF123456, 0x80FE7F3F}));
    image.ReapplyModes();
    EXPECT_FALSE(image.HasBits());
}

TEST(MemoryImage, In3DOnlyACurrentTextureMayStandInForThePixels)
{
    Host host;
    host.is3D = true;
    TestImage image(2, {1, 2}, &host);
    // Without a texture nothing could restore the pixels, so the purge has to keep them.
    image.PurgeBits();
    EXPECT_TRUE(image.HasBits());

    image.m_pTexture = std::make_unique<CopyTexture>(image, Words{1, 2});
    // The texture is now out of date, and purging would bring back old content.
    image.MarkBitsChanged();
    image.PurgeBits();
    EXPECT_TRUE(image.HasBits());

    image.Palletize();
    image.m_pTexture = std::make_unique<CopyTexture>(image, Words{1, 2});
    image.PurgeBits();
    EXPECT_FALSE(image.HasBits() || image.IsPalettised());
    // The pixels must be read back before the texture is released, as it holds the only copy.
    image.DeleteAllCaches();
    EXPECT_EQ(image.m_pTexture, nullptr);
    EXPECT_EQ(image.Pixels(), (Words{1, 2}));

    image.m_pTexture = std::make_unique<CopyTexture>(image, Words{1, 2});
    // Creating anew must not recover the old content from the texture that is still attached.
    image.Create(2, 1);
    EXPECT_EQ(image.Pixels(), Words(2));
}

TEST(MemoryImage, ACopyIsRegisteredAndIndependent)
{
    Host host;
    TestImage image(2, {1, 2}, &host);
    image.m_strPath = "a.png";
    image.m_iCelColumns = 2;
    image.m_Animation = AnimInfo{AnimType::Loop};
    image.Palletize();
    {
        MemoryImage copy(image);
        EXPECT_EQ(host.images, (std::set<MemoryImage*>{&image, &copy}));
        // The copy keeps the palette, but not the path.
        EXPECT_TRUE(copy.IsPalettised() && copy.m_strPath.empty());
        EXPECT_EQ(copy.m_iCelColumns, 2);
        EXPECT_EQ(copy.m_Animation, image.m_Animation);
        // Clearing and then destroying the copy must not touch the original's pixels.
        copy.Clear();
    }
    EXPECT_EQ(host.images.size(), 1u);
    EXPECT_EQ(image.Pixels(), (Words{1, 2}));
}

TEST(BitMask, IsSetFromAlpha176AndOutsideItself)
{
    Words pixels(18);
    // 0xB0 is 176 and just sets the bit, 0xAF just misses it.
    pixels[0] = 0xB0000000;
    pixels[1] = 0xAFFFFFFF;
    pixels[8] = pixels[10] = kWhite;
    // A width of 9 does not fit into one byte per row. Pixel 10 is x = 1 in row 1.
    BitMask mask(9, 2, pixels);
    const auto row = [&](int y) {
        std::string bits;
        // Runs one past each side, so the first and last characters show that points outside count
        // as set.
        for (int x = -1; x < 10; ++x)
            bits += mask.Test(x, y) ? '#' : '.';
        return bits;
    };
    EXPECT_EQ((Rows{row(0), row(1), row(2)}), (Rows{"##.......##", "#.#.......#", "###########"}));
    mask.InitFull(9, 2);
    EXPECT_EQ(row(1), "###########");
}

} // namespace
