/*
 * Runs the application's loading procedure on a thread of its own, while atomic flags carry its
 * state to whoever calls Finish.
 */
#include "framework/app/Loader.h"

#include "framework/app/AppParts.h"
#include "framework/base/Diagnostics.h"
#include "platform/Platform.h"

namespace Fw {

Loader::Loader(AppBase& app)
    : m_App(app)
{
}

void Loader::Start()
{
    // The exchange tests and sets in one step, so two callers at once cannot both start a thread.
    if (m_bStarted.exchange(true))
        return;
    Os::Threads& threads = Os::Current().GetThreads();
    threads.SetPriority(Os::ThreadPriority::AboveNormal);
    m_pThread = threads.Start("loading", [this] { LoadingThreadProcStub(); });
}

void Loader::LoadingThreadProcStub()
{
    m_App.LoadingThreadProc();
    OutputDebug("Resource Loading Time: %u\r\n", m_App.Parts().lifecycle.GetAge());
    // Set last, so CanFinish turns true only after the loading procedure has returned.
    m_bCompleted = true;
}

void Loader::Finish()
{
    Os::Current().GetThreads().SetPriority(Os::ThreadPriority::Normal);
    m_bLoaded = true;
    m_App.Parts().idle.TellSystem();
    m_App.LoadingThreadCompleted();
}

void Loader::SetProgress(int stepsDone, int stepsTotal)
{
    // No steps at all gives 0 instead of a division by zero, and 5 of 4 is capped at 1.
    m_fProgress = stepsTotal == 0 ? 0.0 : std::min(double(stepsDone) / stepsTotal, 1.0);
}

double Loader::GetProgress() const
{
    if (m_bLoaded)
        return 1;
    return m_bStarted ? m_fProgress.load() : 0;
}

} // namespace Fw
