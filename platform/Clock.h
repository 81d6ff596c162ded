// The one source of time. Any thread may use it.
#pragma once

#include <cstdint>

namespace Os {

// A moment on the wall clock, in the user's time zone.
struct LocalTime {
    int year = 0;
    int month = 0;   // 1 to 12
    int day = 0;     // 1 to 31
    int weekday = 0; // 0 is Sunday
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    static constexpr int64_t kCounterFrequency = 1'000'000'000;
    static constexpr int64_t kCountsPerTick = kCounterFrequency / 1000;

    virtual ~Clock() = default;

    // Monotonic milliseconds. They wrap, and never start near 0, which many callers take as "unset".
    virtual uint32_t Ticks() = 0;

    // Monotonic nanoseconds from the same source: the performance counter and the cycle counter.
    virtual int64_t Counter() = 0;

    virtual void Sleep(uint32_t milliseconds) = 0;

    virtual LocalTime Now() = 0;
};

} // namespace Os
