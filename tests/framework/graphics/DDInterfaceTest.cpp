#include "framework/graphics/Graphics.h"
#include "tests/support/DisplayRig.h"
#include "tests/support/ScriptedDevice.h"
#include "tests/support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace Fw {
namespace {

using Testing::DisplayCall;

constexpr uint32_t kBlack = 0xFF000000;
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kWhite = 0xFFFFFFFF;

struct DDInterfaceTest : testing::Test {
    DDInterfaceTest() { scripted.offers3D = true; }

    void Fill(uint32_t argb) { rig.Screen().FillRect(rig.Screen().GetRect(), Color::FromArgb(argb), DrawMode::Normal); }

    Testing::ScriptedPlatform platform;
    Testing::ScriptedDisplay& scripted = platform.GetDisplay();
    Testing::DisplayRig rig{100, 80};
    DDInterface& display = rig.Display();
};

TEST_F(DDInterfaceTest, EachFailedStepHasItsCodeAndText)
{
    const struct {
        DisplayCall call;
        bool windowed;
        const char* name;
        const char* text;
    } cases[] = {
        {DisplayCall::Start, true, "RESULT_DD_CREATE_FAIL", "DirectDrawCreateEx"},
        {DisplayCall::GetDesktopFormat, true, "RESULT_DD_CREATE_FAIL", "QueryrInterface IID_IDirectDraw"},
        {DisplayCall::Open, true, "RESULT_SURFACE_FAIL", "CreateSurface Windowed Primary"},
        {DisplayCall::Open, false, "RESULT_EXCLUSIVE_FAIL", "SetCooperativeLevel FullScreen"},
        {DisplayCall::GetFullScreenFormat, false, "RESULT_DISPCHANGE_FAIL", "SetDisplayMode FullScreen"},
        {DisplayCall::CreateDevice, true, "RESULT_UNKNOWN", "3D init error: CreateDevice IID_IDirect3DHALDevice"},
        {DisplayCall::GetCaps, true, "RESULT_UNKNOWN", "3D init error: "},
    };
    for (const auto& [call, windowed, name, text] : cases) {
        scripted.failures = {{call, Os::GraphicsResult::OutOfMemory}};
        EXPECT_EQ(DDInterface::ResultToString(rig.Open(true, windowed)), name);
        EXPECT_EQ(display.GetErrorText(), text + std::string(": E_OUTOFMEMORY"));
        EXPECT_FALSE(display.Redraw());
    }
    EXPECT_EQ(scripted.framesPresented, 0);
    EXPECT_EQ(DDInterface::ResultToString(DisplayResult(-1)), "RESULT_UNKNOWN");
}

TEST_F(DDInterfaceTest, OnlyDepthsOf16And32AreDrawnOn)
{
    scripted.desktopFormat.bitsPerPixel = 24;
    EXPECT_EQ(rig.Open(), DisplayResult::InvalidColorDepth);
    EXPECT_EQ(display.GetErrorText(), "");
    rig.settings.fullScreenBits = 24;
    EXPECT_EQ(rig.Open(false, false), DisplayResult::SurfaceFail);
    rig.settings.fullScreenBits = 16;
    EXPECT_EQ(rig.Open(false, false), DisplayResult::Ok);
    EXPECT_EQ(display.GetFormat().ToPixelFormat(), Os::kRgb565);
}

TEST_F(DDInterfaceTest, AnUnusableRefreshRateIsReplacedAndReported)
{
    for (const auto& [reported, period] : {std::pair{0, 16}, {59, 16}, {60, 16}, {75, 13}, {120, 10}}) {
        platform.GetDesktop().refreshRate = reported;
        rig.vSyncBroken = false;
        rig.Open();
        EXPECT_EQ(display.GetRefreshPeriod(), period);
        EXPECT_EQ(rig.vSyncBroken, reported != 60 && reported != 75);
    }
}

TEST_F(DDInterfaceTest, TheLogicalScreenIsFittedToTheDesktopOrTheWindow)
{
    const struct {
        bool windowed;
        bool atDesktopSize;
        bool aspectFit;
        int drawWidth;
        Os::Rect shown;
    } cases[] = {
        {false, false, false, 1024, {240, 0, 1440, 1080}},
        {false, true, true, 1024, {0, 0, 1920, 1080}},
        {false, true, false, 1365, {0, 0, 1920, 1080}},
        {true, true, false, 1024, {0, 0, 800, 600}},
    };
    platform.GetDesktop().screenSize = {1920, 1080};
    for (const auto& [windowed, atDesktopSize, aspectFit, drawWidth, shown] : cases) {
        rig.settings = {.width = 1024,
                        .height = 768,
                        .clientWidth = 800,
                        .clientHeight = 600,
                        .fullScreenAtDesktopSize = atDesktopSize,
                        .aspectFit = aspectFit};
        rig.Open(false, windowed);
        EXPECT_TRUE(display.Redraw());
        EXPECT_EQ(rig.Screen().m_iWidth, drawWidth);
        EXPECT_EQ(scripted.lastPresentation.destination, shown);
        EXPECT_EQ(scripted.lastPresentation.waitForVSync, !windowed);
    }
}

TEST_F(DDInterfaceTest, OnlyAWindowPresentsPartOfAFrame)
{
    const TRect part{90, 70, 50, 50};
    for (const bool windowed : {false, true}) {
        rig.Open(false, windowed);
        display.Redraw();
        Fill(kRed);
        display.Redraw(&part);
        EXPECT_EQ(scripted.PixelAt(99, 79), kRed);
        EXPECT_EQ(scripted.PixelAt(89, 79), windowed ? kBlack : kRed);
    }
}

TEST_F(DDInterfaceTest, AFailedPresentNamesItsKind)
{
    const auto failure = [&](bool windowed) {
        rig.Open(false, windowed);
        EXPECT_FALSE(display.Redraw());
        return display.GetErrorText();
    };
    scripted.failures[DisplayCall::Present] = Os::GraphicsResult::Unsupported;
    EXPECT_EQ(failure(true), "Redraw Windowed: DDERR_UNSUPPORTED");
    EXPECT_EQ(failure(false), "Redraw FullScreen Flip: DDERR_UNSUPPORTED");
    rig.settings.popupOpen = true;
    EXPECT_EQ(failure(false), "Redraw FullScreen Blt: DDERR_UNSUPPORTED");
}

TEST_F(DDInterfaceTest, AVideoOnlyScreenCannotBeReadOrFilled)
{
    rig.Open();
    display.SetVideoOnlyDraw(true);
    Fill(kRed);
    Graphics g(&rig.Screen());
    g.m_bFastStretch = true;
    g.DrawImageStretched(rig.MakeImage(1, 1, kWhite).get(), 0, 0, 1, 1);
    display.Redraw();
    EXPECT_EQ(rig.Screen().GetBits(), nullptr);
    EXPECT_EQ(scripted.PixelAt(0, 0), kWhite);
    EXPECT_EQ(scripted.PixelAt(1, 0), kBlack);

    display.SetVideoOnlyDraw(false);
    display.Redraw();
    EXPECT_EQ(scripted.PixelAt(0, 0), kBlack);
}

TEST_F(DDInterfaceTest, TheCursorMovesOverTheLastFrameAndLeavesNoTrace)
{
    const auto cursor = rig.MakeImage(2, 2, kWhite);
    const auto whitePixels = [&] { return std::ranges::count(scripted.LastFrame().pixels, kWhite); };
    for (const bool is3D : {false, true}) {
        display.SetCursorImage(nullptr);
        rig.Open(is3D);
        Fill(kRed);
        const int frames = scripted.framesPresented;
        display.SetCursorPos(10, 10);
        EXPECT_EQ(display.GetDrawnCursorPos(), (TPoint{10, 10}));
        EXPECT_EQ(scripted.framesPresented, frames);

        display.SetCursorImage(cursor.get());
        display.Redraw();
        EXPECT_EQ(scripted.PixelAt(9, 9), kWhite);
        display.SetCursorPos(11, 10);
        EXPECT_EQ(scripted.PixelAt(9, 9), kRed);
        EXPECT_EQ(whitePixels(), 4);
        display.SetCursorPos(100, 0);
        EXPECT_EQ(whitePixels(), 1);
        display.SetCursorPos(-500, 0);
        EXPECT_EQ(scripted.LastFrame(), rig.Capture());
    }
}

TEST_F(DDInterfaceTest, TheCapabilityTestRunsOnceAndDecidesNothing)
{
    rig.settings.auto3D = true;
    scripted.brokenBlend = Os::Blend::Add;
    EXPECT_EQ(rig.Open(false), DisplayResult::Ok);
    EXPECT_TRUE(display.Is3D());
    EXPECT_EQ(rig.freshVerdicts, 1);

    rig.Open(false);
    EXPECT_FALSE(display.Is3D());
    EXPECT_EQ(scripted.devicesCreated, 2);
}

} // namespace
} // namespace Fw
