// The display back ends on SDL and Mesa's software OpenGL.
#include "framework/graphics/D3DInterface.h"
#include "framework/graphics/D3DTester.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix3.h"
#include "framework/graphics/swtri/Rasterizer.h"
#include "platform/Desktop.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/DisplayRig.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <fstream>
#include <thread>

namespace Fw {
namespace {

using Testing::Picture;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kBlue = 0xFF0000FF;
constexpr TRect kScreen{0, 0, 160, 120};
constexpr DrawMode kNormal = DrawMode::Normal;

// The members are built in this order and destroyed in reverse: the scope needs the platform, and
// the rig opens and closes its display while both are still there.
struct RealPlatform {
    Os::SdlPlatform platform;
    Os::PlatformScope scope{platform};
    Testing::DisplayRig rig{kScreen.width, kScreen.height};
};

// Chooses SDL's video driver through the environment, so it has to be built before the SdlPlatform
// that is to use it.
struct Offscreen : Testing::Sandbox {
    explicit Offscreen(const char* driver = "offscreen")
    {
        SetVariable("SDL_VIDEODRIVER", driver);
        // The leak checker stops every thread at the end, and now and then its tracer fell over the software GL
        // driver's own threads as they went.
        SetVariable("LP_NUM_THREADS", "0");
    }
};

// The order of the bases matters: Offscreen sets the environment before RealPlatform creates SDL's
// side, and restoring it comes after the platform has gone.
struct RealDisplayTest : testing::Test, Offscreen, RealPlatform {
    const Os::DeviceStatistics& Statistics() { return rig.Display().GetD3DInterface().GetDevice()->GetStatistics(); }
};

// The largest difference of any channel.
int Distance(uint32_t a, uint32_t b)
{
    // Alpha takes no part, so two words that differ in their top byte alone have distance 0.
    const Color p = Color::FromArgb(a);
    const Color q = Color::FromArgb(b);
    return std::max({std::abs(p.red - q.red), std::abs(p.green - q.green), std::abs(p.blue - q.blue)});
}

// A gentle slope of colour that fades out towards its rim, so that the renderers' different edges do not count.
std::unique_ptr<DDImage> MakeSprite(Testing::DisplayRig& rig, int size)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The outer two rings have alpha 0, and each further ring adds 12. At size 48 the
            // middle pixels are 23 from the rim, where 22 * 12 = 264 is cut to 255; at size 16 the
            // alpha gets no further than 6 * 12 = 72.
            const int fromRim = std::min({x, y, size - 1 - x, size - 1 - y});
            pixels.push_back(
                Color(x * 255 / size, y * 255 / size, 200, std::clamp((fromRim - 1) * 12, 0, 255)).ToArgb());
        }
    }
    return rig.MakeImage(size, size, pixels);
}

// Runs through the screen's kinds of draw with a mix of tints, modes, clip rectangles and
// fractional positions. The draws overlap, so their order is part of the picture, and both
// renderers must be given the same sequence.
void DrawEverything(DDImage& screen, Image& sprite)
{
    const TRect all = sprite.GetRect();
    const Color tint(255, 200, 120, 220);
    screen.FillRect(kScreen, Color(40, 60, 30), kNormal);
    screen.FillRect({10, 10, 60, 30}, Color(200, 0, 90, 120), kNormal);
    screen.FillRect({50, 20, 60, 30}, Color(20, 90, 40, 200), DrawMode::Additive);
    screen.DrawLine(3, 115, 150, 115, Color::White, kNormal);
    screen.DrawLine(120, 2, 150, 32, Color(255, 255, 0), kNormal);
    screen.DrawImage(sprite, 0, 0, all, Color::White, kNormal);
    screen.DrawImage(sprite, 30, 5, all, tint, DrawMode::Additive);
    screen.DrawImageMirror(sprite, 70, 0, all, tint, kNormal);
    screen.DrawImageF(sprite, 105.5f, 30.25f, all, kScreen, Color::White, kNormal);
    // The clip rectangle is smaller than the destination, so the image is cut on its left, top,
    // right and bottom: 5 to 59 of 0 to 69 across, and 50 to 89 of 45 to 104 down.
    screen.DrawImageStretched(sprite, {0, 45, 70, 60}, all, {5, 50, 55, 40}, Color::White, kNormal, true);
    screen.DrawImageStretchedMirror(sprite, {40, 45, 60, 50}, all, kScreen, tint, kNormal, true);
    screen.DrawImageRotated(sprite, 100, 65, all, kScreen, Color::White, kNormal, 0.6, 24, 24);
    Matrix3 matrix;
    matrix.Rotate(-0.4f);
    screen.DrawImageMatrix(sprite, 80, 90, matrix, kScreen, tint, kNormal, all, true);
    // A vertex is x, y, u, v. The two triangles share the edge from (50, 4) to (2, 44), so a seam
    // or a doubled pixel along it would show up in the comparison.
    const TexTriangle triangles[] = {{{{0, 0, 0, 0}, {50, 4, 1, 0}, {2, 44, 0, 1}}},
                                     {{{50, 4, 1, 0}, {52, 48, 1, 1}, {2, 44, 0, 1}}}};
    screen.DrawTrianglesTex(sprite, triangles, kScreen, Color::White, kNormal, 5, 68, false);
}

