// A clock that moves only when the program waits or a test says so.
#pragma once

#include "platform/Clock.h"

namespace Testing {

class Scheduler;

class VirtualClock final : public Os::Clock {
public:
    explicit VirtualClock(Scheduler& scheduler);

    uint32_t Ticks() override;

    // Every reading takes a microsecond, so that a busy wait ends.
    int64_t Counter() override;

    // Returns at once in real time, after the other threads that were due have had their turns.
    void Sleep(uint32_t milliseconds) override;

    // Starts on Saturday, 31 October 2020, at 21:30:00.
    Os::LocalTime Now() override;

    // The counter without the cost of reading it, for devices that follow the clock.
    int64_t Nanoseconds() const;
    void SleepUntil(int64_t nanoseconds);

    // A stall: time passes and no other thread runs.
    void Advance(uint32_t milliseconds);

private:
    Scheduler& m_Scheduler;
    int64_t m_iStart;
};

} // namespace Testing
