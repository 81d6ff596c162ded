/*
 * Lets the test and the program take turns on two threads, with m_bProgramsTurn saying whose turn
 * it is. RunUntil hands the turn over and blocks the test. OnIdle hands it back when m_ShouldPause
 * agrees, and RunProgram does so when the program ends. Since one side waits while the other runs,
 * they can share the remaining members.
 */
#include "tests/support/ProgramRun.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

// No std::exception, so that the program's own handlers let it pass.
struct Aborted {};

} // namespace

ProgramRun::ProgramRun(ScriptedPlatform& platform, std::function<int()> program)
    : m_Platform(platform)
{
    Scheduler& threads = platform.GetThreads();
    platform.GetDesktop().onIdle = [this] { OnIdle(); };
    // The id is captured here, on the test's thread. Inside the lambda CurrentId would name the
    // new thread.
    m_pThread = threads.Start("program", [this, &threads, id = threads.CurrentId(), program = std::move(program)] {
        threads.Impersonate(id);
        RunProgram(program);
    });
    RunUntil([] { return true; });
}

ProgramRun::~ProgramRun()
{
    // Ends the program before onIdle is cleared, as that callback is what lets the test regain its
    // turn and refers to this object.
    Close();
    m_Platform.GetDesktop().onIdle = nullptr;
}

void ProgramRun::Wait(uint32_t milliseconds)
{
    WaitUntil([] { return false; }, milliseconds);
}

bool ProgramRun::WaitUntil(const std::function<bool()>& condition, uint32_t timeout)
{
    const VirtualClock& clock = m_Platform.GetClock();
    const int64_t deadline = clock.Nanoseconds() + timeout * Os::Clock::kCountsPerTick;
    bool met = false;
    RunUntil([&] {
        // The condition is tested before the deadline, so it still counts when both come true at
        // the same idle moment. If the program has already ended, RunUntil returns at once and
        // `met` stays false.
        met = condition();
        return met || clock.Nanoseconds() >= deadline;
    });
    return met;
}

std::optional<int> ProgramRun::WaitForExit(uint32_t timeout)
{
    Wait(timeout);
    return m_ExitCode;
}

int ProgramRun::Close()
{
    // Dialog windows go first, each with a moment to close in.
    constexpr uint32_t kMoment = 500;
    // At most 60,000 / 500 = 120 requests, each to the window that is on top at the time.
    for (uint32_t waited = 0; !m_ExitCode && waited < kPatience; waited += kMoment) {
        if (m_Platform.GetDesktop().WindowCount() > 0)
            Window().RequestClose();
        Wait(kMoment);
    }
    Abort();
    return m_ExitCode.value_or(kAborted);
}

void ProgramRun::Abort()
{
    m_bAborting = true;
    // The program wakes inside OnIdle and throws there. Should its destructors pump again, this
    // condition keeps them from pausing, and so from a second throw.
    RunUntil([] { return false; });
}

void ProgramRun::RunUntil(std::function<bool()> shouldPause)
{
    if (m_ExitCode)
        return;
    m_ShouldPause = std::move(shouldPause);
    m_bProgramsTurn = true;
    m_Platform.GetThreads().WaitFor([this] { return !m_bProgramsTurn; });
}

void ProgramRun::RunProgram(const std::function<int()>& program)
{
    try {
        m_ExitCode = program();
    } catch (const Aborted&) {
        m_ExitCode = kAborted;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "The program threw: " << error.what();
        m_ExitCode = kAborted;
    }
    // Reached after a return and after both handlers, with the exit code already set. Otherwise
    // the test would wait in RunUntil for good.
    m_bProgramsTurn = false;
}

void ProgramRun::OnIdle()
{
    // The test's turn means that the test itself is pumping, through a call into the program.
    if (!m_bProgramsTurn)
        return;
    // Reported before m_ShouldPause runs, so the test's own condition is not measured.
    if (onWorked)
        onWorked(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_WorkBegan).count());
    const bool pauses = m_ShouldPause();
    m_WorkBegan = std::chrono::steady_clock::now(); // the test's conditions are not the program's work
    if (!pauses)
        return;
    m_bProgramsTurn = false;
    m_Platform.GetThreads().WaitFor([this] { return m_bProgramsTurn; });
    m_WorkBegan = std::chrono::steady_clock::now();
    if (m_bAborting)
        throw Aborted{};
}

} // namespace Testing
