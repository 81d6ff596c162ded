/*
 * Runs a test app on a scripted platform and counts how many updates, loop steps and drawings fit
 * into a stretch of simulated time. The tests vary what drives the loop, such as refresh rate,
 * speed multiplier, stalls, loading and the screen saver, and check that game time keeps its pace
 * or stops where it should. Counters run on from the start of the app, so a test notes a value
 * beforehand and compares the difference. The last test feeds step times straight to the detector
 * of a broken vertical sync.
 */
#include "framework/app/AppParts.h"
#include "framework/app/Ticks.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace Fw {
namespace {

using namespace Testing;

int DrawCount(AppRun& run)
{
    return run.Parts().presenter.GetStatistics().drawCount;
}

TEST(FrameLoop, RunsAHundredUpdatesASecondWhateverTheDisplay)
{
    for (const int hertz : {60, 75, 100}) {
        for (const bool windowed : {true, false}) {
            for (const bool animated : {true, false}) {
                SCOPED_TRACE(testing::Message() << hertz << " Hz, windowed " << windowed << ", animated " << animated);
                ScriptedPlatform platform;
                platform.GetDesktop().refreshRate = hertz;
                AppRun run(platform, "", [&](TestApp& app) {
                    app.Settings().width = app.Settings().height = 32;
                    app.Settings().windowed = windowed;
                    app.Settings().vSyncUpdates = app.Settings().waitForVSync = true;
                    app.animated = animated;
                });
                run.Wait(500);
                // The first half second is left out, so that starting up does not disturb the
                // counts. In the five seconds after it, 500 updates are due at any refresh rate,
                // while the steps follow the display: 5 * 75 = 375 at 75 Hz.
                run.steps = 0;
                const int drawsBefore = DrawCount(run);

                EXPECT_NEAR(run.CountUpdates(5000), 500, 10);
                EXPECT_NEAR(run.steps, 5 * hertz, 6);
                // An unchanged screen is presented once a second.
                EXPECT_NEAR(DrawCount(run) - drawsBefore, animated ? 5 * hertz : 5, animated ? 30 : 1);
            }
        }
    }
}

TEST(FrameLoop, FallsBackToItsOwnClockWhenTheDisplayDoesNotPaceIt)
{
    ScriptedPlatform platform;
    // Without a wait for the blank, nothing holds the loop back and it runs too fast at first:
    // over 300 updates in two seconds instead of 200. By the next two seconds the loop has noticed
    // and paces itself.
    platform.GetDisplay().waitForBlank = nullptr;
    AppRun run(platform, "", [](TestApp& app) {
        app.Settings().width = app.Settings().height = 32;
        app.Settings().windowed = false;
        app.Settings().vSyncUpdates = app.animated = true;
    });
    EXPECT_GT(run.CountUpdates(2000), 300);
    EXPECT_NEAR(run.CountUpdates(2000), 200, 3);
}

TEST(FrameLoop, TheMultiplierSetsTheSpeedDownToAStandstill)
{
    ScriptedPlatform platform;
    AppRun run(platform);
    const std::pair<double, int> cases[] = {{1, 400}, {0.25, 100}, {0.1, 40}, {0.025, 10}, {0, 0}, {-1, 0}, {2, 800}};
    for (const auto& [multiplier, updates] : cases) {
        run.Parts().loop.SetMultiplier(multiplier);
        // Drops time gathered at the previous speed, which would otherwise count towards the next
        // case. At 0.025 just 10 updates are due in four seconds, so even a few stray ones would
        // show.
        run.App().ResetUpdateTiming();
        EXPECT_NEAR(run.CountUpdates(4000), updates, 1 + updates / 100) << multiplier;
    }
}

TEST(FrameLoop, AStallIsCaughtUpOnlyInPartAndNotWithoutDrawing)
{
    ScriptedPlatform platform;
    AppRun run(platform, "", [](TestApp& app) { app.animated = true; });
    run.Wait(100);

    const int drawsBefore = DrawCount(run);
    const int updatesBefore = run.App().GetUpdateCount();
    // Five seconds are worth 500 updates, but only about 20 of them are made up. At most 10 may
    // run before something is drawn, so the screen does not stay frozen. The half second after the
    // first drawing adds the other 50.
    platform.GetClock().Advance(5000);
    run.WaitUntil([&] { return DrawCount(run) > drawsBefore; });
    EXPECT_LE(run.App().GetUpdateCount() - updatesBefore, 10);
    run.Wait(500);
    EXPECT_NEAR(run.App().GetUpdateCount() - updatesBefore, 20 + 50, 3);
}

TEST(FrameLoop, LoadingEndsOnTheMainThreadAndIsGivenTime)
{
    ScriptedPlatform platform;
    AppRun run(platform, "", [](TestApp& app) {
        app.animated = true;
        // Runs on the loading thread for about 1100 ms. The checks fall at 950, 1050 and 1150 ms:
        // before the second progress report, between that report and the end, and after the end.
        app.onLoadingThread = [&app] {
            app.SetLoadingProgress(5, 20);
            Sleep(1000);
            app.SetLoadingProgress(30, 20);
            Sleep(100);
        };
    });
    run.Wait(950);
    EXPECT_EQ(run.App().GetLoadingThreadProgress(), 0.25);
    EXPECT_NEAR(DrawCount(run), 20, 2);
    EXPECT_FALSE(platform.GetScreenSaver().allowed);
    run.Wait(100);
    // 30 of 20 is reported as 1. Full progress does not yet mean loaded: the hook waits until the
    // thread has really returned.
    EXPECT_EQ(run.App().GetLoadingThreadProgress(), 1);
    EXPECT_THAT(run.hooks, testing::Not(testing::Contains("loaded")));
    run.Wait(100);
    EXPECT_THAT(run.hooks, testing::Contains("loaded").Times(1));
    EXPECT_TRUE(platform.GetScreenSaver().allowed);
}

TEST(FrameLoop, StandsStillUnderTheSystemsScreenSaver)
{
    ScriptedPlatform platform;
    ScriptedScreenSaver& screenSaver = platform.GetScreenSaver();
    screenSaver.settings = {.enabled = true, .timeoutSeconds = 7};
    AppRun run(platform);
    EXPECT_NEAR(run.CountUpdates(4500), 450, 5);
    // After 6.5 seconds without input, shortly before the timeout of 7, the updates have already
    // stopped.
    run.Wait(2000);
    EXPECT_EQ(run.CountUpdates(2000), 0);

    screenSaver.running = true;
    // Moving the mouse does not wake the app while the screen saver is running. Updates come back
    // only after it has ended.
    run.Window().MoveMouse({5, 5});
    EXPECT_EQ(run.CountUpdates(1500), 0);
    screenSaver.running = false;
    EXPECT_GT(run.CountUpdates(1500), 0);
}

TEST(FrameLoop, DeletesNoWidgetInsideADeeperLoop)
{
    struct Mortal : Widget {
        bool* gone = nullptr;
        ~Mortal() override { *gone = true; }
    };
    ScriptedPlatform platform;
    AppRun run(platform);
    TestApp& app = run.App();
    bool gone = false;
    // Starts as true so that the test fails if the key never reaches the handler.
    bool goneInside = true;
    app.onChar = [&](char) {
        auto widget = std::make_unique<Mortal>();
        widget->gone = &gone;
        app.SafeDeleteWidget(std::move(widget));
        // These calls run a loop inside the handler, which itself was called from the main loop.
        // The code outside may still be using the widget, so it must survive both and go only when
        // the outer loop carries on.
        app.UpdateApp();
        app.UpdateApp();
        goneInside = gone;
    };
    run.Window().Type(U"x");
    run.Wait(100);
    EXPECT_FALSE(goneInside);
    EXPECT_TRUE(gone);
}

TEST(VSyncTest, CondemnsThreeFastRoundsInARow)
{
    // A round is 100 steps, and each step is expected to take 10 ms. Rounds at 8 ms count as fast,
    // and the one at 9 ms does not.
    VSyncTest test;
    uint32_t now = 50'000;
    const auto runRound = [&](uint32_t stepTime) {
        for (int step = 0; step < 100; ++step)
            test.CountStep(now += stepTime, 10);
    };
    // The slower round in the middle starts the count again, so there are two fast ones before it
    // and two after. The seventh round makes three in a row.
    for (const uint32_t stepTime : {10, 8, 8, 9, 8, 8})
        runRound(stepTime);
    EXPECT_FALSE(test.IsBroken());
    runRound(8);
    EXPECT_TRUE(test.IsBroken());
}

} // namespace
} // namespace Fw
