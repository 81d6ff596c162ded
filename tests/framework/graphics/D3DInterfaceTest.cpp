// Drawing on the 3D screen, and the life of an image's textures, on a scripted device.
#include "framework/graphics/D3DInterface.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix3.h"
#include "framework/graphics/d3d/TextureData.h"
#include "tests/support/DisplayRig.h"
#include "tests/support/ScriptedDevice.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Fw {
namespace {

using Os::TextureFormat;
using Testing::DisplayCall;
using Words = std::vector<uint32_t>;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr TRect kScreen{0, 0, 64, 48};
constexpr DrawMode kNormal = DrawMode::Normal;

// Each pixel tells where it is.
constexpr uint32_t PixelFor(int x, int y)
{
    // x takes the low byte and y the next, so PixelFor(3, 1) is 0xFF010103. The 1 in the red byte
    // keeps even the pixel at 0, 0 apart from black. Both coordinates must stay below 256.
    return 0xFF010000 | y << 8 | x;
}

Words BitsOf(MemoryImage& image)
{
    // GetBits also brings back the pixels of a purged image, so calling this changes which data
    // the image holds.
    const uint32_t* bits = image.GetBits();
    return {bits, bits + image.GetPixelCount()};
}

struct D3DInterfaceTest : testing::Test {
    D3DInterfaceTest()
    {
        // Has to be set before the rig opens in 3D, which is when the device is asked for.
        scripted.offers3D = true;
        rig.Open(true);
    }

    // Looked up on each call, so a test that opens the rig again gets the device that is current
    // then.
    Testing::ScriptedDevice& Device() { return *scripted.device; }
    void Draw(Image& image) { Graphics(&rig.Screen()).DrawImage(&image, 0, 0); }

    std::unique_ptr<DDImage> MakeGrid(int width, int height)
    {
        Words pixels;
        // Row by row: the remainder is the column and the quotient the row.
        for (int i = 0; i < width * height; ++i)
            pixels.push_back(PixelFor(i % width, i / width));
        return rig.MakeImage(width, height, pixels);
    }

    // The screen shows expected(x, y) within `area`, counted from its corner, and is black elsewhere. It is then
    // cleared.
    template <class Expected>
    void ExpectScreen(const TRect& area, Expected expected)
    {
        // Captured before the screen is cleared on the next line, so the comparison works on a
        // copy and the next drawing starts on black.
        const Testing::Picture screen = rig.Capture();
        rig.Screen().FillRect(kScreen, Color::Black, kNormal);
        for (int i = 0; i < kScreen.width * kScreen.height; ++i) {
            const TPoint at{i % kScreen.width, i / kScreen.width};
            // ASSERT leaves only this function, at the first wrong pixel; the calling test goes
            // on.
            ASSERT_EQ(screen.pixels[i], area.Contains(at) ? expected(at.x - area.x, at.y - area.y) : kBlack)
                << "at " << at.x << ", " << at.y;
        }
    }

