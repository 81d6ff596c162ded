// Threads that really run side by side.
#pragma once

#include "platform/Threads.h"

namespace Os {

class PosixThreads final : public Threads {
public:
    PosixThreads();

    std::unique_ptr<Thread> Start(const char* name, std::function<void()> body) override;
    ThreadId CurrentId() override;
    void SetPriority(ThreadPriority priority) override;
    ThreadPriority GetPriority() override;
    void WaitAndLock(std::recursive_mutex& mutex) override { mutex.lock(); }

private:
    // Niceness of the constructing thread, read once. Priorities are reckoned from it and not from
    // the current value, so repeated changes do not add up.
    int m_iNormalNiceness;
};

} // namespace Os
