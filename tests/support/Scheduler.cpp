/*
 * Gives each task a real thread, of which only the one that m_pRunning names goes on while the
 * others wait on their own condition variables. A thread gives up its turn by noting a wake-up
 * time or a condition in its task and calling Yield, which asks ChooseNext for a successor and
 * wakes it. Choosing a sleeper is also what moves the time forward.
 */
#include "tests/support/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace Testing {

// Real threads that pass a baton, rather than fibres, because the sanitizers need no help to follow them.
class Scheduler::TaskThread final : public Os::Thread {
public:
    TaskThread(Scheduler& scheduler, Task& task, std::function<void()> body)
        : m_Scheduler(scheduler)
        , m_Body(std::move(body))
        , m_Thread([this, &task] { m_Scheduler.RunTask(task, m_Body, m_bEnded); })
    {
    }

    ~TaskThread() override
    {
        // Gives the turn away until the body has ended. A bare join would keep the turn, and the
        // task could then never finish.
        m_Scheduler.WaitFor([this] { return m_bEnded; });
        m_Thread.join();
    }

private:
    Scheduler& m_Scheduler;
    std::function<void()> m_Body;
    bool m_bEnded = false;
    // Must stay the last member: the thread may start at once and uses the ones above.
    std::thread m_Thread;
};

Scheduler::Scheduler(int64_t startNanoseconds)
    : m_pRunning(&m_Tasks.emplace_back())
    , m_iNow(startNanoseconds)
{
}

std::unique_ptr<Os::Thread> Scheduler::Start(const char* name, std::function<void()> body)
{
    Task& task = m_Tasks.emplace_back();
    task.name = name;
    task.id = ++m_iLastId;
    task.wakeTime = m_iNow;
    task.queuedAt = ++m_iSteps;
    return std::make_unique<TaskThread>(*this, task, std::move(body));
}

void Scheduler::RunTask(Task& task, const std::function<void()>& body, bool& ended)
{
    std::unique_lock baton(m_Baton);
    task.turn.wait(baton, [&] { return m_pRunning == &task; });
    baton.unlock();

    body();

    baton.lock();
    // Set before the choice below, so that a destructor waiting for it can be picked. The task
    // leaves the list first, or it could be chosen again.
    ended = true;
    ++m_iSteps;
    m_Tasks.remove_if([&](const Task& other) { return &other == &task; });
    m_pRunning = &ChooseNext();
    m_pRunning->turn.notify_one();
}

void Scheduler::SleepUntil(int64_t time)
{
    m_pRunning->wakeTime = std::max(time, m_iNow);
    m_pRunning->queuedAt = ++m_iSteps;
    Yield();
}

void Scheduler::WaitFor(const std::function<bool()>& condition)
{
    ++m_iSteps;
    Block(condition);
}

// Only the waiter itself can try the mutex. A failed try is no step, or two waiters would wake each other forever.
void Scheduler::WaitAndLock(std::recursive_mutex& mutex)
{
    ++m_iSteps;
    while (!mutex.try_lock())
        Block([this, tried = m_iSteps] { return m_iSteps != tried; });
}

void Scheduler::Block(const std::function<bool()>& condition)
{
    m_pRunning->condition = &condition;
    Yield();
    m_pRunning->condition = nullptr;
}

void Scheduler::Yield()
{
    Task& self = *m_pRunning;
    Task& next = ChooseNext();
    if (&next == &self)
        return;
    std::unique_lock baton(m_Baton);
    m_pRunning = &next;
    next.turn.notify_one();
    self.turn.wait(baton, [&] { return m_pRunning == &self; });
}

// A task whose condition holds goes before any sleeper, and time stands still. Otherwise the
// smallest pair wins: (50, 7) goes before (50, 9) and (60, 1).
Scheduler::Task& Scheduler::ChooseNext()
{
    Task* earliest = nullptr;
    for (Task& task : m_Tasks) {
        if (task.condition) {
            if ((*task.condition)())
                return task;
        } else if (!earliest
                   || std::pair(task.wakeTime, task.queuedAt) < std::pair(earliest->wakeTime, earliest->queuedAt)) {
            earliest = &task;
        }
    }
    if (!earliest) {
        for (const Task& task : m_Tasks)
            std::fprintf(stderr, "Deadlock: thread \"%s\" waits for ever.\n", task.name);
        std::abort();
    }
    // Advance may already have passed the wake-up time, and the clock must not go back.
    m_iNow = std::max(m_iNow, earliest->wakeTime);
    return *earliest;
}

} // namespace Testing
