/*
 * Tests the scripted platform that other tests stand on: its threads, its clock and the running of
 * a whole program under a test's control. The scheduler tests write who ran at which tick into a
 * trace, which has to come out the same each time. The program tests run TinyProgram's main loop,
 * let scripted time pass, and judge it by its log, its settings and its exit code.
 */
#include "tests/support/ScriptedPlatform.h"

#include "tests/platform/MessageLog.h"
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

class SchedulerTest : public testing::Test {
protected:
    std::unique_ptr<Os::Thread> Start(std::function<void()> body)
    {
        return platform.GetThreads().Start("worker", std::move(body));
    }

    // Ticks are noted from the start at 1000, so "a10" means that a ran at tick 1010.
    void Mark(const char* who) { trace += who + std::to_string(clock.Ticks() - 1000) + ' '; }

    ScriptedPlatform platform{{.startTicks = 1000}};
    Os::Clock& clock = platform.GetClock();
    std::string trace;
};

TEST_F(SchedulerTest, ThreadsRunInOrderOfWakingAndThenOfFallingAsleep)
{
    const auto beat = [this](const char* who, uint32_t interval) {
        for (int i = 0; i < 3; ++i) {
            clock.Sleep(interval);
            Mark(who);
        }
    };
    auto a = Start([&] { beat("a", 10); });
    auto b = Start([&] { beat("b", 15); });
    clock.Sleep(20);
    Mark("main");
    b.reset();
    Mark("joined");
    // At 20 main goes before a, having fallen asleep at 0 and a at 10. At 30 b goes before a,
    // asleep since 15 and 20. Joining b takes until its third beat at 45.
    EXPECT_EQ(trace, "a10 b15 main20 a20 b30 a30 b45 joined45 ");
}

TEST_F(SchedulerTest, ALockPassesOnWhenItsSleepingHolderLetsGo)
{
    Os::Lock lock;
    const auto hold = [&](const char* who) {
        const Os::LockGuard outer(lock);
        // The same thread takes the lock twice, so it must be recursive and pass on only when both
        // guards are gone.
        const Os::LockGuard inner(lock);
        Mark(who);
        clock.Sleep(7);
    };
    {
        const auto a = Start([&] { hold("a"); });
        const auto b = Start([&] { hold("b"); });
        hold("main");
    }
    EXPECT_EQ(trace, "main0 a7 b14 ");
}

TEST_F(SchedulerTest, ABusyWaitEnds)
{
    // A hundredth of a second, or 10 ticks. Nothing sleeps, so time has to pass through reading
    // the counter.
    const int64_t target = clock.Counter() + Os::Clock::kCounterFrequency / 100;
    while (clock.Counter() < target) {}
    EXPECT_EQ(clock.Ticks(), 1010u);
}

// Counts its runs in the registry and its clicks in its exit code, and never sleeps.
struct TinyProgram {
    MessageLog log;
    Os::ThreadId thread = 0;
    bool obeysClose = true;

    int operator()()
    {
        Os::Platform& platform = Os::Current();
        // Kept for the test, which must be seen by the platform as running on this same thread.
        thread = platform.GetThreads().CurrentId();
        const auto runs = platform.GetSettings().Read("Tiny", "Runs").value_or(Os::Setting::FromNumber(0));
        platform.GetSettings().Write("Tiny", "Runs", Os::Setting::FromNumber(*runs.AsNumber() + 1));

        const auto window = platform.GetDesktop().OpenWindow({}, log);
        window->SetTimer(10);
        while (!obeysClose || log.Only(Os::MessageId::Close).empty())
            platform.GetDesktop().PumpMessage();
        return static_cast<int>(log.Only(Os::MessageId::LeftDown).size());
    }
};

TEST(ProgramRunTest, DrivesAMainLoopTwiceOnOneProfile)
{
    const TempFolder home;
    for (const uint32_t count : {1, 2}) {
        // A new platform on the same home finds the settings of the one before, so the second run
        // counts to 2.
        ScriptedPlatform platform({.home = home.Path()});
        TinyProgram program;
        // By reference, so that the test sees the log of the very program that runs.
        ProgramRun run(platform, std::ref(program));
        EXPECT_EQ(platform.GetSettings().Read("Tiny", "Runs"), Os::Setting::FromNumber(count));
        EXPECT_EQ(platform.GetThreads().CurrentId(), program.thread);

        run.Wait(1000);
        // 1000 ticks with a timer every 10.
        EXPECT_EQ(program.log.Only(Os::MessageId::Timer).size(), 100u);

        run.Window().Click({3, 4});
        platform.GetDesktop().After(500, [&] { run.Window().Click({5, 6}); });
        const auto clickedTwice = [&] { return program.log.Only(Os::MessageId::LeftUp).size() == 2; };
        // The second click is due at 500, so it is missing after 499 and there after one more.
        EXPECT_FALSE(run.WaitUntil(clickedTwice, 499));
        EXPECT_TRUE(run.WaitUntil(clickedTwice, 1));
        EXPECT_EQ(run.Close(), 2);
    }
}

TEST(ProgramRunTest, ReportsAnEarlyExitAndAbortsAProgramThatWillNotClose)
{
    ScriptedPlatform platform;
    EXPECT_EQ(ProgramRun(platform, [] { return 3; }).ExitCode(), 3);

    TinyProgram stubborn{.obeysClose = false};
    // This loop never ends by itself, so Close has to break it off, and the program's window must
    // still be destroyed.
    EXPECT_EQ(ProgramRun(platform, std::ref(stubborn)).Close(), ProgramRun::kAborted);
    EXPECT_EQ(platform.GetDesktop().WindowCount(), 0u);
}

} // namespace
} // namespace Testing
