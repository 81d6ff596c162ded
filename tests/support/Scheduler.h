// Threads that take turns, and the virtual time that decides whose turn it is.
#pragma once

#include "platform/Threads.h"

#include <condition_variable>
#include <cstdint>
#include <list>

namespace Testing {

// Only one thread runs at a time, and it runs until it sleeps, waits for a lock or joins another. Time then
// jumps to the earliest wake-up, so a run is repeatable and never really waits. The thread that makes the
// scheduler takes part; threads not started through it must keep away.
class Scheduler final : public Os::Threads {
public:
    explicit Scheduler(int64_t startNanoseconds);

    std::unique_ptr<Os::Thread> Start(const char* name, std::function<void()> body) override;
    Os::ThreadId CurrentId() override { return m_pRunning->id; }
    void SetPriority(Os::ThreadPriority priority) override { m_pRunning->priority = priority; }
    Os::ThreadPriority GetPriority() override { return m_pRunning->priority; }
    void WaitAndLock(std::recursive_mutex& mutex) override;

    // Nanoseconds.
    int64_t Now() const { return m_iNow; }
    void Advance(int64_t duration) { m_iNow += duration; }
    void SleepUntil(int64_t time);

    // Lets the others run until the condition holds. It is tested at every switch, on any thread.
    void WaitFor(const std::function<bool()>& condition);

    // The calling thread answers CurrentId with this id from now on.
    void Impersonate(Os::ThreadId id) { m_pRunning->id = id; }

    // Started and not yet ended.
    size_t ThreadCount() const { return m_Tasks.size() - 1; }

private:
    class TaskThread;

    struct Task {
        const char* name = "main";
        Os::ThreadId id = 1;
        Os::ThreadPriority priority = Os::ThreadPriority::Normal;
        int64_t wakeTime = 0;
        uint64_t queuedAt = 0;                            // of two due at once, the first to wait goes first
        const std::function<bool()>* condition = nullptr; // waited for in place of a time
        std::condition_variable turn;
    };

    void RunTask(Task& task, const std::function<void()>& body, bool& ended);
    void Block(const std::function<bool()>& condition);
    void Yield();
    Task& ChooseNext();

    std::mutex m_Baton;
    std::list<Task> m_Tasks;
    Task* m_pRunning;
    int64_t m_iNow;
    uint64_t m_iSteps = 0; // how often a thread has stopped after doing something
    Os::ThreadId m_iLastId = 1;
};

} // namespace Testing
