/*
 * Answers the program's questions about time from the test scheduler's virtual time, which runs in
 * nanoseconds. Readings scale that time down, while sleeps and stalls scale milliseconds up and
 * hand them to the scheduler.
 */
#include "tests/support/VirtualClock.h"

#include "platform/Calendar.h"
#include "tests/support/Scheduler.h"

namespace Testing {

VirtualClock::VirtualClock(Scheduler& scheduler)
    : m_Scheduler(scheduler)
    , m_iStart(scheduler.Now())
{
}

uint32_t VirtualClock::Ticks()
{
    return static_cast<uint32_t>(Nanoseconds() / kCountsPerTick);
}

int64_t VirtualClock::Counter()
{
    m_Scheduler.Advance(kCountsPerTick / 1000);
    return Nanoseconds();
}

void VirtualClock::Sleep(uint32_t milliseconds)
{
    SleepUntil(Nanoseconds() + milliseconds * kCountsPerTick);
}

Os::LocalTime VirtualClock::Now()
{
    constexpr std::time_t kFirstSecond = 1'604'179'800;
    // Counting from construction lets the calendar start at the same second even if the scheduler
    // has already run, and gmtime_r keeps the host's time zone out of it.
    const std::time_t now = kFirstSecond + (Nanoseconds() - m_iStart) / kCounterFrequency;
    std::tm fields{};
    gmtime_r(&now, &fields);
    return Os::ToLocalTime(fields);
}

int64_t VirtualClock::Nanoseconds() const
{
    return m_Scheduler.Now();
}

void VirtualClock::SleepUntil(int64_t nanoseconds)
{
    m_Scheduler.SleepUntil(nanoseconds);
}

void VirtualClock::Advance(uint32_t milliseconds)
{
    m_Scheduler.Advance(milliseconds * kCountsPerTick);
}

} // namespace Testing
