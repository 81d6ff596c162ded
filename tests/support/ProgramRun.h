// Runs a whole program, main loop and all, while the test that drives it reads from top to bottom:
//
//     ProgramRun run(platform, [&] { return RunProgram(); });
//     ASSERT_TRUE(run.WaitUntil([&] { return MenuIsUp(); }));
//     run.Window().Click({512, 400});
//     run.Wait(100);
//     EXPECT_EQ(run.Close(), 0);
#pragma once

#include "tests/support/ScriptedPlatform.h"

#include <chrono>

namespace Testing {

// The program has a thread of its own, and runs only while the test waits. In between it stands in its message
// pump with the queue empty, so the test may look at it and call into it as if from there; the test's thread
// even answers with the program's id. It takes over the desktop's onIdle. All times are virtual milliseconds.
class ProgramRun {
public:
    static constexpr uint32_t kPatience = 60'000;

    // The exit code of a program that had to be stopped by force.
    static constexpr int kAborted = -1;

    // Returns when the program first finds its queue empty, or has ended.
    ProgramRun(ScriptedPlatform& platform, std::function<int()> program);
    ~ProgramRun();

    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    void Wait(uint32_t milliseconds);

    // False when the time ran out or the program ended first. The condition is tested each time the program
    // empties its queue, first once it has been handed what was posted before this call.
    bool WaitUntil(const std::function<bool()>& condition, uint32_t timeout = kPatience);

    ScriptedWindow& Window() const { return m_Platform.GetDesktop().TopWindow(); }

    // What the program returned. Nothing while it runs.
    std::optional<int> ExitCode() const { return m_ExitCode; }
    std::optional<int> WaitForExit(uint32_t timeout = kPatience);

    // Closes the window as a user would and returns the exit code. A program that ignores it is aborted.
    int Close();

    // Unwinds the program from its pump. Unlike a real kill, that runs its destructors.
    void Abort();

    // For measuring, since all other times are virtual: called on the program's thread with the real time of each
    // stretch of its work, from taking its turn or finding its queue empty to finding it empty again. A frame, as a
    // rule.
    std::function<void(double milliseconds)> onWorked;

private:
    void RunProgram(const std::function<int()>& program);
    void OnIdle();
    void RunUntil(std::function<bool()> shouldPause);

    ScriptedPlatform& m_Platform;
    std::function<bool()> m_ShouldPause;
    std::optional<int> m_ExitCode;
    bool m_bProgramsTurn = true;
    bool m_bAborting = false;
    std::chrono::steady_clock::time_point m_WorkBegan = std::chrono::steady_clock::now();
    std::unique_ptr<Os::Thread> m_pThread;
};

} // namespace Testing