TEST_F(RealDisplayTest, TheCapabilityTestPasses)
{
    // With auto3D set, Open without an argument has to choose 3D by itself; the other device tests
    // ask for it with Open(true).
    rig.settings.auto3D = true;
    ASSERT_EQ(rig.Open(), DisplayResult::Ok) << rig.Display().GetErrorText();
    EXPECT_TRUE(rig.Display().Is3D());
    EXPECT_EQ(rig.Display().GetTester()->GetFailureReason(), "");
    EXPECT_EQ(rig.Display().GetTester()->GetWarning(), "");
    EXPECT_TRUE(rig.Display().Redraw());
}

TEST_F(RealDisplayTest, EveryKindOfDrawLooksAsItDoesInSoftware)
{
    // Half a texel of the sprite's steepest slope, and the roundings of up to three layers.
    constexpr int kTolerance = 16;
    // Bounds the average as well: over 160 * 120 = 19200 pixels the sum must stay below 57600. A
    // slight shift of the whole picture could pass the limit for single pixels and still fail
    // here.
    constexpr int kMeanTolerance = 3;
    InitTriangleFillTable();
    const auto sprite = MakeSprite(rig, 48);
    // Reopens the same rig in the wanted mode, so one sprite object serves both renderers and has
    // to work across the change.
    const auto render = [&](bool is3D) {
        EXPECT_EQ(rig.Open(is3D), DisplayResult::Ok);
        DrawEverything(rig.Screen(), *sprite);
        return rig.Capture();
    };
    const Picture software = render(false);
    const Picture device = render(true);
    // The loop below indexes both pictures with one counter, so a difference in size has to end
    // the test first.
    ASSERT_EQ(device.pixels.size(), software.pixels.size());
    int total = 0;
    for (int i = 0; i < int(software.pixels.size()); ++i) {
        const int distance = Distance(device.pixels[i], software.pixels[i]);
        ASSERT_LE(distance, kTolerance) << "at " << i % kScreen.width << ", " << i / kScreen.width;
        total += distance;
    }
    EXPECT_LT(total, kMeanTolerance * int(software.pixels.size()));
}

// An image that fills its clip rectangle is cut exactly on the centres of its first row and column.
TEST_F(RealDisplayTest, AClippedImageCoversExactlyItsPixels)
{
    ASSERT_EQ(rig.Open(true), DisplayResult::Ok);
    const auto image = rig.MakeImage(5, 3, kRed);
    const TRect place{2, 2, 5, 3};
    // The position is the image's centre: 4.5 - 5 / 2 = 2 and 3.5 - 3 / 2 = 2, which is the corner
    // of `place`. Clip and image therefore share their edges exactly.
    rig.Screen().DrawImageMatrix(*image, 4.5, 3.5, Matrix3(), place, Color::White, kNormal, image->GetRect(), true);
    // Enlarged, its last texels are filtered with the padding beyond them.
    const TRect enlarged{10, 2, 20, 12};
    rig.Screen().DrawImageStretched(*image, enlarged, image->GetRect(), kScreen, Color::White, kNormal, false);
    const Picture screen = rig.Capture();
    // The 32 x 16 corner holds both rectangles and a margin around them, so a pixel too many is
    // found as well as one too few.
    for (int i = 0; i < 32 * 16; ++i) {
        const TPoint at{i % 32, i / 32};
        EXPECT_EQ(screen.At(at.x, at.y), place.Contains(at) || enlarged.Contains(at) ? kRed : kBlack)
            << at.x << ", " << at.y;
    }
}

