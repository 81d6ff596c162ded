// Starts threads and tells them apart. A thread that waits for another must do so in Clock::Sleep, on a
// Lock or by destroying its Thread, never by spinning: a platform may run just one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace Os {

// Never 0, so that 0 can mean "no thread".
using ThreadId = uint32_t;

enum class ThreadPriority { Normal, AboveNormal, Highest };

// A started thread. Destroying it waits for its end.
class Thread {
public:
    virtual ~Thread() = default;
};

class Threads {
public:
    virtual ~Threads() = default;

    // The name is for debuggers.
    [[nodiscard]] virtual std::unique_ptr<Thread> Start(const char* name, std::function<void()> body) = 0;

    virtual ThreadId CurrentId() = 0;

    // Of the calling thread. Best effort: an ordinary user may seldom raise it.
    virtual void SetPriority(ThreadPriority priority) = 0;
    virtual ThreadPriority GetPriority() = 0;

    // How a Lock waits for a mutex that another thread holds.
    virtual void WaitAndLock(std::recursive_mutex& mutex) = 0;
};

// A recursive lock. It needs no platform until threads contend for it, so it may be a static.
class Lock {
public:
    void lock();
    bool try_lock() { return m_Mutex.try_lock(); }
    void unlock() { m_Mutex.unlock(); }

private:
    std::recursive_mutex m_Mutex;
};

using LockGuard = std::lock_guard<Lock>;

} // namespace Os
