// Services the sound engine ten times a second, from its construction until Stop or its destruction, so that music
// plays on while the main thread is busy.
#pragma once

#include "platform/Threads.h"

#include <atomic>
#include <memory>

class SoundEngine;

class SoundServiceThread {
public:
    explicit SoundServiceThread(SoundEngine& engine);
    ~SoundServiceThread();

    // Waits for the thread to end.
    void Stop();

    // The service lock: while it is held the thread leaves the engine and its device alone.
    [[nodiscard]] std::unique_lock<Os::Lock> Lock() { return std::unique_lock(m_Lock); }

private:
    void SoundServiceThreadProc();

    SoundEngine& m_Engine;
    Os::Lock m_Lock;
    std::atomic<bool> m_bStop = false;
    std::unique_ptr<Os::Thread> m_pThread;
};