    Testing::ScriptedPlatform platform;
    // A reference into the platform, so the platform has to be declared first. The rig comes last
    // and is therefore destroyed first.
    Testing::ScriptedDisplay& scripted = platform.GetDisplay();
    Testing::DisplayRig rig{kScreen.width, kScreen.height};
};

TEST_F(D3DInterfaceTest, EveryKindOfBlitHitsItsPixelsHoweverTheImageIsCut)
{
    // With 2048 the image of 27 by 18 fits in one texture. With 8 it takes at least 4 by 3 pieces,
    // and any seam or offset between them shows up as a wrong pixel.
    for (const int limit : {2048, 8}) {
        SCOPED_TRACE(limit);
        // The limits are taken up when the rig opens, so they are set before that.
        scripted.caps.maxTextureSize = {limit, limit};
        rig.Open(true);
        DDImage& screen = rig.Screen();
        const auto image = MakeGrid(27, 18);
        // Starts at column 3 and row 1, so that ignoring the source corner would be noticed. The
        // last column is 3 + 24 - 1 = 26, which the mirrored cases count down from.
        const TRect src{3, 1, 24, 16};

        screen.DrawImage(*image, 5, 6, src, Color::White, kNormal);
        ExpectScreen({5, 6, 24, 16}, [](int x, int y) { return PixelFor(3 + x, 1 + y); });
        screen.DrawImageMirror(*image, 5, 6, src, Color::White, kNormal);
        ExpectScreen({5, 6, 24, 16}, [](int x, int y) { return PixelFor(26 - x, 1 + y); });
        // The clip begins 2 columns and 1 row inside the image drawn at 5, 6. Its corner therefore
        // shows source column 3 + 2 and row 1 + 1.
        screen.DrawImageF(*image, 5, 6, src, {7, 7, 10, 10}, Color::White, kNormal);
        ExpectScreen({7, 7, 10, 10}, [](int x, int y) { return PixelFor(5 + x, 2 + y); });
        // Twice the size and starting at -2: the two columns off the screen are one source column.
        // 46 of 48 columns remain, and the first is column 4.
        screen.DrawImageStretched(*image, {-2, 1, 48, 32}, src, kScreen, Color::White, kNormal, true);
        ExpectScreen({0, 1, 46, 32}, [](int x, int y) { return PixelFor(4 + x / 2, 1 + y / 2); });
        // Only the width is doubled here, so x is halved and y is not.
        screen.DrawImageStretchedMirror(*image, {2, 1, 48, 16}, src, kScreen, Color::White, kNormal, true);
        ExpectScreen({2, 1, 48, 16}, [](int x, int y) { return PixelFor(26 - x / 2, 1 + y); });
        // A quarter turn about the image's own corner, which stays at 10, 30. The 24 columns now
        // run upwards from there to row 6, with the last one, 26, at the top.
        screen.DrawImageRotated(*image, 10, 30, src, kScreen, Color::White, kNormal, std::numbers::pi / 2, 0, 0);
        ExpectScreen({10, 6, 16, 24}, [](int x, int y) { return PixelFor(26 - y, 1 + x); });
        // Here the position is the centre of the image: 20 - 24 / 2 = 8 and 20 - 16 / 2 = 12.
        screen.DrawImageMatrix(*image, 20, 20, Matrix3(), {8, 12, 24, 16}, Color::White, kNormal, src, true);
        ExpectScreen({8, 12, 24, 16}, [](int x, int y) { return PixelFor(3 + x, 1 + y); });

        // Triangles are neither shifted by half a pixel nor clipped.
        const TexTriangle triangles[] = {{{{0, 0, 0, 0}, {27, 0, 1, 0}, {0, 18, 0, 1}}},
                                         {{{27, 0, 1, 0}, {27, 18, 1, 1}, {0, 18, 0, 1}}}};
        // The corner lies at 3.5, 4.5, and the first whole coordinates inside are 4 and 5, where
        // the picture begins.
        screen.DrawTrianglesTex(*image, triangles, {0, 0, 1, 1}, Color::White, kNormal, 3.5, 4.5, false);
        ExpectScreen({4, 5, 27, 18}, PixelFor);
    }
}

TEST_F(D3DInterfaceTest, EachDrawGetsItsBlendAndFilter)
{
    const auto image = MakeGrid(4, 4);
    const TRect all = image->GetRect();
    DDImage& screen = rig.Screen();
    // A mode that has no name here is drawn additively, like DrawMode::Additive two lines down.
    screen.DrawImageF(*image, 1, 1, all, kScreen, Color::White, DrawMode(5));
    screen.DrawImage(*image, 1, 1, all, Color::White, kNormal);
    // The final false gives the linear filter here, but the point filter in DrawImageMatrix below.
    screen.DrawImageStretched(*image, all, all, kScreen, Color::White, DrawMode::Additive, false);
    screen.DrawImageMatrix(*image, 9, 9, Matrix3(), kScreen, Color::White, kNormal, all, false);
    // Lies wholly to the right of the screen, which is 64 wide, and must not reach the device:
    // four draws are expected from five calls.
    screen.DrawImageF(*image, 100, 1, all, kScreen, Color::White, kNormal);

    ASSERT_EQ(Device().draws.size(), 4u);
    // The calls above alternate, so the even ones are additive and linear, the odd ones plain and
    // unfiltered.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Device().draws[i].blend, i % 2 ? Os::Blend::Alpha : Os::Blend::AlphaAdd) << i;
        EXPECT_EQ(Device().draws[i].filter, i % 2 ? Os::Filter::Point : Os::Filter::Linear) << i;
    }
}

