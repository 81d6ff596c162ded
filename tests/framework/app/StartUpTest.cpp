/*
 * Runs the whole application, from command line to exit code, on a scripted platform whose files,
 * clock, desktop and message boxes the tests can set and read. An AppRun starts the app on that
 * platform, with switches and a callback for settings where a test needs them; Wait lets it run on
 * and WaitForExit gives its exit code. What happened is then read from the run's log of hooks or
 * from the platform. Runs within one test share the platform, so files and boxes left by one are
 * there for the next.
 */
#include "framework/app/AppParts.h"
#include "framework/app/CommandLine.h"
#include "framework/base/Environment.h"
#include "framework/graphics/ImageHost.h"
#include "platform/Files.h"
#include "platform/Keys.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace Fw {
namespace {

using namespace Testing;
using testing::HasSubstr;
using testing::IsSupersetOf;

class StartUp : public testing::Test {
protected:
    // Where a bare recording name ends up: DataPath("x") is the file that -demofile=x records to.
    std::string DataPath(const std::string& name) { return platform.GetSystem().dataFolder + "/Studio/Test/" + name; }

    // A member of the fixture, so it outlives the AppRun objects in the test bodies, which work on
    // it.
    ScriptedPlatform platform;
};

TEST(CommandLine, IsSplitAtSpacesAndClosingQuotes)
{
    // A closing quote ends a parameter even without a space after it, and an open quote runs to
    // the end of the text. An equals sign inside quotes is dropped, so "a=b.dmo" gives ab.dmo.
    // Text that starts with an equals sign gives no parameters, not even the -play behind it.
    const std::pair<const char*, std::vector<Parameter>> cases[] = {
        {"", {}},
        {" -a  -b=1 ", {{"-a", ""}, {"-b", "1"}}},
        {R"(-changedir="D:\My Games"-b)", {{"-changedir", R"(D:\My Games)"}, {"-b", ""}}},
        {R"(-demofile="a=b.dmo")", {{"-demofile", "ab.dmo"}}},
        {R"(-a="open end)", {{"-a", "open end"}}},
        {"=x -play", {}},
    };
    for (const auto& [text, parameters] : cases)
        EXPECT_EQ(SplitParameters(text), parameters) << text;
}

TEST_F(StartUp, RunsToItsEndAndLeavesNothingBehindForTheNext)
{
    // The second round fails if the first leaves a global pointer or a window behind.
    for (int round = 0; round < 2; ++round) {
        AppRun run(platform);
        EXPECT_EQ(AppBase::Get(), &run.App());
        EXPECT_TRUE(run.Window().IsVisible());
        run.Wait(100);
        EXPECT_THAT(run.hooks, IsSupersetOf({"loaded"}));
        // Emptied so that the exact comparison below sees the hooks of the exit alone.
        run.hooks.clear();

        run.Window().PressKey(Os::Key::Alt, Os::Key::F4);
        EXPECT_EQ(run.WaitForExit(), 0);
        EXPECT_EQ(run.hooks, (Log{"close", "shutdown", "loop ended"}));
        // The run is still in scope here, so it is the exit itself that clears the globals and
        // closes the window, not the destructor of AppRun.
        EXPECT_EQ(AppBase::Get(), nullptr);
        EXPECT_EQ(ImageHost::GetGlobal(), nullptr);
        EXPECT_EQ(platform.GetDesktop().WindowCount(), 0u);
    }
    EXPECT_THAT(platform.GetSystem().debugText, HasSubstr("Update Count  = "));
    EXPECT_EQ(platform.GetSystem().errorText, "");
}

TEST_F(StartUp, QuittingSkipsTheShutdownHook)
{
    AppRun run(platform);
    run.Wait(100);
    run.hooks.clear();
    run.App().Quit();
    EXPECT_EQ(run.WaitForExit(), 0);
    // Neither "close" nor "shutdown" is logged, unlike after Alt+F4.
    EXPECT_EQ(run.hooks, Log{"loop ended"});
}

TEST_F(StartUp, AnotherThreadOnlyAsksForShutdown)
{
    // Starts as true, so the test also fails if the loading thread never gets to its hook. It is
    // declared before the run because that thread writes to it by reference.
    bool wasShutDownAtOnce = true;
    AppRun run(platform, "", [&](TestApp& app) {
        app.onLoadingThread = [&] {
            app.Shutdown();
            wasShutDownAtOnce = app.IsShutdown();
        };
    });
    // Nothing here closes the window: the request from the loading thread is enough to end the
    // loop with code 0.
    EXPECT_EQ(run.WaitForExit(), 0);
    EXPECT_FALSE(wasShutDownAtOnce);
    EXPECT_THAT(run.hooks, testing::Contains("shutdown").Times(1));
}

TEST_F(StartUp, FatalErrorsAreShownAndExitWithOne)
{
    platform.Files().Write("bad.dmo", "This is no recording at all.");
    const std::pair<std::string, std::string> cases[] = {
        {"-record -Play", "Invalid command line parameter: -Play"},
        {"-play -demofile=/none.dmo", "Demo file not found: /none.dmo"},
        {"-play -demofile=" + platform.Files().Path("bad.dmo"), "Invalid demo file."},
    };
    // The platform stays the same from case to case, so the box of the latest run is the last in
    // the list.
    for (const auto& [switches, message] : cases) {
        EXPECT_EQ(AppRun(platform, switches).ExitCode(), 1);
        EXPECT_EQ(platform.GetDesktop().boxes.back(), (Os::MessageBox{"FATAL ERROR", message, Os::BoxIcon::Error}));
        EXPECT_THAT(platform.GetSystem().errorText, HasSubstr(message));
    }
    // The first case asks for -record, but the error comes before any recording is written.
    EXPECT_FALSE(Os::FileExists(DataPath("demo.dmo")));

    platform.GetSystem().hasMediaSupport = false;
    EXPECT_EQ(AppRun(platform).ExitCode(), 1);
    EXPECT_EQ(platform.GetDesktop().boxes.back().title, "You need DirectX");
    EXPECT_EQ(platform.GetDesktop().windowsOpened, 0);
}

TEST_F(StartUp, TakesItsSwitches)
{
    // Creates the folder for -changedir. The relative name "marker" is found further down only if
    // the app has really made that folder the current one.
    platform.Files().Write("My Games/marker", "");
    AppRun run(platform, R"(-editor -crash -screen101 xx-screen -record -16:9 -demofile=x -changedir="My Games")",
               [](TestApp& app) {
                   app.Settings().width = 1024;
                   app.Settings().height = 768;
                   app.Settings().aspectFit = true;
               });
    // At a height of 768, 16:9 would be about 1365 wide; the app settles on 1360.
    EXPECT_EQ(run.App().GetWidth(), 1360);
    EXPECT_TRUE(Os::FileExists("marker"));
    // A name that already has a folder in it is returned as it is; the bare "x" below goes to the
    // data folder.
    EXPECT_EQ(InAppDataFolder("D:\\rec.dmo"), "D:\\rec.dmo");
    EXPECT_EQ(InAppDataFolder("ab\\rec.dmo"), "ab\\rec.dmo");
    run.Close();
    EXPECT_TRUE(Os::FileExists(DataPath("x")));
}

TEST_F(StartUp, NumberedRecordingsRotateInTheDataFolder)
{
    // Each run is a temporary that ends with its statement, so the runs follow one another. The
    // fourth makes demo4 and drops demo1, which keeps three.
    for (int round = 0; round < 4; ++round)
        AppRun(platform, "-recnum=3").Wait(50);

    Log names;
    for (const Os::FileInfo& file : Os::ListFolder(DataPath("")))
        names.push_back(file.name);
    EXPECT_EQ(names, (Log{"demo2.dmo", "demo3.dmo", "demo4.dmo"}));
    // Counts back from the newest: plain -playnum takes demo4, and 3 takes the third from the end,
    // demo2.
    EXPECT_THAT(AppRun(platform, "-playnum").App().Settings().demoFileName, testing::EndsWith("demo4.dmo"));
    EXPECT_THAT(AppRun(platform, "-playnum=3").App().Settings().demoFileName, testing::EndsWith("demo2.dmo"));
}

TEST_F(StartUp, ASecondCopyHandsOverUnlessItIsAScreenSaver)
{
    ASSERT_TRUE(platform.GetDesktop().ClaimSingleInstance("Test"));
    // Shares the home folder of the first platform, through which it finds the claim made above.
    ScriptedPlatform second({.home = platform.Home()});
    EXPECT_EQ(AppRun(second).ExitCode(), 0);
    EXPECT_EQ(second.GetDesktop().windowsOpened, 0);
    // No exit code means that the app is still running in spite of the claim.
    EXPECT_EQ(AppRun(second, "-screensaver").ExitCode(), std::nullopt);
}

TEST_F(StartUp, TheFirstCopyComesBackWhenASecondIsStarted)
{
    AppRun run(platform);
    run.Window().Minimise();
    platform.GetDesktop().LoseFocus();
    // Gives the app time to notice that it has lost the focus before the second copy calls.
    run.Wait(500);
    platform.GetDesktop().NotifyFirstInstance("Test");
    run.Wait(500);
    EXPECT_FALSE(run.Window().IsMinimised());
    EXPECT_TRUE(run.App().IsActive());
}

TEST_F(StartUp, DescribesItselfAndLooksUpItsTexts)
{
    AppRun run(platform);
    // 3,725 seconds are 1 hour, 2 minutes and 5 seconds, hence 01:02:05 below.
    platform.GetClock().Advance(3'725'000);
    EXPECT_THAT(run.App().DumpProgramInfo(),
                testing::StartsWith("Product: Test\r\nVersion: 1.0\r\nTime Loaded: 01:02:05\r\nFullscreen: No\r\n"));

    EXPECT_EQ(run.App().GetString("DIALOG_BUTTON_CANCEL", "?"), "CANCEL");
    // The title of the error box is looked up under this key, so it must be set before the popup.
    run.App().SetString("FATAL_ERROR", u"Oh dear");
    run.App().PopupW(u"Caf\u00E9");
    EXPECT_EQ(platform.GetDesktop().boxes.back(), (Os::MessageBox{"Oh dear", "Caf\xC3\xA9", Os::BoxIcon::Error}));
}

} // namespace
} // namespace Fw
