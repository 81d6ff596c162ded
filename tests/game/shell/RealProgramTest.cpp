// The program as "./play" starts it: the real binary on its stand-in data, under a private X server.
#include "framework/media/images/ImageLib.h"
#include "platform/Files.h"
#include "platform/ProgramImage.h"
#include "tests/support/Fixtures.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <memory>
#include <set>

namespace Testing {
namespace {

std::vector<std::string> NamesBesideTheProgram()
{
    std::vector<std::string> names;
    for (const Os::FileInfo& entry : Os::ListFolder(RunPath("")))
        names.push_back(entry.name);
    return names;
}

bool HasGameWindow()
{
    return ChildProcess({"xdotool", "search", "--name", "^Gravenhollow: Ashveil$"}).Wait() == 0;
}

// The whole screen, as the player sees it.
ImageLib::Image CaptureScreen()
{
    const std::unique_ptr<::Display, decltype(&XCloseDisplay)> server(XOpenDisplay(nullptr), XCloseDisplay);
    const Window root = DefaultRootWindow(server.get());
    XWindowAttributes size{};
    XGetWindowAttributes(server.get(), root, &size);
    XImage* picture = XGetImage(server.get(), root, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
    ImageLib::Image screen{.width = size.width, .height = size.height};
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x)
            screen.bits.push_back(0xFF000000 | (XGetPixel(picture, x, y) & 0xFFFFFF));
    }
    XDestroyImage(picture);
    return screen;
}

size_t ColourCount(const ImageLib::Image& screen)
{
    return std::set(screen.bits.begin(), screen.bits.end()).size();
}

class RealProgram : public testing::Test {
protected:
    RealProgram()
    {
        server.SetVariable("MESA_SHADER_CACHE_DISABLE", "true");
        // At the end the leak checker finds a few blocks whose allocating code is no longer loaded, which points to
        // the software OpenGL driver, and it cannot name their owner. The scripted runs of the game look for ours.
        server.SetVariable("ASAN_OPTIONS", "detect_leaks=0");
    }

    XServer server{{.screen = "1024x768x24"}};
};

TEST_F(RealProgram, ShowsTheGameSendsASecondCopyAwayAndEndsOnATermination)
{
    EXPECT_EQ(Os::ReadProductVersion(RunPath("gravenhollow")), "1.0");
    const std::vector<std::string> before = NamesBesideTheProgram();

    ChildProcess game({RunPath("gravenhollow")});
    ASSERT_TRUE(Eventually(HasGameWindow)) << game.Errors();
    ImageLib::Image screen;
    EXPECT_TRUE(Eventually([&] { return ColourCount(screen = CaptureScreen()) > 100; })) << game.Errors();
    Os::MakeFolders(RunPath("../screenshots"));
    ImageLib::WritePNGImage(RunPath("../screenshots/real-program.png"), screen);

    ChildProcess second({RunPath("gravenhollow")});
    EXPECT_EQ(second.Wait(), 0) << second.Errors();
    EXPECT_EQ(game.Wait(0), std::nullopt);

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
    EXPECT_EQ(NamesBesideTheProgram(), before);
}

// With no driver to load, the X server answers the requests for OpenGL with errors, which must not end the program.
TEST_F(RealProgram, DrawsInSoftwareWhereOpenGlCannotBeHad)
{
    server.SetVariable("LIBGL_DRIVERS_PATH", server.Home().Path("no drivers"));
    ChildProcess game({RunPath("gravenhollow")});
    ASSERT_TRUE(Eventually(HasGameWindow)) << game.Errors();
    EXPECT_TRUE(Eventually([] { return ColourCount(CaptureScreen()) > 100; })) << game.Errors();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Errors();
}

} // namespace
} // namespace Testing