TEST_F(RealDisplayTest, LikeDrawsAreOneBatchAndAnUnchangedFrameMovesNoPixels)
{
    ASSERT_EQ(rig.Open(true), DisplayResult::Ok);
    const auto sprite = MakeSprite(rig, 16);
    for (int frame = 1; frame <= 3; ++frame) {
        Graphics g(&rig.Screen());
        g.FillRect(kScreen);
        for (int i = 0; i < 100; ++i)
            g.DrawImage(sprite.get(), i, i);
        EXPECT_TRUE(rig.Display().Redraw());
        // The counter runs on across frames. A frame adds two batches, one for the fill and one
        // for the hundred images together, which gives 2, 4 and 6.
        EXPECT_EQ(Statistics().batches, 2 * frame);
    }
    // The sprite goes to the device once, in the first frame, and the two later frames reuse its
    // texture.
    EXPECT_EQ(Statistics().uploads, 1);
    EXPECT_EQ(Statistics().readBacks, 0);
}

TEST_F(RealDisplayTest, WaitingDrawsKeepThePixelsThatTheirImageHad)
{
    ASSERT_EQ(rig.Open(true), DisplayResult::Ok);
    auto video = rig.MakeImage(1, 1, kRed);
    Graphics g(&rig.Screen());
    g.DrawImage(video.get(), 0, 0);
    // The first draw may still be waiting when the pixels change, and both may be waiting when the
    // image is deleted. Red at 0 and blue at 1 show that a draw keeps the content of the moment it
    // was made.
    video->SetBits(&kBlue, 1, 1);
    g.DrawImage(video.get(), 1, 0);
    video.reset();
    EXPECT_EQ(rig.Capture().At(0, 0), kRed);
    EXPECT_EQ(rig.Capture().At(1, 0), kBlue);
}

TEST_F(RealDisplayTest, ImagesThatLiveOnlyInTexturesSurviveTheirWindow)
{
    ASSERT_EQ(rig.Open(true), DisplayResult::Ok);
    for (const int flags : {0, MemoryImage::kTextureA4R4G4B4}) {
        // Four bits a channel could not give this word back: doubling the digit restores 0x88 but
        // turns 0x10 into 0x11, and padding with zeros turns 0x88 into 0x80. Equality therefore
        // shows that no precision was lost, even with the second flag.
        const auto image = rig.MakeImage(3, 3, 0x88102030);
        image->m_iTextureFlags = flags;
        image->PurgeBits();
        Graphics(&rig.Screen()).DrawImage(image.get(), 0, 0);
        // Without this check the test would prove nothing, as bits still in memory would survive
        // the reopening anyway.
        ASSERT_FALSE(image->HasBits());
        ASSERT_EQ(rig.Open(true, false), DisplayResult::Ok);
        // Index 8 is the last of the nine pixels, so the whole image has to have come back.
        EXPECT_EQ(image->GetBits()[8], 0x88102030);
        EXPECT_TRUE(rig.Display().Redraw());
    }
}

TEST(RealDisplayWithout3DTest, TheGameGoesOnIn2D)
{
    // Two ways to be without 3D: a video driver that offers no OpenGL, and a variable that turns
    // 3D off although the driver has it. The nullopt leaves the variable unset in the first case.
    for (const bool hasOpenGl : {false, true}) {
        Offscreen sandbox(hasOpenGl ? "offscreen" : "dummy");
        sandbox.SetVariable("GRAVENHOLLOW_NO_3D", hasOpenGl ? std::optional("1") : std::nullopt);
        RealPlatform real;
        real.rig.settings.auto3D = true;
        // The settings are not touched between the two calls, so the failed attempt itself must
        // make the next one settle for 2D.
        EXPECT_EQ(real.rig.Open(), DisplayResult::Fail3D);
        EXPECT_EQ(real.rig.Open(), DisplayResult::Ok);
        EXPECT_TRUE(real.rig.Display().Redraw()) << real.rig.Display().GetErrorText();
    }
}

// What the X server shows at a point, once that is what is expected or a few seconds have passed.
unsigned long AwaitPixel(int x, int y, unsigned long expected)
{
    ::Display* server = XOpenDisplay(nullptr);
    // Starts as a value that differs from the expected one, so that the loop reads the screen at
    // least once.
    unsigned long pixel = ~expected;
    // The first attempt does not wait and the other 499 wait 10 ms each, about five seconds in
    // total. On failure the last pixel seen is returned, which the caller's message then shows.
    for (int attempt = 0; attempt < 500 && pixel != expected; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(attempt > 0 ? 10 : 0));
        // Reading the root window gives what is really on the screen, whichever window or driver
        // put it there.
        XImage* image = XGetImage(server, DefaultRootWindow(server), x, y, 1, 1, AllPlanes, ZPixmap);
        pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
    }
    XCloseDisplay(server);
    return pixel;
}

