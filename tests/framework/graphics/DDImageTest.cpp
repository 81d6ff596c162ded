// Which copy of a surface image's pixels is current, and which way its drawing goes.
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix3.h"
#include "framework/graphics/Surface.h"
#include "framework/graphics/swtri/Rasterizer.h"
#include "tests/support/DisplayRig.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

using Words = std::vector<uint32_t>;

constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;

Words BitsOf(MemoryImage& image)
{
    const uint32_t* bits = image.GetBits();
    return {bits, bits + image.GetPixelCount()};
}

struct DDImageTest : testing::Test {
    DDImageTest()
    {
        platform.GetDisplay().offers3D = true;
        rig.Open();
    }

    Testing::ScriptedPlatform platform;
    Testing::DisplayRig rig{8, 8};
};

TEST_F(DDImageTest, APartlyTransparentImageGetsNoSurfaceAndKeepsItsPixels)
{
    const auto image = rig.MakeImage(2, 2, 0x80FFFFFF);
    const auto source = rig.MakeImage(2, 2, kRed);
    EXPECT_FALSE(image->GenerateDDSurface());
    EXPECT_FALSE(image->LockSurface());
    EXPECT_FALSE(image->m_bWantSurface);

    const TRect all = image->GetRect();
    image->DrawImageMirror(*source, 0, 0, all, Color::White, DrawMode::Normal);
    image->DrawImageStretched(*source, all, all, all, Color::White, DrawMode::Normal, true);
    image->DrawImageMatrix(*source, 1, 1, Matrix3(), all, Color::White, DrawMode::Normal, all, false);
    EXPECT_EQ(BitsOf(*image), Words(4, 0x80FFFFFF));
}

TEST_F(DDImageTest, DrawingLeavesOnlyTheSurfaceAndChangingTheBitsOnlyThem)
{
    const auto image = rig.MakeImage(2, 1, kRed);
    const int changes = image->m_iChangeCount;
    image->FillRect({1, 0, 1, 1}, Color(0, 0, 255), DrawMode::Normal);
    EXPECT_TRUE(image->HasSurface());
    EXPECT_FALSE(image->HasBits());
    EXPECT_NE(image->m_iChangeCount, changes);

    EXPECT_EQ(BitsOf(*image), (Words{kRed, kBlue}));
    EXPECT_EQ(image->GetBits()[2], MemoryImage::kGuardWord);
    EXPECT_TRUE(image->HasSurface());

    image->GetBits()[0] = 0xFF00FF00;
    image->MarkBitsChanged();
    EXPECT_FALSE(image->HasSurface());
    EXPECT_EQ(*image->GetSurface()->At<uint32_t>(0, 0), 0x00FF00u);
}

TEST_F(DDImageTest, TransparencyAnd3DModeMakeItDrawInSoftware)
{
    const auto keyed = rig.MakeImage(2, 1, Words{0, kRed});
    keyed->FillRect({0, 0, 1, 1}, Color(255, 0, 0, 128), DrawMode::Normal);
    EXPECT_EQ(BitsOf(*keyed), (Words{0x80FE0000, kRed}));
    EXPECT_FALSE(keyed->HasSurface());

    rig.Open(true);
    const auto opaque = rig.MakeImage(2, 1, kRed);
    Graphics(opaque.get()).DrawImage(rig.MakeImage(1, 1, kBlue).get(), 1, 0);
    EXPECT_EQ(BitsOf(*opaque), (Words{kRed, kBlue}));
    EXPECT_FALSE(opaque->HasSurface());
}

TEST_F(DDImageTest, LocksNestAndThe3DScreenRefusesThem)
{
    DDImage& screen = rig.Screen();
    EXPECT_TRUE(screen.LockSurface() && screen.LockSurface() && screen.UnlockSurface());
    screen.FillRect(screen.GetRect(), Color::White, DrawMode::Normal);
    EXPECT_EQ(screen.GetLockCount(), 1);
    EXPECT_FALSE(screen.FillPolygon({}, screen.GetRect(), Color::White, DrawMode::Normal, 0, 0, true));

    rig.Open(true);
    EXPECT_TRUE(rig.Screen().Is3DScreen());
    EXPECT_FALSE(rig.Screen().LockSurface());
    EXPECT_FALSE(rig.Screen().UnlockSurface());
    EXPECT_EQ(rig.Screen().GetBits(), nullptr);
}

TEST_F(DDImageTest, APurgedImageKeepsItsTransparencyThroughChangesOfDisplay)
{
    const Words pixels{0, 0xFFF80000, 0xFF000000};
    const auto image = rig.MakeImage(3, 1, pixels);
    image->m_bWantSurface = true;
    image->PurgeBits();
    EXPECT_FALSE(image->HasBits());

    platform.GetDisplay().desktopFormat = Os::kRgb565;
    rig.Open();
    EXPECT_FALSE(image->HasBits());
    EXPECT_EQ(image->GetSurface()->GetFormat().depth, 16);

    rig.Open(true);
    EXPECT_EQ(BitsOf(*image), pixels);
}

