#include "platform/sdl/PosixClock.h"

#include "platform/Calendar.h"

#include <chrono>
#include <thread>

namespace Os {
namespace {

// The first tick differs from run to run, since it seeds the random numbers, but always lies hours past 0
// and weeks short of wrapping, however long the machine has been up.
constexpr int64_t kEarliestStart = (int64_t{1} << 24) * Clock::kCountsPerTick;
constexpr int64_t kStartSpread = (int64_t{1} << 28) * Clock::kCountsPerTick;

int64_t Uptime()
{
    return std::chrono::nanoseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

PosixClock::PosixClock()
    : m_iOffset(kEarliestStart - Uptime() / kStartSpread * kStartSpread)
{
}

int64_t PosixClock::Counter()
{
    return Uptime() + m_iOffset;
}

void PosixClock::Sleep(uint32_t milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

LocalTime PosixClock::Now()
{
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    localtime_r(&now, &fields);
    return ToLocalTime(fields);
}

} // namespace Os