TEST(RealWindowTest, FramesReachTheScreenTheRightWayUpAndFitted)
{
    // The expected values are the server's own pixel words: pure red is 0xFF0000 at depth 24, but
    // 31 << 11 = 0xF800 at depth 16.
    const struct {
        const char* screen;
        bool hasOpenGl;
        unsigned long red;
        unsigned long blue;
    } desktops[] = {
        {"400x240x24", true, 0xFF0000, 0xFF},
        {"400x240x16", true, 0xF800, 0x1F},
        {"400x240x24", false, 0xFF0000, 0xFF},
    };
    for (const auto& [screen, hasOpenGl, red, blue] : desktops) {
        // The server and its variables come before the platform, which connects to whatever
        // display the environment names when it is built.
        Testing::XServer server({.screen = screen});
        if (!hasOpenGl)
            server.SetVariable("SDL_OPENGL_LIBRARY", "none");
        RealPlatform real;
        // Bit 0 of the mode stands for full screen and bit 1 for 3D, so a desktop without OpenGL
        // stops after the two 2D modes.
        for (int mode = 0; mode < (hasOpenGl ? 4 : 2); ++mode) {
            SCOPED_TRACE(testing::Message() << screen << ", OpenGL " << hasOpenGl << ", mode " << mode);
            const bool windowed = mode % 2 == 0;
            ASSERT_EQ(real.rig.Open(mode >= 2, windowed), DisplayResult::Ok) << real.rig.Display().GetErrorText();
            while (real.platform.GetDesktop().PumpMessage()) {}
            real.rig.Screen().FillRect(kScreen, Color(0, 0, 255), kNormal);
            // A red square in the top-left corner makes a picture that is upside down or mirrored
            // fail.
            real.rig.Screen().FillRect({0, 0, 20, 20}, Color(255, 0, 0), kNormal);
            ASSERT_TRUE(real.rig.Display().Redraw());

            // A window lies in the middle. In full screen the frame is doubled, between black bars.
            const TRect shown = windowed ? TRect{120, 60, 160, 120} : TRect{40, 0, 320, 240};
            // A tenth of the width is 16 or 32 pixels in, still inside the red square of 20 or,
            // doubled, 40.
            EXPECT_EQ(AwaitPixel(shown.x + shown.width / 10, shown.y, red), red);
            EXPECT_EQ(AwaitPixel(shown.x + shown.width - 1, shown.y + shown.height - 1, blue), blue);
            EXPECT_EQ(AwaitPixel(shown.x - 1, shown.y + 5, 0), 0u);
        }
    }
}

// What the process has mapped of an OpenGL driver: its dispatch library, a DRI driver or the compiler it uses.
std::vector<std::string> MappedGlLibraries()
{
    std::vector<std::string> found;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        // A library is mapped in several pieces and so has several lines; a name is added the
        // first time it turns up and then skipped.
        for (const char* name : {"libGLX", "_dri.so", "libLLVM"}) {
            if (line.find(name) != std::string::npos && std::ranges::find(found, name) == found.end())
                found.emplace_back(name);
        }
    }
    return found;
}

TEST(RealWindowTest, A2DGameWithoutOpenGlMapsNoDriver)
{
    Testing::XServer server({.screen = "400x240x24"});
    server.SetVariable("GRAVENHOLLOW_NO_3D", "1");
    RealPlatform real;
    real.rig.settings.auto3D = true; // as the game asks, which then falls back on 2D
    EXPECT_EQ(real.rig.Open(), DisplayResult::Fail3D);
    ASSERT_EQ(real.rig.Open(), DisplayResult::Ok) << real.rig.Display().GetErrorText();
    while (real.platform.GetDesktop().PumpMessage()) {}
    real.rig.Screen().FillRect(kScreen, Color(255, 0, 0), kNormal);
    ASSERT_TRUE(real.rig.Display().Redraw());

    // The centre lies inside the frame in a window and in full screen alike. Waiting for it also
    // makes sure that the frame has been shown before the mappings are read.
    EXPECT_EQ(AwaitPixel(200, 120, 0xFF0000), 0xFF0000u);
    // The mappings belong to the whole process, so a driver left loaded by an earlier test in the
    // same process would be listed here too.
    EXPECT_EQ(MappedGlLibraries(), std::vector<std::string>{});
}

} // namespace
} // namespace Fw