TEST_F(D3DInterfaceTest, PlainShapes)
{
    DDImage& screen = rig.Screen();
    const auto red = [](int, int) { return kRed; };
    screen.FillRect({2, 3, 4, 5}, Color(255, 0, 0), kNormal);
    ExpectScreen({2, 3, 4, 5}, red);

    const TPoint square[] = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
    // Moved by 1, 2 the square covers columns 1 to 20 and rows 2 to 21. The clip leaves columns 5
    // to 20 and rows 2 to 9, which is 16 by 8.
    EXPECT_TRUE(screen.FillPolygon(square, {5, 0, 50, 10}, Color(255, 0, 0), kNormal, 1, 2, true));
    ExpectScreen({5, 2, 16, 8}, red);

    const uint8_t full[] = {255, 255};
    Span spans[] = {{.y = 7, .x = 9, .width = 2}};
    screen.FillSpansWithCoverage(spans, Color(255, 0, 0), kNormal, {full, {9, 7, 2, 1}});
    // The spans are changed in place: they now count from the corner of the coverage area, 9, 7. A
    // caller that still needs the screen positions has to keep a copy.
    EXPECT_EQ(spans[0], (Span{0, 0, 2}));
    // Full coverage loses one step of red on the way, 0xFE in place of 0xFF.
    ExpectScreen({9, 7, 2, 1}, [](int, int) { return 0xFFFE0000; });

    // Of the next three calls only the last may draw. Two points make no polygon, and the square
    // ends before the clip at 30 begins. A line without length still gives a point, moved by half
    // a pixel to 10.5, 10.5.
    Device().draws.clear();
    screen.FillPolygon(std::span(square).first(2), kScreen, Color::White, kNormal, 0, 0, true);
    screen.FillPolygon(square, {30, 30, 5, 5}, Color::White, kNormal, 0, 0, true);
    screen.DrawLineAA(10, 10, 10, 10, Color(255, 0, 0), kNormal);
    ASSERT_EQ(Device().draws.size(), 1u);
    EXPECT_EQ(Device().draws[0].vertices.back(), (Os::Vertex{10.5, 10.5, 0, 0, kRed}));
}

TEST_F(D3DInterfaceTest, TrianglesGoInBatchesAndKeepTheirOwnColours)
{
    // One more than the 100 that fit in a batch, so the second draw holds a single triangle. Only
    // the first corner has a colour of its own; the others are 0 and take the blue of the call.
    const std::vector<TexTriangle> triangles(101, {{{0, 0, 0, 0, kRed}, {1, 0, 1, 0}, {0, 1, 0, 1}}});
    rig.Screen().DrawTrianglesTex(*MakeGrid(3, 4), triangles, kScreen, Color(0, 0, 255), kNormal, 0, 0, false);
    ASSERT_EQ(Device().draws.size(), 2u);
    // The image is 3 wide in a texture of 4, so its right edge is at 0.75 of the texture. The
    // height of 4 fits exactly and stays 1.
    EXPECT_EQ(Device().draws[1].vertices,
              (std::vector<Os::Vertex>{{0, 0, 0, 0, kRed}, {1, 0, 0.75, 0, kBlue}, {0, 1, 0, 1, kBlue}}));
}

TEST_F(D3DInterfaceTest, TheDevicesLimitsAreMadeUsable)
{
    const auto image = rig.MakeImage(1100, 10, kRed);
    EXPECT_TRUE(rig.Display().GetD3DInterface().CreateImageTexture(*image));
    // 1100 is split into 1024 and 76. The 76 is rounded up to 128 and the height of 10 to 16, at 4
    // bytes a pixel.
    EXPECT_EQ(TextureData::Of(*image)->GetMemoryUse(), (1024 + 128) * 16 * 4);

    // A device that reports no size at all is treated as if it took 64 by 64: 1100 / 64 needs 18
    // pieces.
    scripted.caps.maxTextureSize = {0, 0};
    rig.Open(true);
    // Opening the rig again drops the textures, and the next draw makes new ones.
    EXPECT_EQ(TextureData::Of(*image), nullptr);
    Draw(*image);
    EXPECT_EQ(TextureData::Of(*image)->GetMemoryUse(), 18 * 64 * 64 * 4);
}

