/*
 * Measures elapsed time as the difference of two counter readings. While the timer runs,
 * GetDuration takes a fresh reading; after Stop it returns the stored one.
 */
#include "framework/base/PerfTimer.h"

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Threads.h"

#include <algorithm>

namespace Fw {
namespace {

int64_t Counter()
{
    return Os::Current().GetClock().Counter();
}

// The platform's cycle counter is its performance counter, so this comes out close to that counter's frequency.
int64_t MeasureCpuSpeed()
{
    constexpr int kSamplesPerSecond = 100;
    Os::Threads& threads = Os::Current().GetThreads();
    const Os::ThreadPriority priority = threads.GetPriority();
    // A high priority makes it less likely that other threads interrupt the measurement.
    threads.SetPriority(Os::ThreadPriority::Highest);

    const int64_t start = Counter();
    int64_t now = start;
    while (now - start < Os::Clock::kCounterFrequency / kSamplesPerSecond)
        now = Counter();

    threads.SetPriority(priority);
    // The ticks that really passed are scaled up, not the ones aimed for, so running slightly past
    // the hundredth of a second does no harm.
    return (now - start) * kSamplesPerSecond;
}

} // namespace

void PerfTimer::Start()
{
    m_iStart = Counter();
    m_bRunning = true;
}

void PerfTimer::Stop()
{
    // A second Stop leaves the duration as it was.
    if (m_bRunning)
        UpdateDuration();
    m_bRunning = false;
}

void PerfTimer::UpdateDuration()
{
    m_fDuration = double(Counter() - m_iStart) / Os::Clock::kCountsPerTick;
}

double PerfTimer::GetDuration()
{
    if (m_bRunning)
        UpdateDuration();
    return m_fDuration;
}

int64_t PerfTimer::GetCpuSpeed()
{
    // Measured once and kept. The minimum of 1 lets callers divide by it.
    static const int64_t speed = std::max<int64_t>(MeasureCpuSpeed(), 1);
    return speed;
}

} // namespace Fw
