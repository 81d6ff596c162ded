/*
 * Measures time with the game clock, the timer and the profiler while the scripted clock is moved
 * by hand, so the expected durations are known in advance.
 */
#include "framework/base/GameClock.h"
#include "framework/base/PerfProfiler.h"
#include "framework/base/PerfTimer.h"
#include "tests/support/ScriptedPlatform.h"

#include <gmock/gmock.h>

namespace Fw {
namespace {

struct Timing : testing::Test {
    // Moves the scripted clock on, so no real time is spent.
    void Wait(uint32_t milliseconds) { platform.GetClock().Advance(milliseconds); }

    Testing::ScriptedPlatform platform;
};

TEST_F(Timing, GameTimeStandsStillWhilePaused)
{
    hxStartClock();
    Wait(12500);
    // Pauses do not nest: the second one changes nothing, and the clock stands still for the whole
    // 3 seconds.
    for (int i = 0; i < 2; ++i) {
        hxPauseTime(true);
        Wait(1500);
    }
    EXPECT_TRUE(hxIsGamePaused());
    EXPECT_NEAR(hxGetTime(), 12.5, 0.001);

    // The first resume already restarts the clock, so both halves of a second count: 12.5 + 1 =
    // 13.5. System time also has the 3 paused seconds, 16.5 in total.
    for (int i = 0; i < 2; ++i) {
        hxPauseTime(false);
        Wait(500);
    }
    EXPECT_NEAR(hxGetTime(), 13.5, 0.001);
    EXPECT_NEAR(hxGetSystemTime(), 16.5, 0.001);
}

TEST_F(Timing, AStoppedTimerKeepsItsDuration)
{
    PerfTimer timer;
    timer.Start();
    Wait(40);
    timer.Stop();
    Wait(40);
    EXPECT_NEAR(timer.GetDuration(), 40, 0.01);
}

TEST_F(Timing, TheProfilerTimesOnlyTheOutermostOfNestedMarks)
{
    PerfProfiler profiler;
    profiler.BeginPerf();
    // An end without a beginning is ignored and does not show up in the results.
    profiler.EndSample("never begun");
    profiler.BeginSample("Draw");
    Wait(100);
    // The same mark as "Draw", since case is ignored. It adds a call but no time of its own: 100 +
    // 150 ms are 25% of 1000, and 125 for each of the two calls.
    profiler.BeginSample("DRAW");
    Wait(150);
    profiler.EndSample("draw");
    profiler.EndSample("Draw");
    Wait(750);
    profiler.EndPerf();

    EXPECT_FALSE(profiler.IsOn());
    // The pattern leaves the last digit of each time open to allow for rounding.
    EXPECT_THAT(
        profiler.GetResults(),
        testing::MatchesRegex("Total Time: 1000\\.0.\n"
                              "Draw \\(2 calls, %25\\.00 time\\): 250\\.0. \\(125\\.0. avg, 250\\.0. longest\\)\n"));
}

} // namespace
} // namespace Fw