TEST_F(D3DInterfaceTest, TexturesAreFilledAgainOnlyWhenTheImageChanges)
{
    auto image = rig.MakeImage(4, 4, kRed);
    // Gives the colour on screen after a present, then the uploads and the textures created so
    // far. Both counts run on from call to call.
    const auto drawn = [&] {
        Draw(*image);
        rig.Display().Redraw();
        return std::tuple(scripted.PixelAt(0, 0), Device().GetStatistics().uploads, Device().texturesCreated);
    };
    EXPECT_EQ(drawn(), std::tuple(kRed, 1, 1));
    EXPECT_EQ(drawn(), std::tuple(kRed, 1, 1));
    // Changed pixels go into the texture that exists: one more upload, but no new texture.
    image->FillRect({0, 0, 1, 1}, Color(0, 0, 255), kNormal);
    EXPECT_EQ(drawn(), std::tuple(kBlue, 2, 1));
    // This one draws on a surface, even in 3D mode.
    image->DrawImageMirror(*rig.MakeImage(1, 1, kRed), 0, 0, {0, 0, 1, 1}, Color::White, kNormal);
    EXPECT_EQ(drawn(), std::tuple(kRed, 3, 1));
    // Different flags call for another kind of texture, so this time one is created as well as
    // filled.
    image->m_iTextureFlags = MemoryImage::kTexturePieces64;
    EXPECT_EQ(drawn(), std::tuple(kRed, 4, 2));
    // The image has kept its pixels in memory throughout, so nothing was fetched from the device.
    EXPECT_EQ(Device().GetStatistics().readBacks, 0);

    image.reset();
    EXPECT_EQ(Device().texturesAlive, 0);
}

TEST_F(D3DInterfaceTest, APurgedImageComesBackFromEveryFormat)
{
    constexpr int kAllFormats = 15;
    const Words pixels{0xFF123456, 0x80FEDCBA, 0x00000000};
    // What is left after 4 bits a channel: colours keep their upper half and get zeros below, 0x12
    // to 0x10, while alpha repeats its half, 0x80 to 0x88.
    const Words narrowed{0xFF103050, 0x88F0D0B0, 0x00000000};
    // A palette is used only if the device allows alpha in it, and then even goes before the
    // 16-bit flag. Otherwise the flag decides, as long as the format it asks for is offered; if
    // not, the one on offer is taken.
    const struct {
        int offered;
        bool alphaInPalettes;
        int flags;
        TextureFormat format;
    } cases[] = {
        {kAllFormats, true, MemoryImage::kTextureA4R4G4B4, TextureFormat::Palette8},
        {kAllFormats, false, 0, TextureFormat::A8R8G8B8},
        {kAllFormats, false, MemoryImage::kTextureA4R4G4B4, TextureFormat::A4R4G4B4},
        {int(TextureFormat::A8R8G8B8), false, MemoryImage::kTextureA4R4G4B4, TextureFormat::A8R8G8B8},
        {int(TextureFormat::A4R4G4B4), false, 0, TextureFormat::A4R4G4B4},
    };
    for (const auto& [offered, alphaInPalettes, flags, format] : cases) {
        scripted.caps = {{1, 1}, {2, 2}, 0, offered, alphaInPalettes};
        rig.Open(true);
        const auto image = rig.MakeImage(3, 1, pixels);
        // Set before the draw, which is when the texture and its format are chosen.
        image->m_iTextureFlags = flags;
        image->Palletize();
        image->PurgeBits();
        Draw(*image);
        EXPECT_EQ(TextureData::Of(*image)->GetFormat(), format);
        // From here on the texture holds the only copy, so the next line reads the pixels back
        // from it.
        EXPECT_FALSE(image->HasBits() || image->IsPalettised());
        EXPECT_EQ(BitsOf(*image), format == TextureFormat::A4R4G4B4 ? narrowed : pixels);
    }
}

