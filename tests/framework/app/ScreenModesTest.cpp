/*
 * Covers the choice of window size, position and screen mode. The first two tests call the
 * placement functions directly with tables of sizes. The others start whole applications on a
 * scripted display, make chosen calls of it fail and check which mode remains, whether frames
 * still arrive and what a fatal error says. A mode that is refused at the start is replaced by the
 * other one, and switching back is then no longer possible.
 */
#include "framework/app/AppParts.h"
#include "framework/app/WindowPlacement.h"
#include "platform/Keys.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace Fw {
namespace {

using namespace Testing;

TEST(WindowPlacement, OnlyTheStandardSizeIsWidened)
{
    // The shape of the desktop decides: 1440 x 900 and 1920 x 1080 widen 1024 to 1280, while the
    // squarer 1280 x 1024, the very wide 2560 x 1080 and an unknown desktop of 0 x 0 change
    // nothing. Switches overrule the desktop, and where several are set, 4:3 and 16:10 each win
    // over 16:9.
    const struct {
        Os::Size desktop;
        AspectSwitches switches;
        int width;
    } cases[] = {
        {{1280, 1024}, {}, 1024},
        {{1440, 900}, {}, 1280},
        {{1920, 1080}, {}, 1280},
        {{2560, 1080}, {}, 1024},
        {{0, 0}, {}, 1024},
        {{1024, 768}, {.force16x9 = true}, 1360},
        {{1024, 768}, {.force16x10 = true, .force16x9 = true}, 1280},
        {{1920, 1080}, {.force4x3 = true, .force16x9 = true}, 1024},
    };
    for (const auto& [desktop, switches, width] : cases)
        EXPECT_EQ(ChooseLogicalWidth({.width = 1024, .height = 768, .aspectSwitches = switches}, desktop), width);
    // Any other size than 1024 x 768 would be wrong to stretch, so 800 stays 800 even on a wide
    // desktop.
    EXPECT_EQ(ChooseLogicalWidth({.width = 800, .height = 600}, {1920, 1080}), 800);
}

TEST(WindowPlacement, AWindowIsShrunkAndMovedIntoTheWorkArea)
{
    const Os::Rect work{10, 20, 1000, 700};
    EXPECT_EQ(FitClientSize({640, 480}, {6, 30}, work), (Os::Size{640, 480}));
    // The frame leaves 994 x 670 of the work area. Height is the tighter limit, so the width
    // follows it: 1024 * 670 / 768 is 893.
    EXPECT_EQ(FitClientSize({1024, 768}, {6, 30}, work), (Os::Size{893, 670}));
    // With an empty work area the size still doesn't fall below one pixel, so it stays usable.
    EXPECT_EQ(FitClientSize({1024, 768}, {6, 30}, {}), (Os::Size{1, 1}));

    // (-1, -1) stands for no wish. The window is centred across, 10 + (1000 - 600) / 2 = 210, but
    // lies higher than the middle, which would be 120.
    EXPECT_EQ(PlaceWindow({600, 500}, {-1, -1}, work), (Os::Point{210, 96}));
    EXPECT_EQ(PlaceWindow({600, 500}, {100, 100}, work), (Os::Point{100, 100}));
    // Pulled inside with a margin of 4 pixels: 10 + 4 on the left, and 20 + 700 - 500 - 4 = 216 at
    // the bottom.
    EXPECT_EQ(PlaceWindow({600, 500}, {-50, 900}, work), (Os::Point{14, 216}));
}

class Modes : public testing::Test {
protected:
    static void FullScreen(TestApp& app) { app.Settings().windowed = false; }

    // Whether frames arrive, with the widgets in them.
    bool Shows(AppRun& run)
    {
        // A pixel left over from an earlier frame would prove nothing, so a new frame has to
        // arrive before the colour is looked at.
        const int before = display.framesPresented;
        return run.WaitUntil([&] { return display.framesPresented > before; }, 2000)
               && display.PixelAt(5, 5) == 0xFF0000FF;
    }

    std::string FatalErrorOf(const AppRun::Setup& setup = {})
    {
        // The application is a temporary and is gone after this statement, so the same platform
        // can serve the next start. Its boxes pile up, which is why the last one is returned.
        EXPECT_EQ(AppRun(platform, "", setup).ExitCode(), 1);
        return platform.GetDesktop().boxes.empty() ? "" : platform.GetDesktop().boxes.back().text;
    }

    static constexpr Os::PixelFormat kUnusableFormat{24, 0xFF0000, 0xFF00, 0xFF};

