/*
 * Runs each body on a named thread and turns priorities into Linux niceness. A thread starts in
 * its object's constructor and is joined in its destructor, so destroying the object waits for the
 * body to end.
 */
#include "platform/sdl/PosixThreads.h"

#include <pthread.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace Os {
namespace {

// Linux refuses a longer name outright, so it is cut.
constexpr size_t kLongestName = 15;
constexpr int kNicenessPerLevel = 2;

// As last asked for, whether or not it was granted.
thread_local ThreadPriority g_Priority = ThreadPriority::Normal;

class PosixThread final : public Thread {
public:
    PosixThread(std::string name, std::function<void()> body)
        : m_Thread([name = std::move(name), body = std::move(body)] {
            pthread_setname_np(pthread_self(), name.substr(0, kLongestName).c_str());
            body();
        })
    {
    }

    ~PosixThread() override { m_Thread.join(); }

private:
    std::thread m_Thread;
};

} // namespace

PosixThreads::PosixThreads()
    : m_iNormalNiceness(getpriority(PRIO_PROCESS, 0))
{
}

std::unique_ptr<Thread> PosixThreads::Start(const char* name, std::function<void()> body)
{
    return std::make_unique<PosixThread>(name, std::move(body));
}

ThreadId PosixThreads::CurrentId()
{
    return gettid();
}

void PosixThreads::SetPriority(ThreadPriority priority)
{
    g_Priority = priority;
    // On Linux this affects the one thread only. A lower niceness means more processor time: from
    // 0, a priority of 1 gives -2. A refusal is ignored.
    setpriority(PRIO_PROCESS, CurrentId(), m_iNormalNiceness - kNicenessPerLevel * static_cast<int>(priority));
}

ThreadPriority PosixThreads::GetPriority()
{
    return g_Priority;
}

} // namespace Os