TEST_F(D3DInterfaceTest, ANewPaletteReplacesTheOldOneInEveryPiece)
{
    scripted.caps = {{1, 1}, {2, 2}, 0, int(TextureFormat::A8R8G8B8) | int(TextureFormat::Palette8), true};
    rig.Open(true);
    const auto image = rig.MakeImage(4, 2, kRed);
    // Gives the image a new single-colour palette and draws it. ExpectScreen clears the screen
    // afterwards, so a stale colour cannot pass.
    const auto draw = [&](uint32_t color) {
        image->SetBits(Words(8, color).data(), 4, 2);
        image->Palletize();
        Draw(*image);
        ExpectScreen(image->GetRect(), [=](int, int) { return color; });
    };
    draw(kRed);
    draw(kBlue);
    // The texture data was the last owner of the red palette, so replacing it has to release it.
    EXPECT_TRUE(Device().palettes.front().expired());
    // One byte for each of the 8 pixels, and a palette of 256 colours at 4 bytes, counted once.
    EXPECT_EQ(TextureData::Of(*image)->GetMemoryUse(), 8 + 1024);

    // After one refusal no more palettes are asked for.
    scripted.Fail(DisplayCall::CreatePalette);
    draw(kRed);
    scripted.failures.clear();
    draw(kBlue);
    // The device would grant a palette again by now, but the refusal is remembered and the image
    // stays in full colour.
    EXPECT_EQ(TextureData::Of(*image)->GetFormat(), TextureFormat::A8R8G8B8);
}

TEST_F(D3DInterfaceTest, AnImageWithoutTexturesIsSkippedAndKeepsItsPixels)
{
    DDImage empty(&rig.Display());
    // An image without pixels gets no texture, and there is nothing to recover from it either.
    EXPECT_FALSE(rig.Display().GetD3DInterface().CreateImageTexture(empty));
    EXPECT_FALSE(empty.m_pTexture->RecoverBits(empty, {}));

    const auto image = rig.MakeImage(2, 2, kRed);
    // The image is ready to give up its pixels, but must not do so while no texture has taken them
    // over.
    image->PurgeBits();
    scripted.Fail(DisplayCall::CreateTexture);
    Draw(*image);
    EXPECT_TRUE(Device().draws.empty());
    // A texture that could not be created only skips the image. It does not count as a device
    // error, so presenting still works in 3D.
    EXPECT_TRUE(rig.Display().Redraw());

    scripted.failures.clear();
    Draw(*image);
    ExpectScreen(image->GetRect(), [](int, int) { return kRed; });
}

TEST_F(D3DInterfaceTest, AnErrorLeadsTo2DAtTheNextPresentWithEveryImageIntact)
{
    // EndScene has to stay last, as the registry check at the end sees the error of the final
    // round.
    for (const DisplayCall call : {DisplayCall::Draw, DisplayCall::Upload, DisplayCall::EndScene}) {
        rig.Open(true);
        const auto earlier = MakeGrid(5, 5);
        const auto later = MakeGrid(5, 5);
        earlier->PurgeBits();
        later->PurgeBits();
        // Puts the pixels of this image in a texture before the failure, while the other one meets
        // the failure in the middle of its own draw.
        Draw(*earlier);
        scripted.Fail(call);
        Draw(*later);
        rig.Display().GetD3DInterface().Flush(); // must not make the error forgotten
        // The device works again, so the refusal below can only come from the error that was noted
        // earlier.
        scripted.failures.clear();

        EXPECT_FALSE(rig.Display().Redraw());
        EXPECT_FALSE(rig.Display().Is3D());
        // The images outlive the change to 2D, and their pixels have to be saved from the textures
        // by then.
        EXPECT_EQ(rig.Open(false), DisplayResult::Ok);
        for (DDImage* image : {earlier.get(), later.get()}) {
            Draw(*image);
            ExpectScreen(image->GetRect(), PixelFor);
        }
        EXPECT_TRUE(rig.Display().Redraw());
    }
    EXPECT_TRUE(rig.registry["Test3D\\RuntimeError"].starts_with("EndScene: "));
}

TEST_F(D3DInterfaceTest, NothingIsDrawnWhileMinimised)
{
    rig.minimised = true;
    Draw(*MakeGrid(2, 2));
    rig.Screen().FillRect(kScreen, Color::White, kNormal);
    // Neither an image nor a plain rectangle may even begin a scene.
    EXPECT_EQ(Device().scenesBegun, 0);
}

} // namespace
} // namespace Fw