    ScriptedPlatform platform;
    ScriptedDisplay& display = platform.GetDisplay();
};

TEST_F(Modes, AltEnterAndMaximisingSwitchAndTheMouseIsScaled)
{
    // 960 is twice 480, so the picture is doubled to 1280 x 960 and leaves a bar of (1920 - 1280)
    // / 2 = 320 pixels on either side.
    platform.GetDesktop().screenSize = {1920, 960};
    AppRun run(platform);
    run.Window().PressKey(Os::Key::Alt, Os::Key::Return);
    // The Return of the key combination is used up by the switch and must not reach the
    // application as well.
    EXPECT_THAT(run.TakeInput(), testing::Not(testing::Contains("key 13")));
    EXPECT_TRUE(run.Window().IsFullScreen());
    EXPECT_TRUE(Shows(run));
    run.Window().Click({320 + 200, 100});
    // (520 - 320) / 2 is 100 and 100 / 2 is 50.
    EXPECT_THAT(run.TakeInput(), testing::Contains("down 100,50 left 1"));

    run.Window().PressKey(Os::Key::Alt, Os::Key::Return);
    run.TakeInput();
    EXPECT_EQ(run.Window().ClientSize(), (Os::Size{640, 480}));
    EXPECT_TRUE(run.Window().IsVisible() && run.App().IsActive() && !run.App().IsMuted());
    EXPECT_TRUE(Shows(run));

    run.Window().Post({.id = Os::MessageId::Size, .value = int(Os::SizeChange::Maximised)});
    run.TakeInput();
    EXPECT_TRUE(run.Window().IsFullScreen());

    run.App().SwitchScreenModeWindowed(false);
    // Start, full screen, window and full screen again make four windows. Asking for the mode that
    // is already on opens none, while a reset always opens a new one.
    EXPECT_EQ(platform.GetDesktop().windowsOpened, 4);
    run.App().ResetScreenMode();
    EXPECT_EQ(platform.GetDesktop().windowsOpened, 5);
}

TEST_F(Modes, ARefusedFullScreenGivesAWindowForGood)
{
    display.Fail(DisplayCall::GetFullScreenFormat);
    AppRun run(platform, "", FullScreen);
    EXPECT_TRUE(Shows(run));
    run.Window().PressKey(Os::Key::Alt, Os::Key::Return);
    // Since no switch is possible any more, the Return is an ordinary key for the application.
    EXPECT_THAT(run.TakeInput(), testing::Contains("key 13"));
    EXPECT_FALSE(run.Window().IsFullScreen());
}

TEST_F(Modes, AnUnusableDesktopGivesFullScreenForGood)
{
    display.desktopFormat = kUnusableFormat;
    AppRun run(platform);
    EXPECT_TRUE(Shows(run));
    run.App().SwitchScreenModeWindowed(true);
    EXPECT_TRUE(run.Window().IsFullScreen());
}

TEST_F(Modes, WithNoModeLeftTheProgramEnds)
{
    display.desktopFormat = kUnusableFormat;
    display.Fail(DisplayCall::GetFullScreenFormat);
    // The message is about the mode tried last: a start in full screen falls back to the window
    // and ends with the desktop's colour depth, a start in a window ends with the failed mode
    // change.
    EXPECT_EQ(FatalErrorOf(FullScreen), "Please set your desktop color depth to 16 bit.");
    EXPECT_THAT(FatalErrorOf(),
                testing::StartsWith("Failed to initialize DirectDraw: RESULT_DISPCHANGE_FAIL SetDisplayMode"));

    display.Fail(DisplayCall::Start);
    EXPECT_THAT(FatalErrorOf(), testing::StartsWith("Failed to initialize DirectDraw: RESULT_DD_CREATE_FAIL "));
    platform.GetDesktop().hasDisplay = false;
    // Without a display just the exit code is checked, as FatalErrorOf would return the box of an
    // earlier run.
    EXPECT_EQ(AppRun(platform).ExitCode(), 1);
}

TEST_F(Modes, Without3DItRunsIn2DWithItsTimer)
{
    // 3D is asked for, but the scripted display does not offer it unless a test says so.
    AppRun run(platform, "", [](TestApp& app) { app.Settings().auto3D = true; });
    EXPECT_FALSE(run.App().Is3DAccelerated());
    EXPECT_TRUE(Shows(run));
    run.Window().MoveMouse({5, 5});
    run.Window().MoveMouse({-5, 5});
    run.TakeInput();
    EXPECT_FALSE(run.App().IsMouseIn());
}

TEST_F(Modes, ALostDisplayIsRecovered)
{
    display.offers3D = true;
    AppRun run(platform, "", [](TestApp& app) { app.Settings().auto3D = app.animated = true; });
    EXPECT_TRUE(Shows(run) && display.presentedFrom3D);

    display.Fail(DisplayCall::Present);
    run.Wait(50);
    // Once presenting works again, the application must come back in 3D and not settle for 2D.
    display.failures.clear();
    run.Wait(100);
    EXPECT_TRUE(Shows(run) && display.presentedFrom3D);

    // This failure is never cleared, so frames can arrive again only if the application gives up
    // 3D.
    display.Fail(DisplayCall::Draw);
    run.Wait(100);
    EXPECT_TRUE(Shows(run) && !display.presentedFrom3D);
}

} // namespace
} // namespace Fw
