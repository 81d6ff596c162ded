// The resource-loading thread, and the moment at which the main thread takes note of its end.
#pragma once

#include "platform/Threads.h"

#include <atomic>

namespace Fw {

class AppBase;

class Loader {
public:
    explicit Loader(AppBase& app);

    // Only the first call starts it.
    void Start();
    void Wait() { m_pThread.reset(); }

    bool IsThreadRunning() const { return m_bStarted && !m_bCompleted; }
    // From the start of the thread until Finish.
    bool IsLoading() const { return m_bStarted && !m_bLoaded; }
    bool CanFinish() const { return m_bCompleted && !m_bLoaded; }
    void Finish();
    bool IsLoaded() const { return m_bLoaded; }

    // For any thread.
    void SetProgress(int stepsDone, int stepsTotal);
    double GetProgress() const;

private:
    void LoadingThreadProcStub();

    AppBase& m_App;
    std::atomic<bool> m_bStarted = false;
    std::atomic<bool> m_bCompleted = false;
    std::atomic<bool> m_bLoaded = false;
    std::atomic<double> m_fProgress = 0;
    std::unique_ptr<Os::Thread> m_pThread;
};

} // namespace Fw