TEST_F(DDImageTest, DroppingTheSurfaceNeverLosesWhatWasDrawnOnIt)
{
    const std::function<void(DDImage&)> drops[] = {
        &DDImage::DeleteDDSurface,
        &DDImage::DeleteAllCaches,
        &DDImage::DeleteNativeBuffers,
        &DDImage::Palletize,
        [](DDImage& image) { image.SetVideoMemory(true); },
    };
    for (const auto& drop : drops) {
        const auto image = rig.MakeImage(1, 1, kRed);
        image->FillRect(image->GetRect(), Color(0, 0, 255), DrawMode::Normal);
        drop(*image);
        EXPECT_FALSE(image->HasSurface());
        EXPECT_EQ(BitsOf(*image), Words{kBlue});
    }
}

TEST_F(DDImageTest, AnAdoptedSurfaceIsLeftAlone)
{
    DDImage& screen = rig.Screen();
    screen.PurgeBits();
    screen.DeleteAllCaches();
    screen.DeleteNativeBuffers();
    EXPECT_FALSE(screen.m_bPurged);
    EXPECT_EQ(screen.GetSurface(), rig.Display().GetDrawSurface());
}

TEST_F(DDImageTest, CreateKeepsTheTransparencyFlagsButNotThePalette)
{
    const auto image = rig.MakeImage(1, 1, kRed);
    image->Palletize();
    image->Create(3, 3);
    EXPECT_FALSE(image->m_bHasAlpha || image->m_bHasTrans);
    EXPECT_EQ(BitsOf(*image), Words(9, 0));
}

// A blit between surfaces copies the stored word; the loops copy the native value, with its alpha.
TEST_F(DDImageTest, OpaqueImagesGoFromSurfaceToSurfaceUnlessThatMeansReadingVideoMemory)
{
    const auto image = rig.MakeImage(2, 1, Words{0, kRed});
    const auto drawn = [&] {
        rig.Screen().FillRect({0, 0, 2, 1}, Color(0, 0, 255), DrawMode::Normal);
        Graphics(&rig.Screen()).DrawImage(image.get(), 0, 0);
        const uint32_t* row = rig.Display().GetDrawSurface()->At<uint32_t>(0, 0);
        return Words{row[0], row[1]};
    };
    EXPECT_EQ(drawn(), (Words{0xFF, 0xFFFF0000}));
    image->ApplyColorKey();
    EXPECT_EQ(drawn(), (Words{0xFF, 0x00FF0000}));
    image->SetVideoMemory(true);
    image->ApplyColorKey();
    EXPECT_EQ(drawn(), (Words{0xFF, 0xFFFF0000}));
}

TEST_F(DDImageTest, AKeyedImageStretchesWithItsHoles)
{
    const auto video = rig.MakeImage(2, 1, Words{0, kRed});
    Graphics g(&rig.Screen());
    g.m_Color = Color(0, 0, 255);
    g.FillRect(0, 0, 8, 8);
    g.m_bFastStretch = true;
    g.DrawImageStretched(video.get(), 0, 0, 4, 1);
    EXPECT_TRUE(video->HasSurface());
    const Words screen = rig.Capture().pixels;
    EXPECT_EQ(Words(screen.begin(), screen.begin() + 5), (Words{kBlue, kBlue, kRed, kRed, kBlue}));
}

TEST_F(DDImageTest, TheFilteredStretchIsTintedAndBlendsItsNeighbours)
{
    const auto image = rig.MakeImage(2, 2, Words{0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF});
    rig.Screen().DrawImageStretched(*image, {1, 0, 3, 3}, image->GetRect(), {0, 0, 8, 8}, Color(0, 255, 0),
                                    DrawMode::Normal, false);
    const Testing::Picture screen = rig.Capture();
    EXPECT_EQ(screen.At(1, 1), 0xFF000000);
    EXPECT_EQ(screen.At(2, 1) & 0xFF00FF, 0u);
    EXPECT_NEAR(screen.At(2, 1) >> 8 & 0xFF, 127, 4);
    EXPECT_NEAR(screen.At(3, 1) >> 8 & 0xFF, 255, 4);
}

TEST_F(DDImageTest, TheRasteriserGetsTheSurfacesFormatOrIsNotCalled)
{
    InitTriangleFillTable();
    const auto image = rig.MakeImage(4, 4, 0xFFF80000);
    const std::pair<Os::PixelFormat, uint32_t> cases[] = {
        {Os::kXrgb8888, 0xFFF80000},
        {Os::kRgb565, 0xFFF80000},
        {Os::kRgb555, 0xFFF80000},
        {{16, 0x001F, 0x07E0, 0xF800}, 0xFF000000},
    };
    for (const auto& [format, expected] : cases) {
        platform.GetDisplay().desktopFormat = format;
        rig.Open();
        rig.Screen().DrawImageMatrix(*image, 4, 4, Matrix3(), {0, 0, 8, 8}, Color::White, DrawMode::Normal,
                                     image->GetRect(), false);
        EXPECT_EQ(rig.Capture().At(4, 4), expected);
        EXPECT_EQ(rig.Capture().At(0, 0), 0xFF000000);
    }
}

TEST_F(DDImageTest, AnImageMayOutliveItsDisplay)
{
    std::unique_ptr<DDImage> image;
    {
        DDInterface display(rig, nullptr);
        image = std::make_unique<DDImage>(&display);
    }
    image->SetBits(&kRed, 1, 1);
    image->FillRect(image->GetRect(), Color(0, 0, 255), DrawMode::Normal);
    EXPECT_EQ(BitsOf(*image), Words{kBlue});
}

} // namespace
} // namespace Fw
