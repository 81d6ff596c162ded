/*
 * Runs the platform's services against the real system in a sandboxed environment: clock, threads,
 * folders, directory watching, error output and crash handling. The fixture builds the sandbox,
 * then the platform and its scope, and each test asks the platform for the service it needs. Where
 * a second thread or a watcher shares data with a test, an Os::Lock guards it until that thread or
 * watcher has ended.
 */
#include "platform/sdl/SdlPlatform.h"

#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/ScreenSaver.h"
#include "platform/SettingsStore.h"
#include "platform/System.h"
#include "platform/Threads.h"
#include "tests/platform/MessageLog.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>

namespace Testing {
namespace {

class SdlPlatformTest : public testing::Test {
protected:
    // Comes first so that the platform is built under the sandbox's environment and is gone before
    // that is undone.
    Sandbox sandbox;
    Os::SdlPlatform platform;
    Os::PlatformScope scope{platform};
    Os::System& system = platform.GetSystem();
};

TEST_F(SdlPlatformTest, TicksAndCounterKeepOneTime)
{
    Os::Clock& clock = platform.GetClock();
    const int64_t before = clock.Counter();
    const uint32_t start = clock.Ticks();
    clock.Sleep(30);
    const uint32_t elapsed = clock.Ticks() - start;

    EXPECT_GT(start, 1'000'000u);
    EXPECT_GE(elapsed, 30u);
    // The counter is read before the first tick and after the last, so its span covers both. Whole
    // ticks can still show one more: from 0.9 to 31.1 is 30.2, yet 31 - 0 = 31.
    EXPECT_LE(elapsed, (clock.Counter() - before) / Os::Clock::kCountsPerTick + 1);
}

TEST_F(SdlPlatformTest, ALockKeepsRealThreadsApart)
{
    Os::Threads& threads = platform.GetThreads();
    Os::Lock lock;
    std::multiset<Os::ThreadId> visits;
    const auto visit = [&] {
        for (int i = 0; i < 2000; ++i) {
            const Os::LockGuard guard(lock);
            visits.insert(threads.CurrentId());
        }
    };
    auto other = threads.Start("a name too long for the system", visit);
    visit();
    // Has to wait for the thread to end, since visits is read without the lock from here on.
    other.reset();

    EXPECT_EQ(visits.size(), 4000u);
    EXPECT_EQ(visits.count(threads.CurrentId()), 2000u);
}

TEST_F(SdlPlatformTest, FoldersFollowTheEnvironment)
{
    ASSERT_TRUE(platform.GetSettings().Write("Key", "Name", Os::Setting::FromNumber(1)));
    EXPECT_TRUE(Os::FileExists(sandbox.Home().Path("config/gravenhollow/registry.txt")));
    ASSERT_TRUE(platform.GetDesktop().ClaimSingleInstance("Game"));
    EXPECT_TRUE(Os::FileExists(sandbox.Home().Path("runtime/GameMutex")));
    EXPECT_TRUE(system.ExecutablePath().ends_with("/platform_tests"));

    sandbox.SetVariable("XDG_DATA_HOME", "/some/where/");
    EXPECT_EQ(system.DataFolder(), "/some/where");
    // The XDG rules allow only absolute paths, so a relative one counts as unset and the default
    // under the home folder is used.
    sandbox.SetVariable("XDG_DATA_HOME", "relative");
    EXPECT_EQ(system.DataFolder(), sandbox.Home().Path(".local/share"));
}

TEST_F(SdlPlatformTest, TheWatcherSeesOldAndNewFoldersButNoReading)
{
    const TempFolder folder;
    const std::string untouched = folder.Write("Screen/read.png", "");
    folder.Write("Screen/Menu/back.png", "");
    // A link back to the watched folder: a watcher that followed links would go round for ever.
    ASSERT_TRUE(Os::MakeLink(folder.Path(), folder.Path("Screen/loop")));

    Os::Lock lock;
    std::set<std::string> changed;
    const auto reports = [&](const char* name) {
        return Eventually([&] {
            const Os::LockGuard guard(lock);
            return changed.contains(name);
        });
    };
    auto watcher = system.WatchDirectory(folder.Path(), [&](const std::string& name) {
        const Os::LockGuard guard(lock);
        changed.insert(name);
    });

    ASSERT_TRUE(Os::ReadFile(untouched));
    folder.Write("Screen/Menu/back.png", "new");
    EXPECT_TRUE(reports("Screen\\Menu\\back.png"));
    // The file may be there before the watcher has seen its new folders, and must be reported all
    // the same.
    folder.Write("New/Deep/first.png", "");
    EXPECT_TRUE(reports("New\\Deep\\first.png"));
    ASSERT_TRUE(Os::RenameFile(folder.Path("New"), folder.Path("Moved")));
    EXPECT_TRUE(reports("Moved\\Deep\\first.png"));
    folder.Write("Moved/Deep/second.png", "");
    EXPECT_TRUE(reports("Moved\\Deep\\second.png"));

    // No callback may run after this, so changed can be read without the lock. The read came
    // before the changes reported above, so a report of it would be here by now.
    watcher.reset();
    EXPECT_FALSE(changed.contains("Screen\\read.png"));
}

TEST_F(SdlPlatformTest, WithoutADisplayThereIsNoWindowAndBoxesGoToTheErrorOutput)
{
    MessageLog log;
    testing::internal::CaptureStderr();
    system.WriteDebug("unasked for");
    const bool opened = platform.GetDesktop().OpenWindow({.clientSize = {64, 64}}, log) != nullptr;
    platform.GetDesktop().ShowMessageBox({"FATAL ERROR", "No luck."});
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(opened);
    EXPECT_TRUE(errors.ends_with("Cannot open a window: no display\nFATAL ERROR: No luck.\n")) << errors;
    EXPECT_EQ(errors.find("unasked for"), std::string::npos);
    EXPECT_FALSE(platform.GetDesktop().PumpMessage());
    EXPECT_FALSE(platform.GetScreenSaver().GetSettings().enabled);
}

TEST_F(SdlPlatformTest, ACrashLeavesABacktraceUnlessSomeoneElseHandlesIt)
{
    // EXPECT_EXIT runs this in a child process, so the test process keeps its own signal handlers.
    const auto crash = [&](void (*handler)(int)) {
        std::signal(SIGILL, handler);
        system.InstallCrashHandler();
        std::raise(SIGILL);
    };
    // After the backtrace the process must still die of SIGILL itself. Where a handler was set
    // before, InstallCrashHandler must leave it in place, so the exit code below is that handler's
    // 7.
    EXPECT_EXIT(crash(SIG_DFL), testing::KilledBySignal(SIGILL), "illegal instruction\n.*platform_tests");
    EXPECT_EXIT(crash([](int) { _exit(7); }), testing::ExitedWithCode(7), "");
}

} // namespace
} // namespace Testing
