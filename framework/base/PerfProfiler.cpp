/*
 * Gathers begin and end marks as raw records and turns them into sums for each name in batches,
 * which keeps the work at each mark small. BeginPerf clears the last run, Mark fills the list, and
 * Flush hands the records to Process in the order they were made. EndPerf flushes what is left and
 * sets the tick length and total that GetResults needs, so the report comes after it.
 */
#include "framework/base/PerfProfiler.h"

#include "framework/base/PerfTimer.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

#include <algorithm>

namespace Fw {
namespace {

constexpr size_t kMostPendingRecords = 1000;

uint64_t Cycles()
{
    return Os::Current().GetClock().Counter();
}

} // namespace

PerfProfiler& PerfProfiler::Global()
{
    static PerfProfiler profiler;
    return profiler;
}

void PerfProfiler::BeginPerf()
{
    m_Samples.clear();
    m_vRecords.clear();
    m_iOverheadTicks = 0;
    m_bOn = true;
    // Read last, so that the clearing above is not timed.
    m_iStartTicks = Cycles();
}

void PerfProfiler::EndPerf()
{
    // Read first, so that measuring the processor speed below stays out of the total.
    const uint64_t endTicks = Cycles();
    Flush();
    m_bOn = false;
    m_fMillisecondsPerTick = 1000.0 / double(PerfTimer::GetCpuSpeed());
    m_fTotalTime = double(int64_t(endTicks - m_iOverheadTicks - m_iStartTicks)) * m_fMillisecondsPerTick;
}

std::string PerfProfiler::GetResults() const
{
    std::string report = StrFormat("Total Time: %.2f\n", m_fTotalTime);
    // Spans of different names may nest and each counts in full, so the percentages can add up to
    // more than 100.
    for (const auto& [name, sample] : m_Samples) {
        const double time = double(sample.totalTicks) * m_fMillisecondsPerTick;
        const double longest = double(sample.longestTicks) * m_fMillisecondsPerTick;
        report += StrFormat("%s (%d calls, %%%.2f time): %.2f (%.2f avg, %.2f longest)\n", name.c_str(),
                            sample.callCount, time * 100 / m_fTotalTime, time, time / sample.callCount, longest);
    }
    return report;
}

void PerfProfiler::Mark(const char* name, bool isBegin)
{
    if (!m_bOn)
        return;
    m_vRecords.push_back({name, Cycles(), isBegin});
    if (m_vRecords.size() >= kMostPendingRecords)
        Flush();
}

void PerfProfiler::Flush()
{
    const uint64_t start = Cycles();
    for (const Record& record : m_vRecords)
        Process(record);
    m_vRecords.clear();
    // EndPerf takes this time off the total.
    m_iOverheadTicks += Cycles() - start;
}

void PerfProfiler::Process(const Record& record)
{
    if (record.isBegin) {
        Sample& sample = m_Samples[record.name];
        ++sample.callCount;
        // Begins at ticks 100 and 150 with ends at 180 and 300 make two calls but one span of 200
        // ticks.
        if (++sample.openCount == 1)
            sample.startTicks = record.ticks;
        return;
    }

    const auto found = m_Samples.find(record.name);
    // An end whose name has had no begin in this run is ignored.
    if (found == m_Samples.end() || --found->second.openCount != 0)
        return;
    Sample& sample = found->second;
    const uint64_t duration = record.ticks - sample.startTicks;
    sample.totalTicks += duration;
    sample.longestTicks = std::max(sample.longestTicks, duration);
}

} // namespace Fw
